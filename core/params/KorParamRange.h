#pragma once

#include "dsp/catalogue/KorParamRange.h"

/** The plain value of a normalised one, in float arithmetic, as every parameter converts. */
constexpr float toPlain (const KorParamRange& range, float normalised) noexcept
{
    return normalised * range.lengthFloat + range.startFloat;
}

/** The normalised value of a plain one, in float arithmetic; not clamped. */
constexpr float toNormalised (const KorParamRange& range, float plain) noexcept
{
    return (plain - range.startFloat) / range.lengthFloat;
}

/** The lower and the higher end, whichever way round the range runs. */
constexpr double lowestOf (const KorParamRange& range) noexcept
{
    return range.start < range.end ? range.start : range.end;
}

constexpr double highestOf (const KorParamRange& range) noexcept
{
    return range.start < range.end ? range.end : range.start;
}
