// The preset browser over a library of 2,000 presets: opening it and one search keystroke, each until its rows
// are built and painted; and a count of rows rebuilt while the browser is hidden.

#include "benchmarks/editor/EditorBenchmarkSupport.h"
#include "tests/support/TemporaryHome.h"

namespace
{
using namespace editorBenchmarks;

// Also the row count that BrowserOpens demands of an unfiltered browser, so the library and that
// check change together.
constexpr int numPresets = 2000;

/** A library of presets with names of varied words, some accented, and a handful of tags each. */
void writeLibrary()
{
    const auto folder = juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory)
                            .getChildFile ("Korvane/Sondrel/presets");
    folder.createDirectory();
    const char* const words[] = { "Pad",  "Warm",   "Bass",     "Lead",   "Pluck", "Sweep", "Glass",
                                  "Dark", "Bright", "Vowel",    "Comb",   "Drift", "Phase", "Noise",
                                  "Café", "Nuée",   "Sägezahn", "Wobble", "Acid",  "Space", "Tape" };
    const auto numWords = (int) std::size (words);
    // The fixed seed gives the same names and parameter values on every run, so that runs are
    // comparable.
    juce::Random random (7);

    for (int i = 0; i < numPresets; ++i)
    {
        // The words hold accented letters, so they are wrapped as UTF-8; a plain char pointer is
        // taken by juce::String as ASCII. The index at the end keeps names unique when the same
        // two words are drawn again.
        const auto name = juce::String (juce::CharPointer_UTF8 (words[random.nextInt (numWords)])) + " "
                          + juce::String (juce::CharPointer_UTF8 (words[random.nextInt (numWords)])) + " "
                          + juce::String (i);
        KorPreset record (name.toStdString());
        // Authors, numbered tags and the bass/pad tag repeat at different periods. Preset 40 gets
        // "Author 3" (40 % 37), "tag7" (40 % 11) and "pad", as 40 is no multiple of 3.
        record.setAuthor ("Author " + std::to_string (i % 37));
        record.description = "A preset for measuring the browser, number " + std::to_string (i) + ".";
        record.addTag ("tag" + std::to_string (i % 11));
        record.addTag (i % 3 == 0 ? "bass" : "pad");
        for (int p = 0; p < 64; ++p)
            record.parameters["F1  Parameter " + std::to_string (p)] = random.nextFloat();

        folder.getChildFile ("Preset" + juce::String (i) + ".preset").replaceWithText (record.toJson().dump (4));
    }
}

// One processor and one shown editor, shared by the three benchmarks through bench(), so that the
// library is loaded once. Each benchmark therefore inherits the open state and search text that
// the one before it left.
struct BrowserBench
{
    BrowserBench()
    {
        // First the preset list must have loaded, then the browser must have dropped its loading
        // cover; otherwise the first measurement would include loading. A timeout aborts, as no
        // figure would mean anything.
        if (! waitUntil ([this] { return ready.processor.presetList->loaded.load(); }, std::chrono::seconds (60))
            || ! waitUntil ([this] { return ! browser().isShowingLoadingCover(); }))
            std::abort();
        deliverPendingMessages();
    }

    PresetBrowser& browser() { return shown.window().getPresetBrowser(); }
    PresetBrowserState& state() { return ready.processor.getBrowserState(); }
    const std::vector<std::unique_ptr<PresetBtn>>& rows() { return browser().presetList.getRows(); }

    /** Waits until the rows show the filter's view, then paints the browser into an image. */
    void waitForRowsAndPaint()
    {
        // A reference, so each poll below compares against the filter's current result and not a
        // copy from before the change.
        const auto& ids = ready.processor.presetFilter.presetIds;
        if (! waitUntil ([&] { return browser().isShowing() && rows().size() == ids.size(); }))
            std::abort();
        deliverPendingMessages();
        // The snapshot paints synchronously, which puts the painting inside the caller's timing
        // without waiting for the window system.
        benchmark::DoNotOptimize (browser().createComponentSnapshot (browser().getLocalBounds()));
    }

    // Declared before the editor, which is built from its processor and must be destroyed before
    // it.
    ReadyProcessor ready;
    ShownEditor shown { ready.processor };
};

std::unique_ptr<BrowserBench> instance; // made on first use, gone before the framework shuts down

BrowserBench& bench()
{
    if (instance == nullptr)
        instance = std::make_unique<BrowserBench>();
    return *instance;
}

void BrowserOpens (benchmark::State& state)
{
    // Fetched outside the loop, so building the shared editor is not timed.
    auto& b = bench();
    auto slowest = 0.0;

    for (auto _ : state)
    {
        const auto start = Clock::now();
        b.state().setOpen (true);
        b.waitForRowsAndPaint();
        slowest = std::max (slowest, secondsSince (start) * 1000.0);

        // Checking and closing are not part of an opening. Waiting until the browser is invisible
        // makes the next pass start from a closed one.
        state.PauseTiming();
        if (b.rows().size() != (size_t) numPresets)
            std::abort();
        b.state().setOpen (false);
        if (! waitUntil ([&] { return ! b.browser().isVisible(); }))
            std::abort();
        deliverPendingMessages();
        state.ResumeTiming();
    }

    // The slowest pass is judged, not the mean: 150 ms gives a ratio of 0.75, while 200 ms or more
    // counts as a failure.
    Figures::get().add (state, "browser opens with 2,000 presets (slowest)", slowest, 200.0, "ms");
}

/** Types a search letter by letter and takes it back, as keystrokes in the search field. */
void SearchKeystroke (benchmark::State& state)
{
    auto& b = bench();
    b.state().setOpen (true);
    b.waitForRowsAndPaint();
    auto& field = b.browser().toolbar.searchField;
    field.grabKeyboardFocus();
    const juce::String typed = "pad";
    auto slowest = 0.0;
    auto length = 0, direction = 1;

    for (auto _ : state)
    {
        // Turns round at either end of the word: the lengths run 1, 2, 3, 2, 1, 0, 1 and so on, so
        // twelve passes type and erase "pad" twice.
        if (length + direction < 0 || length + direction > typed.length())
            direction = -direction;
        length += direction;
        const auto start = Clock::now();
        field.setText (typed.substring (0, length), true);
        b.waitForRowsAndPaint();
        slowest = std::max (slowest, secondsSince (start) * 1000.0);
    }

    // Restores the full list for whichever benchmark uses the shared browser next.
    field.setText ({}, true);
    b.waitForRowsAndPaint();
    Figures::get().add (state, "search keystroke with 2,000 presets (slowest)", slowest, 50.0, "ms");
}

/** With the browser closed, the list and its filter announce changes; not one row may be built for them. */
void NothingRebuiltWhileHidden (benchmark::State& state)
{
    auto& b = bench();
    b.state().setOpen (false);
    if (! waitUntil ([&] { return ! b.browser().isVisible(); }))
        std::abort();
    // Addresses serve as row identities and are only compared, never dereferenced, since a rebuild
    // may have destroyed the rows.
    std::vector<const PresetBtn*> before;
    for (const auto& row : b.rows())
        before.push_back (row.get());
    auto& manager = b.ready.processor;

    for (auto _ : state)
    {
        manager.presetFilter.setSearchText ("warm");
        manager.presetBroadcaster.triggerAsyncUpdate();
        // The broadcast is asynchronous, so the message loop has to run for any rebuild to happen
        // and be counted.
        runMessageLoop (std::chrono::milliseconds (200));
        manager.presetFilter.setSearchText ({});
        runMessageLoop (std::chrono::milliseconds (200));
    }

    // Rows added or lost count first, then each shared position holding a different object. With
    // 2,000 rows before, 1,990 after and 5 of those replaced, the result is 15.
    auto rebuilt = (int) std::max (before.size(), b.rows().size()) - (int) std::min (before.size(), b.rows().size());
    for (size_t i = 0; i < std::min (before.size(), b.rows().size()); ++i)
        rebuilt += b.rows()[i].get() != before[i] ? 1 : 0;

    const auto pollers = hiddenPollers (b.shown.editor);
    printPollers ("browser closed", pollers);
    Figures::get().addCount (state, "rows rebuilt while the browser is hidden", rebuilt);
    Figures::get().addCount (state, "widgets polling while hidden, browser closed", countOf (pollers));
}
} // namespace

int main (int argc, char** argv)
{
    const juce::ScopedJuceInitialiser_GUI juce;
    const TemporaryHome home;
    writeLibrary();

    benchmark::RegisterBenchmark ("BrowserOpens", BrowserOpens)->Iterations (5)->Unit (benchmark::kMillisecond);
    benchmark::RegisterBenchmark ("SearchKeystroke", SearchKeystroke)->Iterations (12)->Unit (benchmark::kMillisecond);
    benchmark::RegisterBenchmark ("NothingRebuiltWhileHidden", NothingRebuiltWhileHidden)
        ->Iterations (1)
        ->Unit (benchmark::kMillisecond);
    const auto result = runAndReport (argc, argv);
    // Destroys the editor and processor while JUCE is still initialised; left to static
    // destruction, they would outlive the initialiser above.
    instance.reset();
    return result;
}
