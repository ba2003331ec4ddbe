#pragma once

#include <algorithm>
#include <cmath>

/** The cutoff factor of a bend m: 1 + m (m + 1) / 2 upwards, 1 / (1 - m) downwards; 1 at m = 0. */
inline double evilCutoffFactor (double m) noexcept
{
    return m > 0.0 ? 1.0 + m * (m + 1.0) * 0.5 : 1.0 / (1.0 - m);
}

/** The saturating integrator sums of the Evil stages, scaled by S = 6 fc: the higher the cutoff, the earlier
    they bend. Each clamps at its polynomial's turning point, where its slope is zero. */
struct EvilSaturation
{
    void setScale (double newScale) noexcept
    {
        scale = std::max (newScale, 0.0);
        quinticLimit = 1.0 / (0.8 * std::sqrt (std::sqrt (scale)));
        cubicLimit = 1.5 / std::sqrt (scale);
    }

    /** w (1 - 0.08192 S w^4), limited at 1 / (0.8 S^(1/4)), where it reaches 0.8 of the limit. */
    double quintic (double v) const noexcept
    {
        const auto w = std::clamp (v, -quinticLimit, quinticLimit);
        const auto w2 = w * w;
        return w * (1.0 - 0.08192000838 * scale * w2 * w2);
    }

    /** w (1 - 0.1481 S w^2), limited at 1.5 / sqrt (S), where it reaches 2/3 of the limit. */
    double cubic (double v) const noexcept
    {
        const auto w = std::clamp (v, -cubicLimit, cubicLimit);
        return w * (1.0 - 0.148148148148 * scale * w * w);
    }

    double scale = 0.0;
    double quinticLimit = HUGE_VAL;
    double cubicLimit = HUGE_VAL;
};

/** The quadratic saturation of the one-pole pairs at cutoff fc: w (1 - 1.5 fc |w|), limited at 1 / (6 fc). */
struct QuadraticSaturation
{
    void setCutoff (double cutoff) noexcept
    {
        scale = 6.0 * std::max (cutoff, 0.0);
        limit = 1.0 / scale;
    }

    double operator() (double v) const noexcept
    {
        const auto w = std::clamp (v, -limit, limit);
        return w * (1.0 - 0.25 * scale * std::abs (w));
    }

    double scale = 0.0;
    double limit = HUGE_VAL;
};
