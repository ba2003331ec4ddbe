#pragma once

#include <juce_graphics/juce_graphics.h>

/** The filled outline of `line` stroked `thickness` pixels wide, with curved joints and rounded ends.
    Icons and rules are drawn as such outlines, so that they fill evenly at every scale. */
juce::Path strokedOutline (const juce::Path& line, float thickness = 1.0f);
