#pragma once

#include <juce_core/juce_core.h>

#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

/** A mistake in the command line or in a file it names: one line for the user, then a non-zero exit. */
struct HostError : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

enum class HostCommand
{
    play,
    render,
    info,
    screenshot,
    writeLoop,
    compare,
    help
};

/** What the command line asks for. */
struct HostOptions
{
    HostCommand command = HostCommand::play;
    juce::File plugin;
    juce::File input;           // play: a WAV file to loop instead of the test loop; render: the input;
                                // compare: the first file
    juce::File output;          // render and loop: the WAV file written; screenshot: the PNG file;
                                // compare: the second file
    juce::File noDisplayOutput; // play without a display: where the loop is rendered
    juce::File state;
    juce::File preset;
    juce::File saveState;
    juce::File savePreset;
    std::vector<std::pair<juce::String, juce::String>> parameters; // name, value
    double sampleRate = 48000.0;
    int blockSize = 512;
    std::optional<double> seconds; // play: stop after this long
    double settleSeconds = 0.0;    // render: silence run through the plug-in first, in real time
    double tolerance = 0.0;        // compare: the largest difference allowed
    bool bypass = false;
};

/** Reads the arguments after the program's name. Throws HostError. */
HostOptions parseHostOptions (const juce::StringArray& arguments);

extern const char* const hostUsage;
