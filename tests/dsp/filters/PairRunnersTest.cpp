// A slot runs both channels of a pair in one pass where the pair's class has a way to; it must give, bit for bit,
// what the instances' own `process` gives one sub-sample at a time.

#include "tests/dsp/filters/PairRig.h"

#include "dsp/filters/chebyshev/MultiChebyshev.h"
#include "dsp/filters/classic/MultiButterworth.h"
#include "dsp/filters/classic/MultiLadder4.h"
#include "dsp/filters/classic/MultiSVF.h"
#include "dsp/filters/multipeak/ContraryBPF.h"
#include "dsp/filters/multipeak/VowelFilter.h"
#include "dsp/filters/phasers/MultiPhaser.h"
#include "dsp/filters/phasers/NestedAllpassPhaser.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace
{
/** The values of each channel over a run: alike, then apart (so that counts and variants differ between the
    channels and a pass must fall back or blend per lane), then alike again at other settings. */
void setChannels (PairRig& rig, int sample, int samples)
{
    const auto phase = sample * 3 / samples; // 0, 1, 2
    for (int c = 0; c < 2; ++c)
    {
        auto& channel = rig.channels[(size_t) c];
        const auto apart = phase == 1 && c == 1;
        channel.cutoff = apart ? 0.03 : (phase == 2 ? 0.6 : 0.2);
        channel.resonance = apart ? 0.5 : (phase == 2 ? 1.2 : 1.0);
        channel.a = apart ? 0.35 : (phase == 2 ? 0.6 : 1.0);
        channel.b = apart ? 0.45 : (phase == 2 ? 0.15 : 1.0);
        channel.c = apart ? 0.2 : 1.0;
        channel.d = apart ? -0.4 : 1.0;
    }
}

/** Runs two rigs of one type from the same inputs, one through each runner, and counts the sub-samples whose
    outputs differ in any bit. */
int differingSubSamples (int type, int factor, PairRunner pairRunner)
{
    PairRig oneByOne (type, 48000.0, factor), together (type, 48000.0, factor);
    constexpr int samples = 3000;
    auto differing = 0;

    for (int n = 0; n < samples; ++n)
    {
        std::array<std::array<double, 8>, 2> in {}, outA {}, outB {};
        for (int j = 0; j < factor; ++j)
        {
            const auto t = (double) (n * factor + j);
            in[0][(size_t) j] = 1.8 * std::sin (0.0137 * t) + 0.3 * std::sin (0.71 * t);
            in[1][(size_t) j] = 2.2 * std::sin (0.0091 * t + 1.0) - 0.4 * std::sin (1.3 * t);
        }

        const auto run = [&] (PairRig& rig, PairRunner runner, std::array<std::array<double, 8>, 2>& out)
        {
            setChannels (rig, n, samples);
            rig.left->updateCoefficients();
            rig.right->updateCoefficients();
            PairSubSamples s;
            s.inputs = { &rig.channels[0].in, &rig.channels[1].in };
            s.outputs = { &rig.channels[0].out, &rig.channels[1].out };
            s.in = { in[0].data(), in[1].data() };
            s.out = { out[0].data(), out[1].data() };
            s.count = factor;
            runner (*rig.left, *rig.right, s);
        };
        run (oneByOne, &runPairOneByOne, outA);
        run (together, pairRunner, outB);

        for (int j = 0; j < factor; ++j)
            for (size_t c = 0; c < 2; ++c)
                differing += std::memcmp (&outA[c][(size_t) j], &outB[c][(size_t) j], sizeof (double)) != 0 ? 1 : 0;
        differing += std::memcmp (&oneByOne.channels[0].out, &together.channels[0].out, sizeof (double)) != 0;
        differing += std::memcmp (&oneByOne.channels[1].out, &together.channels[1].out, sizeof (double)) != 0;
    }
    return differing;
}
} // namespace

TEST (PairRunners, BothChannelsInOnePassGiveTheOutputsOfEachChannelAlone)
{
    const std::initializer_list<std::pair<int, PairRunner>> types {
        { 0, &runPair<MultiSVF> },         { 1, &runPair<MultiLadder4> },
        { 3, &runPair<MultiButterworth> }, { 4, &runPair<MultiExtremeChebyshev> },
        { 8, &runPair<MultiChebyshev> },   { 9, &runPair<MultiDoubleChebyshev> },
        { 10, &runPair<ContraryBPF> },     { 12, &runPair<VowelFilter> },
        { 16, &runPair<MultiPhaser> },     { 19, &runPair<NestedAllpassPhaser> },
    };

    for (const auto& [type, runner] : types)
        for (const auto factor : { 1, 2, 4, 8 })
            EXPECT_EQ (differingSubSamples (type, factor, runner), 0) << "type " << type << ", factor " << factor;
}
