#pragma once

#include "dsp/blocks/delay/DelayLine.h"
#include "dsp/blocks/sync/PhaseSync.h"

/** Reads a delay line through two grains half a cycle apart, each of which takes up a new delay only when its
    raised-cosine window is silent, so that a changing delay never clicks. */
class GrainCrossfadeReader
{
public:
    /** Zero grain phases, both grains at `delay` (samples), nothing latched: a restart after a reset. */
    void restart (double delay) noexcept
    {
        phaseA = phaseB = 0.0;
        delayA = delayB = delay;
        latched = false;
    }

    /** Writes `input`, advances the grain clock by `increment` (plus any glide of `clock`) and returns the two
        windowed grains. A grain takes `delay` (samples) each time its phase wraps. */
    double read (double input, double delay, double increment) noexcept;

    PhaseSync clock;
    DelayLine line;

    double grainDelayA() const noexcept { return delayA; }
    double grainDelayB() const noexcept { return delayB; }
    /** Whether a grain took up a new delay in the last read. */
    bool tookNewDelay() const noexcept { return latched; }

private:
    double lastIncrement = 0.0;
    double phaseA = 0.0;
    double phaseB = 0.0;
    double delayA = 0.0;
    double delayB = 0.0;
    bool latched = false;
    HeldLagrangeDelay weightsA, weightsB; // each grain's delay holds until its window is silent
};
