#pragma once

#include "core/params/KorParam.h"

/** A whole-number control around zero that only holds integers, low to high in high - low steps. */
class KorParamSteppedBipolar : public KorParam
{
public:
    KorParamSteppedBipolar (const juce::String& name, const juce::String& label, int low, int high);

    void applyValue (float normalised) override;
    juce::String getText (float normalised, int maxLength) const override;
    float getValueForText (const juce::String& text) const override;
};

/** The oscillator's coarse tuning, -60 to 60 semitones. */
class KorParamOscCoarse : public KorParamSteppedBipolar
{
public:
    KorParamOscCoarse (const juce::String& name, const juce::String& label);
};

/** The oscillator's fine tuning, -50 to 50 cents. */
class KorParamOscFine : public KorParamSteppedBipolar
{
public:
    KorParamOscFine (const juce::String& name, const juce::String& label);
};

/** The oscillator's start phase, 0 to 1 shown as -360 to 360 degrees. */
class KorParamPhaseBiPolar : public KorParam
{
public:
    KorParamPhaseBiPolar (const juce::String& name, const juce::String& label);

    juce::String getText (float normalised, int maxLength) const override;
    float getValueForText (const juce::String& text) const override;
};
