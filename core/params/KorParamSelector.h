#pragma once

#include "core/params/KorParam.h"

/** A choice among positions 0 to `highest`, shown as the position counted from 1 ("1" to highest + 1). */
class KorParamSelector : public KorParam
{
public:
    KorParamSelector (const juce::String& name, int defaultIndex, int highest, const juce::String& label);

    juce::String getText (float normalised, int maxLength) const override;
    float getValueForText (const juce::String& text) const override;

    /** The position that a plain value stands for, rounded to the nearest. */
    int index() const noexcept { return (int) (plain() + 0.5); }
    int highestIndex() const noexcept { return (int) getRange().end; }
};

/** A selector that shows one name per position. Texts are read as numbers only, never as names. */
class KorParamNamedSelector : public KorParam
{
public:
    KorParamNamedSelector (const juce::String& name, int defaultIndex, int highest, const juce::String& label);

    /** The name at the nearest position; not cut. An index outside the list gives an empty text. */
    juce::String getText (float normalised, int maxLength) const override;
    /** (float) text / highest, clamped to 0..1. */
    float getValueForText (const juce::String& text) const override;

    int index() const noexcept { return (int) (plain() + 0.5); }
    const juce::StringArray& getNames() const noexcept { return names; }

protected:
    juce::StringArray names;
};

/** A switch, 0 or 1, with its own texts for the two states. */
class KorParamOnOff : public KorParam
{
public:
    KorParamOnOff (const juce::String& name, const juce::String& label, bool defaultOn, const juce::String& onText,
                   const juce::String& offText, const juce::String& idOverride = {});

    /** onText above 0.5, else offText; cut to maxLength. */
    juce::String getText (float normalised, int maxLength) const override;
    /** The on and off texts read as 1 and 0; any other text is 1 when it reads as a number above 0.5. */
    float getValueForText (const juce::String& text) const override;

    bool isOn() const noexcept { return plain() > 0.5; }

protected:
    juce::String onText, offText;
};
