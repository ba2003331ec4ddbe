#pragma once

#include "core/params/KorParamSelector.h"

/** A meta knob's position; its range follows its polarity: 0 to 1, -1 to 0 or -1 to 1. Shown in
    percent of the plain value with 2 decimals ("-50.00"). */
class KorParamMetaKnob : public KorParam
{
public:
    KorParamMetaKnob (const juce::String& name, const juce::String& label);

    juce::String getText (float normalised, int maxLength) const override;
    float getValueForText (const juce::String& text) const override;

private:
    friend class KorParamMetaPolarity;
};

/** A meta knob's polarity, a meta parameter: 0 unipolar, 1 negative, 2 bipolar. Changing it moves the
    knob's range; the knob keeps its normalised position. */
class KorParamMetaPolarity : public KorParamSelector
{
public:
    KorParamMetaPolarity (const juce::String& name, const juce::String& label, KorParamMetaKnob* metaKnob);

    void applyValue (float normalised) override;

private:
    KorParamMetaKnob* metaKnob;
};

/** The meta knob's quantisation, one of 30 scales; reads a scale's name or its position. */
class KorParamQuantize : public KorParamNamedSelector
{
public:
    KorParamQuantize (const juce::String& name, const juce::String& label);

    float getValueForText (const juce::String& text) const override;

    /** The 30 scale names, "off" to "switch 2". */
    static const juce::StringArray& scaleNames();
};
