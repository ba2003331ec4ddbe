/*
 * Hands out clean delay memory by switching between two buffers: each read zeroes a stretch of the
 * idle one, and a swap zeroes only what remains, so it costs less the more reads came before it.
 */
#include "dsp/blocks/delay/SwapDelayBuffer.h"

#include <algorithm>

SwapDelayBuffer::SwapDelayBuffer()
{
    for (auto& memory : memories)
        memory.assign (static_cast<std::size_t> (capacity), 0.0);

    cleanFrom[0] = capacity;
    cleanFrom[1] = 0;
    swap();
}

void SwapDelayBuffer::clearStep() noexcept
{
    const auto from = cleanFrom[next];
    if (from >= capacity)
        return;

    // A step of 21 divides 65541 evenly, so 3121 steps zero the whole idle memory.
    const auto count = std::min (clearStepSize, capacity - from);
    std::fill_n (memories[next].data() + from, count, 0.0);
    cleanFrom[next] = from + count;
}

void SwapDelayBuffer::swap() noexcept
{
    if (! dirty && cleanFrom[inUse] == capacity && cleanFrom[next] == 0)
    {
        active = memories[inUse].data();
        dirty = false;
        return;
    }

    std::fill (memories[next].data() + cleanFrom[next], memories[next].data() + capacity, 0.0);
    std::swap (next, inUse);
    cleanFrom[inUse] = capacity;
    // The retired memory still holds old samples, so its clearing starts over at 0.
    cleanFrom[next] = 0;
    active = memories[inUse].data();
    dirty = false;
}

double SwapDelayBuffer::read (double delay) noexcept
{
    return read (delayFor (delay));
}

double SwapDelayBuffer::read (const LagrangeDelay& delay) noexcept
{
    clearStep();
    return LagrangeTaps { writePosition, length, delay }.sum (active);
}
