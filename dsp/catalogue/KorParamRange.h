#pragma once

/** A plain-value range, kept as doubles and as floats. End may lie below start (a reversed scale).

    The float copies are the ones that normalised/plain conversions use; `lengthFloat` is the difference of
    the two rounded floats. */
struct KorParamRange
{
    constexpr KorParamRange() noexcept = default;

    constexpr KorParamRange (double rangeStart, double rangeEnd) noexcept
        : start (rangeStart),
          end (rangeEnd),
          length (rangeEnd - rangeStart),
          startFloat ((float) rangeStart),
          endFloat ((float) rangeEnd),
          lengthFloat ((float) rangeEnd - (float) rangeStart)
    {
    }

    constexpr bool operator== (const KorParamRange&) const noexcept = default;

    double start = 0.0;
    double end = 1.0;
    double length = 1.0;
    float startFloat = 0.0f;
    float endFloat = 1.0f;
    float lengthFloat = 1.0f;
};
