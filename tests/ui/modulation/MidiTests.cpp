/*
 * Checks the two ways the MIDI panel at slot index 6 sets its source parameter. In the expanded
 * form each tested button writes its own number; in the compact form a pair of arrows steps the
 * same parameter through 0 to 8 and wraps at both ends. The tests read and write the parameter
 * directly, so the controls are judged by what reaches it.
 */
#include "tests/core/params/ParamsFixture.h"
#include "tests/ui/kit/KitFixture.h"
#include "ui/modulation/MidiPanel.h"

namespace
{
struct MidiTest : testing::Test
{
    MidiTest() { juce::LookAndFeel::setDefaultLookAndFeel (&lookAndFeel.get()); }
    ~MidiTest() override { juce::LookAndFeel::setDefaultLookAndFeel (nullptr); }

    static void setPlain (KorParam& param, double plain) { param.setValue (param.normalise (plain)); }
    KorParam& source() { return *set.params.modSlot[6].midi.source; }

    // Ownership moves from the factory's base pointer to the concrete panel type. The size is set
    // first, so the children already have their bounds when a test sees the panel.
    std::unique_ptr<Modulator::MidiUI_V2> panel (bool expanded)
    {
        auto made = Modulator::createMidiPanel ({ set.params, 6 }, expanded);
        made->setSize (expanded ? 256 : 98, expanded ? 182 : 164);
        return std::unique_ptr<Modulator::MidiUI_V2> (dynamic_cast<Modulator::MidiUI_V2*> (made.release()));
    }

    juce::SharedResourcePointer<MyLnF> lookAndFeel;
    ParameterSet set;
};
} // namespace

TEST_F (MidiTest, ButtonsChooseTheirSourceAndShowTheSelection)
{
    auto ui = panel (true);
    auto& cvInL = *ui->buttons[7];
    Mouse mouse (cvInL);
    // The right button goes first, while the source is still 0, so a change caused by it could not
    // be mistaken for the effect of the left press.
    mouse.press ({ 10.0f, 10.0f }, Mouse::right);
    EXPECT_EQ (source().plain(), 0.0);
    mouse.press ({ 10.0f, 10.0f });
    // No release has been sent yet, so the choice has to be made on the press.
    EXPECT_EQ (source().plain(), 7.0);
    cvInL.update (false);
    EXPECT_TRUE (cvInL.isSelected());
    ui->compactSelector.update (false);
    EXPECT_EQ (ui->compactSelector.getValueText(), "In L");

    // Colours follow the rows: the top row near the top colour, the bottom row near the bottom one.
    const auto& entry = set.params.colours.slots[6];
    EXPECT_LT (ui->buttons[2]->getY(), ui->buttons[8]->getY());
    const auto top = ui->buttons[2]->buttonColour, bottom = ui->buttons[8]->buttonColour;
    // Sum of the absolute differences in red, green and blue; alpha is left out.
    const auto distance = [] (juce::Colour a, juce::Colour b)
    {
        return std::abs (a.getFloatRed() - b.getFloatRed()) + std::abs (a.getFloatGreen() - b.getFloatGreen())
               + std::abs (a.getFloatBlue() - b.getFloatBlue());
    };
    EXPECT_LE (distance (top, entry.gradientTop[0]), distance (bottom, entry.gradientTop[0]));
    EXPECT_TRUE (ui->arrows.getBounds().isEmpty());
}

TEST_F (MidiTest, CompactArrowsStepTheSourceAndWrap)
{
    auto ui = panel (false);
    EXPECT_FALSE (ui->midiLabel.isVisible());
    EXPECT_TRUE (ui->buttons[0]->getBounds().isEmpty());
    Mouse mouse (ui->arrows);
    struct Case
    {
        double from;
        float x;
        double expected;
    };
    // At x 10 the press raises the source, at x 60 it lowers it. The rows 8 to 0 and 0 to 8 cover
    // the wrap at either end.
    for (const auto& c :
         { Case { 3.0, 10.0f, 4.0 }, Case { 8.0, 10.0f, 0.0 }, Case { 3.0, 60.0f, 2.0 }, Case { 0.0, 60.0f, 8.0 } })
    {
        setPlain (source(), c.from);
        mouse.move ({ c.x, 40.0f });
        mouse.press ({ c.x, 40.0f });
        EXPECT_EQ (source().plain(), c.expected) << c.from << " at " << c.x;
    }
}
