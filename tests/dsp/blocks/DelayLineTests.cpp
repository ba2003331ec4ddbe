#include "dsp/blocks/delay/DelayLine.h"
#include "dsp/blocks/delay/DelayMemoryPool.h"

#include <gtest/gtest.h>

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
