#pragma once

#include "core/params/Params.h"
#include "ui/modulation/amount/ModulationButton.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>
#include <vector>

namespace Modulator
{
/** One modulator kind for one slot: its number (its place in the slot's list and the value of the
    slot's kind parameter), its names, its icon, and the factories of its panels. A kind object holds
    what its panels point into and owns only its two names. */
class Config
{
public:
    Config (juce::String name, juce::String shortName, int typeNumber);
    virtual ~Config() = default;

    /** The kind's base panel; the slots never show it. */
    virtual std::unique_ptr<juce::Component> createUI() = 0;
    virtual std::unique_ptr<juce::Component> createExpandedUI() = 0;
    virtual std::unique_ptr<juce::Component> createCompactUI() = 0;
    /** The icon scaled uniformly into `area` and centred there; one filled path. */
    virtual std::vector<juce::Path> createIconPaths (juce::Rectangle<float> area);

    const juce::String& getName() const noexcept { return name; }
    const juce::String& getShortName() const noexcept { return shortName; }
    int getTypeNumber() const noexcept { return typeNumber; }

protected:
    virtual juce::Path icon() const { return {}; }

private:
    juce::String name, shortName;
    int typeNumber;
};

/** What every kind of one slot reads: the parameter block and the slot. */
struct SlotData
{
    Params& params;
    int slot;

    ModulationSlotParams& own() const { return params.modSlot[(size_t) slot]; }
    ModulationSlotColours& colours() const { return params.colours; }

    /** An amount button for one of this slot's destinations, named `name` and the slot number: `amounts[s]`
        is slot s's amount and the slots' power switches decide which are offered; this slot itself is
        offered only when `offerOwnSlot` is set. */
    std::unique_ptr<ModulationButton> amountButton (const juce::String& name,
                                                    const std::array<KorParam*, ModulationButton::numSlots>& amounts,
                                                    bool offerOwnSlot = false) const;
};
} // namespace Modulator
