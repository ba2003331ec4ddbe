/*
 * Checks the tuner display and the compact pitch detector panel against a detector fed by hand.
 * The fixture's hear() stores a frequency, note, cents and level in the shared live values, and a
 * test then calls update (false) itself, so what it reads back does not depend on a timer. The
 * panel test checks visibility and layout only.
 */
#include "tests/core/params/ParamsFixture.h"
#include "tests/ui/kit/KitFixture.h"
#include "ui/modulation/PitchDetectorPanel.h"

namespace
{
struct PitchDetectorTest : testing::Test
{
    PitchDetectorTest() { juce::LookAndFeel::setDefaultLookAndFeel (&lookAndFeel.get()); }
    // The default look and feel is a global pointer, so it is cleared before the member it points
    // to goes.
    ~PitchDetectorTest() override { juce::LookAndFeel::setDefaultLookAndFeel (nullptr); }

    void hear (float hz, int note, int cents, float level = 0.1f)
    {
        auto& live = set.params.pitchDetectorLive;
        live.detectedFrequency.store (hz);
        live.nearestNote.store (note);
        live.nearestNoteCents.store (cents);
        live.meter.level.store (level);
        live.gate.store (true);
    }

    juce::SharedResourcePointer<MyLnF> lookAndFeel;
    ParameterSet set;
};
} // namespace

TEST_F (PitchDetectorTest, TunerNamesTheNoteAndSwingsTheNeedleWithinTheFan)
{
    PitchDetectMeter tuner (set.params.pitchDetectorLive, set.params.colours, 7);
    tuner.setSize (160, 120);

    hear (440.0f, 69, 0);
    tuner.update (false);
    EXPECT_EQ (tuner.getNoteText(), "A4");
    EXPECT_EQ (tuner.getHzText(), "440.0Hz");
    EXPECT_EQ (tuner.getMeter().needleAngle(), 0.0f); // upright

    const auto maxAngle = tuner.getMeter().getMaxAngle();
    EXPECT_GT (maxAngle, 0.1f);
    // Full swing is 50 cents: 45 / 50 gives 0.9 of the maximum angle, and 80 cents stops at the
    // maximum.
    hear (452.0f, 69, 45);
    tuner.update (false);
    EXPECT_NEAR (tuner.getMeter().needleAngle(), 0.9f * maxAngle, 1.0e-5f);
    hear (460.0f, 69, 80);
    tuner.update (false);
    EXPECT_NEAR (tuner.getMeter().needleAngle(), maxAngle, 1.0e-5f);

    // Two decimals below 100 Hz and one from 100 Hz on, so these texts keep four digits.
    for (const auto& [hz, text] : { std::pair { 99.99f, "99.99Hz" }, { 100.0f, "100.0Hz" }, { 82.41f, "82.41Hz" } })
    {
        hear (hz, 40, 0);
        tuner.update (false);
        EXPECT_EQ (tuner.getHzText(), text);
    }
    // A negative level gives the same floor of 0.2 as silence.
    for (const auto& [level, brightness] : { std::pair { 0.0f, 0.2f }, { 0.16f, 1.0f }, { -1.0f, 0.2f } })
    {
        hear (100.0f, 40, 1, level);
        tuner.update (false);
        EXPECT_NEAR (tuner.getDotBrightness(), brightness, 1.0e-5f);
    }
    hear (100.0f, -1, 0);
    tuner.update (false);
    EXPECT_EQ (tuner.getNoteText(), "");
    // The octave is note / 12 - 1: 0 gives -1, 69 gives 4 and 127 gives 9.
    EXPECT_EQ (PitchDetectMeter::noteName (0), "C-1");
    EXPECT_EQ (PitchDetectMeter::noteName (127), "G9");
}

TEST_F (PitchDetectorTest, CompactFormHidesTheInputChooserAndTheKnob)
{
    auto panel = Modulator::createPitchDetectorPanel ({ set.params, 7 }, false);
    panel->setVisible (true);
    panel->setSize (98, 164);
    auto& ui = dynamic_cast<Modulator::PitchDetectorUI&> (*panel);
    EXPECT_FALSE (ui.input.isVisible());
    EXPECT_FALSE (ui.glideKnob.isVisible());
    EXPECT_TRUE (ui.inputSlider.isVisible());
    EXPECT_EQ (ui.tuner.getBounds(), juce::Rectangle<int> (4, 7, 90, 64));
    EXPECT_EQ (ui.glideSlider.getBounds(), juce::Rectangle<int> (29, 138, 40, 26));
}
