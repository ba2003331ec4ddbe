// The preset folder scan against reading and parsing the same files with simdjson alone, and one search
// keystroke over the whole library.

#include "presets/files/PresetFiles.h"
#include "presets/list/KorPresetList.h"
#include "presets/manager/PresetListFilter.h"
#include "tests/support/TemporaryHome.h"

#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <chrono>

namespace
{
// Multiplied by the next constant, this gives the 3,862,000 parameters that one full pass of
// readAndParse counts.
constexpr int numPresets = 2000;
constexpr int numParameters = 1931;

/** A library of presets of the real size in a temporary home, made once. */
struct Library
{
    // The members below are initialised before this body runs, so JUCE and the temporary home are
    // in place when the folder is looked up. The declaration order therefore matters.
    Library()
    {
        const auto folder = juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory)
                                .getChildFile ("Korvane/Sondrel/presets");
        folder.createDirectory();
        // The fixed seed gives every run the same names and parameter values, so timings from
        // different runs compare like with like.
        juce::Random random (1);

        for (int i = 0; i < numPresets; ++i)
        {
            KorPreset record ("Preset " + std::to_string (random.nextInt (100000)));
            record.author = "Author " + std::to_string (i % 37);
            record.tags = { "tag" + std::to_string (i % 11), "mypresets" };

            // Real IDs are longer than a short string keeps in place, like "F1  Cutoff Mod1 Left".
            for (int p = 0; p < numParameters; ++p)
            {
                // The running number p keeps the keys distinct: p = 4 gives "F2  Parameter 4
                // Left". Without it, ids would collide in the map and a record would hold fewer
                // than 1931 parameters.
                const auto id = "F" + juce::String (p % 3 + 1) + "  Parameter " + juce::String (p) + " Left";
                record.parameters[id.toStdString()] = random.nextFloat();
            }

            const auto file = folder.getChildFile ("Preset" + juce::String (i) + ".preset");
            file.replaceWithText (record.toJson().dump (4));
            files.push_back (file);
        }
    }

    const juce::ScopedJuceInitialiser_GUI juce;
    const TemporaryHome home;
    std::vector<juce::File> files;
};

Library& library()
{
    // Built on the first call. The benchmarks therefore call library() before their timed loops,
    // or the first one would also measure writing 2000 files.
    static Library instance;
    return instance;
}

/** Reading and parsing every file with simdjson alone. */
void readAndParse()
{
    // One parser serves the whole pass, so its buffers are reused from file to file instead of
    // being allocated afresh.
    simdjson::dom::parser parser;
    size_t members = 0;

    for (const auto& file : library().files)
    {
        juce::MemoryBlock bytes;
        file.loadFileAsData (bytes);
        simdjson::dom::element root;

        if (parser.parse (static_cast<const char*> (bytes.getData()), bytes.getSize()).get (root) == simdjson::SUCCESS)
            members += root["parameters"].get_object().size();
    }

    benchmark::DoNotOptimize (members);
}

double secondsOf (const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double> (std::chrono::steady_clock::now() - start).count();
}

void ReadAndParseWithSimdjsonAlone (benchmark::State& state)
{
    library();

    for (auto _ : state)
        readAndParse();
}

void ScanPresetFolder (benchmark::State& state)
{
    library();
    double scanSeconds = 0.0, referenceSeconds = 0.0;

    for (auto _ : state)
    {
        // The optional lets the list be built inside the timed section and destroyed in the paused
        // one.
        std::optional<KorPresetList> list;
        scanSeconds += secondsOf (
            [&list]
            {
                list.emplace();

                // Construction returns before the list is complete, so the measured time runs
                // until the loaded flag is set.
                while (! list->loaded)
                    juce::Thread::yield();
            });

        // An incomplete scan would look fast, so a wrong count ends the program rather than
        // reporting a time.
        if (list->presets.size() != numPresets)
            std::abort();

        state.PauseTiming();
        list.reset(); // freeing the records is no part of the scan
        // The reference runs once per iteration with the timer paused, so both sums cover the same
        // number of passes and meet similar disk and cache conditions.
        referenceSeconds += secondsOf (readAndParse);
        // This thread dispatches no messages while it waits for the scan; a millisecond of the
        // loop lets queued ones through outside the timing.
        juce::MessageManager::getInstance()->runDispatchLoopUntil (1);
        state.ResumeTiming();
    }

    state.counters["timesSimdjsonAlone"] = scanSeconds / referenceSeconds;
}

// Answers no to both questions, so the filter can be built without any MIDI assignments behind it.
struct NoAssignments : PresetMidiInquirer
{
    bool presetHasMidiCC (const std::string&) override { return false; }
    bool presetHasMidiNote (const std::string&) override { return false; }
};

void SearchKeystroke (benchmark::State& state)
{
    library();
    KorPresetList list;

    while (! list.loaded)
        juce::Thread::yield();

    NoAssignments inquirer;
    PresetListFilter filter (list, inquirer);
    filter.sortBy = static_cast<int> (state.range (0));
    auto typed = false;

    for (auto _ : state)
    {
        // The flag flips on each pass, so consecutive iterations hand the filter different texts.
        filter.setSearchText (typed ? "" : "e");
        typed = ! typed;
    }
}
} // namespace

BENCHMARK (ReadAndParseWithSimdjsonAlone)->Unit (benchmark::kMillisecond)->Iterations (3);
BENCHMARK (ScanPresetFolder)->Unit (benchmark::kMillisecond)->Iterations (3);
BENCHMARK (SearchKeystroke)->Arg (0)->Arg (1)->Arg (2)->Unit (benchmark::kMillisecond);

namespace
{
/** The records alone, on this thread: what the scan costs beyond the parse, without the list and its worker. */
void ReadPresetRecordsOnThisThread (benchmark::State& state)
{
    library();

    for (auto _ : state)
    {
        // This pass lies inside the timed loop, so the reported milliseconds include it; the
        // counter is what isolates the cost of the records.
        double reference = secondsOf (readAndParse);
        std::vector<std::unique_ptr<KorPreset>> records;
        // Reserved up front so that growing the vector is not counted as reading records.
        records.reserve (numPresets);
        const auto ours = secondsOf (
            [&records]
            {
                for (const auto& file : library().files)
                {
                    const auto text = PresetFiles::readText (file);
                    records.push_back (KorPreset::fromFileText (*text));
                }
            });
        state.counters["timesSimdjsonAlone"] = ours / reference;
    }
}
} // namespace
BENCHMARK (ReadPresetRecordsOnThisThread)->Unit (benchmark::kMillisecond)->Iterations (3);
