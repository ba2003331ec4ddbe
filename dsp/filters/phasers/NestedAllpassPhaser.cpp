#include "dsp/filters/phasers/NestedAllpassPhaser.h"

#include "dsp/blocks/oversampling/StereoDouble.h"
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
    innerRegisters = {};
}

double NestedAllpassPhaser::delayed (const Register& values) const noexcept
{
    return values[(ringPosition + registerLength - (size_t) delayIndex) % registerLength];
}

template <size_t pairs>
void NestedAllpassPhaser::runNested (size_t position, size_t readPosition) noexcept
{
    // Outer all-passes 2 p and 2 p + 1 run in the lanes of pair p, and the pairs side by side, so that their
    // chains overlap. With an odd count, the last pair's second lane belongs to an outer all-pass that is not
    // running: it is fed 0 from a state that the count's change cleared, stays 0, and is never read.
    const auto outers = (size_t) outerCount;
    const auto inners = (size_t) innerCount;
    const auto coefficient = StereoDouble::both (innerCoefficient);

    std::array<StereoDouble, pairs> u;
    for (size_t p = 0; p < pairs; ++p)
        u[p] = StereoDouble::of (outerStored[2 * p], 2 * p + 1 < outers ? outerStored[2 * p + 1] : 0.0);

    // A nested all-pass's stored value goes straight into its ring, at the place that the next sub-sample pushes
    // it to: the ring's reads come first, and no read reaches that place before then.
    const auto next = (position + 1) % registerLength;
    for (size_t j = 0; j < inners; ++j)
    {
        std::array<StereoDouble, pairs> v;
        for (size_t p = 0; p < pairs; ++p)
            v[p] = StereoDouble::load (innerRegisters[p][j][readPosition].data());

        // bend leaves [-1, 1] alone: one look at the largest magnitude of the row tells whether it has work (a NaN,
        // which the largest keeps, sends the row to the look at each value, as bend would leave it too).
        auto largest = v[0].magnitude();
        for (size_t p = 1; p < pairs; ++p)
            largest = StereoDouble::greater (v[p].magnitude(), largest);
        if (largest.anyMagnitudeNotAtMost (1.0))
            for (auto& value : v)
                if (value.anyMagnitudeAbove (1.0))
                    value = StereoDouble::of (bend (value.left()), bend (value.right()));

        for (size_t p = 0; p < pairs; ++p)
        {
            const auto t = (u[p] - v[p]) * coefficient;
            (t + u[p]).store (innerRegisters[p][j][next].data());
            u[p] = v[p] + t;
        }
    }

    for (size_t p = 0; p < pairs; ++p)
    {
        outerStored[2 * p] = u[p].left();
        if (2 * p + 1 < outers)
            outerStored[2 * p + 1] = u[p].right();
    }
}

double NestedAllpassPhaser::enter (double in) noexcept
{
    const auto x = filtersteps::wideQuinticSoftClip (in);

    // Push the previous chain output; the output uses the one from one base-rate sample ago.
    ringPosition = (ringPosition + 1) % registerLength;
    history[ringPosition] = chain;
    const auto y = delayed (history);

    const auto h = (x - y) * feedback;
    chain = x + h;

    const auto d = *depth;
    return x * d - (h * (1.0 - feedback * d * 0.33333) + y);
}

size_t NestedAllpassPhaser::readPosition() const noexcept
{
    return (ringPosition + registerLength - (size_t) delayIndex) % registerLength;
}

void NestedAllpassPhaser::runAllNested() noexcept
{
    const auto position = ringPosition;
    const auto read = readPosition();
    switch ((outerCount + 1) / 2)
    {
        case 1: runNested<1> (position, read); break;
        case 2: runNested<2> (position, read); break;
        case 3: runNested<3> (position, read); break;
        case 4: runNested<4> (position, read); break;
        case 5: runNested<5> (position, read); break;
        case 6: runNested<6> (position, read); break;
        default: break;
    }
}

double NestedAllpassPhaser::leave (double provisional) noexcept
{
    chain = bend (chain);

    const auto out = outputShape (provisional) * variants.getGain();
    *output = out;
    return out;
}

double NestedAllpassPhaser::process()
{
    const auto provisional = enter (*input);

    // The outer all-passes, each waiting for the one before through the chain. The all-passes nested in one
    // touch only that one's stored value, which the chain reads again only at a later sub-sample, so they run
    // after the whole chain, with the same values.
    const auto position = ringPosition;
    const auto read = readPosition();
    for (size_t i = 0; i < (size_t) outerCount; ++i)
    {
        outerRegisters[i][position] = outerStored[i];
        const auto o = bend (outerRegisters[i][read]);
        const auto l = (chain - o) * outerCoefficient;
        outerStored[i] = chain + l;
        chain = o + l;
    }

    runAllNested();
    return leave (provisional);
}

void NestedAllpassPhaser::processPair (NestedAllpassPhaser& l, NestedAllpassPhaser& r, const PairSubSamples& s) noexcept
{
    // Both channels' outer chains in one loop, so that the two overlap; they must be alike in shape and phase.
    if (l.outerCount != r.outerCount || l.innerCount != r.innerCount || l.delayIndex != r.delayIndex
        || l.ringPosition != r.ringPosition)
    {
        runPairOneByOne (l, r, s);
        return;
    }

    const auto outers = (size_t) l.outerCount;
    for (int j = 0; j < s.count; ++j)
    {
        const auto provisionalL = l.enter (s.in[0][j]);
        const auto provisionalR = r.enter (s.in[1][j]);

        const auto position = l.ringPosition;
        const auto read = l.readPosition();
        auto chainL = l.chain, chainR = r.chain;
        const auto coefficientL = l.outerCoefficient, coefficientR = r.outerCoefficient;
        for (size_t i = 0; i < outers; ++i)
        {
            l.outerRegisters[i][position] = l.outerStored[i];
            r.outerRegisters[i][position] = r.outerStored[i];
            const auto oL = bend (l.outerRegisters[i][read]);
            const auto oR = bend (r.outerRegisters[i][read]);
            const auto stepL = (chainL - oL) * coefficientL;
            const auto stepR = (chainR - oR) * coefficientR;
            l.outerStored[i] = chainL + stepL;
            r.outerStored[i] = chainR + stepR;
            chainL = oL + stepL;
            chainR = oR + stepR;
        }
        l.chain = chainL;
        r.chain = chainR;

        l.runAllNested();
        r.runAllNested();
        s.out[0][j] = l.leave (provisionalL);
        s.out[1][j] = r.leave (provisionalR);
    }
}
