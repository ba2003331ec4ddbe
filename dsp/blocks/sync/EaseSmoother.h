#pragma once

#include <cmath>

/** Eases towards a target along 1 - (1 - progress)^2: fast at first, settling gently. A new target restarts
    the ease from the current value. */
struct EaseSmoother
{
    /** Advances the progress by `step` (the reciprocal of the ease length in calls) and returns the value. */
    double next (double newTarget, double step) noexcept
    {
        if (! (newTarget == target)) // a NaN counts as a change
        {
            start = std::isfinite (value) ? value : newTarget; // so that one NaN cannot wedge the ease for good
            target = newTarget;
            progress = 0.0;
        }

        progress = progress + step < 1.0 ? progress + step : 1.0;
        const auto q = 1.0 - progress;
        value = (1.0 - q * q) * target + q * q * start;
        return value;
    }

    double value = 0.0;
    double start = 0.0;
    double target = 0.0;
    double progress = 1.0;
};
