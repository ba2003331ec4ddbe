#pragma once

#include "dsp/catalogue/KorParamRange.h"

#include <juce_core/juce_core.h>

/** How a slider shows its value beyond its plain number and value texts. */
enum class SliderDisplay
{
    plain = -1,
    offAtStart = ' ', ///< the start of the range (normalised 0) reads "Off"
    time = '#',       ///< a tempo division in the lower half of the range, milliseconds in the upper half
};

/** The descriptor of one of a slot's four type-dependent controls (Slider A to D): range, steps, scale and
    value texts, caption and display. The default is the empty descriptor of an unused slider. */
struct SliderRange
{
    SliderRange() = default;

    /** Value texts equal the scale texts. */
    SliderRange (KorParamRange range, int steps, const juce::StringArray& texts, const juce::String& label);

    SliderRange (KorParamRange range, int steps, const juce::StringArray& scaleTexts,
                 const juce::StringArray& valueTexts, const juce::String& label);

    bool operator== (const SliderRange&) const = default;

    KorParamRange range;
    int steps = -1;               ///< discrete positions; 0 continuous; -1 for the empty descriptor
    juce::StringArray scaleTexts; ///< the scale's labels from start to end; an empty text is unlabelled
    juce::StringArray valueTexts; ///< the names of a discrete control's positions
    juce::String label;           ///< the caption, "TYPE", "DRIVE", ...
    SliderDisplay displayMarker = SliderDisplay::plain;
};
