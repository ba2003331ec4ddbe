#include "dsp/blocks/delay/DelayLine.h"
#include "dsp/blocks/delay/DelayMemoryPool.h"
#include "dsp/blocks/delay/SwapDelayBuffer.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{
/** A pool whose halves hold loud leftovers, as after an earlier filter pair. */
struct DirtyPool
{
    DirtyPool()
    {
        pool.resize (1000.0, 1, 1);
        for (int half = 0; half < 2; ++half)
        {
            for (int i = 0; i < 1000; ++i)
                pool.claim (1)[0] = 1000.0;
            pool.flip();
        }
    }

    DelayMemoryPool pool;
};

double ramp (int n)
{
    return 1.0 + n;
}
} // namespace

TEST (DelayLine, IntegerDelaysReturnTheInputOfThatManySamplesAgo)
{
    DirtyPool dirty;
    DelayLine line;
    line.setPool (&dirty.pool);
    line.setLength (50);

    for (int n = 0; n < 300; ++n) // several laps of the 55-sample ring
    {
        line.write (ramp (n));
        for (const auto delay : { 0, 1, 7, 49, 50 })
        {
            if (n - delay >= 0)
            {
                ASSERT_DOUBLE_EQ (line.read (delay), ramp (n - delay)) << "delay " << delay << " at " << n;
            }
        }
    }
}

TEST (DelayLine, FractionalDelaysInterpolateALineExactly)
{
    DelayLine line;
    DelayMemoryPool pool;
    pool.resize (1000.0, 1, 1);
    line.setPool (&pool);
    line.setLength (20);

    // A cubic Lagrange read reproduces any polynomial up to degree 3; a ramp is the easiest to state.
    for (int n = 0; n < 100; ++n)
        line.write (ramp (n));

    for (const auto delay : { 1.25, 2.5, 10.75, 19.9 })
        EXPECT_NEAR (line.read (delay), ramp (99) - delay, 1.0e-9) << delay;

    // Between 0 and 1 the newest sample is repeated, so the read stays close to it.
    EXPECT_NEAR (line.read (0.0), ramp (99), 1.0e-12);
    EXPECT_NEAR (line.read (-0.5), ramp (99), 0.25);
    EXPECT_NEAR (line.read (-5.0), line.read (DelayLine::minimumDelay), 0.0);
}

TEST (DelayLine, ReadsBeyondTheMaximumReadAtTheMaximum)
{
    for (const auto samples : { 30, 2 }) // a line this short lives in its own spare samples
    {
        DelayMemoryPool pool;
        pool.resize (1000.0, 1, 1);
        DelayLine line;
        line.setPool (&pool);
        line.setLength (samples);

        for (int n = 0; n < 100; ++n)
            line.write (ramp (n));

        EXPECT_EQ (line.getMaximumDelay(), (double) samples);
        EXPECT_DOUBLE_EQ (line.read (1.0e9), ramp (99 - samples)) << samples;
        EXPECT_DOUBLE_EQ (line.read (std::numeric_limits<double>::quiet_NaN()), ramp (99 - samples)) << samples;
    }
}

TEST (DelayLine, NeverPlaysWhatTheLastTenantLeftInThePool)
{
    DirtyPool dirty;
    DelayLine line;
    line.setPool (&dirty.pool);
    line.setLength (100);

    for (int n = 0; n < 105; ++n) // 105 is the ring's length: the last write wraps it
    {
        // n samples are written. Taps that reach behind the first write hear silence, not the pool's 1000s.
        for (const auto delay : { 0, 3, 17, 99 })
            ASSERT_EQ (line.read (delay), delay < n ? ramp (n - 1 - delay) : 0.0) << n << " " << delay;
        if (n < 47)
        {
            ASSERT_EQ (line.read (50.5), 0.0) << n;
        }

        line.write (ramp (n));
    }

    EXPECT_NEAR (line.read (99.0), ramp (104 - 99), 1.0e-12);
}

TEST (DelayLine, SeatsOnlyWhenItsLengthChangesAndOnlyWhereItFits)
{
    DelayMemoryPool pool;
    pool.resize (100.0, 2, 1); // 200 doubles per half
    DelayLine first, second, third;
    for (auto* line : { &first, &second, &third })
        line->setPool (&pool);

    first.setLength (95);
    EXPECT_EQ (pool.getFill(), 100u);
    EXPECT_EQ (pool.getLineCount(), 1);

    for (int n = 0; n < 10; ++n)
        first.write (ramp (n));
    first.setLength (95); // unchanged: no new seat, the samples stay
    EXPECT_EQ (pool.getFill(), 100u);
    EXPECT_DOUBLE_EQ (first.read (4.0), ramp (5));

    second.setLength (90);
    EXPECT_EQ (pool.getFill(), 195u);
    EXPECT_TRUE (second.isSeatedInPool());

    // No room left: the line runs on its own few samples instead of writing past the pool's half.
    third.setLength (50);
    EXPECT_EQ (pool.getFill(), 195u);
    EXPECT_FALSE (third.isSeatedInPool());
    for (int n = 0; n < 20; ++n)
        third.write (ramp (n));
    EXPECT_DOUBLE_EQ (third.read (2.0), ramp (17));
    EXPECT_DOUBLE_EQ (third.read (40.0), third.read (third.getMaximumDelay()));

    // After a flip the lines are seated afresh from the other half's start.
    pool.flip();
    EXPECT_TRUE (first.seat());
    EXPECT_TRUE (third.seat());
    EXPECT_EQ (pool.getFill(), 155u);
    EXPECT_EQ (pool.getLineCount(), 2);
    EXPECT_EQ (first.read (4.0), 0.0);
}

TEST (DelayMemoryPool, ResizesOnlyForANewSize)
{
    DelayMemoryPool pool;
    EXPECT_TRUE (pool.resize (44100.7, 4, 2));
    EXPECT_EQ (pool.getSize(), 44100u * 4u * 2u);
    const auto* half = pool.getHalf (0);
    pool.claim (10);
    pool.flip();

    EXPECT_FALSE (pool.resize (44100.2, 2, 4)); // the same number of doubles
    EXPECT_EQ (pool.getHalf (0), half);
    EXPECT_EQ (pool.getActiveHalf(), 1);

    EXPECT_TRUE (pool.resize (48000.0, 4, 2));
    EXPECT_EQ (pool.getActiveHalf(), 0);
    EXPECT_EQ (pool.getFill(), 0u);
    EXPECT_EQ (pool.getLineCount(), 0);
    EXPECT_EQ (pool.claim (48000 * 8 + 1), nullptr);
    EXPECT_NE (pool.claim (48000 * 8), nullptr);
}

TEST (SwapDelayBuffer, StartsEveryUseOnCleanMemory)
{
    SwapDelayBuffer buffer;
    const auto write = [&buffer] (double x)
    {
        buffer.active[buffer.writePosition] = x;
        buffer.writePosition = (buffer.writePosition + 1) % buffer.length;
        buffer.active[buffer.writePosition] = x;
        buffer.dirty = true;
    };

    for (int n = 0; n < 1000; ++n)
        write (ramp (n));
    EXPECT_DOUBLE_EQ (buffer.read (10.0), ramp (989));
    EXPECT_NEAR (buffer.read (10.5), ramp (989) - 0.5, 1.0e-9);

    // Clean swaps, however soon they follow each other: the clearing finishes at the swap if it must.
    for (int round = 0; round < 3; ++round)
    {
        buffer.swap();
        for (const auto delay : { 0.0, 10.0, 500.0, 65000.0 })
            EXPECT_EQ (buffer.read (delay), 0.0) << round;

        write (5.0);
        EXPECT_DOUBLE_EQ (buffer.read (0.0), 5.0);
        for (int n = 0; n < 3000; ++n) // gives the idle memory time to clear itself while reading
        {
            write (ramp (n));
            buffer.read (1.0);
        }
    }

    // An untouched buffer stays in use.
    buffer.swap();
    const auto* inUse = buffer.active;
    buffer.swap();
    EXPECT_EQ (buffer.active, inUse);
}

TEST (DelayMemoryPool, WithoutMemoryItStaysEmptyAndItsLinesStaySafe)
{
    DelayMemoryPool pool;
    EXPECT_TRUE (pool.resize (1.0e15, 8, 52)); // far beyond any machine
    EXPECT_EQ (pool.getSize(), 0u);
    EXPECT_EQ (pool.claim (1), nullptr);

    DelayLine line;
    line.setPool (&pool);
    line.setLength (1000);
    EXPECT_FALSE (line.isSeatedInPool());
    line.write (1.0);
    EXPECT_EQ (line.read (0.0), 1.0);

    EXPECT_TRUE (pool.resize (2000.0, 1, 1)); // and the next size is tried afresh
    EXPECT_TRUE (line.seat());
}
