#pragma once

#include "core/params/Params.h"

#include <algorithm>

/** What the tempo delays read of the host's timing, once per block or per coefficient update. */
struct DelayTiming
{
    /** Reads the engine's timing block; the tempo is taken as at least 30 bpm. */
    static DelayTiming read (const EngineTiming& timing) noexcept
    {
        const auto relaxed = std::memory_order_relaxed;
        DelayTiming t;
        t.bpm = std::max (timing.tempo.load (relaxed), 30.0);
        t.playing = timing.isPlaying.load (relaxed);
        t.restarted = timing.playStarted.load (relaxed) || timing.positionJumped.load (relaxed);
        t.wholeNotes = timing.wholeNotePosition.load (relaxed);
        t.samplesPerTwoBeats = timing.samplesPerTwoBeats.load (relaxed);
        return t;
    }

    double bpm = 120.0;
    bool playing = false;
    bool restarted = false;  ///< playback started or the position jumped in this block
    double wholeNotes = 0.0; ///< host position in whole notes
    double samplesPerTwoBeats = 44100.0;
};

/** The timing of a filter that nobody has wired yet: 120 bpm, stopped. */
inline const EngineTiming& idleEngineTiming() noexcept
{
    static const EngineTiming timing;
    return timing;
}

/** The DIV factor: 1.5 (dotted) at -1, 1 at 0, 2/3 (triplet) at +1. */
inline double divisionFactor (double v) noexcept
{
    return v * 0.08333333333333333 * v - v * 0.4166666666666667 + 1.0;
}
