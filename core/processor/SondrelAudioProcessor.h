#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <array>

/** A bare pass-through with Sondrel's buses, latency and tail, until the plug-in core replaces it.
    The output is the input delayed by the reported latency, as the real bypass path will be. */
class SondrelAudioProcessor : public juce::AudioProcessor
{
public:
    static constexpr int latencySamples = 7;

    SondrelAudioProcessor();

    const juce::String getName() const override { return "Sondrel"; }
    bool acceptsMidi() const override { return true; }
    bool producesMidi() const override { return false; }
    double getTailLengthSeconds() const override { return 36.0; }

    bool isBusesLayoutSupported (const BusesLayout& layouts) const override;
    void prepareToPlay (double sampleRate, int maximumExpectedSamplesPerBlock) override;
    void releaseResources() override {}
    void processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi) override;

    bool hasEditor() const override { return true; }
    juce::AudioProcessorEditor* createEditor() override;

    int getNumPrograms() override { return 1; }
    int getCurrentProgram() override { return 0; }
    void setCurrentProgram (int) override {}
    const juce::String getProgramName (int) override { return {}; }
    void changeProgramName (int, const juce::String&) override {}

    void getStateInformation (juce::MemoryBlock& destination) override;
    void setStateInformation (const void* data, int size) override;

private:
    /** The last `latencySamples` input samples of each output channel, oldest first. */
    std::array<std::array<float, latencySamples>, 2> history {};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SondrelAudioProcessor)
};
