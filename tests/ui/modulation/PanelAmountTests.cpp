#include "tests/ui/modulation/amount/AmountFixture.h"
#include "ui/modulation/MetaKnobPanel.h"
#include "ui/modulation/SequencerPanel.h"

TEST_F (AmountTest, APanelsAmountButtonOpensItsPopupWithTheSlotsThatMayModulateIt)
{
    // Slots 3 and 6 are on. The sequencer's rate leaves its own slot out; the meta knob offers it too.
    power (2, true);
    power (5, true);
    struct Case
    {
        bool meta;
        const char* name;
        int shown;
    };
    for (const auto c : { Case { false, "RATE3", 1 }, Case { true, "META3", 2 } })
    {
        auto panel = c.meta ? Modulator::createMetaKnobPanel ({ params(), 2 }, true)
                            : Modulator::createSequencerPanel ({ params(), 2 }, true);
        panel->setBounds (301, 40, 256, 182);
        window->panel.addAndMakeVisible (*panel);

        ModulationButton* button = nullptr;
        if (auto* meta = dynamic_cast<Modulator::MetaKnobUI*> (panel.get()))
            button = meta->crossMod.get();
        if (auto* seq = dynamic_cast<Modulator::SequencerUI_V2*> (panel.get()))
            button = seq->rateMod.get();
        ASSERT_NE (button, nullptr) << c.name;
        ASSERT_FALSE (button->getBounds().isEmpty()) << c.name;
        button->updateSlots();

        click (window->getLocalArea (button, button->getLocalBounds()).getCentre());
        auto* popup = shownPopup();
        ASSERT_NE (popup, nullptr) << c.name;
        EXPECT_EQ (window->popupDisplay.getPopupName(), c.name);
        EXPECT_EQ (popup->getShownCount(), c.shown) << c.name;
        EXPECT_NE (popup->getSlider (5), nullptr) << c.name;
        EXPECT_EQ (popup->getSlider (2) != nullptr, c.meta) << c.name;
        window->popupDisplay.closePopup();
    }
}
