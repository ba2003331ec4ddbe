#pragma once

#include "core/util/FastMath.h"
#include "dsp/blocks/Tables.h"
#include "dsp/blocks/sync/DelayCorrection.h"

#include <algorithm>

/** Formulas shared by the comb and delay algorithms. */
namespace combmaths
{
/** 2^v from the exp2 table, v limited to [-10, 10]. */
inline double exp2Clamped (double v) noexcept
{
    return exp2Table (std::clamp (v, -10.0, 10.0));
}

/** Coefficient d of the damping one-pole y <- d y + (1 - d) v, at the corner `scale` * 2^exponent, where `scale`
    is 2 F0 / fs_os. */
inline double dampingCoefficient (double scale, double exponent) noexcept
{
    return fastExp2 (onePoleExponent * scale * exp2Clamped (exponent));
}

} // namespace combmaths
