#pragma once

/** One segment of the follower's and the ADSR's envelopes: from `start` to `end` over a time, along
    3p / (2p + 1) of the elapsed fraction p, so that it moves fast at first and arrives at p = 1. */
struct EnvelopeSegment
{
    double start = 0.0;
    double end = 0.0;
    int samplesDone = 0;

    void begin (double from, double to) noexcept
    {
        start = from;
        end = to;
        samplesDone = 0;
    }

    /** The value at the current sample of a segment lasting `lengthSamples` (time × rate, above 0). */
    double next (double lengthSamples) noexcept
    {
        const auto p = (double) samplesDone++ / lengthSamples;
        return start + (end - start) * p / (0.6666666666666667 * p + 0.33333333333333326);
    }

    /** Whether the value last returned was at or past the segment's end. */
    bool hasEnded (double lengthSamples) const noexcept { return samplesDone - 1 >= lengthSamples; }
};
