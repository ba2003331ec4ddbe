#pragma once

#include "core/params/ModulationSlotColours.h"

#include <juce_graphics/juce_graphics.h>

#include <string>
#include <unordered_map>
#include <vector>

class KorLnF;

/** The colours of the eight modulation slots, shared by the modulation widgets and the filter panel. */
class ModSlotSkin
{
public:
    ModSlotSkin();
    virtual ~ModSlotSkin() = default;

    /** The colour of slot index 0 to count - 1 from one of the two lists; magenta beyond. */
    juce::Colour slotColour (int index) const noexcept { return from (slotColours, index); }
    juce::Colour secondColour (int index) const noexcept { return from (secondColours, index); }
    int getCount() const noexcept { return count; }

    juce::Colour named (const std::string& name) const;

    /** What a reader sees for a slot that the skin has no colour for. */
    static constexpr juce::uint32 missing = 0xffff00ff;

protected:
    /** Adds the eight slot colours, in slot order. */
    virtual void addSlotColours();
    void addSlotColour (juce::Colour colour);

private:
    juce::Colour from (const std::vector<juce::Colour>& list, int index) const noexcept;

    std::unordered_map<std::string, juce::Colour> namedColours;
    std::vector<juce::Colour> slotColours;
    std::vector<juce::Colour> secondColours;
    int count = 0;
};

/** The product's modulation-slot skin; one instance per process, through juce::SharedResourcePointer. */
class MyModSlotSkin : public ModSlotSkin
{
};

/** Fills the record from the look-and-feel once; a filled record stays as it is. The record counts as
    filled once it holds a panel background, which every look-and-feel of the kit gives opaque. */
void fillModulationSlotColours (ModulationSlotColours& colours, KorLnF& lookAndFeel);
