/*
 * Runs a soft-clipped input through a chain of allpass sections whose first part is enclosed in a
 * feedback loop, then mixes in the dry signal and clips again. The loop is solved in advance: the
 * old integrator states predict what its last section will output, which gives the loop input
 * before any section runs. The weights for that prediction depend on the number of sections in the
 * loop, so updateCoefficients must run after setSectionCounts or reset, as well as after a control
 * changes.
 */
#include "dsp/blocks/zdf/ZFPhaser.h"
#include "dsp/blocks/zdf/TrapezoidalIntegrators.h"

#include "dsp/blocks/StereoShapers.h"

#include <algorithm>
#include <cmath>

void ZFPhaser::setSectionCounts (int inLoop, int total) noexcept
{
    sectionsInLoop = std::clamp (inLoop, 1, maximumSections);
    // The lower bound keeps the loop inside the chain: a request for 6 in the loop and 4 in all
    // gives 6 and 6.
    totalSections = std::clamp (total, sectionsInLoop, maximumSections);
}

void ZFPhaser::updateCoefficients()
{
    const auto r = *wiring.resonance;
    const auto spread = *wiring.b;

    g = prewarp (*wiring.cutoff);
    // Maps 0 to 0 and 1 to 1 with a steep start: 0.5 gives 1.45 / 1.95, about 0.74.
    feedback = 2.9 * r / (1.9 * r + 1.0);
    depth = *wiring.a;
    negativeDepth = depth <= 0.0 ? depth : 0.0;
    inputOutputGain = 1.0 - std::abs (0.25 * depth);
    // Spread 0 gives 0.2, 0.5 gives 2.15 and 1 gives 8.
    k = 2.0 * (3.9 * spread * spread + 0.1);
    kPlusG = k + g;

    const auto f = g * g + 1.0 + g * k;
    inverseF = 1.0 / f;
    const auto directGain = (g * g + 1.0 - g * k) * inverseF; // of one allpass section

    auto power = 1.0; // directGain^i
    for (int i = 0; i < sectionsInLoop; ++i)
    {
        // A section's states reach the loop output through the i sections after it, each scaling
        // them by directGain; hence the power.
        lowWeights[(size_t) i] = (1.0 - directGain) * power;
        bandWeights[(size_t) i] = (g - k - directGain * (k + g)) * power;
        power *= directGain;
    }

    // After the loop, power is the direct gain of all the looped sections. Dividing by 1 +
    // feedback * power solves for an input that already contains its own feedback.
    normalisation = 1.0 / (1.0 + feedback * power);
}

double ZFPhaser::process()
{
    const auto x = quinticSoftClip (*wiring.input * inputOutputGain);

    // What the states contribute to the output of the last section inside the loop.
    auto stateSum = 0.0;
    for (int i = 0; i < sectionsInLoop; ++i)
    {
        // Weight 0 belongs to the last section in the loop, so the sections are read backwards.
        // This must precede the cascade, which overwrites the states.
        const auto& s = sections[(size_t) (sectionsInLoop - 1 - i)];
        stateSum += lowWeights[(size_t) i] * s.s2 + bandWeights[(size_t) i] * s.s1;
    }

    // The solution is that of the linear loop; the clip then bounds what enters the sections.
    auto u = cubicSoftClip ((x - feedback * (x * negativeDepth + stateSum)) * normalisation);

    for (int i = 0; i < totalSections; ++i)
    {
        auto& s = sections[(size_t) i];
        const auto hp = (u - s.s2 - kPlusG * s.s1) * inverseF;
        const auto [bp, lp] = integrateTwice (hp, g, s.s1, s.s2);
        // This equals u - 2 * k * bp, the allpass output.
        u = lp - k * bp + hp;
    }

    *wiring.output = quinticSoftClip ((x * depth + u) * inputOutputGain);
    return *wiring.output;
}

void ZFPhaser::processLanes (ZFPhaser& l, ZFPhaser& r, const StereoDouble* in, StereoDouble* out, int count) noexcept
{
    const auto of = [&l, &r] (double ZFPhaser::*value) { return StereoDouble::of (l.*value, r.*value); };
    const auto inputOutputGain = of (&ZFPhaser::inputOutputGain);
    const auto feedback = of (&ZFPhaser::feedback);
    const auto negativeDepth = of (&ZFPhaser::negativeDepth);
    const auto normalisation = of (&ZFPhaser::normalisation);
    const auto depth = of (&ZFPhaser::depth);
    const auto kPlusG = of (&ZFPhaser::kPlusG);
    const auto inverseF = of (&ZFPhaser::inverseF);
    const auto g = of (&ZFPhaser::g);
    const auto k = of (&ZFPhaser::k);
    // The counts come from the left phaser alone, so both must have the same ones.
    const auto inLoop = (size_t) l.sectionsInLoop;
    const auto total = (size_t) l.totalSections;

    std::array<StereoDouble, maximumSections> s1, s2, lowWeights, bandWeights;
    for (size_t i = 0; i < total; ++i)
    {
        s1[i] = StereoDouble::of (l.sections[i].s1, r.sections[i].s1);
        s2[i] = StereoDouble::of (l.sections[i].s2, r.sections[i].s2);
    }
    for (size_t i = 0; i < inLoop; ++i)
    {
        lowWeights[i] = StereoDouble::of (l.lowWeights[i], r.lowWeights[i]);
        bandWeights[i] = StereoDouble::of (l.bandWeights[i], r.bandWeights[i]);
    }

    for (int j = 0; j < count; ++j)
    {
        // in[j] is read before out[j] is written, so both pointers may name the same buffer.
        const auto x = quinticSoftClip (in[j] * inputOutputGain);

        auto stateSum = StereoDouble::zero();
        for (size_t i = 0; i < inLoop; ++i)
        {
            const auto n = inLoop - 1 - i;
            stateSum = stateSum + (lowWeights[i] * s2[n] + bandWeights[i] * s1[n]);
        }

        auto u = cubicSoftClip ((x - feedback * (x * negativeDepth + stateSum)) * normalisation);

        for (size_t i = 0; i < total; ++i)
        {
            const auto hp = (u - s2[i] - kPlusG * s1[i]) * inverseF;
            const auto v = g * hp;
            const auto bp = s1[i] + v;
            s1[i] = bp + v;
            const auto w = g * bp;
            const auto lp = s2[i] + w;
            s2[i] = lp + w;
            u = lp - k * bp + hp;
        }

        out[j] = quinticSoftClip ((x * depth + u) * inputOutputGain);
    }

    for (size_t i = 0; i < total; ++i)
    {
        l.sections[i] = { s1[i].left(), s2[i].left() };
        r.sections[i] = { s1[i].right(), s2[i].right() };
    }
}

void ZFPhaser::reset()
{
    // Coefficients are kept, including weights computed for the previous section counts.
    sections.fill ({});
    sectionsInLoop = 2;
    totalSections = 4;
}
