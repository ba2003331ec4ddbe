/*
 * Checks MultiSVF and MultiLadder4 in two ways. Slopes and shapes are measured as gains at a few
 * frequencies with steady sines. Self-oscillation is started by a short tone, left to run in
 * silence and then judged by peakOf and ringFrequency. The last test shows why that tone is
 * needed: without input, even maximum resonance must stay silent.
 */
#include "dsp/filters/classic/MultiLadder4.h"
#include "dsp/filters/classic/MultiSVF.h"
#include "tests/dsp/filters/FilterRig.h"

#include <gtest/gtest.h>

namespace
{
/** The frequency of cutoff 0.5: MIDI note 76 at standard tuning. */
constexpr double f0 = 659.26;

/** Frequency of a steady oscillation from its upward zero crossings. */
double ringFrequency (const std::vector<double>& signal, double rate)
{
    // Holds fractional sample positions. A straight line between the two samples places the
    // crossing: from -1 to 3 it lies at -1 / -4 = 0.25 of the way.
    std::vector<double> crossings;
    for (size_t i = 1; i < signal.size(); ++i)
        if (signal[i - 1] < 0.0 && signal[i] >= 0.0)
            crossings.push_back (static_cast<double> (i - 1) + signal[i - 1] / (signal[i - 1] - signal[i]));
    // One crossing gives no period. The 0 returned here makes the frequency checks fail for a
    // signal that does not oscillate.
    if (crossings.size() < 2)
        return 0.0;
    // The first and last crossing span one period fewer than there are crossings, so this averages
    // over all periods. The rate has to be the one at which the signal was stored.
    return rate * static_cast<double> (crossings.size() - 1) / (crossings.back() - crossings.front());
}

double peakOf (const std::vector<double>& signal)
{
    double peak = 0.0;
    for (auto v : signal)
        peak = std::max (peak, std::abs (v));
    return peak;
}
} // namespace

TEST (StateVariable, TwoPoleLowpassAtCutoffAndTwoOctavesUp)
{
    // Two one-poles at the cutoff lose 3 dB each there; two octaves up the gain is 1 / (1 + 16),
    // or -24.6 dB.
    for (const auto& [hz, expectedDb] : { std::pair { f0, -6.0 }, { 4.0 * f0, -24.6 } })
    {
        FilterRig<MultiSVF> rig;
        rig.setCutoffHz (f0);
        EXPECT_NEAR (rig.gainDbAt (hz), expectedDb, 0.3) << hz << " Hz";
    }
}

TEST (StateVariable, TypeMorphsThroughItsFiveShapes)
{
    // Two poles (POLES 0), no resonance: both stages see damping 2, i.e. two one-poles at the cutoff.
    struct Case
    {
        double type, hz, expectedDb;
    };
    // A quarter of the cutoff gives the low-pass a gain of 1 / (1 + 1/16), or -0.5 dB. For PK, hp
    // - lp over the shared denominator reduces to (s - 1) / (s + 1), whose magnitude is 1 at all
    // frequencies.
    for (const auto& [type, hz, expectedDb] : { Case { 0.0, f0 / 4.0, -0.5 },  // LP passes the lows
                                                Case { 1.0, f0 * 4.0, -0.5 },  // HP passes the highs
                                                Case { 1.0, f0 / 4.0, -24.6 }, // ... and cuts the lows
                                                Case { 0.5, f0, -6.0 },        // BP peaks at the cutoff
                                                Case { 0.75, f0, 0.0 },        // PK: hp - lp, flat in magnitude
                                                Case { 0.75, f0 / 8.0, 0.0 } })
    {
        FilterRig<MultiSVF> rig;
        rig.setCutoffHz (f0);
        rig.a = type;
        EXPECT_NEAR (rig.gainDbAt (hz), expectedDb, 0.4) << "type " << type << " at " << hz << " Hz";
    }
}

TEST (StateVariable, BandRejectNotchesTheCutoff)
{
    FilterRig<MultiSVF> rig;
    rig.setCutoffHz (f0);
    rig.a = 0.25;
    // The numerator s^2 + 1 is zero at the cutoff, so what remains is limited by precision and the
    // match of the tuning; hence a bound instead of a value.
    EXPECT_LT (rig.gainDbAt (f0), -60.0);
}

TEST (StateVariable, FourPolesCascadeBothStages)
{
    FilterRig<MultiSVF> rig;
    rig.setCutoffHz (f0);
    rig.b = 1.0;
    // Twice the 24.6 dB of the two-pole case, since the second stage repeats the first.
    EXPECT_NEAR (rig.gainDbAt (4.0 * f0), -49.2, 0.4);
}

TEST (StateVariable, MaximumResonanceRingsSteadilyAtTheCutoff)
{
    FilterRig<MultiSVF> rig;
    rig.setCutoffHz (f0);
    rig.resonance = 1.2;
    rig.runSine (f0, 0.01, 0.01);
    rig.runSilence (1.0);

    // The two stretches lie 2 s apart. A peak ratio within 2 % of 1 shows that the ringing neither
    // dies away nor keeps growing.
    std::vector<double> early, late;
    for (int n = 0; n < 24000; ++n)
        rig.runBaseSample ([] { return 0.0; }, &early);
    rig.runSilence (2.0);
    for (int n = 0; n < 24000; ++n)
        rig.runBaseSample ([] { return 0.0; }, &late);

    EXPECT_GT (peakOf (late), 0.1);
    EXPECT_NEAR (peakOf (late) / peakOf (early), 1.0, 0.02);
    EXPECT_NEAR (ringFrequency (late, rig.oversampledRate()), f0, 0.03 * f0);
}

TEST (Ladder, EachPoleAddsSixDecibelsPerOctave)
{
    // At 96 kHz, where the pre-warp bends the slopes less.
    for (const auto& [poles, twoOctavesUpDb] : { std::pair { 1, -12.3 }, { 2, -24.6 }, { 3, -36.9 }, { 4, -49.2 } })
    {
        // One pole loses 10 log10 (1 + 4^2) = 12.3 dB two octaves up, and the losses of cascaded
        // poles add.
        FilterRig<MultiLadder4> rig (96000.0);
        rig.setCutoffHz (f0);
        // Maps 1 to 4 poles onto 0, 1/3, 2/3 and 1.
        rig.b = (poles - 1) / 3.0;
        EXPECT_NEAR (rig.gainDbAt (4.0 * f0), twoOctavesUpDb, 0.3) << poles << " poles";
        // The rig is used twice, so cutoff and pole count must survive the restart: the next check
        // expects 3 dB per pole at the same cutoff.
        rig.restart();
        EXPECT_NEAR (rig.gainDbAt (f0), -3.01 * poles, 0.3) << poles << " poles";
    }
}

TEST (Ladder, HighpassMirrorsTheLowpass)
{
    for (const auto& [poles, twoOctavesDownDb] : { std::pair { 1, -12.3 }, { 4, -49.2 } })
    {
        FilterRig<MultiLadder4> rig;
        rig.setCutoffHz (f0);
        rig.a = 1.0;
        rig.b = (poles - 1) / 3.0;
        // Two octaves below the cutoff the high-pass has to lose what the low-pass loses two
        // octaves above.
        EXPECT_NEAR (rig.gainDbAt (f0 / 4.0), twoOctavesDownDb, 0.3) << poles << " poles";
    }
}

TEST (Ladder, FullResonanceOscillatesAndStaysBounded)
{
    FilterRig<MultiLadder4> rig;
    rig.setCutoffHz (f0);
    rig.resonance = 1.2;
    rig.b = 1.0;
    rig.runSine (f0, 0.01, 0.01);
    rig.runSilence (1.0);
    std::vector<double> late;
    for (int n = 0; n < 24000; ++n)
        rig.runBaseSample ([] { return 0.0; }, &late);

    // The lower bound proves that the ladder still oscillates after a second of silence, the upper
    // one that its level is limited. The pitch may be 10 % off, against 3 % for the state-variable
    // filter.
    EXPECT_GT (peakOf (late), 0.05);
    EXPECT_LE (peakOf (late), 2.0);
    EXPECT_NEAR (ringFrequency (late, rig.oversampledRate()), f0, 0.1 * f0);
}

TEST (StateVariableAndLadder, SilenceStaysSilent)
{
    FilterRig<MultiSVF> svf;
    FilterRig<MultiLadder4> ladder;
    for (auto* values : { &svf.resonance, &ladder.resonance })
        *values = 1.2;
    svf.c = ladder.c = 1.0;
    // Resonance of 1.2 would build up any offset or noise made inside the filter, so this bound
    // also catches a filter that starts itself.
    EXPECT_LT (svf.runSilence (0.2), 1.0e-12);
    EXPECT_LT (ladder.runSilence (0.2), 1.0e-12);
}
