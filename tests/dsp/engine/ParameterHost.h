#pragma once

#include "core/params/Params.h"

#include <juce_audio_processors/juce_audio_processors.h>

/** A processor that only holds the parameter set, for testing the engine without the plug-in around it. */
class ParameterHost : public juce::AudioProcessor, public SynthMessenger
{
public:
    ParameterHost()
    {
        ParameterServices services;
        services.synth = this;
        params.createParameters (*this, services);
    }

    Params params;
    std::function<void (int)> onFilterTypeChanged;

    void filterTypeChanged (int slot) override
    {
        if (onFilterTypeChanged)
            onFilterTypeChanged (slot);
    }
    void pitchDetectorRangeChanged() override {}
    void clearTails() override {}

    const juce::String getName() const override { return "ParameterHost"; }
    void prepareToPlay (double, int) override {}
    void releaseResources() override {}
    void processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) override {}
    using juce::AudioProcessor::processBlock;
    double getTailLengthSeconds() const override { return 0.0; }
    bool acceptsMidi() const override { return false; }
    bool producesMidi() const override { return false; }
    juce::AudioProcessorEditor* createEditor() override { return nullptr; }
    bool hasEditor() const override { return false; }
    int getNumPrograms() override { return 1; }
    int getCurrentProgram() override { return 0; }
    void setCurrentProgram (int) override {}
    const juce::String getProgramName (int) override { return {}; }
    void changeProgramName (int, const juce::String&) override {}
    void getStateInformation (juce::MemoryBlock&) override {}
    void setStateInformation (const void*, int) override {}
};

/** Sets a parameter to a plain value the way the host would, through its normalised value. */
inline void setPlain (KorParam& parameter, double plainValue)
{
    parameter.setValue (parameter.normalise (plainValue));
}
