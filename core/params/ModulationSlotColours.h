#pragma once

#include <juce_graphics/juce_graphics.h>

#include <array>

/** The colours of the modulation widgets, one entry per modulation slot. The main window fills the
    record once it has its look-and-feel; the modulation widgets read it. */
struct ModulationSlotColours
{
    using Pair = std::array<juce::Colour, 2>;

    struct Slot
    {
        Pair gradientTop;    ///< [0] normal, [1] highlighted (lighter)
        Pair gradientBottom; ///< [0] normal, [1] highlighted (lighter)
        juce::Colour titleColour, textColour, modeColour, labelColour;
        Pair trackColours; ///< top, bottom
        Pair meterColours; ///< top, bottom
    };

    static constexpr int numSlots = 8;

    juce::Colour background; ///< the look-and-feel's panel background
    juce::Colour popupOutline, popupInnerOutline, sliderFrame, popupTick;
    std::array<Slot, numSlots> slots;
    bool filled = false; ///< set by the first fill; the record is filled once in its life
    Pair popupInnerColours;
    std::array<juce::Colour, 3> popupBodyColours;
    float zeroLineAlpha = 0.2f;     ///< 0.25 once the main window has filled the colours
    bool verticalGradients = false; ///< true once the main window has filled the colours
};
