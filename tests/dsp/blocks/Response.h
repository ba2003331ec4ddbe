#pragma once

#include <cmath>
#include <functional>
#include <numbers>

/** The steady-state gain of a system at one frequency, measured with a sine: `tick` takes one input sample and
    returns one output sample; `frequency` is normalised, 1 being the Nyquist frequency of the rate it runs at.
    The sine's amplitude is small, so that saturating stages answer like their linear core. */
inline double gainAt (const std::function<double (double)>& tick, double frequency, double amplitude = 1.0e-3)
{
    const auto omega = std::numbers::pi * frequency;
    const auto settle = static_cast<int> (40.0 / frequency) + 20000;
    const auto measure = static_cast<int> (std::round (200.0 / frequency) * 2.0 / 2.0) + 2000;

    for (int n = 0; n < settle; ++n)
        tick (amplitude * std::sin (omega * n));

    auto inPhase = 0.0, quadrature = 0.0;
    // Whole periods where possible, so that the correlation does not leak.
    const auto periods = std::max (1.0, std::floor (measure * frequency / 2.0));
    const auto length = static_cast<int> (std::round (periods * 2.0 / frequency));
    for (int n = settle; n < settle + length; ++n)
    {
        const auto y = tick (amplitude * std::sin (omega * n));
        inPhase += y * std::sin (omega * n);
        quadrature += y * std::cos (omega * n);
    }

    return 2.0 * std::hypot (inPhase, quadrature) / (length * amplitude);
}

inline double decibels (double gain)
{
    return 20.0 * std::log10 (gain);
}

inline double gainDbAt (const std::function<double (double)>& tick, double frequency, double amplitude = 1.0e-3)
{
    return decibels (gainAt (tick, frequency, amplitude));
}
