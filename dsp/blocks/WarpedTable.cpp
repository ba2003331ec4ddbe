/*
 * Tabulates the phase delay of a one-pole over two warped frequency axes and reads it back
 * bilinearly. Each table is built once, on the first call of its accessor, and kept in a static.
 * The lookup undoes the warp used in building, so whole positions fall on table entries.
 */
#include "dsp/blocks/WarpedTable.h"

#include <cmath>
#include <memory>
#include <numbers>

namespace
{
/** The value on a warped axis at position u in [0, 1]: the inverse of the lookup's u = x / (0.99 x + 0.01). */
double unwarp (double u)
{
    return 0.01 * u / (1.0 - 0.99 * u);
}

std::unique_ptr<WarpedTable> makePhaseDelayTable (double scale)
{
    auto table = std::make_unique<WarpedTable>();
    constexpr auto pi = std::numbers::pi;

    for (int row = 0; row < WarpedTable::rows; ++row)
    {
        const auto a = unwarp (row / 500.0);
        // Column 0 stands for b = 0, which would divide by zero, so it is skipped here and copied
        // from column 1 after the loop.
        for (int column = 1; column < WarpedTable::columns; ++column)
        {
            const auto b = unwarp (column / 200.0);
            const auto value = row == WarpedTable::rows - 1
                                   ? 0.0 // the corner at Nyquist: no delay
                                   : std::atan2 (std::tan (pi * b / 2.0), std::tan (pi * a / 2.0)) / (pi * b);
            table->entries[static_cast<std::size_t> (row * WarpedTable::columns + column)] = scale * value;
        }

        table->entries[static_cast<std::size_t> (row * WarpedTable::columns)] = table->at (row, 1);
    }

    return table;
}

double warpedPosition (double x, double size)
{
    // A NaN fails the first comparison and becomes 0. With size 200, x = 0.01 lands near 100.5,
    // about halfway along the axis.
    x = x >= 0.0 ? (x < 1.0 ? x : 1.0) : 0.0;
    return x / (0.99 * x + 0.01) * size;
}
} // namespace

const WarpedTable& warpedTableA()
{
    static const auto table = makePhaseDelayTable (1.0);
    return *table;
}

const WarpedTable& warpedTableB()
{
    static const auto table = makePhaseDelayTable (2.0);
    return *table;
}

double warpedTableLookup (const WarpedTable& table, double a, double b) noexcept
{
    const auto bPosition = warpedPosition (b, 200.0);
    const auto j = static_cast<int> (bPosition);
    const auto fb = bPosition - j;
    // At b = 1 the position reaches 200, so the upper neighbour is held at the last column.
    const auto j1 = std::min (j + 1, 200);

    const auto aPosition = warpedPosition (a, 500.0);
    const auto i = static_cast<int> (aPosition);
    const auto fa = aPosition - i;
    const auto i1 = std::min (i + 1, 500);

    return ((1.0 - fa) * table.at (i, j) + fa * table.at (i1, j)) * (1.0 - fb)
           + ((1.0 - fa) * table.at (i, j1) + fa * table.at (i1, j1)) * fb;
}
