#pragma once

#include "dsp/blocks/delay/LagrangeTaps.h"

#include <vector>

/** A delay buffer that owns two memories: one in use, while the other is zeroed a little at every read, so
    that `swap` can start afresh on clean memory without a burst of clearing.

    The owner writes its samples itself, at `writePosition` of `active`, and marks the buffer `dirty` once it
    has written; reads interpolate like `DelayLine::read` over the whole buffer (unwritten memory is zero). */
class SwapDelayBuffer
{
public:
    static constexpr int capacity = 65541;
    static constexpr int clearStepSize = capacity / 3200 + 1;

    /** Allocates and zeroes both memories and puts the first in use. */
    SwapDelayBuffer();

    /** Puts clean memory in use, unless the memory in use is still untouched. */
    void swap() noexcept;

    /** Zeroes the next few samples of the memory that is not in use. */
    void clearStep() noexcept;

    /** One `clearStep`, then the value `delay` samples behind the write position (limited to the length). */
    double read (double delay) noexcept;

    /** As `read`, with a delay formed beforehand for this buffer's length by `delayFor`. */
    double read (const LagrangeDelay& delay) noexcept;

    /** A delay for `read`, limited as `read (double)` limits it. */
    LagrangeDelay delayFor (double delay) const noexcept { return { length - 5.0, delay }; }

    double* active = nullptr;
    int length = capacity;
    int writePosition = 0;
    bool dirty = false;

private:
    std::vector<double> memories[2];
    int cleanFrom[2] {}; // each memory is zero from this index to its end
    int next = 1;
    int inUse = 0;
};
