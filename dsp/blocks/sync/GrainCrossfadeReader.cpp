/*
 * Crossfades two delay-line reads half a cycle apart, both phased from one clock, with weights
 * that sum to 1.
 */
#include "dsp/blocks/sync/GrainCrossfadeReader.h"

#include "dsp/blocks/Shapers.h"

double GrainCrossfadeReader::read (double input, double delay, double increment) noexcept
{
    if (increment != lastIncrement)
    {
        lastIncrement = increment;
        // A softSync difference within one increment jumps; a larger one glides.
        clock.lower = -increment;
        clock.upper = increment;
        clock.busy = false; // a running glide belongs to the old rate
    }

    clock.advance (increment);

    const auto newPhaseA = wrapPhase (clock.phase + 0.5);
    // Half a cycle from A, kept in [-1, 1): 0.25 gives -0.75.
    const auto newPhaseB = newPhaseA + 1.0 - (newPhaseA >= 0.0 ? 2.0 : 0.0);

    const auto weightA = 0.5 * fastSine (newPhaseA + 0.5) + 0.5;
    const auto weightB = 1.0 - weightA;

    latched = false;
    // A phase below its last value counts as a wrap.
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
    return weightA * line.read (delayA, weightsA) + weightB * line.read (delayB, weightsB);
}
