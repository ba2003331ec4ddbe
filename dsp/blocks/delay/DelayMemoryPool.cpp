#include "dsp/blocks/delay/DelayMemoryPool.h"

bool DelayMemoryPool::resize (double sampleRate, int factor, int seconds)
{
    const auto newSize =
        static_cast<std::size_t> (sampleRate) * static_cast<std::size_t> (factor) * static_cast<std::size_t> (seconds);
    if (newSize == size)
        return false;

    for (auto& half : halves)
    {
        half.reset();
        half.reset (new double[newSize]); // left uninitialised: the pages stay untouched until written
    }

    size = newSize;
    activeHalf = 0;
    fill = 0;
    lineCount = 0;
    return true;
}

void DelayMemoryPool::flip() noexcept
{
    activeHalf = 1 - activeHalf;
    fill = 0;
    lineCount = 0;
}

double* DelayMemoryPool::claim (std::size_t length) noexcept
{
    if (halves[activeHalf] == nullptr || length > size - fill)
        return nullptr;

    auto* start = halves[activeHalf].get() + fill;
    fill += length;
    ++lineCount;
    return start;
}
