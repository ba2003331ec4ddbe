#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <chrono>
#include <cmath>

/** A stress loop runs for its number of rounds or for its time, whichever ends first, so that a slow build
    (a sanitizer's) still finishes within the test's deadline. */
class RoundBudget
{
public:
    RoundBudget (int maximumRounds, std::chrono::milliseconds maximumTime)
        : rounds (maximumRounds), end (std::chrono::steady_clock::now() + maximumTime)
    {
    }

    /** True while another round may start; counts it. */
    bool next()
    {
        if (done >= rounds || (done > 0 && std::chrono::steady_clock::now() > end))
            return false;

        ++done;
        return true;
    }

    int roundsDone() const noexcept { return done; }

    /** When the time runs out. */
    std::chrono::steady_clock::time_point deadline() const noexcept { return end; }

private:
    int rounds, done = 0;
    std::chrono::steady_clock::time_point end;
};

/** Whether every sample of the first `channels` channels is a finite number. */
inline bool allFinite (const juce::AudioBuffer<float>& buffer, int channels)
{
    for (int channel = 0; channel < std::min (channels, buffer.getNumChannels()); ++channel)
        for (int i = 0; i < buffer.getNumSamples(); ++i)
            if (! std::isfinite (buffer.getSample (channel, i)))
                return false;

    return true;
}

/** Fills the first `channels` channels with a sine of `cycles` per block, the rest with silence. */
inline void fillWithSine (juce::AudioBuffer<float>& buffer, int channels, float cycles = 8.0f, float level = 0.5f)
{
    buffer.clear();
    const auto step = juce::MathConstants<float>::twoPi * cycles / (float) std::max (1, buffer.getNumSamples());

    for (int channel = 0; channel < std::min (channels, buffer.getNumChannels()); ++channel)
        for (int i = 0; i < buffer.getNumSamples(); ++i)
            buffer.setSample (channel, i, level * std::sin (step * (float) i));
}
