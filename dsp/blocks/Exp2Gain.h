#pragma once

#include "dsp/blocks/Tables.h"

#include <cmath>

/** A gain of 2^(x * exponentScale) * gain, limited to [0, 1]. */
struct Exp2Gain
{
    double apply (double x) const noexcept
    {
        // The table covers exponents within +-10; beyond, the product may still lie inside [0, 1].
        const auto exponent = x * exponentScale;
        const auto power = std::abs (exponent) <= 10.0 ? exp2Table (exponent) : std::exp2 (exponent);
        const auto value = power * gain;
        return value < 0.0 ? 0.0 : (value > 1.0 ? 1.0 : value);
    }

    double gain = 1.0;
    double exponentScale = 1.0;
};
