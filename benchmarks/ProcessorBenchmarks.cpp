// Nanoseconds per stereo sample at 48 kHz in blocks of 512, and the ratio to a reference measured in the
// same run: a 24 dB/octave ladder low-pass in double precision inside 4 times polyphase IIR oversampling.

#include "core/processor/SondrelAudioProcessor.h"
#include "tests/support/TemporaryHome.h"

#include <benchmark/benchmark.h>
#include <juce_dsp/juce_dsp.h>

#include <iostream>
#include <optional>

namespace
{
constexpr double sampleRate = 48000.0;
constexpr int blockSize = 512;

/** A quiet, busy test signal: two detuned saws, different in each channel. */
void fillSignal (juce::AudioBuffer<float>& buffer, double& phase)
{
    for (int i = 0; i < buffer.getNumSamples(); ++i)
    {
        phase += 1.0 / 220.0;
        const auto a = (float) (2.0 * (phase - std::floor (phase)) - 1.0);
        const auto b = (float) (2.0 * (phase * 1.01 - std::floor (phase * 1.01)) - 1.0);
        buffer.setSample (0, i, 0.25f * a);
        buffer.setSample (1, i, 0.25f * b);
    }
}

//==============================================================================
void referenceLadder (benchmark::State& state)
{
    juce::dsp::Oversampling<double> oversampling (2, 2, juce::dsp::Oversampling<double>::filterHalfBandPolyphaseIIR,
                                                  true);
    juce::dsp::LadderFilter<double> ladder;
    ladder.setMode (juce::dsp::LadderFilterMode::LPF24);
    ladder.setCutoffFrequencyHz (1000.0);
    ladder.setResonance (0.3);
    ladder.setDrive (1.0);

    oversampling.initProcessing ((size_t) blockSize);
    ladder.prepare ({ sampleRate * 4.0, (juce::uint32) blockSize * 4, 2 });

    juce::AudioBuffer<double> buffer (2, blockSize);
    juce::AudioBuffer<float> signal (2, blockSize);
    double phase = 0.0;

    for (auto _ : state)
    {
        fillSignal (signal, phase);
        for (int c = 0; c < 2; ++c)
            for (int i = 0; i < blockSize; ++i)
                buffer.setSample (c, i, signal.getSample (c, i));

        juce::dsp::AudioBlock<double> block (buffer);
        auto up = oversampling.processSamplesUp (block);
        ladder.process (juce::dsp::ProcessContextReplacing<double> (up));
        oversampling.processSamplesDown (block);
        benchmark::DoNotOptimize (buffer.getReadPointer (0));
    }

    state.SetItemsProcessed (state.iterations() * blockSize);
}

/** The whole processor with one filter slot of the given type at the default quality. */
void processorWithOneSlot (benchmark::State& state, int type)
{
    SondrelAudioProcessor processor;
    processor.setPlayConfigDetails (2, 2, sampleRate, blockSize);
    processor.prepareToPlay (sampleRate, blockSize);

    auto& slot = processor.getParams().filter[0];
    slot.selectedFilter->setValueNotifyingHost (slot.selectedFilter->normalise (type));

    juce::AudioBuffer<float> buffer (4, blockSize);
    juce::MidiBuffer midi;
    double phase = 0.0;

    // Past the start-up fades and the first build of the slot's filters.
    for (int i = 0; i < 200; ++i)
    {
        fillSignal (buffer, phase);
        processor.processBlock (buffer, midi);
    }

    for (auto _ : state)
    {
        fillSignal (buffer, phase);
        processor.processBlock (buffer, midi);
        benchmark::DoNotOptimize (buffer.getReadPointer (0));
    }

    state.SetItemsProcessed (state.iterations() * blockSize);
}

//==============================================================================
/** Prints, per case, nanoseconds per stereo sample and the ratio to the reference of the same run. */
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns (const std::vector<Run>& runs) override
    {
        for (const auto& run : runs)
        {
            const auto items = run.counters.find ("items_per_second");
            if (items == run.counters.end() || items->second.value <= 0.0)
                continue;

            const auto nanoseconds = 1.0e9 / items->second.value;
            if (! reference.has_value())
                reference = nanoseconds;

            std::cout << run.benchmark_name() << ": " << nanoseconds << " ns per stereo sample, "
                      << nanoseconds / *reference << " x reference" << std::endl;
        }
    }

private:
    std::optional<double> reference;
};
} // namespace

int main (int argc, char** argv)
{
    const juce::ScopedJuceInitialiser_GUI juce;
    const TemporaryHome home;

    benchmark::RegisterBenchmark ("reference ladder LPF24, 4x polyphase IIR", referenceLadder)
        ->Unit (benchmark::kMillisecond);
    benchmark::RegisterBenchmark ("processor, one \"Bread & Butter\" slot", processorWithOneSlot, 1)
        ->Unit (benchmark::kMillisecond);
    benchmark::RegisterBenchmark ("processor, one \"Swiss Army Knife\" slot", processorWithOneSlot, 0)
        ->Unit (benchmark::kMillisecond);
    benchmark::RegisterBenchmark ("processor, one pass-through slot", processorWithOneSlot, 5)
        ->Unit (benchmark::kMillisecond);

    benchmark::Initialize (&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks (&reporter);
    benchmark::Shutdown();
    return 0;
}
