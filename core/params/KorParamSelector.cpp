/*
 * Three discrete parameters: numbered, named and two-state. The first two cover positions 0 to
 * highest, with position / highest as the normalised value, so highest must be above zero. The
 * numbered one shows its positions from 1, while the named one uses them from 0 as an index into
 * the names that its subclasses fill in.
 */
#include "core/params/KorParamSelector.h"

KorParamSelector::KorParamSelector (const juce::String& name, int defaultIndex, int highest, const juce::String& label)
    : KorParam (name, label, KorParamRange (0.0, (double) highest), (double) defaultIndex)
{
    // highest is the last position and not a count: 2 makes three steps.
    setNumSteps (highest + 1);
}

juce::String KorParamSelector::getText (float normalised, int maxLength) const
{
    // Adding 0.5 before the cast rounds to the nearest: with highest 4, 0.7 becomes 3.3, position
    // 3, shown as "4".
    const auto position = (int) (normalised * (float) highestIndex() + 0.5f);
    return cut (juce::String (position + 1), maxLength);
}

float KorParamSelector::getValueForText (const juce::String& text) const
{
    // Takes back the 1 that getText() adds: "3" with highest 4 gives 0.5.
    return (float) (readIntegerPrefix (text) - 1) / (float) highestIndex();
}

//==============================================================================
KorParamNamedSelector::KorParamNamedSelector (const juce::String& name, int defaultIndex, int highest,
                                              const juce::String& label)
    : KorParam (name, label, KorParamRange (0.0, (double) highest), (double) defaultIndex)
{
    setNumSteps (highest + 1);
}

juce::String KorParamNamedSelector::getText (float normalised, int) const
{
    // The names need highest + 1 entries; StringArray returns an empty string for an index beyond
    // its end.
    return names[(int) (normalised * (float) getRange().end + 0.5f)];
}

float KorParamNamedSelector::getValueForText (const juce::String& text) const
{
    // Reads a position counted from 0, so "1" with highest 2 gives 0.5.
    return std::clamp ((float) readNumber (text) / (float) getRange().end, 0.0f, 1.0f);
}

//==============================================================================
KorParamOnOff::KorParamOnOff (const juce::String& name, const juce::String& label, bool defaultOn,
                              const juce::String& on, const juce::String& off, const juce::String& idOverride)
    : KorParam (name, label, defaultOn ? 1.0 : 0.0, idOverride), onText (on), offText (off)
{
    setNumSteps (2);
}

juce::String KorParamOnOff::getText (float normalised, int maxLength) const
{
    // Exactly 0.5 counts as off, as it does when a number is read.
    return cut (normalised > 0.5f ? onText : offText, maxLength);
}

float KorParamOnOff::getValueForText (const juce::String& text) const
{
    // The state texts are what the control shows, so they read back as the state they name.
    const auto trimmed = text.trim();
    // Compared before any number is read, so a state text that contains digits still selects its
    // own state.
    if (trimmed.equalsIgnoreCase (onText))
        return 1.0f;
    if (trimmed.equalsIgnoreCase (offText))
        return 0.0f;

    return readNumber (text) > 0.5 ? 1.0f : 0.0f;
}
