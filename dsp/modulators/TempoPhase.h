#pragma once

#include "dsp/blocks/sync/PhaseSync.h"

/** The phase of the sequencer and the random generator: -1 to 1 per cycle, advanced by an
    increment per sample, and pulled towards the host's song position by `PhaseSync`. */
class TempoPhase
{
public:
    TempoPhase() noexcept { sync.phase = -1.0; }

    /** A correction glides over one second of `sampleRate`; the phase stays where it is. */
    void setSampleRate (double sampleRate) noexcept { sync.step = 1.0 / sampleRate; }

    /** As `setSampleRate`, and back to the start of a cycle (-1) without a correction. */
    void prepare (double sampleRate) noexcept
    {
        setSampleRate (sampleRate);
        sync.phase = -1.0;
        cancelCorrection();
    }

    double phase() const noexcept { return sync.phase; }
    double increment() const noexcept { return lastIncrement; }

    void setPhase (double newPhase) noexcept { sync.phase = wrapPhase (newPhase); }

    /** A new increment moves the jump window to ± the increment and drops a running correction. */
    void setIncrement (double increment) noexcept
    {
        if (increment == lastIncrement)
            return;
        lastIncrement = increment;
        sync.lower = -increment;
        sync.upper = increment;
        cancelCorrection();
    }

    /** Follows `target` at once when it is within one increment, else over one second. */
    void follow (double target) noexcept { sync.softSync (target); }

    double advance() noexcept
    {
        sync.advance (lastIncrement);
        return sync.phase;
    }

private:
    void cancelCorrection() noexcept
    {
        sync.busy = false;
        sync.remaining = 0.0;
        sync.pendingCorrection = 0.0;
    }

    PhaseSync sync;
    double lastIncrement = 0.0;
};
