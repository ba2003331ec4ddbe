/*
 * Drives the text sliders with synthetic mouse input and typed text, then reads back the
 * parameter, the shown text or the listener calls. GoogleTest builds a new fixture for each test,
 * so values do not carry over between tests, while the cases inside a loop share one parameter.
 * The parameter tests write a plain value, act on a slider and compare the plain value or the
 * text. The sliders without a parameter are checked through getValue and a counting listener.
 */
#include "tests/ui/kit/KitFixture.h"
#include "ui/kit/TextSliders.h"

namespace
{
struct TextSliderTest : testing::Test
{
    KitParams kit;

    // setValue expects the normalised value, so the plain one is converted first.
    static void setPlain (KorParam& param, double plain) { param.setValue (param.normalise (plain)); }

    // Searches the direct children only. Null means that no editor is open, which the typed-number
    // test uses to see that Return has closed it.
    static juce::TextEditor* editorOf (juce::Component& slider)
    {
        for (auto* child : slider.getChildren())
            if (auto* editor = dynamic_cast<juce::TextEditor*> (child))
                return editor;
        return nullptr;
    }

    /** Semitones from the centre, as the coarse and fine sliders read the parameter. */
    static double semitones (double units) { return 0.5 + units / 120.0; }
};
} // namespace

TEST_F (TextSliderTest, CoarseSliderShowsSemitonesOrNoteNames)
{
    CoarseTextSlider slider (*kit.coarse, 120.0f);

    struct Case
    {
        double plain;
        const char* number;
        const char* note;
    };

    // The 120 units are centred on 0.5, so plain 0.0 reads -60 and 1.0 reads 60. The centre is E5;
    // nine semitones below it is plain 0.425, which reads G4.
    for (const auto& c : { Case { 0.5, "0", "E5" }, Case { 0.0, "-60", "E0" }, Case { 1.0, "60", "E10" },
                           Case { semitones (12), "12", "E6" }, Case { semitones (-9), "-9", "G4" } })
    {
        setPlain (*kit.coarse, c.plain);
        slider.showNoteNames = false;
        slider.update (true);
        EXPECT_EQ (slider.getValueText(), c.number);
        slider.showNoteNames = true;
        slider.update (true);
        EXPECT_EQ (slider.getValueText(), c.note);
    }
}

TEST_F (TextSliderTest, CoarseSliderMovesOneUnitPerTwoPixelsWithEitherButton)
{
    CoarseTextSlider slider (*kit.coarse, 120.0f);
    slider.setSize (40, 40);
    Mouse mouse (slider);

    // Empties the log so that the counts below cover just the two drags.
    kit.gestures.clear();
    mouse.drag ({ 20, 30 }, { 20, 20 }); // 10 pixels up
    EXPECT_NEAR (kit.coarse->plain(), semitones (5), 1.0e-6);
    EXPECT_FALSE (slider.showNoteNames);

    mouse.drag ({ 20, 20 }, { 20, 26 }, Mouse::right); // 6 pixels down with the right button
    EXPECT_NEAR (kit.coarse->plain(), semitones (2), 1.0e-6);
    EXPECT_TRUE (slider.showNoteNames) << "the right button's release flips the note names";

    const auto counts = kit.gestures.of (*kit.coarse);
    EXPECT_EQ (counts.begins, 2);
    EXPECT_EQ (counts.ends, 2);
    EXPECT_EQ (counts.outsideGesture, 0);
}

TEST_F (TextSliderTest, CoarseSliderWheelMovesExactlyOneUnit)
{
    CoarseTextSlider slider (*kit.coarse, 120.0f);
    slider.setSize (40, 40);
    Mouse mouse (slider);

    // The cases build on each other: 0 to 1, to 2, and back to 1. The sign of the delta decides
    // the direction, while its size does not matter: 0.01 and 7.0 both move one unit.
    for (const auto& [delta, units] : { std::pair { 0.01f, 1 }, { 7.0f, 2 }, { -0.3f, 1 } })
    {
        mouse.wheel ({ 20, 20 }, delta);
        EXPECT_NEAR (kit.coarse->plain(), semitones (units), 1.0e-6) << delta;
    }
}

TEST_F (TextSliderTest, CoarseSliderTypedNumberSetsTheShownNumber)
{
    struct Case
    {
        const char* typed;
        double expected;
    };

    // The fraction is cut towards zero, "1e99" is read as 1, and numbers too long for an int end
    // at the limits of the range instead of wrapping round. "nan" gives the centre, shown as 0.
    for (const auto& c :
         { Case { "7", semitones (7) }, Case { "-12.9", semitones (-12) }, Case { "1e99", semitones (1) },
           Case { "99999999999", 1.0 }, Case { "-99999999999", 0.0 }, Case { "nan", 0.5 }, Case { "fish", 0.0 } })
    {
        // Every case starts from 3, a number that none of them expects, so an ignored entry would
        // fail.
        setPlain (*kit.coarse, semitones (3));
        CoarseTextSlider slider (*kit.coarse, 120.0f);
        slider.setSize (40, 40);
        Mouse mouse (slider);

        slider.mouseDoubleClick (mouse.make ({ 20, 10 }, {}, 2, false));
        auto* editor = editorOf (slider);
        ASSERT_NE (editor, nullptr);
        EXPECT_EQ (editor->getText(), "3");
        editor->setText (c.typed, false);
        slider.textEditorReturnKeyPressed (*editor);

        EXPECT_NEAR (kit.coarse->plain(), c.expected, 1.0e-6) << c.typed;
        // Searches again instead of using the old pointer, since the editor may be gone after
        // Return.
        EXPECT_EQ (editorOf (slider), nullptr);
    }
}

TEST_F (TextSliderTest, FineSliderShowsTheCentsBeyondTheNearestSemitone)
{
    FineTextSlider slider (*kit.coarse, 12000.0f);

    // The nearest semitone to -0.7 is -1, which leaves 30 cents above it. Exact halves count from
    // 0, hence 50 and -50.
    for (const auto& [units, cents] : { std::pair { 1.25, "25" }, { -0.7, "30" }, { 0.5, "50" }, { -0.5, "-50" } })
    {
        setPlain (*kit.coarse, semitones (units));
        slider.update (true);
        EXPECT_EQ (slider.getValueText(), cents) << units;
    }
}

TEST_F (TextSliderTest, FineSliderClickSnapsToTheGrid)
{
    setPlain (*kit.coarse, 0.5 + 0.123456789e-3);
    FineTextSlider slider (*kit.coarse, 12000.0f);
    slider.setSize (40, 40);
    Mouse mouse (slider);

    // A press without movement is enough to snap: 6001.48 steps become 6001.
    mouse.press ({ 20, 20 });
    mouse.release();
    EXPECT_NEAR (kit.coarse->plain() * 12000.0, std::round ((0.5 + 0.123456789e-3) * 12000.0), 2.0e-3);
}

TEST_F (TextSliderTest, NonParamSliderDragsAbsolutelyFromThePress)
{
    NonParamTextSlider slider;
    slider.setRange (0.0, 10.0);
    slider.sensitivity = 0.25f;
    slider.setValue (5.0f, false);
    slider.setSize (60, 40);
    Mouse mouse (slider);

    struct Counter : NonParamTextSlider::Listener
    {
        void valueChanged (NonParamTextSlider*) override { ++calls; }
        int calls = 0;
    } counter;
    slider.addListener (&counter);

    // Ten pixels at 0.25 each add 2.5 to 5. The listener hears four calls during this one drag.
    mouse.drag ({ 30, 30 }, { 30, 20 });
    EXPECT_FLOAT_EQ (slider.getValue(), 7.5f);
    EXPECT_EQ (counter.calls, 4);

    // 130 pixels would add 32.5 to 7.5, so the value is clamped.
    mouse.drag ({ 30, 30 }, { 30, -100 });
    EXPECT_FLOAT_EQ (slider.getValue(), 10.0f) << "held at the maximum";

    mouse.drag ({ 30, 30 }, { 30, 30 - 10 }, Mouse::right);
    EXPECT_FLOAT_EQ (slider.getValue(), 10.0f) << "the right button does nothing";
    slider.removeListener (&counter);
}

TEST_F (TextSliderTest, ArrowsStepByOneAndStillNotifyAtTheEnd)
{
    NonParamTextSliderWithArrows slider;
    slider.setRange (0.0, 12.0);
    slider.setValue (12.0f, false);
    slider.setSize (80, 30);
    Mouse mouse (slider);

    struct Counter : NonParamTextSlider::Listener
    {
        void valueChanged (NonParamTextSlider*) override { ++calls; }
        int calls = 0;
    } counter;
    slider.addListener (&counter);

    const juce::Point<float> up { 70, 5 }, down { 70, 25 };
    mouse.move (up);
    // The value is already at the maximum, so the step changes nothing, yet the listener is
    // called.
    mouse.press (up);
    EXPECT_FLOAT_EQ (slider.getValue(), 12.0f);
    EXPECT_EQ (counter.calls, 1);

    mouse.move (down);
    // One step for each press: 12 to 11 with the right button, then to 10 with the left.
    mouse.press (down, Mouse::right);
    mouse.press (down);
    EXPECT_FLOAT_EQ (slider.getValue(), 10.0f) << "either button steps";
    slider.removeListener (&counter);
}

TEST_F (TextSliderTest, TextSliderDragsTheWholeRangeOverTwoHundredPixels)
{
    TextSlider slider (*kit.continuous);
    slider.setSize (50, 30);
    Mouse mouse (slider);

    // 50 of 200 pixels is a quarter of the range, from 0.5 to 0.75. Both points lie below the
    // 30-pixel slider, so the distance counts and not the position.
    mouse.drag ({ 25, 150 }, { 25, 100 });
    EXPECT_NEAR (kit.continuous->plain(), 0.75, 1.0e-5);

    slider.mouseDoubleClick (mouse.make ({ 5, 5 }, {}, 2, false));
    auto* editor = editorOf (slider);
    ASSERT_NE (editor, nullptr) << "a double-click anywhere opens the editor";
    editor->setText ("0.1", false);
    slider.textEditorReturnKeyPressed (*editor);
    EXPECT_NEAR (kit.continuous->plain(), 0.1, 1.0e-6);
}
