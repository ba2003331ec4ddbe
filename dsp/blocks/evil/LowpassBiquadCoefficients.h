#pragma once

#include "dsp/blocks/Shapers.h"

#include <array>

/** Two-pole low-pass coefficients b0, b1, a1, a2 (b2 = b0) for a frequency v (as a fraction of the sample rate,
    tan (pi v) approximated through fastSine) and quality Q. Stores them in that order and returns a1. */
inline double lowpassBiquadCoefficients (double v, double q, std::array<double, 4>& coefficients) noexcept
{
    const auto k = fastSine (v) / fastCosine (v);
    const auto d = k * k;
    const auto e = 1.0 / (k / q + 1.0 + d);
    coefficients = { d * e, 2.0 * d * e, 2.0 * (d - 1.0) * e, (1.0 - k / q + d) * e };
    return coefficients[2];
}
