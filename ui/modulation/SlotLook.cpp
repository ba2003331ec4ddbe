/*
 * Turns a slot's colour pairs into ready gradients; build() works on copies of the entry, so
 * dimming through desaturate() leaves the shared colour record as it was.
 */
#include "ui/modulation/SlotLook.h"

juce::Colour SlotLook::desaturate (juce::Colour colour)
{
    float hue = 0.0f, saturation = 0.0f, lightness = 0.0f;
    colour.getHSL (hue, saturation, lightness);
    return juce::Colour::fromHSL (hue, std::min (1.0f, saturation * 0.3f), lightness, colour.getFloatAlpha());
}

SlotLook SlotLook::build (const ModulationSlotColours& colours, int slot, float height, bool dimmed)
{
    // A slot number outside the table takes the nearest entry: -1 gets the first slot's colours
    // instead of indexing out of bounds.
    const auto& entry = colours.slots[(size_t) juce::jlimit (0, ModulationSlotColours::numSlots - 1, slot)];
    auto top = entry.gradientTop;
    auto bottom = entry.gradientBottom;
    if (dimmed)
        for (auto* c : { &top[0], &top[1], &bottom[0], &bottom[1] })
            *c = desaturate (*c);

    SlotLook look;
    look.normal = juce::ColourGradient (top[0], 0.0f, 0.0f, bottom[0], 0.0f, height, false);
    look.highlighted = juce::ColourGradient (top[1], 0.0f, 0.0f, bottom[1], 0.0f, height, false);
    look.normalColour = look.normal.getColourAtPosition (0.5);
    look.highlightedColour = look.highlighted.getColourAtPosition (0.5);
    return look;
}
