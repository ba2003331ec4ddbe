#pragma once

#include <array>

/** Equally spaced samples of a function, read with linear interpolation.

    The argument x sits at position (x - origin) * entriesPerUnit. Positions are limited to the table (a NaN
    reads the first entry), and the last entry, having no upper neighbour, is its own. */
class InterpolatedTable
{
public:
    constexpr InterpolatedTable (const double* tableEntries, int numEntries, double tableOrigin,
                                 double tableEntriesPerUnit) noexcept
        : entries (tableEntries), size (numEntries), origin (tableOrigin), entriesPerUnit (tableEntriesPerUnit)
    {
    }

    double operator() (double x) const noexcept { return atPosition ((x - origin) * entriesPerUnit); }

    /** Reads at a position already scaled to entries. */
    double atPosition (double position) const noexcept
    {
        const auto last = static_cast<double> (size - 1);
        position = position >= 0.0 ? (position < last ? position : last) : 0.0;

        const auto index = static_cast<int> (position);
        const auto fraction = position - index;
        const auto lower = entries[index];
        const auto upper = index + 1 < size ? entries[index + 1] : lower;
        return lower + fraction * (upper - lower);
    }

    const double* getEntries() const noexcept { return entries; }
    int getSize() const noexcept { return size; }

private:
    const double* entries;
    int size;
    double origin;
    double entriesPerUnit;
};

/** tan (pi / 2 * x) at x = i / 2000 - 1, for i from 0 to 4000; the ends hold the values at -0.9999 and 0.9999
    (about -6366.2 and 6366.2) in place of the poles. */
extern const std::array<double, 4001> tanPrewarpEntries;

/** 2^x at x = i / 200 - 10, for i from 0 to 4000. */
extern const std::array<double, 4001> exp2Entries;

/** The pre-warped integrator gain g = tan (pi / 2 * c) of a normalised cutoff c in [-1, 1]. */
inline constexpr InterpolatedTable tanPrewarpTable { tanPrewarpEntries.data(), 4001, -1.0, 2000.0 };

/** 2^x for x in [-10, 10]. */
inline constexpr InterpolatedTable exp2Table { exp2Entries.data(), 4001, -10.0, 200.0 };
