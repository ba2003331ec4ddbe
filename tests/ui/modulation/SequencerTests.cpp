/*
 * Drives the step sequencer panel of modulation slot index 4 with simulated mouse and key input,
 * then reads the outcome back from the parameters. Tests build the panel through the fixture and
 * set parameters in plain units. The mouse tests that change the length or the polarity also call
 * the editor's update() before sending events, so that the editor works from the new values. A log
 * attached to the steps records gesture begins and ends, so a test can check that each edit is
 * properly bracketed.
 */
#include "tests/core/params/ParamsFixture.h"
#include "tests/ui/kit/KitFixture.h"
#include "ui/modulation/SequencerPanel.h"

namespace
{
// Owns the parameters, the look-and-feel and the log for one test. Members are destroyed in
// reverse order, log first, so the destructor must take the log off the steps while both still
// exist.
struct SequencerTest : testing::Test
{
    SequencerTest()
    {
        juce::LookAndFeel::setDefaultLookAndFeel (&lookAndFeel.get());
        for (auto* step : seq().steps)
            step->addListener (&log);
    }
    ~SequencerTest() override
    {
        for (auto* step : seq().steps)
            step->removeListener (&log);
        juce::LookAndFeel::setDefaultLookAndFeel (nullptr);
    }

    // Takes the value in the parameter's own units, for example -1 to 1 for a step, and converts
    // it to the 0 to 1 range that setValue() expects.
    static void setPlain (KorParam& param, double plain) { param.setValue (param.normalise (plain)); }
    ModulationSlotParams::Sequencer& seq() { return set.params.modSlot[4].sequencer; }

    std::unique_ptr<Modulator::SequencerUI_V2> panel (bool expanded)
    {
        auto made = Modulator::createSequencerPanel ({ set.params, 4 }, expanded);
        made->setSize (expanded ? 256 : 98, expanded ? 182 : 164);
        // The factory's pointer type is wider than the tests need, so ownership passes through
        // release() and a cast to the concrete panel, whose editor, grids and position members the
        // tests reach into.
        return std::unique_ptr<Modulator::SequencerUI_V2> (dynamic_cast<Modulator::SequencerUI_V2*> (made.release()));
    }

    juce::SharedResourcePointer<MyLnF> lookAndFeel;
    ParameterSet set;
    GestureLog log;
};
} // namespace

TEST_F (SequencerTest, ShiftClickOnTheFirstStepSnapsToEighths)
{
    auto ui = panel (true);
    setPlain (*seq().unipolar, 0.0);
    ui->editor.update (true);
    EXPECT_EQ (ui->editor.getBounds(), juce::Rectangle<int> (14, 7, 228, 111));
    Mouse mouse (ui->editor);
    mouse.move ({ 9.0f, 27.0f });
    // With the editor 111 px high, y = 27 lies at 1 - 27/111 = 0.757 of the range, and the nearest
    // eighth is 0.75.
    mouse.drag ({ 9.0f, 27.0f }, { 9.0f, 27.0f }, Mouse::left | Mouse::shift, 0);
    EXPECT_NEAR (seq().steps[0]->getValue(), 0.75f, 1.0e-6f);

    // Shift drags give only eighths; Ctrl sets the middle; Alt gives semitones of two octaves.
    for (const auto& [mods, y] :
         { std::pair { Mouse::left | Mouse::shift, 50.0f }, { Mouse::left | Mouse::shift, -40.0f } })
    {
        mouse.drag ({ 9.0f, y }, { 9.0f, y }, mods, 0);
        const auto v = seq().steps[0]->plain();
        // An eighth of the -1 to 1 range is 0.25 in plain units, so a snapped value times 4 is a
        // whole number.
        EXPECT_NEAR (v * 4.0, std::round (v * 4.0), 1.0e-5) << y;
    }
    // The last pass pressed at y = -40, above the editor, so the value is held at the top of the
    // range.
    EXPECT_EQ (seq().steps[0]->plain(), 1.0);
    mouse.drag ({ 9.0f, 100.0f }, { 9.0f, 100.0f }, Mouse::left | juce::ModifierKeys::ctrlModifier, 0);
    EXPECT_EQ (seq().steps[0]->plain(), 0.0);
    mouse.drag ({ 9.0f, 30.0f }, { 9.0f, 30.0f }, Mouse::left | juce::ModifierKeys::altModifier, 0);
    const auto v = seq().steps[0]->plain();
    // Two octaves are 24 semitones over a plain range of 2, so one semitone is 1/12.
    EXPECT_NEAR (v * 12.0, std::round (v * 12.0), 1.0e-5);
    EXPECT_EQ (log.count ('b'), log.count ('e'));
}

TEST_F (SequencerTest, DragPaintsAcrossStepsAndEndsExactlyTheGesturesItBegan)
{
    auto ui = panel (true);
    // Four steps share 228 px, 57 px each, so x = 10 falls in step 0 and x = 200 in step 3.
    setPlain (*seq().length, 4.0);
    ui->editor.update (false);
    ASSERT_EQ (ui->editor.getStepCount(), 4);
    log.events.clear();
    Mouse mouse (ui->editor);
    mouse.move ({ 10.0f, 10.0f });
    mouse.press ({ 10.0f, 10.0f });
    mouse.dragTo ({ 200.0f, 10.0f });
    setPlain (*seq().length, 16.0); // the length grows under the drag
    ui->editor.update (false);
    // At sixteen steps x = 220 would belong to step 15. The drag must keep the four-step layout it
    // began with, so this move still paints step 3 and opens no new gesture.
    mouse.dragTo ({ 220.0f, 10.0f });
    mouse.release();
    // y = 10 gives 1 - 10/111 = 0.91 of the range, which is 0.82 in plain units.
    EXPECT_GT (seq().steps[3]->plain(), 0.8);
    EXPECT_EQ (log.count ('b'), 4);
    EXPECT_EQ (log.count ('e'), 4);
    for (const auto& e : log.events)
        EXPECT_LT (e.index, seq().steps[4]->getParameterIndex());

    // A right drag trims the step it began on, inside a gesture of its own.
    log.events.clear();
    mouse.move ({ 10.0f, 10.0f });
    mouse.drag ({ 10.0f, 10.0f }, { 10.0f, 10.0f + 6.0f * 111.0f * 0.1f }, Mouse::right);
    EXPECT_EQ (log.count ('b'), 1);
    EXPECT_EQ (log.count ('e'), 1);
    EXPECT_EQ (log.events.front().kind, 'b');
}

TEST_F (SequencerTest, KeysRotateAndInvertAllSixteenStepsAndSetTheShape)
{
    auto ui = panel (true);
    // A length of 5 shows that rotation ignores it: if only five steps rotated, step 15 would keep
    // 15/16 instead of taking the 0 from step 0.
    setPlain (*seq().length, 5.0);
    for (int k = 0; k < 16; ++k)
        setPlain (*seq().steps[(size_t) k], (double) k / 16.0);

    EXPECT_TRUE (ui->keyPressed (juce::KeyPress (juce::KeyPress::leftKey)));
    EXPECT_NEAR (seq().steps[0]->plain(), 1.0 / 16.0, 1.0e-6);
    EXPECT_NEAR (seq().steps[15]->plain(), 0.0, 1.0e-6);
    EXPECT_TRUE (ui->keyPressed (juce::KeyPress (juce::KeyPress::rightKey)));
    EXPECT_NEAR (seq().steps[0]->plain(), 0.0, 1.0e-6);
    EXPECT_TRUE (ui->keyPressed (juce::KeyPress (juce::KeyPress::upKey)));
    // Inverting flips the sign around the middle, so step 10 goes from 10/16 to -10/16.
    EXPECT_NEAR (seq().steps[10]->plain(), -10.0 / 16.0, 1.0e-6);

    for (const auto& [letter, value] : { std::pair { 'a', -1.0 }, { 'C', 0.0 }, { 'e', 1.0 }, { 'B', -0.5 } })
    {
        EXPECT_TRUE (ui->keyPressed (juce::KeyPress (letter, {}, (juce::juce_wchar) letter)));
        EXPECT_NEAR (seq().shape->plain(), value, 1.0e-6) << letter;
    }
    // An unhandled key returns false, which lets JUCE offer it to the parent components. The shape
    // keeps the -0.5 that 'B' left.
    EXPECT_FALSE (ui->keyPressed (juce::KeyPress ('a', juce::ModifierKeys::ctrlModifier, 'a')));
    EXPECT_NEAR (seq().shape->plain(), -0.5, 1.0e-6);
}

TEST_F (SequencerTest, DoubleClickInUnipolarModeSetsTheStepToTheBottom)
{
    auto ui = panel (true);
    setPlain (*seq().unipolar, 1.0);
    setPlain (*seq().steps[0], 0.5);
    ui->editor.update (false);
    Mouse mouse (ui->editor);
    // The click is at y = 50, about mid-height, so a result of -1 cannot come from the click's
    // position.
    mouse.doubleClick ({ 5.0f, 50.0f });
    EXPECT_EQ (seq().steps[0]->plain(), -1.0);
}

TEST_F (SequencerTest, CompactEditorOnlyShowsAndTheGlowRepaintsOnMovement)
{
    auto ui = panel (false);
    EXPECT_TRUE (ui->editor.isCompact());
    EXPECT_FALSE (ui->grids.isVisible());
    EXPECT_TRUE (ui->lengthSlider.getBounds().isEmpty());
    Mouse mouse (ui->editor);
    const auto before = seq().steps[0]->plain();
    mouse.drag ({ 5.0f, 5.0f }, { 5.0f, 30.0f });
    EXPECT_EQ (seq().steps[0]->plain(), before);

    set.params.modulationLive[4].sequencerPosition.store (0.0f);
    // Calling the timer callback directly gives exactly one tick, without running the message
    // loop.
    ui->position.timerCallback();
    EXPECT_NEAR (ui->position.getShown(), 0.5f, 1.0e-6f);
}

TEST_F (SequencerTest, PatternSelectorNamesThePatternsAndDragsAtHalfSpeed)
{
    auto& pattern = *seq().pattern;
    Modulator::patternSelector selector (pattern, set.params.colours, 4);
    selector.setSize (50, 26);
    for (const auto& [plain, text] : { std::pair { 0.0, "0" }, { 99.0, "99" }, { 100.0, "random" } })
    {
        setPlain (pattern, plain);
        selector.update (true);
        EXPECT_EQ (selector.getValueText(), text) << plain;
    }

    // The same drag moves a full-speed slider on the same parameter about twice as far.
    ModTextSlider fullSpeed (pattern, set.params.colours, 4);
    fullSpeed.setSize (50, 26);
    std::vector<double> moved;
    // The half-speed selector goes first, so moved[0] is its distance. The list type is spelled
    // out because the two pointers have different types.
    for (auto* slider : std::initializer_list<ModTextSlider*> { &selector, &fullSpeed })
    {
        setPlain (pattern, 20.0);
        slider->update (true);
        Mouse mouse (*slider);
        mouse.drag ({ 25.0f, 20.0f }, { 25.0f, -20.0f }, Mouse::left, 8);
        moved.push_back (pattern.plain() - 20.0);
    }
    // Guards the division below against a drag that moved nothing.
    ASSERT_GT (moved[0], 1.0);
    EXPECT_NEAR (moved[1] / moved[0], 2.0, 0.25);
}
