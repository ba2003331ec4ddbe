#pragma once

#include <algorithm>
#include <array>
#include <cmath>

/** One of the curves with which the Evil stages bend their cutoff: 31 points over one period, 0 at the middle
    point, read with linear interpolation and repeating with period 1. An argument of 0 reads 0. */
struct EvilCurve
{
    /** The curve at z; a non-finite z reads as 0. */
    double operator() (double z) const noexcept
    {
        const auto shifted = z + 500.5;
        if (! std::isfinite (shifted))
            return 0.0;

        const auto u = 30.0 * (shifted - std::floor (shifted));
        const auto i = std::min (static_cast<int> (u), 29);
        const auto f = u - i;
        return (1.0 - f) * points[(size_t) i] + f * points[(size_t) i + 1];
    }

    std::array<double, 31> points;
};

extern const EvilCurve evilCurve4;
extern const EvilCurve evilCurve7;
extern const EvilCurve evilCurve16;
extern const EvilCurve evilCurve23;
extern const EvilCurve evilCurve26;
