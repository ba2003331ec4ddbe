#pragma once

#include "dsp/blocks/FilterBaseClass.h"
#include "dsp/blocks/Shapers.h"

/** Two-pole low-pass coefficients at normalised frequency v (about tan (pi v)) and quality Q, stored as
    b0, b1, a1, a2 (b2 = b0) for a transposed direct form II section; returns a1. */
inline double lowpassBiquadCoefficients (double v, double q, double* coefficients) noexcept
{
    const auto k = fastSine (v) / fastCosine (v);
    const auto d = k * k;
    const auto e = 1.0 / (k / q + 1.0 + d);
    coefficients[0] = d * e;
    coefficients[1] = 2.0 * d * e;
    coefficients[2] = 2.0 * (d - 1.0) * e;
    coefficients[3] = (1.0 - k / q + d) * e;
    return coefficients[2];
}

/** A pair of zero-delay one-poles with feedback from the second into the first, without saturation:
    a resonant low-pass. Writes the second pole's input to its output pointer and returns the first
    pole's output. */
class ZFSallenKey1PoleLPLinear : public FilterBaseClass
{
public:
    /** `cutoff` is normalised (1 is the Nyquist frequency), `feedback` 0 to 1 for the resonance. */
    void wire (const double* input, double* output, const double* cutoff, const double* feedback) noexcept
    {
        x = input;
        h = output;
        fc = cutoff;
        resonance = feedback;
    }

    void reset() override { s1 = s2 = 0.0; }

    void updateCoefficients() override
    {
        g = prewarp (*fc);
        p = 2.0 * *resonance;
        a = 1.0 / (1.0 + g);
        b = 1.0 / (g * g + 2.0 * g + 1.0);
        n = 1.0 / (1.0 - p * g * b);
    }

    double process() override
    {
        const auto u = (*x - p * s2 * a + p * s1 * b) * n;
        const auto d1 = g * (u - s1) * a;
        const auto y1 = s1 + d1;
        s1 += 2.0 * d1;
        const auto highPassed = (y1 - s2) * a;
        s2 += 2.0 * g * highPassed;
        *h = highPassed;
        return y1;
    }

private:
    const double* x = nullptr;
    double* h = nullptr;
    const double* fc = nullptr;
    const double* resonance = nullptr;
    double g = 0.0, p = 0.0, a = 1.0, b = 1.0, n = 1.0;
    double s1 = 0.0, s2 = 0.0;
};
