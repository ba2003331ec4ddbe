/*
 * Checks a step sequencer's cycle timing, tempo divisions, swing, smoothing and restart by running
 * it one sample at a time. A fixture binds the sequencer to parameters, step values, a modulation
 * amount and a tempo increment that it owns, then prepares it; tests change those inputs before
 * they start processing. Timing is read from outside, by watching the phase fall back at the end
 * of a cycle. The division tests need no audio: they compare the rate parameter's texts with the
 * table that turns a rate into cycles per whole note.
 */
#include "core/params/KorParamSequencer.h"
#include "dsp/modulators/ModulatorTables.h"
#include "dsp/modulators/ShapeSequencerSmooth.h"
#include "tests/dsp/modulators/ModulatorFixtures.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
constexpr double rate = 48000.0;

/** A sequencer at 48 kHz and 120 beats per minute, with the parameters' defaults. */
struct Sequencer
{
    Sequencer()
        : length (settings.make (1.0, 16.0, 16.0)),
          rateSetting (settings.make (0.3400000035762787)),
          shape (settings.make (-1.0, 1.0, -1.0)),
          unipolar (settings.make (0.0)),
          swing (settings.make (-0.9, 0.9, 0.0)),
          sync (settings.make (1.0)),
          retrigger (settings.make (0.0))
    {
        for (size_t i = 0; i < steps.size(); ++i)
            steps[i].store (std::sin (2.0 * std::numbers::pi * (double) i / 16.0));
        sequencer.bind ({ length, rateSetting, shape, unipolar, swing, sync, retrigger }, steps.data(), modulation,
                        wholeNoteIncrement);
        sequencer.prepare (rate);
    }

    /** The lengths in seconds of the cycles completed within `seconds`. */
    std::vector<double> cycleLengths (double seconds)
    {
        std::vector<double> lengths;
        auto previous = sequencer.phase.phase();
        // -1 means that no wrap has been seen yet. The stretch before the first wrap may be a
        // partial cycle, so it only sets the starting point and adds no length.
        auto lastWrap = -1;
        for (int i = 0; i < (int) (seconds * rate); ++i)
        {
            sequencer.process();
            const auto phase = sequencer.phase.phase();
            // The phase rises within a cycle, so a fall marks the start of the next one.
            if (phase < previous)
            {
                if (lastWrap >= 0)
                    lengths.push_back ((i - lastWrap) / rate);
                lastWrap = i;
            }
            previous = phase;
        }
        return lengths;
    }

    // Must stay declared before the parameter pointers: members are initialised in declaration
    // order, and the pointers' initialisers call settings.make.
    Settings settings;
    KorParam *length, *rateSetting, *shape, *unipolar, *swing, *sync, *retrigger;
    std::array<std::atomic<double>, 16> steps;
    double modulation = 0.0;
    // The phase covers a range of 2 per cycle. At 120 beats per minute there are 120 / 240 = 0.5
    // whole notes a second, so a whole note adds 2 over 96000 samples.
    std::atomic<double> wholeNoteIncrement { (2.0 / rate) * (120.0 / 240.0) };
    ShapeSequencerSmooth sequencer;
};

/** The rate parameter of a sequencer whose tempo switch is on, for its texts. */
struct SyncedRate
{
    // Declared before the rate, which takes its address on construction.
    KorParamOnOff sync { "sync", "", true, "On", "Off" };
    KorParamShapeSeqRate rate { "rate", "", &sync, 0.34f };
};
} // namespace

TEST (Sequencer, AtOneHundredAndTwentyBeatsTheDefaultRateRunsOneCycleInTwoSeconds)
{
    Sequencer sequencer;
    const auto lengths = sequencer.cycleLengths (7.0);
    ASSERT_GE (lengths.size(), 2u);
    // Lengths are whole samples divided by the rate, so a tolerance of half a sample accepts
    // exactly 96000 samples and nothing else.
    for (const auto length : lengths)
        EXPECT_NEAR (length, 2.000, 0.5 / rate);
}

TEST (Sequencer, ARateTypedAsAnEighthPlaysEighths)
{
    // Typing "1/8" stores 17/26 as a float, a hair below the boundary of the division.
    SyncedRate typed;
    Sequencer sequencer;
    Settings::set (sequencer.rateSetting, (double) typed.rate.getValueForText ("1/8"));
    const auto lengths = sequencer.cycleLengths (1.2);
    ASSERT_GE (lengths.size(), 3u);
    for (const auto length : lengths)
        EXPECT_NEAR (length, 0.250, 0.5 / rate);
}

TEST (TempoDivisions, EveryRateThatShowsADivisionPlaysThatDivision)
{
    SyncedRate synced;
    const auto& names = KorParamShapeSeqRate::rateNames();
    for (int index = 0; index < 27; ++index)
    {
        const auto typed = (double) synced.rate.getValueForText (names[index]);
        EXPECT_EQ (TempoDivisions::indexFor (typed), index) << names[index];

        // Each division spans 1/26 of the range: its start, middle and last part must all give the
        // same name. The last division starts at 1.0, so its other two values are out of range and
        // skipped.
        for (const auto value : { typed, typed + 0.5 / 26.0, typed + 0.999 / 26.0 })
            if (value <= 1.0)
            {
                EXPECT_EQ (synced.rate.getText ((float) value, 16), names[TempoDivisions::indexFor (value)]) << value;
            }
    }
    EXPECT_EQ (TempoDivisions::indexFor (1.0), 26);
    EXPECT_EQ (TempoDivisions::cyclesFor (synced.rate.getValueForText ("1/8")), 8.0) << "eight cycles a whole note";
    // A dotted eighth lasts 3/16 of a whole note, hence 16/3 cycles.
    EXPECT_EQ (TempoDivisions::cyclesFor (synced.rate.getValueForText ("1/8 d")), 16.0 / 3.0);
}

TEST (Sequencer, AFreeRateOfZeroStaysFiniteUnderAnyModulation)
{
    for (const auto modulation : { 1000.0, -1000.0, 80.0 })
    {
        Sequencer sequencer;
        Settings::set (sequencer.sync, 0.0);
        Settings::set (sequencer.rateSetting, 0.0);
        sequencer.modulation = modulation;
        auto output = 0.0;
        for (int i = 0; i < 1000; ++i)
            output = sequencer.sequencer.process();
        EXPECT_TRUE (std::isfinite (sequencer.sequencer.phase.phase())) << modulation;
        EXPECT_TRUE (std::isfinite (output)) << modulation;
    }
}

TEST (Sequencer, HoldShapeSettlesOnTheStepValue)
{
    // Unipolar output maps a step v to (v + 1) / 2, so 0.6 becomes 0.8.
    for (const auto& [unipolar, expected] : { std::pair { 0.0, 0.6 }, { 1.0, 0.8 } })
    {
        Sequencer sequencer;
        Settings::set (sequencer.length, 1.0);
        Settings::set (sequencer.shape, 0.0);
        Settings::set (sequencer.unipolar, unipolar);
        sequencer.steps[0].store (0.6);
        auto output = 0.0;
        for (int i = 0; i < (int) (0.2 * rate); ++i)
            output = sequencer.sequencer.process();
        EXPECT_NEAR (output, expected, 1e-9) << unipolar;
    }
}

TEST (Sequencer, RestartGoesBackToTheFirstStep)
{
    Sequencer sequencer;
    // Run only to move the phase away from its start; the lengths are not needed.
    sequencer.cycleLengths (0.7);
    sequencer.sequencer.restart();
    EXPECT_EQ (sequencer.sequencer.phase.phase(), -1.0);
}

TEST (Sequencer, SwingLengthensTheFirstStepOfEachPairAndShortensTheSecond)
{
    // The first step of a pair takes (1 + swing) / 2 of the pair's time: 0.5 gives 0.75.
    for (const auto& [swing, shareOfFirstSteps] : { std::pair { 0.0, 0.5 }, { 0.5, 0.75 }, { -0.5, 0.25 } })
    {
        Sequencer sequencer;
        Settings::set (sequencer.shape, 0.0); // hold each step
        Settings::set (sequencer.swing, swing);
        for (size_t i = 0; i < 16; ++i)
            sequencer.steps[i].store (i % 2 == 0 ? 1.0 : -1.0);

        auto above = 0, samples = 0;
        for (int i = 0; i < (int) (4.0 * rate); ++i)
        {
            const auto value = sequencer.sequencer.process();
            if (i >= (int) (2.0 * rate)) // the second cycle
            {
                above += value > 0.0 ? 1 : 0;
                ++samples;
            }
        }
        // The tolerance leaves room for the smoothed edges between steps, where the sign changes
        // slightly off the boundary.
        EXPECT_NEAR ((double) above / samples, shareOfFirstSteps, 0.005) << swing;
    }
}
