#pragma once

#include "core/util/ParamUpdater.h"
#include "core/util/ThreadSafeUpdatableValue.h"
#include "ui/visuals/FilterVisualBase.h"

#include <atomic>
#include <memory>

/** What the owner hands a painter: where the slot's six live values are, and the two colours. */
struct FilterVisualParams
{
    /** Modulated cutoff, resonance and sliders A to D: the slot's left-channel live values. */
    std::array<const std::atomic<double>*, 6> values {};
    juce::uint32 colour1 = 0, colour2 = 0;
};

/**
    Renders frames of one visual on a worker thread of its own, at the display's physical pixel scale,
    and draws the last finished frame. A frame is requested when a live value changes, when the painter
    is resized and when the pixel scale changes; stale requests are dropped by a generation count.
*/
class FilterVisualPainter : public juce::Component
{
public:
    FilterVisualPainter (std::unique_ptr<FilterVisualBase> visual, FilterVisualParams& params);
    ~FilterVisualPainter() override;

    /** Requests a frame. Message thread. */
    void update();

    void resized() override;
    void paint (juce::Graphics& g) override;

    /** The last finished frame (invalid until the first one arrives). */
    const juce::Image& currentImage() const noexcept { return imageHolder->get(); }
    float renderScale() const noexcept { return scale; }
    /** How many frames the worker has rendered; for tests and measurements. */
    int framesRendered() const noexcept { return rendered.load (std::memory_order_relaxed); }

    /** The snapshot of the current live values, held to their ranges: a value that is not a number
        becomes the range's start, and no value can make a picture index past a table. */
    FilterVisualSnapshot makeSnapshot() const;

    /** Renders one snapshot into an image on the calling thread, as the worker does. */
    static juce::Image render (FilterVisualBase& visual, const FilterVisualSnapshot& snapshot);

    /** The highest resonance a picture is drawn for; self-oscillating types reach above 1. */
    static constexpr float resonanceCeiling = 2.0f;

private:
    void renderFrame (const FilterVisualSnapshot& snapshot, int generationOfRequest);

    std::unique_ptr<FilterVisualBase> visual;
    std::unique_ptr<juce::ThreadPool> pool;
    std::atomic<int> generation { 0 };
    std::atomic<int> rendered { 0 };
    FilterVisualParams* params = nullptr;
    std::unique_ptr<MultiParamUpdater<double>> changeWatcher;
    float scale = 4.0f;
    bool renderingEnabled = false;
    std::unique_ptr<ThreadSafeUpdatableValue<juce::Image>> imageHolder;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FilterVisualPainter)
};
