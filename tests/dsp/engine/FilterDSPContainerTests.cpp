/*
 * Exercises one filter slot from end to end: its levels, pan, cutoff and modulation, the build and
 * faded swap of a filter type, power fading and oversampling. The Slot fixture owns the
 * parameters, buffers and delay pool that the container is wired to, and settles once before a
 * test body begins. A test then sets parameters or requests a type, runs samples, and reads either
 * the output or the container's state. Requests and rate changes are picked up at beginBlock and
 * need time and samples to complete, so tests that want the final filter call settle, which keeps
 * audio running while it polls.
 */
#include "dsp/engine/FilterDSPContainer.h"

#include "dsp/blocks/delay/DelayMemoryPool.h"
#include "tests/dsp/engine/ParameterHost.h"
#include "tests/support/MessageLoop.h"

#include <gtest/gtest.h>

#include <set>

namespace
{
constexpr double rate = 48000.0;
// Distance between the channels in the input and output buffers: left sub-samples start at 0 and
// right ones at `sub`, whatever factor is in use.
constexpr int sub = FilterDSPContainer::maxSubSamples;

/** One filter slot with the voice's wiring around it: two input buffers, an output buffer, eight
    modulation outputs and flags, and a delay pool. */
struct Slot
{
    // Timing goes into the parameters before the container is built from them, and every pointer
    // is set before prepare, so that the first block finds its wiring in place.
    explicit Slot (int factor = 1)
    {
        host.params.timing.sampleRate.store (rate);
        host.params.timing.maxBlockSize.store (64);
        setPlain (*parameters().power, 1.0);

        container = std::make_unique<FilterDSPContainer> (0, host.params);
        container->setInputs (inputA.data(), inputB.data());
        container->setOutput (output.data());
        container->setModulation (modulationOutputs.data(), modulationFlags.data());
        container->setDelayPool (&pool);
        container->prepare (rate, factor);
        // run() fills this many sub-samples per channel, so it has to be set before settle() runs
        // the first block.
        globalFactor = factor;

        // The new rate rebuilds the slot's filters; until then its values hold still.
        EXPECT_TRUE (settle());
    }

    FilterSlotParams& parameters() { return host.params.filter[0]; }

    /** One host-rate sample of a constant input on both channels, with the slot's power step. */
    std::pair<double, double> run (double left, double right)
    {
        // The input is held: each sub-sample of the host sample gets the same value. With factor
        // 4, entries 0 to 3 and sub to sub + 3 are written.
        for (int j = 0; j < globalFactor; ++j)
        {
            inputA[(size_t) j] = left;
            inputA[(size_t) (sub + j)] = right;
        }
        container->step (true);
        // Only the first sub-sample of each channel is returned; a test that needs the others
        // reads `output` itself.
        return { output[0], output[sub] };
    }

    /** `samples` host-rate samples in blocks of 64, each block opened with the slot's block start. */
    std::pair<double, double> runBlocks (int samples, double left = 1.0, double right = 1.0)
    {
        std::pair<double, double> last;
        for (int i = 0; i < samples; ++i)
        {
            // The count starts again at each call, so runBlocks (1) opens a block for every
            // sample, while runBlocks (0) opens none and returns zeros.
            if (i % 64 == 0)
                container->beginBlock();
            last = run (left, right);
        }
        return last;
    }

    /** Runs blocks until the slot holds the requested type and no change is under way. */
    bool settle()
    {
        return waitUntil (
            [this]
            {
                // Waiting alone would not do: the block start has to notice the change, and the
                // fades need samples to move on.
                runBlocks (64);
                return container->isUpToDate();
            });
    }

    ParameterHost host;
    DelayMemoryPool pool;
    std::array<double, 2 * sub> inputA {}, inputB {}, output {};
    std::array<double, 8> modulationOutputs {};
    // -1 means that the modulation slot is off; 0 already counts as on.
    std::array<int, 8> modulationFlags { -1, -1, -1, -1, -1, -1, -1, -1 };
    // Declared after the host, the pool and the buffers, so it is destroyed before them and its
    // pointers are still valid while its destructor runs.
    std::unique_ptr<FilterDSPContainer> container;
    int globalFactor = 1;
};
} // namespace

TEST (FilterSlot, UnityLevelsPassTheInputThroughAPassThroughType)
{
    Slot slot;
    slot.container->requestType (5);
    ASSERT_TRUE (slot.settle());

    // Unequal inputs of opposite sign would expose swapped or mixed channels, and the exact
    // comparison requires the default levels to be unity without rounding error.
    const auto [left, right] = slot.runBlocks (4800, 0.5, -0.25);
    EXPECT_DOUBLE_EQ (left, 0.5);
    EXPECT_DOUBLE_EQ (right, -0.25);
    EXPECT_EQ (slot.container->getCurrentType(), 5);
}

TEST (FilterSlot, LevelsAndPanFollowTheirLaws)
{
    struct Case
    {
        double filterIn, filterOut, pan, left, right;
    };
    // 8x^2 / (9 - 8x^2): 0.75 is unity, 1.0 is 8, 0.5 is 2/7; pan +1 silences the left only.
    for (const auto c : { Case { 0.75, 0.75, 0.0, 1.0, 1.0 }, Case { 0.75, 1.0, 0.0, 8.0, 8.0 },
                          Case { 0.5, 0.75, 0.0, 2.0 / 7.0, 2.0 / 7.0 }, Case { 0.0, 0.75, 0.0, 0.0, 0.0 },
                          Case { 0.75, 0.75, 1.0, 0.0, 1.0 }, Case { 0.75, 0.75, -0.5, 1.0, 0.5 } })
    {
        // Each case gets a fresh slot, and 9600 samples give its values 0.2 s to settle. In the
        // last case, pan -0.5 leaves the left at 1 and lowers the right to 1 - 0.5 = 0.5.
        Slot slot;
        setPlain (*slot.parameters().filterIn, c.filterIn);
        setPlain (*slot.parameters().filterOut, c.filterOut);
        setPlain (*slot.parameters().pan, c.pan);

        const auto [left, right] = slot.runBlocks (9600);
        EXPECT_NEAR (left, c.left, 1e-9) << c.filterIn << " " << c.filterOut << " " << c.pan;
        EXPECT_NEAR (right, c.right, 1e-9) << c.filterIn << " " << c.filterOut << " " << c.pan;
    }
}

TEST (FilterSlot, CutoffCentreIsTwiceTheReferenceNoteOverTheOversampledRate)
{
    for (const auto factor : { 1, 4 })
    {
        // The value is a fraction of half the oversampled rate: 1318.51 / 48000 = 0.027469 at
        // factor 1, and a quarter of that, 0.006867, at factor 4.
        Slot slot (factor);
        slot.runBlocks (4800);
        // Within the interpolation error of the cutoff table's steps of 1/82 octave.
        const auto expected = 2.0 * 659.2551138257398 / (rate * factor);
        EXPECT_NEAR (slot.container->getChannelValues (0).cutoff, expected, expected * 2e-5) << factor;
    }
}

TEST (FilterSlot, LinkedStereoModulationMirrorsTheRightChannel)
{
    for (const auto& [mode, rightSign] : { std::pair { 0.0, 1.0 }, { 1.0, -1.0 } })
    {
        Slot slot;
        auto& p = slot.parameters();
        setPlain (*p.amount (Destination::cutoff, 2, Side::left), 0.5);
        // Deliberately different from the left amount. In both modes the right channel must follow
        // the left one's 0.5 x 0.2 = 0.1, giving 0.6 when linked and 0.4 when mirrored.
        setPlain (*p.amount (Destination::cutoff, 2, Side::right), 0.1);
        setPlain (*p.stereoMode (Destination::cutoff, 2), mode);
        slot.modulationFlags[2] = 0;
        slot.modulationOutputs[2] = 0.2;

        slot.runBlocks (9600);
        const auto& left = slot.container->getChannelValues (0);
        const auto& right = slot.container->getChannelValues (1);
        EXPECT_NEAR (left.cutoffUnipolar, 0.5 + 0.1, 1e-9) << mode;
        EXPECT_NEAR (right.cutoffUnipolar, 0.5 + rightSign * 0.1, 1e-9) << mode;
    }
}

TEST (FilterSlot, ASwitchedOffModulationSlotContributesNothing)
{
    Slot slot;
    // Amount and modulation output are both at full scale, so the gain would visibly move if the
    // flag of -1 were ignored.
    setPlain (*slot.parameters().amount (Destination::inputGain, 0, Side::left), -1.0);
    slot.modulationFlags[0] = -1;
    slot.modulationOutputs[0] = 1.0;

    const auto [left, right] = slot.runBlocks (4800);
    EXPECT_DOUBLE_EQ (left, 1.0);
    EXPECT_DOUBLE_EQ (right, 1.0);
}

TEST (FilterSlot, ATypeChangeFadesOutThenIn)
{
    Slot slot;
    ASSERT_TRUE (slot.settle());
    slot.runBlocks (4800);

    // Types 63 and 5 both pass their input unchanged, so any dip in the output comes from the
    // fades alone.
    slot.container->requestType (5);
    slot.container->beginBlock();
    EXPECT_EQ (slot.container->getSwapState(), FilterDSPContainer::Swap::building);

    ASSERT_TRUE (waitUntil (
        [&]
        {
            slot.runBlocks (64);
            return slot.container->getSwapState() != FilterDSPContainer::Swap::building;
        }));

    // 30 ms out, silence at the swap, 30 ms in.
    auto quietest = 1.0;
    // Two fades of 30 ms are 2 x 1440 = 2880 samples at 48 kHz, so 3000 is enough for both.
    // Stepping one sample at a time lets the minimum catch the silent moment at the swap.
    for (int i = 0; i < 3000 && slot.container->isChangingFilter(); ++i)
        quietest = std::min (quietest, slot.runBlocks (1).first);

    EXPECT_FALSE (slot.container->isChangingFilter());
    EXPECT_DOUBLE_EQ (quietest, 0.0);
    EXPECT_DOUBLE_EQ (slot.runBlocks (64).first, 1.0);
}

TEST (FilterSlot, ChangingTheTypeAndBackBeforeABlockStartBuildsNothing)
{
    Slot slot;
    ASSERT_TRUE (slot.settle());

    slot.container->requestType (5);
    // 63 is the type the slot already holds. Requests are compared with it only at the block
    // start, so the passing request for 5 leaves no trace.
    slot.container->requestType (63);
    slot.container->beginBlock();
    EXPECT_EQ (slot.container->getSwapState(), FilterDSPContainer::Swap::idle);
}

TEST (FilterSlot, TheLatestOfManyRequestsIsBuiltAndTheSlotNeverFreezes)
{
    Slot slot;
    for (const auto type : { 5, 11, 63, 20, 7, 63, 5 })
    {
        slot.container->requestType (type);
        // Three blocks last 4 ms, far less than one fade of 30 ms, so new requests arrive while
        // earlier changes are still under way.
        slot.runBlocks (64 * 3);
    }
    slot.container->requestType (13);

    ASSERT_TRUE (slot.settle());
    EXPECT_EQ (slot.container->getCurrentType(), 13);
}

TEST (FilterSlot, RateAndFactorChangesDuringBuildsEndWithAPairForTheLastOnes)
{
    Slot slot;
    const std::array<std::pair<double, int>, 4> settings {
        { { 44100.0, 2 }, { 96000.0, 1 }, { 48000.0, 4 }, { 88200.0, 8 } }
    };
    // Round 11 decides the result: it is odd, so it asks for type 0, and 11 % 4 = 3 selects 88200
    // Hz with factor 8. Rounds where round % 3 is 0 run no block, so two prepare calls then follow
    // each other with no block start between them.
    for (int round = 0; round < 12; ++round)
    {
        slot.container->requestType (round % 2 == 0 ? 41 : 0);
        const auto [rate, factor] = settings[(size_t) round % settings.size()];
        slot.container->prepare (rate, factor);
        slot.runBlocks (64 * (round % 3));
    }

    ASSERT_TRUE (slot.settle());
    EXPECT_EQ (slot.container->getCurrentType(), 0);
    EXPECT_EQ (slot.container->getGlobalFactor(), 8);
    EXPECT_EQ (slot.container->getEffectiveFactor(), 8);
    EXPECT_EQ (slot.container->getCurrentBuild().sampleRate, 88200.0);
    EXPECT_EQ (slot.container->getCurrentBuild().globalFactor, 8);
}

TEST (FilterSlot, ARateChangeRebuildsTheCurrentType)
{
    Slot slot;
    ASSERT_TRUE (slot.settle());

    slot.container->prepare (96000.0, 1);
    slot.container->beginBlock();
    EXPECT_EQ (slot.container->getSwapState(), FilterDSPContainer::Swap::building);
    ASSERT_TRUE (slot.settle());
    EXPECT_EQ (slot.container->getCurrentType(), 63);
}

TEST (FilterSlot, DestructionDuringABuildWaitsForIt)
{
    for (int i = 0; i < 20; ++i)
    {
        Slot slot;
        slot.container->requestType (i % 2 == 0 ? 5 : 7);
        // The block start begins the build and the slot goes out of scope at once. The test passes
        // if no round crashes or hangs.
        slot.container->beginBlock();
    }
    SUCCEED();
}

TEST (FilterSlot, PowerOffFadesToThePassedInput)
{
    Slot slot;
    setPlain (*slot.parameters().filterOut, 1.0); // processed output is 8 times the input
    EXPECT_NEAR (slot.runBlocks (4800).first, 8.0, 1e-9);

    setPlain (*slot.parameters().power, 0.0);
    // One sample is enough to enter the fade. Once off, the output is the input itself, without
    // the eightfold output level.
    slot.runBlocks (1);
    EXPECT_EQ (slot.container->getPowerState(), FilterDSPContainer::Power::fadingOut);
    EXPECT_NEAR (slot.runBlocks (4800).first, 1.0, 1e-12);
    EXPECT_EQ (slot.container->getPowerState(), FilterDSPContainer::Power::off);
}

TEST (FilterSlot, EveryTypeBuildsAndStaysFiniteOnNoise)
{
    // The types that may alter their input; any other type from 0 to 64 must return it bit for
    // bit. A new algorithm has to be added here, or the last check fails for it.
    const std::set<int> algorithms { 0,  1,  2,  3,  4,  6,  7,  8,  9,  10, 12, 16, 19,
                                     24, 25, 26, 27, 32, 34, 35, 36, 41, 42, 45, 46 };

    for (const auto factor : { 1, 4 })
    {
        Slot slot (factor);
        setPlain (*slot.parameters().resonance, 0.9);
        juce::Random random (5);

        for (int type = 0; type <= 64; ++type)
        {
            slot.container->requestType (type);
            ASSERT_TRUE (slot.settle()) << type;

            // Types without an algorithm pass their input unchanged.
            auto finite = true, unchanged = true;
            for (int i = 0; i < 4800; ++i)
            {
                // The block start is written out here because runBlocks() holds one constant
                // input, while this loop needs a new noise value for each sample.
                if (i % 64 == 0)
                    slot.container->beginBlock();
                const auto x = random.nextDouble() - 0.5;
                const auto [left, right] = slot.run (x, -x);
                finite = finite && std::isfinite (left) && std::isfinite (right);
                unchanged = unchanged && left == x && right == -x;
            }
            EXPECT_TRUE (finite) << "type " << type << " at factor " << factor;
            EXPECT_TRUE (algorithms.contains (type) || unchanged) << "type " << type;
        }
    }
}

TEST (FilterSlot, TheReverbRunsAtTheHostRateAndRepeatsItsSubSamples)
{
    Slot slot (4);
    slot.container->requestType (35);
    ASSERT_TRUE (slot.settle());
    // The slot's global factor is still 4. The effective factor of 1 means one reverb step per
    // host sample, whose result fills all four sub-samples.
    EXPECT_EQ (slot.container->getEffectiveFactor(), 1);

    for (int i = 0; i < 100; ++i)
    {
        slot.run (std::sin (i * 0.1), std::cos (i * 0.1));
        for (int j = 1; j < 4; ++j)
        {
            ASSERT_EQ (slot.output[(size_t) j], slot.output[0]);
            ASSERT_EQ (slot.output[(size_t) (sub + j)], slot.output[sub]);
        }
    }
}
