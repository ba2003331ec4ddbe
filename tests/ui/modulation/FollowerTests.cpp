/*
 * Checks the controls of the envelope follower: the choice of inputs, the threshold marker, the
 * attack and release curves and the compact panel. The tests share the parameter set of the
 * fixture and work on slot 4, whose index is also passed to each control. Mouse tests read the
 * parameter afterwards; the marker test goes the other way, writing the parameter and calling
 * update before it measures.
 */
#include "tests/core/params/ParamsFixture.h"
#include "tests/ui/kit/KitFixture.h"
#include "ui/modulation/FollowerPanel.h"

namespace
{
struct FollowerTest : testing::Test
{
    FollowerTest() { juce::LookAndFeel::setDefaultLookAndFeel (&lookAndFeel.get()); }
    // The default is cleared here because the members, the look-and-feel among them, are destroyed
    // after this body has run.
    ~FollowerTest() override { juce::LookAndFeel::setDefaultLookAndFeel (nullptr); }

    static void setPlain (KorParam& param, double plain) { param.setValue (param.normalise (plain)); }
    ModulationSlotParams::Follower& follower() { return set.params.modSlot[4].follower; }

    juce::SharedResourcePointer<MyLnF> lookAndFeel;
    ParameterSet set;
};
} // namespace

TEST_F (FollowerTest, InputCellsChooseTheirSourcesWithinOneGesture)
{
    SidechainSelector selector (*follower().input, set.params.colours, 4, true);
    selector.setSize (38, 190);
    GestureLog log;
    follower().input->addListener (&log);
    Mouse mouse (selector);

    struct Case
    {
        int cell;
        double value;
        std::array<bool, 6> lit;
    };
    // The cell number is not the stored value: cell 1 stores 4, cell 8 stores 7. Value 4 lights
    // the first two flags together, the other two values one flag each.
    for (const auto& c : { Case { 1, 4.0, { true, true, false, false, false, false } },
                           Case { 8, 7.0, { false, false, false, false, false, true } },
                           Case { 3, 2.0, { false, false, true, false, false, false } } })
    {
        const auto at = selector.labelArea (c.cell).getCentre();
        mouse.move (at);
        // Start and end are the same point, so this is a plain click.
        mouse.drag (at, at, Mouse::left, 0);
        // The lit flags are read after update, which brings the selector in line with the new
        // value.
        selector.update (false);
        EXPECT_EQ (follower().input->plain(), c.value) << c.cell;
        EXPECT_EQ (selector.getLit(), c.lit) << c.cell;
    }
    EXPECT_EQ (log.count ('b'), 3);
    EXPECT_EQ (log.count ('e'), 3);
    // Stops the test here if nothing was logged, as back() on an empty container is undefined.
    ASSERT_FALSE (log.events.empty());
    EXPECT_EQ (log.events.back().kind, 'e'); // every write sits inside a gesture
    follower().input->removeListener (&log);

    SidechainSelector detector (*follower().input, set.params.colours, 4, false);
    detector.setSize (38, 120);
    Mouse detectorMouse (detector);
    // The last pixel row of the 120 still belongs to a cell, the one with index 5.
    detectorMouse.move ({ 10.0f, 119.0f });
    EXPECT_EQ (detector.getHovered(), 5);
}

TEST_F (FollowerTest, ThresholdMarkerSitsOnTheCubicScale)
{
    ThresholdSlider slider (*follower().threshold, &set.params.modulationLive[4].follower.level, set.params.colours, 4);
    slider.setSize (60, 108);
    // The height of 108 less 4 at each end. The marker sits at 4 + 100 * (1 - value)^3, so 0.5
    // gives 4 + 12.5 = 16.5.
    const auto usable = 100.0f;
    for (const auto& [value, y] : { std::pair { 1.0, 4.0f }, { 0.0, 4.0f + usable }, { 0.5, 4.0f + usable / 8.0f } })
    {
        follower().threshold->setValue ((float) value);
        slider.update (false);
        EXPECT_NEAR (slider.markerTip().y, y, 1.0e-3f) << value;
    }
}

TEST_F (FollowerTest, CurvesEditAttackAndReleaseAndDoubleClickRestores)
{
    FollowerControl curves (*follower().attack, *follower().release, set.params.colours, 4);
    curves.setSize (160, 135);
    setPlain (*follower().attack, 0.0);
    curves.update (false);
    Mouse mouse (curves);
    mouse.move ({ 5.0f, 60.0f });
    ASSERT_EQ (curves.getHovered(), 1);
    // Attack was set to 0 above, so 0.2 can only come from the double-click.
    mouse.doubleClick ({ 5.0f, 60.0f });
    EXPECT_NEAR (follower().attack->plain(), 0.2, 1.0e-6);

    mouse.drag ({ 5.0f, 60.0f }, { 5.0f + 16.0f, 60.0f }); // a tenth of the width
    EXPECT_NEAR (follower().attack->plain(), 0.3, 1.0e-4);
    // A drag of 505 pixels to the left is over three times the width, so the value stops at 0.
    mouse.drag ({ 5.0f, 60.0f }, { -500.0f, 60.0f });
    EXPECT_EQ (follower().attack->plain(), 0.0);
}

TEST_F (FollowerTest, CompactFormHidesTheInputAndShortensTheLabels)
{
    auto& thresh = *follower().threshold;
    // Has to come before the panel is created: the compact panel changes how the parameter itself
    // writes its text, as the last check shows.
    EXPECT_EQ (thresh.getText (0.5f, 0), "-6.02 dB");
    auto panel = Modulator::createFollowerPanel ({ set.params, 4 }, false);
    panel->setSize (98, 164);
    // A cast to a reference throws if the factory returned another type, which fails the test.
    auto& ui = dynamic_cast<Modulator::EnvFollowerUI_V1&> (*panel);
    EXPECT_TRUE (ui.input.getBounds().isEmpty());
    EXPECT_EQ (ui.attackText.getLabel(), "A");
    EXPECT_EQ (ui.releaseText.getLabel(), "R");
    EXPECT_EQ (ui.thresholdText.getLabel(), "Thresh");
    EXPECT_EQ (ui.curves.strokeWidth, 1.5f);
    EXPECT_EQ (thresh.getText (0.5f, 0), "-6.0 dB") << "the narrow form shows one decimal";
}
