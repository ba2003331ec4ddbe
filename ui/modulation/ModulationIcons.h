#pragma once

#include <juce_graphics/juce_graphics.h>

/** The modulation row's icons, drawn by the artwork generator as filled outlines. */
namespace ModulationIcons
{
/** A quaver in a 20-unit square. */
juce::Path quaver();

/** The modulator kinds, in a grid of about 50 units. */
juce::Path metaKnob();
juce::Path envFollower();
juce::Path adsr();
juce::Path midiCv();
juce::Path sequencer();
juce::Path random();
juce::Path oscillator();
juce::Path pitchDetect();
} // namespace ModulationIcons
