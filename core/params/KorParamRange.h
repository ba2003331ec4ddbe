#pragma once

/** A plain-value range, kept both in double precision and in the float precision in which every
    normalised/plain conversion of a parameter is computed. `end` may lie below `start`. */
struct KorParamRange
{
    constexpr KorParamRange() noexcept = default;

    constexpr KorParamRange (double rangeStart, double rangeEnd) noexcept
        : start (rangeStart),
          end (rangeEnd),
          length (rangeEnd - rangeStart),
          startF ((float) rangeStart),
          endF ((float) rangeEnd),
          lengthF ((float) rangeEnd - (float) rangeStart)
    {
    }

    /** The lower and the higher of the two ends, whichever way round the range runs. */
    constexpr double lowest() const noexcept { return start < end ? start : end; }
    constexpr double highest() const noexcept { return start < end ? end : start; }

    /** Plain value of a normalised one, in float arithmetic. */
    constexpr float toPlain (float normalised) const noexcept { return normalised * lengthF + startF; }

    /** Normalised value of a plain one, in float arithmetic; not clamped. */
    constexpr float toNormalised (float plain) const noexcept { return (plain - startF) / lengthF; }

    double start = 0.0;
    double end = 1.0;
    double length = 1.0;
    float startF = 0.0f;
    float endF = 1.0f;
    float lengthF = 1.0f;
};
