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
    saturationBase = 4.0 * std::max (cutoff, 0.0);
    limit = std::sqrt (1.0 / (saturationBase * 0.444444444444)); // the cubic's turning point

    for (int k = 0; k < numSections; ++k)
    {
        // Resonance takes its damping from the last, least resonant section only.
        const auto damping = k == numSections - 1 ? (1.0 - resonance) * fixed[(size_t) k] : fixed[(size_t) k];
        gPlusDamping[(size_t) k] = g + damping;
        inverseDenominator[(size_t) k] = 1.0 / (1.0 + damping * g + g * g);
    }

    clampedResonance = std::min (resonance, 1.0);

    auto type = 2.0 * *wiring.a;
    type = type >= 0.0 ? std::min (type, 2.0) : 0.0;
    typeIndex = std::min (static_cast<int> (type), 2);
    const auto b = type - typeIndex;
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
        const auto t = std::clamp (sum, -limit, limit);
        return t * (1.0 - c * t * t);
    };

    auto x = *wiring.input;
    for (int k = 0; k < numSections; ++k)
    {
        auto& s = sections[(size_t) k];
        const auto hp = (x - s.s2 - gPlusDamping[(size_t) k] * s.s1) * inverseDenominator[(size_t) k];
        const auto bp = saturate (s.s1 + g * hp);
        s.s1 = bp + g * hp;
        const auto lp = saturate (s.s2 + g * bp);
        s.s2 = lp + g * bp;

        const auto band = (fixed[(size_t) k] * (1.0 - clampedResonance) + clampedResonance) * bp;
        const double outputs[4] = { lp, band, hp, 0.0 };
        x = weightLower * outputs[typeIndex] + weightUpper * outputs[typeIndex + 1];
    }

    *wiring.output = x;
    return x;
}

template <int poles>
void ZFButterworth<poles>::reset()
{
    sections.fill ({});
}

template class ZFButterworth<2>;
template class ZFButterworth<4>;
template class ZFButterworth<6>;
template class ZFButterworth<8>;
template class ZFButterworth<12>;
template class ZFButterworth<16>;
