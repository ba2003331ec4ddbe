#pragma once

#include "core/params/KorParamSelector.h"

/** An envelope or follower time, 0 to 1 on a cubic law up to 5 s: "40 ms", "1.50 s". */
class KorParamEnvTime : public KorParam
{
public:
    KorParamEnvTime (const juce::String& name, const juce::String& label, float defaultValue);

    juce::String getText (float normalised, int maxLength) const override;
    float getValueForText (const juce::String& text) const override;

    /** The time in milliseconds of a normalised value. */
    static float millisecondsOf (float normalised) noexcept { return normalised * normalised * normalised * 5000.0f; }
};

/** The follower's threshold, a gain 0 to 1 shown in decibels; 0 is "Follow". */
class KorParamFollowerThresh : public KorParam
{
public:
    KorParamFollowerThresh (const juce::String& name, const juce::String& label);

    juce::String getText (float normalised, int maxLength) const override;
    float getValueForText (const juce::String& text) const override;
};

/** The follower's input: "In L" to "Out L+R". */
class KorParamFollowerInput : public KorParamNamedSelector
{
public:
    KorParamFollowerInput (const juce::String& name, const juce::String& label);
};

/** The MIDI/CV modulator's source: "Note" to "In R". */
class KorParamMidiSource : public KorParamNamedSelector
{
public:
    KorParamMidiSource (const juce::String& name, const juce::String& label);
};
