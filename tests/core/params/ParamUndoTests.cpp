#include "tests/core/params/ParamsFixture.h"
#include "tests/support/MessageLoop.h"

#include <gtest/gtest.h>

#include <thread>

class ParamUndoTest : public testing::Test
{
protected:
    /** A user's gesture: begin, the values the drag passes through, end. */
    static void drag (KorParam& parameter, std::initializer_list<float> plainValues)
    {
        parameter.beginChangeGesture();
        for (const auto value : plainValues)
            parameter.setPlainValueNotifyingHost (value);
        parameter.endChangeGesture();
    }

    juce::int64 now = 1'000'000;
    ParameterSet set { [this] { return now; } };
    juce::UndoManager& history = set.undoManager;
    ModulationSlotParams& slot = set.params.modSlot[0];
};

TEST_F (ParamUndoTest, AKnobDragIsOneStepThatUndoesAndRedoes)
{
    auto& glide = *slot.metaKnob.glide;
    glide.setValue (0.2f);

    drag (glide, { 0.4f, 0.6f, 0.7f });
    EXPECT_EQ (history.getUndoDescription(), "changeParam");
    EXPECT_EQ (history.getNumActionsInCurrentTransaction(), 1);

    ASSERT_TRUE (history.undo());
    EXPECT_FLOAT_EQ ((float) glide.plain(), 0.2f);
    EXPECT_FALSE (history.canUndo()) << "undoing made no new step";

    ASSERT_TRUE (history.redo());
    EXPECT_FLOAT_EQ ((float) glide.plain(), 0.7f);
    EXPECT_FALSE (history.canRedo());
}

TEST_F (ParamUndoTest, GesturesEndingWithinTwentyMillisecondsShareAStep)
{
    drag (*slot.metaKnob.glide, { 0.5f });
    now += 5;
    drag (*slot.follower.attack, { 0.5f });
    EXPECT_EQ (history.getNumActionsInCurrentTransaction(), 2);

    now += 50;
    drag (*slot.follower.release, { 0.9f });
    EXPECT_EQ (history.getNumActionsInCurrentTransaction(), 1);

    ASSERT_TRUE (history.undo());
    ASSERT_TRUE (history.undo());
    EXPECT_FALSE (history.canUndo());
}

TEST_F (ParamUndoTest, AGestureWithoutAChangeIsStillAStepAndPanicIsNone)
{
    drag (*slot.metaKnob.glide, {});
    EXPECT_EQ (history.getNumActionsInCurrentTransaction(), 1);

    history.clearUndoHistory();
    now += 100;
    drag (*set.params.global.panic, { 1.0f, 0.0f });
    EXPECT_FALSE (history.canUndo());
}

TEST_F (ParamUndoTest, APatternChoiceUndoesAsAWholeWithTheStepsAsTheyWere)
{
    auto& pattern = *slot.sequencer.pattern;
    auto& steps = slot.sequencer.steps;
    steps[5]->setValue (0.321f); // edited by hand after pattern 0
    slot.sequencer.shape->setValue (0.9f);

    drag (pattern, { 20.0f });
    EXPECT_EQ (history.getNumActionsInCurrentTransaction(), 18);
    EXPECT_NEAR (steps[15]->getValue(), 1.0f, 1e-6f);

    ASSERT_TRUE (history.undo());
    EXPECT_EQ (pattern.getCurrentPattern(), 0);
    EXPECT_FLOAT_EQ (steps[5]->getValue(), 0.321f);
    EXPECT_FLOAT_EQ (slot.sequencer.shape->getValue(), 0.9f);

    ASSERT_TRUE (history.redo());
    EXPECT_EQ (pattern.getCurrentPattern(), 20);
    EXPECT_NEAR (steps[15]->getValue(), 1.0f, 1e-6f);
}

TEST_F (ParamUndoTest, RedoingARandomPatternBringsBackTheSameSteps)
{
    auto& steps = slot.sequencer.steps;
    drag (*slot.sequencer.pattern, { 100.0f });

    std::vector<double> drawn;
    for (auto* step : steps)
        drawn.push_back (step->plain());
    const auto shape = slot.sequencer.shape->plain();

    ASSERT_TRUE (history.undo());
    ASSERT_TRUE (history.redo());
    for (size_t i = 0; i < steps.size(); ++i)
        EXPECT_FLOAT_EQ ((float) steps[i]->plain(), (float) drawn[i]) << i;
    EXPECT_FLOAT_EQ ((float) slot.sequencer.shape->plain(), (float) shape);
}

TEST_F (ParamUndoTest, AStepAloneIsOneAction)
{
    drag (*slot.sequencer.steps[4], { 0.25f });
    EXPECT_EQ (history.getNumActionsInCurrentTransaction(), 1);
}

TEST_F (ParamUndoTest, UndoingAStereoModeKeepsAnIndependentRightAmount)
{
    auto& mode = *set.params.filter[1].stereoMode (Destination::wet, 2);
    auto& left = *set.params.filter[1].amount (Destination::wet, 2, Side::left);
    auto& right = *set.params.filter[1].amount (Destination::wet, 2, Side::right);
    left.setValue (left.normalise (0.4));
    mode.setValue (1.0f);
    right.setValue (right.normalise (0.9)); // set on its own while unlinked

    drag (mode, { 0.0f });
    ASSERT_TRUE (history.undo());
    EXPECT_EQ (mode.mode(), StereoMode::unlinked);
    EXPECT_NEAR (right.plain(), 0.9, 1e-6);

    mode.setValue (0.0f);
    history.clearUndoHistory();
    now += 100;
    drag (mode, { 2.0f }); // from mono to unlinked: mirrors
    EXPECT_NEAR (right.plain(), -0.4, 1e-6);
    ASSERT_TRUE (history.undo());
    EXPECT_NEAR (right.plain(), 0.9, 1e-6) << "undo brings back the right amount that the mirroring replaced";
    ASSERT_TRUE (history.redo());
    EXPECT_NEAR (right.plain(), -0.4, 1e-6);
}

TEST_F (ParamUndoTest, GesturesOffTheMessageThreadReachTheHistoryThere)
{
    auto& glide = *slot.midi.glide;
    std::thread audio ([&] { drag (glide, { 0.3f, 0.6f }); });
    audio.join();

    EXPECT_FALSE (history.canUndo()) << "nothing is recorded on the other thread";
    ASSERT_TRUE (waitUntil ([&] { return history.canUndo(); }));
    ASSERT_TRUE (history.undo());
    EXPECT_FLOAT_EQ ((float) glide.plain(), 0.0f);
}
