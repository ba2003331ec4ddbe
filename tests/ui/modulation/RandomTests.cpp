/*
 * Drives the random modulator's displays and panels through slot 5's parameters and live step
 * count. The two displays are built on their own and refreshed by hand, with update (false) or
 * timerCallback(), before their counts are read. Mouse input goes the other way: a drag on the
 * preview writes the parameters, and listeners record the gestures.
 */
#include "tests/core/params/ParamsFixture.h"
#include "tests/ui/kit/KitFixture.h"
#include "ui/modulation/RandomPanel.h"

namespace
{
struct RandomTest : testing::Test
{
    RandomTest() { juce::LookAndFeel::setDefaultLookAndFeel (&lookAndFeel.get()); }
    ~RandomTest() override { juce::LookAndFeel::setDefaultLookAndFeel (nullptr); }

    ModulationSlotParams::Random& random() { return set.params.modSlot[5].random; }

    juce::SharedResourcePointer<MyLnF> lookAndFeel;
    ParameterSet set;
};
} // namespace

TEST_F (RandomTest, PreviewStepsFollowTheRate)
{
    RandomUIDisplay display (*random().glide, *random().rate, set.params.colours, 5);
    display.setSize (82, 45);
    // The count grows linearly from 1 to 27 over these cases: 1 + 26 * 0.5 = 14.
    for (const auto& [normalised, steps] : { std::pair { 0.0f, 1 }, { 1.0f, 27 }, { 0.5f, 14 } })
    {
        random().rate->setValue (normalised);
        display.update (false);
        EXPECT_EQ (display.stepCount(), steps) << normalised;
    }
}

TEST_F (RandomTest, DiagonalDragSetsRateAndGlideEachInItsGesture)
{
    RandomUIDisplay display (*random().glide, *random().rate, set.params.colours, 5);
    display.setSize (82, 45);
    random().rate->setValue (0.5f);
    random().glide->setValue (0.2f);
    GestureLog rateLog, glideLog;
    random().rate->addListener (&rateLog);
    random().glide->addListener (&glideLog);

    Mouse mouse (display);
    // A right-button press must start no gesture on either parameter, so it comes before the drag,
    // while both logs are still empty.
    mouse.press ({ 40.0f, 30.0f }, Mouse::right);
    mouse.release (Mouse::right);
    EXPECT_EQ (rateLog.count ('b') + glideLog.count ('b'), 0);

    // The pointer rises 9 of the 45 pixels, which adds 9 / 45 = 0.2 to the glide's 0.2.
    mouse.drag ({ 40.0f, 30.0f }, { 20.0f, 21.0f });
    EXPECT_GT (random().rate->getValue(), 0.5f);            // moving left raises the rate
    EXPECT_NEAR (random().glide->getValue(), 0.4f, 0.005f); // a full height is the whole range
    for (auto* log : { &rateLog, &glideLog })
    {
        EXPECT_EQ (log->count ('b'), 1);
        EXPECT_EQ (log->count ('e'), 1);
        EXPECT_EQ (log->events.back().kind, 'e');
    }
    // The logs are locals and the parameters belong to the fixture, so a listener left attached
    // would be a pointer to a dead object.
    random().rate->removeListener (&rateLog);
    random().glide->removeListener (&glideLog);
}

TEST_F (RandomTest, DivisionDashesFollowTheLiveCountUpToTheirRoom)
{
    auto& count = set.params.modulationLive[5].randomStepCount;
    RandomUIDivisionDisplay strip (&count, 5, set.params.colours);
    strip.setSize (82, 4);
    // A live count of 100 stops at 13 dashes, the room in 82 pixels.
    for (const auto& [live, dashes] : { std::pair { 0, 0 }, { 5, 5 }, { 100, 13 } })
    {
        count.store (live);
        strip.timerCallback();
        EXPECT_EQ (strip.dashCount(), dashes) << live;
    }
}

TEST_F (RandomTest, CompactFormKeepsRateAndGlideOnly)
{
    auto panel = Modulator::createRandomPanel ({ set.params, 5 }, false);
    panel->setSize (98, 164);
    auto& ui = dynamic_cast<Modulator::RandomUI_V2&> (*panel);
    EXPECT_TRUE (ui.rateKnob.getBounds().isEmpty());
    EXPECT_TRUE (ui.rhythmSlider.getBounds().isEmpty());
    EXPECT_EQ (ui.glideSlider.getBounds(), juce::Rectangle<int> (49 - 24, 164 - 26, 49, 26));
    EXPECT_FALSE (ui.firstLine.isVisible());

    auto expanded = Modulator::createRandomPanel ({ set.params, 5 }, true);
    expanded->setSize (256, 182);
    auto& full = dynamic_cast<Modulator::RandomUI_V2&> (*expanded);
    EXPECT_EQ (full.divisionSlider.getBounds(), juce::Rectangle<int> (2 * 55 + 86, 49, 55, 26));
}
