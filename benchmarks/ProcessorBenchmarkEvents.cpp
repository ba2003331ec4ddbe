// The slowest block while the processor changes what it runs: a change of filter type in each slot, a panic, and
// a preset recalled by MIDI. Blocks come at the pace of a host playing in real time, so that the slots' builder
// threads work beside the audio thread as they do in a host, and the message loop runs between blocks. A block is
// timed by the processor time of its thread. Each sequence of events runs three times with the same number of
// blocks after each event, and each block counts with the least of its three times: what an event costs shows in
// every run, while other programs on a busy machine seldom slow the same block twice.

#include "benchmarks/ProcessorBenchmarkFixture.h"
#include "core/processor/FilterVoice.h"
#include "core/processor/SondrelAudioProcessor.h"
#include "dsp/catalogue/FilterCatalogue.h"
#include "tests/support/MessageLoop.h"

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <time.h>

namespace processorBenchmarks
{
namespace
{
using Clock = std::chrono::steady_clock;

/** The processor time that the calling thread has used, in the kernel (page faults, say) as well as in its own
    code; unlike the wall clock it leaves out the time that other programs take from it. */
std::chrono::duration<double> threadTime()
{
    timespec now {};
    clock_gettime (CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::duration<double> ((double) now.tv_sec + 1.0e-9 * (double) now.tv_nsec);
}

constexpr auto blockDuration = std::chrono::duration<double> (blockSize / sampleRate);
/** The longest any one of these events may keep the processor waiting for its filters to settle. */
constexpr int settlingBlocks = 2000;
/** The blocks timed after each event: 30 ms of fading out, the build, 30 ms of fading in, and more. */
constexpr int blocksPerEvent = 16;

void set (KorParam* parameter, double plainValue)
{
    parameter->setValueNotifyingHost (parameter->normalise (plainValue));
}

/** A processor played in real time, which keeps the time of every block. A block's time includes what the host
    does at its start on the audio thread: the parameter changes and MIDI that it hands over. */
class PacedProcessor
{
public:
    PacedProcessor()
    {
        processor.setPlayConfigDetails (2, 2, sampleRate, blockSize);
        processor.prepareToPlay (sampleRate, blockSize);
    }

    Params& params() { return processor.getParams(); }

    /** One block; `atStart` runs first, inside the timed span, on the thread that plays. */
    void play (const std::function<void()>& atStart = {})
    {
        fillSignal (buffer, phase);
        const auto start = threadTime();
        if (atStart)
            atStart();
        processor.processBlock (buffer, midi);
        const auto end = threadTime();
        midi.clear();

        if (measuring)
            blockTimes.push_back (end - start);
        deliverPendingMessages();
        nextBlock += std::chrono::duration_cast<Clock::duration> (blockDuration);
        if (nextBlock < Clock::now())
            nextBlock = Clock::now();
        std::this_thread::sleep_until (nextBlock);
    }

    /** Plays the blocks that follow an event, then on until the slots settle. False if they never do. */
    bool playEventOut()
    {
        for (int i = 0; i < blocksPerEvent; ++i)
            play();
        const auto wasMeasuring = std::exchange (measuring, false);
        const auto result = playUntilSettled();
        measuring = wasMeasuring;
        return result;
    }

    /** Plays until every slot runs the filter that it was asked for, faded in. False if it never does. */
    bool playUntilSettled()
    {
        for (int i = 0; i < settlingBlocks; ++i)
        {
            play();
            if (settled())
                return true;
        }
        return false;
    }

    /** Starts the timing, so that what came before (construction, first builds) does not count. */
    void startMeasuring() { measuring = true; }

    /** The time of every timed block, as fractions of the time that a block lasts. */
    std::vector<double> blockFractions() const
    {
        std::vector<double> fractions;
        for (const auto time : blockTimes)
            fractions.push_back (time / blockDuration);
        return fractions;
    }

    SondrelAudioProcessor processor;
    juce::MidiBuffer midi;

private:
    bool settled()
    {
        auto& synth = processor.getSynth();
        const juce::ScopedLock sl (synth.getLock());
        const auto* voice = dynamic_cast<FilterVoice*> (synth.getVoice (0));
        for (int slot = 0; slot < FilterVoice::slotCount; ++slot)
            if (! voice->getSlot (slot).isUpToDate())
                return false;
        return true;
    }

    juce::AudioBuffer<float> buffer { 2, blockSize };
    double phase = 0.0;
    bool measuring = false;
    std::vector<std::chrono::duration<double>> blockTimes;
    Clock::time_point nextBlock = Clock::now();
};

/** Slot 1 on with this type and the resonance up; the other slots as they start, off. */
void setFirstSlot (Params& params, int type)
{
    set (params.filter[0].power, 1.0);
    set (params.filter[0].selectedFilter, type);
    set (params.filter[0].resonance, 0.8);
}

/** Runs a sequence of events three times and prints its slowest and its median block, each block counted
    with the least of its times. */
void report (const char* what, const std::function<std::vector<double>()>& measure)
{
    auto blocks = measure();
    for (int run = 1; run < 3; ++run)
    {
        const auto again = measure();
        blocks.resize (std::min (blocks.size(), again.size()));
        for (size_t i = 0; i < blocks.size(); ++i)
            blocks[i] = std::min (blocks[i], again[i]);
    }
    if (blocks.empty())
        return;

    std::sort (blocks.begin(), blocks.end());
    const auto milliseconds = blockDuration.count() * 1000.0;
    std::printf ("slowest block, %s: %.3f ms, %.3f of the block time (limit 0.25); median block %.3f ms\n", what,
                 blocks.back() * milliseconds, blocks.back(), blocks[blocks.size() / 2] * milliseconds);
}

void warnUnless (bool settled)
{
    if (! settled)
        std::printf ("the slots never settled\n");
}

/** Every slot in turn, the only one on, walks through every type of the menu, and goes off again. */
std::vector<double> typeChanges()
{
    PacedProcessor player;
    player.playUntilSettled();
    player.startMeasuring();

    const FilterCatalogue catalogue;
    auto settled = true;
    for (size_t slot = 0; slot < 3; ++slot)
    {
        auto& parameters = player.params().filter[slot];
        set (parameters.power, 1.0);
        for (const auto& entry : catalogue.menuEntries)
        {
            player.play ([&parameters, &entry] { set (parameters.selectedFilter, entry.typeId); });
            settled = player.playEventOut() && settled;
        }
        set (parameters.power, 0.0);
        set (parameters.selectedFilter, 0);
        settled = player.playUntilSettled() && settled;
    }
    warnUnless (settled);
    return player.blockFractions();
}

/** Panics through the parameter and through controller 120 while slot 1 holds a long tempo delay. */
std::vector<double> panics()
{
    PacedProcessor player;
    setFirstSlot (player.params(), 41);
    warnUnless (player.playUntilSettled());
    for (int i = 0; i < 100; ++i) // fill the delay line
        player.play();
    player.startMeasuring();

    auto* panic = player.params().global.panic;
    for (int i = 0; i < 5; ++i)
    {
        player.play ([panic] { set (panic, 1.0); });
        player.playEventOut();
        set (panic, 0.0);

        player.midi.addEvent (juce::MidiMessage::allSoundOff (1), 0);
        player.playEventOut();
    }
    return player.blockFractions();
}

/** Two presets that differ in slot 1's type, recalled in turn by controller 119 and by notes. */
std::vector<double> midiRecalls()
{
    PacedProcessor player;
    auto& processor = player.processor;
    if (! waitUntil ([&processor] { return processor.presetList->loaded.load(); }))
        std::printf ("the preset list never loaded\n");

    const int types[] = { 1, 41 };
    for (int p = 0; p < 2; ++p)
    {
        setFirstSlot (player.params(), types[p]);
        processor.addPreset ("Recall " + juce::String (p));
        if (! waitUntil ([&processor] { return processor.presetList->getNumJobs() == 0; }))
            std::printf ("the preset was never saved\n");
        deliverPendingMessages();
        const auto id = processor.getCurrentPresetId();
        processor.assignPresetToCC (id, p + 1);
        processor.assignPresetToNote (id, 60 + p);
    }

    auto settled = player.playUntilSettled();
    player.startMeasuring();
    for (int i = 0; i < 10; ++i)
    {
        const auto p = i % 2;
        if (i < 5)
            player.midi.addEvent (juce::MidiMessage::controllerEvent (1, 119, p + 1), 0);
        else
            player.midi.addEvent (juce::MidiMessage::noteOn (1, 60 + p, 0.8f), 0);
        settled = player.playEventOut() && settled;
        if (i >= 5)
            player.midi.addEvent (juce::MidiMessage::noteOff (1, 60 + p), 0);
    }
    warnUnless (settled);
    return player.blockFractions();
}
} // namespace

void reportSlowestBlocks()
{
    report ("type changes in each slot", typeChanges);
    report ("panic", panics);
    report ("presets recalled by MIDI", midiRecalls);
}
} // namespace processorBenchmarks
