#pragma once

// What the processor benchmarks share: the rate and block size, a test signal, the reference that every ratio is
// taken against (a 24 dB/octave ladder low-pass in double precision inside 4 times polyphase IIR oversampling) and
// the reporter that prints those ratios.

#include <benchmark/benchmark.h>
#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_dsp/juce_dsp.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace processorBenchmarks
{
constexpr double sampleRate = 48000.0;
constexpr int blockSize = 512;

/** A quiet, busy test signal in channels 0 and 1: two detuned saws, different in each channel. */
inline void fillSignal (juce::AudioBuffer<float>& buffer, double& phase)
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

/** The reference: the test signal through the ladder low-pass at 1 kHz inside 4 times oversampling. */
inline void referenceLadder (benchmark::State& state)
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

/** Prints, per case, nanoseconds per stereo sample and the ratio to the reference, the case whose name begins with
    "reference"; a case that counts no samples prints its time alone. With `--benchmark_repetitions=N` each case
    prints the fastest of its N runs, the one least disturbed by other work on the machine, and the aggregates are
    left out; with `--benchmark_enable_random_interleaving` as well, the runs of all cases are shuffled, so that a
    change in the machine's load falls on every case alike. Rows print as cases finish once the reference has. */
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns (const std::vector<Run>& runs) override
    {
        const Run* fastest = nullptr;
        for (const auto& run : runs)
            if (run.run_type == Run::RT_Iteration && ! run.error_occurred
                && (fastest == nullptr || nanosecondsPerSample (run) < nanosecondsPerSample (*fastest)))
                fastest = &run;

        if (fastest == nullptr)
            return;

        const auto name = fastest->run_name.function_name;
        const auto nanoseconds = nanosecondsPerSample (*fastest);
        if (nanoseconds <= 0.0)
        {
            std::cout << name << ": " << fastest->GetAdjustedRealTime() << " "
                      << benchmark::GetTimeUnitString (fastest->time_unit) << std::endl;
            return;
        }

        if (name.rfind ("reference", 0) == 0)
            reference = nanoseconds;
        waiting.push_back ({ name, nanoseconds });
        if (reference.has_value())
            printWaitingRows();
    }

    /** After the rows of the filter types, their median and highest ratio. */
    void Finalize() override
    {
        if (! reference.has_value())
            reference = 0.0;
        printWaitingRows();
        if (typeRatios.empty())
            return;
        std::sort (typeRatios.begin(), typeRatios.end());
        const auto n = typeRatios.size();
        const auto median = n % 2 == 1 ? typeRatios[n / 2] : 0.5 * (typeRatios[n / 2 - 1] + typeRatios[n / 2]);
        std::cout << "per type, at the costliest setting: median " << median << " x reference, highest "
                  << typeRatios.back() << " x reference" << std::endl;
    }

private:
    /** 0 for a case that counts no samples. */
    static double nanosecondsPerSample (const Run& run)
    {
        const auto items = run.counters.find ("items_per_second");
        return items == run.counters.end() || items->second.value <= 0.0 ? 0.0 : 1.0e9 / items->second.value;
    }

    void printWaitingRows()
    {
        for (const auto& [name, nanoseconds] : waiting)
        {
            const auto ratio = *reference > 0.0 ? nanoseconds / *reference : 0.0;
            std::cout << name << ": " << nanoseconds << " ns per stereo sample, " << ratio << " x reference"
                      << std::endl;
            if (name.ends_with ("at its costliest"))
                typeRatios.push_back (ratio);
        }
        waiting.clear();
    }

    std::optional<double> reference;
    std::vector<std::pair<std::string, double>> waiting;
    std::vector<double> typeRatios;
};

/** Prints the slowest block during changes of filter type, panics and presets recalled by MIDI, each as a
    fraction of the time that a block of 512 samples lasts at 48 kHz. */
void reportSlowestBlocks();
} // namespace processorBenchmarks
