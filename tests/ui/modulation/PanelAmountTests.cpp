/*
 * Places real modulator panels in the fixture's window, clicks their amount buttons and examines
 * the popup that opens: its name, the slots it offers and where it appears. Each round adds a
 * panel, calls updateSlots on the button and clicks its centre in window coordinates. Afterwards
 * it closes the popup and moves the fixture's clock on, so that the next click can open one again.
 * The first test is about the popup's content, the second about its position in both panel forms.
 */
#include "tests/ui/modulation/amount/AmountFixture.h"
#include "ui/modulation/MetaKnobPanel.h"
#include "ui/modulation/OscillatorPanel.h"
#include "ui/modulation/RandomPanel.h"
#include "ui/modulation/SequencerPanel.h"

TEST_F (AmountTest, APanelsAmountButtonOpensItsPopupWithEveryPoweredSlotItsOwnIncluded)
{
    // Slots 3 and 6 are on. A panel's destination is the slot's own: the engine sums the slot's own
    // output into it as well, so its popup offers the slot itself beside the others.
    power (2, true);
    // power takes a zero-based index, so 2 and 5 are slots 3 and 6.
    power (5, true);
    using Make = std::unique_ptr<juce::Component> (*) (const Modulator::SlotData&, bool);
    // The 3 at the end of each expected name is the slot number of the panel, built below at index
    // 2.
    for (const auto& [make, name] : { std::pair<Make, const char*> { Modulator::createSequencerPanel, "RATE3" },
                                      { Modulator::createRandomPanel, "RATE3" },
                                      { Modulator::createMetaKnobPanel, "META3" } })
    {
        auto panel = make ({ params(), 2 }, true);
        panel->setBounds (301, 40, 256, 182);
        window->panel.addAndMakeVisible (*panel);

        // Only the cast that fits this round's panel succeeds; the others yield null and leave the
        // pointer as it is.
        ModulationButton* button = nullptr;
        if (auto* meta = dynamic_cast<Modulator::MetaKnobUI*> (panel.get()))
            button = meta->crossMod.get();
        if (auto* seq = dynamic_cast<Modulator::SequencerUI_V2*> (panel.get()))
            button = seq->rateMod.get();
        if (auto* random = dynamic_cast<Modulator::RandomUI_V2*> (panel.get()))
            button = random->rateMod.get();
        ASSERT_NE (button, nullptr) << name;
        // The click below is aimed at the middle of the button, which means nothing if the layout
        // gave it no area.
        ASSERT_FALSE (button->getBounds().isEmpty()) << name;
        button->updateSlots();

        // The button's bounds are relative to itself, so they are converted to the window's
        // coordinates, in which the click is given.
        click (window->getLocalArea (button, button->getLocalBounds()).getCentre());
        auto* popup = shownPopup();
        ASSERT_NE (popup, nullptr) << name;
        EXPECT_EQ (window->popupDisplay.getPopupName(), name);
        // Exactly the two powered slots are offered. The sliders are looked up by index: 5 is the
        // other slot, 2 the panel's own.
        EXPECT_EQ (popup->getShownCount(), 2) << name;
        EXPECT_NE (popup->getSlider (5), nullptr) << name;
        EXPECT_NE (popup->getSlider (2), nullptr) << name;
        window->popupDisplay.closePopup();
        now += 1000; // past the guard against reopening the popup just closed
        window->panel.removeChildComponent (panel.get());
    }
}

TEST_F (AmountTest, APanelsAmountPopupsOpenAboveTheirButtonsInEitherForm)
{
    // Where the row puts slot 4's panel: expanded at x 301, collapsed as the fourth 98 px pillar.
    for (int s : { 0, 2, 3, 5 })
        power (s, true);
    for (const auto expanded : { true, false })
    {
        // Both forms share the same top left corner. The expanded area reaches down to 282 + 182 =
        // 464, the compact one to 282 + 164 = 446.
        const auto area =
            expanded ? juce::Rectangle<int> (301, 282, 256, 182) : juce::Rectangle<int> (301, 282, 98, 164);
        // Owns all four panels for the whole round, while only one of them at a time is a child of
        // the window.
        std::vector<std::unique_ptr<juce::Component>> panels;
        panels.push_back (Modulator::createMetaKnobPanel ({ params(), 3 }, expanded));
        panels.push_back (Modulator::createSequencerPanel ({ params(), 3 }, expanded));
        panels.push_back (Modulator::createRandomPanel ({ params(), 3 }, expanded));
        panels.push_back (Modulator::createOscillatorPanel ({ params(), 3 }, expanded));
        for (auto& panel : panels)
        {
            panel->setBounds (area);
            window->panel.addAndMakeVisible (*panel);

            // A list, because the oscillator panel has several amount buttons where the other
            // three contribute one each.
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
                // Names the button and the form in every failure message, since one loop body
                // serves all panels in both forms.
                const auto name = button->getName() + (expanded ? " expanded" : " compact");
                ASSERT_FALSE (button->getBounds().isEmpty()) << name;
                button->updateSlots();
                const auto shownAt = window->getLocalArea (button, button->getLocalBounds());
                click (shownAt.getCentre());
                auto* popup = shownPopup();
                ASSERT_NE (popup, nullptr) << name << ": the click did not reach the button";
                // Popup and button are brought into the same window coordinates, so that their
                // edges can be compared.
                const auto opened = window->getLocalArea (popup, popup->getLocalBounds());
                // y grows downwards, so the popup is above the button when its bottom is no lower
                // than the button's top. Touching edges are allowed.
                EXPECT_LE (opened.getBottom(), shownAt.getY()) << name << ": the popup hides its own button";
                // Opening upwards must not push the popup over an edge of the window either.
                EXPECT_TRUE (window->getLocalBounds().contains (opened)) << name;
                window->popupDisplay.closePopup();
                now += 1000; // past the guard against reopening the popup just closed
            }
            // All panels of a round are given the same area, so this one has to go before the next
            // is added; otherwise they would lie on top of each other.
            window->panel.removeChildComponent (panel.get());
        }
    }
}
