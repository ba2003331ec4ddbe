#pragma once

#include <cmath>

/** Wraps any phase into [-1, 1): two units per cycle. */
inline double wrapPhase (double v) noexcept
{
    return v - 2.0 * std::floor ((v + 1.0) * 0.5);
}

/** A phase in [-1, 1) that follows a target (say, the host's transport) without jumps: a small difference is
    taken at once, a larger one is glided away over 1 / step advances along a smooth curve. */
struct PhaseSync
{
    /** Starts a correction towards `target`, or jumps there when the difference lies within [lower, upper].
        Ignored while a glide is running. */
    void softSync (double target) noexcept
    {
        if (busy)
            return;

        const auto difference = wrapPhase (target - phase);
        lastDifference = difference;

        if (lower <= difference && difference <= upper)
        {
            phase = wrapPhase (target);
            return;
        }

        pendingCorrection = difference;
        remaining = 1.0;
        busy = true;
    }

    /** The part of the correction that this advance takes; 0 when no glide runs. */
    double glideStep() noexcept
    {
        if (! busy)
            return 0.0;

        if (step >= remaining)
        {
            busy = false;
            remaining = 0.0;
            return pendingCorrection;
        }

        remaining -= step;
        const auto u = remaining * remaining;
        const auto stillToGo = (3.0 * u * u - 2.0 * u * u * u) * lastDifference;
        const auto taken = pendingCorrection - stillToGo;
        pendingCorrection = stillToGo;
        return taken;
    }

    /** phase <- wrap (phase + increment + glide step). */
    void advance (double increment) noexcept { phase = wrapPhase (phase + increment + glideStep()); }

    double phase = 0.0;
    double lastDifference = 0.0;
    double pendingCorrection = 0.0;
    double remaining = 0.0;
    double step = 0.0; ///< the reciprocal of the glide length in advances, set by the owner
    double upper = 0.0;
    double lower = 0.0;
    bool busy = false;
};

/** `phaseSync.softSync (target)`, for owners that prefer the free form. */
inline void softSync (PhaseSync& phaseSync, double target) noexcept
{
    phaseSync.softSync (target);
}
