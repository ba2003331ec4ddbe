#pragma once

#include <bit>
#include <cstdint>

/** What a cubic Lagrange read takes from its delay alone: the whole samples and the four weights. A reader whose
    delay holds still over several reads (a base-rate sample's sub-samples, say) forms it once. */
struct LagrangeDelay
{
    /** The shortest delay accepted: just above -1 sample. */
    static constexpr double minimumDelay = -0.999999;

    LagrangeDelay() = default;

    /** `delay` is limited to [minimumDelay, maximumDelay]; a NaN reads at the maximum. */
    LagrangeDelay (double maximumDelay, double delay) noexcept
    {
        const auto d = delay <= maximumDelay ? (delay >= minimumDelay ? delay : minimumDelay) : maximumDelay;
        whole = static_cast<int> (d); // towards zero, so that delays in (-1, 0) read like 0 to 1
        const auto g = whole + 1 - d;

        weight[0] = (g - 1.0) * g * (g + 1.0) * (1.0 / 6.0);
        weight[1] = -g * (g - 2.0) * (g + 1.0) * 0.5;
        weight[2] = (g - 2.0) * (g + 1.0) * (g - 1.0) * 0.5;
        weight[3] = -(g - 2.0) * (g - 1.0) * g * (1.0 / 6.0);
    }

    int whole = 0;
    double weight[4] { 0.0, 1.0, 0.0, 0.0 };
};

/** A LagrangeDelay that is formed again only when its delay or its maximum moves (in any bit): for a reader whose
    delay holds still over many reads, or whose lines of one length share a delay. */
class HeldLagrangeDelay
{
public:
    const LagrangeDelay& at (double maximumDelay, double delay) noexcept
    {
        const auto delayBits = std::bit_cast<std::uint64_t> (delay);
        const auto maximumBits = std::bit_cast<std::uint64_t> (maximumDelay);
        if (delayBits != heldDelay || maximumBits != heldMaximum || ! formed)
        {
            held = LagrangeDelay { maximumDelay, delay };
            heldDelay = delayBits;
            heldMaximum = maximumBits;
            formed = true;
        }
        return held;
    }

private:
    LagrangeDelay held;
    std::uint64_t heldDelay = 0, heldMaximum = 0;
    bool formed = false;
};

/** The four taps and weights of a cubic Lagrange read from a circular buffer whose every write also stores
    the sample at the following position (so that the tap at the write position holds the newest sample). */
struct LagrangeTaps
{
    /** The shortest delay accepted: just above -1 sample. */
    static constexpr double minimumDelay = LagrangeDelay::minimumDelay;

    /** `delay` is limited to [minimumDelay, maximumDelay]; a NaN reads at the maximum. */
    LagrangeTaps (int writePosition, int length, double maximumDelay, double delay) noexcept
        : LagrangeTaps (writePosition, length, LagrangeDelay { maximumDelay, delay })
    {
    }

    LagrangeTaps (int writePosition, int length, const LagrangeDelay& delay) noexcept
    {
        for (int k = 0; k < 4; ++k)
        {
            const auto p = writePosition - delay.whole - k;
            position[k] = p < 0 ? p + length : p;
            weight[k] = delay.weight[k];
        }
    }

    double sum (const double* buffer) const noexcept
    {
        return weight[0] * buffer[position[0]] + weight[1] * buffer[position[1]] + weight[2] * buffer[position[2]]
               + weight[3] * buffer[position[3]];
    }

    int position[4];
    double weight[4];
};
