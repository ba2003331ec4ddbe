/*
 * Tests a single slot's slider inside the open popup: dragging, mode changes, wheel steps, value
 * editors, selection colours and the zero line. Tests call open() to click the real button, aim
 * with at(), which turns slider positions into window positions, and check the parameters, the
 * gesture log or the undo history. Parameters that must already hold when the popup appears are
 * set before open(). The shade arithmetic is tested on its own, without a window.
 */
#include "tests/ui/modulation/amount/AmountFixture.h"
#include "ui/modulation/amount/ColourSteps.h"

namespace
{
const juce::Rectangle<int> cutoffBounds { 200, 100, 40, 20 };
} // namespace

/** The cutoff popup open with slot 1 (index 0) on. */
struct SliderTest : AmountTest
{
    SliderTest()
    {
        addButton ("Cutoff", Destination::cutoff, cutoffBounds);
        power (0, true);
    }

    // The slider belongs to the popup, so the returned reference is good only while the popup
    // stays open.
    ModulationSliderStereo& open()
    {
        click (cutoffBounds.getCentre());
        // GoogleTest's ASSERT macros cannot be used in a function that returns a value, so a
        // missing popup fails the test by throwing.
        if (shownPopup() == nullptr)
            throw std::runtime_error ("no popup");
        return *shownPopup()->getSlider (0);
    }

    juce::Point<int> at (ModulationSliderStereo& slider, juce::Point<int> local) { return inWindow (slider, local); }

    int undoSteps() const { return set.undoManager.getUndoDescriptions().size(); }
};

TEST_F (SliderTest, ADragOnTheBarIsOneGestureAndOneUndoStep)
{
    auto& slider = open();
    const auto& amount = cutoffAmount (0);
    // Cleared once the popup is open, so that only the drag's events are counted.
    log.events.clear();
    const auto before = undoSteps();

    drag (at (slider, { 20, 90 }), at (slider, { 20, 58 }));

    // 32 px of a 128 px bar is a quarter of the range of 2, which gives 0.5.
    EXPECT_NEAR (amount.plain(), 2.0 * 32.0 / 128.0, 0.02) << "the bar's height spans the whole range";
    EXPECT_EQ (log.count ('b'), 1);
    EXPECT_EQ (log.count ('e'), 1);
    // Several value changes arrive inside the one gesture, yet they make up one undo step.
    EXPECT_GT (log.count ('v'), 1);
    EXPECT_EQ (undoSteps(), before + 1);

    set.undoManager.undo();
    EXPECT_EQ (amount.plain(), 0.0);
}

TEST_F (SliderTest, TheModeSelectorCyclesMonoLinkedUnlinked)
{
    auto& slider = open();
    ASSERT_TRUE (slider.hasModeSelector());
    const auto mode = at (slider, slider.getModeArea().getCentre());

    // Starting from mono, the fourth click shows that the cycle wraps. Linked counts as stereo but
    // has no separate right value to show.
    for (const auto& [expected, stereo, showRight] :
         { std::tuple { 1, true, false }, { 2, true, true }, { 0, false, false }, { 1, true, false } })
    {
        click (mode);
        EXPECT_EQ (readIndex (cutoffMode (0)), expected);
        EXPECT_EQ (slider.isStereo(), stereo) << expected;
        EXPECT_EQ (slider.showsRight(), showRight) << expected;
    }
}

TEST_F (SliderTest, LinkedStereoMirrorsTheRightBarAndTheRightHalfDragsTheLeftAmountTheOtherWay)
{
    cutoffMode (0).setPlainValueAsGesture (1.0f);
    cutoffAmount (0).setPlainValueAsGesture (-0.25f);
    auto& slider = open();
    ASSERT_TRUE (slider.isLinked());

    const auto cy = slider.getBarArea().getCentreY();
    // An amount of -0.25 covers a quarter of the 64 px half-height, 16 px below the centre, just
    // over the 15 asked for.
    EXPECT_GT (slider.getLeftBar().getBottom(), cy + 15.0f) << "the left bar goes down";
    EXPECT_NEAR (slider.getLeftBar().getHeight(), slider.getRightBar().getHeight(), 0.01);

    // x = 28 lies in the right half. 20 px up is 2 * 20 / 128 = 0.31, and the mirroring takes it
    // off, so the left amount ends near -0.56.
    drag (at (slider, { 28, 90 }), at (slider, { 28, 70 }));
    EXPECT_LT (cutoffAmount (0).plain(), -0.25 - 0.2) << "up on the mirrored half lowers the left amount";
}

TEST_F (SliderTest, WheelMovesAFifthOfTheRangeAndAFiftiethWithShift)
{
    auto& slider = open();
    auto& amount = cutoffAmount (0);

    wheel (at (slider, { 20, 90 }), 0.5f);
    // Measured in the normalised range, where an amount of 0 sits at 0.5. Half a wheel unit moves
    // it by 0.1, to 0.6.
    EXPECT_NEAR (amount.normalise (amount.plain()) - 0.5f, 0.5f * 0.2f, 1.0e-4);

    // Back to the middle, so the next reading also starts from 0.5.
    amount.setPlainValueAsGesture (0.0f);
    wheel (at (slider, { 20, 90 }), 1.0f, juce::ModifierKeys::shiftModifier);
    EXPECT_NEAR (amount.normalise (amount.plain()) - 0.5f, 0.02f, 1.0e-4);
}

TEST_F (SliderTest, TheRightValueEditorWritesOnReturnAndClosesOnEscapeAndOnFocusLoss)
{
    // Unlinked mode, because only there does the right side have a value of its own to edit.
    cutoffMode (0).setPlainValueAsGesture (2.0f);
    auto& slider = open();
    ASSERT_TRUE (slider.showsRight());
    const auto rightText = at (slider, slider.getRightEditorBounds().getCentre());
    juce::TextEditor* editor = nullptr;

    // Escape closes without writing.
    doubleClick (rightText);
    ASSERT_TRUE (slider.isRightEditorShowing());
    // The editor is picked out by its bounds, which tells it apart from any other text editor in
    // the slider. The pointer is used again for the Return case below, so the slider must keep the
    // same editor object between openings.
    for (auto* child : slider.getChildren())
        if (auto* e = dynamic_cast<juce::TextEditor*> (child);
            e != nullptr && e->getBounds() == slider.getRightEditorBounds())
            editor = e;
    ASSERT_NE (editor, nullptr);
    editor->setText ("0.9");
    editor->keyPressed (juce::KeyPress (juce::KeyPress::escapeKey));
    // The closing is waited for instead of being expected as soon as keyPressed() returns.
    ASSERT_TRUE (waitUntil ([&] { return ! slider.isRightEditorShowing(); }));
    EXPECT_EQ (cutoffAmount (0, Side::right).plain(), 0.0);

    // Focus moving elsewhere closes it too.
    doubleClick (rightText);
    ASSERT_TRUE (slider.isRightEditorShowing());
    slider.grabKeyboardFocus();
    ASSERT_TRUE (waitUntil ([&] { return ! slider.isRightEditorShowing(); }));

    // Return writes the right amount only.
    doubleClick (rightText);
    ASSERT_TRUE (slider.isRightEditorShowing());
    // The text comes from the parameter's own formatter, so the test does not depend on how the
    // amount is written. Whatever 0.5 looks like, it has to read back as 0.5 within the rounding
    // of the text.
    editor->setText (cutoffAmount (0, Side::right).getText (cutoffAmount (0, Side::right).normalise (0.5), 8));
    editor->keyPressed (juce::KeyPress (juce::KeyPress::returnKey));
    ASSERT_TRUE (waitUntil ([&] { return ! slider.isRightEditorShowing(); }));
    EXPECT_NEAR (cutoffAmount (0, Side::right).plain(), 0.5, 0.01);
    // The left amount was never edited, so it must still be 0.
    EXPECT_EQ (cutoffAmount (0).plain(), 0.0);
}

TEST_F (SliderTest, APressOnTheTitleEditsNothing)
{
    auto& slider = open();
    // Hover the mode selector, then press the title: the press must not step the mode.
    moveTo (at (slider, slider.getModeArea().getCentre()));
    // Clears what was logged while opening, so any gesture counted below comes from the title.
    log.events.clear();
    click (at (slider, { 17, 10 }));
    drag (at (slider, { 17, 10 }), at (slider, { 17, -20 }));
    EXPECT_EQ (readIndex (cutoffMode (0)), 0);
    EXPECT_EQ (cutoffAmount (0).plain(), 0.0);
    EXPECT_EQ (log.count ('b'), 0);
}

TEST_F (SliderTest, ADoubleClickedValueShowsItsSelectionInTheSlotsTextColour)
{
    cutoffMode (0).setPlainValueAsGesture (2.0f);
    auto& slider = open();
    ASSERT_TRUE (slider.showsRight());
    const auto textColour = params().colours.slots[0].textColour;
    const juce::Colour paletteCyan (0xff6ee4f3);

    // Runs once for each side's editor, with the test shared because both must use the slot's
    // colour.
    for (const auto& area : { slider.getLeftEditorBounds(), slider.getRightEditorBounds() })
    {
        doubleClick (at (slider, area.getCentre()));
        juce::TextEditor* editor = nullptr;
        for (auto* child : slider.getChildren())
            if (auto* e = dynamic_cast<juce::TextEditor*> (child); e != nullptr && e->getBounds() == area)
                editor = e;
        ASSERT_NE (editor, nullptr) << area.toString();
        // Without the focus the framework draws the selection at half strength.
        ASSERT_TRUE (waitUntil (
            [&]
            {
                // Focus is asked for again on every poll until the editor really has it.
                if (! editor->hasKeyboardFocus (true))
                    editor->grabKeyboardFocus();
                return editor->hasKeyboardFocus (true);
            }));
        // Scale 1 keeps one image pixel per window pixel, so colours can be compared exactly.
        const auto image = window->createComponentSnapshot (window->getLocalArea (&slider, area), true, 1.0f);
        auto boxPixels = 0;
        auto cyanPixels = 0;
        for (int y = 0; y < image.getHeight(); ++y)
            for (int x = 0; x < image.getWidth(); ++x)
            {
                const auto pixel = image.getPixelAt (x, y);
                // Only an exact match counts, which the solid selection box gives and blended
                // glyph edges do not.
                boxPixels += pixel == textColour ? 1 : 0;
                cyanPixels += pixel == paletteCyan ? 1 : 0;
            }
        EXPECT_GT (boxPixels, 20) << area.toString();
        EXPECT_EQ (cyanPixels, 0) << area.toString();
        // Pictures are written only when this variable names a folder. The area's y position in
        // the file name tells the two editors apart.
        if (const auto folder = juce::SystemStats::getEnvironmentVariable ("SONDREL_PICTURES", {}); folder.isNotEmpty())
        {
            const auto file =
                juce::File (folder).getChildFile ("amount-selection-" + juce::String (area.getY()) + ".png");
            // A JUCE file stream opens an existing file at its end, so an old picture would
            // otherwise be kept and appended to.
            file.deleteFile();
            juce::FileOutputStream stream (file);
            juce::PNGImageFormat().writeImageToStream (
                window->createComponentSnapshot (
                    slider.getBoundsInParent().translated (shownPopup()->getX(), shownPopup()->getY()).expanded (4),
                    true, 2.0f),
                stream);
        }
        // Taking the focus away closes the editor before the next pass.
        slider.grabKeyboardFocus();
        ASSERT_TRUE (waitUntil ([&] { return ! slider.isRightEditorShowing(); }));
    }
}

TEST (ColourSteps, ShadesAreExactFractionsTruncated)
{
    // Values where rounding and truncation part: 2 / 1.3 = 1.54, 4 x 5 / 7 = 2.86, 255 - 255 x 0.625 = 95.6.
    EXPECT_EQ (ColourSteps::darkened (juce::Colour (0x80020a00), 10, 13), juce::Colour (0x80010700));
    // Each channel is multiplied by 5/7 and truncated: 4 gives 2, 255 gives 182 (b6) and 7 gives
    // exactly 5. Alpha is left as it is.
    EXPECT_EQ (ColourSteps::darkened (juce::Colour (0xff04ff07), 5, 7), juce::Colour (0xff02b605));
    // Lightening shrinks the distance to white by 5/8: 0 becomes 95 (5f), 10 becomes 255 - 245 x
    // 0.625 = 101 (65) and 128 becomes 175 (af).
    EXPECT_EQ (ColourSteps::lightened (juce::Colour (0x40000a80), 5, 8), juce::Colour (0x405f65af));
    // White has no distance left to shrink, so it stays as it is and does not overflow.
    EXPECT_EQ (ColourSteps::lightened (juce::Colour (0xffffffff), 5, 8), juce::Colour (0xffffffff));
}

TEST_F (SliderTest, TheTicksBesideASliderSitOnItsZeroLine)
{
    auto& slider = open();
    auto* popup = shownPopup();
    // The zero line is in the slider's coordinates, so it is shifted by the slider's position to
    // compare with the popup's ticks.
    const auto zero = slider.getZeroLine().getBounds().translated ((float) slider.getX(), (float) slider.getY());
    // One powered slot gives one tick shape.
    ASSERT_EQ (popup->getTickShapes().size(), 1u);
    const auto ticks = popup->getTickShapes()[0].getBounds();
    EXPECT_EQ (ticks.getY(), zero.getY());
    EXPECT_EQ (ticks.getHeight(), zero.getHeight());
    EXPECT_EQ (ticks.getHeight(), 1.0f);
}
