#include "ui/visuals/FilterVisualPainter.h"
#include "ui/visuals/SondrelVisuals.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <limits>

/*
    One frame of each picture at 200 %, as the painter's worker renders it: snapshot to paths, paths to
    an image. The budget is 5 ms a frame. The
    cutoff sweeps its whole range, since several pictures grow with it (the decimator's staircase has
    one step per pixel at the top).
*/
namespace
{
/** Every type that has a picture of its own. */
constexpr int typesWithPictures[] = { 0,  1,  2,  3,  4,  6,  7,  8,  9,  10, 12, 16, 19,
                                      24, 25, 26, 27, 32, 33, 34, 35, 36, 41, 42, 45, 46 };

void renderFrames (benchmark::State& state, int type)
{
    const juce::ScopedJuceInitialiser_GUI juce;
    auto visual = createFilterVisual (type);
    FilterVisualSnapshot snapshot;
    snapshot.p = { 0.5f, 1.1f, 0.6f, 0.7f, 0.8f, 0.9f };
    snapshot.width = snapshot.height = 88.0f;
    snapshot.colour1 = SondrelVisuals::defaultColour1;
    snapshot.colour2 = SondrelVisuals::defaultColour2;
    snapshot.renderScale = 2.0f;
    auto frame = 0;

    for (auto _ : state)
    {
        snapshot.p[0] = (float) (frame++ % 17) / 16.0f;
        benchmark::DoNotOptimize (FilterVisualPainter::render (*visual, snapshot));
    }
}

/** The slowest frame of a picture over a grid of its controls: cutoff and sliders A to D at 0, one half and 1,
    resonance at 0, 1 and its ceiling. Many pictures grow with a control (teeth, steps, cells, echoes), so the
    worst frame sits at a corner or at a step in between. Each setting counts its fastest of three frames, so a
    moment of load on the machine does not count as a slow picture; a frame at other settings comes before
    each of the three, so that nothing a picture keeps between frames of unchanged inputs is reused. */
void worstFrame (benchmark::State& state, int type)
{
    const juce::ScopedJuceInitialiser_GUI juce;
    auto visual = createFilterVisual (type);
    FilterVisualSnapshot snapshot;
    snapshot.width = snapshot.height = 88.0f;
    snapshot.colour1 = SondrelVisuals::defaultColour1;
    snapshot.colour2 = SondrelVisuals::defaultColour2;
    snapshot.renderScale = 2.0f;
    auto elsewhere = snapshot;
    elsewhere.p = { 0.31f, 0.43f, 0.27f, 0.61f, 0.37f, 0.53f };
    const float levels[] = { 0.0f, 0.5f, 1.0f };
    const float resonances[] = { 0.0f, 1.0f, FilterVisualPainter::resonanceCeiling };
    double worst = 0.0;
    // The first frame also builds what the picture keeps for the whole process (parsed artwork, drawn circuits).
    benchmark::DoNotOptimize (FilterVisualPainter::render (*visual, snapshot));

    for (auto _ : state)
        for (int corner = 0; corner < 3 * 3 * 3 * 3 * 3 * 3; ++corner)
        {
            auto rest = corner;
            for (size_t i = 0; i < snapshot.p.size(); ++i, rest /= 3)
                snapshot.p[i] = i == 1 ? resonances[rest % 3] : levels[rest % 3];

            auto fastest = std::numeric_limits<double>::max();

            for (int attempt = 0; attempt < 3; ++attempt)
            {
                benchmark::DoNotOptimize (FilterVisualPainter::render (*visual, elsewhere));
                const auto start = std::chrono::steady_clock::now();
                benchmark::DoNotOptimize (FilterVisualPainter::render (*visual, snapshot));
                fastest = std::min (
                    fastest,
                    std::chrono::duration<double, std::milli> (std::chrono::steady_clock::now() - start).count());
            }

            worst = std::max (worst, fastest);
        }

    state.counters["worstFrameMs"] = worst;
    if (worst > 5.0)
        state.SkipWithError (("a frame took " + std::to_string (worst) + " ms, more than 5 ms").c_str());
}

const int registered = []
{
    for (const auto type : typesWithPictures)
        benchmark::RegisterBenchmark (("VisualFrameAt200Percent/type " + std::to_string (type)).c_str(), renderFrames,
                                      type)
            ->Unit (benchmark::kMillisecond);

    for (const auto type : typesWithPictures)
        benchmark::RegisterBenchmark (("VisualWorstFrameAt200Percent/type " + std::to_string (type)).c_str(),
                                      worstFrame, type)
            ->Iterations (1)
            ->Unit (benchmark::kMillisecond);

    return 0;
}();
} // namespace
