#include "tests/dsp/filters/PairRig.h"

#include <gtest/gtest.h>

#include <numbers>
#include <random>

namespace
{
/** Runs `freeSeconds` without a host transport, then starts the host at position 0 and plays `playSeconds` in
    blocks of 64 samples; returns the left output since the start. */
std::vector<double> playFromTheStart (int type, double freeSeconds, double playSeconds)
{
    PairRig rig (type);
    rig.timing.tempo = 120.0;
    rig.setCutoffControl (0.6);
    rig.setAll (&PairRig::Channel::resonance, 0.5);
    rig.setAll (&PairRig::Channel::a, 0.3);

    const auto tone = [&rig] (int n) { return 0.3 * std::sin (2.0 * std::numbers::pi * 330.0 * n / rig.sampleRate); };
    for (int n = 0; n < static_cast<int> (freeSeconds * rig.sampleRate); ++n)
        rig.runBaseSample (tone (n), tone (n));

    rig.leftOutputs.clear();
    rig.startPlaying();
    const auto wholeNotesPerSample = (120.0 / 240.0) / rig.sampleRate;
    for (int n = 0; n < static_cast<int> (playSeconds * rig.sampleRate); ++n)
    {
        if (n % 64 == 0 && n > 0)
        {
            rig.timing.wholeNotePosition = n * wholeNotesPerSample;
            rig.left->syncToTransport();
            rig.right->syncToTransport();
        }
        rig.runBaseSample (tone (n), tone (n));
    }
    return rig.leftOutputs;
}
} // namespace

TEST (Transport, TempoDelaysFollowTheHostPositionWhileItPlays)
{
    // Two instances that ran free for different times play alike from the moment the host starts.
    for (const auto type : { 41, 45, 46 })
    {
        const auto early = playFromTheStart (type, 0.1, 0.5);
        const auto late = playFromTheStart (type, 0.37, 0.5);
        double difference = 0.0, level = 0.0;
        for (size_t i = 0; i < early.size(); ++i)
        {
            difference = std::max (difference, std::abs (early[i] - late[i]));
            level = std::max (level, std::abs (early[i]));
        }
        EXPECT_LT (difference, 1.0e-9) << "type " << type;
        EXPECT_GT (level, 0.01) << "type " << type;
    }
}

TEST (Transport, WithoutTheHostThePhasesRunFree)
{
    // The control case: without the host, instances that started at different times stay apart.
    PairRig a (45), b (45);
    for (auto* rig : { &a, &b })
    {
        rig->setCutoffControl (0.6);
        rig->setAll (&PairRig::Channel::a, 0.3);
    }
    for (int n = 0; n < 4800; ++n)
        a.runBaseSample (0.0, 0.0);
    a.leftOutputs.clear();
    for (int n = 0; n < 24000; ++n)
    {
        const auto x = 0.3 * std::sin (0.05 * n);
        a.runBaseSample (x, x);
        b.runBaseSample (x, x);
    }
    double difference = 0.0;
    for (size_t i = 0; i < a.leftOutputs.size(); ++i)
        difference = std::max (difference, std::abs (a.leftOutputs[i] - b.leftOutputs[i]));
    EXPECT_GT (difference, 1.0e-3);
}

TEST (Ruvivara, AZeroDivisionFadesItsFeedbackOut)
{
    // At TIME 1 ("0") the echo has no length: its feedback is faded out instead of howling at once.
    const auto peakOut = [] (double time)
    {
        PairRig rig (41);
        rig.setCutoffControl (time);
        rig.setAll (&PairRig::Channel::resonance, 1.2);
        for (int n = 0; n < 48000; ++n)
        {
            const auto x = 0.2 * std::sin (2.0 * std::numbers::pi * 440.0 * n / rig.sampleRate);
            rig.runBaseSample (x, x);
        }
        double peak = 0.0;
        for (size_t i = rig.leftOutputs.size() / 2; i < rig.leftOutputs.size(); ++i)
            peak = std::max (peak, std::abs (rig.leftOutputs[i]));
        return peak;
    };
    EXPECT_LT (peakOut (1.0), 0.25);
    EXPECT_GT (peakOut (0.9), 0.6);
}

TEST (Rovaraz, PatternLRPutsTheFirstTapLeftAndTheSecondRight)
{
    // TIME 0 is an eighth note: 250 ms at 120 bpm; the right side hears the second tap, at 500 ms.
    PairRig rig (42);
    rig.timing.tempo = 120.0;
    rig.setCutoffControl (0.5);
    rig.runBaseSample (0.0, 0.0);
    rig.leftOutputs.clear();
    rig.rightOutputs.clear();
    rig.runBaseSample (0.5, 0.5);
    for (int n = 0; n < 30000; ++n)
        rig.runBaseSample (0.0, 0.0);

    const auto peakAt = [&rig] (const std::vector<double>& out)
    {
        const auto peak =
            std::max_element (out.begin(), out.end(), [] (double a, double b) { return std::abs (a) < std::abs (b); });
        return 1000.0 * static_cast<double> (peak - out.begin()) / rig.sampleRate;
    };
    EXPECT_NEAR (peakAt (rig.leftOutputs), 250.0, 0.1);
    EXPECT_NEAR (peakAt (rig.rightOutputs), 500.0, 0.1);
}

TEST (TempoDelays, AnEmptiedLoopDoesNotPassItsInputThrough)
{
    // After a slot reset (Panic, power on) and after the host starts, the loops are empty and the grains keep
    // the lengths they had: the next quarter second holds nothing of the input at a short lag.
    for (const auto type : { 41, 42, 45, 46 })
        for (const auto startPlaying : { false, true })
        {
            PairRig rig (type);
            rig.timing.tempo = 120.0;
            rig.setCutoffControl (0.0);
            rig.setAll (&PairRig::Channel::resonance, 0.5);
            rig.setAll (&PairRig::Channel::a, 0.5);

            std::mt19937 random (static_cast<unsigned> (type));
            std::uniform_real_distribution<double> uniform (-0.5, 0.5);
            const auto noise = [&] { return uniform (random); };
            for (int n = 0; n < static_cast<int> (3.0 * rig.sampleRate); ++n)
            {
                const auto x = noise();
                rig.runBaseSample (x, x);
            }

            if (startPlaying)
                rig.startPlaying();
            else
                rig.reset();

            rig.leftOutputs.clear();
            std::vector<double> inputs;
            for (int n = 0; n < static_cast<int> (0.25 * rig.sampleRate); ++n)
            {
                inputs.push_back (noise());
                rig.runBaseSample (inputs.back(), inputs.back());
            }

            const auto& out = rig.leftOutputs;
            double outEnergy = 0.0, inEnergy = 0.0;
            for (size_t i = 0; i < out.size(); ++i)
            {
                outEnergy += out[i] * out[i];
                inEnergy += inputs[i] * inputs[i];
            }
            for (size_t lag = 0; lag <= 24; ++lag)
            {
                double sum = 0.0;
                for (size_t i = lag; i < out.size(); ++i)
                    sum += out[i] * inputs[i - lag];
                const auto correlation = std::abs (sum) / std::sqrt (inEnergy * outEnergy + 1.0e-30);
                EXPECT_LT (correlation, 0.1)
                    << "type " << type << (startPlaying ? ", start" : ", reset") << ", lag " << lag;
            }
        }
}

TEST (TempoDelays, ANewReverseDelayDoesNotPassItsInputThrough)
{
    // A new instance's grains take their first span at once instead of reading the newest sample until they wrap.
    PairRig rig (46);
    rig.timing.tempo = 120.0;
    rig.setCutoffControl (0.0);
    rig.setAll (&PairRig::Channel::a, 0.5);

    std::mt19937 random (46);
    std::uniform_real_distribution<double> uniform (-0.5, 0.5);
    std::vector<double> inputs;
    for (int n = 0; n < static_cast<int> (0.25 * rig.sampleRate); ++n)
    {
        inputs.push_back (uniform (random));
        rig.runBaseSample (inputs.back(), inputs.back());
    }

    double outEnergy = 0.0;
    for (const auto y : rig.leftOutputs)
        outEnergy += y * y;
    EXPECT_LT (outEnergy, 1.0e-12);
}
