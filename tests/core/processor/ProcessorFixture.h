#pragma once

#include "core/processor/FilterVoice.h"
#include "core/processor/SondrelAudioProcessor.h"
#include "tests/support/MessageLoop.h"

#include <gtest/gtest.h>

/** A processor prepared at 48 kHz for blocks of up to 512 samples, stereo with a stereo side chain. */
struct PreparedProcessor
{
    static constexpr double rate = 48000.0;
    static constexpr int blockSize = 512;

    PreparedProcessor()
    {
        processor.setPlayConfigDetails (4, 2, rate, blockSize);
        processor.prepareToPlay (rate, blockSize);
    }

    Params& params() { return processor.getParams(); }

    /** Sets a parameter as the host does, through its normalised value, and tells its listeners. */
    static void set (KorParam& parameter, double plainValue)
    {
        parameter.setValueNotifyingHost (parameter.normalise (plainValue));
    }

    /** One block of a constant input on both main channels; returns the last output samples. */
    std::pair<float, float> runBlock (float left, float right, int samples = blockSize)
    {
        juce::AudioBuffer<float> buffer (4, samples);
        buffer.clear();
        for (int i = 0; i < samples; ++i)
        {
            buffer.setSample (0, i, left);
            buffer.setSample (1, i, right);
        }
        juce::MidiBuffer midi;
        processor.processBlock (buffer, midi);
        return { buffer.getSample (0, samples - 1), buffer.getSample (1, samples - 1) };
    }

    /** Runs blocks until no slot is building and the routing has settled, then a second more. */
    void settle (float left = 0.0f, float right = 0.0f)
    {
        ASSERT_TRUE (waitUntil (
            [&]
            {
                for (int i = 0; i < 10; ++i)
                    runBlock (left, right);
                return ! anySlotChanging();
            }));
        for (int i = 0; i < 94; ++i)
            runBlock (left, right);
    }

    bool anySlotChanging()
    {
        auto& synth = processor.getSynth();
        const juce::ScopedLock sl (synth.getLock());
        auto* voice = dynamic_cast<FilterVoice*> (synth.getVoice (0));
        for (int slot = 0; slot < 3; ++slot)
            if (! voice->getSlot (slot).isUpToDate())
                return true;
        return false;
    }

    SondrelAudioProcessor processor;
};
