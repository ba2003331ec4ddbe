/*
 * Exercises knobs and text sliders through simulated drags, wheel moves, double-clicks and typed
 * text, and checks both the resulting value and the gestures around it. Most actions run inside
 * oneAction or noChange, which clear the gesture counter, perform the action and compare the
 * counts. Expected values follow from the control's height, usually 100 pixels, so one pixel of
 * vertical drag is 0.01 of the range. Cases that need a known start set the parameter before they
 * act.
 */
#include "tests/ui/kit/KitFixture.h"
#include "ui/kit/Knobs.h"
#include "ui/kit/TextSliders.h"

namespace
{
struct ControlTest : testing::Test
{
    KitParams kit;

    /** Runs one user action and checks that it made balanced gestures, exactly one of which changed the
        value, and one undo step. (Each press of a double-click opens a gesture of its own, empty.) */
    template <typename Action>
    void oneAction (const KorParam& param, Action&& action, const char* what)
    {
        // The order matters: the new action keeps the edit from joining the previous undo step,
        // the clear drops whatever setup sent, and the step count is taken last before the action
        // runs.
        kit.nextAction();
        kit.gestures.clear();
        const auto stepsBefore = kit.undoSteps();

        action();

        const auto counts = kit.gestures.of (param);
        EXPECT_EQ (counts.begins, counts.ends) << what;
        // begins may exceed 1, as with a double-click, so the check is on gestures that changed
        // the value and not on the number opened.
        EXPECT_EQ (counts.changingGestures, 1) << what;
        EXPECT_EQ (counts.unbalanced, 0) << what;
        EXPECT_EQ (counts.outsideGesture, 0) << what;
        EXPECT_EQ (kit.undoSteps(), stepsBefore + 1) << what;
    }

    /** Runs an action that must not change the value: no notification, and balanced gestures only. */
    template <typename Action>
    void noChange (const KorParam& param, Action&& action, const char* what)
    {
        kit.gestures.clear();
        const auto before = param.plain();
        action();
        const auto counts = kit.gestures.of (param);
        EXPECT_EQ (counts.values, 0) << what;
        // Empty gestures are allowed here as long as they are closed; only a value notification
        // counts as a change.
        EXPECT_EQ (counts.begins, counts.ends) << what;
        EXPECT_EQ (param.plain(), before) << what;
    }

    static void setPlain (KorParam& param, double plain) { param.setValue (param.normalise (plain)); }

    // Looks at direct children only and returns null when no editor is open. The control owns the
    // editor and removes it on Return, so a pointer obtained here must not be used after that.
    static juce::TextEditor* openEditorOf (juce::Component& control)
    {
        for (auto* child : control.getChildren())
            if (auto* editor = dynamic_cast<juce::TextEditor*> (child))
                return editor;
        return nullptr;
    }
};

// The middle of a 100 x 100 control. On a BasicControl this lies in the value text, so a
// double-click here opens the editor, while one at { 10, 10 } resets the value.
constexpr juce::Point<float> centre { 50.0f, 50.0f };
} // namespace

TEST_F (ControlTest, VerticalDragSweepsTheRangeOverTheControlHeight)
{
    struct Case
    {
        juce::Point<float> from, to;
        int mods;
        float expected;
        const char* what;
    };

    // From 0.5, 25 of 100 pixels add 0.25. With Shift, 50 pixels add 0.5 / 100 = 0.005. In the
    // last case x = 120 is 70 pixels from the centre line at 50, so the 0.5 becomes 0.5 / 2.5 =
    // 0.2.
    const Case cases[] {
        { { 50, 80 }, { 50, 55 }, Mouse::left, 0.75f, "25 px up on the centre line" },
        { { 50, 30 }, { 50, 80 }, Mouse::left, 0.0f, "50 px down, held at the start" },
        { { 50, 80 }, { 50, 30 }, Mouse::left | Mouse::shift, 0.505f, "Shift makes it 100 times finer" },
        { { 120, 80 }, { 120, 30 }, Mouse::left, 0.7f, "70 px beside the centre line moves 1 / 2.5 as fast" },
    };

    for (const auto& c : cases)
    {
        // Each case gets a fresh control and a reset value, so nothing remembered from one drag
        // can affect the next.
        setPlain (*kit.continuous, 0.5);
        BasicControl control (*kit.continuous);
        control.setSize (100, 100);
        Mouse mouse (control);

        oneAction (
            *kit.continuous, [&] { mouse.drag (c.from, c.to, c.mods); }, c.what);
        EXPECT_NEAR (kit.continuous->plain(), c.expected, 1.0e-5) << c.what;
    }
}

TEST_F (ControlTest, WheelMovesAFifthOfTheRangePerUnitOrWholeSteps)
{
    struct Case
    {
        KorParam* param;
        double start;
        float deltaY, deltaX;
        int mods;
        bool reversed;
        double expected;
        const char* what;
    };

    // One unit adds 0.2 on the continuous parameter and 0.01 with Shift. On the stepped one, with
    // values 0 to 4, the size of the movement is irrelevant: 0.1 and 3.0 both move a single step,
    // and only the direction counts.
    const Case cases[] {
        { kit.continuous, 0.5, 1.0f, 0.0f, 0, false, 0.7, "continuous, one unit" },
        { kit.continuous, 0.5, 1.0f, 0.0f, Mouse::shift, false, 0.51, "continuous, Shift" },
        { kit.continuous, 0.5, 1.0f, 0.0f, 0, true, 0.3, "continuous, reversed wheel" },
        { kit.stepped, 1.0, 0.1f, 0.0f, 0, false, 2.0, "five steps: a quarter of the range" },
        { kit.stepped, 1.0, 3.0f, 0.0f, Mouse::shift, false, 2.0, "five steps with Shift: still one step" },
        { kit.stepped, 1.0, 0.0f, 1.0f, 0, false, 0.0, "horizontal only: one step down" },
        { kit.stepped, 4.0, 1.0f, 0.0f, 0, false, 4.0, "held at the end" },
    };

    for (const auto& c : cases)
    {
        setPlain (*c.param, c.start);
        BasicControl control (*c.param);
        control.setSize (100, 100);
        Mouse mouse (control);

        // A case that expects its start value must send no notification at all, so it can't go
        // through oneAction, which demands one changing gesture.
        if (c.expected != c.start)
            oneAction (
                *c.param, [&] { mouse.wheel (centre, c.deltaY, c.mods, c.reversed, c.deltaX); }, c.what);
        else
            noChange (
                *c.param, [&] { mouse.wheel (centre, c.deltaY, c.mods, c.reversed, c.deltaX); }, c.what);

        EXPECT_NEAR (c.param->plain(), c.expected, 1.0e-5) << c.what;
    }
}

TEST_F (ControlTest, TheSameWheelEventTwiceMovesOnce)
{
    BasicControl control (*kit.continuous);
    control.setSize (100, 100);
    Mouse mouse (control);

    mouse.wheel (centre, 1.0f);
    // Counting the repeated event would give 0.5 + 0.2 + 0.2 = 0.9 instead of 0.7.
    mouse.wheelAgain (centre, 1.0f);
    EXPECT_NEAR (kit.continuous->plain(), 0.7, 1.0e-5);
}

TEST_F (ControlTest, DoubleClickOnTheBodyAlternatesBetweenDefaultAndEarlierValue)
{
    BasicControl control (*kit.continuous);
    control.setSize (100, 100);
    Mouse mouse (control);
    // Well outside the 40 x 20 value text in the middle, where a double-click would open the
    // editor instead.
    const juce::Point<float> body { 10.0f, 10.0f };

    noChange (
        *kit.continuous, [&] { mouse.doubleClick (body); }, "at the default nothing changes");

    // The reset has to remember the value it replaces: 0.8 goes to the default 0.5, and the next
    // double-click brings 0.8 back. Setting the value from outside first gives it something to
    // remember.
    setPlain (*kit.continuous, 0.8);
    oneAction (
        *kit.continuous, [&] { mouse.doubleClick (body); }, "reset");
    EXPECT_FLOAT_EQ ((float) kit.continuous->plain(), 0.5f);

    oneAction (
        *kit.continuous, [&] { mouse.doubleClick (body); }, "restore");
    EXPECT_FLOAT_EQ ((float) kit.continuous->plain(), 0.8f);
}

TEST_F (ControlTest, TypedValuesAreConvertedByTheParameterAndHeldWithinTheRange)
{
    struct Case
    {
        const char* typed;
        double expected;
    };

    // `wide` runs from -10 to 30 and starts at 0.
    const Case cases[] {
        { "12.5", 12.5 }, { "12 dB", 12.0 }, { "50%", 30.0 }, { "-40", -10.0 },
        { "1e99", 30.0 }, { "nan", -10.0 },  { "abc", 0.0 },  { "-inf", -10.0 },
    };

    for (const auto& c : cases)
    {
        setPlain (*kit.wide, 0.0);
        BasicControl control (*kit.wide);
        control.setSize (100, 100);
        Mouse mouse (control);

        // The editor is created by the double-click and starts with the parameter's current text,
        // so it has to be looked up afterwards.
        mouse.doubleClick (centre); // the value text sits in the middle
        auto* editor = openEditorOf (control);
        ASSERT_NE (editor, nullptr) << c.typed;
        EXPECT_EQ (editor->getText(), kit.wide->getCurrentValueAsText());

        // Replaces the text without sending a change message; the value is written only when
        // Return is handled.
        editor->setText (c.typed, false);
        kit.nextAction();
        // Calls the listener method directly in place of a real key press. The editor is gone
        // afterwards, which is why the last check searches for it again.
        control.textEditorReturnKeyPressed (*editor);

        EXPECT_NEAR (kit.wide->plain(), c.expected, 1.0e-4) << c.typed;
        EXPECT_TRUE (std::isfinite (kit.wide->plain())) << c.typed;
        EXPECT_EQ (openEditorOf (control), nullptr) << "Return closes the editor";
    }
}

TEST_F (ControlTest, TypedEntryIsOneGestureAndAnEmptyTextWritesNothing)
{
    BasicControl control (*kit.continuous);
    control.setSize (100, 100);
    Mouse mouse (control);

    oneAction (
        *kit.continuous,
        [&]
        {
            // The whole sequence counts as one action: the presses that open the editor may leave
            // empty gestures, while Return makes the single one that changes the value.
            mouse.doubleClick (centre);
            auto* editor = openEditorOf (control);
            editor->setText ("0.25", false);
            control.textEditorReturnKeyPressed (*editor);
        },
        "typed 0.25");
    EXPECT_FLOAT_EQ ((float) kit.continuous->plain(), 0.25f);

    noChange (
        *kit.continuous,
        [&]
        {
            mouse.doubleClick (centre);
            auto* editor = openEditorOf (control);
            // No characters usable as a number remain, so Return must leave 0.25 alone and not
            // write 0.
            editor->setText ("%%", false);
            control.textEditorReturnKeyPressed (*editor);
            // Opens a new editor to show that Escape discards valid text as well: 0.9 would be
            // accepted on Return.
            mouse.doubleClick (centre);
            openEditorOf (control)->setText ("0.9", false);
            control.textEditorEscapeKeyPressed (*openEditorOf (control));
        },
        "nothing allowed left, then Escape");
    EXPECT_FLOAT_EQ ((float) kit.continuous->plain(), 0.25f);
}

TEST_F (ControlTest, TheRightButtonNeitherBeginsMovesNorEnds)
{
    BasicControl control (*kit.continuous);
    control.setSize (100, 100);
    Mouse mouse (control);

    kit.gestures.clear();
    // With the left button these 60 pixels would drive the value from 0.5 to the top of the range,
    // so an accepted right drag could not go unnoticed.
    mouse.drag ({ 50, 80 }, { 50, 20 }, Mouse::right);
    mouse.wheel (centre, 1.0f, Mouse::right);

    const auto counts = kit.gestures.of (*kit.continuous);
    EXPECT_EQ (counts.begins + counts.ends + counts.values, 0);
    EXPECT_EQ (kit.undoSteps(), 0);
    EXPECT_FLOAT_EQ ((float) kit.continuous->plain(), 0.5f);
}

TEST_F (ControlTest, AControlEndsExactlyTheGesturesItBegan)
{
    BasicControl control (*kit.continuous);
    control.setSize (100, 100);
    Mouse mouse (control);

    oneAction (
        *kit.continuous,
        [&]
        {
            mouse.press ({ 50, 80 });
            mouse.dragTo ({ 50, 60 });
            // The release ends the gesture whatever button it reports; otherwise it would stay
            // open. The second release then finds nothing open and must not send another end.
            mouse.release (Mouse::right); // the right button came up last
            mouse.release (Mouse::left);  // a stray second release
        },
        "left press, right release");

    kit.nextAction();
    kit.gestures.clear();
    {
        BasicControl doomed (*kit.continuous);
        doomed.setSize (100, 100);
        Mouse m (doomed);
        m.press ({ 50, 80 });
        m.dragTo ({ 50, 70 });
        m.press ({ 50, 70 }); // a second press without a release in between
        m.dragTo ({ 50, 60 });
    } // destroyed in mid-drag

    const auto counts = kit.gestures.of (*kit.continuous);
    EXPECT_EQ (counts.begins, 2);
    EXPECT_EQ (counts.ends, 2);
    EXPECT_EQ (counts.unbalanced, 0);
}

TEST_F (ControlTest, APressBeforeTheFirstLayoutDragsOverTheLocalBounds)
{
    // Overriding resized with an empty body keeps the base class from preparing anything there.
    // The drag must still use the real height: 25 of 100 pixels give 0.75.
    struct WithoutLayout : BasicControl
    {
        using BasicControl::BasicControl;
        void resized() override {}
    } control (*kit.continuous);
    control.setSize (100, 100);
    Mouse mouse (control);

    mouse.drag ({ 50, 80 }, { 50, 55 });
    EXPECT_NEAR (kit.continuous->plain(), 0.75, 1.0e-5);
}

TEST_F (ControlTest, HoverTellsTheValueTextFromTheBodyAndTheTooltipIsTheLabel)
{
    BasicControl control (*kit.continuous);
    control.setSize (100, 100);
    Mouse mouse (control);

    // The hover state is 1 over the value text, 0 over the body and -1 outside. The text box
    // covers x from 30 up to but not including 70, since a rectangle excludes its right edge.
    mouse.move ({ 50, 50 });
    EXPECT_EQ (control.getHoverState(), 1);
    mouse.move ({ 70, 50 }); // right edge of the 40 x 20 text box is outside
    EXPECT_EQ (control.getHoverState(), 0);
    control.mouseExit (mouse.make ({ 200, 200 }, {}, 1, false));
    EXPECT_EQ (control.getHoverState(), -1);

    EXPECT_EQ (control.getTooltip(), "LEVEL");
    EXPECT_EQ ((int) control.getProperties()["pIndex"], kit.continuous->getParameterIndex());
}

//==============================================================================
TEST_F (ControlTest, RoundKnobJumpsToThePointerAngleAfterTheFirstMovement)
{
    // The knob holds only a pointer to this flag, so it is declared first and outlives the knob.
    std::atomic<bool> round { true };
    BasicKnob knob (*kit.continuous, &round);
    knob.setSize (100, 100);
    Mouse mouse (knob);

    oneAction (
        *kit.continuous,
        [&]
        {
            mouse.move ({ 50, 10 });
            mouse.press ({ 50, 10 });
            EXPECT_EQ (kit.gestures.of (*kit.continuous).values, 0) << "a press alone writes nothing";
            // Noon is 0.5 and the range spans 288 degrees, so a quarter turn adds 90 / 288 =
            // 0.3125 and gives 0.8125. The result depends on where the pointer is and not on the
            // value before.
            mouse.dragTo ({ 90, 50 }); // 3 o'clock
            mouse.release();
        },
        "turn to 3 o'clock");
    EXPECT_NEAR (kit.continuous->plain(), 0.8125, 1.0e-4);

    struct Edge
    {
        juce::Point<float> at;
        double expected;
    };

    // Both points lie in the gap at the bottom, one pixel either side of 6 o'clock. Left of it
    // holds the lower end, right of it the upper.
    for (const auto& [at, expected] : { Edge { { 49, 90 }, 0.0 }, Edge { { 51, 90 }, 1.0 } })
    {
        mouse.move ({ 50, 10 });
        mouse.press ({ 50, 10 });
        mouse.dragTo (at);
        mouse.release();
        EXPECT_DOUBLE_EQ (kit.continuous->plain(), expected) << "6 o'clock clamps by the side of the gap";
    }
}

TEST_F (ControlTest, ShiftTurnsFinelyAndIgnoresTheJumpAcrossTheGap)
{
    std::atomic<bool> round { true };
    BasicKnob knob (*kit.continuous, &round);
    knob.setSize (100, 100);
    Mouse mouse (knob);

    const auto fine = Mouse::left | Mouse::shift;
    // Crossing the gap takes the pointer from the lower end to the upper one. Taken as movement it
    // would add 0.1 x 1.0 even with Shift, so the value must stay at 0.5.
    mouse.move ({ 49, 90 });
    mouse.press ({ 49, 90 }, fine);
    mouse.dragTo ({ 51, 90 }, fine);
    mouse.release (fine);
    EXPECT_FLOAT_EQ ((float) kit.continuous->plain(), 0.5f);

    mouse.move ({ 10, 50 });
    // Shift moves from the current value instead of jumping to the pointer, at a tenth of the
    // angle: 0.5 + 0.1 x 0.3125 = 0.53125. A vertical drag with Shift is finer, at a hundredth.
    mouse.press ({ 10, 50 }, fine);  // 9 o'clock, 0.1875 of the range
    mouse.dragTo ({ 50, 10 }, fine); // 12 o'clock, 0.5
    mouse.release (fine);
    EXPECT_NEAR (kit.continuous->plain(), 0.5 + 0.1 * (0.5 - 0.1875), 1.0e-4);
}

TEST_F (ControlTest, KnobModeChoosesBetweenTurningAndVerticalDrag)
{
    struct Case
    {
        bool round;
        juce::Point<float> from, to;
        double expected;
        const char* what;
    };

    // The flag alone doesn't decide: a round knob pressed on its value text still drags
    // vertically, so 25 pixels up give 0.75 there just as in linear mode.
    const Case cases[] {
        { false, { 50, 30 }, { 50, 5 }, 0.75, "linear: vertical drag" },
        { true, { 50, 50 }, { 50, 25 }, 0.75, "round, but pressed on the value text: vertical" },
        { true, { 50, 10 }, { 90, 50 }, 0.8125, "round on the body: by angle" },
    };

    for (const auto& c : cases)
    {
        setPlain (*kit.continuous, 0.5);
        std::atomic<bool> round { c.round };
        BasicKnob knob (*kit.continuous, &round);
        knob.setSize (100, 100);
        Mouse mouse (knob);

        oneAction (
            *kit.continuous, [&] { mouse.drag (c.from, c.to, Mouse::left, 1); }, c.what);
        EXPECT_NEAR (kit.continuous->plain(), c.expected, 1.0e-4) << c.what;
    }
}

TEST_F (ControlTest, SimpleKnobTurnsByAngleEvenFromItsTextAndTakesClicksOnlyAboveItsTextBottom)
{
    std::atomic<bool> round { true };
    std::atomic<double> liveA { 0.5 }, liveB { 0.5 };
    SondrelSimpleKnob knob (*kit.percent, &liveA, &liveB, &round, false);
    knob.setSize (100, 100);
    Mouse mouse (knob);

    // Unlike BasicKnob, this knob turns by angle even when pressed on its text. As a vertical
    // drag, the 12 pixels down could lower the value by 0.12 at most.
    mouse.move ({ 50, 38 });
    EXPECT_EQ (knob.getHoverState(), 1);
    oneAction (
        *kit.percent,
        [&] {
            mouse.drag ({ 50, 38 }, { 10, 50 }, Mouse::left, 1);
        },
        "from the text to 9 o'clock");
    EXPECT_DOUBLE_EQ (kit.percent->plain(), 0.0);

    // Points below the text are refused, so clicks there don't land on the knob although they are
    // inside its bounds.
    EXPECT_TRUE (knob.hitTest (50, 20));
    EXPECT_FALSE (knob.hitTest (50, 47));
    EXPECT_FALSE (knob.hitTest (50, 80));

    // The same knob is kept: it reads the flag while running, so switching modes needs no new
    // control. 25 pixels up then add 0.25.
    round = false;
    setPlain (*kit.percent, 0.5);
    mouse.drag ({ 50, 38 }, { 50, 13 }, Mouse::left, 1);
    EXPECT_NEAR (kit.percent->plain(), 0.75, 1.0e-5) << "linear mode drags vertically";
}

TEST_F (ControlTest, SimpleKnobDrawsItsTextWithoutTheBlankBeforeTheUnit)
{
    // The blank goes only between a number and its unit. In "L 50.0" it comes before the digits
    // and stays, and blanks at either end are trimmed.
    for (const auto& [text, shown] : { std::pair { "50.0 %", "50.0%" },
                                       { "12.0 dB", "12.0dB" },
                                       { "  Off ", "Off" },
                                       { "L 50.0", "L 50.0" },
                                       { "C", "C" } })
        EXPECT_EQ (SondrelSimpleKnob::compactText (text), shown) << text;
}

TEST_F (ControlTest, SimpleKnobRepaintsOnlyWhenItsTextOrLiveValuesChange)
{
    std::atomic<bool> round { true };
    std::atomic<double> liveA { 0.5 }, liveB { 0.25 };
    SondrelSimpleKnob knob (*kit.percent, &liveA, &liveB, &round, false);
    setPlain (*kit.percent, 0.5);
    knob.setSize (100, 100);
    // The return value says whether a repaint is needed. The first call has nothing earlier to
    // compare with, so it is true, and the next is false because nothing has changed since.
    EXPECT_TRUE (knob.update (false));

    EXPECT_FALSE (knob.update (false));
    // The comparison is on the displayed text and not on the number, so a change too small to show
    // causes no repaint.
    setPlain (*kit.percent, 0.50001); // the same text
    EXPECT_FALSE (knob.update (false));
    liveB = 0.3;
    EXPECT_TRUE (knob.update (false));
    setPlain (*kit.percent, 0.7);
    EXPECT_TRUE (knob.update (false));
    EXPECT_EQ (knob.getDisplayText(), SondrelSimpleKnob::compactText (kit.percent->getCurrentValueAsText()));
}

TEST_F (ControlTest, ResonanceTurnStopsAtTheCurrentHighEnd)
{
    CtrlGestSondrelResRound gesture;
    juce::Component area;
    area.setSize (100, 100);
    Mouse mouse (area);

    for (const auto& [selfResonating, highest] : { std::pair { false, 1.0f }, { true, 1.2f } })
    {
        // The range limit depends on this flag, so it is set before the gesture begins. The drag
        // ends just right of 6 o'clock, where a turn holds the upper end, now 1.0 or 1.2.
        kit.resonance->setSelfResonating (selfResonating);
        gesture.begin (mouse.make ({ 50, 10 }, juce::ModifierKeys (Mouse::left), 1, false), *kit.resonance,
                       area.getLocalBounds());
        gesture.drag (mouse.make ({ 51, 90 }, juce::ModifierKeys (Mouse::left), 1, true), *kit.resonance, false);
        gesture.end();
        EXPECT_FLOAT_EQ ((float) kit.resonance->plain(), highest) << selfResonating;
    }
}

TEST_F (ControlTest, WritesAndIndexReadsAreHeldWithinTheRange)
{
    const auto nan = std::numeric_limits<float>::quiet_NaN();
    const auto inf = std::numeric_limits<float>::infinity();
    // `wide` runs from -10 to 30. Infinities go to the matching end, and nan, which belongs to
    // neither, to the lower one.
    for (const auto& [written, held] : { std::pair { 12.5f, 12.5f },
                                         { -11.0f, -10.0f },
                                         { 31.0f, 30.0f },
                                         { nan, -10.0f },
                                         { inf, 30.0f },
                                         { -inf, -10.0f } })
        EXPECT_EQ (clampToRange (*kit.wide, written), held) << written;

    auto& odd = *kit.add (new KorParam ("Odd", "ODD", KorParamRange (-0.5, 4.7), 0.0));
    // Indices are rounded and then held to whole numbers within the range: 1.49 gives 1 and 1.5
    // gives 2, while 4.7 would round to 5, beyond the end, and gives 4.
    for (const auto& [plain, index] : { std::pair { -0.5, 0 }, { 1.49, 1 }, { 1.5, 2 }, { 4.4, 4 }, { 4.7, 4 } })
    {
        setPlain (odd, plain);
        EXPECT_EQ (readIndex (odd), index) << plain;
    }

    kit.gestures.clear();
    kit.continuous->setPlainValueAsGesture ((float) kit.continuous->plain());
    EXPECT_TRUE (kit.gestures.counts.empty()) << "writing the value held sends nothing";
}

TEST_F (ControlTest, EveryKindOfControlTakesEveryActionAsOneGesture)
{
    std::atomic<bool> linear { false }, round { true };
    std::atomic<double> live { 0.5 };

    // One row of the table: a factory for the control, its size, a point on its body and one on
    // its value text. The factories capture the flags and live values by reference, so those are
    // declared before the table.
    struct Kind
    {
        const char* name;
        std::function<std::unique_ptr<BasicControl>()> make;
        juce::Point<int> size;
        juce::Point<float> body, text;
        // False where a double-click on the body isn't tested as a reset; the drags then start
        // from the text instead.
        bool resetsOnDoubleClick;
    };

    const Kind kinds[] {
        { "BasicControl",
          [&] { return std::make_unique<BasicControl> (*kit.continuous); },
          { 100, 100 },
          { 50, 90 },
          { 50, 50 },
          true },
        { "BasicKnob, linear",
          [&] { return std::make_unique<BasicKnob> (*kit.continuous, &linear); },
          { 100, 100 },
          { 50, 90 },
          { 50, 50 },
          true },
        { "BasicKnob, round, dragged by its text",
          [&] { return std::make_unique<BasicKnob> (*kit.continuous, &round); },
          { 100, 100 },
          { 50, 90 },
          { 50, 50 },
          false },
        { "SondrelSimpleKnob, linear",
          [&] { return std::make_unique<SondrelSimpleKnob> (*kit.continuous, &live, &live, &linear, false); },
          { 100, 100 },
          { 50, 20 },
          { 50, 38 },
          true },
        { "TextSlider",
          [&] { return std::make_unique<TextSlider> (*kit.continuous); },
          { 60, 30 },
          { 30, 5 },
          { 30, 22 },
          false },
    };

    for (const auto& kind : kinds)
    {
        SCOPED_TRACE (kind.name);
        auto control = kind.make();
        control->setSize (kind.size.x, kind.size.y);
        Mouse mouse (*control);
        // The round knob turns by angle from its body but drags vertically from its text, so
        // starting there lets the same upward drag suit each kind.
        const auto start = kind.resetsOnDoubleClick ? kind.body : kind.text;
        const auto up = start - juce::Point<float> (0.0f, 20.0f);

        setPlain (*kit.continuous, 0.4);
        oneAction (
            *kit.continuous, [&] { mouse.drag (start, up); }, "drag up");
        // The rise differs with the control's height and layout, so the Shift drag is compared
        // with a hundredth of the measured rise and not with a fixed number.
        const auto coarseRise = kit.continuous->plain() - 0.4;
        EXPECT_GT (coarseRise, 0.0);

        setPlain (*kit.continuous, 0.4);
        oneAction (
            *kit.continuous, [&] { mouse.drag (start, up, Mouse::left | Mouse::shift); }, "Shift-drag up");
        EXPECT_NEAR (kit.continuous->plain() - 0.4, coarseRise * 0.01, 1.0e-5);

        setPlain (*kit.continuous, 0.4);
        oneAction (
            *kit.continuous, [&] { mouse.wheel (start, 0.5f); }, "wheel");
        // Half a wheel unit is 0.5 x 0.2 = 0.1, whatever the control's height.
        EXPECT_NEAR (kit.continuous->plain(), 0.5, 1.0e-5);

        if (kind.resetsOnDoubleClick)
        {
            setPlain (*kit.continuous, 0.8);
            oneAction (
                *kit.continuous, [&] { mouse.doubleClick (kind.body); }, "double-click: default");
            EXPECT_EQ (kit.continuous->plain(), kit.continuous->plainDefault());
        }

        oneAction (
            *kit.continuous,
            [&]
            {
                mouse.doubleClick (kind.text);
                auto* editor = openEditorOf (*control);
                // Inside a lambda this leaves only the lambda, before the null editor is used; the
                // checks in oneAction still run.
                ASSERT_NE (editor, nullptr);
                editor->setText ("0.3", false);
                control->textEditorReturnKeyPressed (*editor);
            },
            "typed entry");
        EXPECT_NEAR (kit.continuous->plain(), 0.3, 1.0e-6);

        kit.gestures.clear();
        mouse.drag (start, up, Mouse::right);
        // An empty map is stricter than balanced counts: not even an empty gesture may be opened.
        EXPECT_TRUE (kit.gestures.counts.empty()) << "right button";
    }
}
