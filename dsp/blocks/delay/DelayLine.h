#pragma once

#include "dsp/blocks/delay/LagrangeTaps.h"

#include <array>

class DelayMemoryPool;

/** A circular delay line seated in a `DelayMemoryPool`, read with cubic Lagrange interpolation.

    Every write stores the sample at its own position and again at the next one, so that an integer delay of
    n samples returns the input of exactly n samples ago and delays just below 0 stay meaningful.

    Until the write position first wraps, a read counts only the taps that this line has written since it was
    seated: what an earlier line left in the pool is never heard. A line that does not fit in its pool's active
    half (or has no pool) runs on a few samples of its own, so that it stays safe to use. */
class DelayLine
{
public:
    DelayLine();

    /** The shortest delay that `read` accepts: just above -1 sample. */
    static constexpr double minimumDelay = LagrangeTaps::minimumDelay;

    void setPool (DelayMemoryPool* newPool) noexcept { pool = newPool; }

    /** Makes room for delays up to `samples` and seats the line, unless the length is unchanged. */
    void setLength (int samples);

    /** Takes the line's memory from the pool's active half, afresh and empty of its own samples.
        Returns false when it did not fit and the line runs on its spare samples. */
    bool seat();

    void write (double x) noexcept
    {
        buffer[position] = x;
        position = position + 1 < length ? position + 1 : 0;
        buffer[position] = x;
        wrapped = wrapped || position == 0;
    }

    /** The input of `delay` samples ago, limited to [minimumDelay, getMaximumDelay()]. */
    double read (double delay) const noexcept;

    /** The same read with its weights formed once, for a delay that holds over several reads: `delay` must be
        formed with this line's getMaximumDelay(). */
    double read (const LagrangeDelay& delay) const noexcept
    {
        const LagrangeTaps taps { position, length, delay };
        return wrapped ? taps.sum (buffer) : readBeforeWrap (taps);
    }

    /** The same read, its weights kept in `held` from one read to the next while the delay holds. */
    double read (double delay, HeldLagrangeDelay& held) const noexcept { return read (held.at (maximumDelay, delay)); }

    double getMaximumDelay() const noexcept { return maximumDelay; }
    int getLength() const noexcept { return length; }
    bool isSeatedInPool() const noexcept { return buffer != spare.data(); }

private:
    double readBeforeWrap (const LagrangeTaps& taps) const noexcept;

    static constexpr int spareLength = 8;
    static constexpr int guardSamples = 5;

    DelayMemoryPool* pool = nullptr;
    double* buffer = nullptr;
    int requestedLength = 0;
    int length = 0;
    double maximumDelay = 0.0;
    int position = 0;
    bool wrapped = false;
    std::array<double, spareLength> spare {};
};
