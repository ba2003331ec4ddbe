// The filter panel's sliders and their legends, on a slot's Slider A with descriptors of the test's own.

#include "tests/ui/editor/EditorFixture.h"
#include "ui/kit/filter/SondrelFilterParameterSlider.h"
#include "ui/kit/filter/SondrelSlider.h"

namespace
{
// Holds a bare slider and a bare legend on one real parameter. A test first picks a descriptor
// with describe(), then moves the value with set(); neither relies on a timer.
struct Sliders : EditorProcessor, ::testing::Test
{
    Sliders() { juce::LookAndFeel::setDefaultLookAndFeel (&lookAndFeel.get()); }
    ~Sliders() override
    {
        // Puts back the parameter's own descriptor, then detaches the default look and feel while
        // the shared pointer still keeps it alive.
        param.setSliderRange (original);
        juce::LookAndFeel::setDefaultLookAndFeel (nullptr);
    }

    void describe (const SliderRange& descriptor)
    {
        // The descriptor has to be in the parameter before the legend rebuilds its entries from
        // it.
        param.setSliderRange (descriptor);
        legend.rebuildEntries();
        legend.setBounds (0, 0, 32, 106);
        // setBounds calls resized only when the size changes, so on a second descriptor the new
        // entries would otherwise stay without a layout.
        legend.resized();
        slider.setBounds (0, 0, 38, 160);
        // A range that starts below zero makes the slider bipolar: -1 to 1 does, 0 to 1 does not.
        slider.setStepMode (descriptor.steps, descriptor.range.start < 0.0);
        slider.update (true);
    }

    /** Sets the value with the live values on it, as a still engine publishes them (positions 0..1). */
    void set (double plain)
    {
        // Parameter and both live channels get the same position, so the live lines sit on the
        // thumb unless a test moves them apart afterwards.
        param.setValueNotifyingHost (param.normalise (plain));
        const auto position = param.normalise (plain); // the travel is the parameter's own range
        live.value (Destination::sliderA, 0).store (position);
        live.value (Destination::sliderA, 1).store (position);
        slider.update (false);
        legend.update (false);
    }

    // The width includes the round ends, which is why the expected values add 2 to the straight
    // part.
    static float pillLength (const SondrelSlider& s) { return s.getPillPath().getBounds().getWidth(); }

    juce::SharedResourcePointer<MyLnF> lookAndFeel;
    KorParamFilter& param = *processor.getParams().filter[0].sliderA;
    // Saved while the fixture is being built, before a test can replace the descriptor.
    const SliderRange original = param.getSliderRange();
    FilterSlotLive& live = processor.getParams().filterLive[0];
    // Reads the two live channels through pointers, so `live` has to be declared before it.
    SondrelSlider slider { param, &live.value (Destination::sliderA, 0), &live.value (Destination::sliderA, 1) };
    SondrelSliderLegend legend { param, false };

    // The empty middle text stands for a step that has no label but still takes up its place.
    const SliderRange threeSteps { KorParamRange (0.0, 1.0), 3, { "1", "", "3" }, "TYPE" };
    const SliderRange unipolar { KorParamRange (0.0, 1.0), 0, { "0", "5", "10" }, "DRIVE" };
    const SliderRange bipolar { KorParamRange (-1.0, 1.0), 0, { "-1", "0", "1" }, "BIPOLAR" };
};
} // namespace

TEST_F (Sliders, AThreeStepSliderShowsThreeDotsNoBarAndAShortPill)
{
    describe (threeSteps);
    for (const auto value : { 0.0, 0.5, 1.0 })
    {
        set (value);
        EXPECT_NEAR (pillLength (slider), 5.2f + 2.0f, 0.05f) << value;          // straight part and round ends
        EXPECT_LT (slider.getFillPath().getBounds().getHeight(), 2.0f) << value; // live lines half a pixel long, no bar
    }
    // Three dots of 4 px over the whole travel, 2 x 0.75 x (160 - 36) / 2.
    const auto dots = slider.getTrackPath().getBounds();
    EXPECT_NEAR (dots.getWidth(), 4.0f, 0.01f);
    EXPECT_NEAR (dots.getHeight(), 93.0f + 4.0f, 0.5f);
}

// The straight part of the pill shrinks from 18 px at the bottom of the travel to 2 px at the top,
// each with 2 px of round ends.
TEST_F (Sliders, ThePillShrinksAsAUnipolarSliderRises)
{
    describe (unipolar);
    set (0.0);
    EXPECT_NEAR (pillLength (slider), 18.0f + 2.0f, 0.05f);
    set (1.0);
    EXPECT_NEAR (pillLength (slider), 2.0f + 2.0f, 0.05f);
}

TEST_F (Sliders, ABipolarSliderDrawsItsBarFromTheCentre)
{
    describe (bipolar);
    // The parameter still runs from 0 to 1 while the descriptor reads -1 to 1: 0.5 reads -1 + 0.5
    // x 2 = 0, and 0.75 reads 0.5.
    set (0.5); // reads "0"
    EXPECT_FLOAT_EQ (slider.getPosition(), 0.5f);
    EXPECT_LT (slider.getFillPath().getBounds().getHeight(), 1.0f);
    set (0.75); // reads "0.5"
    const auto bar = slider.getFillPath().getBounds();
    // The middle of the travel lies at (160 - 36) / 2 = 62 px from the top.
    const auto centreLine = (160.0f - 36.0f) / 2.0f;
    // Since y grows downwards, a value above the centre has its bar's bottom on the centre line
    // and its top just above the middle of the thumb.
    EXPECT_NEAR (bar.getBottom(), centreLine, 0.6f);
    EXPECT_NEAR (bar.getY(), slider.getThumbBounds().getCentreY() - 1.5f, 0.6f);
}

TEST_F (Sliders, TheLegendPlacesItsLabelsAndLeavesGapsForEmptyTexts)
{
    describe (threeSteps);
    const auto& entries = legend.getEntries();
    // Three texts give two entries, because the empty one gets none. The list runs from the top
    // down, so the highest value comes first, and the outer labels touch the top and bottom edges.
    ASSERT_EQ (entries.size(), 2u);
    EXPECT_EQ (entries[0]->text, "3");
    EXPECT_FLOAT_EQ (entries[0]->bounds.getY(), 0.0f);
    EXPECT_EQ (entries[1]->text, "1");
    EXPECT_FLOAT_EQ (entries[1]->bounds.getBottom(), 106.0f);
}

TEST_F (Sliders, AClickOnALegendLabelSetsItsValueAndMarksIt)
{
    describe (unipolar);
    set (0.0);
    auto source = juce::Desktop::getInstance().getMainMouseSource();
    const auto now = juce::Time::getCurrentTime();
    // Entry 1 is the middle label, "5", halfway along the travel, so a click on it should give
    // 0.5.
    const juce::Point<float> at (10.0f, legend.getEntries()[1]->bounds.getCentreY());
    const juce::MouseEvent event (source, at, juce::ModifierKeys::leftButtonModifier, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f,
                                  &legend, &legend, now, at, now, 1, false);
    // The legend sets a value only for a label that a mouse move has picked before, so this press
    // changes nothing.
    legend.mouseDown (event); // before any hover: nothing
    EXPECT_FLOAT_EQ (static_cast<float> (param.plain()), 0.0f);
    legend.mouseMove (event);
    legend.mouseDown (event);
    EXPECT_FLOAT_EQ (static_cast<float> (param.plain()), 0.5f);
    // Compares with the index stored in the entry, not with its position in the list.
    EXPECT_EQ (legend.getSelectedIndex(), legend.getEntries()[1]->index);
}

TEST_F (Sliders, ThePictureIsRenderedForLooking)
{
    // This test writes pictures only when the variable names a folder; without it the test returns
    // and passes.
    const auto folder = juce::SystemStats::getEnvironmentVariable ("SONDREL_EDITOR_SHOTS_DIR", {});
    if (folder.isEmpty())
        return;
    juce::Component panel;
    panel.setSize (160, 170);
    describe (bipolar);
    set (0.5);
    // The live values differ from the parameter and from each other, so thumb and both channel
    // lines can be told apart in the picture.
    live.value (Destination::sliderA, 0).store (0.9);
    live.value (Destination::sliderA, 1).store (0.6);
    slider.update (false);
    panel.addAndMakeVisible (slider);
    panel.addAndMakeVisible (legend);
    slider.setTopLeftPosition (8, 0);
    legend.setTopLeftPosition (42, 9);
    for (const auto factor : { 1.0f, 2.0f })
    {
        juce::Image image (juce::Image::ARGB, juce::roundToInt (160 * factor), juce::roundToInt (170 * factor), true);
        {
            // The inner block ends the drawing context before the image is encoded.
            juce::Graphics g (image);
            g.fillAll (juce::Colour (0xff161b24));
            // Scales the drawing along with the image, so the same layout fills 160 x 170 at
            // factor 1 and 320 x 340 at factor 2.
            g.addTransform (juce::AffineTransform::scale (factor));
            panel.paintEntireComponent (g, true);
        }
        const auto file =
            juce::File (folder).getChildFile ("slider-" + juce::String (juce::roundToInt (factor * 100)) + ".png");
        // An output stream on an existing file appends to it, so an earlier picture has to go
        // first.
        file.deleteFile();
        juce::FileOutputStream stream (file);
        juce::PNGImageFormat().writeImageToStream (image, stream);
    }
}

//==============================================================================
// The composite of one type slider, fed the catalogue's descriptors as the engine hands them over.
namespace
{
// Adds the full composite, with caption, legend, scale, modulation button and idle picture, on the
// same parameter and live values as the bare controls.
struct TypeSlider : Sliders
{
    TypeSlider()
    {
        composite.setBounds (0, 0, 74, 174);
        // Blank pictures are enough, because the tests look at bounds only: an image of 98 x 290
        // is shown at half size, 49 x 145.
        composite.setImages (juce::Image (juce::Image::ARGB, 76, 290, true),
                             juce::Image (juce::Image::ARGB, 98, 290, true));
    }

    /** The engine's new descriptor for `type`'s slider A, after the type parameter has moved. */
    void choose (int type)
    {
        // Type and descriptor change one after the other, with an update in between. The composite
        // thus also passes through the moment when the type is new and the descriptor is still the
        // old one.
        processor.getParams().filter[0].selectedFilter->setPlainValueNotifyingHost ((float) type);
        composite.update (false);
        param.setSliderRange (processor.getParams().catalogue().entryForType (type).sliders[0]);
        composite.update (false);
    }

    // Presses the composite's legend at height y. With hoverFirst the move that picks a label
    // comes before the press, as it does with a real mouse.
    void pressLegend (float y, bool hoverFirst)
    {
        auto& l = composite.getLegend();
        auto source = juce::Desktop::getInstance().getMainMouseSource();
        const auto now = juce::Time::getCurrentTime();
        const juce::Point<float> at (10.0f, y);
        const juce::MouseEvent event (source, at, juce::ModifierKeys::leftButtonModifier, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f,
                                      &l, &l, now, at, now, 1, false);
        if (hoverFirst)
            l.mouseMove (event);
        l.mouseDown (event);
    }

    // Declared before the composite, which receives it in its constructor, so it is also destroyed
    // after it.
    ModulationHighlighter highlighter;
    SondrelFilterParameterSlider composite { param,
                                             *processor.getParams().filter[0].selectedFilter,
                                             &live.value (Destination::sliderA, 0),
                                             &live.value (Destination::sliderA, 1),
                                             "Type",
                                             filterModulationSources (processor.getParams(), 0, Destination::sliderA),
                                             processor.getParams().colours,
                                             processor.getParams().modulationSlotNames,
                                             highlighter,
                                             nullptr };
};
} // namespace

TEST_F (TypeSlider, FollowsEachNewDescriptorWithItsLabelsCaptionAndBipolarity)
{
    struct Case
    {
        int type;
        const char* caption;
        size_t labels;
        bool bipolar, stepped;
    };
    // Swiss Army Knife: five types to morph through; Robo Comb: twenty positions, six of them labelled.
    for (const auto c : { Case { 0, "TYPE", 5, false, false }, Case { 26, "TYPE", 6, false, true } })
    {
        choose (c.type);
        ASSERT_TRUE (composite.isInUse()) << c.type;
        EXPECT_EQ (composite.getCaption(), c.caption) << c.type;
        // The caption also names the destination on the modulation button, so both have to follow
        // the descriptor.
        EXPECT_EQ (composite.getModulationButton().getDestinationName(), c.caption) << c.type;
        EXPECT_EQ (composite.getLegend().getEntries().size(), c.labels) << c.type;
        EXPECT_EQ (composite.isBipolar(), c.bipolar) << c.type;
        EXPECT_EQ (composite.isStepped(), c.stepped) << c.type;
        // The bipolar scale is taken out of the composite when it does not apply, so its parent
        // tells whether it is in use.
        EXPECT_EQ (composite.getBipolarScale().getParentComponent() != nullptr, c.bipolar) << c.type;
        // Both start as false, so the check passes only if the call reports true for the two of
        // them.
        bool self = false, children = false;
        composite.getInterceptsMouseClicks (self, children);
        EXPECT_TRUE (self && children) << c.type;
    }

    // Both catalogue entries above are unipolar, so a range from -24 to 24 made here covers the
    // bipolar case. The descriptor changes alone, without a new type, and one update must pick it
    // up.
    const SliderRange pitch (KorParamRange (-24.0, 24.0), 0, { "-24", "0", "24" }, "PITCH");
    param.setSliderRange (pitch);
    composite.update (false);
    EXPECT_TRUE (composite.isBipolar());
    EXPECT_EQ (composite.getBipolarScale().getParentComponent(), &composite);
    EXPECT_EQ (composite.getCaption(), "PITCH");
    param.setSliderRange (original);
}

TEST_F (TypeSlider, AnUnusedSliderShowsOnlyItsPictureAndTakesNoClicks)
{
    // Starts from a type that uses the slider, so that the empty descriptor has to take the
    // controls away again.
    choose (0);
    param.setSliderRange (KorParamFilter::emptySliderRange());
    composite.update (false);
    EXPECT_FALSE (composite.isInUse());
    // The idle picture is the one child left; caption, legend and slider parts are not.
    EXPECT_EQ (composite.getNumChildComponents(), 1);
    EXPECT_EQ (composite.getIdlePicture().getParentComponent(), &composite);
    EXPECT_EQ (composite.getIdlePicture().getBounds(), juce::Rectangle<int> (0, 10, 49, 145));
    // Start as true, the opposite of what is expected, so that values left untouched would fail.
    bool self = true, children = true;
    composite.getInterceptsMouseClicks (self, children);
    EXPECT_FALSE (self || children);
}

TEST_F (TypeSlider, ThumbAndLegendWorkInTheParametersOwnUnitsWhateverTheScaleReads)
{
    choose (0); // the scale reads 1 to 5, the value runs 0 to 1
    set (0.0);
    auto& s = composite.getSlider();
    // set() updates the bare slider and legend of the base fixture; the composite's own slider has
    // to be updated separately.
    s.update (true);
    EXPECT_FLOAT_EQ (s.getPosition(), 0.0f);
    const auto& entries = composite.getLegend().getEntries();
    ASSERT_EQ (entries.size(), 5u);
    // The top label belongs to the highest value, 1. Of five labels, the third from the top lies
    // two of four steps down: 1 - 2 / 4 = 0.5.
    EXPECT_EQ (entries.front()->text, "HP");
    pressLegend (entries.front()->bounds.getCentreY(), true);
    EXPECT_FLOAT_EQ ((float) param.plain(), 1.0f);
    pressLegend (entries[2]->bounds.getCentreY(), true);
    EXPECT_FLOAT_EQ ((float) param.plain(), 0.5f);
}

TEST_F (TypeSlider, APressPastTheLastLabelOrWithoutLabelsSetsNothing)
{
    choose (0);
    set (0.5);
    const auto& entries = composite.getLegend().getEntries();
    // The point is 3 px below the last label. It must not snap to the nearest one, which would set
    // the value to 0.
    pressLegend (entries.back()->bounds.getBottom() + 3.0f, true); // below "LP"
    EXPECT_FLOAT_EQ ((float) param.plain(), 0.5f);

    const SliderRange oneText (KorParamRange (0.0, 1.0), 0, { "only" }, "ONE");
    param.setSliderRange (oneText);
    composite.update (false);
    // A descriptor with a single text gives a legend without entries, so even a hover followed by
    // a press finds nothing to set.
    ASSERT_TRUE (composite.getLegend().getEntries().empty());
    pressLegend (50.0f, true);
    EXPECT_FLOAT_EQ ((float) param.plain(), 0.5f);
    param.setSliderRange (original);
}

TEST_F (TypeSlider, APressOnTheCaptionEditsNothing)
{
    choose (0);
    set (0.25);
    juce::Component parent;
    parent.setBounds (0, 0, 200, 200);
    parent.addAndMakeVisible (composite);
    // Half of the width of 74 and 8 px above the bottom edge at 174, where the caption is drawn.
    // Getting the composite itself back means that no child covers this place.
    auto* target = composite.getComponentAt (37, 166);
    ASSERT_NE (target, nullptr);
    EXPECT_EQ (target, &composite) << "the caption belongs to no control";
    auto source = juce::Desktop::getInstance().getMainMouseSource();
    const auto now = juce::Time::getCurrentTime();
    const juce::Point<float> at (37.0f, 166.0f);
    const juce::MouseEvent event (source, at, juce::ModifierKeys::leftButtonModifier, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f,
                                  target, target, now, at, now, 2, false);
    target->mouseDown (event);
    // Both handlers are called, with a click count of 2, because neither a press nor a double
    // click here may move the value or open the text editor.
    target->mouseDoubleClick (event);
    EXPECT_FLOAT_EQ ((float) param.plain(), 0.25f);
    EXPECT_FALSE (composite.getSlider().isEditorShowing());
}
