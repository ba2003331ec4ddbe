#pragma once

#include "dsp/blocks/sync/PhaseSync.h"
#include "dsp/filters/delays/DelayTiming.h"

#include <cmath>

/** The tempo-locked phase of the pitch and reverse delays: it runs at the tempo's rate, follows the host's
    position while it plays (gliding over 0.3 s, or jumping on a start or a jump) and runs free otherwise. */
struct TempoPhase
{
    void setRate (double oversampledRate) noexcept { sync.step = 1.0 / (0.3 * oversampledRate); }

    /** Once per block: `cycles` is the number of phase cycles since the song start. */
    void follow (const DelayTiming& timing, double cycles) noexcept
    {
        if (! timing.playing)
            return;

        const auto target = 2.0 * (cycles - std::floor (cycles)) - 1.0;
        if (timing.restarted)
            sync.phase = wrapPhase (target);
        else
            sync.softSync (target);
    }

    /** Once per sub-sample; returns the new phase. */
    double advance (double increment) noexcept
    {
        if (increment != lastIncrement)
        {
            lastIncrement = increment;
            sync.lower = -increment;
            sync.upper = increment;
            sync.busy = false;
        }
        sync.advance (increment);
        return sync.phase;
    }

    PhaseSync sync;
    double lastIncrement = 0.0;
};

/** The phase half a cycle from p, in [-1, 1). */
inline double halfCycleFrom (double p) noexcept
{
    return p >= 0.0 ? p - 1.0 : p + 1.0;
}
