#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>

/** The 132 numbered colour slots of one component.

    Each slot is tied to a fixed colour identifier. A refresh resolves the slot's colour the way the
    component itself would (its own colour for the identifier, else its look-and-feel's), writes the
    result back onto the component as its own colour and keeps it for painting. From then on the
    component holds the colour, so a later change of the look-and-feel does not reach it; a holder
    changes a slot by setting the component's colour for the slot's identifier. */
class ColorSlotTable
{
public:
    static constexpr int numSlots = 132;

    /** Slots come in 22 groups of six: slot 0 is 0x9901001, slot 6 is 0x9902001, slot 131 is 0x9916006. */
    static constexpr int colourIdOf (int slot) noexcept { return 0x9900000 + ((slot / 6 + 1) << 12) + (slot % 6 + 1); }

    /** `owner` may be null for a table that only carries values (a palette); such a table is never refreshed. */
    explicit ColorSlotTable (juce::Component* owner) noexcept;

    void refreshSlot (int slot);
    void refreshAll();

    /** The colour found at the last refresh; transparent black before the first. */
    juce::Colour operator[] (int slot) const noexcept { return entries[(size_t) slot].colour; }
    int colourId (int slot) const noexcept { return entries[(size_t) slot].colourId; }

    /** Stores a value without resolving anything; for palettes. */
    void store (int slot, juce::Colour colour) noexcept { entries[(size_t) slot].colour = colour; }

private:
    struct Entry
    {
        juce::Component* owner;
        juce::Colour colour;
        int colourId;
    };

    std::array<Entry, numSlots> entries;
};

/** A plain component with a colour-slot table bound to itself. */
class BaseColoredComponent : public juce::Component
{
public:
    BaseColoredComponent() = default;

protected:
    ColorSlotTable colourSlots { this };
};
