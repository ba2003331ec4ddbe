#include "dsp/blocks/delay/DelayMemoryPool.h"

#include <new>

bool DelayMemoryPool::resize (double sampleRate, int factor, int seconds)
{
    const auto newSize =
        static_cast<std::size_t> (sampleRate) * static_cast<std::size_t> (factor) * static_cast<std::size_t> (seconds);
    if (newSize == size)
        return false;

    for (auto& half : halves)
        half.reset();

    // Left uninitialised: the pages stay untouched until written. Without the memory the pool stays empty, its
    // lines run on their spare samples, and the next resize tries again; nothing throws on the audio thread.
    auto first = std::unique_ptr<double[]> (new (std::nothrow) double[newSize]);
    auto second = std::unique_ptr<double[]> (new (std::nothrow) double[newSize]);
    const auto allocated = first != nullptr && second != nullptr;
    if (allocated)
    {
        halves[0] = std::move (first);
        halves[1] = std::move (second);
    }

    size = allocated ? newSize : 0;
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
