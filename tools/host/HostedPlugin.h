#pragma once

#include "tools/host/HostOptions.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>

/** One plug-in instance loaded from a file, with its format manager and its channel routing. */
class HostedPlugin
{
public:
    /** Loads the file as VST3 (.vst3) or VST2 (.so, .dll). Throws HostError. */
    HostedPlugin (const juce::File& file, double sampleRate, int blockSize);
    ~HostedPlugin();

    juce::AudioPluginInstance& instance() { return *plugin; }
    const juce::PluginDescription& description() const { return type; }

    /** Loads the state and the preset, then sets the parameters that the options name. */
    void applyOptions (const HostOptions& options);

    /** Sets the rate and block size and gets the plug-in ready to process. */
    void prepare (double sampleRate, int blockSize, bool realtime);

    /** Processes one block. `source` is read from `position` on, wrapping round if `loop` is set;
        its channels go to the main input, then to the side-chain. The output replaces `output`. */
    void process (const juce::AudioBuffer<float>& source, int& position, bool loop, juce::AudioBuffer<float>& output);

    /** Runs silence through the prepared plug-in for `seconds`, block by block at the pace of real time,
        so that what it builds on its worker threads is in place and its fades are over. */
    void settle (double seconds, double sampleRate);

    /** Renders `input` through the plug-in, block by block, into a buffer of the same length. */
    juce::AudioBuffer<float> render (const juce::AudioBuffer<float>& input);

    /** Names, buses, latency, tail and parameters, one fact a line. */
    juce::String describe();

    /** The state as the plug-in itself wrote it, without the format's wrapping, so that a state saved
        through one format loads through the other. Throws HostError. */
    juce::MemoryBlock ownState();
    void setOwnState (const juce::MemoryBlock& state);

    /** Writes ownState() to the file. */
    void saveState (const juce::File& file);

    /** Writes a preset in the format's own kind of file: .vstpreset for VST3, .fxp for VST2. */
    void savePreset (const juce::File& file);

private:
    juce::AudioProcessorParameter& parameterNamed (const juce::String& name);

    juce::AudioPluginFormatManager formats;
    juce::PluginDescription type;
    std::unique_ptr<juce::AudioPluginInstance> plugin;
    juce::AudioBuffer<float> scratch;
    juce::MidiBuffer midi;
    int blockSize = 512;
    bool prepared = false;
};
