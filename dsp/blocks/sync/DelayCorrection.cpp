/*
 * Tabulates a one-pole filter's phase delay over its coefficient and a warped frequency, and
 * answers lookups by blending the four surrounding entries. Whichever function runs first builds
 * the table; later calls only read it. The warp in the builder and its inverse in the lookup must
 * change together.
 */
#include "dsp/blocks/sync/DelayCorrection.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <numbers>

namespace
{
constexpr int rows = 101;
constexpr int columns = 401;

using Table = std::array<double, rows * columns>;

std::unique_ptr<Table> makeTable()
{
    auto table = std::make_unique<Table>();

    for (int row = 0; row < rows; ++row)
    {
        const auto a = row / 100.0;
        // Column 0 would divide by a zero omega, so it copies column 1 below.
        for (int column = 1; column < columns; ++column)
        {
            const auto u = column / 400.0;
            // Crowds the columns towards low frequencies: column 200 lies at 0.045 / 0.545, about
            // 0.083 of pi, not at half.
            const auto omega = std::numbers::pi * (0.09 * u / (1.0 - 0.91 * u));
            const auto delay = std::atan2 (a * std::sin (omega), 1.0 - a * std::cos (omega)) / omega;
            (*table)[static_cast<std::size_t> (row * columns + column)] =
                row == rows - 1 ? 0.0 : std::round (delay * 1.0e8) / 1.0e8;
        }

        (*table)[static_cast<std::size_t> (row * columns)] = (*table)[static_cast<std::size_t> (row * columns + 1)];
    }

    return table;
}

const Table& table()
{
    static const auto instance = makeTable();
    return *instance;
}
} // namespace

void prepareDelayCorrectionTable()
{
    table();
}

double delayCorrectionEntry (int row, int column) noexcept
{
    return table()[static_cast<std::size_t> (row * columns + column)];
}

double delayCorrectionLookup (double a, double b) noexcept
{
    const auto& t = table();
    const auto at = [&t] (int row, int column) { return t[static_cast<std::size_t> (row * columns + column)]; };

    // The comparison sends NaN to 0 as well, which keeps the integer casts below defined.
    a = a >= 0.0 ? std::min (a, 1.0) : 0.0;
    b = b >= 0.0 ? std::min (b, 1.0) : 0.0;

    const auto rowPosition = 100.0 * a;
    const auto r = static_cast<int> (rowPosition);
    // At a = 1, r is already 100, so both rows are the last.
    const auto r2 = std::min (r + 1, 100);
    const auto fa = rowPosition - r;

    const auto columnPosition = 400.0 * b / (0.91 * b + 0.09);
    const auto j = static_cast<int> (columnPosition);
    const auto j2 = std::min (j + 1, 400);
    const auto fb = columnPosition - j;

    return (1.0 - fb) * ((1.0 - fa) * at (r, j) + fa * at (r2, j)) + fb * ((1.0 - fa) * at (r, j2) + fa * at (r2, j2));
}
