#include "ui/kit/ColorSlotTable.h"

ColorSlotTable::ColorSlotTable (juce::Component* owner) noexcept
{
    for (int slot = 0; slot < numSlots; ++slot)
        entries[(size_t) slot] = { owner, juce::Colour(), colourIdOf (slot) };
}

void ColorSlotTable::refreshSlot (int slot)
{
    auto& entry = entries[(size_t) slot];
    jassert (entry.owner != nullptr);

    // The component's own colour, else that of the look-and-feel found up its parent chain, else the
    // default look-and-feel's; never a parent's own colour.
    const auto colour = entry.owner->findColour (entry.colourId, false);
    entry.owner->setColour (entry.colourId, colour);
    entry.colour = colour;
}

void ColorSlotTable::refreshAll()
{
    if (entries[0].owner == nullptr)
        return;

    for (int slot = 0; slot < numSlots; ++slot)
        refreshSlot (slot);
}
