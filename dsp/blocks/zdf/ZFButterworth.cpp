/*
 * Filters a signal through a chain of two-integrator sections, each solved without a unit delay,
 * and feeds a blend of each section's low, band and high outputs to the next. updateCoefficients
 * turns the wired controls into coefficients that process and processLanes read but never
 * recompute, so it has to run after a control changes. The integrator states are all that carries
 * over between samples. process steps one sample through the wiring, while processLanes pairs two
 * filters in lanes, runs a block and stores both states back.
 */
#include "dsp/blocks/zdf/ZFButterworth.h"

#include <algorithm>
#include <cmath>

template <int poles>
void ZFButterworth<poles>::updateCoefficients()
{
    const auto cutoff = *wiring.cutoff;
    const auto resonance = *wiring.resonance;
    const auto& fixed = ButterworthDampings<poles>::values;

    g = prewarp (cutoff);
    // A cutoff of 0.25 gives 1 here, a limit of 1.5 and a cubic that peaks at 1.5 * (1 - 0.148 *
    // 2.25) = 1. A cutoff of 0 or less gives an infinite limit and a zero cubic term, so the sums
    // pass unchanged.
    saturationBase = 4.0 * std::max (cutoff, 0.0);
    limit = std::sqrt (1.0 / (saturationBase * 0.444444444444)); // the cubic's turning point

    for (int k = 0; k < numSections; ++k)
    {
        // Resonance takes its damping from the last, least resonant section only.
        const auto damping = k == numSections - 1 ? (1.0 - resonance) * fixed[(size_t) k] : fixed[(size_t) k];
        // Solving hp = x - damping * bp - lp for hp, with bp = s1 + g * hp and lp = s2 + g * bp,
        // yields this factor of s1 and the denominator below.
        gPlusDamping[(size_t) k] = g + damping;
        inverseDenominator[(size_t) k] = 1.0 / (1.0 + damping * g + g * g);
    }

    // Only the band output's weight uses the capped value; the damping above needs the part over 1
    // to turn negative.
    clampedResonance = std::min (resonance, 1.0);

    auto type = 2.0 * *wiring.a;
    // The comparison also sends NaN to 0, so the cast below is always defined.
    type = type >= 0.0 ? std::min (type, 2.0) : 0.0;
    typeIndex = std::min (static_cast<int> (type), 2);
    const auto b = type - typeIndex;
    // For a = 0.6, type is 1.2, the index 1 and b 0.2, giving weights 0.88 and 0.28. At b = 0 they
    // are 1 and 0.
    weightLower = 1.0 - 0.5 * b * (b + 1.0);
    weightUpper = 1.0 - 0.5 * (1.0 - b) * (2.0 - b);
}

template <int poles>
double ZFButterworth<poles>::process()
{
    const auto c = saturationBase * 0.148148148148;
    const auto& fixed = ButterworthDampings<poles>::values;
    const auto saturate = [this, c] (double sum)
    {
        // Beyond the limit the cubic would bend back down, so clamping first holds the result at
        // two thirds of the limit.
        const auto t = std::clamp (sum, -limit, limit);
        return t * (1.0 - c * t * t);
    };

    auto x = *wiring.input;
    for (int k = 0; k < numSections; ++k)
    {
        auto& s = sections[(size_t) k];
        // The solve assumes a linear section; saturation is applied only to the integrator sums
        // that follow from it.
        const auto hp = (x - s.s2 - gPlusDamping[(size_t) k] * s.s1) * inverseDenominator[(size_t) k];
        const auto bp = saturate (s.s1 + g * hp);
        s.s1 = bp + g * hp;
        const auto lp = saturate (s.s2 + g * bp);
        s.s2 = lp + g * bp;

        const auto band = (fixed[(size_t) k] * (1.0 - clampedResonance) + clampedResonance) * bp;
        // The trailing zero keeps typeIndex + 1 in range when the index is 2, where its weight is
        // 0.
        const double outputs[4] = { lp, band, hp, 0.0 };
        x = weightLower * outputs[typeIndex] + weightUpper * outputs[typeIndex + 1];
    }

    *wiring.output = x;
    return x;
}

template <int poles>
void ZFButterworth<poles>::processLanes (ZFButterworth& l, ZFButterworth& r, StereoDouble* signal, int count) noexcept
{
    const auto& fixed = ButterworthDampings<poles>::values;
    const auto of = [&l, &r] (double ZFButterworth::*value) { return StereoDouble::of (l.*value, r.*value); };

    const auto c = StereoDouble::of (l.saturationBase * 0.148148148148, r.saturationBase * 0.148148148148);
    const auto limit = of (&ZFButterworth::limit);
    const auto lowerLimit = -limit;
    const auto g = of (&ZFButterworth::g);
    const auto one = StereoDouble::both (1.0);
    const auto weightLower = of (&ZFButterworth::weightLower);
    const auto weightUpper = of (&ZFButterworth::weightUpper);
    const auto indexL = (size_t) l.typeIndex, indexR = (size_t) r.typeIndex;

    std::array<StereoDouble, numSections> s1, s2, gPlusDamping, inverseDenominator, bandGain;
    for (size_t k = 0; k < (size_t) numSections; ++k)
    {
        s1[k] = StereoDouble::of (l.sections[k].s1, r.sections[k].s1);
        s2[k] = StereoDouble::of (l.sections[k].s2, r.sections[k].s2);
        gPlusDamping[k] = StereoDouble::of (l.gPlusDamping[k], r.gPlusDamping[k]);
        inverseDenominator[k] = StereoDouble::of (l.inverseDenominator[k], r.inverseDenominator[k]);
        bandGain[k] = StereoDouble::of (fixed[k] * (1.0 - l.clampedResonance) + l.clampedResonance,
                                        fixed[k] * (1.0 - r.clampedResonance) + r.clampedResonance);
    }

    const auto saturate = [c, limit, lowerLimit, one] (StereoDouble sum)
    {
        const auto t = StereoDouble::clamp (sum, lowerLimit, limit);
        return t * (one - c * t * t);
    };

    for (int j = 0; j < count; ++j)
    {
        auto x = signal[j];
        for (size_t k = 0; k < (size_t) numSections; ++k)
        {
            const auto hp = (x - s2[k] - gPlusDamping[k] * s1[k]) * inverseDenominator[k];
            const auto bp = saturate (s1[k] + g * hp);
            s1[k] = bp + g * hp;
            const auto lp = saturate (s2[k] + g * bp);
            s2[k] = lp + g * bp;

            const auto band = bandGain[k] * bp;
            const StereoDouble outputs[4] = { lp, band, hp, StereoDouble::zero() };
            // The two filters may sit at different types, so each lane picks its outputs by its
            // own index.
            x = weightLower * StereoDouble::leftOfAndRightOf (outputs[indexL], outputs[indexR])
                + weightUpper * StereoDouble::leftOfAndRightOf (outputs[indexL + 1], outputs[indexR + 1]);
        }
        signal[j] = x;
    }

    for (size_t k = 0; k < (size_t) numSections; ++k)
    {
        l.sections[k] = { s1[k].left(), s2[k].left() };
        r.sections[k] = { s1[k].right(), s2[k].right() };
    }
}

template <int poles>
void ZFButterworth<poles>::reset()
{
    sections.fill ({});
}

// The member definitions live in this file, so another pole count needs its own instantiation
// here.
template class ZFButterworth<2>;
template class ZFButterworth<4>;
template class ZFButterworth<6>;
template class ZFButterworth<8>;
template class ZFButterworth<12>;
template class ZFButterworth<16>;
