#include "tests/ui/modulation/amount/AmountFixture.h"
#include "ui/modulation/MetaKnobPanel.h"
#include "ui/modulation/OscillatorPanel.h"
#include "ui/modulation/RandomPanel.h"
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

TEST_F (AmountTest, APanelsAmountPopupsOpenAboveTheirButtonsInEitherForm)
{
    // Where the row puts slot 4's panel: expanded at x 301, collapsed as the fourth 98 px pillar.
    for (int s : { 0, 2, 3, 5 })
        power (s, true);
    for (const auto expanded : { true, false })
    {
        const auto area =
            expanded ? juce::Rectangle<int> (301, 282, 256, 182) : juce::Rectangle<int> (301, 282, 98, 164);
        std::vector<std::unique_ptr<juce::Component>> panels;
        panels.push_back (Modulator::createMetaKnobPanel ({ params(), 3 }, expanded));
        panels.push_back (Modulator::createSequencerPanel ({ params(), 3 }, expanded));
        panels.push_back (Modulator::createRandomPanel ({ params(), 3 }, expanded));
        panels.push_back (Modulator::createOscillatorPanel ({ params(), 3 }, expanded));
        for (auto& panel : panels)
        {
            panel->setBounds (area);
            window->panel.addAndMakeVisible (*panel);

            std::vector<ModulationButton*> amountButtons;
            if (auto* meta = dynamic_cast<Modulator::MetaKnobUI*> (panel.get()))
                amountButtons.push_back (meta->crossMod.get());
            if (auto* seq = dynamic_cast<Modulator::SequencerUI_V2*> (panel.get()))
                amountButtons.push_back (seq->rateMod.get());
            if (auto* random = dynamic_cast<Modulator::RandomUI_V2*> (panel.get()))
                amountButtons.push_back (random->rateMod.get());
            if (auto* osc = dynamic_cast<Modulator::OscillatorUI_V1*> (panel.get()))
                for (auto& b : osc->amountButtons)
                    amountButtons.push_back (b.get());

            for (auto* button : amountButtons)
            {
                const auto name = button->getName() + (expanded ? " expanded" : " compact");
                ASSERT_FALSE (button->getBounds().isEmpty()) << name;
                button->updateSlots();
                const auto shownAt = window->getLocalArea (button, button->getLocalBounds());
                click (shownAt.getCentre());
                auto* popup = shownPopup();
                ASSERT_NE (popup, nullptr) << name << ": the click did not reach the button";
                const auto opened = window->getLocalArea (popup, popup->getLocalBounds());
                EXPECT_LE (opened.getBottom(), shownAt.getY()) << name << ": the popup hides its own button";
                EXPECT_TRUE (window->getLocalBounds().contains (opened)) << name;
                window->popupDisplay.closePopup();
                now += 1000; // past the guard against reopening the popup just closed
            }
            window->panel.removeChildComponent (panel.get());
        }
    }
}
