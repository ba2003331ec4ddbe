#pragma once

// What the editor benchmarks share: an editor on the desktop, a real-time audio thread through the processor, CPU
// clocks, a count of widgets that poll while nobody can see them, and the table of figures against their limits
// that each program prints at its end.

#include "core/processor/SondrelAudioProcessor.h"
#include "tests/support/MessageLoop.h"
#include "ui/editor/SondrelAudioProcessorEditor.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cxxabi.h>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <pthread.h>
#include <sys/resource.h>
#include <thread>
#include <time.h>
#include <vector>

namespace juce
{
// The framework's own step of its message loop: with `false` it sleeps until a message or a window event comes.
bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
} // namespace juce

namespace editorBenchmarks
{
using Clock = std::chrono::steady_clock;

inline double secondsSince (Clock::time_point start)
{
    return std::chrono::duration<double> (Clock::now() - start).count();
}

/** CPU time of every thread of this process so far. */
inline double processCpuSeconds()
{
    rusage usage {};
    getrusage (RUSAGE_SELF, &usage);
    const auto seconds = [] (const timeval& t) { return (double) t.tv_sec + (double) t.tv_usec * 1.0e-6; };
    return seconds (usage.ru_utime) + seconds (usage.ru_stime);
}

/** CPU time of the calling thread so far. */
inline double threadCpuSeconds()
{
    timespec t {};
    clock_gettime (CLOCK_THREAD_CPUTIME_ID, &t);
    return (double) t.tv_sec + (double) t.tv_nsec * 1.0e-9;
}

inline void set (KorParam* parameter, double plainValue)
{
    parameter->setValueNotifyingHost (parameter->normalise (plainValue));
}

/** Runs the message loop for a while as an application's main loop runs it, asleep between events. (The
    framework's `runDispatchLoopUntil` wakes every millisecond, which would be measured as the editor's.) */
inline void runMessageLoop (std::chrono::milliseconds duration)
{
    const auto end = Clock::now() + duration;
    juce::Timer::callAfterDelay ((int) duration.count() + 1, [] {}); // wakes the loop at the end
    while (Clock::now() < end)
        juce::dispatchNextMessageOnSystemQueue (false);
}

/** A processor whose instance preferences have arrived, so that the editor reads its real scale. */
struct ReadyProcessor
{
    ReadyProcessor()
    {
        const PreferenceSetting<int> probe { "scale", 100 };
        auto& preferences = processor.getPreferences();
        const auto ready = waitUntil (
            [&]
            {
                preferences.setInt (probe, 100);
                return ! PluginPreferences::isEmpty (preferences.getStateCopy());
            });
        if (! ready)
            std::abort();
        deliverPendingMessages();
        processor.setPlayConfigDetails (4, 2, sampleRate, blockSize);
        processor.prepareToPlay (sampleRate, blockSize);
    }

    static constexpr double sampleRate = 48000.0;
    static constexpr int blockSize = 512;
    SondrelAudioProcessor processor;
};

/** The editor in a window of its own on the desktop, as a host shows it. */
struct ShownEditor
{
    explicit ShownEditor (SondrelAudioProcessor& processor) : editor (processor)
    {
        editor.addToDesktop (juce::ComponentPeer::windowAppearsOnTaskbar);
        editor.setVisible (true);
        paintNow();
    }

    ~ShownEditor() { editor.removeFromDesktop(); }

    /** Paints on the screen whatever waits to be painted, as the window system's next exposure would. */
    void paintNow()
    {
        if (auto* peer = editor.getPeer())
            peer->performAnyPendingRepaintsNow();
    }

    MainWindow& window() noexcept { return editor.getMainWindow(); }

    SondrelAudioProcessorEditor editor;
};

/** The processor fed at the pace of a real audio device, on a thread of its own, with a note held so that
    envelopes open; it knows its own CPU time, which is no part of the editor's. */
class AudioThread
{
public:
    explicit AudioThread (SondrelAudioProcessor& processorToRun) : processor (processorToRun)
    {
        thread = std::thread (
            [this]
            {
                pthread_setname_np (pthread_self(), "audio");
                run();
            });
    }

    ~AudioThread() { stop(); }

    void stop()
    {
        if (! thread.joinable())
            return;
        running.store (false);
        thread.join();
    }

    double cpuSeconds() const noexcept { return cpu.load(); }

private:
    void run()
    {
        const auto blockSize = ReadyProcessor::blockSize;
        juce::AudioBuffer<float> buffer (4, blockSize);
        juce::MidiBuffer midi;
        const auto period = std::chrono::duration<double> (blockSize / ReadyProcessor::sampleRate);
        auto next = Clock::now();
        double phase = 0.0;
        const auto start = threadCpuSeconds();

        for (int block = 0; running.load(); ++block)
        {
            midi.clear();
            if (block == 0)
                midi.addEvent (juce::MidiMessage::noteOn (1, 57, 0.8f), 0);

            // Two detuned saws, the second one in the side chain too.
            for (int i = 0; i < blockSize; ++i)
            {
                phase += 1.0 / 109.0;
                const auto a = (float) (0.5 * (phase - std::floor (phase)) - 0.25);
                const auto b = (float) (0.5 * (phase * 1.01 - std::floor (phase * 1.01)) - 0.25);
                buffer.setSample (0, i, a);
                buffer.setSample (1, i, b);
                buffer.setSample (2, i, b);
                buffer.setSample (3, i, a);
            }

            processor.processBlock (buffer, midi);
            cpu.store (threadCpuSeconds() - start);
            next += std::chrono::duration_cast<Clock::duration> (period);
            std::this_thread::sleep_until (next);
        }
    }

    SondrelAudioProcessor& processor;
    std::atomic<bool> running { true };
    std::atomic<double> cpu { 0.0 };
    std::thread thread;
};

/** The share of one core that this process used over `duration` of message loop, less the audio thread's. */
inline double coreShareOfMessageLoop (std::chrono::milliseconds duration, const AudioThread* audio = nullptr)
{
    const auto wallStart = Clock::now();
    const auto cpuStart = processCpuSeconds();
    const auto audioStart = audio != nullptr ? audio->cpuSeconds() : 0.0;
    runMessageLoop (duration);
    const auto audioCpu = audio != nullptr ? audio->cpuSeconds() - audioStart : 0.0;
    return (processCpuSeconds() - cpuStart - audioCpu) / secondsSince (wallStart);
}

inline std::string typeName (const juce::Component& component)
{
    int status = 0;
    std::unique_ptr<char, void (*) (void*)> name (
        abi::__cxa_demangle (typeid (component).name(), nullptr, nullptr, &status), std::free);
    return status == 0 ? name.get() : typeid (component).name();
}

/** The interval of the component's running poll or framework timer in milliseconds, or 0. */
inline int pollsOrTimes (juce::Component& component)
{
    if (auto* poller = dynamic_cast<SharedPollTimer*> (&component); poller != nullptr && poller->isTimerRunning())
        return poller->getTimerInterval();
    if (auto* timer = dynamic_cast<juce::Timer*> (&component); timer != nullptr && timer->isTimerRunning())
        return timer->getTimerInterval();
    return 0;
}

/** The components under `root` that run a timer while they cannot be seen, by class. */
inline std::map<std::string, int> hiddenPollers (juce::Component& root)
{
    std::map<std::string, int> found;
    std::vector<juce::Component*> pending { &root };

    while (! pending.empty())
    {
        auto* component = pending.back();
        pending.pop_back();

        if (pollsOrTimes (*component) > 0 && ! component->isShowing())
            ++found[typeName (*component)];

        for (auto* child : component->getChildren())
            pending.push_back (child);
    }

    return found;
}

/** How many components under `root` run a timer, by interval in milliseconds. */
inline std::map<int, int> runningTimers (juce::Component& root)
{
    std::map<int, int> found;
    std::vector<juce::Component*> pending { &root };

    while (! pending.empty())
    {
        auto* component = pending.back();
        pending.pop_back();

        if (const auto interval = pollsOrTimes (*component); interval > 0)
            ++found[interval];

        for (auto* child : component->getChildren())
            pending.push_back (child);
    }

    return found;
}

inline void printTimers (const std::string& where, const std::map<int, int>& timers)
{
    std::cout << "   timers running (" << where << "):";
    for (const auto& [interval, count] : timers)
        std::cout << " " << count << " every " << interval << " ms;";
    std::cout << "\n";
}

inline int countOf (const std::map<std::string, int>& pollers)
{
    auto total = 0;
    for (const auto& [name, count] : pollers)
        total += count;
    return total;
}

inline void printPollers (const std::string& where, const std::map<std::string, int>& pollers)
{
    for (const auto& [name, count] : pollers)
        std::cout << "   polling while hidden (" << where << "): " << count << " x " << name << "\n";
}

/** The figures of one program against their limits; printed as a table when the program ends. */
class Figures
{
public:
    static Figures& get()
    {
        static Figures figures;
        return figures;
    }

    /** A measurement that must stay below `limit`; also a counter of the benchmark that made it. */
    void add (benchmark::State& state, const std::string& name, double measured, double limit, const char* unit)
    {
        state.counters[name] = measured;
        rows.push_back ({ name, measured, limit, unit });
    }

    /** A count that must be zero. */
    void addCount (benchmark::State& state, const std::string& name, int count)
    {
        state.counters[name] = count;
        counts.push_back ({ name, count });
    }

    int print() const
    {
        std::cout << "\nmachine: " << std::thread::hardware_concurrency() << " threads, " << cpuModel() << "\n";
        std::cout << "figure | limit | measured | ratio\n";
        auto failures = 0;
        for (const auto& row : rows)
        {
            const auto ratio = row.measured / row.limit;
            failures += ratio >= 1.0 ? 1 : 0;
            std::cout << row.name << " | " << row.limit << " " << row.unit << " | " << juce::String (row.measured, 2)
                      << " " << row.unit << " | " << juce::String (ratio, 3) << (ratio >= 1.0 ? "  OVER" : "") << "\n";
        }
        for (const auto& [name, count] : counts)
        {
            failures += count != 0 ? 1 : 0;
            std::cout << name << " | 0 | " << count << " |" << (count != 0 ? "  OVER" : "") << "\n";
        }
        return failures;
    }

private:
    static std::string cpuModel()
    {
        std::ifstream info ("/proc/cpuinfo");
        for (std::string line; std::getline (info, line);)
            if (line.rfind ("model name", 0) == 0)
                return line.substr (line.find (':') + 2);
        return "unknown CPU";
    }

    struct Row
    {
        std::string name;
        double measured, limit;
        const char* unit;
    };
    std::vector<Row> rows;
    std::vector<std::pair<std::string, int>> counts;
};

/** Runs the registered benchmarks once each, then prints the figures; fails when a figure is over its limit. */
inline int runAndReport (int argc, char** argv)
{
    benchmark::Initialize (&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return Figures::get().print() == 0 ? 0 : 1;
}
} // namespace editorBenchmarks
