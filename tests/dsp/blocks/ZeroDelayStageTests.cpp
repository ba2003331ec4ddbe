/*
 * Measures zero-delay filter stages through a common Rig, which owns a stage and the values its
 * inputs point to. A test sets those values, and the Rig then feeds the stage single samples or
 * hands it to the sine measurement in Response.h. Frequencies and cutoffs are fractions of the
 * Nyquist frequency. What resonance, a and b control differs from stage to stage, so each test
 * sets them in its own sense. The checks cover peaking and shelving equalisers, Butterworth
 * filters and a phaser.
 */
#include "dsp/blocks/zdf/ZFButterworth.h"
#include "dsp/blocks/zdf/ZFEqualisers.h"
#include "dsp/blocks/zdf/ZFPhaser.h"
#include "tests/dsp/blocks/Response.h"

#include <gtest/gtest.h>

namespace
{
/** A stage with its inputs wired to values the test sets. */
template <typename Stage>
struct Rig
{
    // The wiring points at the Rig's own members, so a copied Rig would still be wired to the
    // original. Keep it in place where it was built.
    Rig()
    {
        stage.wiring = { &in, &out, &cutoff, &resonance, &a, &b };
        stage.prepare (48000.0, 128, 1);
        stage.reset();
    }

    double tick (double x)
    {
        in = x;
        // Coefficients are renewed before every sample, so a value changed by the test counts from
        // the next tick on.
        stage.updateCoefficients();
        stage.process();
        return out;
    }

    double gainDb (double frequency, double amplitude = 1.0e-3)
    {
        // Each measurement starts from a cleared stage. The hook runs after the reset so that
        // settings it makes, such as the phaser's section counts, are in force for every
        // measurement.
        stage.reset();
        if (afterReset)
            afterReset (stage);
        return gainDbAt ([this] (double x) { return tick (x); }, frequency, amplitude);
    }

    Stage stage;
    std::function<void (Stage&)> afterReset;
    double in = 0.0, out = 0.0, cutoff = 0.1, resonance = 0.0, a = 0.0, b = 0.0;
};

template <int poles>
void checkButterworth()
{
    // The input a selects the response: 0 is low-pass, 0.5 band-pass and 1 high-pass.
    Rig<ZFButterworth<poles>> rig;
    rig.cutoff = 0.02; // low enough that the saturation does not colour a small signal
    rig.a = 0.0;

    // Every order is 3 dB down at its cutoff and falls by 6 dB per octave per pole.
    EXPECT_NEAR (rig.gainDb (0.02), -3.01, 0.05) << poles << " poles, low-pass";
    EXPECT_NEAR (rig.gainDb (0.002), 0.0, 0.05) << poles << " poles, low-pass";
    // 0.08 is two octaves above the cutoff, so 2 poles give about -24 dB and 16 poles about -193
    // dB. The tolerance grows with the order.
    EXPECT_NEAR (rig.gainDb (0.08), -6.02 * poles * 2.0, 1.0 + 0.1 * poles) << poles << " poles, low-pass";

    rig.a = 1.0;
    EXPECT_NEAR (rig.gainDb (0.02), -3.01, 0.05) << poles << " poles, high-pass";
    // Two octaves below the cutoff this time, so the same figure applies mirrored.
    EXPECT_NEAR (rig.gainDb (0.005), -6.02 * poles * 2.0, 1.0 + 0.1 * poles) << poles << " poles, high-pass";
    EXPECT_NEAR (rig.gainDb (0.5), 0.0, 0.1) << poles << " poles, high-pass";

    rig.a = 0.5;
    EXPECT_NEAR (rig.gainDb (0.02), 0.0, 0.1) << poles << " poles, band-pass";
    EXPECT_LT (rig.gainDb (0.001), -20.0) << poles << " poles, band-pass";
    EXPECT_LT (rig.gainDb (0.4), -20.0) << poles << " poles, band-pass";
}
} // namespace

TEST (ZFPeakingEq, UnityGainIsTransparentAndTheBellPeaksAtItsGain)
{
    Rig<ZFPeakingEq> rig;
    rig.cutoff = 0.05;
    for (const auto k : { 0.1, 1.0, 3.0 })
    {
        // Here resonance carries the bell's linear gain, so 1.0 means 0 dB. The output must equal
        // the input sample by sample, without any delay. No reset precedes the loop, so from the
        // second k on this must hold despite the state the last measurement left behind.
        rig.resonance = 1.0;
        rig.a = k;
        for (int n = 0; n < 500; ++n)
        {
            const auto x = std::sin (0.3 * n) + 0.5 * std::sin (0.011 * n);
            ASSERT_NEAR (rig.tick (x), x, 1.0e-12) << k;
        }

        for (const auto gainDb : { -12.0, 6.0, 18.0 })
        {
            rig.resonance = std::pow (10.0, gainDb / 20.0);
            EXPECT_NEAR (rig.gainDb (0.05), gainDb, 0.05) << k << " " << gainDb;
            // A hundredth of the centre frequency is far enough away for the bell to have no more
            // effect.
            EXPECT_NEAR (rig.gainDb (0.0005), 0.0, 0.3) << k << " " << gainDb;
        }
    }

    // A boost and the cut of the same size are mirror images.
    rig.a = 1.0;
    for (const auto frequency : { 0.02, 0.035, 0.08 })
    {
        // 4.0 is about +12 dB and 0.25 about -12 dB, so the two gains should add up to nothing at
        // each frequency.
        rig.resonance = 4.0;
        const auto boost = rig.gainDb (frequency);
        rig.resonance = 0.25;
        EXPECT_NEAR (boost, -rig.gainDb (frequency), 0.05) << frequency;
    }
}

TEST (ZFShelves, GainControlSpansNineteenDecibelsAndHalfIsFlat)
{
    // 3.17 doublings at 6.02 dB each make 19.08 dB.
    const auto shelf = 20.0 * std::log10 (std::pow (2.0, 3.17));
    EXPECT_NEAR (shelf, 19.08, 0.01);

    Rig<ZFLowShelfEq> low;
    Rig<ZFHighShelfEq> high;
    low.cutoff = high.cutoff = 0.02;
    // The two shelves take their inputs the other way round: the low shelf has its gain in
    // resonance and its shape in a, the high shelf its gain in a and its shape in resonance.
    low.a = high.resonance = 0.3; // shape

    // The gain in decibels is linear in the control, (2 * control - 1) * shelf: 0.75 gives half
    // the range, about 9.5 dB.
    for (const auto& [control, expectedDb] :
         { std::pair { 0.5, 0.0 }, { 1.0, shelf }, { 0.0, -shelf }, { 0.75, shelf / 2.0 } })
    {
        low.resonance = control;
        high.a = control;
        EXPECT_NEAR (low.gainDb (0.0002), expectedDb, 0.05) << control;
        EXPECT_NEAR (low.gainDb (0.9), 0.0, 0.05) << control;
        EXPECT_NEAR (high.gainDb (0.9), expectedDb, 0.1) << control;
        EXPECT_NEAR (high.gainDb (0.0002), 0.0, 0.05) << control;
    }
}

TEST (ZFButterworth, EachOrderIsAButterworthResponse)
{
    checkButterworth<2>();
    checkButterworth<4>();
    checkButterworth<6>();
    checkButterworth<8>();
    checkButterworth<12>();
    checkButterworth<16>();
}

TEST (ZFButterworth, FullResonanceRingsOnAndStaysBounded)
{
    Rig<ZFButterworth4> rig;
    rig.cutoff = 0.05;
    rig.resonance = 1.0;
    // A single impulse starts the ringing. From here on the input is silent, so whatever comes out
    // is the filter's own.
    rig.tick (1.0);
    auto lateEnergy = 0.0, peak = 0.0;
    for (int n = 0; n < 40000; ++n)
    {
        const auto y = rig.tick (0.0);
        if (n > 30000)
            lateEnergy += y * y;
        peak = std::max (peak, std::abs (y));
    }
    EXPECT_GT (lateEnergy, 1.0e-3) << "an undamped last section keeps ringing";

    // Driven hard above full resonance, the saturating integrators keep it finite.
    rig.resonance = 1.2;
    // The filter still rings from the first part when the drive of 100 samples at 5.0 begins.
    for (int n = 0; n < 40000; ++n)
        peak = std::max (peak, std::abs (rig.tick (n < 100 ? 5.0 : 0.0)));
    EXPECT_TRUE (std::isfinite (peak));
    EXPECT_LT (peak, 100.0);

    // Without resonance the sections keep their Butterworth dampings: the ringing dies away.
    rig.resonance = 0.0;
    // The state left by the overdriven run has to be cleared, or its remains would be measured
    // instead of the new impulse.
    rig.stage.reset();
    rig.tick (1.0);
    for (int n = 0; n < 5000; ++n)
        rig.tick (0.0);
    EXPECT_LT (std::abs (rig.tick (0.0)), 1.0e-12);
}

TEST (ZFPhaser, WithoutFeedbackItIsAnAllpass)
{
    Rig<ZFPhaser> rig;
    rig.cutoff = 0.05;
    rig.resonance = 0.0;
    rig.a = 0.0;

    for (const auto spread : { 0.0, 0.5, 1.0 })
    {
        rig.b = spread;
        for (const auto& [inLoop, total] : { std::pair { 2, 4 }, { 4, 8 }, { 8, 16 } })
        {
            // The counts are captured by value because the hook is stored in the rig and called
            // later, from inside gainDb.
            rig.afterReset = [inLoop, total] (ZFPhaser& phaser) { phaser.setSectionCounts (inLoop, total); };
            for (const auto frequency : { 0.005, 0.05, 0.3 })
            {
                EXPECT_NEAR (rig.gainDb (frequency), 0.0, 0.01) << spread << " " << total << " " << frequency;
            }
        }
    }
}

TEST (ZFPhaser, DepthMixesTheDryInputIntoNotchesAndFeedbackIntoPeaks)
{
    Rig<ZFPhaser> rig;
    rig.cutoff = 0.05;
    rig.b = 0.3;

    const auto sweep = [&rig]
    {
        // The extremes start the wrong way round, so the first measurement replaces both.
        std::pair<double, double> extremes { 100.0, -100.0 };
        // Steps of 3 percent space the points evenly in pitch, about 190 of them between 0.002 and
        // 0.6.
        for (auto frequency = 0.002; frequency < 0.6; frequency *= 1.03)
        {
            const auto db = rig.gainDb (frequency);
            extremes = { std::min (extremes.first, db), std::max (extremes.second, db) };
        }
        return extremes;
    };

    // Dry plus allpass: where the allpass is in antiphase, the two cancel.
    rig.a = 1.0;
    rig.resonance = 0.0;
    const auto [notch, top] = sweep();
    // The sweep need not land exactly on a notch, so the test asks for a deep dip and not for
    // silence.
    EXPECT_LT (notch, -30.0);
    // In numbers, 2 * 0.75 * 0.75 = 1.125, or about 1.02 dB.
    EXPECT_NEAR (top, 20.0 * std::log10 (2.0 * 0.75 * 0.75), 0.05); // in phase: twice the input, scaled by
                                                                    // 1 - |d| / 4 on the way in and out

    // Feedback around the loop raises peaks above the dry level.
    rig.a = 0.0;
    // With a at 0 no dry signal is mixed in, so the peaks and dips found now come from the
    // feedback alone.
    rig.resonance = 0.8;
    const auto [low, high] = sweep();
    EXPECT_GT (high, 3.0);
    EXPECT_LT (low, -3.0);
}
