/*
 * Text conversions for the random generator's rhythm, division, scale and range. Showing
 * multiplies the normalised value by a fixed factor, 8, 4, 24 or 10, and reading divides by the
 * same one and clamps to 0 to 1. The scale names come from KorParamQuantize::scaleNames(), so a
 * reordering there changes the names here too.
 */
#include "core/params/KorParamRandom.h"

#include "core/params/KorParamMetaKnob.h"

KorParamRandomGenRhythm::KorParamRandomGenRhythm (const juce::String& name, const juce::String& label)
    : KorParam (name, label, 0.0)
{
}

juce::String KorParamRandomGenRhythm::getText (float normalised, int) const
{
    return juce::String ((double) (normalised * 8.0f), 2);
}

float KorParamRandomGenRhythm::getValueForText (const juce::String& text) const
{
    // The factor is 1 / 8: "2" gives 0.25.
    return std::clamp ((float) (readNumber (text) * 0.125), 0.0f, 1.0f);
}

//==============================================================================
namespace
{
const juce::StringArray& divisionNames()
{
    // Built on the first call and then shared by reference.
    static const juce::StringArray names { "sub", "tuplet", "sub+tup", "complex", "prime" };
    return names;
}

const juce::StringArray& randomScaleNames()
{
    static const auto names = []
    {
        // A copy is cut, which leaves the shared list whole. Positions 0 to 24, "off" to
        // "octaves", remain and the five "switch" entries go.
        juce::StringArray first25 (KorParamQuantize::scaleNames());
        first25.removeRange (25, first25.size() - 25);
        return first25;
    }();
    return names;
}
} // namespace

KorParamRandomGenRhythmType::KorParamRandomGenRhythmType (const juce::String& name, const juce::String& label)
    : KorParamSelector (name, 0, 4, label)
{
}

juce::String KorParamRandomGenRhythmType::getText (float normalised, int) const
{
    // The steps are quarters, exact in float, so the cast needs no rounding: 0.75 gives 3,
    // "complex".
    return divisionNames()[(int) (normalised * 4.0f)];
}

float KorParamRandomGenRhythmType::getValueForText (const juce::String& text) const
{
    // Positions count from 0 here, whereas the base class counts from 1: "3" gives 0.75.
    return std::clamp ((float) (readNumber (text) * 0.25), 0.0f, 1.0f);
}

//==============================================================================
KorParamRandomGenQuantize::KorParamRandomGenQuantize (const juce::String& name, const juce::String& label)
    : KorParamSelector (name, 0, 24, label)
{
}

juce::String KorParamRandomGenQuantize::getText (float normalised, int) const
{
    // Most multiples of 1 / 24 are inexact in float, so the product is rounded; a cast could land
    // one scale too low.
    return randomScaleNames()[juce::roundToInt (normalised * 24.0f)];
}

float KorParamRandomGenQuantize::getValueForText (const juce::String& text) const
{
    // "12" gives 0.5. Zero leads to a search by name, where "major" gives 4 / 24 and an unknown
    // name gives -1 / 24, clamped to "off".
    auto normalised = (float) (readNumber (text) / 24.0);
    if (normalised == 0.0f)
        normalised = (float) randomScaleNames().indexOf (text, true) / 24.0f;

    return std::clamp (normalised, 0.0f, 1.0f);
}

//==============================================================================
KorParamRandomGenRange::KorParamRandomGenRange (const juce::String& name, const juce::String& label, float defaultValue,
                                                const juce::String& idOverride)
    : KorParam (name, label, (double) defaultValue, idOverride)
{
}

juce::String KorParamRandomGenRange::getText (float normalised, int) const
{
    return juce::String ((double) (normalised * 10.0f), 2) + "oct";
}

float KorParamRandomGenRange::getValueForText (const juce::String& text) const
{
    // "1.5" gives 0.15.
    return std::clamp ((float) (readNumber (text) / 10.0), 0.0f, 1.0f);
}
