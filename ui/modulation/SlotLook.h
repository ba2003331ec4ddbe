#pragma once

#include "core/params/ModulationSlotColours.h"

#include <juce_graphics/juce_graphics.h>

/** The colours a modulator control derives from its slot's entry whenever it is laid out: a vertical
    gradient over the control's height, normal and highlighted, and their midpoint colours. */
struct SlotLook
{
    juce::ColourGradient normal, highlighted;
    juce::Colour normalColour = juce::Colours::white, highlightedColour = juce::Colours::white;

    /** A dimmed control keeps hue and lightness and takes 0.3 of the saturation. */
    static SlotLook build (const ModulationSlotColours& colours, int slot, float height, bool dimmed);

    static juce::Colour desaturate (juce::Colour colour);
    /** The colour with its alpha byte replaced. */
    static juce::Colour withAlphaByte (juce::Colour colour, juce::uint8 alpha) { return colour.withAlpha (alpha); }

    static constexpr juce::uint8 dimAlpha = 0x33;
};
