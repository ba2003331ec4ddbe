/*
 * Tests the parts of the oscillator panel at slot index 6: the pitch field, the waveform display
 * and the layout of both forms. The pitch field presents two parameters, whole semitones and
 * cents, as one number, so its tests check how typing and dragging divide a value between them.
 * The display likewise joins a noise switch and a shape into one ring of pictures. These two
 * controls are tested on their own, while the layout test builds complete panels through the
 * factory.
 */
#include "tests/core/params/ParamsFixture.h"
#include "tests/ui/kit/KitFixture.h"
#include "ui/modulation/OscillatorPanel.h"

namespace
{
struct OscillatorTest : testing::Test
{
    OscillatorTest() { juce::LookAndFeel::setDefaultLookAndFeel (&lookAndFeel.get()); }
    ~OscillatorTest() override { juce::LookAndFeel::setDefaultLookAndFeel (nullptr); }

    static void setPlain (KorParam& param, double plain) { param.setValue (param.normalise (plain)); }
    ModulationSlotParams::Oscillator& osc() { return set.params.modSlot[6].oscillator; }

    juce::SharedResourcePointer<MyLnF> lookAndFeel;
    ParameterSet set;
};
} // namespace

TEST_F (OscillatorTest, PitchReadsAndTypesAsSemitonesDotCents)
{
    PitchTextSlider pitch (*osc().coarse, *osc().fine, set.params.colours, 6);
    setPlain (*osc().coarse, 0.0);
    setPlain (*osc().fine, 50.0);
    pitch.update (false);
    // 0 semitones and 50 cents read as 0 + 50 / 100.
    EXPECT_EQ (pitch.getValueText(), "0.50");

    struct Case
    {
        const char* typed;
        double coarse, fine;
    };
    // Each row starts from the result of the one before. The value goes to the nearest semitone
    // and the rest becomes cents: 0.75 is 1 semitone less 25 cents, and in -3.25 the sign applies
    // to both parts. For 500.3 the semitones stop at 60 while the 30 cents are kept. Text without
    // a number, "abc" or a lone "-", changes nothing.
    for (const auto& c : { Case { "-3.25", -3.0, -25.0 }, Case { "0.75", 1.0, -25.0 }, Case { "abc", 1.0, -25.0 },
                           Case { "500.3", 60.0, 30.0 }, Case { "-", 60.0, 30.0 } })
    {
        pitch.applyTyped (c.typed);
        EXPECT_EQ (osc().coarse->plain(), c.coarse) << c.typed;
        EXPECT_EQ (osc().fine->plain(), c.fine) << c.typed;
    }
}

TEST_F (OscillatorTest, ShiftDragCarriesCentsIntoSemitones)
{
    PitchTextSlider pitch (*osc().coarse, *osc().fine, set.params.colours, 6);
    pitch.setSize (49, 26);
    setPlain (*osc().coarse, 0.0);
    setPlain (*osc().fine, 50.0);
    // 0.1 semitone = delta * 120 with delta = dy * 0.01 / 200 (the text slider's 200 px drag area): dy = 16.67.
    Mouse mouse (pitch);
    mouse.drag ({ 24.0f, 40.0f }, { 24.0f, 40.0f - 200.0f / 120.0f * 10.0f }, Mouse::left | Mouse::shift, 1);
    // 0.50 plus 0.10 is 0.60, which is nearer to 1 than to 0, so it is stored as 1 semitone less
    // 40 cents.
    EXPECT_EQ (osc().coarse->plain(), 1.0);
    EXPECT_EQ (osc().fine->plain(), -40.0);
}

TEST_F (OscillatorTest, APitchDragMovesAsFarInSmallStepsAsInLargeOnes)
{
    // 20 px up are 12 semitones (20 / 200 of the 120-semitone range); one pixel alone is 0.6 of a semitone.
    PitchTextSlider pitch (*osc().coarse, *osc().fine, set.params.colours, 6);
    pitch.setSize (49, 26);
    // With two events each moves 6 semitones, with twenty each moves 0.6. Rounding every small
    // event by itself would turn 0.6 into 1 and end at 20 instead of 12.
    for (const int events : { 2, 20 })
    {
        setPlain (*osc().coarse, 0.0);
        setPlain (*osc().fine, 0.0);
        Mouse mouse (pitch);
        mouse.drag ({ 24.0f, 40.0f }, { 24.0f, 20.0f }, Mouse::left, events);
        EXPECT_NEAR (osc().coarse->plain(), 12.0, 0.5) << events << " events";
        // Without shift the drag moves whole semitones and leaves the cents alone.
        EXPECT_EQ (osc().fine->plain(), 0.0) << events << " events";
    }
}

TEST_F (OscillatorTest, DisplayFollowsTheNoiseSwitchAndStepsTheWaveforms)
{
    OscDisplayContainer display (set.params.colours, *osc().table, *osc().coarse, *osc().shape, *osc().phase, 6);
    display.setSize (82, 51);
    // Exactly 0.5 still shows the oscillator; the noise picture begins above it, as 0.51 shows
    // below.
    setPlain (*osc().table, 0.5);
    display.update (false);
    EXPECT_NE (dynamic_cast<OscillatorXYDisplaySlider*> (display.getPicture()), nullptr);
    setPlain (*osc().table, 0.51);
    display.update (false);
    EXPECT_NE (dynamic_cast<NoiseDisplaySlider*> (display.getPicture()), nullptr);

    struct Case
    {
        double noise, shape;
        bool next;
        double noiseAfter, shapeAfter;
    };
    // Noise closes the ring between the last shape, 0.875, and the first, 0. Stepping on from
    // 0.875 or back from 0 turns it on and sets the shape to 0. From noise, next leads to shape 0
    // and previous to 0.875. The value 0.3 moves on to 0.5 without touching the switch.
    for (const auto& c :
         { Case { 0.0, 0.875, true, 1.0, 0.0 }, Case { 0.0, 0.0, false, 1.0, 0.0 }, Case { 1.0, 0.0, true, 0.0, 0.0 },
           Case { 0.0, 0.3, true, 0.0, 0.5 }, Case { 1.0, 0.0, false, 0.0, 0.875 } })
    {
        setPlain (*osc().table, c.noise);
        setPlain (*osc().shape, c.shape);
        display.step (c.next);
        EXPECT_EQ (osc().table->plain(), c.noiseAfter) << c.shape << c.next;
        EXPECT_NEAR (osc().shape->plain(), c.shapeAfter, 1.0e-6) << c.shape << c.next;
    }
}

TEST_F (OscillatorTest, CompactFormShowsPitchPhaseTriggerAndSends)
{
    auto panel = Modulator::createOscillatorPanel ({ set.params, 6 }, false);
    panel->setSize (98, 164);
    auto& ui = dynamic_cast<Modulator::OscillatorUI_V1&> (*panel);
    // The compact form has the same members as the expanded one and drops a control by giving it
    // empty bounds.
    for (auto* hidden :
         std::initializer_list<juce::Component*> { &ui.coarseKnob, &ui.coarseSlider, &ui.fineSlider, &ui.partialSlider,
                                                   &ui.glideSlider, &ui.shapeSlider, &ui.midi, &ui.noise })
        EXPECT_TRUE (hidden->getBounds().isEmpty());
    // The pitch field takes the left half of the 98 px width.
    EXPECT_EQ (ui.pitch.getBounds(), juce::Rectangle<int> (0, 70, 49, 26));

    auto expanded = Modulator::createOscillatorPanel ({ set.params, 6 }, true);
    expanded->setSize (256, 182);
    auto& full = dynamic_cast<Modulator::OscillatorUI_V1&> (*expanded);
    // The forms are opposites here: the expanded one shows separate controls for the pitch and
    // drops the combined field.
    EXPECT_TRUE (full.pitch.getBounds().isEmpty());
    // The right edge is at 200 + 48 = 248, 8 px inside the panel, and the bottom at 138 + 26 = 164
    // of 182.
    EXPECT_EQ (full.panSlider.getBounds(), juce::Rectangle<int> (200, 138, 48, 26));
    // The three toggles of the expanded form carry their names directly under their icons.
    for (auto* toggle : std::initializer_list<ModIconTextButton*> { &full.noise, &full.retrigger, &full.midi })
        EXPECT_EQ (toggle->getTextArea(), juce::Rectangle<float> (0.0f, 16.0f, 32.0f, 16.0f)) << toggle->getName();
}
