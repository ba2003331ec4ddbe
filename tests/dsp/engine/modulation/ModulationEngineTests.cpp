/*
 * Checks the modulation engine through the values it writes for the voice: one output and one flag
 * per slot, the oscillator send, and the live display values. Each test switches slots on with
 * use(), sets parameters by plain value, runs blocks and compares the result with a number worked
 * out by hand. A kind chosen with use() takes effect in the next block, which updates the slot
 * types before its first sample. The per-sample callback runs before the engine's step, so outputs
 * read inside it belong to the previous sample.
 */
#include "tests/dsp/engine/modulation/EngineFixture.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace
{
// Plain values of selectedModulator. A slot that is on reports the same number as its flag.
constexpr int metaKnob = 0, envelope = 2, midiCv = 3, sequencer = 4, randomSource = 5, oscillator = 6,
              pitchDetector = 7;
// The pitch that modulators treat as zero. Pitch outputs count octaves from it, so 440 Hz reads
// log2 (440 / 659.26) = -7/12.
constexpr double note76 = 659.2551138257398;
} // namespace

TEST (ModulationEngine, SwitchedOffSlotsOutputNothingAndFlagMinusOne)
{
    EngineFixture fixture;
    fixture.block();
    for (int s = 0; s < 8; ++s)
    {
        // The fixture's flags start at 0, so a -1 shows that the engine wrote the flag even for
        // slots that were never switched on.
        EXPECT_EQ (fixture.flags[(size_t) s], -1);
        EXPECT_EQ (fixture.outputs[(size_t) s], 0.0);
    }

    fixture.use (3, oscillator);
    fixture.block();
    EXPECT_EQ (fixture.flags[3], oscillator);
}

TEST (ModulationEngine, CrossModulationScalesASlotByTheOthersValueBeforeModulation)
{
    struct Case
    {
        double amount, expected;
    };
    // A positive amount a blends from the plain value to the product: 0.8 x (a x 0.5 + 1 - a),
    // which gives 0.8, 0.6 and 0.4 for a = 0, 0.5 and 1. At -1 the product changes sign.
    for (const auto& c : { Case { 0.0, 0.8 }, Case { 1.0, 0.8 * 0.5 }, Case { -1.0, -0.8 * 0.5 },
                           Case { 0.5, 0.8 * (0.5 * 0.5 + 0.5) } })
    {
        EngineFixture fixture;
        fixture.use (0, metaKnob);
        fixture.use (1, metaKnob);
        setPlain (fixture.slot (0).metaKnob.knob, 0.8);
        setPlain (fixture.slot (1).metaKnob.knob, 0.5);
        setPlain (fixture.slot (0).crossMod[1], c.amount); // "Slot 1 Mod 2"
        setPlain (fixture.slot (1).crossMod[0], 1.0);      // and slot 1 by slot 0, from its value before
        fixture.run (0.2);
        EXPECT_NEAR (fixture.outputs[0], c.expected, 1e-6) << c.amount;
        // Slot 1 has to use slot 0's 0.8 from before cross modulation. With slot 0's finished
        // output of 0.4 at amount 1, it would read 0.2 instead of 0.4.
        EXPECT_NEAR (fixture.outputs[1], 0.5 * 0.8, 1e-6) << c.amount;
    }
}

TEST (ModulationEngine, ASwitchedOffSourceLeavesItsTargetAlone)
{
    EngineFixture fixture;
    fixture.use (0, metaKnob);
    setPlain (fixture.slot (0).metaKnob.knob, 0.8);
    // Slot 5 is never switched on. Were its output of 0 used as a factor, full cross modulation
    // would silence slot 0.
    setPlain (fixture.slot (0).crossMod[5], 1.0);
    fixture.run (0.2);
    EXPECT_NEAR (fixture.outputs[0], 0.8, 1e-6);
}

TEST (ModulationEngine, OwnParameterAmountsActThroughTheCurve)
{
    // 0.1 acts as 16 x 0.1³ = 0.016. At 0.25 the cubic equals the amount itself, and at -0.5 the
    // amount acts unchanged. The last case ends at 0.2 - 0.5 = -0.3, so the output is not held at
    // 0.
    for (const auto& [amount, acting] : { std::pair { 0.1, 0.016 }, { 0.25, 0.25 }, { -0.5, -0.5 } })
    {
        EngineFixture fixture;
        fixture.use (0, metaKnob);
        fixture.use (1, metaKnob);
        setPlain (fixture.slot (0).metaKnob.knob, 0.2);
        setPlain (fixture.slot (1).metaKnob.knob, 1.0);
        setPlain (fixture.slot (0).metaKnob.mod[1], amount); // "M1 Meta Knob Mod 2"
        fixture.run (0.2);
        EXPECT_NEAR (fixture.outputs[0], 0.2 + acting, 1e-6) << amount;
    }
}

TEST (ModulationEngine, AfterPrepareAnAmountActsFullyFromTheFirstSample)
{
    EngineFixture fixture;
    fixture.use (0, metaKnob);
    fixture.use (1, metaKnob);
    setPlain (fixture.slot (0).metaKnob.knob, 0.8);
    setPlain (fixture.slot (1).metaKnob.knob, 0.5);
    setPlain (fixture.slot (0).crossMod[1], 1.0);
    fixture.block (1);
    // The second prepare has to bring the amount straight to its target. Only two samples follow,
    // so an amount still gliding up from 0 would leave the output near 0.8 instead of 0.8 x 0.5 =
    // 0.4.
    fixture.engine->prepare (EngineFixture::rate);
    fixture.block (2);
    EXPECT_NEAR (fixture.outputs[0], 0.4, 1e-7);
}

TEST (ModulationEngine, OscillatorSlotSendsTheReferencePitchAndPansIt)
{
    // M7 runs the oscillator from the start; with its send at 1 the voice hears a sine of 659.26 Hz.
    for (const auto& [pan, left, right] : { std::tuple { -1.0, 1.0, 0.0 }, { 0.0, 1.0, 1.0 }, { 1.0, 0.0, 1.0 } })
    {
        EngineFixture fixture;
        fixture.use (6, oscillator);
        setPlain (fixture.slot (6).oscillator.send, 1.0);
        setPlain (fixture.slot (6).oscillator.panSend, pan);
        // Lets the send and pan settle first, so that the peaks below measure only their final
        // levels.
        fixture.run (0.1);

        auto peakLeft = 0.0, peakRight = 0.0;
        auto crossings = 0, first = -1, last = -1;
        auto previous = 0.0;
        // 375 blocks of 128 samples make exactly one second. `previous` lives outside the callback
        // so that a crossing at a block boundary is still seen.
        for (int b = 0; b < (int) EngineFixture::rate / 128; ++b)
            fixture.block (128,
                           [&, b] (int i)
                           {
                               peakLeft = std::max (peakLeft, std::abs (fixture.sendLeft));
                               peakRight = std::max (peakRight, std::abs (fixture.sendRight));
                               const auto x = fixture.outputs[6];
                               if (previous <= 0.0 && x > 0.0)
                               {
                                   last = b * 128 + i;
                                   first = first < 0 ? last : first;
                                   ++crossings;
                               }
                               previous = x;
                           });
        EXPECT_NEAR (peakLeft, left, 0.01) << pan;
        EXPECT_NEAR (peakRight, right, 0.01) << pan;
        // n upward crossings span n - 1 periods. The callback's lag of one sample shifts `first`
        // and `last` alike and cancels out, and placing crossings on whole samples costs only
        // about 0.01 Hz over a second.
        EXPECT_NEAR ((crossings - 1) * EngineFixture::rate / (last - first), note76, 1.0) << pan;
    }
}

TEST (ModulationEngine, PitchDetectorSlotsReadA440HzSineAsNote69)
{
    EngineFixture fixture;
    fixture.use (0, pitchDetector);
    fixture.use (7, pitchDetector);
    auto sample = 0;
    const auto sine = [&] (int)
    {
        // `sample` keeps counting across blocks; restarting it with each block would break the
        // sine's phase every 128 samples and disturb the detection.
        fixture.inputLeft = fixture.inputRight =
            0.5 * std::sin (2.0 * std::numbers::pi * 440.0 * sample++ / EngineFixture::rate);
    };
    for (int b = 0; b < 200; ++b)
        fixture.block (128, sine);

    EXPECT_EQ (fixture.outputs[0], fixture.outputs[7]) << "one detector serves both slots";
    // The tolerance of 0.002 octaves is 2.4 cents around -0.5833.
    EXPECT_NEAR (fixture.outputs[0], std::log2 (440.0 / note76), 0.002);
    EXPECT_EQ (fixture.params.pitchDetectorLive.nearestNote.load(), 69);
    EXPECT_EQ (fixture.params.pitchDetectorLive.nearestNoteCents.load(), 0);
    EXPECT_TRUE (fixture.params.pitchDetectorLive.gate.load());
}

TEST (ModulationEngine, APitchSlotRisesFromFarBelowAndShowsTheNearestNoteWithItsCents)
{
    // A glided detector starts from 0 Hz: its slot reads far below note 76 and rises as the glide settles.
    EngineFixture fixture;
    setPlain (fixture.params.pitchDetector.glide, 0.5);
    fixture.use (0, pitchDetector);
    fixture.block (1);
    const auto first = fixture.outputs[0];
    fixture.run (0.5);
    // The logarithm of 0 Hz is minus infinity, so the slot must keep its value finite. Below -10
    // octaves means less than 659.26 / 1024 = 0.64 Hz.
    EXPECT_TRUE (std::isfinite (first));
    EXPECT_LT (first, -10.0);
    EXPECT_GT (fixture.outputs[0], first);

    // The nearest note is the closest equal-tempered key; the cents are truncated towards zero, and a
    // detection of 0 Hz reads as no deviation.
    auto& live = fixture.params.pitchDetectorLive;
    // 445 Hz lies 19.56 cents above note 69 and 435 Hz 19.79 cents below it. Rounding would show
    // 20 and -20, and rounding down would turn the second into -20.
    for (const auto& [hz, note, cents] : { std::tuple { 445.0f, 69, 19 }, { 435.0f, 69, -19 }, { 0.0f, 0, 0 } })
    {
        // Written directly in place of a detection. beginBlock alone derives the note and cents
        // from it, and no sample is processed in between.
        live.detectedFrequency.store (hz);
        fixture.engine->beginBlock();
        EXPECT_EQ (live.nearestNote.load(), note) << hz;
        EXPECT_EQ (live.nearestNoteCents.load(), cents) << hz;
    }
}

TEST (ModulationEngine, TwoRandomSlotsGiveDifferentSequences)
{
    EngineFixture fixture;
    fixture.use (2, randomSource);
    fixture.use (5, randomSource);
    std::vector<double> a, b;
    // 400 blocks record a little over one second of each slot. Two generators started from the
    // same state would fill both vectors with the same values.
    for (int block = 0; block < 400; ++block)
        fixture.block (128,
                       [&] (int)
                       {
                           a.push_back (fixture.outputs[2]);
                           b.push_back (fixture.outputs[5]);
                       });
    ASSERT_NE (a.front(), a.back());
    EXPECT_NE (a, b);
}

TEST (ModulationEngine, NotesReachTheMidiStateAndTheModulators)
{
    EngineFixture fixture;
    fixture.use (3, midiCv); // "Note"
    fixture.block();         // the first block resets the tracker to the voice mode
    fixture.tracker.noteOn (1, 88, 0.5f);
    fixture.block (2);
    EXPECT_EQ (fixture.engine->midiState().gate, 1.0);
    EXPECT_EQ (fixture.engine->midiState().velocity, 0.5);
    EXPECT_NEAR (fixture.outputs[3], 1.0, 1e-3) << "note 88 is one octave above note 76";

    fixture.tracker.noteOff (1, 88);
    // No block runs after noteOff, so the gate has to fall during the call itself.
    EXPECT_EQ (fixture.engine->midiState().gate, 0.0);

    // The wheel maps as (wheel - 8192) / 8192: the centre gives 0, the bottom -1, and the top 8191
    // / 8192, just short of 1.
    for (const auto& [wheel, value] : { std::pair { 8192, 0.0 }, { 0, -1.0 }, { 16383, 0.9998779296875 } })
    {
        fixture.engine->pitchWheelMoved (wheel);
        EXPECT_EQ (fixture.engine->midiState().pitchWheel, value);
    }
}

TEST (ModulationEngine, AlwaysRetriggerRestartsEveryEnvelopeOnANoteAndLegatoDoesNot)
{
    for (const auto& [retrigger, restarts] : { std::pair { 0.0, true }, { 1.0, false } })
    {
        EngineFixture fixture;
        setPlain (fixture.params.global.voiceRetrig, retrigger);
        fixture.use (2, envelope);
        setPlain (fixture.slot (2).envelope.attack, 0.5);
        setPlain (fixture.slot (2).envelope.decay, 0.0);
        setPlain (fixture.slot (2).envelope.sustain, 0.5);
        fixture.block();
        fixture.tracker.noteOn (1, 60, 1.0f);
        fixture.run (0.8);
        ASSERT_NEAR (fixture.outputs[2], 0.5, 1e-6);

        // Note 60 is still held, so this is a legato note. A restarted envelope attacks again and
        // is above 0.55 after 0.1 s, while one that carries on stays at its sustain of 0.5.
        fixture.tracker.noteOn (1, 64, 1.0f);
        fixture.run (0.1);
        EXPECT_EQ (fixture.outputs[2] > 0.55, restarts) << retrigger;
    }
}

TEST (ModulationEngine, TheSequencerFollowsTheSongPositionWhilePlaying)
{
    EngineFixture fixture;
    fixture.use (4, sequencer);
    fixture.block();

    auto& timing = fixture.params.timing;
    timing.isPlaying = true;
    timing.playStarted = true;
    timing.wholeNotePosition = 0.25; // a quarter of the default one-cycle-per-whole-note rate
    fixture.block (1);
    // The display position runs from -1 to 1 over a cycle, so a quarter reads 2 x 0.25 - 1 = -0.5.
    // The one processed sample moves it by about 0.00002, well inside the tolerance.
    EXPECT_NEAR (fixture.params.modulationLive[4].sequencerPosition.load(), -0.5, 1e-4);
}

TEST (ModulationEngine, TheOscillatorPitchAmountActsDoubledThroughTheCurve)
{
    // Amount 0.1 acts as 2 x 16 x 0.1³ = 0.032 units of 5 octaves: 0.16 octaves up.
    EngineFixture fixture;
    fixture.use (0, oscillator);
    fixture.use (1, metaKnob);
    setPlain (fixture.slot (1).metaKnob.knob, 1.0);
    setPlain (fixture.slot (0).oscillator.coarseMod[1], 0.1);
    fixture.run (0.1);

    auto crossings = 0, first = -1, last = -1;
    auto previous = 0.0;
    for (int b = 0; b < (int) EngineFixture::rate / 128; ++b)
        fixture.block (128,
                       [&, b] (int i)
                       {
                           const auto x = fixture.outputs[0];
                           if (previous <= 0.0 && x > 0.0)
                           {
                               last = b * 128 + i;
                               first = first < 0 ? last : first;
                               ++crossings;
                           }
                           previous = x;
                       });
    // 0.16 octaves up is about 736.6 Hz. Without the doubling the shift would be 0.08 octaves,
    // about 696.8 Hz, far outside the tolerance of 1.5 Hz.
    EXPECT_NEAR ((crossings - 1) * EngineFixture::rate / (last - first), note76 * std::exp2 (0.16), 1.5);
}

TEST (ModulationEngine, ASlotThatSwitchesKindsBackContinuesWhereItsModulatorStopped)
{
    EngineFixture fixture;
    fixture.use (2, envelope);
    setPlain (fixture.slot (2).envelope.attack, 1.0); // 5 s
    fixture.block();
    fixture.tracker.noteOn (1, 60, 1.0f);
    fixture.run (0.5);
    const auto before = fixture.outputs[2];
    ASSERT_GT (before, 0.1);

    setPlain (fixture.slot (2).selectedModulator, metaKnob);
    fixture.run (0.5);
    EXPECT_EQ (fixture.outputs[2], 0.0) << "the meta knob at 0";

    setPlain (fixture.slot (2).selectedModulator, envelope);
    // One sample of a 5 s attack hardly moves the envelope, so it must resume close to `before`. A
    // restart from 0, or another half second of attack, would miss by far more than 0.001.
    fixture.block (1);
    EXPECT_NEAR (fixture.outputs[2], before, 1e-3) << "the envelope did not run meanwhile";
}
