#include "dsp/modulators/ModulatorTables.h"

#include <algorithm>

int ScaleTable::snap (int row, int position) noexcept
{
    return semitones[(size_t) std::clamp (row, 1, 24)][(size_t) std::clamp (position, 0, 11)];
}

int RhythmTable::stepCount (int division, int index) noexcept
{
    return stepCounts[(size_t) std::clamp (division, 0, 4)][(size_t) (index & 7)];
}

int TempoDivisions::indexFor (double rate) noexcept
{
    // The rate's text rounds so, in float arithmetic: a typed "1/8" (17/26 as a float, a hair below the
    // boundary) plays "1/8" and not the division before it.
    return std::clamp ((int) ((float) rate * 26.0f + 0.01f), 0, 26);
}
