/*
 * Drives the product buttons with simulated mouse presses and checks the parameter value, the
 * gesture and undo counts, the lock state and single rendered pixels. Each test gets its own
 * fixture and so its own parameters and history. The usual path is a press, which writes to the
 * parameter, then a button's update, then a look at the value or the picture. History and lock
 * changes reach the buttons later through the message loop, so those tests wait for the new state
 * instead of reading it at once.
 */
#include "tests/support/MessageLoop.h"
#include "tests/ui/kit/KitFixture.h"
#include "ui/kit/ProductButtons.h"

namespace
{
struct ButtonTest : testing::Test
{
    KitParams kit;

    static void setPlain (KorParam& param, double plain) { param.setValue (param.normalise (plain)); }

    /** The colour at a point of a component rendered on its own. */
    static juce::Colour pixelOf (juce::Component& component, juce::Point<int> at)
    {
        // A scale of 1 keeps image pixels equal to component coordinates, so a point such as { 10,
        // 15 } needs no conversion.
        const auto image = component.createComponentSnapshot (component.getLocalBounds(), false, 1.0f);
        return image.getPixelAt (at.x, at.y);
    }

    /** Whether a pixel shows a colour, allowing for the edge smoothing of a thin line. */
    static bool shows (juce::Colour pixel, juce::Colour colour)
    {
        // The alpha limit rejects pixels that are mostly background. The channels are promoted to
        // int before subtracting, so a difference below zero stays negative until std::abs.
        return pixel.getAlpha() > 0xe0 && std::abs (pixel.getRed() - colour.getRed()) <= 2
               && std::abs (pixel.getGreen() - colour.getGreen()) <= 2
               && std::abs (pixel.getBlue() - colour.getBlue()) <= 2;
    }
};

/** A component whose one colour slot is what the test looks at. */
struct SlotReader : BaseColoredComponent
{
    juce::Colour slot (int index)
    {
        // The slots are refreshed at each read, so a test can take a reference colour at any
        // moment without a setup call.
        colourSlots.refreshAll();
        return colourSlots[index];
    }
};

class SquareIconButton : public MonocolorIconButton
{
public:
    // A solid square leaves no holes, so the centre pixel read by the disabled-state test belongs
    // to the icon.
    SquareIconButton() : MonocolorIconButton ("Square") { icon.addRectangle (0.0f, 0.0f, 10.0f, 10.0f); }
};
} // namespace

TEST_F (ButtonTest, StepButtonWrapsRoundAndToggleButtonFlips)
{
    BasicButton stepper (*kit.fourWay, false);
    stepper.setSize (20, 20);
    Mouse stepMouse (stepper);

    std::vector<int> written;
    for (int press = 0; press < 4; ++press)
    {
        // Starting a new action before each press keeps the presses apart in the history; the four
        // undo steps expected below depend on it.
        kit.nextAction();
        stepMouse.press ({ 10, 10 });
        stepMouse.release();
        stepper.update (false);
        written.push_back ((int) kit.fourWay->plain());
    }
    EXPECT_EQ (written, (std::vector<int> { 1, 2, 3, 0 }));
    EXPECT_EQ (kit.undoSteps(), 4);

    // With two values, stepping on by one alternates: the toggle starts at 1, wraps to 0, then
    // goes back to 1. No release is sent, so the write has to come from the press itself.
    BasicButton two (*kit.toggle, false);
    Mouse twoMouse (two);
    for (const auto expected : { 0.0, 1.0 })
    {
        twoMouse.press ({ 1, 1 });
        two.update (false);
        EXPECT_EQ (kit.toggle->plain(), expected);
    }

    // 0.5 is the boundary between off and on, so this fixes which way a toggle goes from there.
    // The counter is cleared after this write so that only the press is counted.
    setPlain (*kit.continuous, 0.5);
    BasicButton toggle (*kit.continuous, true);
    Mouse toggleMouse (toggle);
    kit.gestures.clear();
    toggleMouse.press ({ 1, 1 });
    EXPECT_EQ (kit.continuous->plain(), 1.0) << "at exactly 0.5 a toggle writes 1";
    const auto counts = kit.gestures.of (*kit.continuous);
    EXPECT_EQ (counts.begins, 1);
    EXPECT_EQ (counts.ends, 1);
    EXPECT_EQ (counts.values, 1);

    toggleMouse.press ({ 1, 1 }, Mouse::right);
    EXPECT_EQ (kit.continuous->plain(), 1.0) << "a right press changes nothing";
    EXPECT_EQ (toggle.getTooltip(), "LEVEL");
}

TEST_F (ButtonTest, BypassClickFlipsPowerInOneGesture)
{
    BypassButton bypass (*kit.toggle);
    bypass.setSize (20, 20);
    Mouse mouse (bypass);
    SlotReader reader;

    EXPECT_EQ (bypass.getTooltip(), "Bypass");
    kit.gestures.clear();
    // The toggle starts at 1, meaning power is on, so the first press writes 0 and shows the
    // bypassed look. The update comes before the pixel is read.
    mouse.press ({ 10, 10 });
    bypass.update (false);
    EXPECT_EQ (kit.toggle->plain(), 0.0);
    EXPECT_EQ (kit.gestures.of (*kit.toggle).begins, 1);
    EXPECT_TRUE (shows (pixelOf (bypass, { 10, 15 }), reader.slot (1))) << "bypassed draws in slot 1";

    mouse.press ({ 10, 10 });
    bypass.update (false);
    EXPECT_EQ (kit.toggle->plain(), 1.0);
    EXPECT_TRUE (shows (pixelOf (bypass, { 10, 15 }), reader.slot (0)));
}

TEST_F (ButtonTest, UndoAndRedoArrowsFollowTheHistory)
{
    SondrelUndoRedoButton undoButton ("Undo", true), redoButton ("Redo", false);
    // The buttons learn about the history only as change listeners, and JUCE delivers those
    // messages asynchronously, hence the waits after the edit and after the undo.
    kit.undoManager.addChangeListener (&undoButton);
    kit.undoManager.addChangeListener (&redoButton);

    EXPECT_FALSE (undoButton.isEnabled());
    EXPECT_FALSE (redoButton.isEnabled());

    kit.nextAction();
    kit.continuous->setPlainValueAsGesture (0.9f);
    ASSERT_TRUE (waitUntil ([&] { return undoButton.isEnabled(); }));
    EXPECT_FALSE (redoButton.isEnabled());

    kit.undoManager.undo();
    ASSERT_TRUE (waitUntil ([&] { return redoButton.isEnabled(); }));
    EXPECT_FALSE (undoButton.isEnabled());

    // The buttons are locals and go before the undo manager, which lives in the fixture, so they
    // must be taken off its listener list first.
    kit.undoManager.removeChangeListener (&undoButton);
    kit.undoManager.removeChangeListener (&redoButton);
}

TEST_F (ButtonTest, PresetLockFollowsTheParameterFromAnywhere)
{
    // Only the first button is ever pressed. The second shows whether the displayed state comes
    // from the parameter and not from the click.
    PresetLockButton lock (*kit.percent), sameParameter (*kit.percent);
    lock.setSize (16, 16);
    Mouse mouse (lock);

    EXPECT_EQ (lock.getTooltip(), "Wet preset Lock");

    mouse.press ({ 8, 8 }, Mouse::right);
    EXPECT_FALSE (kit.percent->isLocked());

    mouse.press ({ 8, 8 });
    EXPECT_TRUE (kit.percent->isLocked());
    // The parameter is locked as soon as the press returns, but the buttons show it only once the
    // message loop has run.
    ASSERT_TRUE (waitUntil ([&] { return lock.showsLocked() && sameParameter.showsLocked(); }));

    kit.percent->setLocked (false); // a restored state, say
    ASSERT_TRUE (waitUntil ([&] { return ! lock.showsLocked() && ! sameParameter.showsLocked(); }));
}

TEST_F (ButtonTest, IconButtonInADisabledParentPaintsInTheDisabledSlot)
{
    juce::Component parent;
    SquareIconButton button;
    parent.addAndMakeVisible (button);
    button.setBounds (0, 0, 10, 10);
    SlotReader reader;

    EXPECT_EQ (pixelOf (button, { 5, 5 }), reader.slot (126));
    // Only the parent is disabled. A JUCE component counts as disabled when a parent is, so the
    // button has to ask for its effective state when painting.
    parent.setEnabled (false);
    const auto disabled = pixelOf (button, { 5, 5 });
    EXPECT_EQ (disabled.getAlpha(), reader.slot (127).getAlpha()) << "slot 127 is slot 126 at half opacity";
    // Half-transparent pixels are stored with premultiplied colour, so converting back can lose a
    // little of each channel; alpha itself is exact.
    EXPECT_NEAR (disabled.getRed(), reader.slot (127).getRed(), 2);
}

TEST_F (ButtonTest, ButtonSpanLaysOutCellsAndSelectsExclusively)
{
    struct Span : ButtonSpan
    {
        void buttonClicked (juce::Button*) override { ++clicks; }
        int clicks = 0;
    } span;
    // Ids start at 10 so that they can't be mistaken for the indices 0 to 2.
    for (int i = 0; i < 3; ++i)
        span.addButton ("B" + juce::String (i), 10 + i);
    // Three cells in 100 pixels are 100 / 3 = 33 high and start at 0, 33 and 66. Insets of 1
    // across and 2 down give the third button y = 66 + 2 = 68 and a height of 33 - 4 = 29.
    span.setSize (60, 100);

    std::vector<juce::Rectangle<int>> bounds;
    std::vector<SpanButton*> buttons;
    for (auto* child : span.getChildren())
        if (auto* button = dynamic_cast<SpanButton*> (child))
            buttons.push_back (button), bounds.push_back (button->getBounds());

    ASSERT_EQ (buttons.size(), 3u);
    EXPECT_EQ (bounds[0], juce::Rectangle<int> (1, 2, 58, 29));
    EXPECT_EQ (bounds[2], juce::Rectangle<int> (1, 68, 58, 29)) << "cells of 33, the last pixel row stays empty";
    EXPECT_EQ (buttons[1]->buttonId, 11);
    EXPECT_EQ (buttons[1]->buttonIndex, 1);

    span.setSelected (1, 2);
    EXPECT_TRUE (buttons[1]->getToggleState());
    EXPECT_TRUE (buttons[2]->highlighted);

    // An index outside 0 to 2 drops the whole call: the highlight argument 0 is valid here, yet
    // button 0 must stay unhighlighted.
    for (const auto outside : { -1, 3 })
    {
        span.setSelected (outside, 0);
        EXPECT_TRUE (buttons[1]->getToggleState()) << outside;
        EXPECT_TRUE (buttons[2]->highlighted) << outside;
        EXPECT_FALSE (buttons[0]->highlighted) << outside;
    }

    // For the second argument -1 is a valid value, meaning no highlight, unlike -1 as the
    // selection.
    span.setSelected (0, -1);
    EXPECT_TRUE (buttons[0]->getToggleState());
    EXPECT_FALSE (buttons[1]->getToggleState());
    EXPECT_FALSE (buttons[2]->highlighted);

    // triggerClick only posts a message, so the click is counted after the queue has been
    // delivered.
    buttons[2]->triggerClick();
    deliverPendingMessages();
    EXPECT_EQ (span.clicks, 1);
    EXPECT_FALSE (buttons[2]->getToggleState()) << "a click alone changes no state";
}

TEST_F (ButtonTest, TitleComesFromTheEmbeddedWordmark)
{
    MulticolorTitleButton title;
    EXPECT_EQ (title.getName(), "Sondrel");
    title.loadTitleDrawables();
    EXPECT_TRUE (title.hasTitle());
    title.layoutTitle();
    EXPECT_EQ (title.getBounds(), juce::Rectangle<int> (312, 56, 140, 35));

    // Counts pixels more than half opaque. The area holds 140 x 35 = 4900, so 200 is a low bar
    // that an empty picture still fails.
    int lit = 0;
    const auto image = title.createComponentSnapshot (title.getLocalBounds(), false, 1.0f);
    for (int x = 0; x < image.getWidth(); ++x)
        for (int y = 0; y < image.getHeight(); ++y)
            lit += image.getPixelAt (x, y).getAlpha() > 128 ? 1 : 0;
    EXPECT_GT (lit, 200) << "the wordmark is drawn";
}
