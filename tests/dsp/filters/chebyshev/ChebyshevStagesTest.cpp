#include "dsp/filters/chebyshev/ChebyshevStages.h"
#include "tests/dsp/filters/FilterRig.h"

#include <gtest/gtest.h>

namespace
{
constexpr double cutoffHz = 1000.0;

template <typename Stage>
double gainDb (double hz, double resonance, StageMode mode = StageMode::lowpass, double rate = 48000.0)
{
    FilterRig<Stage> rig (rate);
    rig.setCutoffHz (cutoffHz);
    rig.resonance = resonance;
    if constexpr (requires { rig.filter.setMode (mode); })
        rig.filter.setMode (mode);
    else
        rig.filter.mode = mode;
    return rig.gainDbAt (hz, 1.0e-4);
}
} // namespace

TEST (ChebyshevStage, AlmostFlatRippleHasItsHalfPowerPointAboveThePassbandEdge)
{
    // A 4-pole Chebyshev with 0.0087 dB of ripple is 3 dB down at 1.49 times its passband edge.
    EXPECT_NEAR (gainDb<ZFChebyshev4> (1.49 * cutoffHz, 0.0), -3.0, 0.3);
    EXPECT_NEAR (gainDb<ZFChebyshev4> (cutoffHz / 1.49, 0.0, StageMode::highpass), -3.0, 0.3);
    EXPECT_NEAR (gainDb<ZFChebyshev4> (100.0, 0.0), 0.0, 0.1);
    EXPECT_NEAR (gainDb<ZFChebyshev4> (10000.0, 0.0, StageMode::highpass), 0.0, 0.1);
}

TEST (ChebyshevStage, SlopeGrowsWithThePoleCount)
{
    // Far above the edge, and far below Nyquist, each pole adds 6 dB per octave.
    const auto octave = [] (auto stage)
    {
        using Stage = decltype (stage);
        return gainDb<Stage> (8000.0, 0.0, StageMode::lowpass, 192000.0)
               - gainDb<Stage> (4000.0, 0.0, StageMode::lowpass, 192000.0);
    };
    const auto slope4 = octave (ZFChebyshev4 {});
    const auto slope12 = octave (ZFChebyshev12 {});
    EXPECT_NEAR (slope4, -24.0, 1.0);
    EXPECT_NEAR (slope12, -72.0, 2.0);
}

TEST (ChebyshevStage, DeepRippleSitsTheDirectCurrentLevelMidwayBetweenPeaksAndTroughs)
{
    // Troughs 60 dB below the peaks; DC, a trough for even orders, is scaled to (1 + (1 - x)) / 2.
    for (const auto& [resonance, expectedDb] : { std::pair { 0.0, 0.0 }, { 0.5, -2.5 }, { 1.0, -6.02 } })
        EXPECT_NEAR (gainDb<ZFChebyshev6> (1.0, resonance), expectedDb, 0.1) << resonance;
}

TEST (ChebyshevResonantStage, PeakAtTheCutoffIsTwoOverDamping)
{
    const auto flat = gainDb<ZFChebyshev6res> (cutoffHz, 0.0);
    for (const auto& [resonance, peakDb] : { std::pair { 0.5, 6.02 }, { 0.75, 12.04 }, { 0.9, 20.0 } })
    {
        EXPECT_NEAR (gainDb<ZFChebyshev6res> (cutoffHz, resonance) - flat, peakDb, 0.2) << resonance;
        EXPECT_NEAR (gainDb<ZFChebyshev12res> (cutoffHz, resonance, StageMode::highpass)
                         - gainDb<ZFChebyshev12res> (cutoffHz, 0.0, StageMode::highpass),
                     peakDb, 0.2)
            << resonance;
    }
}

TEST (ChebyshevResonantStage, ResonanceZeroIsAnAllpassOnTheFlatCascade)
{
    // The fixed cascade has 0.087 dB of ripple and a gain of 1.1 (1 - 0.01) in its passband.
    for (const auto hz : { 100.0, 500.0, 900.0 })
        EXPECT_NEAR (gainDb<ZFChebyshev12res> (hz, 0.0), 20.0 * std::log10 (1.1 * 0.99), 0.1) << hz;
    EXPECT_LT (gainDb<ZFChebyshev12res> (2000.0, 0.0), -60.0);
}
