/*
 * Lights amount buttons from the pointer: the entered component and its ancestors are searched for
 * a "slot" property, and the registered buttons that slot drives, by their last read state, are
 * repainted lit. Leaving such a component darkens whatever is lit, whichever slot lit it. The set
 * holds plain pointers it does not own, so a button has to be removed before it dies.
 */
#include "ui/modulation/amount/ModulationHighlighter.h"

#include "ui/modulation/amount/ModulationButton.h"

ModulationHighlighter::ModulationHighlighter()
{
    buttons.max_load_factor (1.0f);
}

void ModulationHighlighter::addButton (ModulationButton* button)
{
    if (button != nullptr)
        buttons.insert (button);
}

void ModulationHighlighter::removeButton (ModulationButton* button)
{
    buttons.erase (button);
}

int ModulationHighlighter::findSlotIndex (juce::Component* c)
{
    for (; c != nullptr; c = c->getParentComponent())
        if (const auto* value = c->getProperties().getVarPointer ("slot"))
            return (int) *value;
    return -1;
}

void ModulationHighlighter::highlightSlot (int slot, bool on)
{
    if (slot < 0 || slot >= ModulationButton::numSlots)
        return;

    for (auto* button : buttons)
    {
        const auto& state = button->slotState (slot);
        const auto nonZero = [] (float v) { return ! (v == 0.0f); };
        // The right amount counts in mode 2 alone: with left 0 and right 0.3 the button lights in
        // mode 2 and stays dark in modes 0 and 1.
        const auto lit =
            on && state.active
            && (nonZero (state.amountLeft)
                || (state.stereoModeSource->load (std::memory_order_relaxed) == 2.0 && nonZero (state.amountRight)));
        if (lit != button->highlighted)
        {
            button->highlighted = lit;
            button->repaint();
        }
    }
}

void ModulationHighlighter::mouseEnter (const juce::MouseEvent& event)
{
    if (const auto slot = findSlotIndex (event.eventComponent); slot >= 0)
        highlightSlot (slot, true);
}

void ModulationHighlighter::mouseExit (const juce::MouseEvent& event)
{
    if (findSlotIndex (event.eventComponent) < 0)
        return;

    for (auto* button : buttons)
    {
        if (button->highlighted)
        {
            button->highlighted = false;
            button->repaint();
        }
    }
}
