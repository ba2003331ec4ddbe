#pragma once

#include "dsp/blocks/DSPCap.h"

#include <algorithm>
#include <atomic>
#include <cmath>

/** A peak meter with instant attack and a slow release, updated once per block.

    The owner raises `blockPeak` to the largest absolute sample of the block, calls `process` at the block's end
    and clears `blockPeak` at the next block start. The held value is published to the display target; a peak
    above 1.0 sets the clip flag, which only the editor clears. */
class AudioMeter : public DSPCap
{
public:
    AudioMeter() = default;

    /** Where the held value and the clip flag are published; either may be null. */
    void setTargets (std::atomic<float>* display, std::atomic<bool>* clip) noexcept
    {
        displayTarget = display;
        clipFlag = clip;
    }

    /** Sets the number of updates per second (sample rate / block size) and derives the release coefficient,
        1000 / (rate * release time in ms), at most 1. */
    void setUpdateRate (double updatesPerSecond) noexcept
    {
        releaseCoefficient = std::min (1.0, 1000.0 / (updatesPerSecond * releaseTimeMs));
    }

    /** Updates the held value from the block peak, publishes it and returns it. */
    double process() override
    {
        if (blockPeak >= heldValue)
            heldValue = blockPeak;
        else
            heldValue = (1.0 - releaseCoefficient) * heldValue + releaseCoefficient * blockPeak;

        if (displayTarget != nullptr)
            displayTarget->store (static_cast<float> (heldValue), std::memory_order_relaxed);

        if (blockPeak > 1.0 && clipFlag != nullptr)
            clipFlag->store (true, std::memory_order_relaxed);

        return heldValue;
    }

    double getHeldValue() const noexcept { return heldValue; }
    double getReleaseCoefficient() const noexcept { return releaseCoefficient; }

    /** Raises the block peak to |x|. */
    void addSample (double x) noexcept { blockPeak = std::max (blockPeak, std::abs (x)); }

    /** The largest absolute sample of the current block. */
    double blockPeak = 0.0;

private:
    static constexpr double releaseTimeMs = 450.0;

    double heldValue = 0.0;
    double releaseCoefficient = 0.006449987402368355; // 44100 / 128 updates per second
    std::atomic<float>* displayTarget = nullptr;
    std::atomic<bool>* clipFlag = nullptr;
};
