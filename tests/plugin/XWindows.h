#pragma once

#include <juce_graphics/juce_graphics.h>

/** What the X server shows of a window, by its id as xdotool prints it ("0x4000a3" or decimal), its children
    included; an invalid image if it cannot be read. */
juce::Image grabWindow (const juce::String& window);

/** A window's size; 0 x 0 if it cannot be read. */
juce::Point<int> windowSize (const juce::String& window);
