/*
 * Whole-number tuning controls and a phase control in degrees. The stepped controls round when a
 * value is applied, so what they store is an integer, and their text rounds the normalised value
 * for itself.
 */
#include "core/params/KorParamOscillator.h"

#include <cmath>

KorParamSteppedBipolar::KorParamSteppedBipolar (const juce::String& name, const juce::String& label, int low, int high)
    : KorParam (name, label, KorParamRange ((double) low, (double) high), 0.0)
{
    // Counts the intervals, not the positions: -60 to 60 makes 120. getValueForText() divides by
    // this number.
    setNumSteps (high - low);
}

void KorParamSteppedBipolar::applyValue (float normalised)
{
    // With -60 to 60, 0.51 is 1.2 and is stored as 1.
    storePlain (std::nearbyint ((double) toPlain (getRange(), normalised)));
}

juce::String KorParamSteppedBipolar::getText (float normalised, int maxLength) const
{
    // floor() also rounds negatives to the nearest: -1.8 gives -2, where a cast after adding 0.5
    // would give -1.
    return cut (juce::String ((int) std::floor (toPlain (getRange(), normalised) + 0.5f)), maxLength);
}

float KorParamSteppedBipolar::getValueForText (const juce::String& text) const
{
    // Adding 0.5 puts zero in the middle, which requires low to equal -high: "12" of 120 steps
    // gives 0.6.
    return std::clamp ((float) (readNumber (text) / getNumSteps() + 0.5), 0.0f, 1.0f);
}

KorParamOscCoarse::KorParamOscCoarse (const juce::String& name, const juce::String& label)
    : KorParamSteppedBipolar (name, label, -60, 60)
{
}

KorParamOscFine::KorParamOscFine (const juce::String& name, const juce::String& label)
    : KorParamSteppedBipolar (name, label, -50, 50)
{
}

//==============================================================================
KorParamPhaseBiPolar::KorParamPhaseBiPolar (const juce::String& name, const juce::String& label)
    : KorParam (name, label, 0.5)
{
}

juce::String KorParamPhaseBiPolar::getText (float normalised, int maxLength) const
{
    const auto degrees = toPlain (getRange(), normalised) * 720.0f - 360.0f;
    return cut (formatSignificant (degrees, 3) + juce::String (juce::CharPointer_UTF8 ("\xc2\xb0")), maxLength);
}

float KorParamPhaseBiPolar::getValueForText (const juce::String& text) const
{
    // "90" gives 450 / 720 = 0.625.
    return toNormalised (getRange(), (float) ((readNumber (text) + 360.0) / 720.0));
}
