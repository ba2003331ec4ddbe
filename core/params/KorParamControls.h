#pragma once

#include "core/params/KorParamSelector.h"

class MidiCCManager;

/** A pan position -1 to 1, shown as "C", "L -50.0", "R 25.0"; reads "L 30", "-30", "R 30", "C". */
class KorParamPanning : public KorParam
{
public:
    KorParamPanning (const juce::String& name, const juce::String& label, float defaultPercent);

    juce::String getText (float normalised, int maxLength) const override;
    float getValueForText (const juce::String& text) const override;
};

/** A slot's phase, +1 or -1; the host sees a switch. */
class KorParamPolarity : public KorParam
{
public:
    KorParamPolarity (const juce::String& name, const juce::String& label);
};

/** 0 to 1 shown as a percentage ("100 %", "50.0 %"). The second constructor starts at another value
    than the default: the wet controls start fully wet while the host's reset goes to 50 %. */
class KorParamPercent : public KorParam
{
public:
    KorParamPercent (const juce::String& name, const juce::String& label, float defaultPercent);
    KorParamPercent (const juce::String& name, const juce::String& label, float defaultPercent, float initialPercent);

    juce::String getText (float normalised, int maxLength) const override;
    float getValueForText (const juce::String& text) const override;
};

/** The panic control: a rise through 0.5 silences every tail. */
class KorParamPanic : public KorParamOnOff
{
public:
    KorParamPanic (const juce::String& name, const juce::String& label, MidiCCManager* manager,
                   const juce::String& idOverride);

    void applyValue (float normalised) override;

private:
    MidiCCManager* manager;
};

/** A pitch-wheel range, 0 to 2400 cents in whole cents. */
class KorParamWheel : public KorParam
{
public:
    KorParamWheel (const juce::String& name, int defaultCents, const juce::String& label);

    juce::String getText (float normalised, int maxLength) const override;
    float getValueForText (const juce::String& text) const override;

    static constexpr int maximumCents = 2400;
};
