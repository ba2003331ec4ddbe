// What a plug-in validator does to the processor: parameters from several threads while audio runs, states
// saved and restored off the message thread, rates, block sizes and layouts changed without warning, and
// input that is not a number. The output stays finite and the processor plays on afterwards.

#include "tests/core/processor/ProcessorFixture.h"
#include "tests/stress/StressSupport.h"

#include <atomic>
#include <limits>
#include <thread>
#include <vector>

namespace
{
using namespace std::chrono_literals;

juce::MemoryBlock stateOf (juce::AudioProcessor& processor)
{
    juce::MemoryBlock block;
    processor.getStateInformation (block);
    return block;
}

void restore (juce::AudioProcessor& processor, const juce::MemoryBlock& block)
{
    processor.setStateInformation (block.getData(), (int) block.getSize());
}

std::vector<float> normalisedValues (juce::AudioProcessor& processor)
{
    std::vector<float> values;
    for (auto* parameter : processor.getParameters())
        values.push_back (parameter->getValue());
    return values;
}

void setAtRandom (juce::AudioProcessor& processor, juce::Random& random)
{
    for (auto* parameter : processor.getParameters())
        parameter->setValueNotifyingHost (random.nextFloat());
}

/** One block through the processor: a sine on the main and side-chain inputs. */
bool runSineBlock (juce::AudioProcessor& processor, int samples, int channels = 4)
{
    juce::AudioBuffer<float> buffer (std::max (channels, 2), samples);
    fillWithSine (buffer, channels);
    juce::MidiBuffer midi;
    processor.processBlock (buffer, midi);
    return allFinite (buffer, 2);
}

/** The RMS level of the main outputs over a number of sine blocks. */
double sineOutputLevel (juce::AudioProcessor& processor, int blocks, int samples)
{
    double sum = 0.0;
    for (int b = 0; b < blocks; ++b)
    {
        juce::AudioBuffer<float> buffer (4, samples);
        fillWithSine (buffer, 2);
        juce::MidiBuffer midi;
        processor.processBlock (buffer, midi);
        for (int channel = 0; channel < 2; ++channel)
            for (int i = 0; i < samples; ++i)
                sum += (double) buffer.getSample (channel, i) * buffer.getSample (channel, i);
    }
    return std::sqrt (sum / (2.0 * blocks * samples));
}

/** Blocks until `finished` while the message loop runs, as a host's message thread would. */
void pumpMessagesUntil (const std::atomic<bool>& finished)
{
    ASSERT_TRUE (waitUntil ([&] { return finished.load(); }, 120s)) << "the threads did not finish in time";
}
} // namespace

TEST (UnderValidation, ParametersFromThreeThreadsAndStatesOffTheMessageThreadWhileAudioRuns)
{
    PreparedProcessor p;
    const auto initState = stateOf (p.processor);
    auto& parameters = p.processor.getParameters();

    std::atomic<bool> stop { false }, audioDone { false }, finiteThroughout { true };
    std::atomic<int> blocks { 0 };

    std::thread audio (
        [&]
        {
            juce::Random random (12);
            while (! stop.load())
            {
                const auto samples = 1 + random.nextInt (PreparedProcessor::blockSize);
                if (! runSineBlock (p.processor, samples))
                    finiteThroughout = false;
                ++blocks;
            }
            audioDone = true;
        });

    std::vector<std::thread> setters;
    for (int seed = 1; seed <= 3; ++seed)
        setters.emplace_back (
            [&, seed]
            {
                juce::Random random (seed);
                RoundBudget budget (4000, 8s);
                while (budget.next())
                    parameters[random.nextInt (parameters.size())]->setValueNotifyingHost (random.nextFloat());
            });

    std::thread states (
        [&]
        {
            juce::Random random (99);
            RoundBudget budget (60, 8s);
            while (budget.next())
            {
                const auto saved = stateOf (p.processor);
                restore (p.processor, random.nextBool() ? saved : initState);
            }
        });

    std::atomic<bool> othersDone { false };
    std::thread joiner (
        [&]
        {
            for (auto& setter : setters)
                setter.join();
            states.join();
            stop = true;
            audio.join();
            othersDone = true;
        });

    pumpMessagesUntil (othersDone);
    joiner.join();

    EXPECT_GT (blocks.load(), 0);
    EXPECT_TRUE (finiteThroughout.load()) << "a block gave a sample that is not a finite number";

    // Back to the Init sound, which passes a sine at about its level.
    restore (p.processor, initState);
    p.settle();
    EXPECT_GT (sineOutputLevel (p.processor, 20, PreparedProcessor::blockSize), 0.1);
}

TEST (UnderValidation, AfterARestoreEveryParameterReadsWhatItReadWhenSaved)
{
    for (const auto seed : { 3, 17, 2024 })
    {
        PreparedProcessor source, target;
        juce::Random random (seed);
        setAtRandom (source.processor, random);
        deliverPendingMessages();

        const auto saved = stateOf (source.processor);
        const auto atSaving = normalisedValues (source.processor);

        // Into another instance, and into the same one after it has moved on, each on a host thread.
        setAtRandom (source.processor, random);
        for (auto* processor : { &target.processor, &source.processor })
        {
            std::thread host ([&] { restore (*processor, saved); });
            host.join();
            deliverPendingMessages();

            const auto afterRestore = normalisedValues (*processor);
            ASSERT_EQ (afterRestore.size(), atSaving.size());
            for (size_t i = 0; i < atSaving.size(); ++i)
                EXPECT_NEAR (afterRestore[i], atSaving[i], 1.0e-6f)
                    << "seed " << seed << ": " << processor->getParameters()[(int) i]->getName (64);
        }
    }
}

TEST (UnderValidation, RatesFrom8To192kHzChangeWithoutARelease)
{
    PreparedProcessor p;
    juce::Random random (5);
    setAtRandom (p.processor, random);

    for (const auto rate : { 48000.0, 8000.0, 192000.0, 11025.0, 96000.0, 22050.0, 176400.0, 44100.0, 88200.0 })
    {
        p.processor.setRateAndBufferSizeDetails (rate, 256);
        p.processor.prepareToPlay (rate, 256);
        for (int b = 0; b < 30; ++b)
            ASSERT_TRUE (runSineBlock (p.processor, 256)) << rate << " Hz";
        EXPECT_EQ (p.processor.getLatencySamples(), SondrelAudioProcessor::latencySamples) << rate << " Hz";
    }
}

TEST (UnderValidation, BlocksOfNoneOneAndMoreThanAnnouncedSamples)
{
    PreparedProcessor p;
    juce::Random random (8);

    for (int round = 0; round < 3; ++round)
    {
        for (const auto samples : { 0, 1, PreparedProcessor::blockSize, PreparedProcessor::blockSize + 1,
                                    4 * PreparedProcessor::blockSize + 3, 1, 0 })
            ASSERT_TRUE (runSineBlock (p.processor, samples)) << samples << " samples";

        setAtRandom (p.processor, random);
    }

    p.settle();
}

TEST (UnderValidation, EveryAcceptedLayoutPlaysFinite)
{
    const juce::AudioChannelSet sets[] { juce::AudioChannelSet::disabled(), juce::AudioChannelSet::mono(),
                                         juce::AudioChannelSet::stereo(), juce::AudioChannelSet::create5point1() };
    int accepted = 0;

    for (const auto& in : sets)
        for (const auto& out : sets)
            for (const auto& sideChain : sets)
            {
                SondrelAudioProcessor processor;
                juce::AudioProcessor::BusesLayout layout;
                layout.inputBuses = { in, sideChain };
                layout.outputBuses = { out };

                if (! processor.setBusesLayout (layout))
                    continue;

                ++accepted;
                processor.prepareToPlay (44100.0, 300);
                const auto channels =
                    std::max (processor.getTotalNumInputChannels(), processor.getTotalNumOutputChannels());
                for (int b = 0; b < 20; ++b)
                {
                    juce::AudioBuffer<float> buffer (channels, 300);
                    fillWithSine (buffer, processor.getTotalNumInputChannels());
                    juce::MidiBuffer midi;
                    processor.processBlock (buffer, midi);
                    ASSERT_TRUE (allFinite (buffer, processor.getTotalNumOutputChannels()))
                        << in.getDescription() << " in, " << out.getDescription() << " out, side chain "
                        << sideChain.getDescription();
                }
            }

    EXPECT_GE (accepted, 3) << "mono to mono, mono to stereo and stereo to stereo at the least";
}

TEST (UnderValidation, NotANumberAndInfiniteInputInEveryAlgorithmGiveFiniteOutputAndThenSoundAgain)
{
    constexpr auto nan = std::numeric_limits<float>::quiet_NaN();
    constexpr auto infinity = std::numeric_limits<float>::infinity();
    PreparedProcessor menuOwner;
    const auto& menu = menuOwner.processor.getParams().catalogue().menuEntries;
    constexpr int samples = PreparedProcessor::blockSize;

    for (const auto& entry : menu)
    {
        PreparedProcessor hit, fresh;
        for (auto* p : { &hit, &fresh })
        {
            PreparedProcessor::set (*p->params().filter[0].selectedFilter, entry.typeId);
            p->settle();
        }

        for (const auto bad : { nan, infinity, -infinity })
            for (int b = 0; b < 4; ++b)
            {
                juce::AudioBuffer<float> buffer (4, samples);
                fillWithSine (buffer, 4);
                // One bad sample in a sine, then a whole block of them.
                for (int channel = 0; channel < 4; ++channel)
                    for (int i = (b == 3 ? 0 : 37 * b); i < (b == 3 ? samples : 37 * b + 1); ++i)
                        buffer.setSample (channel, i, bad);

                juce::MidiBuffer midi;
                hit.processor.processBlock (buffer, midi);
                ASSERT_TRUE (allFinite (buffer, 2)) << entry.name << " given " << bad;
            }

        // After the tails have gone, the slot that met the bad input sounds like one that never did.
        const auto blocksForASecond = (int) (1.0 * PreparedProcessor::rate / samples);
        const auto hitLevel = sineOutputLevel (hit.processor, blocksForASecond, samples);
        const auto freshLevel = sineOutputLevel (fresh.processor, blocksForASecond, samples);
        EXPECT_NEAR (juce::Decibels::gainToDecibels (hitLevel), juce::Decibels::gainToDecibels (freshLevel), 3.0)
            << entry.name;
    }
}
