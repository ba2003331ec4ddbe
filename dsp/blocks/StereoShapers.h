#pragma once

#include "dsp/blocks/Shapers.h"
#include "dsp/blocks/oversampling/StereoDouble.h"

// The soft clips of Shapers.h in both lanes of a StereoDouble: each lane gives what the scalar curve gives.

namespace stereoShapers
{
inline StereoDouble clampTo (StereoDouble x, double limit) noexcept
{
    return StereoDouble::clamp (x, StereoDouble::both (-limit), StereoDouble::both (limit));
}
} // namespace stereoShapers

inline StereoDouble cubicSoftClip (StereoDouble x) noexcept
{
    x = stereoShapers::clampTo (x, 1.5);
    return x - StereoDouble::both (0.14814814814) * x * x * x;
}

inline StereoDouble quinticSoftClip (StereoDouble x) noexcept
{
    x = stereoShapers::clampTo (x, 1.25);
    const auto x2 = x * x;
    return x - StereoDouble::both (0.08192000838) * x2 * x2 * x;
}

inline StereoDouble rationalSoftClip (StereoDouble x) noexcept
{
    x = stereoShapers::clampTo (x, 2.0);
    return x / (StereoDouble::both (0.25) * x * x + StereoDouble::both (1.0));
}

/** filtersteps::septicSoftClip in each lane. */
inline StereoDouble septicSoftClip (StereoDouble v) noexcept
{
    const auto w = stereoShapers::clampTo (v, 1.16666666666);
    const auto w2 = w * w;
    return w - StereoDouble::both (0.05665279428) * w2 * w2 * w2 * w;
}
