#pragma once

#include <array>

/** The sequencer's stock patterns, in families of ten. Columns 0 to 15 are the normalised values of the
    16 steps, column 16 the normalised value of the step shape; every entry lies in 0..1. */
struct SequencerPatternTable
{
    static constexpr int numPatterns = 100;
    static constexpr int numColumns = 17;
    static constexpr int shapeColumn = 16;

    using Row = std::array<double, numColumns>;
    static const std::array<Row, numPatterns> rows;
};
