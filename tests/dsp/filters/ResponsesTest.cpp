/*
 * Checks filter types by what can be measured from outside: gain at chosen frequencies, the time
 * of the first sound, the energy of a tail and the difference between channels. Each measurement
 * builds a fresh rig, so no filter state carries over from one setting to the next. Settings are
 * written to the channel values before the run, and the recorded outputs are examined afterwards.
 * Most expectations leave a tolerance; the exact one is that two undetuned string channels match.
 */
#include "tests/dsp/filters/PairRig.h"
#include "tests/dsp/filters/Spectrum.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
// The same value as the centre of `setCutoffControl`, so control 0.5 puts the cutoff exactly here.
constexpr double f0 = 659.2551138257398;

/** Steady-state gain in dB of a quiet sine on both channels, measured on the left, at the base rate. */
double gainDb (int type, double hz, const std::function<void (PairRig&)>& setUp, double amplitude = 0.001)
{
    // `setUp` runs after the cutoff is set, so it can override it. At factor 1 the 24000 samples
    // give 24000 outputs, and the level is taken from index 12000 on, which leaves a quarter of a
    // second for settling.
    PairRig rig (type);
    rig.setCutoffControl (0.5);
    setUp (rig);
    const auto omega = 2.0 * std::numbers::pi * hz / rig.sampleRate;
    for (int n = 0; n < 24000; ++n)
        rig.runBaseSample (amplitude * std::sin (omega * n), amplitude * std::sin (omega * n));
    return decibels (amplitudeAt (rig.leftOutputs, hz, rig.sampleRate, rig.leftOutputs.size() / 2) / amplitude);
}

/** The first sample at which the left output of an impulse at sample 0 exceeds 1e-6, in seconds. */
double onsetSeconds (PairRig& rig, double seconds)
{
    // Drops what earlier calls recorded, since the index of the first loud output is the result.
    // The filter itself is not reset, so it must be silent on entry.
    rig.leftOutputs.clear();
    for (int n = 0; n < static_cast<int> (seconds * rig.sampleRate); ++n)
        rig.runBaseSample (n == 0 ? 0.5 : 0.0, n == 0 ? 0.5 : 0.0);
    const auto& out = rig.leftOutputs;
    const auto first = std::find_if (out.begin(), out.end(), [] (double v) { return std::abs (v) > 1.0e-6; });
    // If nothing exceeds the threshold, `first` is the end and the result is the full run length,
    // `seconds`. Dividing by the rig's own `factor` keeps the time right for a type that overrides
    // the requested oversampling.
    return static_cast<double> (first - out.begin()) / (rig.sampleRate * rig.factor);
}
} // namespace

// The gain value `d` stays at its default of 0, while `a` sweeps the type.
TEST (Equalize, ZeroGainLeavesTheSignalAloneAtEveryType)
{
    for (const auto type : { 0.0, 0.25, 0.5, 0.75, 1.0 })
        for (const auto hz : { 50.0, f0, 8000.0 })
            EXPECT_NEAR (gainDb (6, hz, [type] (PairRig& rig) { rig.setAll (&PairRig::Channel::a, type); }), 0.0, 0.01)
                << "TYPE " << type << " at " << hz;
}

TEST (Equalize, FullGainBoostsShelvesAndBell)
{
    // Shelves of +19.08 dB, a bell of e^3 (+26.06 dB) at the cutoff.
    struct Case
    {
        double type, hz, expectedDb;
    };
    // The shelves are probed about five octaves from the cutoff, where they have reached their
    // plateau, and the bell at its peak. At 20 Hz a period is 2400 samples, so the measured half
    // of the run holds five whole periods.
    for (const auto& [type, hz, expectedDb] :
         { Case { 0.0, 20.0, 19.08 }, { 0.5, f0, 26.06 }, { 1.0, 20000.0, 19.08 } })
        EXPECT_NEAR (gainDb (6, hz,
                             [type] (PairRig& rig)
                             {
                                 rig.setAll (&PairRig::Channel::a, type);
                                 rig.setAll (&PairRig::Channel::d, 1.0);
                                 rig.setAll (&PairRig::Channel::resonance, 0.5);
                             }),
                     expectedDb, 0.3)
            << "TYPE " << type;
}

// An allpass changes phase but not level, so 0 dB is expected below, at and above the cutoff.
// Resonance, `c` and `d` keep their zero defaults.
TEST (NextPhase, WithoutFeedbackOrDepthEveryLengthIsAnAllpass)
{
    for (const auto peaks : { 0.0, 0.5, 1.0 })
        for (const auto hz : { 100.0, f0, 5000.0 })
            EXPECT_NEAR (gainDb (16, hz,
                                 [peaks] (PairRig& rig)
                                 {
                                     rig.setAll (&PairRig::Channel::a, peaks);
                                     rig.setAll (&PairRig::Channel::b, 0.5);
                                 }),
                         0.0, 0.05)
                << "PEAKS " << peaks << " at " << hz;
}

// Compares levels an octave to either side with the level at the cutoff, so the overall gain of
// the filter does not matter. A drop of 20 dB means less than a tenth of the amplitude.
TEST (DuelingBands, CloseBandsLeaveANarrowBandAtTheCutoff)
{
    const auto narrow = [] (double hz)
    { return gainDb (10, hz, [] (PairRig& rig) { rig.setAll (&PairRig::Channel::resonance, 0.5); }); };
    const auto atCutoff = narrow (f0);
    EXPECT_GT (atCutoff - narrow (f0 / 2.0), 20.0);
    EXPECT_GT (atCutoff - narrow (f0 * 2.0), 20.0);
}

TEST (Dovizoz, HighpassCombsPassTheCutoffAndNotchItsOctave)
{
    // Each comb is half a period of the cutoff long: the cutoff passes every stage, its octave none.
    for (const auto poles : { 0.0, 1.0 / 3.0, 1.0 })
    {
        // At 48000 Hz half a period of the cutoff is about 36.4 samples, not a whole number. The
        // same length is one full period at the octave, where the delayed signal is back in phase.
        const auto setUp = [poles] (PairRig& rig) { rig.setAll (&PairRig::Channel::a, poles); };
        EXPECT_NEAR (gainDb (25, f0, setUp), 0.0, 0.5) << "POLES " << poles;
        EXPECT_LT (gainDb (25, 2.0 * f0, setUp), -20.0) << "POLES " << poles;
    }
}

// The rig gives the two channels opposite signs, so any detune pulls them apart. At zero the sign
// must have no effect at all, hence the exact comparison; both channels get the same impulse so
// that nothing else can differ.
TEST (Strings, DetuneZeroTunesBothStringsAndChannelsAlike)
{
    const auto channelDifference = [] (double detune)
    {
        PairRig rig (27);
        rig.setCutoffControl (0.5);
        rig.setAll (&PairRig::Channel::resonance, 0.8);
        rig.setAll (&PairRig::Channel::d, detune);
        for (int n = 0; n < 9600; ++n)
            rig.runBaseSample (n == 0 ? 0.5 : 0.0, n == 0 ? 0.5 : 0.0);
        double difference = 0.0;
        for (size_t i = 0; i < rig.leftOutputs.size(); ++i)
            difference = std::max (difference, std::abs (rig.leftOutputs[i] - rig.rightOutputs[i]));
        return difference;
    };
    EXPECT_EQ (channelDifference (0.0), 0.0);
    EXPECT_GT (channelDifference (0.5), 1.0e-3);
}

TEST (Space, PreDelayFollowsTheTempoOrTheClock)
{
    // PRE DELAY -1 is four beats (two seconds at 120 bpm), +1 two seconds, 0 none.
    const auto onset = [] (double preDelay)
    {
        // The rig asks for oversampling 4, but this type sets its `factor` to 1, so the run
        // records one output per base-rate sample.
        PairRig rig (35, 48000.0, 4);
        rig.timing.tempo = 120.0;
        rig.setCutoffControl (0.5);
        rig.setAll (&PairRig::Channel::d, preDelay);
        // One silent sample lets the filters read the new pre-delay before the reset; without it
        // the onset could be measured while the delay is still gliding.
        rig.runBaseSample (0.0, 0.0);
        rig.reset(); // the glide rests at the pre-delay
        return onsetSeconds (rig, 2.5);
    };
    // The onset without pre-delay is subtracted from the others to remove the time the reverb
    // itself needs to sound. The bound also catches silence, which would return 2.5.
    const auto direct = onset (0.0);
    EXPECT_LT (direct, 0.05);
    EXPECT_NEAR (onset (-1.0) - direct, 2.0, 0.001);
    EXPECT_NEAR (onset (1.0) - direct, 2.0, 0.001);
    // The positive side is not linear: half the control gives an eighth of the time, which fits 2
    // * 0.5^3 = 0.25 seconds.
    EXPECT_NEAR (onset (0.5) - direct, 0.25, 0.001);
}

TEST (Vowel, FormantsSitAtTheVowelTablesMultiplesOfTheCutoff)
{
    // The second formant of a back, close vowel at 1.512 times the cutoff; of a front, open one at 2.022 times.
    for (const auto& [lips, tongue, ratio] : { std::tuple { 0.0, 0.0, 1.51220992 }, { 1.0, 1.0, 2.021841347 } })
    {
        // This rig is never run; it holds the settings that the probes copy. The cutoff is written
        // directly as 2 * 1000 / 48000 = 0.0417, so that a peak in Hz divided by 1000 is the ratio
        // to the cutoff.
        PairRig rig (12);
        rig.setAll (&PairRig::Channel::cutoff, 2.0 * 1000.0 / rig.sampleRate);
        rig.setAll (&PairRig::Channel::resonance, 0.5);
        rig.setAll (&PairRig::Channel::a, lips);
        rig.setAll (&PairRig::Channel::b, tongue);
        rig.setAll (&PairRig::Channel::d, 1.0 / 3.0);

        double best = 0.0, bestDb = -200.0;
        for (double hz = 1300.0; hz <= 2300.0; hz += 10.0)
        {
            PairRig probe (12);
            // Copies values only: the probe's filters stay bound to the probe's own channels. A
            // new probe per frequency keeps the ringing of one sine out of the next measurement.
            probe.channels = rig.channels;
            const auto omega = 2.0 * std::numbers::pi * hz / probe.sampleRate;
            for (int n = 0; n < 4800; ++n)
                probe.runBaseSample (0.001 * std::sin (omega * n), 0.0);
            if (const auto db = decibels (amplitudeAt (probe.leftOutputs, hz, probe.sampleRate, 2400)); db > bestDb)
            {
                bestDb = db;
                best = hz;
            }
        }
        // The 10 Hz grid can miss a peak by 5 Hz, or 0.005 in the ratio, well within the
        // tolerance. If no level beat the starting -200 dB, `best` would still be 0 and fail here.
        EXPECT_NEAR (best / 1000.0, ratio, 0.03) << "LIPS " << lips << ", TONGUE " << tongue;
    }
}

// Both inputs get the same ten-sample burst, so any difference comes from the two sides of the
// pair and not from the signal.
TEST (Space, LeftAndRightDifferForAMonoInput)
{
    PairRig rig (35);
    rig.setCutoffControl (0.5);
    rig.setAll (&PairRig::Channel::resonance, 0.7);
    for (int n = 0; n < 24000; ++n)
        rig.runBaseSample (n < 10 ? 0.5 : 0.0, n < 10 ? 0.5 : 0.0);
    double difference = 0.0;
    for (size_t i = 0; i < rig.leftOutputs.size(); ++i)
        difference = std::max (difference, std::abs (rig.leftOutputs[i] - rig.rightOutputs[i]));
    EXPECT_GT (difference, 1.0e-3);
}

TEST (Space, DecayGrowsWithResonance)
{
    const auto tail = [] (double resonance)
    {
        PairRig rig (35);
        rig.setCutoffControl (0.5);
        rig.setAll (&PairRig::Channel::resonance, resonance);
        for (int n = 0; n < 96000; ++n)
            rig.runBaseSample (n < 100 ? 0.5 : 0.0, 0.0);
        double energy = 0.0;
        // Skips the first second, which holds the burst and the early sound, and sums the squares
        // over the second one. The index equals the base-rate sample because the factor is 1.
        for (size_t i = 48000; i < rig.leftOutputs.size(); ++i)
            energy += rig.leftOutputs[i] * rig.leftOutputs[i];
        return energy;
    };
    // Over 48000 samples this bound means an average level of about 5e-9, which is practically
    // silence.
    EXPECT_LT (tail (0.0), 1.0e-12);
    EXPECT_GT (tail (0.9), 1.0e-6);
}
