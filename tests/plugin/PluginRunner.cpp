/*
 * Starts the built host, or another program, as a child process and brings back what it printed,
 * its exit code and the WAV files it wrote. runHost puts the host's path before the arguments and
 * hands the command to runProgram, which reports a failure to start or to finish as exit code -1
 * with the reason in the output.
 */
#include "tests/plugin/PluginRunner.h"

#include <juce_audio_formats/juce_audio_formats.h>

std::vector<PluginFile> builtPluginFiles()
{
    const juce::File vst3 (SONDREL_VST3);
    const juce::File vst2 (SONDREL_VST2);
    return {
        { "VST3", vst3, vst3.getChildFile ("Contents/x86_64-linux/Sondrel.so"), "GetPluginFactory" },
        { "VST2", vst2, vst2, "VSTPluginMain" },
    };
}

Finished runProgram (const juce::StringArray& command)
{
    juce::ChildProcess process;
    if (! process.start (command))
        return { -1, "could not start " + command[0] };

    Finished finished;
    // This blocks until the output ends, so the 60 seconds below count from then, not from the
    // start.
    finished.output = process.readAllProcessOutput();
    // The output ends before the process has been reaped; its exit code is known only after that.
    if (! process.waitForProcessToFinish (60000))
        return { -1, finished.output + "\n(did not finish)" };
    finished.exitCode = static_cast<int> (process.getExitCode());
    return finished;
}

Finished runHost (const juce::StringArray& arguments)
{
    juce::StringArray command { SONDREL_HOST };
    command.addArray (arguments);
    return runProgram (command);
}

juce::AudioBuffer<float> readWav (const juce::File& file)
{
    juce::WavAudioFormat wav;
    // release() hands the stream over: the reader owns it from here, and true has the format
    // delete it if no reader can be made.
    const std::unique_ptr<juce::AudioFormatReader> reader (
        wav.createReaderFor (file.createInputStream().release(), true));
    if (reader == nullptr)
        return {};

    juce::AudioBuffer<float> audio (static_cast<int> (reader->numChannels), static_cast<int> (reader->lengthInSamples));
    reader->read (&audio, 0, audio.getNumSamples(), 0, true, true);
    return audio;
}

juce::File temporaryFile (const juce::String& name)
{
    return juce::File::getSpecialLocation (juce::File::userHomeDirectory).getChildFile (name);
}
