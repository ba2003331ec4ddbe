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

/** The MIDI/CV sources, in about x 18 to 45 and y 19 to 41. */
juce::Path midiNote();
juce::Path midiVelocity();
juce::Path midiPitchWheel();
juce::Path midiModWheel();
juce::Path midiAftertouch();
juce::Path cvLeft();
juce::Path cvRight();
} // namespace ModulationIcons
