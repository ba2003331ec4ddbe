#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <unordered_set>

class ModulationButton;

/** Lights, while the pointer is over a modulation slot's pillar, every registered amount button that
    this slot drives. The main window owns one; each slot adds it as a mouse listener of itself and all
    its children, and whoever builds an amount button that should light registers it and removes it
    before the button dies. */
class ModulationHighlighter : public juce::MouseListener
{
public:
    ModulationHighlighter();

    /** Registers a button for as long as it lives; an owner holds it as a member declared after the
        button, so that the button leaves the set before it is destroyed. */
    class Registration
    {
    public:
        Registration (ModulationHighlighter& h, ModulationButton& b) : highlighter (h), button (b)
        {
            highlighter.addButton (&button);
        }
        ~Registration() { highlighter.removeButton (&button); }

    private:
        ModulationHighlighter& highlighter;
        ModulationButton& button;
        JUCE_DECLARE_NON_COPYABLE (Registration)
    };

    void addButton (ModulationButton* button);
    void removeButton (ModulationButton* button);
    bool isRegistered (ModulationButton* button) const { return buttons.count (button) != 0; }

    /** The value of the "slot" property of c or its nearest ancestor that has one; -1 when none has. */
    static int findSlotIndex (juce::Component* c);

    /** Lights (or, with `on` false, darkens) the registered buttons that `slot` drives. */
    void highlightSlot (int slot, bool on);

    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;

private:
    std::unordered_set<ModulationButton*> buttons;
};
