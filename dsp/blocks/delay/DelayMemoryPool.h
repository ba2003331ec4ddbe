#pragma once

#include <cstddef>
#include <memory>

/** The delay memory of one filter slot: two halves of equal size, in which the delay lines of the slot's two
    filter instances are seated one after another.

    A new filter pair is seated in the half that the old pair is not using: flipping the halves and re-seating
    is what clears a line, so the memory is never cleared. Lines hide the samples that they have not written
    themselves (see `DelayLine`). The halves are allocated uninitialised and stay untouched until written;
    they are made away from the audio thread, which only exchanges them (see `exchange`). */
class DelayMemoryPool
{
public:
    /** Two halves of memory for a pool, made where allocating is allowed and handed to the pool whole. */
    struct Memory
    {
        std::unique_ptr<double[]> halves[2];
        std::size_t size = 0; ///< doubles in each half; 0 when there are none
    };

    DelayMemoryPool() = default;

    /** The doubles in each half for `seconds` of delay: (integer part of sampleRate) * factor * seconds. */
    static std::size_t sizeFor (double sampleRate, int factor, int seconds) noexcept;

    /** Two halves of `size` doubles, not cleared, so that their pages stay untouched until written. When the
        memory cannot be had, the result is empty (size 0). Allocates: never on the audio thread. */
    static Memory allocate (std::size_t size);

    /** Takes the halves of `memory` in place of its own, which it hands back in `memory`; makes half 0 active
        and empty. Neither allocates nor frees: this is how the audio thread resizes a pool. */
    void exchange (Memory& memory) noexcept;

    /** Sizes both halves for `seconds` of delay at the given rate and factor (see `sizeFor`). Returns false,
        changing nothing, when the size is unchanged; otherwise allocates two new halves (not cleared), frees the
        old ones, makes half 0 active and empty and returns true. When the memory cannot be had, the pool is left
        empty (size 0) and every claim fails. Allocates and frees: never on the audio thread. */
    bool resize (double sampleRate, int factor, int seconds);

    /** Makes the other half active and empty. */
    void flip() noexcept;

    /** Takes `length` doubles from the active half, or returns nullptr, taking nothing, when they do not fit. */
    double* claim (std::size_t length) noexcept;

    std::size_t getSize() const noexcept { return memory.size; }
    std::size_t getFill() const noexcept { return fill; }
    int getLineCount() const noexcept { return lineCount; }
    int getActiveHalf() const noexcept { return activeHalf; }
    const double* getHalf (int half) const noexcept { return memory.halves[half].get(); }

private:
    int activeHalf = 0;
    Memory memory;
    std::size_t fill = 0;
    int lineCount = 0;
};
