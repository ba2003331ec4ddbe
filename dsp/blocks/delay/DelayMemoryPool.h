#pragma once

#include <cstddef>
#include <memory>

/** The delay memory of one filter slot: two halves of equal size, in which the delay lines of the slot's two
    filter instances are seated one after another.

    A new filter pair is seated in the half that the old pair is not using: flipping the halves and re-seating
    is what clears a line, so the memory is never cleared. Lines hide the samples that they have not written
    themselves (see `DelayLine`). The halves are allocated uninitialised and stay untouched until written. */
class DelayMemoryPool
{
public:
    DelayMemoryPool() = default;

    /** Sizes both halves for `seconds` of delay at the given rate and factor:
        (integer part of sampleRate) * factor * seconds doubles each. Returns false, changing nothing, when
        the size is unchanged; otherwise allocates two new halves (not cleared), makes half 0 active, empties
        it and returns true. This is the one allocation allowed on the audio thread. When the memory cannot be
        had, the pool is left empty (size 0) and every claim fails. */
    bool resize (double sampleRate, int factor, int seconds);

    /** Makes the other half active and empty. */
    void flip() noexcept;

    /** Takes `length` doubles from the active half, or returns nullptr, taking nothing, when they do not fit. */
    double* claim (std::size_t length) noexcept;

    std::size_t getSize() const noexcept { return size; }
    std::size_t getFill() const noexcept { return fill; }
    int getLineCount() const noexcept { return lineCount; }
    int getActiveHalf() const noexcept { return activeHalf; }
    const double* getHalf (int half) const noexcept { return halves[half].get(); }

private:
    int activeHalf = 0;
    std::unique_ptr<double[]> halves[2];
    std::size_t size = 0;
    std::size_t fill = 0;
    int lineCount = 0;
};
