/*
 * Checks the oversampling filters by measurement and by comparing implementations with each other.
 * The single-channel OversamplingFilter is measured first, for its gain at zero frequency, its
 * passband and its rejection, and then serves as the reference for the stereo filter. The stereo
 * filter in turn is the reference for the mono decimator. The filters carry state from sample to
 * sample, so a compared pair must start fresh and receive the same samples in the same order. The
 * last tests cover the round trip up and down and the resting state.
 */
#include "dsp/blocks/oversampling/OversamplingFilter.h"
#include "tests/dsp/blocks/Response.h"

#include <gtest/gtest.h>

#include <random>

namespace
{
// Advances the cascade by one sample at the oversampled rate. A factor other than 2 or 4 falls
// through to the 8 times cascade, so callers must pass 2, 4 or 8.
double monoStep (OversamplingFilter& filter, int factor, double x)
{
    return factor == 2 ? filter.process2x (x) : factor == 4 ? filter.process4x (x) : filter.process8x (x);
}

/** Gain of a cascade at a frequency given as a fraction of the host rate's Nyquist frequency. */
double cascadeGainDb (int factor, double fractionOfHostNyquist)
{
    OversamplingFilter filter;
    // The filter runs at factor times the host rate, so its own Nyquist frequency is higher by the
    // same factor: 0.9 of the host's at factor 4 is 0.9 / 4 = 0.225 here. A new filter for each
    // measurement keeps one frequency's ring-out from the next.
    return gainDbAt ([&] (double x) { return monoStep (filter, factor, x); }, fractionOfHostNyquist / factor, 1.0);
}
} // namespace

TEST (OversamplingFilter, ImpulseResponsesSumToUnity)
{
    for (const auto factor : { 2, 4, 8 })
    {
        OversamplingFilter filter;
        // The sum of an impulse response is the gain at zero frequency. The impulse goes in here,
        // and the loop adds what follows it.
        auto sum = monoStep (filter, factor, 1.0);
        auto tail = 0.0;
        for (int n = 1; n < 200000; ++n)
        {
            const auto y = monoStep (filter, factor, 0.0);
            sum += y;
            // The last 9,999 samples count as the tail. If they were not tiny, the sum would have
            // been cut off too early to mean anything.
            if (n > 190000)
                tail = std::max (tail, std::abs (y));
        }
        EXPECT_NEAR (sum, 1.0, 1.0e-4) << factor;
        EXPECT_LT (tail, 1.0e-12) << factor << " has not settled";
    }

    // The same gain reached another way: a constant input of 1 must settle at 1.
    OversamplingFilter filter;
    auto y = 0.0;
    for (int n = 0; n < 20000; ++n)
        y = filter.process2x (1.0);
    EXPECT_NEAR (y, 1.0, 1.0e-7);
}

TEST (OversamplingFilter, PassesTheHostBandAndRejectsWhatWouldAlias)
{
    // Frequencies as fractions of the host rate's Nyquist frequency. The 8 times design trades a wider
    // transition for its shorter cascade.
    const struct
    {
        int factor;
        // The rejection is stored as a positive number and negated in the comparison. Between
        // flatTo and 1.0 lies the transition, where nothing is checked.
        double flatTo, ripple, rejectionDb;
    } designs[] = { { 2, 0.9, 0.01, 94.5 }, { 4, 0.9, 0.01, 94.5 }, { 8, 0.8, 0.05, 74.5 } };

    for (const auto& design : designs)
    {
        for (auto fraction = 0.01; fraction <= design.flatTo; fraction += 0.01)
            EXPECT_NEAR (cascadeGainDb (design.factor, fraction), 0.0, design.ripple)
                << design.factor << "x at " << fraction;

        // Everything above the host's Nyquist frequency would fold back into the band on the way down.
        for (auto fraction = 1.0; fraction < design.factor; fraction += 0.1)
            EXPECT_LT (cascadeGainDb (design.factor, fraction), -design.rejectionDb)
                << design.factor << "x at " << fraction;
    }
}

TEST (StereoOversamplingFilter, MatchesTheDirectFormCascadeOnBothChannels)
{
    const auto compare = [] (auto& stereo, int factor)
    {
        // One filter per channel and direction, since each carries its own history.
        OversamplingFilter upLeft, upRight, downLeft, downRight;
        std::mt19937 random ((unsigned) factor);
        std::uniform_real_distribution<double> noise (-1.0, 1.0);
        auto worst = 0.0;

        for (int n = 0; n < 5000; ++n)
        {
            const auto left = noise (random);
            // The channels get different signals, so that swapped or mixed channels would show.
            const auto right = std::sin (0.01 * n);

            double stereoLeft[8], stereoRight[8];
            stereo.upsample (left, right, stereoLeft, stereoRight);
            double monoLeft[8], monoRight[8];
            for (int j = 0; j < factor; ++j)
            {
                // Going up, one host sample is followed by factor - 1 zeros. The zeros divide the
                // mean level by factor, which the multiplication makes up for: at factor 4, a
                // sample of 0.25 enters as 1, 0, 0, 0.
                monoLeft[j] = monoStep (upLeft, factor, j == 0 ? factor * left : 0.0);
                monoRight[j] = monoStep (upRight, factor, j == 0 ? factor * right : 0.0);
                worst = std::max (
                    { worst, std::abs (monoLeft[j] - stereoLeft[j]), std::abs (monoRight[j] - stereoRight[j]) });
            }

            // Each side decimates its own upsampled signal, so the error taken here is that of the
            // whole path.
            const auto down = stereo.downsample (stereoLeft, stereoRight);
            double downMonoLeft = 0.0, downMonoRight = 0.0;
            for (int j = 0; j < factor; ++j)
            {
                // The filter has to run on all factor samples to keep its state right, though only
                // the output for the first one is kept. Keeping another j would compare a
                // different decimation phase with the stereo filter.
                const auto l = monoStep (downLeft, factor, monoLeft[j]);
                const auto r = monoStep (downRight, factor, monoRight[j]);
                if (j == 0)
                {
                    downMonoLeft = l;
                    downMonoRight = r;
                }
            }
            worst = std::max ({ worst, std::abs (down.left - downMonoLeft), std::abs (down.right - downMonoRight) });
        }

        EXPECT_LT (worst, 1.0e-12) << factor;
    };

    // Separate instances for the way up and the way down, as in the voice.
    struct Pair2
    {
        // The lambda calls both directions on one object, so the pair forwards each call to its
        // own filter.
        StereoOversamplingFilter<2> up, down;
        void upsample (double l, double r, double* lo, double* ro) { up.upsample (l, r, lo, ro); }
        StereoSample downsample (const double* l, const double* r) { return down.downsample (l, r); }
    } pair2;
    struct Pair4
    {
        StereoOversamplingFilter<4> up, down;
        void upsample (double l, double r, double* lo, double* ro) { up.upsample (l, r, lo, ro); }
        StereoSample downsample (const double* l, const double* r) { return down.downsample (l, r); }
    } pair4;
    struct Pair8
    {
        StereoOversamplingFilter<8> up, down;
        void upsample (double l, double r, double* lo, double* ro) { up.upsample (l, r, lo, ro); }
        StereoSample downsample (const double* l, const double* r) { return down.downsample (l, r); }
    } pair8;
    compare (pair2, 2);
    compare (pair4, 4);
    compare (pair8, 8);
}

TEST (MonoOversamplingDecimator, GivesTheStereoCascadesOutputToTheBit)
{
    const auto compare = [] (auto& mono, auto& stereo, int factor)
    {
        std::mt19937 random ((unsigned) factor);
        std::uniform_real_distribution<double> noise (-1.0, 1.0);
        auto unequal = 0, resting = 0;
        for (int n = 0; n < 20000; ++n)
        {
            // Noise, a sine, then silence long enough to rest, then a sudden sample.
            double samples[8] {};
            for (int j = 0; j < factor; ++j)
                samples[j] = n < 4000 ? noise (random) : n < 8000 ? std::sin (0.003 * (n * factor + j)) : 0.0;
            // Only the last sample of the block is non-zero, so a decimator that judged silence by
            // the first sample alone would be caught.
            if (n == 19990)
                samples[factor - 1] = 0.5;

            // The same block feeds both channels, so the left output alone can serve as the
            // expected value.
            const auto expected = stereo.downsample (samples, samples);
            const auto y = mono.downsample (samples);
            // Output and resting state must both agree after every block, and the outputs are
            // compared without a tolerance.
            unequal += y != expected.left || mono.isResting() != stereo.isResting();
            resting += mono.isResting();
        }
        EXPECT_EQ (unequal, 0) << factor;
        // Without this check the test could pass with the resting path never taken.
        EXPECT_GT (resting, 0) << factor;
        // Nine silent blocks follow the sudden sample, too few for the ring-out to end.
        EXPECT_FALSE (mono.isResting());
    };

    MonoOversamplingDecimator<2> mono2;
    StereoOversamplingFilter<2> stereo2;
    compare (mono2, stereo2, 2);
    MonoOversamplingDecimator<4> mono4;
    StereoOversamplingFilter<4> stereo4;
    compare (mono4, stereo4, 4);
    MonoOversamplingDecimator<8> mono8;
    StereoOversamplingFilter<8> stereo8;
    compare (mono8, stereo8, 8);
}

TEST (StereoOversamplingFilter, UpAndDownAgainGivesTheSignalBackDelayed)
{
    StereoOversampler up, down;
    for (const auto factor : { 1, 2, 4, 8 })
    {
        // The same two objects serve every factor, so the history of the previous round has to go
        // first.
        up.reset();
        down.reset();
        const auto omega = std::numbers::pi * 0.25; // a quarter of the host's Nyquist frequency
        auto inPhase = 0.0, quadrature = 0.0, power = 0.0;
        for (int n = 0; n < 20000; ++n)
        {
            double left[8], right[8];
            up.upsample (factor, std::sin (omega * n), -std::sin (omega * n), left, right);
            const auto y = down.downsample (factor, left, right);
            // The first half is left for settling. The sine has a period of 8 samples, so the
            // remaining 10,000 hold 1,250 whole periods and the correlation does not leak.
            if (n >= 10000)
            {
                inPhase += y.left * std::sin (omega * n);
                quadrature += y.left * std::cos (omega * n);
                power += y.left * y.left;
                // The right channel was fed the negated left one, so the outputs must mirror each
                // other too.
                ASSERT_NEAR (y.right, -y.left, 1.0e-15);
            }
        }

        // The delay through both filters only turns the phase, which hypot ignores. A unit sine
        // correlates to 5,000, and 2 * 5,000 / 10,000 = 1.
        const auto gain = 2.0 * std::hypot (inPhase, quadrature) / 10000.0;
        EXPECT_NEAR (gain, 1.0, 0.01) << factor;
        EXPECT_NEAR (power / 10000.0, 0.5, 0.01) << factor << ": nothing but the sine comes back";
    }
}

TEST (StereoOversamplingFilter, RestsWhileSilentAndWakesAtOnce)
{
    StereoOversamplingFilter<4> filter;
    double left[4], right[4];
    EXPECT_TRUE (filter.isResting());

    filter.upsample (1.0, 0.5, left, right);
    EXPECT_FALSE (filter.isResting());
    // The first output already carries the input, without a sample of pure delay.
    EXPECT_GT (left[0], 0.0);

    // The ring-out is heard in full, and only then does the cascade go to sleep.
    auto energy = 0.0;
    int silentSamples = 0;
    // The count ends the loop should the filter never come to rest.
    while (! filter.isResting() && silentSamples < 100000)
    {
        filter.upsample (0.0, 0.0, left, right);
        for (int j = 0; j < 4; ++j)
            energy += left[j] * left[j];
        ++silentSamples;
    }
    EXPECT_TRUE (filter.isResting());
    EXPECT_GT (energy, 0.0);
    EXPECT_LT (silentSamples, 48000); // a second at most

    filter.upsample (0.0, 0.0, left, right);
    // At rest the output is exactly zero, not just small.
    EXPECT_EQ (left[1], 0.0);

    // A new filter fed 0.25 * 4 = 1.0, the scaled impulse of the upsampling, is the yardstick.
    // Agreement shows that the sleep left no remnant of the earlier signal and that the waking
    // sample is not lost.
    OversamplingFilter reference;
    filter.upsample (0.25, 0.0, left, right);
    EXPECT_NEAR (left[0], reference.process4x (1.0), 1.0e-15);
}
