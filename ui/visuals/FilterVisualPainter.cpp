/*
 * Renders a filter picture on one worker thread and shows the latest finished image. A parameter
 * change, a resize or a new display scale leads to update, which numbers the request, copies the
 * inputs and queues a job. The job draws into an image and hands it to the holder, whose callback
 * asks for a repaint. Rendering starts with the first paint, where the pixel scale becomes known.
 */
#include "ui/visuals/FilterVisualPainter.h"

#include <cmath>

// The params are kept by address, so they must outlive this component. With a single worker
// thread, no two queued jobs use the visual's fields at once.
FilterVisualPainter::FilterVisualPainter (std::unique_ptr<FilterVisualBase> visualToUse,
                                          FilterVisualParams& paramsToUse)
    : visual (std::move (visualToUse)), pool (std::make_unique<juce::ThreadPool> (1)), params (&paramsToUse)
{
    std::vector<WatchedValue<double>> watched;

    for (const auto* value : params->values)
        watched.emplace_back (value);

    changeWatcher = std::make_unique<MultiParamUpdater<double>> (std::move (watched), [this] { update(); });
    imageHolder = std::make_unique<ThreadSafeUpdatableValue<juce::Image>>();
    imageHolder->setOnUpdate ([this] { repaint(); });

    setInterceptsMouseClicks (false, false);
    // Promises that paint stays inside the bounds, which holds because the image is scaled to fit
    // them exactly.
    setPaintingIsUnclipped (true);
}

FilterVisualPainter::~FilterVisualPainter()
{
    // The worker stops before anything it touches goes: queued jobs see a newer generation, the
    // running one is waited for.
    generation.fetch_add (1);
    pool->removeAllJobs (true, 5000);
    pool.reset();
    imageHolder.reset();
    changeWatcher.reset();
    visual.reset();
}

FilterVisualSnapshot FilterVisualPainter::makeSnapshot() const
{
    const auto held = [] (const std::atomic<double>* value, float ceiling)
    {
        const auto v = value != nullptr ? (float) value->load (std::memory_order_relaxed) : 0.0f;
        return v > 0.0f ? juce::jmin (v, ceiling) : 0.0f; // not a number fails the comparison and becomes 0
    };

    FilterVisualSnapshot snapshot;

    for (size_t i = 0; i < snapshot.p.size(); ++i)
        snapshot.p[i] = held (params->values[i], i == 1 ? resonanceCeiling : 1.0f);

    snapshot.width = (float) getWidth();
    snapshot.height = (float) getHeight();
    snapshot.colour1 = params->colour1;
    snapshot.colour2 = params->colour2;
    snapshot.renderScale = scale;
    return snapshot;
}

void FilterVisualPainter::update()
{
    // fetch_add returns the old count, so adding 1 gives this request's own number. If three
    // updates queue up behind a running job, just the last still matches when its turn comes.
    const auto requested = generation.fetch_add (1) + 1;
    const auto snapshot = makeSnapshot();

    if (! renderingEnabled)
        return;

    pool->addJob ([this, snapshot, requested] { renderFrame (snapshot, requested); });
}

juce::Image FilterVisualPainter::render (FilterVisualBase& visualToRender, const FilterVisualSnapshot& snapshot)
{
    const auto s = snapshot.renderScale;
    // Rounds to the nearest pixel, so 101 at scale 1.5 gives 152; the floor of 1 keeps the image
    // valid for an empty component.
    const auto width = juce::jmax (1, (int) (s * snapshot.width + 0.5f));
    const auto height = juce::jmax (1, (int) (s * snapshot.height + 0.5f));
    juce::Image image (juce::Image::ARGB, width, height, true, juce::SoftwareImageType());

    {
        juce::Graphics g (image);
        g.addTransform (juce::AffineTransform::scale (s));
        visualToRender.setParams (snapshot);
        visualToRender.paint (g);
    }

    return image;
}

void FilterVisualPainter::renderFrame (const FilterVisualSnapshot& snapshot, int generationOfRequest)
{
    // Checked once, before drawing: a frame already under way is finished and published even if a
    // newer request arrives meanwhile.
    if (generation.load() != generationOfRequest)
        return;

    auto image = render (*visual, snapshot);
    rendered.fetch_add (1, std::memory_order_relaxed);
    imageHolder->set (std::move (image));
}

void FilterVisualPainter::resized()
{
    update();
}

void FilterVisualPainter::paint (juce::Graphics& g)
{
    const auto& image = imageHolder->get();

    // The last frame is drawn into the painter's own bounds, so that a snapshot at another scale
    // shows it at the right size.
    if (image.isValid() && ! g.isClipEmpty() && getWidth() > 0 && getHeight() > 0)
        g.drawImageTransformed (image, juce::AffineTransform::scale ((float) getWidth() / (float) image.getWidth(),
                                                                     (float) getHeight() / (float) image.getHeight()));

    // A scale that is not a number, or absurd, is held, so it cannot make every paint render again.
    const auto physical = g.getInternalContext().getPhysicalPixelScaleFactor();
    const auto wanted = std::isfinite (physical) && physical > 0.0f ? juce::jlimit (0.25f, 8.0f, physical) : 1.0f;

    if (! renderingEnabled || wanted != scale)
    {
        // Stored before update, because makeSnapshot reads it. The repaint that follows then finds
        // the scale unchanged and queues no further frame.
        scale = wanted;
        renderingEnabled = true;
        update();
    }
}
