// The filter knob, its legend and the phase button, on a real processor's slot parameters.

#include "tests/ui/editor/EditorFixture.h"
#include "ui/kit/filter/SondrelKnob.h"

namespace
{
// The processor base is built before the members, so their initialisers can already use slot(),
// live() and params(). The look and feel is declared before the knobs and legends and therefore
// outlives them; keep that order.
struct Knobs : EditorProcessor, ::testing::Test
{
    Knobs()
    {
        juce::LookAndFeel::setDefaultLookAndFeel (&lookAndFeel.get());
        cutoff.setBounds (0, 0, 176, 176);
        cutoffLegend.setBounds (0, 0, 176, 176);
        resonance.setBounds (0, 0, 126, 126);
        resonanceLegend.setResonanceMode();
        resonanceLegend.setBounds (0, 0, 126, 126);
        resonanceLegend.update (true);
    }
    // Runs before the members go, so the default no longer points at a look and feel that may be
    // deleted with this fixture.
    ~Knobs() override { juce::LookAndFeel::setDefaultLookAndFeel (nullptr); }

    Params& params() { return processor.getParams(); }
    FilterSlotParams& slot() { return params().filter[0]; }
    FilterSlotLive& live() { return params().filterLive[0]; }
    void set (KorParam& parameter, double plain) { parameter.setValueNotifyingHost (parameter.normalise (plain)); }

    /** The first menu entry whose resonance can self-oscillate, or one that cannot. */
    int typeWhere (bool selfResonating)
    {
        // Bypass is skipped. When no entry fits, the result is -1, which callers have to rule out
        // before using it as a type.
        for (const auto& entry : params().catalogue().menuEntries)
            if (entry.selfResonating == selfResonating && entry.typeId != FilterCatalogue::bypassType)
                return entry.typeId;
        return -1;
    }

    void pressAt (juce::Component& component, juce::Point<float> at)
    {
        auto source = juce::Desktop::getInstance().getMainMouseSource();
        const auto now = juce::Time::getCurrentTime();
        // Handed straight to the component's handlers below, so no window or real pointer movement
        // is needed.
        const juce::MouseEvent event (source, at, juce::ModifierKeys::leftButtonModifier, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f,
                                      &component, &component, now, at, now, 1, false);
        // A real mouse moves onto a spot before it presses there, so the hover state is up to date
        // when mouseDown runs.
        component.mouseMove (event);
        component.mouseDown (event);
    }

    juce::SharedResourcePointer<MyLnF> lookAndFeel;
    // Live value 0 drives arc A and live value 1 arc B. The knob gets pointers to them, so a test
    // only has to store a new value and call update.
    SondrelKnob cutoff { *slot().cutoff,
                         params().catalogue(),
                         *slot().selectedFilter,
                         &live().value (Destination::cutoff, 0),
                         &live().value (Destination::cutoff, 1),
                         &params().knobRotation,
                         processor,
                         false,
                         false };
    SondrelKnob resonance { *slot().resonance,
                            params().catalogue(),
                            *slot().selectedFilter,
                            &live().value (Destination::resonance, 0),
                            &live().value (Destination::resonance, 1),
                            &params().knobRotation,
                            processor,
                            true,
                            true };
    SondrelRadialKnobLegend cutoffLegend { *slot().cutoff, *slot().selectedFilter, params().catalogue() };
    SondrelRadialKnobLegend resonanceLegend { *slot().resonance, *slot().selectedFilter, params().catalogue() };
};
} // namespace

TEST_F (Knobs, TheCutoffKnobHasFortyOneBoldTicksOnEveryType)
{
    for (const auto& entry : params().catalogue().menuEntries)
    {
        set (*slot().selectedFilter, entry.typeId);
        cutoff.update (false);
        EXPECT_EQ (cutoff.getNumTicks(), 41) << entry.name;
        EXPECT_FLOAT_EQ (cutoff.getTickStrokeWidth(), 2.0f) << entry.name;
    }
}

TEST_F (Knobs, TheResonanceKnobMarksTheSelfOscillatingTicks)
{
    const auto oscillating = typeWhere (true), linear = typeWhere (false);
    ASSERT_GE (oscillating, 0);
    ASSERT_GE (linear, 0);
    set (*slot().selectedFilter, oscillating);
    resonance.update (false);
    EXPECT_EQ (resonance.getNumTicks(), 37);
    EXPECT_FLOAT_EQ (resonance.getTickStrokeWidth(), 1.5f);
    // The start is the last ordinary tick, and the marks begin one after it. 37 ticks run from 0
    // to 36, so 29 leaves seven marked; with 41 ticks, 40 is the last index and leaves none.
    EXPECT_EQ (resonance.getSelfOscStart(), 29); // ticks 30 to 36

    set (*slot().selectedFilter, linear);
    resonance.update (false);
    EXPECT_EQ (resonance.getNumTicks(), 41);
    EXPECT_EQ (resonance.getSelfOscStart(), 40); // none
}

TEST_F (Knobs, TheDotSweepsFromLowerLeftToLowerRight)
{
    set (*slot().cutoff, slot().cutoff->getRange().startFloat);
    cutoff.update (false);
    const auto low = cutoff.getDotCentre();
    set (*slot().cutoff, slot().cutoff->getRange().endFloat);
    cutoff.update (false);
    const auto high = cutoff.getDotCentre();
    // The centre is at 88, half of 176, and y grows downwards, so low lies left and below. The
    // last check makes the ends mirror images: a dot at x 30 needs its partner at 146.
    EXPECT_LT (low.x, 88.0f);
    EXPECT_GT (low.y, 88.0f);
    EXPECT_GT (high.x, 88.0f);
    EXPECT_NEAR (high.y, low.y, 0.5f);
    EXPECT_NEAR (high.x - 88.0f, 88.0f - low.x, 0.5f);
}

TEST_F (Knobs, ALiveValueOnTheKnobValueDrawsNoArc)
{
    set (*slot().cutoff, 0.5);
    // Live values are in the parameter's plain units, not normalised, so storing plain() puts both
    // ends of the arc on one point and leaves it empty.
    live().value (Destination::cutoff, 0).store (slot().cutoff->plain());
    cutoff.update (false);
    EXPECT_TRUE (cutoff.getLiveArcA().isEmpty());
    live().value (Destination::cutoff, 0).store (0.9);
    // The result tells whether anything changed: a new live value gives true, and the same state a
    // second time gives false.
    EXPECT_TRUE (cutoff.update (false));
    EXPECT_FALSE (cutoff.getLiveArcA().isEmpty());
    EXPECT_FALSE (cutoff.update (false)); // nothing changed
}

TEST_F (Knobs, TheResonancePointerFollowsANewMaximumAtOnce)
{
    auto& res = dynamic_cast<KorParamFilterRes&> (*slot().resonance);
    res.setSelfResonating (true);
    set (res, 1.2);
    resonance.update (false);
    EXPECT_FLOAT_EQ (resonance.getNormalisedPosition(), 1.0f);
    res.setSelfResonating (false);
    // No value is set between the two updates, yet the second must report a change, because the
    // new maximum alone alters the knob. The position has to stay within 0 to 1, even though 1.2
    // was set under the longer span.
    ASSERT_TRUE (resonance.update (false));
    EXPECT_FLOAT_EQ (resonance.getNormalisedPosition(), 1.0f); // held at the end
    set (res, 0.5);
    resonance.update (false);
    EXPECT_FLOAT_EQ (resonance.getNormalisedPosition(), 0.5f);
}

TEST_F (Knobs, AClickOnTheTopLabelSetsHalfTheRangeEnd)
{
    cutoffLegend.update (true);
    const auto& labels = cutoffLegend.getLabels();
    // An odd count gives one middle label: with 11 labels, 11 / 2 is index 5, with five on either
    // side. It sits at the top of the sweep, hence half the range end.
    ASSERT_EQ (labels.size() % 2, 1);
    const auto middle = labels.size() / 2;
    pressAt (cutoffLegend, cutoffLegend.getLabelBox (middle).getCentre());
    EXPECT_FLOAT_EQ (static_cast<float> (slot().cutoff->plain()), slot().cutoff->getRange().endFloat / 2.0f);
    cutoffLegend.update (false);
    EXPECT_EQ (cutoffLegend.getSelectedIndex(), middle);
}

TEST_F (Knobs, AClickPastTheLastLabelDoesNothing)
{
    cutoffLegend.update (true);
    set (*slot().cutoff, 0.25);
    // Below the centre, past the sweep's end on the right.
    pressAt (cutoffLegend, { 95.0f, 170.0f });
    // An index at or past the label count means that no label is under the pointer.
    EXPECT_GE (cutoffLegend.getHoveredIndex(), cutoffLegend.getLabels().size());
    EXPECT_FLOAT_EQ (static_cast<float> (slot().cutoff->plain()), 0.25f);
}

TEST_F (Knobs, TheResonanceLegendShowsTheResonanceScale)
{
    const auto& entry = params().catalogue().entryForType (juce::roundToInt (slot().selectedFilter->plain()));
    // No update is needed here, as the fixture's constructor has already called update (true) on
    // this legend.
    EXPECT_EQ (resonanceLegend.getLabels(), entry.resonanceScaleTexts);
}

TEST_F (Knobs, ThePictureIsRenderedForLooking)
{
    // A local parent: its destructor detaches the knobs and legends without deleting them, as they
    // belong to the fixture.
    juce::Component panel;
    panel.setSize (320, 180);
    panel.addAndMakeVisible (cutoff);
    panel.addAndMakeVisible (cutoffLegend);
    panel.addAndMakeVisible (resonance);
    panel.addAndMakeVisible (resonanceLegend);
    resonance.setTopLeftPosition (185, 50);
    resonanceLegend.setTopLeftPosition (185, 50);
    set (*slot().cutoff, 0.6);
    live().value (Destination::cutoff, 0).store (0.8);
    live().value (Destination::cutoff, 1).store (0.4);
    cutoff.update (false);
    const auto folder = juce::SystemStats::getEnvironmentVariable ("SONDREL_EDITOR_SHOTS_DIR", {});
    if (folder.isEmpty())
        return;
    for (const auto factor : { 1.0f, 2.0f })
    {
        juce::Image image (juce::Image::ARGB, juce::roundToInt (320 * factor), juce::roundToInt (180 * factor), true);
        {
            // The inner block ends the Graphics before the image is written, so that all drawing
            // has reached it.
            juce::Graphics g (image);
            g.fillAll (juce::Colour (0xff161b24));
            g.addTransform (juce::AffineTransform::scale (factor));
            panel.paintEntireComponent (g, true);
        }
        const auto file =
            juce::File (folder).getChildFile ("knobs-" + juce::String (juce::roundToInt (factor * 100)) + ".png");
        file.deleteFile();
        juce::FileOutputStream stream (file);
        juce::PNGImageFormat().writeImageToStream (image, stream);
    }
}

TEST_F (Knobs, BothLiveArcsRunFromTheValueToTheirLiveValues)
{
    set (*slot().cutoff, 0.6);
    live().value (Destination::cutoff, 0).store (0.8);
    live().value (Destination::cutoff, 1).store (0.4);
    cutoff.update (false);
    // The top, at 88, is the middle of the sweep, so the value 0.6 lies a little to its right. Arc
    // A runs from there to 0.8 and stays right of the top; arc B runs back to 0.4 and crosses it,
    // so its right edge is still near 0.6.
    const auto a = cutoff.getLiveArcA().getBounds();
    const auto b = cutoff.getLiveArcB().getBounds();
    EXPECT_GT (a.getRight(), 88.0f + 40.0f) << a.toString(); // reaches 0.8, right of the top
    EXPECT_LT (b.getX(), 88.0f - 15.0f) << b.toString();     // reaches 0.4, left of the top
    EXPECT_GT (a.getX(), 88.0f) << a.toString();             // and no further
    EXPECT_LT (b.getRight(), 88.0f + 22.0f) << b.toString();
}

namespace
{
juce::Image blankPicture (const juce::Component& component, float factor)
{
    return { juce::Image::ARGB, juce::roundToInt ((float) component.getWidth() * factor),
             juce::roundToInt ((float) component.getHeight() * factor), true };
}

/** The knob as its parent shows it, through the buffered picture that it keeps from frame to frame. */
juce::Image buffered (juce::Component& knob, float factor)
{
    auto image = blankPicture (knob, factor);
    juce::Graphics g (image);
    g.addTransform (juce::AffineTransform::scale (factor));
    // Goes through the knob's own cached image, so the component passed in must have set one.
    knob.getCachedComponentImage()->paint (g);
    return image;
}

/** The knob drawn afresh in one go, with no buffer in between. */
juce::Image drawnAfresh (juce::Component& knob, float factor)
{
    auto image = blankPicture (knob, factor);
    juce::Graphics g (image);
    g.addTransform (juce::AffineTransform::scale (factor));
    // Called on the knob itself, paintEntireComponent does not consult the knob's cached image,
    // which makes this the reference to compare the buffer with.
    knob.paintEntireComponent (g, true);
    return image;
}

/** Collects the areas that its children ask to have redrawn, as a window collects them for its next paint. */
struct RepaintRecorder : juce::CachedComponentImage
{
    void paint (juce::Graphics&) override {}
    bool invalidateAll() override
    {
        everything = true;
        return true;
    }
    bool invalidate (const juce::Rectangle<int>& area) override
    {
        areas.add (area);
        return true;
    }
    void releaseResources() override {}

    juce::RectangleList<int> areas;
    bool everything = false;
};

/** Redraws `screen` only where `parent`'s children asked for it, as a window does. */
void redrawWhereAsked (juce::Component& parent, RepaintRecorder& recorder, juce::Image& screen, float factor)
{
    auto areas = recorder.everything ? juce::RectangleList<int> (parent.getLocalBounds()) : recorder.areas;
    for (const auto& area : areas)
    {
        // Cleared first because the new drawing is blended over what is there, and soft edges
        // drawn twice would come out too solid.
        screen.clear ((area.toFloat() * factor).getSmallestIntegerContainer());
        juce::Graphics g (screen);
        g.addTransform (juce::AffineTransform::scale (factor));
        // Set after the transform, so the area is in component units. Nothing outside it is
        // touched, so a change that the knob did not announce stays stale on the screen.
        g.reduceClipRegion (area);
        // The knob is a child here, so it is painted through its cached image.
        parent.paintEntireComponent (g, true);
    }
    recorder.areas.clear();
    recorder.everything = false;
}

int differingPixels (const juce::Image& a, const juce::Image& b)
{
    // Pictures of unlike size count as different throughout, and the loop can read both with one
    // set of bounds.
    if (a.getBounds() != b.getBounds())
        return a.getWidth() * a.getHeight();
    const juce::Image::BitmapData pixelsA (a, juce::Image::BitmapData::readOnly);
    const juce::Image::BitmapData pixelsB (b, juce::Image::BitmapData::readOnly);
    auto count = 0;
    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
            count += pixelsA.getPixelColour (x, y).getARGB() != pixelsB.getPixelColour (x, y).getARGB() ? 1 : 0;
    return count;
}
} // namespace

// Frame after frame, as the poll timer drives it, the knob's buffered picture is exactly the one that drawing
// its state afresh gives: when only the arcs move, when the value moves under them, and when the type changes
// the ticks. A screen redrawn only where the knob asks for it shows the same picture.
TEST_F (Knobs, TheBufferedPictureIsTheStateDrawnAfreshPixelForPixel)
{
    struct Frame
    {
        const char* what;
        double value, liveA, liveB; // as fractions of the knob's span
        bool selfResonating = false;
    };
    // The order matters: each frame is also compared with the picture before it and must differ,
    // so a new entry needs a visible change from its predecessor and to its successor.
    const Frame frames[] = {
        { "the value alone", 0.6, 0.6, 0.6 },
        { "one arc", 0.6, 0.8, 0.6 },
        { "both arcs", 0.6, 0.85, 0.4 },
        { "both arcs moved", 0.6, 0.9, 0.35 },
        { "arcs swapped across the value", 0.6, 0.3, 0.95 },
        { "an arc moved a little", 0.6, 0.305, 0.95 },
        { "the value moved under the arcs", 0.2, 0.3, 0.95 },
        { "the arcs gone", 0.2, 0.2, 0.2 },
        { "another type", 0.5, 0.7, 0.1, true },
        { "its arcs moved", 0.5, 0.75, 0.0, true },
        { "the ends", 1.0, 0.0, 1.0, true },
    };
    const auto resonant = typeWhere (true), plain = typeWhere (false);
    ASSERT_GE (resonant, 0);
    ASSERT_GE (plain, 0);

    for (const auto factor : { 1.0f, 2.0f })
        for (auto* knob : { &cutoff, &resonance })
        {
            const auto isCutoff = knob == &cutoff;
            KorParam& param = isCutoff ? static_cast<KorParam&> (*slot().cutoff) : *slot().resonance;
            const auto destination = isCutoff ? Destination::cutoff : Destination::resonance;
            set (*slot().selectedFilter, plain);
            juce::Component parent;
            // setCachedComponentImage takes ownership, so parent deletes the recorder; the raw
            // pointer is good for as long as parent lives, which is this pass of the loop.
            auto* recorder = new RepaintRecorder();
            parent.setCachedComponentImage (recorder);
            parent.setBounds (knob->getBounds());
            parent.addAndMakeVisible (*knob);
            // JUCE drops the repaint requests of invisible components, so without this the
            // recorder would hear nothing.
            parent.setVisible (true);
            knob->timerCallback();
            auto previous = buffered (*knob, factor);
            auto screen = blankPicture (parent, factor);
            // Draws the first screen and empties the recorder, so that later frames redraw only
            // what they ask for.
            redrawWhereAsked (parent, *recorder, screen, factor);

            for (const auto& frame : frames)
            {
                set (*slot().selectedFilter, frame.selfResonating ? resonant : plain);
                dynamic_cast<KorParamFilterRes&> (*slot().resonance).setSelfResonating (frame.selfResonating);
                knob->timerCallback(); // the type, and with it the span, first
                // The resonance limit depends on whether the type self-oscillates, so it is read
                // only after that has been set. A frame's 0.5 then means halfway up the span of
                // either knob.
                const auto span =
                    isCutoff ? param.getRange().end : (double) dynamic_cast<KorParamFilterRes&> (param).getLimitEnd();
                set (param, frame.value * span);
                live().value (destination, 0).store (frame.liveA * span);
                live().value (destination, 1).store (frame.liveB * span);
                knob->timerCallback();

                const auto shown = buffered (*knob, factor);
                const auto label = juce::String (frame.what) + (isCutoff ? ", cutoff" : ", resonance") + " at "
                                   + juce::String (juce::roundToInt (factor * 100.0f)) + " %";
                EXPECT_EQ (differingPixels (shown, drawnAfresh (*knob, factor)), 0) << label;
                // Keeps the comparison above from passing on a picture that did not move at all.
                EXPECT_GT (differingPixels (shown, previous), 0) << label << ": the frame showed no change";
                redrawWhereAsked (parent, *recorder, screen, factor);
                // Fails when the knob changed its picture outside the areas it asked to have
                // redrawn, which the check on the buffer alone would not notice.
                EXPECT_EQ (differingPixels (screen, shown), 0) << label << ", on the screen";
                previous = shown;
            }
        }
}
