#pragma once

#include <juce_graphics/juce_graphics.h>

/** The modulation row's icons, drawn by the artwork generator as filled outlines. */
namespace ModulationIcons
{
/** A quaver in a 20-unit square. */
juce::Path quaver();
} // namespace ModulationIcons
