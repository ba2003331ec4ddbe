#include "ui/kit/ColorSlotTable.h"

#include <array>

ColorSlotTable::ColorSlotTable (juce::Component* owner) noexcept
{
    for (int slot = 0; slot < numSlots; ++slot)
        entries[(size_t) slot] = { owner, juce::Colour(), colourIdOf (slot) };
}

namespace
{
/** The names under which a component keeps its own colours (the framework's "jcclr_" and the identifier in
    lower-case hexadecimal), made once per slot: the framework makes one from the string pool at every
    `findColour` and `setColour`, which made refreshing every slot of every widget a large part of opening
    the editor. */
const juce::Identifier& colourPropertyOf (int slot)
{
    static const auto names = []
    {
        std::array<juce::Identifier, ColorSlotTable::numSlots> made;
        for (int s = 0; s < ColorSlotTable::numSlots; ++s)
            made[(size_t) s] = juce::Identifier ("jcclr_" + juce::String::toHexString (ColorSlotTable::colourIdOf (s)));
        return made;
    }();
    return names[(size_t) slot];
}
} // namespace

void ColorSlotTable::refreshSlot (int slot)
{
    auto& entry = entries[(size_t) slot];
    jassert (entry.owner != nullptr);

    // The component's own colour, else that of the look-and-feel found up its parent chain, else the
    // default look-and-feel's; never a parent's own colour. The same as findColour (id, false) followed by
    // setColour, through the stored names.
    auto& properties = entry.owner->getProperties();
    const auto& name = colourPropertyOf (slot);
    const auto* own = properties.getVarPointer (name);
    const auto colour = own != nullptr ? juce::Colour ((juce::uint32) static_cast<int> (*own))
                                       : entry.owner->getLookAndFeel().findColour (entry.colourId);
    if (properties.set (name, (int) colour.getARGB()))
        entry.owner->colourChanged();
    entry.colour = colour;
}

void ColorSlotTable::refreshAll()
{
    if (entries[0].owner == nullptr)
        return;

    for (int slot = 0; slot < numSlots; ++slot)
        refreshSlot (slot);
}
