/*
 * Tests the drag gestures directly, without a control that would choose or configure them. The
 * fixture's run method takes a gesture through begin, any number of drags and end, with positions
 * given in a 100 x 100 area, so ten vertical pixels are normally 0.1 of the range. The tests then
 * compare the parameter with the amount worked out from those pixels. The last test does the same
 * for the handler that tells a drag from a click.
 */
#include "tests/ui/kit/KitFixture.h"
#include "ui/kit/ControlGesture.h"

namespace
{
/** Drives a gesture over a 100 x 100 area without any control around it. */
struct GestureTest : testing::Test
{
    KitParams kit;
    juce::Component area;
    // Refers to the area, so it has to be declared after it; members are built in that order.
    Mouse mouse { area };

    GestureTest() { area.setSize (100, 100); }

    static void setPlain (KorParam& param, double plain) { param.setValue (param.normalise (plain)); }

    // An empty path stands for a plain click. The caller keeps the gesture, so one object can
    // serve several runs, and each begin has to start it afresh.
    void run (ControlGesture& gesture, KorParam& param, juce::Point<float> from,
              std::initializer_list<juce::Point<float>> path, int mods = Mouse::left, bool invert = false,
              juce::Rectangle<int> bounds = { 0, 0, 100, 100 })
    {
        mouse.press (from, mods);
        gesture.begin (mouse.make (from, juce::ModifierKeys (mods), 1, false), param, bounds);
        for (auto at : path)
            gesture.drag (mouse.make (at, juce::ModifierKeys (mods), 1, true), param, invert);
        gesture.end();
    }
};
} // namespace

TEST_F (GestureTest, VerticalGestureInvertsAndThresholdAndStepVariantsDoNot)
{
    CtrlGestVert vertical;
    // Ten pixels up would add 0.1; inverted they take it away, from 0.5 to 0.4.
    run (vertical, *kit.continuous, { 50, 80 }, { { 50, 70 } }, Mouse::left, true);
    EXPECT_NEAR (kit.continuous->plain(), 0.4, 1.0e-6) << "inverted: up moves down";

    setPlain (*kit.continuous, 0.5);
    CtrlGestVertWithButtonClick threshold;
    // The drag goes 4 pixels up and then 4 below the press, with 40 sideways. Only vertical
    // distance counts towards the threshold.
    run (threshold, *kit.continuous, { 50, 80 }, { { 90, 76 }, { 10, 84 } });
    EXPECT_FALSE (threshold.wasActivated());
    EXPECT_FLOAT_EQ ((float) kit.continuous->plain(), 0.5f) << "less than 5 pixels up or down writes nothing";

    // The point at 76 is 4 pixels away and ignored; 75 reaches 5 and activates. Movement counts
    // from the last ignored point, so 76 to 65 is 11 pixels and adds 0.11.
    run (threshold, *kit.continuous, { 50, 80 }, { { 50, 76 }, { 50, 75 }, { 50, 65 } }, Mouse::left, true);
    EXPECT_TRUE (threshold.wasActivated());
    EXPECT_NEAR (kit.continuous->plain(), 0.61, 1.0e-6)
        << "only the movement from activation on counts; invert ignored";

    setPlain (*kit.continuous, 0.5);
    // The first drag point already activates, so all 20 pixels count: 0.2 / 100 = 0.002.
    run (threshold, *kit.continuous, { 50, 80 }, { { 50, 70 }, { 50, 60 } }, Mouse::left | Mouse::shift);
    EXPECT_NEAR (kit.continuous->plain(), 0.502, 1.0e-6) << "Shift is 100 times finer";
}

TEST_F (GestureTest, IncrementalGestureWritesWholeSteps)
{
    // One step per quarter of the height, which is 25 pixels here. So 20 pixels do nothing, 26
    // make one step and 51 make two.
    CtrlGestVertIncremental steps (0.25f);

    run (steps, *kit.stepped, { 50, 80 }, { { 50, 60 }, { 50, 80 } });
    EXPECT_EQ (kit.stepped->plain(), 0.0) << "a drag that reverses before a quarter writes nothing";

    run (steps, *kit.stepped, { 50, 80 }, { { 50, 54 } });
    EXPECT_EQ (kit.stepped->plain(), 1.0) << "just past a quarter of the height: one step";

    // With Shift, 26 pixels count as 2.6, far short of the 25 needed.
    run (steps, *kit.stepped, { 50, 80 }, { { 50, 54 } }, Mouse::left | Mouse::shift);
    EXPECT_EQ (kit.stepped->plain(), 1.0) << "Shift is ten times finer";

    run (steps, *kit.stepped, { 50, 80 }, { { 50, 29 } }, Mouse::left, true);
    EXPECT_EQ (kit.stepped->plain(), 3.0) << "two steps at once; invert ignored";
}

TEST_F (GestureTest, HorizontalStepsWriteOnlyCandidates)
{
    setPlain (*kit.continuous, 0.3);
    // The candidates are a quarter of the range apart and pass through the value at the press:
    // from 0.3 they include 0.05 and 0.55.
    CtrlGestHorizStep snap (4);

    // A separate counter on this one parameter records only what this run writes. It is a local,
    // so it is removed before it goes out of scope.
    GestureCounter counter;
    kit.continuous->addListener (&counter);
    run (snap, *kit.continuous, { 50, 50 }, { { 45, 50 }, { 40, 50 }, { 20, 50 }, { 0, 50 }, { 95, 50 }, { 100, 50 } });
    kit.continuous->removeListener (&counter);

    const auto& candidates = snap.getCandidates();
    ASSERT_EQ (candidates.size(), 4);
    EXPECT_NEAR (candidates[0], 0.05f, 1.0e-6);
    EXPECT_NEAR (candidates[1], 0.3f, 1.0e-6);

    for (const auto& [index, c] : counter.counts)
        EXPECT_TRUE (std::any_of (candidates.begin(), candidates.end(),
                                  [&] (float candidate)
                                  { return std::abs (kit.continuous->denormalise (c.last) - candidate) < 1.0e-6; }));
    EXPECT_NEAR (kit.continuous->plain(), 0.05, 1.0e-6) << "dragged right past the start";

    setPlain (*kit.continuous, 0.3);
    // Twelve pixels to the left aim at 0.42, which is 0.12 from 0.3 and 0.13 from 0.55, so 0.3
    // holds. Fourteen aim at 0.44, which is nearer to 0.55.
    run (snap, *kit.continuous, { 50, 50 }, { { 38, 50 } });
    EXPECT_NEAR (kit.continuous->plain(), 0.3, 1.0e-6) << "still nearest to the value at the press";
    run (snap, *kit.continuous, { 50, 50 }, { { 36, 50 } });
    EXPECT_NEAR (kit.continuous->plain(), 0.55, 1.0e-6) << "to the left raises";
}

TEST_F (GestureTest, MapXYSweepsEachParameterOverItsOwnAxis)
{
    CtrlGestMapXY xy (kit.continuous, kit.wide);
    // The sides differ so that a mix-up of the axes would show: a full sweep takes 200 pixels
    // across but only 100 up.
    const juce::Rectangle<int> wideArea { 0, 0, 200, 100 };

    setPlain (*kit.continuous, 0.0);
    setPlain (*kit.wide, -10.0);
    run (xy, *kit.stepped, { 0, 100 }, { { 200, 100 } }, Mouse::left, false, wideArea);
    EXPECT_NEAR (kit.continuous->plain(), 1.0, 1.0e-6);
    EXPECT_NEAR (kit.wide->plain(), -10.0, 1.0e-5);

    run (xy, *kit.stepped, { 100, 100 }, { { 100, 0 } }, Mouse::left, false, wideArea);
    EXPECT_NEAR (kit.wide->plain(), 30.0, 1.0e-5) << "up raises Y over its whole range";
    EXPECT_EQ (kit.stepped->plain(), 0.0) << "the parameter handed in is not used";
}

TEST_F (GestureTest, FilterSelectWritesOnlyGridPositionsAndSelectsOnTheClick)
{
    CtrlGestFilterVertSelect select;

    // The path is empty, so the selection has to happen in begin.
    run (select, *kit.selector, { 50, 0 }, {});
    EXPECT_EQ (kit.selector->getValue(), 1.0f) << "a click at the top selects the highest";

    for (const auto y : { 10.0f, 37.0f, 40.0f, 63.0f, 90.0f, 140.0f })
    {
        run (select, *kit.selector, { 50, y }, {});
        const auto v = kit.selector->getValue();
        // Allowed values are multiples of a quarter, so four times the value must be whole.
        EXPECT_FLOAT_EQ (v * 4.0f, std::round (v * 4.0f)) << y;
    }
    EXPECT_EQ (kit.selector->getValue(), 0.0f) << "below the area selects the lowest";

    run (select, *kit.continuous, { 50, 0 }, {});
    EXPECT_FLOAT_EQ ((float) kit.continuous->plain(), 0.5f) << "only a filter slider is selected";
}

TEST_F (GestureTest, EveryGestureIgnoresTheRightButtonAndEndsWhatItBegan)
{
    CtrlGestVert vertical;
    CtrlGestRound round;
    CtrlGestHorizStep snap (4);
    CtrlGestMapXY xy (kit.continuous, kit.wide);

    // The gestures differ in how many parameters they write, so the counts are checked for each
    // parameter that was touched.
    for (ControlGesture* gesture : std::initializer_list<ControlGesture*> { &vertical, &round, &snap, &xy })
    {
        kit.gestures.clear();
        run (*gesture, *kit.continuous, { 50, 80 }, { { 10, 10 } }, Mouse::right);
        EXPECT_TRUE (kit.gestures.counts.empty());

        run (*gesture, *kit.continuous, { 50, 80 }, { { 10, 10 } });
        for (const auto& [index, c] : kit.gestures.counts)
        {
            EXPECT_EQ (c.begins, 1);
            EXPECT_EQ (c.ends, 1);
        }
        // A further end on a closed gesture must do nothing and leave it closed.
        gesture->end();
        EXPECT_FALSE (gesture->isOpen());
    }
}

TEST_F (GestureTest, DragHandlerCountsMoreThanEightPixelsAsADrag)
{
    juce::Component owner;
    owner.setSize (100, 100);
    DragHandler handler (owner);
    Mouse ownerMouse (owner);

    // 8.4 is past 8 and still no drag, while 9 is one.
    for (const auto& [distance, isDrag] : { std::pair { 8.0f, false }, { 8.4f, false }, { 9.0f, true } })
    {
        handler.mouseDown (ownerMouse.make ({ 10, 10 }, juce::ModifierKeys (Mouse::left), 1, false));
        ownerMouse.press ({ 10, 10 });
        handler.mouseDrag (ownerMouse.make ({ 10 + distance, 10 }, juce::ModifierKeys (Mouse::left), 1, true));
        EXPECT_EQ (handler.startDragPending, isDrag) << distance;
        if (isDrag)
        {
            // The handler only raises this flag; clearing it is up to the owner. A later movement
            // in the same press, 20 pixels out, must not raise it again.
            handler.startDragPending = false; // the owner starts its drag
            handler.mouseDrag (ownerMouse.make ({ 30, 10 }, juce::ModifierKeys (Mouse::left), 1, true));
            EXPECT_FALSE (handler.startDragPending) << "once per press";
        }
        handler.mouseUp (ownerMouse.make ({ 10, 10 }, juce::ModifierKeys (Mouse::left), 1, true));
        // This lets the owner still tell a click from a drag after the button is up, whereas the
        // dragging flag is cleared by then.
        EXPECT_EQ (handler.movedPastThreshold, isDrag) << "kept after the release";
        EXPECT_FALSE (handler.dragging);
    }
}
