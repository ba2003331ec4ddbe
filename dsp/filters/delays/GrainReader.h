#pragma once

#include "dsp/blocks/Shapers.h"
#include "dsp/blocks/delay/DelayLine.h"
#include "dsp/blocks/sync/PhaseSync.h"

/** Reads a delay line through two grains half a cycle apart; each grain takes up a new delay only when its
    raised-cosine window is silent, so that a changing delay never clicks. Unlike the shared reader it can be
    restarted with both grains at one delay, as the granular delay needs after a reset. */
class GrainReader
{
public:
    /** Zero grain phases, both grains at `delay`, nothing latched. */
    void restart (double delay) noexcept
    {
        phaseA = phaseB = 0.0;
        delayA = delayB = delay;
        latched = false;
    }

    /** Writes `input`, advances the grain clock by `increment` (plus any glide of `clock`) and returns the two
        windowed grains. A grain takes `delay` (samples) each time its phase wraps. */
    double read (double input, double delay, double increment) noexcept
    {
        if (increment != lastIncrement)
        {
            lastIncrement = increment;
            clock.lower = -increment;
            clock.upper = increment;
            clock.busy = false;
        }

        clock.advance (increment);

        const auto newPhaseA = wrapPhase (clock.phase + 0.5);
        const auto newPhaseB = newPhaseA + 1.0 - (newPhaseA >= 0.0 ? 2.0 : 0.0);
        const auto weightA = 0.5 * fastSine (newPhaseA + 0.5) + 0.5;

        latched = false;
        if (newPhaseA < phaseA)
        {
            delayA = delay;
            latched = true;
        }
        if (newPhaseB < phaseB)
        {
            delayB = delay;
            latched = true;
        }
        phaseA = newPhaseA;
        phaseB = newPhaseB;

        line.write (input);
        return weightA * line.read (delayA) + (1.0 - weightA) * line.read (delayB);
    }

    /** Whether a grain took up a new delay in the last read. */
    bool tookNewDelay() const noexcept { return latched; }

    PhaseSync clock;
    DelayLine line;

private:
    double lastIncrement = 0.0;
    double phaseA = 0.0, phaseB = 0.0;
    double delayA = 0.0, delayB = 0.0;
    bool latched = false;
};
