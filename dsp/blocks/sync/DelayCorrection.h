#pragma once

/** The phase delay, in samples, that a comb's one-pole damping filter y = (1 - a) x + a y[n - 1] adds at the
    comb's frequency, for a damping coefficient a in [0, 1] and the frequency as the normalised cutoff
    b = 2 f / fs_os. Combs subtract it from their loop length to stay in tune.
    Read from a 101 x 401 table built at the first call: make that call while constructing, not while playing. */
double delayCorrectionLookup (double a, double b) noexcept;

/** Builds the table behind `delayCorrectionLookup` now, if it is not built yet. */
void prepareDelayCorrectionTable();

/** The entry [row][column] of that table (row: a = row / 100; column: warped frequency). */
double delayCorrectionEntry (int row, int column) noexcept;

/** -2 pi / ln 2, so that 2^(onePoleExponent * x) = e^(-2 pi x): with x = 2 f / fs, the coefficient of a one-pole whose
    corner is 2 f Hz. */
inline constexpr double onePoleExponent = -9.064720283654388;
