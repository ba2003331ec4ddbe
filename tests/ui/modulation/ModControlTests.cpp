/*
 * Tests the controls that modulator panels are made of on the fixture's own parameters, without
 * building a whole panel. The usual course is to set a parameter, call update so that the control
 * takes the value over, send mouse events and read the parameter back. Where gestures matter, the
 * log is cleared after the setup, so it holds only what the mouse caused. Controls are locals of
 * each test and so are destroyed before the parameters and colours they refer to.
 */
#include "tests/ui/modulation/ModFixture.h"
#include "ui/modulation/ModToggles.h"
#include "ui/modulation/ModulatorUI.h"

namespace
{
struct ModControlTest : testing::Test
{
    ModParams p;
    // Knobs are given the address of this flag, so it lives in the fixture and outlasts them.
    std::atomic<bool> round { false };
};

/** A component at the top of the row that hands its skin down. */
struct SkinOwner : juce::Component, KorSkinElement<ModSlotSkin>
{
    // juce::Component is the first base and therefore already constructed when the skin element
    // receives a reference to it.
    explicit SkinOwner (ModSlotSkin& s) : KorSkinElement<ModSlotSkin> (static_cast<juce::Component&> (*this))
    {
        setSkin (&s);
    }
};

// Counts the calls to skinAvailable, so a test can tell one notification from several.
struct CountingPanel : Modulator::UI
{
    using Modulator::UI::UI;
    void skinAvailable() override { ++found; }
    int found = 0;
};
} // namespace

TEST_F (ModControlTest, PanelFindsTheRowSkinOnceAndLeavesNoListenerWithout)
{
    // The declaration order is also the lifetime order: the panel is destroyed first and the skin
    // last, after everything that may point to it.
    ModSlotSkin skin;
    SkinOwner row (skin);
    juce::Component pillar;
    CountingPanel panel (3);
    EXPECT_EQ (panel.getSkin(), nullptr);

    // The pillar has no parent yet, so there is no skin to be found above the panel.
    pillar.addChildComponent (panel);
    EXPECT_EQ (panel.getSkin(), nullptr);
    // The panel's own parent does not change here, only its grandparent. The panel must notice
    // that as well.
    row.addChildComponent (pillar);
    EXPECT_EQ (panel.getSkin(), &skin);
    pillar.removeChildComponent (&panel);
    row.addChildComponent (panel);
    // The panel has since been taken out and put directly under the row, but with a skin already
    // found it must not be notified again.
    EXPECT_EQ (panel.found, 1);
    EXPECT_EQ (panel.getSlotIndex(), 3);

    // A panel that never finds a skin unregisters itself; the framework asserts on a dangling listener.
    auto orphan = std::make_unique<CountingPanel> (0);
    // Destroyed explicitly, so that the check in the destructor belongs to this test and this
    // step.
    orphan.reset();
}

TEST_F (ModControlTest, KnobPointerAndArcFollowTheValueAndOrigin)
{
    // Both knobs show the same parameter and differ only in where the value arc begins.
    ModKnob fromMin (*p.continuous, p.colours, 0, &round, ModKnob::fromMinimum);
    ModKnob fromCentre (*p.continuous, p.colours, 0, &round, ModKnob::fromCentre);
    for (auto* knob : { &fromMin, &fromCentre })
        knob->setSize (40, 40);

    p.setPlain (*p.continuous, 0.0);
    fromMin.update (true);
    // The centre of the 40 px knob is (20, 20) and y grows downwards, so a tip with smaller x and
    // larger y points to the lower left.
    const auto tip = fromMin.pointerPosition();
    EXPECT_LT (tip.x, 20.0f);
    EXPECT_GT (tip.y, 20.0f); // lower left

    p.setPlain (*p.continuous, 0.5);
    fromCentre.update (true);
    // At half the range the value coincides with the arc's origin, so the arc shrinks to nothing.
    EXPECT_NEAR (fromCentre.valueArcAngles().getLength(), 0.0f, 1.0e-5f);
    EXPECT_NEAR (fromCentre.pointerPosition().x, 20.0f, 1.0e-4f); // straight up
    EXPECT_LT (fromCentre.pointerPosition().y, 20.0f);
}

TEST_F (ModControlTest, TextSliderSweepsHalfItsRangePerHundredPixelsAtAnyHeight)
{
    for (const int height : { 20, 36, 80 })
    {
        ModTextSlider slider (*p.continuous, p.colours, 0);
        slider.setSize (50, height);
        p.setPlain (*p.continuous, 0.2);
        slider.update (true);
        Mouse mouse (slider);
        // The drag goes 100 px up, which is half the range: 0.2 + 0.5 = 0.7. It starts below even
        // the tallest slider, and the result must be the same for all three heights.
        mouse.drag ({ 30.0f, 150.0f }, { 30.0f, 50.0f });
        EXPECT_NEAR (p.continuous->plain(), 0.7, 1.0e-4) << height;
    }
}

TEST_F (ModControlTest, SteppedSliderWritesWholeStepsWithinOneGesture)
{
    ModTextSlider slider (*p.pattern, p.colours, 0);
    slider.setDragSpeed (0.5f);
    slider.setSize (50, 36);
    p.setPlain (*p.pattern, 50.0);
    slider.update (true);
    p.gestures.clear();
    Mouse mouse (slider);
    // At a quarter of a step per pixel, 4.7 px make about 1.2 steps, spread over three events. The
    // parameter must still end on a whole number above 50.
    mouse.drag ({ 25.0f, 20.0f }, { 25.0f, 15.3f }, Mouse::left, 3);

    const auto value = p.pattern->plain();
    EXPECT_EQ (value, std::round (value));
    EXPECT_GT (value, 50.0);
    slider.update (true);
    EXPECT_EQ (slider.getValueText(), p.pattern->getCurrentValueAsText());
    const auto counts = p.gestures.of (*p.pattern);
    // The events of a drag share one begin and one end, and no value may be written outside that
    // pair.
    EXPECT_EQ (counts.begins, 1);
    EXPECT_EQ (counts.ends, 1);
    EXPECT_EQ (counts.outsideGesture, 0);
}

TEST_F (ModControlTest, ASlowDragMovesASteppedControlAsFarAsAFastOne)
{
    // One pixel per event moves a quarter of a step: each event alone would round back to where it began.
    ModTextSlider slider (*p.pattern, p.colours, 0);
    slider.setDragSpeed (0.5f);
    slider.setSize (50, 36);
    ModKnob knob (*p.pattern, p.colours, 0, &round, ModKnob::fromMinimum);
    knob.setSize (60, 60);
    const std::pair<BasicControl*, const char*> controls[] = { { &slider, "slider" }, { &knob, "knob" } };
    for (const auto& [control, name] : controls)
    {
        std::vector<double> reached;
        // The same 40 px are covered in steps of 10 px and of 1 px. For the slider that is 2.5 and
        // 0.25 steps per event, 10 steps in total either way, but only if the fractions are
        // carried from one event to the next.
        for (const int events : { 4, 40 })
        {
            p.setPlain (*p.pattern, 50.0);
            control->update (true);
            Mouse mouse (*control);
            mouse.drag ({ 25.0f, 50.0f }, { 25.0f, 10.0f }, Mouse::left, events);
            reached.push_back (p.pattern->plain());
            EXPECT_NEAR (reached.back(), std::round (reached.back()), 1.0e-4) << name << ", " << events << " events";
        }
        EXPECT_GT (reached[1], 50.0) << name;
        // The slow drag is compared with the fast one and not with a fixed number, so slider and
        // knob may differ in sensitivity. One step is allowed for rounding.
        EXPECT_NEAR (reached[1], reached[0], 1.0) << name;
    }
}

TEST_F (ModControlTest, ClickSteppingWrapsAndIgnoresTheRightButton)
{
    ModTextSlider slider (*p.threeState, p.colours, 0);
    slider.useClickGesture();
    slider.setSize (50, 36);
    Mouse mouse (slider);

    struct Case
    {
        double from;
        float dragPixels;
        int mods;
        double expected;
    };
    // The first two rows step up and wrap from 2 to 0. The third moves 4 px and still counts as a
    // single click, from 1 to 2. The last uses the right button and must leave the value at 1.
    for (const auto& c : { Case { 0.0, 0.0f, Mouse::left, 1.0 }, Case { 2.0, 0.0f, Mouse::left, 0.0 },
                           Case { 1.0, 4.0f, Mouse::left, 2.0 }, Case { 1.0, 0.0f, Mouse::right, 1.0 } })
    {
        p.setPlain (*p.threeState, c.from);
        slider.update (true);
        p.gestures.clear();
        mouse.drag ({ 25.0f, 20.0f }, { 25.0f, 20.0f - c.dragPixels }, c.mods, 2);
        EXPECT_EQ (p.threeState->plain(), c.expected) << c.from << " " << c.dragPixels << " " << c.mods;
        const auto counts = p.gestures.of (*p.threeState);
        // Only balance is required here, not a count of one, because the right-button row changes
        // nothing.
        EXPECT_EQ (counts.begins, counts.ends);
        EXPECT_EQ (counts.outsideGesture, 0);
    }
}

TEST_F (ModControlTest, DoubleClickOnTheLabelResetsAndReturns)
{
    ModTextSlider slider (*p.continuous, p.colours, 0);
    slider.setSize (50, 36);
    p.setPlain (*p.continuous, 0.8);
    slider.update (true);
    Mouse mouse (slider);

    // y 5 is on the label, above the value. The first double click goes to the default, the second
    // brings back the 0.8 held before it, and neither may open the editor.
    mouse.doubleClick ({ 25.0f, 5.0f });
    EXPECT_EQ (p.continuous->plain(), p.continuous->plainDefault());
    mouse.doubleClick ({ 25.0f, 5.0f });
    EXPECT_NEAR (p.continuous->plain(), 0.8, 1.0e-6);
    EXPECT_FALSE (slider.isEditorShowing());
}

TEST_F (ModControlTest, FlatSliderAndButtonAreNotLaidOut)
{
    ModTextSlider slider (*p.continuous, p.colours, 0);
    // One pixel of height leaves no room for the parts inside, so their areas must come out empty.
    slider.setSize (50, 1);
    EXPECT_TRUE (slider.getEditorArea().isEmpty());
    EXPECT_EQ (slider.getNormalColour(), juce::Colours::white);

    RetriggerOnceToggleButton button (*p.threeState, p.colours, 0);
    button.setSize (60, 1);
    EXPECT_TRUE (button.getIconArea().isEmpty());
}

TEST_F (ModControlTest, ThreeStateToggleStepsRoundAndIsDarkOnlyAtZero)
{
    RetriggerOnceToggleButton button (*p.threeState, p.colours, 2);
    button.setSize (60, 20);
    p.setPlain (*p.threeState, 0.0);
    button.update (true);
    const auto off = button.currentColour();
    Mouse mouse (button);

    juce::Path lastIcon;
    for (const double expected : { 1.0, 2.0, 0.0 })
    {
        mouse.press ({ 5.0f, 10.0f });
        mouse.release();
        button.update (false);
        EXPECT_EQ (p.threeState->plain(), expected);
        // Both sides are booleans: the colour must equal the one at zero in the last round, where
        // the value is 0 again, and differ from it in the other two.
        EXPECT_EQ (button.currentColour() == off, expected == 0.0) << expected;
    }
    // An alpha below 0x40 is less than a quarter of full opacity.
    EXPECT_LT (off.getAlpha(), 0x40);
}

TEST_F (ModControlTest, HorizontalArrowsLeftRaisesRightLowersAndBothWrap)
{
    ModArrowButtons arrows (*p.threeState, p.colours, 0);
    arrows.setSize (40, 16);
    Mouse mouse (arrows);

    struct Case
    {
        double from;
        float x;
        double expected;
    };
    // In a width of 40, x 5 hits the left arrow and x 35 the right one. The second and fourth rows
    // start at the ends of the range and must wrap, 2 to 0 and 0 to 2.
    for (const auto& c :
         { Case { 1.0, 5.0f, 2.0 }, Case { 2.0, 5.0f, 0.0 }, Case { 1.0, 35.0f, 0.0 }, Case { 0.0, 35.0f, 2.0 } })
    {
        p.setPlain (*p.threeState, c.from);
        mouse.move ({ c.x, 8.0f });
        mouse.press ({ c.x, 8.0f });
        mouse.release();
        EXPECT_EQ (p.threeState->plain(), c.expected) << c.from << " at " << c.x;
    }

    arrows.setHorizontal (false);
    arrows.setSize (16, 40);
    p.setPlain (*p.threeState, 1.0);
    mouse.move ({ 8.0f, 5.0f });
    mouse.press ({ 8.0f, 5.0f });
    EXPECT_EQ (p.threeState->plain(), 2.0); // the upper arrow raises
    mouse.release();

    // Any button steps, the right one too; so the arrows offer no MIDI learn, which a right click would open.
    mouse.press ({ 8.0f, 5.0f }, Mouse::right);
    mouse.release (Mouse::right);
    // The upper arrow raised the value to 2 before, so one more step wraps to 0.
    EXPECT_EQ (p.threeState->plain(), 0.0);
    EXPECT_FALSE (arrows.getProperties().contains ("pIndex"));
}

TEST_F (ModControlTest, TempoRateTextFollowsItsSwitch)
{
    // The kit's percent parameter stands in for the rate; the toggle for the tempo switch.
    ModTextSliderTempoRate slider (*p.continuous, *p.toggle, p.colours, 0);
    slider.setSize (50, 36);
    slider.update (true);
    // Nothing has changed since the forced update, so a plain one has nothing to report.
    EXPECT_FALSE (slider.update (false));
    // Flips the switch from whichever state it starts in. The rate itself stays as it was, so the
    // update below can only be reacting to the switch.
    p.setPlain (*p.toggle, p.toggle->plain() > 0.5 ? 0.0 : 1.0);
    EXPECT_TRUE (slider.update (false));
}
