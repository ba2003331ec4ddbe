// Nanoseconds per stereo sample at 48 kHz in blocks of 512 of the processor with modulation slots at work, and the
// ratio to a reference measured in the same run: a 24 dB/octave ladder low-pass in double precision inside 4 times
// polyphase IIR oversampling.

#include "benchmarks/ProcessorBenchmarkFixture.h"
#include "core/processor/SondrelAudioProcessor.h"
#include "dsp/engine/modulation/ModulationSlotsX4.h"
#include "tests/support/TemporaryHome.h"

#include <iostream>
#include <string>
#include <vector>

namespace
{
using namespace processorBenchmarks;

const char* const kindNames[] = { "meta knob", "envelope follower", "ADSR",       "MIDI/CV",
                                  "sequencer", "random generator",  "oscillator", "pitch detector" };

/** The test signal, with its channels swapped in the side chain (channels 2 and 3). */
void fillSignalAndSideChain (juce::AudioBuffer<float>& buffer, double& phase)
{
    fillSignal (buffer, phase);
    buffer.copyFrom (2, 0, buffer, 1, 0, buffer.getNumSamples());
    buffer.copyFrom (3, 0, buffer, 0, 0, buffer.getNumSamples());
}

void set (KorParam* parameter, double plainValue)
{
    parameter->setValueNotifyingHost (parameter->normalise (plainValue));
}

/** Runs the processor, set up by `configure`, with notes held and the transport playing. */
template <typename Configure>
void runProcessor (benchmark::State& state, Configure&& configure)
{
    SondrelAudioProcessor processor;
    processor.setPlayConfigDetails (4, 2, sampleRate, blockSize);
    processor.prepareToPlay (sampleRate, blockSize);
    configure (processor.getParams());

    juce::AudioBuffer<float> buffer (4, blockSize);
    juce::MidiBuffer midi;
    double phase = 0.0;

    // Past the start-up fades and the first build of the slots' filters, with a note held for the envelopes.
    for (int i = 0; i < 200; ++i)
    {
        midi.clear();
        if (i == 100)
            midi.addEvent (juce::MidiMessage::noteOn (1, 60, 0.8f), 0);
        fillSignalAndSideChain (buffer, phase);
        processor.processBlock (buffer, midi);
    }

    midi.clear();
    for (auto _ : state)
    {
        fillSignalAndSideChain (buffer, phase);
        processor.processBlock (buffer, midi);
        benchmark::DoNotOptimize (buffer.getReadPointer (0));
    }

    state.SetItemsProcessed (state.iterations() * blockSize);
}

/** Filter slot 1 of type 0 with its cutoff and resonance moved by modulation slot 1 running one kind. */
void oneKind (benchmark::State& state, int kind)
{
    runProcessor (state,
                  [kind] (Params& params)
                  {
                      set (params.filter[0].selectedFilter, 0);
                      set (params.modSlot[0].power, 1.0);
                      set (params.modSlot[0].selectedModulator, kind);
                      for (const auto destination : { Destination::cutoff, Destination::resonance })
                          for (const auto side : { Side::left, Side::right })
                              set (params.filter[0].amount (destination, 0, side), 0.3);
                  });
}

/** Every slot on with one kind each and cross-modulated by all the others; the engine alone, as the voice runs it. */
void engineAlone (benchmark::State& state)
{
    SondrelAudioProcessor processor; // for the parameters and the note tracker
    auto& params = processor.getParams();
    for (int m = 0; m < 8; ++m)
    {
        auto& slot = params.modSlot[(size_t) m];
        set (slot.power, 1.0);
        set (slot.selectedModulator, m);
        for (auto* amount : slot.crossMod)
            if (amount != nullptr)
                set (amount, 0.2);
    }

    struct Signals
    {
        double inputLeft = 0, inputRight = 0, sideChainLeft = 0, sideChainRight = 0, outputLeft = 0, outputRight = 0;
        double sendLeft = 0, sendRight = 0;
        std::array<double, 8> outputs {};
        std::array<int, 8> flags {};
    } signals;

    ModulationSlotsX4 engine (params);
    ModulationSlotsX4::Wiring wiring;
    wiring.audio = { &signals.inputLeft,      &signals.inputRight, &signals.sideChainLeft,
                     &signals.sideChainRight, &signals.outputLeft, &signals.outputRight };
    wiring.outputs = signals.outputs.data();
    wiring.flags = signals.flags.data();
    wiring.sendLeft = &signals.sendLeft;
    wiring.sendRight = &signals.sendRight;
    engine.setWiring (wiring);
    engine.bindParameters();
    engine.prepare (sampleRate);

    juce::AudioBuffer<float> signal (4, blockSize);
    double phase = 0.0;
    for (auto _ : state)
    {
        fillSignalAndSideChain (signal, phase);
        engine.beginBlock();
        for (int s = 0; s < ModulationSlotsX4::slotCount; ++s)
            engine.updateSlotType (s);
        for (int i = 0; i < blockSize; ++i)
        {
            signals.inputLeft = signals.sideChainLeft = signal.getSample (0, i);
            signals.inputRight = signals.sideChainRight = signal.getSample (1, i);
            engine.process();
        }
        engine.publishDisplayValues();
        benchmark::DoNotOptimize (signals.outputs.data());
    }

    state.SetItemsProcessed (state.iterations() * blockSize);
}

/** Types 0, 1 and 24 in series; with `modulated`, eight slots on with one kind each, every slot cross-modulated
    by all the others and moving cutoff and resonance of all three filters. */
void heavyPatch (benchmark::State& state, bool modulated)
{
    runProcessor (state,
                  [modulated] (Params& params)
                  {
                      set (params.global.filterRouting, 0);
                      const int types[] = { 0, 1, 24 };
                      for (int f = 0; f < 3; ++f)
                      {
                          set (params.filter[(size_t) f].power, 1.0);
                          set (params.filter[(size_t) f].selectedFilter, types[f]);
                      }
                      if (! modulated)
                          return;

                      for (int m = 0; m < 8; ++m)
                      {
                          auto& slot = params.modSlot[(size_t) m];
                          set (slot.power, 1.0);
                          set (slot.selectedModulator, m);
                          for (int other = 0; other < 8; ++other)
                              if (slot.crossMod[(size_t) other] != nullptr)
                                  set (slot.crossMod[(size_t) other], 0.2);
                          for (int f = 0; f < 3; ++f)
                              for (const auto destination : { Destination::cutoff, Destination::resonance })
                                  for (const auto side : { Side::left, Side::right })
                                      set (params.filter[(size_t) f].amount (destination, m, side), 0.1);
                      }
                  });
}

} // namespace

int main (int argc, char** argv)
{
    const juce::ScopedJuceInitialiser_GUI juce;
    const TemporaryHome home;

    benchmark::RegisterBenchmark ("reference ladder LPF24, 4x polyphase IIR", referenceLadder)
        ->Unit (benchmark::kMillisecond);
    benchmark::RegisterBenchmark ("processor, type 0 slot without modulation", oneKind, -1)
        ->Unit (benchmark::kMillisecond);
    static std::vector<std::string> names;
    for (int kind = 0; kind < 8; ++kind)
        names.push_back (std::string ("processor, type 0 slot modulated by: ") + kindNames[kind]);
    for (int kind = 0; kind < 8; ++kind)
        benchmark::RegisterBenchmark (names[(size_t) kind].c_str(), oneKind, kind)->Unit (benchmark::kMillisecond);
    benchmark::RegisterBenchmark ("modulation engine alone, eight slots cross-modulated", engineAlone)
        ->Unit (benchmark::kMillisecond);
    benchmark::RegisterBenchmark ("processor, types 0, 1, 24 in series", heavyPatch, false)
        ->Unit (benchmark::kMillisecond);
    benchmark::RegisterBenchmark ("processor, heavy patch: types 0, 1, 24, eight slots cross-modulated", heavyPatch,
                                  true)
        ->Unit (benchmark::kMillisecond);

    benchmark::Initialize (&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks (&reporter);
    benchmark::Shutdown();
    return 0;
}
