#pragma once

#include <array>

/** A 501 x 201 table over two warped axes a and b in [0, 1], dense near 0 where the values change fastest:
    row r holds a = 0.01 u / (1 - 0.99 u) with u = r / 500, column c holds b likewise with u = c / 200. */
struct WarpedTable
{
    static constexpr int rows = 501;
    static constexpr int columns = 201;

    double at (int row, int column) const noexcept
    {
        return entries[static_cast<std::size_t> (row * columns + column)];
    }

    std::array<double, rows * columns> entries;
};

/** The phase delay, in samples, of a one-pole at the normalised frequency b whose corner is at the normalised
    frequency a: atan2 (tan (pi b / 2), tan (pi a / 2)) / (pi b). Column 0 repeats column 1; row 500 is 0.
    Built at the first call, which takes a few milliseconds: make it while constructing, not while playing. */
const WarpedTable& warpedTableA();

/** Twice `warpedTableA`: the delay of the same one-pole there and back. */
const WarpedTable& warpedTableB();

/** Bilinear lookup at a and b, each limited to [0, 1] (a NaN reads as 0). */
double warpedTableLookup (const WarpedTable& table, double a, double b) noexcept;
