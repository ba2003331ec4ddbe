/*
 * Checks the saturating filter stages, the noise curves that bend them, and the biquad
 * coefficients. Stages read their values through pointers, so the helpers wire one shared Inputs
 * to one or two stages and then step them sample by sample. Comparing two stages on the same
 * signal shows what damage adds and what a reset leaves behind. The one-pole pairs and the biquad
 * are judged by their measured gain or by their response to a constant input.
 */
#include "dsp/blocks/evil/EvilCurves.h"
#include "dsp/blocks/evil/EvilFourPoleStages.h"
#include "dsp/blocks/evil/EvilOnePoleStages.h"
#include "dsp/blocks/evil/LowpassBiquadCoefficients.h"
#include "tests/dsp/blocks/Response.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{
/** The values a stage reads, shared by two stages run side by side. */
struct Inputs
{
    // The stages keep pointers to these members, so an Inputs must outlive every stage wired to
    // it, and a new value reaches them all at their next step.
    double x = 0.0, cutoff = 0.05, resonance = 0.3, shape = 0.2, damage = 0.0, auxiliary = 0.0;
};

template <typename Stage>
void wire (Stage& stage, Inputs& inputs)
{
    stage.input = &inputs.x;
    stage.cutoff = &inputs.cutoff;
    stage.resonance = &inputs.resonance;
    // Not every stage has shape, damage and auxiliary. Each requires test compiles the assignment
    // only for a type that has the member, so one helper wires them all.
    if constexpr (requires { stage.shape; })
        stage.shape = &inputs.shape;
    if constexpr (requires { stage.damage; })
        stage.damage = &inputs.damage;
    if constexpr (requires { stage.auxiliary; })
        stage.auxiliary = &inputs.auxiliary;
    stage.prepare (44100.0, 128, 2);
    stage.reset();
}

template <typename Stage>
double step (Stage& stage)
{
    // Coefficients are renewed for every sample, so a change to the inputs takes effect in the
    // very next output.
    stage.updateCoefficients();
    return stage.process();
}

double testSignal (int n)
{
    // Two sines whose amplitudes add up to 1.1, so the signal stays within that bound.
    return 0.8 * std::sin (0.05 * n) + 0.3 * std::sin (0.31 * n + 1.0);
}

/** Runs a bending stage and its plain counterpart on one signal; with DAMAGE 0 they must agree exactly. */
template <typename Bending, typename Plain>
double largestDifference (double damage)
{
    Inputs inputs;
    inputs.damage = damage;
    Bending bending;
    Plain plain;
    wire (bending, inputs);
    wire (plain, inputs);

    auto largest = 0.0;
    for (int n = 0; n < 3000; ++n)
    {
        inputs.x = testSignal (n);
        inputs.auxiliary = 0.5 * testSignal (n + 7);
        // Both stages advance exactly once per sample, which keeps their states comparable over
        // the whole run. The auxiliary input is the same signal at half level and seven samples
        // ahead.
        largest = std::max (largest, std::abs (step (bending) - step (plain)));
    }
    return largest;
}
} // namespace

TEST (EvilCurves, ReadZeroAtZeroAndRepeatEveryUnit)
{
    for (const auto* curve : { &evilCurve4, &evilCurve7, &evilCurve16, &evilCurve23, &evilCurve26 })
    {
        EXPECT_EQ ((*curve) (0.0), 0.0);
        // The 31 points run from -0.5 to 0.5, so index 15 lies at 0 and index 16 at 1 / 30.
        EXPECT_EQ (curve->points[15], 0.0);
        for (const auto z : { 0.1234, -0.377, 0.49 })
        {
            // Shifts by whole periods must not matter; the tolerance covers what rounding loses
            // when the whole part is taken off.
            EXPECT_NEAR ((*curve) (z), (*curve) (z + 3.0), 1.0e-9) << z;
            EXPECT_NEAR ((*curve) (z), (*curve) (z - 17.0), 1.0e-9) << z;
        }

        // The points lie 1/30 of a period apart, from half a period below 0.
        EXPECT_NEAR ((*curve) (-0.5), curve->points[0], 1.0e-12);
        EXPECT_NEAR ((*curve) (1.0 / 30.0), curve->points[16], 1.0e-12);
        EXPECT_EQ ((*curve) (std::numeric_limits<double>::quiet_NaN()), 0.0);
        EXPECT_TRUE (std::isfinite ((*curve) (-1.0e9)));
    }
    EXPECT_DOUBLE_EQ (evilCurve4.points[0], 0.142333539304909);
    EXPECT_DOUBLE_EQ (evilCurve26.points[30], 0.053628860574724);
}

TEST (EvilStages, WithoutDamageTheyRunAtThePlainCutoff)
{
    // Exactly 0.0 demands the same arithmetic in the plain stage and the bending one, not merely
    // close results.
    EXPECT_EQ ((largestDifference<Evil1ZFSKAP2, Evil4ZFSKAP2> (0.0)), 0.0);
    EXPECT_EQ ((largestDifference<Evil2ZFSKAP2, Evil4ZFSKAP2> (0.0)), 0.0);
    EXPECT_EQ ((largestDifference<Evil3ZFSK2P, Evil5ZFSK2P> (0.0)), 0.0);

    // And damage does bend them.
    EXPECT_GT ((largestDifference<Evil1ZFSKAP2, Evil4ZFSKAP2> (0.7)), 1.0e-3);
    EXPECT_GT ((largestDifference<Evil2ZFSKAP2, Evil4ZFSKAP2> (0.7)), 1.0e-3);
    EXPECT_GT ((largestDifference<Evil2ZFSKAP2, Evil4ZFSKAP2> (-0.7)), 1.0e-3);
    EXPECT_GT ((largestDifference<Evil3ZFSK2P, Evil5ZFSK2P> (0.7)), 1.0e-3);
    EXPECT_GT ((largestDifference<Evil3ZFSK2P, Evil5ZFSK2P> (-0.7)), 1.0e-3);
}

TEST (EvilStages, SaturatorsPeakAtTheirLimits)
{
    for (const auto scale : { 0.01, 0.3, 2.0 })
    {
        EvilSaturation saturation;
        saturation.setScale (scale);
        const auto l5 = saturation.quinticLimit, l3 = saturation.cubicLimit;
        // With a limit L the quintic peaks at 0.8 L and the cubic at 2 / 3 L, and anything beyond
        // L reads the value at L. The tolerances grow with the limit, so all three scales are
        // judged alike.
        EXPECT_NEAR (saturation.quintic (l5), 0.8 * l5, 1.0e-6 * l5) << scale;
        EXPECT_NEAR (saturation.cubic (-l3), -2.0 / 3.0 * l3, 1.0e-9 * l3) << scale;
        EXPECT_EQ (saturation.quintic (10.0 * l5), saturation.quintic (l5));
        EXPECT_EQ (saturation.cubic (-10.0 * l3), saturation.cubic (-l3));
        EXPECT_GT (saturation.quintic (l5), saturation.quintic (0.99 * l5));
    }
}

TEST (EvilStages, ResonanceIsBoundedByTheSaturatingIntegrators)
{
    Inputs inputs;
    inputs.resonance = 1.2;
    inputs.damage = 1.0;
    inputs.cutoff = 0.2;
    Evil1ZFSKAP2 six;
    Evil3ZFSK2P four;
    wire (six, inputs);
    wire (four, inputs);

    auto peak = 0.0;
    for (int n = 0; n < 20000; ++n)
    {
        // A loud start of up to 4.4 excites the stages, then 18000 silent samples give a runaway
        // resonance time to show itself.
        inputs.x = n < 2000 ? 4.0 * testSignal (n) : 0.0;
        inputs.auxiliary = inputs.x;
        // The braces evaluate from left to right, so the high-pass output is read after the six
        // stage has taken this step.
        peak = std::max ({ peak, std::abs (step (six)), std::abs (step (four)), std::abs (*six.outputs.highPass) });
    }
    EXPECT_TRUE (std::isfinite (peak));
    EXPECT_LT (peak, 50.0);
}

TEST (EvilStages, ResetClearsTheIntegratorsButNotTheNoise)
{
    Inputs inputs;
    inputs.damage = 0.9;
    Evil2ZFSKAP2 played, fresh;
    wire (played, inputs);
    wire (fresh, inputs);

    for (int n = 0; n < 100; ++n)
    {
        inputs.x = testSignal (n);
        step (played);
    }
    played.reset();

    inputs.x = 0.0;
    EXPECT_EQ (step (played), 0.0) << "silence in, silence out: the integrators are clear";

    auto differ = false;
    for (int n = 0; n < 500; ++n)
    {
        inputs.x = testSignal (n);
        // Both stages now have clear integrators and get the same input, but played is 101 steps
        // further into its noise. Once they have differed, the short circuit stops stepping both.
        differ = differ || step (played) != step (fresh);
    }
    EXPECT_TRUE (differ) << "the noise carried on where it was";
}

TEST (SallenKeyOnePolePairs, WithoutFeedbackTheFirstPoleIsAOnePoleLowPass)
{
    for (const auto cutoff : { 0.01, 0.1 })
    {
        double x = 0.0, fc = cutoff, feedback = 0.0;
        ZFSallenKey1PoleLPLinear linear;
        Evil6ZFSK1PLP saturating;
        // Both pairs read the same three variables, so the x set by a tick is seen by whichever
        // pair is being measured.
        for (auto* pair : std::initializer_list<SallenKeyOnePolePair*> { &linear, &saturating })
        {
            pair->input = &x;
            pair->cutoff = &fc;
            pair->feedback = &feedback;
            pair->reset();
        }

        // Makes a sample-by-sample function for one pair. It holds references, so it must not
        // outlive the pair or x.
        const auto tick = [&] (SallenKeyOnePolePair& pair)
        {
            return [&] (double in)
            {
                x = in;
                pair.updateCoefficients();
                return pair.process();
            };
        };

        EXPECT_NEAR (gainDbAt (tick (linear), cutoff), -3.0103, 0.01) << cutoff;
        EXPECT_NEAR (gainDbAt (tick (linear), cutoff / 100.0), 0.0, 0.01) << cutoff;
        EXPECT_NEAR (gainDbAt (tick (saturating), cutoff, 1.0e-4), -3.0103, 0.02) << cutoff;
    }
}

TEST (SallenKeyOnePolePairs, HighPassFormBlocksDirectCurrent)
{
    double x = 1.0e-3, fc = 0.05, feedback = 0.3, second = 0.0;
    Evil6ZFSK1PHP pair;
    pair.input = &x;
    pair.cutoff = &fc;
    pair.feedback = &feedback;
    pair.output = &second;

    auto y = 1.0;
    // The input is a constant 0.001, and the run is long enough for the start to die away. Only
    // the last output is judged, and it must stay below 1.0e-6.
    for (int n = 0; n < 20000; ++n)
    {
        pair.updateCoefficients();
        y = pair.process();
    }
    // The saturating integrators leak a little, so the direct current is held 60 dB down rather than removed.
    EXPECT_LT (std::abs (y), 1.0e-3 * x);
    EXPECT_TRUE (std::isfinite (second));
}

TEST (LowpassBiquadCoefficients, GiveUnityGainAtDirectCurrent)
{
    for (const auto& [v, q] : { std::pair { 0.01, 0.733 }, { 0.1, 0.733 }, { 0.2, 2.0 } })
    {
        std::array<double, 4> c {};
        const auto a1 = lowpassBiquadCoefficients (v, q, c);
        EXPECT_EQ (a1, c[2]);
        // The array holds b0, b1, a1 and a2; b2 equals b0, which is why c[0] appears twice. At
        // direct current the gain is the sum of the b values over 1 + a1 + a2.
        EXPECT_NEAR ((c[0] + c[1] + c[0]) / (1.0 + c[2] + c[3]), 1.0, 1.0e-12) << v;
        EXPECT_DOUBLE_EQ (c[1], 2.0 * c[0]);

        // Run as a biquad, it is 20 log10 Q at its corner, the frequency whose bilinear pre-warp is k.
        double x1 = 0.0, x2 = 0.0, y1 = 0.0, y2 = 0.0;
        const auto tick = [&] (double x)
        {
            const auto y = c[0] * x + c[1] * x1 + c[0] * x2 - c[2] * y1 - c[3] * y2;
            // The older value has to move first, or x2 and y2 would receive the new sample.
            x2 = x1;
            x1 = x;
            y2 = y1;
            y1 = y;
            return y;
        };
        // k is tan (pi * v), so the corner as a fraction of Nyquist is 2 v: for v = 0.1 the tone
        // is at 0.2. A Q of 2.0 must measure about 6.02 dB there, and 0.733 about -2.7 dB.
        const auto k = fastSine (v) / fastCosine (v);
        EXPECT_NEAR (gainDbAt (tick, 2.0 * std::atan (k) / std::numbers::pi), 20.0 * std::log10 (q), 0.01) << v;
    }
}
