// The main editor on a desktop window: opening, switching filter tabs, idling, and the modulation row with all
// eight slots at work, each as a share of one core or in milliseconds against its limit; and counts of what
// polls while hidden and of pictures decoded more than once.

#include "benchmarks/editor/EditorBenchmarkSupport.h"
#include "tests/support/TemporaryHome.h"
#include "ui/kit/Images.h"
#include "ui/visuals/FilterVisualPainter.h"

namespace
{
using namespace editorBenchmarks;

/** Filter types with pictures in the three slots, so that each tab shows a different panel and visual. */
void giveEachSlotAType (Params& params)
{
    const int types[] = { 0, 24, 36 };
    for (size_t f = 0; f < 3; ++f)
    {
        set (params.filter[f].power, 1.0);
        set (params.filter[f].selectedFilter, types[f]);
    }
}

/** From construction until the whole window has been painted; the first opening in the process decodes the
    pictures, later ones find them decoded. */
void EditorOpens (benchmark::State& state)
{
    ReadyProcessor ready;
    giveEachSlotAType (ready.processor.getParams());
    deliverPendingMessages();
    std::vector<double> milliseconds;

    for (auto _ : state)
    {
        const auto start = Clock::now();
        auto shown = std::make_unique<ShownEditor> (ready.processor);
        milliseconds.push_back (secondsSince (start) * 1000.0);
        state.PauseTiming();
        runMessageLoop (std::chrono::milliseconds (100));
        shown.reset();
        deliverPendingMessages();
        state.ResumeTiming();
    }

    auto& figures = Figures::get();
    figures.add (state, "editor opens, first time in the process", milliseconds.front(), 250.0, "ms");
    figures.add (state, "editor opens, later times (slowest)",
                 *std::max_element (milliseconds.begin() + 1, milliseconds.end()), 250.0, "ms");
}

/** Selecting another filter tab, until the new panel is built and the window painted. */
void TabSwitch (benchmark::State& state)
{
    ReadyProcessor ready;
    auto& params = ready.processor.getParams();
    giveEachSlotAType (params);
    ShownEditor shown (ready.processor);
    runMessageLoop (std::chrono::milliseconds (300));
    auto& filters = shown.window().getFiltersUI();
    auto tab = 0;
    auto slowest = 0.0;

    for (auto _ : state)
    {
        auto* before = filters.getNumChildComponents() > 0 ? filters.getChildComponent (0) : nullptr;
        tab = (tab + 1) % 3;
        const auto start = Clock::now();
        params.editor.selectedTab->setPlainValueAsGesture ((float) tab);
        if (! waitUntil ([&]
                         { return filters.getNumChildComponents() > 0 && filters.getChildComponent (0) != before; }))
            std::abort();
        shown.paintNow();
        slowest = std::max (slowest, secondsSince (start) * 1000.0);
        state.PauseTiming();
        runMessageLoop (std::chrono::milliseconds (50));
        state.ResumeTiming();
    }

    Figures::get().add (state, "tab switch (slowest)", slowest, 50.0, "ms");
}

/** The frames that the filter pictures under `root` have rendered so far. */
int framesRendered (juce::Component& root)
{
    auto frames = 0;
    std::vector<juce::Component*> pending { &root };
    while (! pending.empty())
    {
        auto* component = pending.back();
        pending.pop_back();
        if (auto* painter = dynamic_cast<FilterVisualPainter*> (component))
            frames += painter->framesRendered();
        for (auto* child : component->getChildren())
            pending.push_back (child);
    }
    return frames;
}

/** The editor open, the audio idle: the message loop's share of a core over a few seconds, and the frames that
    the unchanging filter picture renders meanwhile. */
void EditorIdle (benchmark::State& state)
{
    ReadyProcessor ready;
    giveEachSlotAType (ready.processor.getParams());
    ShownEditor shown (ready.processor);
    runMessageLoop (std::chrono::milliseconds (1000));
    double share = 0.0;
    const auto framesBefore = framesRendered (shown.editor);

    for (auto _ : state)
        share = coreShareOfMessageLoop (std::chrono::milliseconds (4000));

    Figures::get().addCount (state, "visual frames rendered while nothing changed",
                             framesRendered (shown.editor) - framesBefore);

    auto& figures = Figures::get();
    figures.add (state, "editor open and idle", share * 100.0, 3.0, "% of a core");
    const auto pollers = hiddenPollers (shown.editor);
    printTimers ("idle editor", runningTimers (shown.editor));
    printPollers ("idle editor", pollers);
    figures.addCount (state, "widgets polling while hidden, idle editor", countOf (pollers));
}

/** Every modulation slot on, each of a different kind, with audio running so that their live values move. Each
    slot is expanded in turn, so that every kind's expanded and compact forms are measured; the figure is the
    worst of them. The audio thread's own time is left out. */
void ModulationRowMoving (benchmark::State& state)
{
    ReadyProcessor ready;
    auto& params = ready.processor.getParams();
    giveEachSlotAType (params);

    for (size_t m = 0; m < 8; ++m)
    {
        auto& slot = params.modSlot[m];
        set (slot.power, 1.0);
        set (slot.selectedModulator, (double) m);
        for (size_t f = 0; f < 3; ++f)
            set (params.filter[f].amount (Destination::cutoff, (int) m, Side::left), 0.2);
    }

    ShownEditor shown (ready.processor);
    AudioThread audio (ready.processor);
    runMessageLoop (std::chrono::milliseconds (500));
    auto worst = 0.0;
    std::map<std::string, int> pollers;

    for (auto _ : state)
        for (int expanded = 0; expanded < 8; ++expanded)
        {
            params.editor.expandedModSlot->setPlainValueAsGesture ((float) expanded);
            runMessageLoop (std::chrono::milliseconds (300));
            worst = std::max (worst, coreShareOfMessageLoop (std::chrono::milliseconds (1500), &audio));
            for (const auto& [name, count] : hiddenPollers (shown.editor))
                pollers[name] = std::max (pollers[name], count);
        }

    audio.stop();
    auto& figures = Figures::get();
    figures.add (state, "editor open, eight slots moving (worst expanded slot)", worst * 100.0, 15.0, "% of a core");
    printPollers ("eight slots moving", pollers);
    figures.addCount (state, "widgets polling while hidden, eight slots moving", countOf (pollers));
}

/** Slots that are off, with the settings open and closed: their panels and the settings' must not poll. */
void SlotsOffAndSettings (benchmark::State& state)
{
    ReadyProcessor ready;
    ShownEditor shown (ready.processor);
    std::map<std::string, int> pollers;

    for (auto _ : state)
    {
        for (const auto open : { true, false })
        {
            if (open)
                shown.window().openSettings();
            else
                shown.window().closeSettings();
            runMessageLoop (std::chrono::milliseconds (300));
            for (const auto& [name, count] : hiddenPollers (shown.editor))
                pollers[name] += count;
        }
        ready.processor.getBrowserState().setOpen (true);
        runMessageLoop (std::chrono::milliseconds (300));
        ready.processor.getBrowserState().setOpen (false);
        runMessageLoop (std::chrono::milliseconds (300));
        for (const auto& [name, count] : hiddenPollers (shown.editor))
            pollers[name] += count;
    }

    printPollers ("slots off, settings and browser opened and closed", pollers);
    Figures::get().addCount (state, "widgets polling while hidden, after settings and browser", countOf (pollers));
}

/** Closing the editor and opening it again, long after its pictures have fallen out of any cache that times out,
    decodes none of them again. */
void PicturesDecodedOnce (benchmark::State& state)
{
    ReadyProcessor ready;
    auto decodedAgain = 0;

    for (auto _ : state)
    {
        std::make_unique<ShownEditor> (ready.processor).reset();
        deliverPendingMessages();
        juce::ImageCache::releaseUnusedImages();
        const auto before = embeddedPicturesDecoded();
        {
            ShownEditor shown (ready.processor);
            shown.window().openSettings();
            runMessageLoop (std::chrono::milliseconds (200));
            shown.window().closeSettings();
            deliverPendingMessages();
        }
        deliverPendingMessages();
        decodedAgain = embeddedPicturesDecoded() - before;
    }

    Figures::get().addCount (state, "pictures decoded again on reopening", decodedAgain);
}
} // namespace

int main (int argc, char** argv)
{
    const juce::ScopedJuceInitialiser_GUI juce;
    const TemporaryHome home;

    // The first opening in the process comes first, so that it is measured cold.
    benchmark::RegisterBenchmark ("EditorOpens", EditorOpens)->Iterations (6)->Unit (benchmark::kMillisecond);
    benchmark::RegisterBenchmark ("TabSwitch", TabSwitch)->Iterations (12)->Unit (benchmark::kMillisecond);
    benchmark::RegisterBenchmark ("EditorIdle", EditorIdle)->Iterations (1)->Unit (benchmark::kMillisecond);
    benchmark::RegisterBenchmark ("ModulationRowMoving", ModulationRowMoving)
        ->Iterations (1)
        ->Unit (benchmark::kMillisecond);
    benchmark::RegisterBenchmark ("SlotsOffAndSettings", SlotsOffAndSettings)
        ->Iterations (1)
        ->Unit (benchmark::kMillisecond);
    benchmark::RegisterBenchmark ("PicturesDecodedOnce", PicturesDecodedOnce)
        ->Iterations (1)
        ->Unit (benchmark::kMillisecond);
    return runAndReport (argc, argv);
}
