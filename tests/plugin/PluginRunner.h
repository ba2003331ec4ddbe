#pragma once

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_core/juce_core.h>

#include <vector>

/** One built plug-in file, and what it must export. */
struct PluginFile
{
    const char* format;
    juce::File file;   // what a host is given
    juce::File binary; // the shared library inside
    const char* entryPoint;
};

/** The VST3 bundle and the VST2 file in dist/. */
std::vector<PluginFile> builtPluginFiles();

/** What a finished program printed, standard output and error together, and its exit code. */
struct Finished
{
    int exitCode = -1;
    juce::String output;
};

Finished runProgram (const juce::StringArray& command);

/** Runs sondrel-host with these arguments. */
Finished runHost (const juce::StringArray& arguments);

/** A WAV file's samples; an empty buffer if it cannot be read. */
juce::AudioBuffer<float> readWav (const juce::File& file);

/** A file in the test's temporary home. */
juce::File temporaryFile (const juce::String& name);
