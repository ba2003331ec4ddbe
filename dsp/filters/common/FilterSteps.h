#pragma once

#include <algorithm>

/** Per-sample steps that several of the filter algorithms are built from. */
namespace filtersteps
{
/** Trapezoidal integrator whose sum is clamped to +-limit and bent by a cubic of strength `strength`.
    `step` is the integrator input already multiplied by the pre-warped gain g. Returns the shaped sum. */
inline double saturatingIntegrate (double& state, double step, double strength, double limit) noexcept
{
    const auto sum = std::clamp (state + step, -limit, limit);
    // sum (1 - strength sum^2) as sum - (strength sum) sum^2: the two products run side by side, which takes one
    // operation off the path that chained stages wait on; the value is the same to rounding.
    const auto shaped = sum - (strength * sum) * (sum * sum);
    state = shaped + step;
    return shaped;
}

/** Trapezoidal one-pole low-pass; `gain` is g and `inverse` is 1 / (1 + g). */
inline double onePoleLowpass (double x, double& state, double gain, double inverse) noexcept
{
    const auto lowpass = (gain * x + state) * inverse;
    const auto step = gain * (x - lowpass);
    const auto y = step + state;
    state += 2.0 * step;
    return y;
}

/** Trapezoidal one-pole high-pass; `gain` is g and `inverse` is 1 / (1 + g). */
inline double onePoleHighpass (double x, double& state, double gain, double inverse) noexcept
{
    const auto highpass = (x - state) * inverse;
    state += 2.0 * gain * highpass;
    return highpass;
}
} // namespace filtersteps

namespace filtersteps
{
/** Clamp to +-1.16666666666, then v - 0.05665279428 v^7: symmetric, with zero slope at the limit. */
inline double septicSoftClip (double v) noexcept
{
    const auto w = std::clamp (v, -1.16666666666, 1.16666666666);
    const auto w2 = w * w;
    return w - 0.05665279428 * w2 * w2 * w2 * w;
}
} // namespace filtersteps

namespace filtersteps
{
/** Clamp to +-2.25, then w - 0.065843625 w^3 (zero slope at the limit, where it reaches 1.5). */
inline double wideCubicSoftClip (double v) noexcept
{
    const auto w = std::clamp (v, -2.25, 2.25);
    return w - 0.065843625 * w * w * w;
}

/** Clamp to +-1.875, then w - 0.01618173 w^5 (zero slope at the limit, where it reaches 1.5). */
inline double wideQuinticSoftClip (double v) noexcept
{
    const auto w = std::clamp (v, -1.875, 1.875);
    const auto w2 = w * w;
    return w - 0.01618173 * w2 * w2 * w;
}
} // namespace filtersteps
