#pragma once

#include <cmath>

// Sine approximation and the soft-clip curves that the algorithms share. Each shaper that clamps does so first,
// at the turning point of its polynomial, so that the curve never folds back.

/** sin (pi * x), period 2, from a parabola with one correction term (error below 0.1 %). */
inline double fastSine (double x) noexcept
{
    const auto sign = x >= 0.0 ? 1.0 : -1.0;
    auto a = std::abs (x);
    a = a < 1.0e15 ? a : 0.0; // a NaN, or a phase too large to have a fraction left, reads as 0
    a -= 2.0 * static_cast<double> (static_cast<long long> (a * 0.5 + 0.5));
    const auto b = 4.0 * a * (1.0 - std::abs (a));
    return (b * 0.224008178776 * (std::abs (b) - 1.0) + b) * sign;
}

/** cos (pi * x), as fastSine (x + 0.5). */
inline double fastCosine (double x) noexcept
{
    return fastSine (x + 0.5);
}

namespace shapers
{
inline double clampTo (double x, double limit) noexcept
{
    return x < -limit ? -limit : (x > limit ? limit : x);
}
} // namespace shapers

/** x / (|x| + 1): never reaches +-1. */
inline double rationalClip (double x) noexcept
{
    return x / (std::abs (x) + 1.0);
}

/** Cubic with its knee at +-1.5, where it reaches +-1. */
inline double cubicSoftClip (double x) noexcept
{
    x = shapers::clampTo (x, 1.5);
    return x - 0.14814814814 * x * x * x;
}

/** Quintic with its knee at +-1.25, where it reaches +-1. */
inline double quinticSoftClip (double x) noexcept
{
    x = shapers::clampTo (x, 1.25);
    const auto x2 = x * x;
    return x - 0.08192000838 * x2 * x2 * x;
}

/** x / (x^2 / 4 + 1) within +-2, where it reaches +-1. */
inline double rationalSoftClip (double x) noexcept
{
    x = shapers::clampTo (x, 2.0);
    return x / (0.25 * x * x + 1.0);
}

/** Linear within +-0.75, beyond which a rational knee approaches +-1. */
inline double kneeSoftClip (double x) noexcept
{
    if (x > 0.75)
    {
        const auto over = x - 0.75;
        return 0.75 + 0.25 * over / (std::abs (over) + 0.25);
    }

    if (x < -0.75)
    {
        const auto under = x + 0.75;
        return 0.25 * under / (std::abs (under) + 0.25) - 0.75;
    }

    return x;
}

/** The quintic for positive values; a seventh-order curve with its knee at -7/6 for negative ones. */
inline double asymmetricSoftClip (double x) noexcept
{
    if (x >= 0.0)
        return quinticSoftClip (x);

    x = shapers::clampTo (x, 1.16666666666);
    const auto x2 = x * x;
    return x - 0.05665279428 * x2 * x2 * x2 * x;
}

/** The cubic for positive values; a ninth-order curve with its knee at -1.125 for negative ones. */
inline double asymmetricCubicClip (double x) noexcept
{
    if (x >= 0.0)
        return cubicSoftClip (x);

    x = shapers::clampTo (x, 1.125);
    const auto x2 = x * x;
    const auto x4 = x2 * x2;
    return x - 0.04330493 * x4 * x4 * x;
}

/** A seventh-order curve shifted by a bias of 0.25, so that it clips the two polarities differently
    (limits about 1.3277 and -0.9025) and maps 0 to 0 within rounding. */
inline double biasedSoftClip (double x) noexcept
{
    auto y = x - 0.250000906467479;
    y = y < -1.208332426865855 ? -1.208332426865855 : (y > 1.708334239800812 ? 1.708334239800812 : y);
    const auto a = 0.5480535820147318 * y;
    const auto a2 = a * a;
    return y - a2 * a2 * a2 * a + 0.25;
}
