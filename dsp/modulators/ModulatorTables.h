#pragma once

#include <array>

/** Scale quantisation shared by the meta knob and the random generator.
    Row r maps a semitone position 0..11 within an octave to the tone it snaps to; 12 is the next
    octave's root. Row 0 ("off") is never read: a quantize setting of 0 leaves the value alone. */
struct ScaleTable
{
    static const std::array<std::array<int, 12>, 25> semitones;

    /** The tone for `row` (clamped to 1..24) and semitone position `position` (clamped to 0..11). */
    static int snap (int row, int position) noexcept;
};

/** Steps per cycle of the random generator: one row per division setting ("sub" to "prime"). */
struct RhythmTable
{
    static const std::array<std::array<int, 8>, 5> stepCounts;

    static int stepCount (int division, int index) noexcept;
};

/** The tempo divisions of the synced sequencer and random generator, in cycles per whole note,
    in the order of the rate texts "32", "16", ... "1/64" (not sorted by speed). */
struct TempoDivisions
{
    static const std::array<double, 27> cyclesPerWholeNote;

    /** The division a rate value 0..1 plays: the one that `KorParamShapeSeqRate` shows for it. */
    static int indexFor (double rate) noexcept;

    static double cyclesFor (double rate) noexcept { return cyclesPerWholeNote[(size_t) indexFor (rate)]; }
};

/** One row of the pitch detector's range setting ("Low", "Mid", "Hi"). */
struct PitchDetectorRange
{
    int decimation;
    double lowpassHz, trackingHz, highpassHz, minimumHz, maximumHz;

    static const std::array<PitchDetectorRange, 3> table;
};
