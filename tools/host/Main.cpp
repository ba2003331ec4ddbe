// sondrel-host: a small development host for Sondrel's plug-in files. Not a deliverable.

#include "tools/host/HostOptions.h"
#include "tools/host/HostedPlugin.h"
#include "tools/host/PlayWindow.h"
#include "tools/host/Screenshot.h"
#include "tools/host/TestLoop.h"
#include "tools/host/WineWorkarounds.h"

#include <cmath>
#include <cstdlib>
#include <iostream>
#include <limits>

namespace
{
// On Linux and BSD an unset or empty DISPLAY means there is none. Only the variable is looked at;
// no connection is tried.
bool hasDisplay()
{
#if JUCE_LINUX || JUCE_BSD
    const auto* display = std::getenv ("DISPLAY");
    return display != nullptr && *display != 0;
#else
    return true;
#endif
}

/** Runs the message loop until `done` holds or `deadline` passes; returns whether `done` held. */
bool runMessagesUntil (const std::function<bool()>& done, double deadlineMs)
{
    // The deadline is a length of time in milliseconds from now, not a clock reading.
    const auto end = juce::Time::getMillisecondCounterHiRes() + deadlineMs;
    // The condition is tested before the clock, so one that already holds returns true even with a
    // deadline of 0.
    while (! done())
    {
        if (juce::Time::getMillisecondCounterHiRes() > end)
            return false;
        // Short slices of 10 ms let the condition and the clock be checked often while messages
        // are handled.
        juce::MessageManager::getInstance()->runDispatchLoopUntil (10);
    }
    return true;
}

// The rate goes in as the one asked for and is passed on by reference, so a file's own rate can
// replace it. Callers must go on with the value they get back.
juce::AudioBuffer<float> playSource (const HostOptions& options, double& sampleRate)
{
    if (options.input != juce::File())
        return readAudioFile (options.input, sampleRate);
    return makeTestLoop (sampleRate);
}

void render (HostedPlugin& plugin, const HostOptions& options)
{
    double rate = options.sampleRate;
    const auto input = readAudioFile (options.input, rate);
    plugin.prepare (rate, options.blockSize, false);
    // Settling needs the prepared plug-in and must come before the render, so that the file's
    // first samples already meet the settled state.
    if (options.settleSeconds > 0.0)
        plugin.settle (options.settleSeconds, rate);
    const auto output = plugin.render (input);
    writeWavFile (options.output, output, rate);
    // -200 dB is the floor, so silence lands exactly on it and is printed as "-inf". A peak of 0.5
    // prints as -6.0.
    const auto peak = juce::Decibels::gainToDecibels (output.getMagnitude (0, output.getNumSamples()), -200.0f);
    std::cout << "rendered " << options.input.getFileName() << " (" << input.getNumSamples() << " samples at " << rate
              << " Hz) to " << options.output.getFullPathName() << ", peak "
              << (peak <= -200.0f ? juce::String ("-inf") : juce::String (peak, 1)) << " dBFS\n";
}

void renderLoopWithoutDisplay (HostedPlugin& plugin, const HostOptions& options)
{
    double rate = options.sampleRate;
    const auto loop = playSource (options, rate);
    // Two copies end to end let the second begin with the plug-in still carrying over from the
    // first, as in real looping. A loop of 1000 samples is copied to 0 and to 1000.
    juce::AudioBuffer<float> twice (loop.getNumChannels(), 2 * loop.getNumSamples());
    for (int channel = 0; channel < loop.getNumChannels(); ++channel)
        for (int copy = 0; copy < 2; ++copy)
            twice.copyFrom (channel, copy * loop.getNumSamples(), loop, channel, 0, loop.getNumSamples());

    plugin.prepare (rate, options.blockSize, false);
    writeWavFile (options.noDisplayOutput, plugin.render (twice), rate);
    std::cout << "no display, so the loop was rendered through " << plugin.description().name << " to "
              << options.noDisplayOutput.getFullPathName() << "\n";
}

void play (HostedPlugin& plugin, const HostOptions& options)
{
    double rate = options.sampleRate;
    auto source = playSource (options, rate);
    PlayWindow window (plugin, std::move (source), rate, options.blockSize);
    std::cout << "playing " << (options.input != juce::File() ? options.input.getFileName() : "the test loop")
              << " through " << plugin.description().name << " to " << window.destination()
              << "; close the window to stop" << std::endl;

    // Without a time limit the deadline is 1e12 ms, more than thirty years, so in practice only
    // closing the window ends the wait.
    const auto deadline = options.seconds ? *options.seconds * 1000.0 : 1.0e12;
    runMessagesUntil ([&] { return window.wasClosed(); }, deadline);
}

void screenshot (HostedPlugin& plugin, const HostOptions& options)
{
    if (! hasDisplay())
        throw HostError ("a screenshot needs a display (DISPLAY is not set)");

    double rate = options.sampleRate;
    // The window is fed the test loop here, even if an input file was given.
    PlayWindow window (plugin, makeTestLoop (rate), rate, options.blockSize);

    // Waits up to 10 seconds for the window to be showing and to have a native peer.
    if (! runMessagesUntil ([&] { return window.isShowing() && window.getPeer() != nullptr; }, 10000.0))
        throw HostError ("the editor's window did not appear");

    // The plug-in paints its own window at its own pace: give it a few frames.
    runMessagesUntil ([] { return false; }, 1000.0);

    const auto image = captureWindow (window);
    if (! image.isValid())
        throw HostError ("the screen could not be read");

    juce::PNGImageFormat png;
    options.output.getParentDirectory().createDirectory();
    // JUCE's file stream appends to an existing file, so an old image has to go first or the new
    // one would be written after it.
    options.output.deleteFile();
    auto stream = options.output.createOutputStream();
    if (stream == nullptr || ! png.writeImageToStream (image, *stream))
        throw HostError ("cannot write " + options.output.getFullPathName().toStdString());

    std::cout << "saved a screenshot of " << image.getWidth() << " x " << image.getHeight() << " pixels to "
              << options.output.getFullPathName() << "\n";
}

/** Compares two audio files sample by sample; throws HostError if they differ by more than the tolerance. */
void compare (const HostOptions& options)
{
    double rateA = 0.0, rateB = 0.0;
    const auto a = readAudioFile (options.input, rateA);
    const auto b = readAudioFile (options.output, rateB);
    const auto names = options.input.getFileName() + " and " + options.output.getFileName();

    // Rate, channels and length must be equal before samples are compared, which also keeps the
    // indexes below valid for both buffers.
    if (rateA != rateB || a.getNumChannels() != b.getNumChannels() || a.getNumSamples() != b.getNumSamples())
        throw HostError ((names + " differ in rate, channels or length").toStdString());

    float largest = 0.0f;
    int where = 0, channelWhere = 0;
    for (int channel = 0; channel < a.getNumChannels(); ++channel)
    {
        for (int i = 0; i < a.getNumSamples(); ++i)
        {
            const auto difference = std::abs (a.getSample (channel, i) - b.getSample (channel, i));
            if (! (difference <= largest)) // a NaN on either side counts as the largest difference
            {
                // Infinity exceeds any tolerance the parser accepts, so a NaN makes the comparison
                // fail. Storing the NaN itself would not, since every comparison with it is false.
                largest = std::isnan (difference) ? std::numeric_limits<float>::infinity() : difference;
                where = i;
                channelWhere = channel;
            }
        }
    }

    const auto text = names + ": largest difference " + juce::String (largest, 10, true) + " at sample "
                      + juce::String (where) + " of channel " + juce::String (channelWhere);
    // The tolerance is narrowed to float to match the differences. As a double, 0.1 is slightly
    // smaller than 0.1f, so a difference of exactly 0.1f would be rejected.
    if (largest > static_cast<float> (options.tolerance))
        throw HostError ((text + ", more than the tolerance " + juce::String (options.tolerance)).toStdString());
    std::cout << text << ", within the tolerance " << options.tolerance << "\n";
}

/** JUCE's hosting logs each VST2 load; the host's output is its own lines only. */
struct SilentLogger : juce::Logger
{
    void logMessage (const juce::String&) override {}
};

// The order of the locals matters, as they are destroyed in reverse: the plug-in goes first while
// JUCE is still running, then the logger is unset, and only then does the logger object itself
// end.
int run (const HostOptions& options)
{
    applyWineWorkarounds();
    const juce::ScopedJuceInitialiser_GUI juce;
    SilentLogger silent;
    juce::Logger::setCurrentLogger (&silent);
    // JUCE does not own the logger, so the pointer must be cleared before the local object
    // disappears, also when an exception leaves this function.
    const juce::ScopeGuard restoreLogger { [] { juce::Logger::setCurrentLogger (nullptr); } };
    HostedPlugin plugin (options.plugin, options.sampleRate, options.blockSize);
    plugin.applyOptions (options);

    switch (options.command)
    {
        case HostCommand::info:
            plugin.prepare (options.sampleRate, options.blockSize, false); // VST3 reports latency once active
            std::cout << plugin.describe() << "\n";
            break;
        case HostCommand::render: render (plugin, options); break;
        case HostCommand::screenshot: screenshot (plugin, options); break;
        case HostCommand::play:
            if (hasDisplay())
                play (plugin, options);
            else
                renderLoopWithoutDisplay (plugin, options);
            break;
        // main deals with these before it calls run; they are listed so that the switch names
        // every command.
        case HostCommand::writeLoop:
        case HostCommand::compare:
        case HostCommand::help: break;
    }

    // Saved after the command has finished, so changes made to the plug-in while it played or
    // rendered are included.
    if (options.saveState != juce::File())
        plugin.saveState (options.saveState);

    if (options.savePreset != juce::File())
        plugin.savePreset (options.savePreset);

    return 0;
}
} // namespace

int main (int argc, char** argv)
{
    try
    {
        juce::StringArray arguments;
        // Skips the program's name and reads the rest as UTF-8, which keeps file and parameter
        // names with accented letters intact.
        for (int i = 1; i < argc; ++i)
            arguments.add (juce::CharPointer_UTF8 (argv[i]));

        const auto options = parseHostOptions (arguments);

        // Help, compare and loop end inside main, so they neither start JUCE's GUI nor load a
        // plug-in.
        if (options.command == HostCommand::help)
        {
            std::cout << hostUsage;
            return 0;
        }

        if (options.command == HostCommand::compare)
        {
            compare (options);
            return 0;
        }

        if (options.command == HostCommand::writeLoop)
        {
            writeWavFile (options.output, makeTestLoop (options.sampleRate), options.sampleRate);
            std::cout << "wrote the test loop to " << options.output.getFullPathName() << "\n";
            return 0;
        }

        return run (options);
    }
    catch (const HostError& error)
    {
        // HostError is itself a std::exception, so its handler has to come first. The exit status
        // tells the two apart: 2 for a HostError, 1 for any other exception.
        std::cerr << "sondrel-host: " << error.what() << std::endl;
        return 2;
    }
    catch (const std::exception& error)
    {
        std::cerr << "sondrel-host: " << error.what() << std::endl;
        return 1;
    }
}
