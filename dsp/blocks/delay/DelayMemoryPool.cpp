#include "dsp/blocks/delay/DelayMemoryPool.h"

#include <new>
#include <utility>

std::size_t DelayMemoryPool::sizeFor (double sampleRate, int factor, int seconds) noexcept
{
    return static_cast<std::size_t> (sampleRate) * static_cast<std::size_t> (factor)
           * static_cast<std::size_t> (seconds);
}

DelayMemoryPool::Memory DelayMemoryPool::allocate (std::size_t size)
{
    // Left uninitialised: the pages stay untouched until written. Without the memory the result is empty: a pool
    // given it runs its lines on their spare samples, and nothing throws.
    Memory result;
    result.halves[0] = std::unique_ptr<double[]> (new (std::nothrow) double[size]);
    result.halves[1] = std::unique_ptr<double[]> (new (std::nothrow) double[size]);
    if (result.halves[0] == nullptr || result.halves[1] == nullptr)
        return {};

    result.size = size;
    return result;
}

void DelayMemoryPool::exchange (Memory& other) noexcept
{
    std::swap (memory.halves[0], other.halves[0]);
    std::swap (memory.halves[1], other.halves[1]);
    std::swap (memory.size, other.size);
    activeHalf = 0;
    fill = 0;
    lineCount = 0;
}

bool DelayMemoryPool::resize (double sampleRate, int factor, int seconds)
{
    const auto newSize = sizeFor (sampleRate, factor, seconds);
    if (newSize == memory.size)
        return false;

    // The old halves go before the new ones are made, so that the two are never held together.
    memory = {};
    auto fresh = allocate (newSize);
    exchange (fresh);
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
    if (memory.halves[activeHalf] == nullptr || length > memory.size - fill)
        return nullptr;

    auto* start = memory.halves[activeHalf].get() + fill;
    fill += length;
    ++lineCount;
    return start;
}
