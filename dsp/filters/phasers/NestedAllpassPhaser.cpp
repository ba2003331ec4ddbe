#include "dsp/filters/phasers/NestedAllpassPhaser.h"

#include "dsp/filters/common/FilterSteps.h"

namespace
{
/** Leaves [-1, 1] alone and bends what lies beyond towards +-2, continuous with slope 1. */
double bend (double a) noexcept
{
    if (a > 1.0)
        return 2.0 - 1.0 / a;
    if (a < -1.0)
        return -2.0 - 1.0 / a;
    return a;
}

/** Clamp to +-4/3, then w / (0.10546875 w^4 + 1): at most 1. */
double outputShape (double v) noexcept
{
    const auto w = std::clamp (v, -4.0 / 3.0, 4.0 / 3.0);
    const auto w2 = w * w;
    return w / (0.10546875 * w2 * w2 + 1.0);
}
} // namespace

NestedAllpassPhaser::NestedAllpassPhaser()
{
    variants.setStep (80.0 * inverseSampleRate);
}

void NestedAllpassPhaser::bindInputs (const FilterWiring& wiring)
{
    input = wiring.input;
    output = wiring.output;
    cutoff = wiring.cutoff;
    resonance = wiring.resonance;
    nests = wiring.a;
    peaks = wiring.b;
    depth = wiring.c;
    pinch = wiring.d;
}

void NestedAllpassPhaser::sampleRateChanged()
{
    variants.setStep (80.0 * inverseSampleRate);
}

void NestedAllpassPhaser::updateCoefficients()
{
    const auto outerWanted = 2 * static_cast<int> (5.0 * *peaks + 0.5) + 1;
    const auto innerWanted = 2 * static_cast<int> (5.0 * *nests + 0.5) + 2;

    if (variants.advance (outerWanted != outerCount || innerWanted != innerCount))
    {
        outerCount = outerWanted;
        innerCount = innerWanted;
        reset();
    }

    delayIndex = oversamplingFactor - 1;
    innerCoefficient = -std::cos (std::numbers::pi * std::sqrt (std::min (oversamplingFactor * *cutoff, 0.95)));
    outerCoefficient = 0.95 * *pinch;
    feedback = *resonance;
}

void NestedAllpassPhaser::reset()
{
    chain = 0.0;
    history = {};
    outerStored = {};
    outerRegisters = {};
    innerStored = {};
    innerRegisters = {};
}

double NestedAllpassPhaser::delayed (const Register& values) const noexcept
{
    return values[(ringPosition + registerLength - (size_t) delayIndex) % registerLength];
}

double NestedAllpassPhaser::process()
{
    const auto x = filtersteps::wideQuinticSoftClip (*input);

    // Push the previous chain output; the output uses the one from one base-rate sample ago.
    ringPosition = (ringPosition + 1) % registerLength;
    history[ringPosition] = chain;
    const auto y = delayed (history);

    const auto h = (x - y) * feedback;
    chain = x + h;

    const auto d = *depth;
    const auto provisional = x * d - (h * (1.0 - feedback * d * 0.33333) + y);

    for (size_t i = 0; i < (size_t) outerCount; ++i)
    {
        outerRegisters[i][ringPosition] = outerStored[i];
        const auto o = bend (delayed (outerRegisters[i]));
        const auto l = (chain - o) * outerCoefficient;
        outerStored[i] = chain + l;
        chain = o + l;

        for (size_t j = 0; j < (size_t) innerCount; ++j)
        {
            const auto u = outerStored[i];
            innerRegisters[i][j][ringPosition] = innerStored[i][j];
            const auto v = bend (delayed (innerRegisters[i][j]));
            const auto t = (u - v) * innerCoefficient;
            innerStored[i][j] = t + u;
            outerStored[i] = v + t;
        }
    }

    chain = bend (chain);

    const auto out = outputShape (provisional) * variants.getGain();
    *output = out;
    return out;
}
