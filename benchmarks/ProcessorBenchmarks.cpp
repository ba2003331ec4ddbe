// Nanoseconds per stereo sample at 48 kHz in blocks of 512, and the ratio to a reference measured in the
// same run: a 24 dB/octave ladder low-pass in double precision inside 4 times polyphase IIR oversampling.

#include "core/processor/SondrelAudioProcessor.h"
#include "dsp/catalogue/FilterCatalogue.h"
#include "tests/support/TemporaryHome.h"

#include <benchmark/benchmark.h>
#include <juce_dsp/juce_dsp.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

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

/** The whole processor with one filter slot of the given type at the default quality; with `costliest`, its
    resonance and four sliders at their maximum, where the algorithms run the most stages, poles and voices. */
void processorWithOneSlot (benchmark::State& state, int type, bool costliest)
{
    SondrelAudioProcessor processor;
    processor.setPlayConfigDetails (2, 2, sampleRate, blockSize);
    processor.prepareToPlay (sampleRate, blockSize);

    auto& slot = processor.getParams().filter[0];
    slot.selectedFilter->setValueNotifyingHost (slot.selectedFilter->normalise (type));
    if (costliest)
        for (auto* parameter : { (KorParam*) slot.resonance, (KorParam*) slot.sliderA, (KorParam*) slot.sliderB,
                                 (KorParam*) slot.sliderC, (KorParam*) slot.sliderD })
            parameter->setValueNotifyingHost (1.0f);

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

/** Constructing an instance while another one lives, as a host does for every further instance. */
void constructAFurtherInstance (benchmark::State& state)
{
    const SondrelAudioProcessor first;

    for (auto _ : state)
    {
        auto further = std::make_unique<SondrelAudioProcessor>();
        benchmark::DoNotOptimize (further.get());
        state.PauseTiming();
        further.reset();
        state.ResumeTiming();
    }
}

/** Resident memory of the process in megabytes. */
double residentMegabytes()
{
    std::ifstream statm ("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return (double) resident * (double) sysconf (_SC_PAGESIZE) / (1024.0 * 1024.0);
}

/** What a further instance, prepared and run for a second, adds to the resident memory. */
void reportMemoryOfAFurtherInstance()
{
    auto run = [] (SondrelAudioProcessor& processor)
    {
        processor.setPlayConfigDetails (2, 2, sampleRate, blockSize);
        processor.prepareToPlay (sampleRate, blockSize);
        juce::AudioBuffer<float> buffer (4, blockSize);
        juce::MidiBuffer midi;
        double phase = 0.0;
        for (int i = 0; i < 100; ++i)
        {
            fillSignal (buffer, phase);
            processor.processBlock (buffer, midi);
        }
    };

    SondrelAudioProcessor first;
    run (first);
    const auto before = residentMegabytes();
    {
        SondrelAudioProcessor further;
        run (further);
        std::cout << "a further instance adds " << residentMegabytes() - before << " MB of resident memory"
                  << std::endl;
    }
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
            {
                std::cout << run.benchmark_name() << ": " << run.GetAdjustedRealTime() << " "
                          << benchmark::GetTimeUnitString (run.time_unit) << std::endl;
                continue;
            }

            const auto nanoseconds = 1.0e9 / items->second.value;
            if (! reference.has_value())
                reference = nanoseconds;

            const auto ratio = nanoseconds / *reference;
            std::cout << run.benchmark_name() << ": " << nanoseconds << " ns per stereo sample, " << ratio
                      << " x reference" << std::endl;
            if (run.benchmark_name().rfind ("processor, type ", 0) == 0)
                typeRatios.push_back (ratio);
        }
    }

    void Finalize() override
    {
        if (typeRatios.empty())
            return;
        std::sort (typeRatios.begin(), typeRatios.end());
        const auto n = typeRatios.size();
        const auto median = n % 2 == 1 ? typeRatios[n / 2] : 0.5 * (typeRatios[n / 2 - 1] + typeRatios[n / 2]);
        std::cout << "per type, at the costliest setting: median " << median << " x reference, highest "
                  << typeRatios.back() << " x reference" << std::endl;
    }

private:
    std::optional<double> reference;
    std::vector<double> typeRatios;
};
} // namespace

int main (int argc, char** argv)
{
    const juce::ScopedJuceInitialiser_GUI juce;
    const TemporaryHome home;

    benchmark::RegisterBenchmark ("reference ladder LPF24, 4x polyphase IIR", referenceLadder)
        ->Unit (benchmark::kMillisecond);
    benchmark::RegisterBenchmark ("processor, one \"Bread & Butter\" slot", processorWithOneSlot, 1, false)
        ->Unit (benchmark::kMillisecond);
    benchmark::RegisterBenchmark ("processor, one \"Swiss Army Knife\" slot", processorWithOneSlot, 0, false)
        ->Unit (benchmark::kMillisecond);
    benchmark::RegisterBenchmark ("processor, one pass-through slot", processorWithOneSlot, 5, false)
        ->Unit (benchmark::kMillisecond);

    // A row per type: the whole processor with that one slot at its costliest setting.
    const FilterCatalogue catalogue;
    static std::vector<std::string> typeNames;
    std::vector<int> types;
    for (const auto& entry : catalogue.menuEntries)
        if (entry.typeId != FilterCatalogue::bypassType)
        {
            types.push_back (entry.typeId);
            typeNames.push_back ("processor, type " + std::to_string (entry.typeId) + " \"" + entry.name.toStdString()
                                 + "\" at its costliest");
        }
    for (size_t t = 0; t < types.size(); ++t)
        benchmark::RegisterBenchmark (typeNames[t].c_str(), processorWithOneSlot, types[t], true)
            ->Unit (benchmark::kMillisecond);

    benchmark::RegisterBenchmark ("construct a further instance", constructAFurtherInstance)
        ->Unit (benchmark::kMillisecond)
        ->Iterations (20);

    benchmark::Initialize (&argc, argv);
    reportMemoryOfAFurtherInstance();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks (&reporter);
    benchmark::Shutdown();
    return 0;
}
