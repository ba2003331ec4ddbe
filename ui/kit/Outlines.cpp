/*
 * Turns a path into the outline of its stroke, which callers then fill.
 */
#include "ui/kit/Outlines.h"

juce::Path strokedOutline (const juce::Path& line, float thickness)
{
    juce::Path outline;
    juce::PathStrokeType (thickness, juce::PathStrokeType::curved, juce::PathStrokeType::rounded)
        .createStrokedPath (outline, line);
    return outline;
}
