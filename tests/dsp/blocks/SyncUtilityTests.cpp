/*
 * Exercises the small helpers that keep phases and delays in step without clicks: a phase that
 * jumps or glides to a target, an easing smoother, the delay correction for a one-pole filter, and
 * a delay reader that crossfades two grains. Each is driven sample by sample with numbers that can
 * be worked out by hand. The helpers keep state between calls, so the checks within a test depend
 * on the calls before them.
 */
#include "dsp/blocks/delay/DelayMemoryPool.h"
#include "dsp/blocks/sync/DelayCorrection.h"
#include "dsp/blocks/sync/EaseSmoother.h"
#include "dsp/blocks/sync/GrainCrossfadeReader.h"
#include "dsp/blocks/sync/PhaseSync.h"

#include <gtest/gtest.h>

#include <limits>

TEST (PhaseSync, TakesTheShortWayRound)
{
    PhaseSync sync;
    sync.phase = -0.9;
    sync.step = 0.1;
    // Going directly from -0.9 to 0.9 would be 1.8. The phase wraps over a span of 2, so the short
    // way is 1.8 - 2 = -0.2.
    sync.softSync (0.9);
    EXPECT_NEAR (sync.lastDifference, -0.2, 1.0e-12);
    EXPECT_TRUE (sync.busy);
}

TEST (PhaseSync, JumpsWithinItsWindowAndGlidesBeyond)
{
    PhaseSync sync;
    sync.lower = -0.01;
    sync.upper = 0.01;
    sync.step = 0.125;
    sync.phase = 0.5;

    // The difference of 0.005 lies inside the window of -0.01 to 0.01, so the phase is set at once
    // and no glide starts.
    sync.softSync (0.505);
    EXPECT_EQ (sync.phase, 0.505);
    EXPECT_FALSE (sync.busy);

    // 0.3 away: eight advances carry the phase exactly there, on top of its own increment.
    sync.softSync (0.805);
    ASSERT_TRUE (sync.busy);
    const auto increment = 0.001;
    auto previousStep = 0.0;
    // A step of 0.125 is 1 / 8 and exact in binary, hence eight advances.
    for (int n = 0; n < 8; ++n)
    {
        const auto before = sync.phase;
        sync.advance (increment);
        // Taking off the regular increment leaves only the glide's share of the movement.
        const auto taken = sync.phase - before - increment;
        EXPECT_GE (taken, 0.0) << n;
        if (n < 2)
        {
            EXPECT_GT (taken, previousStep) << "the glide speeds up at first";
        }
        previousStep = taken;

        if (n == 3)
        {
            sync.softSync (-0.7); // ignored while the glide runs
        }
    }
    EXPECT_FALSE (sync.busy);
    // The target in force is still 0.805 and not -0.7. The phase's own eight increments come on
    // top: 0.805 + 0.008 = 0.813.
    EXPECT_NEAR (sync.phase, 0.805 + 8 * increment, 1.0e-12);
}

TEST (EaseSmoother, EasesAndRestartsFromWhereItIs)
{
    EaseSmoother smoother;
    // A step of 1.0 covers the whole way in one call. The next call has the same target, so the
    // value stays put whatever the step.
    EXPECT_EQ (smoother.next (2.0, 1.0), 2.0);
    EXPECT_EQ (smoother.next (2.0, 0.1), 2.0);

    // The curve is 1 - (1 - t)^2. At t = 0.25 that is 0.4375, which takes the value from 2 to
    // 2.875.
    EXPECT_NEAR (smoother.next (4.0, 0.25), 2.0 + 2.0 * (1.0 - 0.75 * 0.75), 1.0e-12);
    // At t = 0.5 the value is 3.5. The new target then starts a fresh ease from there, and its
    // first quarter leaves 3.5 * 0.5625 = 1.96875.
    const auto midway = smoother.next (4.0, 0.25);
    const auto restarted = smoother.next (0.0, 0.25);
    EXPECT_NEAR (restarted, midway * 0.75 * 0.75, 1.0e-12);

    // Together with the restarting call these make four steps of 0.25, and the end must be hit
    // exactly.
    for (int n = 0; n < 3; ++n)
        smoother.next (0.0, 0.25);
    EXPECT_EQ (smoother.value, 0.0);

    // The NaN passes through, but must not stay behind as the starting point of the next ease.
    EXPECT_TRUE (std::isnan (smoother.next (std::numeric_limits<double>::quiet_NaN(), 1.0)));
    EXPECT_EQ (smoother.next (1.0, 1.0), 1.0) << "recovers from a NaN target";
}

TEST (DelayCorrection, TableHoldsTheOnePolePhaseDelay)
{
    // The rule meets the quoted entries to within 2e-5 of their size.
    EXPECT_NEAR (delayCorrectionEntry (50, 100), 0.99170165, 2.0e-5);
    // Rows count the pole in hundredths. Row 99 stands for 0.99, whose delay at low frequencies
    // approaches 0.99 / 0.01 = 99.
    EXPECT_NEAR (delayCorrectionEntry (99, 0), 98.83419843, 98.8 * 2.0e-5);
    EXPECT_NEAR (delayCorrectionEntry (10, 300), 0.10047789, 0.1 * 2.0e-5);
    EXPECT_EQ (delayCorrectionEntry (99, 0), delayCorrectionEntry (99, 1));
    // Row 100 would be a pole of 1, where a / (1 - a) divides by zero. The table holds 0 there
    // instead.
    for (int column = 0; column < 401; column += 40)
        EXPECT_EQ (delayCorrectionEntry (100, column), 0.0);
    for (int row = 0; row < 100; ++row)
        EXPECT_LT (delayCorrectionEntry (row, 400), 2.0e-5);

    // With a pole at 0 the filter passes its input straight through, so there is no delay to
    // correct.
    EXPECT_EQ (delayCorrectionLookup (0.0, 0.3), 0.0);
    EXPECT_NEAR (delayCorrectionLookup (0.99, 1.0e-6), 98.8, 0.1);

    // At low frequencies the delay of y = (1 - a) x + a y[n - 1] is a / (1 - a) samples.
    EXPECT_NEAR (delayCorrectionLookup (0.5, 0.001), 1.0, 1.0e-3);
    EXPECT_NEAR (delayCorrectionLookup (0.8, 0.001), 4.0, 1.0e-2);

    // Arguments outside the table must still give a usable number: a NaN pole comes back finite,
    // and a negative one is treated as 0.
    EXPECT_TRUE (std::isfinite (delayCorrectionLookup (std::numeric_limits<double>::quiet_NaN(), 2.0)));
    EXPECT_EQ (delayCorrectionLookup (-3.0, 0.2), delayCorrectionLookup (0.0, 0.2));
}

TEST (GrainCrossfadeReader, ReadsASteadyDelayLikeTheLineAndChangesItSmoothly)
{
    // Declared before the reader, which holds a pointer to it, so that the pool is destroyed last.
    DelayMemoryPool pool;
    pool.resize (10000.0, 1, 1);
    GrainCrossfadeReader reader;
    reader.line.setPool (&pool);
    reader.line.setLength (4000);

    const auto signal = [] (int n) { return std::sin (0.02 * n); };
    const auto increment = 0.01; // a grain every 200 samples

    auto y = 0.0;
    for (int n = 0; n < 3000; ++n)
        y = reader.read (signal (n), 250.0, increment);
    // The last sample read was n = 2999. Both grains read the same delay here, so the crossfade
    // between them must not alter the level.
    EXPECT_NEAR (y, signal (2999 - 250), 1.0e-9);
    EXPECT_EQ (reader.grainDelayA(), 250.0);
    EXPECT_EQ (reader.grainDelayB(), 250.0);

    // A new delay is taken up by each grain as it wraps: no jump larger than the signal's own steps.
    auto previous = y, largestStep = 0.0;
    auto latches = 0;
    for (int n = 3000; n < 3400; ++n)
    {
        const auto next = reader.read (signal (n), 600.0, increment);
        // The sine itself moves by at most 0.02 per sample, while a hard switch from 250 to 600
        // samples of delay could jump by as much as 0.7.
        largestStep = std::max (largestStep, std::abs (next - previous));
        latches += reader.tookNewDelay() ? 1 : 0;
        previous = next;
    }
    EXPECT_LT (largestStep, 0.05);
    EXPECT_EQ (latches, 4); // two cycles of the grain clock: each grain wraps twice
    EXPECT_EQ (reader.grainDelayA(), 600.0);
    EXPECT_EQ (reader.grainDelayB(), 600.0);
    EXPECT_NEAR (previous, signal (3399 - 600), 1.0e-9);
}
