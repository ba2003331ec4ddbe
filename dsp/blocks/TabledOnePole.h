#pragma once

#include "dsp/blocks/Tables.h"

/** A zero-delay-feedback one-pole that returns its high-pass output, its gain looked up per call from the tan
    pre-warp table. */
class TabledOnePole
{
public:
    void init() noexcept { state = 0.0; }

    /** `cutoff` is the normalised frequency (1 = the Nyquist frequency of the rate the filter runs at). */
    double tick (double x, double cutoff) noexcept
    {
        const auto g = tanPrewarpTable (cutoff);
        const auto lowPass = (g * x + state) / (g + 1.0);
        const auto highPass = x - lowPass;
        state += 2.0 * g * highPass;
        return highPass;
    }

private:
    double state = 0.0;
};
