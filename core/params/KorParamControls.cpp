/*
 * Implements the pan, polarity, percentage, panic and pitch-wheel parameters on top of the common
 * value path. Most of the code is pairs of text functions, in which `getText` formats a normalised
 * value and `getValueForText` reads such a text back. Pan and wheel texts may read as values
 * outside 0..1 and rely on the clamp in `setValue`. The panic control instead hooks into
 * `applyValue`, so it reacts to a value from any source.
 */
#include "core/params/KorParamControls.h"

#include "core/midi/MidiCCManager.h"

KorParamPanning::KorParamPanning (const juce::String& name, const juce::String& label, float defaultPercent)
    : KorParam (name, label, KorParamRange (-1.0, 1.0), (double) (defaultPercent * 0.01f))
{
}

juce::String KorParamPanning::getText (float normalised, int) const
{
    const auto percent = toPlain (getRange(), normalised) * 100.0f;
    if (percent == 0.0f)
        return "C";

    return juce::String (percent > 0.0f ? "R " : "L ") + formatSignificant (percent, 1);
}

float KorParamPanning::getValueForText (const juce::String& text) const
{
    // The sign is dropped here and the side chosen below, so that "L -50.0", which carries both a
    // letter and a minus, is not negated twice: 50 becomes -50 percent, plain -0.5, normalised
    // 0.25. A bare "30" has no side mark and is read as a signed number.
    const auto magnitude = std::abs (readNumber (text.retainCharacters ("0123456789.-")));

    double percent;
    if (text.containsAnyOf ("-lL"))
        percent = -magnitude;
    else if (text.containsAnyOf ("rR"))
        percent = magnitude;
    else if (text.containsAnyOf ("cC"))
        percent = 0.0;
    else
        percent = readNumber (text);

    return toNormalised (getRange(), (float) (percent / 100.0));
}

//==============================================================================
KorParamPolarity::KorParamPolarity (const juce::String& name, const juce::String& label)
    : KorParam (name, label, KorParamRange (-1.0, 1.0), 1.0)
{
    setNumSteps (2);
}

//==============================================================================
KorParamPercent::KorParamPercent (const juce::String& name, const juce::String& label, float defaultPercent)
    : KorParam (name, label, (double) (defaultPercent * 0.01f))
{
}

KorParamPercent::KorParamPercent (const juce::String& name, const juce::String& label, float defaultPercent,
                                  float initialPercent)
    : KorParamPercent (name, label, defaultPercent)
{
    // Replaces the current value but not the default: with 50 and 100 the parameter starts at 100
    // % and still reports 0.5 as its default.
    storePlain ((double) initialPercent * (double) 0.01f);
}

juce::String KorParamPercent::getText (float normalised, int maxLength) const
{
    return cut (formatSignificant (normalised * 100.0f, 3) + " %", maxLength);
}

float KorParamPercent::getValueForText (const juce::String& text) const
{
    return std::clamp ((float) (readNumber (text) / 100.0), 0.0f, 1.0f);
}

//==============================================================================
KorParamPanic::KorParamPanic (const juce::String& name, const juce::String& label, MidiCCManager* ccManager,
                              const juce::String& idOverride)
    : KorParamOnOff (name, label, false, "Stop", "--", idOverride), manager (ccManager)
{
}

void KorParamPanic::applyValue (float normalised)
{
    // Has to be read before the base class stores the new value, or the rise could not be seen.
    // Repeated high values do nothing more until the value has been below 0.5 again. `allSoundOff`
    // runs on the thread that called `setValue`.
    const auto wasLow = plain() < 0.5;
    KorParamOnOff::applyValue (normalised);

    if (wasLow && normalised >= 0.5f && manager != nullptr)
        manager->allSoundOff();
}

//==============================================================================
KorParamWheel::KorParamWheel (const juce::String& name, int defaultCents, const juce::String& label)
    : KorParam (name, label, KorParamRange (0.0, (double) maximumCents), (double) defaultCents)
{
    // Both ends count, so 0 to 2400 cents makes 2401 steps.
    setNumSteps (maximumCents + 1);
}

juce::String KorParamWheel::getText (float normalised, int maxLength) const
{
    // The cast truncates, so 0.5 is added to round: a product of 199.99 shows as "200".
    return cut (juce::String ((int) (normalised * (float) maximumCents + 0.5f)), maxLength);
}

float KorParamWheel::getValueForText (const juce::String& text) const
{
    return (float) readIntegerPrefix (text) / (float) maximumCents;
}
