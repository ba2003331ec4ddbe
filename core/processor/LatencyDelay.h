#pragma once

#include <array>

/** Delays up to two channels by the plug-in's latency of 7 samples: the path of the host's bypass. */
class LatencyDelay
{
public:
    static constexpr int samples = 7;

    void clear() noexcept
    {
        for (auto& ring : rings)
            ring.fill (0.0f);
        positions.fill (0);
    }

    /** Replaces each sample of `data` by the one that went in 7 samples earlier on the same channel. */
    void process (int channel, float* data, int numSamples) noexcept
    {
        auto& ring = rings[(size_t) channel];
        auto& position = positions[(size_t) channel];

        for (int i = 0; i < numSamples; ++i)
        {
            const auto input = data[i];
            data[i] = ring[(size_t) position];
            ring[(size_t) position] = input;
            position = position == samples - 1 ? 0 : position + 1;
        }
    }

private:
    std::array<std::array<float, samples>, 2> rings {};
    std::array<int, 2> positions {};
};
