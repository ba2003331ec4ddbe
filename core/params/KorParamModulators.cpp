/*
 * Text conversions for a time on a cubic law and a threshold on a decibel law, plus two selectors
 * of named sources. The way back from text uses fastLog2() and fastExp2(), after values beyond the
 * ends have been sent to 0 or 1.
 */
#include "core/params/KorParamModulators.h"

#include "core/util/FastMath.h"

#include <cmath>

KorParamEnvTime::KorParamEnvTime (const juce::String& name, const juce::String& label, float defaultValue)
    : KorParam (name, label, (double) defaultValue)
{
}

juce::String KorParamEnvTime::getText (float normalised, int maxLength) const
{
    // Rounded before the unit is chosen, so 999.6 shows as "1.00 s" and not as "1000 ms".
    const auto milliseconds = std::nearbyint (millisecondsOf (normalised));
    if (milliseconds < 1000.0f)
        return cut (juce::String ((int) milliseconds) + " ms", maxLength);

    return cut (juce::String ((double) milliseconds / 1000.0, 2) + " s", maxLength);
}

float KorParamEnvTime::getValueForText (const juce::String& text) const
{
    // Bare numbers are milliseconds; a time shown in seconds reads back in seconds.
    const auto unit = text.trim().toLowerCase();
    // "ms" ends in "s" as well and has to be ruled out.
    const auto inSeconds = unit.endsWith ("s") && ! unit.endsWith ("ms");
    const auto milliseconds = readNumber (text) * (inSeconds ? 1000.0 : 1.0);

    // Written as a negation so that NaN ends here along with negative times.
    if (! (milliseconds >= 0.0))
        return 0.0f;
    if (milliseconds > 5000.0)
        return 1.0f;

    // A cube root through logarithms, the inverse of millisecondsOf(): 40 ms is 0.008 of the full
    // time, which gives about 0.2.
    return (float) fastExp2 (fastLog2 (milliseconds / 5000.0) * 0.333333333);
}

//==============================================================================
KorParamFollowerThresh::KorParamFollowerThresh (const juce::String& name, const juce::String& label)
    : KorParam (name, label, 0.0)
{
}

juce::String KorParamFollowerThresh::getText (float normalised, int maxLength) const
{
    // Zero has no logarithm, so it gets a name instead.
    if (normalised <= 0.0f)
        return cut ("Follow", maxLength);

    // Dividing by log2(10) turns the binary logarithm into a decimal one: 0.5 gives about -6.02
    // dB.
    const auto decibels = fastLog2 ((double) normalised) * 20.0 / 3.321928094887362;
    return cut (juce::String (decibels, getNumDecimals()) + " dB", maxLength);
}

float KorParamFollowerThresh::getValueForText (const juce::String& text) const
{
    if (text.trim().equalsIgnoreCase ("Follow"))
        return 0.0f;

    const auto decibels = (float) readNumber (text);
    // Anything under -100 dB, or NaN, becomes "Follow".
    if (! (decibels >= -100.0f))
        return 0.0f;
    if (decibels > 0.0f)
        return 1.0f;

    // -20 dB gives 2 to the power -3.3219, about 0.1.
    return (float) fastExp2 ((double) decibels / 20.0 * 3.321928094887362);
}

//==============================================================================
KorParamFollowerInput::KorParamFollowerInput (const juce::String& name, const juce::String& label)
    : KorParamNamedSelector (name, 4, 8, label)
{
    // Nine names for positions 0 to 8; the default 4 is "In L+R".
    names = { "In L", "In R", "SC L", "SC R", "In L+R", "SC L+R", "Out L", "Out R", "Out L+R" };
}

KorParamMidiSource::KorParamMidiSource (const juce::String& name, const juce::String& label)
    : KorParamNamedSelector (name, 0, 8, label)
{
    names = {
        "Note", "Velocity", "Pitch Wheel", "Mod Wheel", "Aftertouch", "Sidechain L", "Sidechain R", "In L", "In R"
    };
}
