/*
 * Builds slider descriptors; the shorter constructor hands its one text list to the longer one
 * twice, and both leave the display marker at plain.
 */
#include "dsp/catalogue/SliderRange.h"

SliderRange::SliderRange (KorParamRange newRange, int numSteps, const juce::StringArray& texts,
                          const juce::String& caption)
    : SliderRange (newRange, numSteps, texts, texts, caption)
{
}

SliderRange::SliderRange (KorParamRange newRange, int numSteps, const juce::StringArray& scale,
                          const juce::StringArray& values, const juce::String& caption)
    : range (newRange), steps (numSteps), scaleTexts (scale), valueTexts (values), label (caption)
{
}
