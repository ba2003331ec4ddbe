/*
 * Checks filter types, chosen by number, against the gains, echo times and pitches expected of
 * them. gainDb sends a sine through a PairRig and compares its level in the second half of the
 * output with the input level, while echoMilliseconds finds the largest output after an impulse.
 * Tests that need the whole signal drive the rig themselves and read leftOutputs with the helpers
 * of Spectrum.h. Each measurement builds a new rig, so no filter state passes from one to the
 * next.
 */
#include "tests/dsp/filters/PairRig.h"
#include "tests/dsp/filters/Spectrum.h"

#include <gtest/gtest.h>

// The responses that a musician checks first, at 48 kHz and the default oversampling by 4, with the cutoff control
// at 0.5 (f0 = 659.26 Hz), plain values and the other controls at 0.

namespace
{
constexpr double f0 = 659.2551138257398;

/** Steady-state gain of both channels' sine at `hz`, measured on the left. */
double gainDb (int type, double hz, double amplitude, void (*setUp) (PairRig&) = nullptr, double seconds = 0.8)
{
    PairRig rig (type, 48000.0, 4);
    rig.setCutoffControl (0.5);
    // Runs after the cutoff is set to 0.5, so that setUp can replace it, as the clear glass test
    // does with 1.0.
    if (setUp != nullptr)
        setUp (rig);

    const auto rate = rig.sampleRate * rig.factor;
    // n counts calls of the generator, not base samples, so omega has to be the phase step at the
    // oversampled rate, 192 kHz here.
    const auto omega = 2.0 * std::numbers::pi * hz / rate;
    auto n = 0;
    for (int i = 0; i < static_cast<int> (seconds * rig.sampleRate); ++i)
        rig.runOversampled ([&] { return amplitude * std::sin (omega * n++); });
    return decibels (amplitudeAt (rig.leftOutputs, hz, rate, rig.leftOutputs.size() / 2) / amplitude);
}

/** Where an impulse comes out again, in milliseconds. */
double echoMilliseconds (int type, double division)
{
    PairRig rig (type);
    rig.timing.tempo = 120.0;
    rig.setCutoffControl (0.5);
    rig.setAll (&PairRig::Channel::d, division);
    rig.runBaseSample (0.0, 0.0);
    // Drops the output of the silent sample, so that index 0 belongs to the impulse and index
    // 12000 means 250 ms at 48 kHz.
    rig.leftOutputs.clear();
    rig.runBaseSample (0.5, 0.5);
    for (int n = 0; n < 24000; ++n)
        rig.runBaseSample (0.0, 0.0);

    const auto& out = rig.leftOutputs;
    // Compared by magnitude, so an inverted echo counts too.
    const auto peak =
        std::max_element (out.begin(), out.end(), [] (double a, double b) { return std::abs (a) < std::abs (b); });
    return 1000.0 * static_cast<double> (peak - out.begin()) / rig.sampleRate;
}
} // namespace

TEST (Shows, FlangeIsACombTunedToTheCutoff)
{
    for (const auto hz : { f0, 2.0 * f0 })
        EXPECT_NEAR (gainDb (24, hz, 0.01), 0.0, 0.3) << hz;

    // Notches half-way between the teeth.
    for (const auto& [low, high, expected] : { std::tuple { 300.0, 360.0, 331.0 }, { 960.0, 1020.0, 993.0 } })
    {
        auto deepest = low;
        // Starting from 0 dB, a range without any cut leaves deepest at low, and the check below
        // fails: 300 is not within 3 Hz of 331.
        auto deepestDb = 0.0;
        // Without feedback the comb has no tail: a tenth of a second settles it.
        for (auto hz = low; hz <= high; hz += 1.0)
            if (const auto db = gainDb (24, hz, 0.01, nullptr, 0.1); db < deepestDb)
            {
                deepestDb = db;
                deepest = hz;
            }
        EXPECT_NEAR (deepest, expected, 3.0);
        EXPECT_LT (deepestDb, -25.0);
    }
}

TEST (Shows, ClearGlassIsFlatWithTheCutoffOpen)
{
    for (const auto hz : { 100.0, 1000.0, 10000.0 })
        EXPECT_NEAR (gainDb (7, hz, 0.01, [] (PairRig& rig) { rig.setCutoffControl (1.0); }), 0.0, 0.05) << hz;
}

TEST (Shows, StringsRingAtTheCutoffWhateverTheTimbre)
{
    for (const auto timbre : { 0.0, 0.5, 1.0 })
    {
        PairRig rig (27);
        rig.setCutoffControl (0.5);
        rig.setAll (&PairRig::Channel::resonance, 0.9);
        rig.setAll (&PairRig::Channel::c, timbre);
        rig.runBaseSample (0.5, 0.5);
        for (int n = 0; n < 24000; ++n)
            rig.runBaseSample (0.0, 0.0);

        const auto ring = strongestFrequency (rig.leftOutputs, rig.sampleRate, 600.0, 720.0, 0.5, 2400);
        EXPECT_GE (ring, 659.0) << "TIMBRE " << timbre;
        EXPECT_LE (ring, 664.0) << "TIMBRE " << timbre;
    }
}

// A beat lasts 500 ms, so the eighth is 250 ms; dotted it is 1.5 times and as a triplet 2/3 of
// that.
TEST (Shows, RuvivaraEchoesOnTheBeat)
{
    // An eighth note at 120 bpm, dotted, and as a triplet.
    for (const auto& [division, expectedMs] : { std::pair { 0.0, 250.0 }, { -1.0, 375.0 }, { 1.0, 166.7 } })
        EXPECT_NEAR (echoMilliseconds (41, division), expectedMs, 0.1) << "DIV " << division;
}

TEST (Shows, VudIvadeAtThreeQuartersPitchesAnOctaveUp)
{
    PairRig rig (45);
    rig.setCutoffControl (0.5);
    rig.setAll (&PairRig::Channel::a, 0.75);
    const auto omega = 2.0 * std::numbers::pi * 1000.0 / rig.sampleRate;
    for (int n = 0; n < 48000; ++n)
        rig.runBaseSample (0.1 * std::sin (omega * n), 0.1 * std::sin (omega * n));

    // At 48 kHz the second half holds 24000 samples: 500 whole periods of 1 kHz and 1000 of 2 kHz,
    // so neither tone leaks into the measurement of the other.
    const auto start = rig.leftOutputs.size() / 2;
    const auto octave = amplitudeAt (rig.leftOutputs, 2000.0, rig.sampleRate, start);
    const auto original = amplitudeAt (rig.leftOutputs, 1000.0, rig.sampleRate, start);
    EXPECT_GT (decibels (octave / original), 20.0);
    EXPECT_GT (octave, 0.05);
}

TEST (Shows, VozivevorAtHalfCabinate)
{
    for (const auto& [hz, expectedDb] :
         { std::pair { 100.0, 2.5 }, { 1000.0, 1.0 }, { 3000.0, -3.5 }, { 10000.0, -35.0 } })
        EXPECT_NEAR (gainDb (36, hz, 0.001, [] (PairRig& rig) { rig.setAll (&PairRig::Channel::resonance, 0.5); }),
                     expectedDb, 0.3)
            << hz << " Hz";
}
