#pragma once

#include <algorithm>
#include <array>
#include <cmath>

/** 2^t for the cutoff scale of a filter slot, t in [-25, 25], in 4096 steps with linear interpolation.

    The entries are held to ten decimal places, as the slot's frequency law was tuned with them.
*/
class CutoffExponentTable
{
public:
    static constexpr int size = 4096;
    static constexpr double entriesPerUnit = 81.9;
    static constexpr double lowestExponent = -25.0;

    static const CutoffExponentTable& get()
    {
        static const CutoffExponentTable table;
        return table;
    }

    /** 2^t for t in [-25, 25]; arguments outside are held at the ends. */
    double exp2 (double t) const noexcept
    {
        const auto position = std::clamp ((t - lowestExponent) * entriesPerUnit, 0.0, (double) (size - 1));
        const auto index = (int) position;
        const auto fraction = position - (double) index;
        const auto upper = index + 1 < size ? index + 1 : index;
        return entries[(size_t) index] + fraction * (entries[(size_t) upper] - entries[(size_t) index]);
    }

    double operator[] (int index) const noexcept { return entries[(size_t) index]; }

private:
    CutoffExponentTable()
    {
        for (int i = 0; i < size; ++i)
            entries[(size_t) i] = std::round (std::exp2 (50.0 * i / 4095.0 - 25.0) * 1.0e10) / 1.0e10;
    }

    std::array<double, size> entries {};
};
