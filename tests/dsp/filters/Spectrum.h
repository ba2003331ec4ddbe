#pragma once

#include <cmath>
#include <numbers>
#include <vector>

/** Amplitude of the component of `signal` at `hz` (sampled at `rate`), from `start` on. */
inline double amplitudeAt (const std::vector<double>& signal, double hz, double rate, size_t start = 0)
{
    const auto omega = 2.0 * std::numbers::pi * hz / rate;
    double re = 0.0, im = 0.0;
    for (size_t i = start; i < signal.size(); ++i)
    {
        re += signal[i] * std::cos (omega * static_cast<double> (i));
        im += signal[i] * std::sin (omega * static_cast<double> (i));
    }
    return 2.0 * std::hypot (re, im) / static_cast<double> (signal.size() - start);
}

inline double decibels (double ratio)
{
    return 20.0 * std::log10 (ratio);
}

/** The frequency between `low` and `high` (in steps of `step`) at which `signal` is strongest. */
inline double strongestFrequency (const std::vector<double>& signal, double rate, double low, double high, double step,
                                  size_t start = 0)
{
    auto best = low;
    auto bestAmplitude = 0.0;
    for (auto hz = low; hz <= high; hz += step)
        if (const auto a = amplitudeAt (signal, hz, rate, start); a > bestAmplitude)
        {
            bestAmplitude = a;
            best = hz;
        }
    return best;
}
