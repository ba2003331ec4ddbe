/*
 * Works the Meta Knob panel at slot index 2 with simulated mouse and text input and compares the
 * outcome with that slot's parameters and stored name. Where a test sets a parameter directly, it
 * calls update on the knob before reading what the knob shows. The remaining tests check the
 * bounds and arc settings of the compact and expanded forms, and the colours of the text editors
 * that a double click opens.
 */
#include "tests/core/params/ParamsFixture.h"
#include "tests/support/MessageLoop.h"
#include "tests/ui/kit/KitFixture.h"
#include "tests/ui/modulation/ModFixture.h"
#include "ui/modulation/MetaKnobPanel.h"

namespace
{
struct MetaKnobTest : testing::Test
{
    MetaKnobTest() { juce::LookAndFeel::setDefaultLookAndFeel (&lookAndFeel.get()); }
    ~MetaKnobTest() override { juce::LookAndFeel::setDefaultLookAndFeel (nullptr); }

    // setValue takes the normalised value, so plain values such as polarity 2 are converted by the
    // parameter itself first.
    static void setPlain (KorParam& param, double plain) { param.setValue (param.normalise (plain)); }

    // The factory hands back a pointer to a base class, so ownership is released, cast down and
    // wrapped again. Setting the size makes JUCE call resized(), which is why the tests can read
    // child bounds straight away. The two sizes are those of the expanded and the compact form.
    std::unique_ptr<Modulator::MetaKnobUI> panel (bool expanded)
    {
        auto made = Modulator::createMetaKnobPanel ({ set.params, 2 }, expanded);
        auto* ui = dynamic_cast<Modulator::MetaKnobUI*> (made.release());
        ui->setSize (expanded ? 256 : 98, expanded ? 182 : 164);
        return std::unique_ptr<Modulator::MetaKnobUI> (ui);
    }

    ModulationSlotParams::MetaKnob& meta() { return set.params.modSlot[2].metaKnob; }

    juce::SharedResourcePointer<MyLnF> lookAndFeel;
    ParameterSet set;
};
} // namespace

TEST_F (MetaKnobTest, PolarityClickCyclesAndTheKnobFollowsTheCoreRange)
{
    auto ui = panel (true);
    Mouse mouse (ui->polarity);
    // Three clicks go once round the three states and end at 0, which is also the value the right
    // click below must leave alone.
    for (const double expected : { 1.0, 2.0, 0.0 })
    {
        mouse.press ({ 5.0f, 5.0f });
        mouse.release();
        EXPECT_EQ (meta().polarity->plain(), expected);
    }
    mouse.press ({ 5.0f, 5.0f }, Mouse::right);
    mouse.release (Mouse::right);
    EXPECT_EQ (meta().polarity->plain(), 0.0);

    // Bipolar: the range is -1..1 and the middle of the track is the rest, where no arc is drawn.
    setPlain (*meta().polarity, 2.0);
    setPlain (*meta().knob, 0.0);
    ui->knob.update (false);
    EXPECT_EQ (meta().knob->getRange().startFloat, -1.0f);
    // In a range of -1 to 1, zero lies at (0 + 1) / 2 = 0.5 of the track.
    EXPECT_NEAR (ui->knob.positionOf (0.0f), 0.5f, 1.0e-6f);
    EXPECT_FALSE (ui->knob.drawsValueArc());
    setPlain (*meta().knob, 0.5);
    ui->knob.update (false);
    EXPECT_TRUE (ui->knob.drawsValueArc());

    // With polarity back at 0, the same plain value of 0 is the start of the track and no longer
    // its middle.
    setPlain (*meta().polarity, 0.0);
    setPlain (*meta().knob, 0.0);
    ui->knob.update (false);
    EXPECT_FALSE (ui->knob.drawsValueArc()); // at the start: the gap rule leaves only the pointer
    EXPECT_LE (meta().knob->plain(), 1.0);
}

TEST_F (MetaKnobTest, TypedNamesAreFilteredTrimmedAndCut)
{
    struct Case
    {
        const char* typed;
        const char* stored;
    };
    set.params.setMetaKnobName (2, "Meta Knob");
    auto ui = panel (true);
    // The rows build on each other. The second types 40 letters and keeps 32, a to z and A to F.
    // The third consists only of characters that are filtered out, so nothing is left to store and
    // the name from the second row must survive.
    for (const auto& c :
         { Case { "  Filter Sweep  ", "Filter Sweep" },
           Case { "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMN", "abcdefghijklmnopqrstuvwxyzABCDEF" },
           Case { "@@@###", "abcdefghijklmnopqrstuvwxyzABCDEF" }, Case { "Wah (slow)!", "Wah (slow)!" } })
    {
        Mouse mouse (ui->nameLabel);
        mouse.doubleClick ({ 20.0f, 5.0f });
        ASSERT_TRUE (ui->nameLabel.isEditing());
        auto* editor = dynamic_cast<juce::TextEditor*> (ui->nameLabel.getChildComponent (0));
        editor->setText (c.typed);
        // Return is delivered by calling the handler directly, so no key event has to reach the
        // editor.
        ui->nameLabel.textEditorReturnKeyPressed (*editor);
        EXPECT_EQ (set.params.getMetaKnobName (2), c.stored) << c.typed;
        EXPECT_FALSE (ui->nameLabel.isEditing());
    }

    // A preset load changes the name behind the label.
    ui->nameLabel.setVisible (true);
    set.params.setMetaKnobName (2, "Loaded");
    // The timer callback is called by hand, so the label picks up the new name without the test
    // waiting for a real tick.
    ui->nameLabel.timerCallback();
    EXPECT_EQ (ui->nameLabel.shownName(), "Loaded");
}

TEST_F (MetaKnobTest, CompactFormHasNoGlideAndThinnerArcs)
{
    auto compact = panel (false);
    // A control that the compact form does without is given empty bounds; the member itself still
    // exists.
    EXPECT_TRUE (compact->glide.getBounds().isEmpty());
    EXPECT_EQ (compact->knob.strokeWidth, 1.5f);
    EXPECT_EQ (compact->knob.arcGapDegrees, 10.0f);
    EXPECT_EQ (compact->knob.getBounds(), juce::Rectangle<int> (98 / 2 - 36, 1, 73, 73));

    auto expanded = panel (true);
    // Integer division gives 256 / 3 = 85, so the slider is 69 wide and starts at 256 - 69 - 16 =
    // 171, which leaves 16 px at the right edge. Its top is at 182 - 31 = 151.
    EXPECT_EQ (expanded->glide.getBounds(),
               juce::Rectangle<int> (256 - (256 / 3 - 16) - 16, 182 - 31, 256 / 3 - 16, 26));
    EXPECT_EQ (expanded->knob.strokeWidth, 2.0f);
    EXPECT_EQ (expanded->quantizeArrows.getBounds().getX(), expanded->quantize.getRight());
}

TEST_F (MetaKnobTest, EveryValueEditorSelectsInABoxOfItsTextColour)
{
    // The knob's value, the name and a text slider's value: a double click selects all in a box of the
    // editor's own colour, as the kit's text sliders do, not in a faint tint.
    set.params.colours = makeSlotColours();
    auto ui = panel (true);
    struct Case
    {
        juce::Component* control;
        juce::Point<float> at;
    };
    for (const auto& c : { Case { &ui->knob, ui->knob.getLocalBounds().getCentre().toFloat() },
                           Case { &ui->nameLabel, { 20.0f, 5.0f } }, Case { &ui->glide, { 10.0f, 20.0f } } })
    {
        Mouse mouse (*c.control);
        mouse.move (c.at);
        mouse.doubleClick (c.at);
        juce::TextEditor* editor = nullptr;
        // Hidden editors are passed over, so an editor that is merely present as a child does not
        // count as opened.
        for (auto* child : c.control->getChildren())
            if (auto* e = dynamic_cast<juce::TextEditor*> (child); e != nullptr && e->isVisible())
                editor = e;
        ASSERT_NE (editor, nullptr) << c.control->getName();
        const auto text = editor->findColour (juce::TextEditor::textColourId);
        EXPECT_EQ (editor->findColour (juce::TextEditor::highlightColourId), text) << c.control->getName();
        // Full alpha matters because the highlight equals this colour: a translucent one would
        // pass the comparison above and still give a faint box.
        EXPECT_EQ (text.getAlpha(), 0xff);
        EXPECT_NE (editor->findColour (juce::TextEditor::highlightedTextColourId), text)
            << "selected text must stand out from its box";
    }
}
