/*
 * Drives whole processors with constant levels, sines, single impulses and random samples, and
 * checks what comes out against gains, delays and times worked out by hand. Most tests take a
 * prepared processor, set parameters as a host would, settle it so that slot builds and fades are
 * over, and then measure; those about start-up, latency or fades leave the settling out or change
 * a parameter after it. A type that passes its input unchanged turns routing, power, clipping and
 * fades into plain arithmetic on a constant input. Shared live values, such as the timing and the
 * modulated cutoff, are read back after a block, because the processing of a block is what
 * refreshes them.
 */
#include "core/processor/FilterVoice.h"
#include "tests/core/processor/ProcessorFixture.h"

namespace
{
/** Three pass-through slots, all on, with the given output levels, heard fully wet. */
void passThroughSlots (PreparedProcessor& p, std::array<double, 3> filterOut)
{
    // Full wet keeps the unprocessed input out of the measurement, so the output over the input is
    // the gain of the slots alone. The new values are only heard in full once blocks have run,
    // which is why callers settle the processor afterwards.
    PreparedProcessor::set (*p.params().global.wet, 1.0);
    for (size_t slot = 0; slot < 3; ++slot)
    {
        auto& f = p.params().filter[slot];
        PreparedProcessor::set (*f.selectedFilter, 5);
        PreparedProcessor::set (*f.power, 1);
        // The level is a position on a scale, not a factor: 0.75 is unity, so three slots at 0.75
        // leave a constant input as it was.
        PreparedProcessor::set (*f.filterOut, filterOut[slot]);
    }
}
} // namespace

// In series the gain is 2/7 * 1 * 8 = 16/7, about 2.29; with the first two slots added it is 9/7 *
// 8 = 72/7, about 10.29. The two cases lie far outside each other's tolerance of 0.02 percent, so
// a wrong wiring cannot pass for the right one.
TEST (SignalPath, DirectCurrentGainOfThreePassThroughSlotsFollowsTheRouting)
{
    // Filter Out 0.5, 0.75 and 1.0 give 2/7, 1 and 8; in series they multiply, (u || v) > w adds the first two.
    for (const auto& [routing, gain] : { std::pair { 0, 2.0 / 7.0 * 8.0 }, { 3, (2.0 / 7.0 + 1.0) * 8.0 } })
    {
        PreparedProcessor p;
        passThroughSlots (p, { 0.5, 0.75, 1.0 });
        PreparedProcessor::set (*p.params().global.filterRouting, routing);
        // Settling plays the same levels that are measured next, so the output is already constant
        // and the last sample of one block is enough. The channels differ in sign and size, which
        // would show a swap or a leak between them.
        p.settle (0.1f, -0.05f);

        const auto [left, right] = p.runBlock (0.1f, -0.05f);
        EXPECT_NEAR (left / 0.1, gain, gain * 2e-4) << "routing " << routing;
        EXPECT_NEAR (right / -0.05, gain, gain * 2e-4) << "routing " << routing;
    }
}

// The delay has to carry over from block to block: the first block has 3 samples, fewer than the
// delay of 7, so its output is all zeros and input sample 0 only appears as sample 4 of the second
// block.
TEST (SignalPath, HostBypassGivesTheInputSevenSamplesLateBitForBit)
{
    PreparedProcessor p;
    juce::Random random (7);
    std::vector<float> input (2000), output;
    for (auto& x : input)
        x = random.nextFloat() * 2.0f - 1.0f;

    // Blocks of uneven sizes, to cross the ring's boundaries.
    size_t position = 0;
    // The sizes add up to 2000, the length of the input, so position never runs past its end. The
    // last one, 900, is larger than the 512 samples the processor was prepared for.
    for (const auto size : { 3, 64, 1, 500, 7, 13, 512, 900 })
    {
        juce::AudioBuffer<float> buffer (4, size);
        buffer.clear();
        for (int i = 0; i < size; ++i)
        {
            buffer.setSample (0, i, input[position + (size_t) i]);
            buffer.setSample (1, i, -input[position + (size_t) i]);
        }
        juce::MidiBuffer midi;
        p.processor.processBlockBypassed (buffer, midi);
        for (int i = 0; i < size; ++i)
        {
            const auto n = position + (size_t) i;
            // Before sample 7 the delay has nothing to give but its cleared content. On the right
            // channel the expected value is then -0.0f, which compares equal to 0.0f.
            const auto expected = n >= 7 ? input[n - 7] : 0.0f;
            ASSERT_EQ (buffer.getSample (0, i), expected) << n;
            ASSERT_EQ (buffer.getSample (1, i), -expected) << n;
        }
        position += (size_t) size;
    }
}

// Unlike the host's bypass, this goes through the ordinary processBlock, so it shows that the
// power parameter ends in an exact copy of the input, with the same delay that is reported as
// latency, and not merely in something close to it.
TEST (SignalPath, PowerOffGivesTheInputSevenSamplesLateBitForBit)
{
    PreparedProcessor p;
    PreparedProcessor::set (*p.params().filter[0].filterOut, 1.0); // the processed path would be 18 dB louder
    p.settle (0.2f, 0.2f);

    PreparedProcessor::set (*p.params().global.power, 0);
    // Ten blocks are 5120 samples, about 107 ms. Their zeros also flush the 0.2 of the settling
    // out of the delay.
    for (int i = 0; i < 10; ++i) // past the 50 ms fade
        p.runBlock (0.0f, 0.0f);

    juce::Random random (3);
    std::vector<float> input (3 * 512);
    for (auto& x : input)
        x = random.nextFloat() - 0.5f;

    std::vector<float> output;
    for (size_t block = 0; block < 3; ++block)
    {
        juce::AudioBuffer<float> buffer (4, 512);
        buffer.clear();
        for (int i = 0; i < 512; ++i)
        {
            buffer.setSample (0, i, input[block * 512 + (size_t) i]);
            buffer.setSample (1, i, input[block * 512 + (size_t) i]);
        }
        juce::MidiBuffer midi;
        p.processor.processBlock (buffer, midi);
        for (int i = 0; i < 512; ++i)
            output.push_back (buffer.getSample (0, i));
    }

    // The first seven outputs still belong to the zeros played before, so the comparison starts
    // where input sample 0 comes out. Blocks are joined in order, which makes the check cross two
    // block boundaries.
    for (size_t n = 7; n < output.size(); ++n)
        ASSERT_EQ (output[n], input[n - 7]) << n;
}

TEST (SignalPath, LatencyTailAndLayouts)
{
    PreparedProcessor p;
    EXPECT_EQ (p.processor.getLatencySamples(), 7);
    EXPECT_DOUBLE_EQ (p.processor.getTailLengthSeconds(), 36.0);

    const auto mono = juce::AudioChannelSet::mono();
    const auto stereo = juce::AudioChannelSet::stereo();
    const auto none = juce::AudioChannelSet::disabled();
    // Builds a layout with the buses in the order the processor has them: main input, side chain,
    // output.
    auto layout = [] (juce::AudioChannelSet in, juce::AudioChannelSet sideChain, juce::AudioChannelSet out)
    {
        juce::AudioProcessor::BusesLayout l;
        l.inputBuses.add (in);
        l.inputBuses.add (sideChain);
        l.outputBuses.add (out);
        return l;
    };

    EXPECT_TRUE (p.processor.checkBusesLayoutSupported (layout (stereo, stereo, stereo)));
    EXPECT_TRUE (p.processor.checkBusesLayoutSupported (layout (mono, mono, stereo)));
    EXPECT_TRUE (p.processor.checkBusesLayoutSupported (layout (mono, stereo, mono)));
    // Refused are a stereo main input into a mono output, and a side chain without channels; a
    // side chain may differ in width from the main input, as the mono, stereo, mono case above
    // shows.
    EXPECT_FALSE (p.processor.checkBusesLayoutSupported (layout (stereo, stereo, mono)));
    EXPECT_FALSE (p.processor.checkBusesLayoutSupported (layout (stereo, none, stereo)));
}

// With routing 0 and the middle slot off, the gain is 8 * 1 * 8 = 64, so an off slot counts as a
// factor of 1. Where 8 is expected, a dry branch heard beside the active one would add to it and
// miss the tolerance of 0.0016 by far.
TEST (SignalPath, SwitchedOffSlotsPassTheInputOnlyWhereNoOtherPathIsHeard)
{
    struct Case
    {
        int routing;
        std::array<bool, 3> on;
        double gain;
    };
    // Pass-through slots with Filter Out 1.0, 8 times each when on. In series every slot hands its input on;
    // in parallel a switched-off branch passes only while no other path is heard.
    const Case cases[] {
        { 0, { false, false, false }, 1.0 }, { 0, { true, false, true }, 64.0 }, { 1, { false, false, false }, 1.0 },
        { 1, { true, false, false }, 8.0 },  { 4, { false, false, true }, 8.0 }, { 4, { true, false, false }, 8.0 },
        { 2, { false, true, false }, 8.0 },
    };
    for (const auto& c : cases)
    {
        PreparedProcessor p;
        passThroughSlots (p, { 1.0, 1.0, 1.0 });
        for (size_t slot = 0; slot < 3; ++slot)
            PreparedProcessor::set (*p.params().filter[slot].power, c.on[slot] ? 1 : 0);
        PreparedProcessor::set (*p.params().global.filterRouting, c.routing);
        // The input is small so that even a gain of 64 gives 0.64, below full scale.
        p.settle (0.01f, 0.01f);

        const auto [left, right] = p.runBlock (0.01f, 0.01f);
        EXPECT_NEAR (left / 0.01, c.gain, c.gain * 2e-4) << "routing " << c.routing;
        EXPECT_NEAR (right / 0.01, c.gain, c.gain * 2e-4) << "routing " << c.routing;
    }
}

// The processor is not settled here, as that would play through the very silence to be measured. A
// wet of 0 is included because the dry input must be held back by the same fades, and -1 leaves
// the parameter as the constructor set it.
TEST (SignalPath, ANewInstanceIsSilentUntilItsRoutingIsWired)
{
    // The start-up fade (100 ms) and the first change's fade out (30 ms) run before any slot is wired: 6,240
    // samples at 48 kHz of exact silence, whatever the Wet, although Wet and Main Out ramp up from 0 meanwhile.
    for (const auto wet : { -1.0, 0.5, 0.0 })
    {
        PreparedProcessor p;
        if (wet >= 0.0)
            PreparedProcessor::set (*p.params().global.wet, wet);

        // Blocks run faster than real time, and the fade in waits for the slots' first builds: play on until the
        // sound has come in, whenever the builder threads are done.
        std::vector<float> output;
        // At least 24,000 samples (half a second) are collected, and more if the builds take
        // longer.
        const auto soundCameIn = waitUntil (
            [&]
            {
                juce::AudioBuffer<float> buffer (4, 480);
                buffer.clear();
                for (int ch = 0; ch < 2; ++ch)
                    for (int i = 0; i < 480; ++i)
                        buffer.setSample (ch, i, 0.1f);
                juce::MidiBuffer midi;
                p.processor.processBlock (buffer, midi);
                for (int i = 0; i < 480; ++i)
                    output.push_back (buffer.getSample (0, i));
                return output.size() >= 24000 && std::abs (output.back()) > 0.01f;
            });

        // Any value other than exact zero counts as sound. If none ever came, this would be the
        // end of the output and the distance check would still pass, so the check of soundCameIn
        // is needed as well.
        const auto firstSound = std::find_if (output.begin(), output.end(), [] (float v) { return v != 0.0f; });
        EXPECT_GE (std::distance (output.begin(), firstSound), (std::ptrdiff_t) (0.13 * PreparedProcessor::rate))
            << "wet " << wet << " (below 0: as built)";
        EXPECT_TRUE (soundCameIn) << "wet " << wet << " (below 0: as built)";
    }
}

// All slots pass their input at unity, so the sound is 0.5 in either order and the only thing that
// can move the level is the fade around the rewiring.
TEST (SignalPath, AChangeOfOrderFadesOutRewiresAndFadesBackIn)
{
    PreparedProcessor p;
    passThroughSlots (p, { 0.75, 0.75, 0.75 });
    p.settle (0.5f, 0.5f);
    ASSERT_NEAR (p.runBlock (0.5f, 0.5f).first, 0.5f, 1e-4f);

    PreparedProcessor::set (*p.params().global.filterOrder, 5);

    // 30 ms down to silence, then 30 ms back up: 1440 samples each at 48 kHz.
    std::vector<float> output;
    // 12 blocks of 256 are 3072 samples, enough for both fades and the delay (2880 + 7), with the
    // last 185 samples back at full level.
    for (int block = 0; block < 12; ++block)
    {
        juce::AudioBuffer<float> buffer (4, 256);
        buffer.clear();
        for (int i = 0; i < 256; ++i)
            buffer.setSample (0, i, 0.5f);
        juce::MidiBuffer midi;
        p.processor.processBlock (buffer, midi);
        for (int i = 0; i < 256; ++i)
            output.push_back (buffer.getSample (0, i));
    }

    // The input is a positive constant, so the smallest sample is the bottom of the fade; among
    // equal ones the first is taken.
    const auto quietest = std::min_element (output.begin(), output.end());
    EXPECT_LT (*quietest, 1e-3f);
    const auto silentAt = (int) std::distance (output.begin(), quietest);
    EXPECT_NEAR (silentAt, 1440 + 7, 200);
    EXPECT_NEAR (output.back(), 0.5f, 1e-4f);
}

// Each step up in quality doubles the factor and each doubling of the sample rate halves it:
// quality 1 gives 4 at 48 kHz and 2 at 96 kHz. It never goes below 1, as quality 0 at 192 kHz
// shows, where halving 2 twice would give 0.5.
TEST (SignalPath, TheOversamplingFactorFollowsQualityAndSampleRate)
{
    PreparedProcessor p;
    auto factorNow = [&p]
    {
        // A short block comes first because the voice is to be asked for the factor it really
        // renders with; the synth's lock is held while its voice is read.
        p.runBlock (0.0f, 0.0f, 16);
        const juce::ScopedLock sl (p.processor.getSynth().getLock());
        return dynamic_cast<FilterVoice*> (p.processor.getSynth().getVoice (0))->getOversamplingFactor();
    };

    for (const auto& [quality, rate, expected] : { std::tuple { 1, 48000.0, 4 },
                                                   { 1, 96000.0, 2 },
                                                   { 2, 96000.0, 4 },
                                                   { 2, 44100.0, 8 },
                                                   { 0, 44100.0, 2 },
                                                   { 0, 192000.0, 1 } })
    {
        p.params().cpuQuality.store (quality);
        p.processor.prepareToPlay (rate, PreparedProcessor::blockSize);
        EXPECT_EQ (factorNow(), expected) << quality << " at " << rate;
        EXPECT_EQ (p.params().timing.oversamplingFactor.load(), expected);
    }
}

// Each step is compared with the one before it, so the order of the rows matters. A started flag
// from the second row has to be down again in the third, and a jump flagged in the fifth has to be
// gone in the sixth.
TEST (SignalPath, TransportEdgesAndPositionJumpsLastOneBlock)
{
    struct Head : juce::AudioPlayHead
    {
        juce::Optional<PositionInfo> getPosition() const override { return info; }
        PositionInfo info;
    };

    PreparedProcessor p;
    Head head;
    p.processor.setPlayHead (&head);
    const auto& timing = p.params().timing;

    struct Step
    {
        bool playing;
        double quarterNotes, bpm;
        bool started, stopped, jumped;
        double tempo;
    };
    const Step steps[] {
        { false, 0.0, 120.0, false, false, false, 120.0 }, { true, 1.0, 90.0, true, false, false, 90.0 },
        { true, 3.0, 1.0, false, false, false, 90.0 },   // forward by exactly 2, and a tempo of 1 is ignored
        { true, 5.5, 140.0, false, false, true, 140.0 }, // forward by more than 2
        { true, 5.4, 140.0, false, false, true, 140.0 }, // back by any amount
        { false, 5.4, 140.0, false, true, false, 140.0 },
    };
    for (const auto& step : steps)
    {
        head.info.setIsPlaying (step.playing);
        head.info.setPpqPosition (step.quarterNotes);
        head.info.setBpm (step.bpm);
        p.runBlock (0.0f, 0.0f, 32);

        EXPECT_EQ (timing.playStarted.load(), step.started) << step.quarterNotes;
        EXPECT_EQ (timing.playStopped.load(), step.stopped) << step.quarterNotes;
        EXPECT_EQ (timing.positionJumped.load(), step.jumped) << step.quarterNotes;
        EXPECT_EQ (timing.tempo.load(), step.tempo) << step.quarterNotes;
        EXPECT_DOUBLE_EQ (timing.wholeNotePosition.load(), step.quarterNotes / 4.0);
        // The expected increment covers two samples. At 120 bpm a whole note lasts 240 / 120 = 2 s
        // or 96,000 samples, so one sample advances the phase by 1/96,000 and the value here is
        // 1/48,000.
        EXPECT_DOUBLE_EQ (timing.wholeNotePhaseIncrement.load(), 2.0 / 48000.0 * step.tempo / 240.0);
    }
    // The head is declared after the processor and so is destroyed before it; without this the
    // processor would be left with a dangling pointer.
    p.processor.setPlayHead (nullptr);
}

// The two levels are those of a two-pole low-pass with the gain 1 / (1 + r * r), r being the
// frequency over the cutoff: r = 1 gives 1/2 or -6.0 dB, r = 4 gives 1/17 or -24.6 dB. The
// reference note is 659.26 Hz, the E of note 76 with A at 440 Hz.
TEST (SignalPath, SwissArmyKnifeAtHalfCutoffIsSixDecibelsDownAtTheReferenceNote)
{
    // Gain in dB of a -40 dBFS sine at `frequency` through the whole processor.
    auto gainAt = [] (double frequency, double resonance)
    {
        PreparedProcessor p;
        auto& slot = p.params().filter[0];
        PreparedProcessor::set (*slot.selectedFilter, 0);
        PreparedProcessor::set (*slot.cutoff, 0.5);
        PreparedProcessor::set (*slot.resonance, resonance);
        PreparedProcessor::set (*slot.wet, 1.0);
        PreparedProcessor::set (*p.params().global.wet, 1.0);
        p.settle();

        const auto amplitude = 0.01;
        double phase = 0.0, peak = 0.0;
        for (int block = 0; block < 200; ++block)
        {
            juce::AudioBuffer<float> buffer (4, 512);
            buffer.clear();
            for (int i = 0; i < 512; ++i)
            {
                const auto x = (float) (amplitude * std::sin (phase));
                phase += juce::MathConstants<double>::twoPi * frequency / PreparedProcessor::rate;
                buffer.setSample (0, i, x);
                buffer.setSample (1, i, x);
            }
            juce::MidiBuffer midi;
            p.processor.processBlock (buffer, midi);
            // The first 150 blocks, 1.6 s, let the onset of the sine die away. The 50 that count
            // hold about 350 periods of the lower frequency, so some samples fall close to the
            // true peak.
            if (block >= 150)
                for (int i = 0; i < 512; ++i)
                    peak = std::max (peak, (double) std::abs (buffer.getSample (0, i)));
        }
        return juce::Decibels::gainToDecibels (peak / amplitude);
    };

    EXPECT_NEAR (gainAt (659.26, 0.0), -6.0, 0.3);
    EXPECT_NEAR (gainAt (4 * 659.26, 0.0), -24.6, 0.5);
}

TEST (SignalPath, SwissArmyKnifeAtFullResonanceRingsSteadilyAtTheReferenceNote)
{
    PreparedProcessor p;
    auto& slot = p.params().filter[0];
    // The type goes before the resonance, because a type that cannot self-resonate holds the
    // resonance at 1.0 or less.
    PreparedProcessor::set (*slot.selectedFilter, 0);
    PreparedProcessor::set (*slot.cutoff, 0.5);
    PreparedProcessor::set (*slot.resonance, 1.2);
    PreparedProcessor::set (*slot.wet, 1.0);
    PreparedProcessor::set (*p.params().global.wet, 1.0);
    p.settle();
    ASSERT_NEAR (slot.resonance->plain(), 1.2, 1e-6); // not held at 1.0: the type self-resonates

    // A short burst, then silence; from the second second on, count the crossings and the peaks.
    std::vector<float> output;
    for (int block = 0; block < 300; ++block)
    {
        juce::AudioBuffer<float> buffer (4, 512);
        buffer.clear();
        // A single sample of 0.5 sets the filter off; all later input is zero, so whatever is
        // still heard a second later is the filter's own oscillation.
        if (block == 0)
            buffer.setSample (0, 0, 0.5f), buffer.setSample (1, 0, 0.5f);
        juce::MidiBuffer midi;
        p.processor.processBlock (buffer, midi);
        if (block >= 94)
            for (int i = 0; i < 512; ++i)
                output.push_back (buffer.getSample (0, i));
    }

    const auto seconds = (double) output.size() / PreparedProcessor::rate;
    int crossings = 0;
    // Zero counts as positive, so a sample of exactly 0 is not taken for two crossings. A period
    // has two crossings, hence the division by twice the duration.
    for (size_t i = 1; i < output.size(); ++i)
        crossings += (output[i - 1] < 0.0f) != (output[i] < 0.0f) ? 1 : 0;
    EXPECT_NEAR (crossings / (2.0 * seconds), 659.26, 10.0);

    auto peakOf = [&output] (size_t from, size_t to)
    { return *std::max_element (output.begin() + (long) from, output.begin() + (long) to); };
    const auto half = output.size() / 2;
    // The recording lasts about 2.2 s, so the halves are 1.1 s each. A ring that dies away or
    // grows would move their ratio off 1, and the check on the early peak rules out two halves of
    // near silence.
    const auto early = peakOf (0, half), late = peakOf (half, output.size());
    EXPECT_GT (early, 0.01f);
    EXPECT_NEAR (late / early, 1.0f, 0.1f);
}

// The constant input reaches 0.5 * 8 = 4 before the clipping, four times full scale. The lower
// bound of 0.99 shows that the level is held at the limit and not just turned down, and the two
// signs test both sides.
TEST (SignalPath, ClippingHoldsTheOutputWithinFullScale)
{
    for (const auto& [style, limit] : { std::pair { 1, 1.0f }, { 2, 1.0f + 5e-8f } })
    {
        PreparedProcessor p;
        passThroughSlots (p, { 1.0, 0.75, 0.75 }); // 8 times the input
        PreparedProcessor::set (*p.params().global.clippingStyle, style);
        p.settle (0.5f, -0.5f);

        const auto [left, right] = p.runBlock (0.5f, -0.5f);
        EXPECT_LE (std::abs (left), limit) << style;
        EXPECT_GE (std::abs (left), 0.99f) << style;
        EXPECT_LE (std::abs (right), limit) << style;
    }
}

// The slots pass the input at unity, so the level must return to exactly what it was. The 3072
// samples recorded hold both fades and leave 192 for the level to be steady again.
TEST (SignalPath, PanicFadesTheProcessedOutputOutClearsAndFadesBackIn)
{
    PreparedProcessor p;
    passThroughSlots (p, { 0.75, 0.75, 0.75 });
    p.settle (0.5f, 0.5f);

    PreparedProcessor::set (*p.params().global.panic, 1);
    std::vector<float> output;
    for (int block = 0; block < 12; ++block)
    {
        juce::AudioBuffer<float> buffer (4, 256);
        buffer.clear();
        for (int i = 0; i < 256; ++i)
            buffer.setSample (0, i, 0.5f);
        juce::MidiBuffer midi;
        p.processor.processBlock (buffer, midi);
        for (int i = 0; i < 256; ++i)
            output.push_back (buffer.getSample (0, i));
    }

    // Down over 30 ms (1440 samples at 48 kHz), cleared, and up again over 30 ms.
    const auto quietest = std::min_element (output.begin(), output.end());
    EXPECT_LT (*quietest, 1e-3f);
    EXPECT_NEAR ((double) std::distance (output.begin(), quietest), 1440.0, 100.0);
    EXPECT_NEAR (output.back(), 0.5f, 1e-4f);
}

// The input is silent, since the cutoff is followed through its live value and not through the
// sound. Without modulation that value would stay at 0.5 and the spread would be 0.
TEST (SignalPath, AnOscillatorInAModulationSlotMovesTheCutoff)
{
    PreparedProcessor p;
    auto& modulator = p.params().modSlot[0];
    PreparedProcessor::set (*modulator.power, 1);
    PreparedProcessor::set (*modulator.selectedModulator, 6); // the oscillator
    PreparedProcessor::set (*p.params().filter[0].amount (Destination::cutoff, 0, Side::left), 0.5);
    PreparedProcessor::set (*p.params().filter[0].cutoff, 0.5);
    p.settle();

    // The bounds start at the opposite ends of the cutoff's range, so the first reading replaces
    // both.
    auto lowest = 1.0, highest = 0.0;
    // 200 blocks of 256 samples are a little over a second of oscillator movement, read once a
    // block.
    for (int block = 0; block < 200; ++block)
    {
        p.runBlock (0.0f, 0.0f, 256);
        const auto cutoff = p.params().filterLive[0].value (Destination::cutoff, 0).load();
        lowest = std::min (lowest, cutoff);
        highest = std::max (highest, cutoff);
    }
    EXPECT_GT (highest - lowest, 0.2);
    EXPECT_NE (p.params().modulationLive[0].output.load(), 0.0f);
}

// The shared fixture is fixed to four inputs and two outputs, so the processor is built here
// directly. The layout has to be set before the preparation.
TEST (SignalPath, AMonoInputFeedsBothChannelsAndAMonoOutputHearsOneMix)
{
    const auto mono = juce::AudioChannelSet::mono();
    const auto stereo = juce::AudioChannelSet::stereo();

    for (const auto& [output, channels] : { std::pair { stereo, 2 }, { mono, 1 } })
    {
        SondrelAudioProcessor processor;
        juce::AudioProcessor::BusesLayout layout;
        layout.inputBuses.add (mono);
        layout.inputBuses.add (mono);
        layout.outputBuses.add (output);
        ASSERT_TRUE (processor.setBusesLayout (layout));
        processor.prepareToPlay (PreparedProcessor::rate, 256);

        auto& p = processor.getParams();
        PreparedProcessor::set (*p.filter[0].selectedFilter, 5);
        PreparedProcessor::set (*p.global.wet, 1.0);

        // Input 0.25 on the main channel and 0.9 on the side chain, which must not be heard.
        juce::AudioBuffer<float> buffer (2, 256);
        auto runBlocks = [&]
        {
            for (int block = 0; block < 20; ++block)
            {
                // The buffer is refilled for every block because the processor writes its output
                // over the input: with a stereo output, channel 1 is the side chain going in and
                // the right channel coming out.
                for (int i = 0; i < 256; ++i)
                {
                    buffer.setSample (0, i, 0.25f);
                    buffer.setSample (1, i, 0.9f);
                }
                juce::MidiBuffer midi;
                processor.processBlock (buffer, midi);
            }
            return std::abs (buffer.getSample (0, 255) - 0.25f) < 1e-4f;
        };
        EXPECT_TRUE (waitUntil (runBlocks)) << channels;
        // Another 20 blocks show that the level stays there and was not just passing through 0.25
        // during a fade.
        runBlocks();

        EXPECT_NEAR (buffer.getSample (0, 255), 0.25f, 1e-4f) << channels;
        if (channels == 2)
        {
            EXPECT_NEAR (buffer.getSample (1, 255), 0.25f, 1e-4f);
        }
    }
}

// A rate of 0 would spoil whatever is divided by it, and one NaN or infinity in a filter's state
// tends to stay there. The timing must therefore still report the 48 kHz of the fixture's own
// preparation.
TEST (SignalPath, APreparationWithoutARateKeepsTheSoundFinite)
{
    PreparedProcessor p;
    p.processor.prepareToPlay (0.0, 512);
    p.settle (0.25f, 0.25f);
    const auto [left, right] = p.runBlock (0.25f, 0.25f);
    EXPECT_TRUE (std::isfinite (left) && std::isfinite (right));
    EXPECT_EQ (p.params().timing.sampleRate.load(), PreparedProcessor::rate);
}
