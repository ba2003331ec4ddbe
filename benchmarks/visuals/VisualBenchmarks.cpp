#include "ui/visuals/FilterVisualPainter.h"
#include "ui/visuals/SondrelVisuals.h"

#include <benchmark/benchmark.h>

/*
    One frame of each picture at 200 %, as the painter's worker renders it: snapshot to paths, paths to
    an image. The budget is 5 ms a frame. The
    cutoff sweeps its whole range, since several pictures grow with it (the decimator's staircase has
    one step per pixel at the top).
*/
namespace
{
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

const int registered = []
{
    for (const auto type :
         { 0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 12, 16, 19, 24, 25, 26, 27, 32, 33, 34, 35, 36, 41, 42, 45, 46 })
        benchmark::RegisterBenchmark (("VisualFrameAt200Percent/type " + std::to_string (type)).c_str(), renderFrames,
                                      type)
            ->Unit (benchmark::kMillisecond);

    return 0;
}();
} // namespace
