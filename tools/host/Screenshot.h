#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** What the window shows on the screen, the plug-in's own native windows inside it included.
    Returns an invalid image if the screen cannot be read. */
juce::Image captureWindow (juce::Component& window);
