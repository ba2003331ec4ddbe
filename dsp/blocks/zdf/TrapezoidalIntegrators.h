#pragma once

/** The band-pass and low-pass outputs of one step of the linear trapezoidal state-variable core. */
template <typename Value>
struct BandAndLowPass
{
    Value bandPass, lowPass;
};

/** Runs a high-pass value through the core's two trapezoidal integrators, the band-pass state `s1` and the
    low-pass state `s2`, with the pre-warped gain `g`; the same operations for a double and for both lanes of a
    `StereoDouble`. */
template <typename Value>
inline BandAndLowPass<Value> integrateTwice (Value hp, Value g, Value& s1, Value& s2) noexcept
{
    const auto v = g * hp;
    const auto bp = s1 + v;
    s1 = bp + v;
    const auto w = g * bp;
    const auto lp = s2 + w;
    s2 = lp + w;
    return { bp, lp };
}
