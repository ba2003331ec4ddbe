/*
 * Checks the envelope editor: where its stages lie, how drags change the parameters, and how the
 * compact panel is labelled. The fixture holds a whole parameter set, and the tests work on the
 * envelope of slot 1. Values travel both ways: a test writes parameters and calls update to move
 * the drawn borders, or drags with the synthetic mouse and reads the parameters back.
 */
#include "tests/core/params/ParamsFixture.h"
#include "tests/ui/kit/KitFixture.h"
#include "ui/modulation/AdsrPanel.h"

namespace
{
struct AdsrTest : testing::Test
{
    AdsrTest() { juce::LookAndFeel::setDefaultLookAndFeel (&lookAndFeel.get()); }
    // Runs before the members are destroyed, so the default is cleared while the look-and-feel
    // still exists.
    ~AdsrTest() override { juce::LookAndFeel::setDefaultLookAndFeel (nullptr); }

    static void setPlain (KorParam& param, double plain) { param.setValue (param.normalise (plain)); }
    ModulationSlotParams::Envelope& env() { return set.params.modSlot[1].envelope; }

    void setAll (double value)
    {
        // Sustain is left out, since it is a level and not a stage length. The casts give the list
        // a single element type.
        for (auto* p : { (KorParam*) env().attack, (KorParam*) env().decay, (KorParam*) env().release })
            setPlain (*p, value);
    }

    juce::SharedResourcePointer<MyLnF> lookAndFeel;
    ParameterSet set;
};
} // namespace

TEST_F (AdsrTest, StagesSpanTheControlAndZeroStagesAreDim)
{
    AdsrControl control (*env().attack, *env().decay, *env().sustain, *env().release, set.params.colours, 1);
    control.setSize (240, 135);

    setAll (0.0);
    control.update (true);
    // Stages of zero length keep some width: decay 8 pixels, the plateau 16 and release 8, which
    // ends at 44.
    EXPECT_EQ (control.getBorders(), (std::array<int, 3> { 12, 20, 36 }));
    EXPECT_NEAR (control.getReleaseEnd(), 44.0f, 1.0e-4f);
    EXPECT_TRUE (control.isDim (AdsrControl::attackSegment));

    setAll (1.0);
    control.update (true);
    EXPECT_NEAR (control.getReleaseEnd(), 240.0f - 4.0f, 1.0e-3f);
    EXPECT_FALSE (control.isDim (AdsrControl::attackSegment));
}

TEST_F (AdsrTest, DragsClampAndShiftContinuesFinelyInOneGesture)
{
    AdsrControl control (*env().attack, *env().decay, *env().sustain, *env().release, set.params.colours, 1);
    control.setSize (240, 135);
    setAll (0.2);
    control.update (true);
    GestureLog log;
    env().attack->addListener (&log);

    Mouse mouse (control);
    mouse.move ({ 6.0f, 100.0f });
    ASSERT_EQ (control.getHovered(), AdsrControl::attackSegment);
    mouse.press ({ 6.0f, 100.0f });
    // 24 of 240 pixels is a tenth of the range.
    mouse.dragTo ({ 30.0f, 100.0f }); // +0.1
    EXPECT_NEAR (env().attack->plain(), 0.3, 1.0e-4);
    mouse.dragTo ({ 51.0f, 100.0f }, Mouse::left | Mouse::shift); // Shift pressed here: no jump
    EXPECT_NEAR (env().attack->plain(), 0.3, 1.0e-4);
    // With Shift, 504 pixels count as 24, measured from the point where Shift was pressed.
    mouse.dragTo ({ 51.0f + 21.0f * 24.0f, 100.0f }, Mouse::left | Mouse::shift); // 24 px at 1/21
    EXPECT_NEAR (env().attack->plain(), 0.4, 1.0e-4);
    // This would reach about 1.28, so the value is clamped to 1.
    mouse.dragTo ({ 5000.0f, 100.0f }, Mouse::left | Mouse::shift);
    EXPECT_EQ (env().attack->plain(), 1.0);
    mouse.release();
    // Pressing Shift halfway does not split the gesture.
    EXPECT_EQ (log.count ('b'), 1);
    EXPECT_EQ (log.count ('e'), 1);

    // The plateau moves with a vertical drag, and stops at zero.
    const auto plateauX = 0.5f * (float) (control.getBorders()[1] + control.getBorders()[2]);
    mouse.move ({ plateauX, 50.0f });
    ASSERT_EQ (control.getHovered(), AdsrControl::sustainSegment);
    mouse.drag ({ plateauX, 50.0f }, { plateauX, 1000.0f });
    EXPECT_EQ (env().sustain->plain(), 0.0);
    // The parameter outlives the local log, so the log is unregistered before it goes out of
    // scope.
    env().attack->removeListener (&log);
}

TEST_F (AdsrTest, CompactFormRelabelsTheStagesOnly)
{
    auto compact = Modulator::createAdsrPanel ({ set.params, 1 }, false);
    compact->setSize (98, 164);
    auto& ui = dynamic_cast<Modulator::AdsrUI_V1&> (*compact);
    EXPECT_EQ (ui.attack.getLabel(), "A");
    EXPECT_EQ (ui.release.getLabel(), "R");
    EXPECT_EQ (ui.velocity.getLabel(), env().velocitySensitivity->getLabel());
    // Full width and flush with the bottom: 138 + 26 = 164.
    EXPECT_EQ (ui.velocity.getBounds(), juce::Rectangle<int> (0, 138, 98, 26));
    EXPECT_EQ (ui.envelope.curveThickness, 1.5f);
}
