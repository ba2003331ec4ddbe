#pragma once

#include "core/params/KorParamSelector.h"

/** The random generator's rhythm, 0 to 1 shown as 0 to 8. */
class KorParamRandomGenRhythm : public KorParam
{
public:
    KorParamRandomGenRhythm (const juce::String& name, const juce::String& label);

    juce::String getText (float normalised, int maxLength) const override;
    float getValueForText (const juce::String& text) const override;
};

/** The random generator's division: "sub", "tuplet", "sub+tup", "complex", "prime". */
class KorParamRandomGenRhythmType : public KorParamSelector
{
public:
    KorParamRandomGenRhythmType (const juce::String& name, const juce::String& label);

    juce::String getText (float normalised, int maxLength) const override;
    float getValueForText (const juce::String& text) const override;
};

/** The random generator's quantisation, the first 25 scales of the meta knob's. */
class KorParamRandomGenQuantize : public KorParamSelector
{
public:
    KorParamRandomGenQuantize (const juce::String& name, const juce::String& label);

    juce::String getText (float normalised, int maxLength) const override;
    float getValueForText (const juce::String& text) const override;
};

/** The random generator's range, 0 to 1 shown as 0 to 10 octaves ("1.50oct"). */
class KorParamRandomGenRange : public KorParam
{
public:
    KorParamRandomGenRange (const juce::String& name, const juce::String& label, float defaultValue,
                            const juce::String& idOverride);

    juce::String getText (float normalised, int maxLength) const override;
    float getValueForText (const juce::String& text) const override;
};
