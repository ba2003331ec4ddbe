#include "dsp/blocks/zdf/ZFPhaser.h"

#include "dsp/blocks/Shapers.h"

#include <algorithm>
#include <cmath>

void ZFPhaser::setSectionCounts (int inLoop, int total) noexcept
{
    sectionsInLoop = std::clamp (inLoop, 1, maximumSections);
    totalSections = std::clamp (total, sectionsInLoop, maximumSections);
}

void ZFPhaser::updateCoefficients()
{
    const auto r = *wiring.resonance;
    const auto spread = *wiring.b;

    g = prewarp (*wiring.cutoff);
    feedback = 2.9 * r / (1.9 * r + 1.0);
    depth = *wiring.a;
    negativeDepth = depth <= 0.0 ? depth : 0.0;
    inputOutputGain = 1.0 - std::abs (0.25 * depth);
    k = 2.0 * (3.9 * spread * spread + 0.1);
    kPlusG = k + g;

    const auto f = g * g + 1.0 + g * k;
    inverseF = 1.0 / f;
    const auto directGain = (g * g + 1.0 - g * k) * inverseF; // of one allpass section

    auto power = 1.0; // directGain^i
    for (int i = 0; i < sectionsInLoop; ++i)
    {
        lowWeights[(size_t) i] = (1.0 - directGain) * power;
        bandWeights[(size_t) i] = (g - k - directGain * (k + g)) * power;
        power *= directGain;
    }

    normalisation = 1.0 / (1.0 + feedback * power);
}

double ZFPhaser::process()
{
    const auto x = quinticSoftClip (*wiring.input * inputOutputGain);

    // What the states contribute to the output of the last section inside the loop.
    auto stateSum = 0.0;
    for (int i = 0; i < sectionsInLoop; ++i)
    {
        const auto& s = sections[(size_t) (sectionsInLoop - 1 - i)];
        stateSum += lowWeights[(size_t) i] * s.s2 + bandWeights[(size_t) i] * s.s1;
    }

    auto u = cubicSoftClip ((x - feedback * (x * negativeDepth + stateSum)) * normalisation);

    for (int i = 0; i < totalSections; ++i)
    {
        auto& s = sections[(size_t) i];
        const auto hp = (u - s.s2 - kPlusG * s.s1) * inverseF;
        const auto v = g * hp;
        const auto bp = s.s1 + v;
        s.s1 = bp + v;
        const auto w = g * bp;
        const auto lp = s.s2 + w;
        s.s2 = lp + w;
        u = lp - k * bp + hp;
    }

    *wiring.output = quinticSoftClip ((x * depth + u) * inputOutputGain);
    return *wiring.output;
}

void ZFPhaser::reset()
{
    sections.fill ({});
    sectionsInLoop = 2;
    totalSections = 4;
}
