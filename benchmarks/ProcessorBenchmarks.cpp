// Nanoseconds per stereo sample at 48 kHz in blocks of 512, and the ratio to a reference measured in the
// same run: a 24 dB/octave ladder low-pass in double precision inside 4 times polyphase IIR oversampling.

#include "benchmarks/ProcessorBenchmarkFixture.h"
#include "core/processor/SondrelAudioProcessor.h"
#include "dsp/catalogue/FilterCatalogue.h"
#include "tests/support/TemporaryHome.h"

#include <fstream>
#include <iostream>

#include <unistd.h>

namespace
{
using namespace processorBenchmarks;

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

    // A run narrowed to some cases, as for profiling, leaves out the reports that are not cases.
    const auto filtered =
        std::any_of (argv + 1, argv + argc,
                     [] (const char* argument) { return juce::String (argument).startsWith ("--benchmark_filter"); });
    benchmark::Initialize (&argc, argv);
    if (! filtered)
    {
        reportMemoryOfAFurtherInstance();
        reportSlowestBlocks();
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks (&reporter);
    benchmark::Shutdown();
    return 0;
}
