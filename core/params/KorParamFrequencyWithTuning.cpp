/*
 * Converts a cutoff between its normalised value and text by way of the tuning. Both directions
 * pass the same reference note and octave span, which keeps them inverse to each other. The tuning
 * is held by pointer and has to outlive the parameter.
 */
#include "core/params/KorParamFrequencyWithTuning.h"

#include "core/midi/Microtuning.h"
#include "core/midi/NoteNumberToName.h"

KorParamFrequencyWithTuning::KorParamFrequencyWithTuning (const juce::String& name, const juce::String& label,
                                                          const Microtuning* microtuning, double span,
                                                          double defaultValue)
    : KorParam (name, label, defaultValue), tuning (microtuning), octaveSpan (span)
{
    jassert (tuning != nullptr);
}

juce::String KorParamFrequencyWithTuning::getText (float normalised, int) const
{
    const auto hertz = tuning->normalisedToFreq ((double) normalised, referenceNote, octaveSpan);

    // Fewer decimals as the number grows keep four significant digits: 9.5 gives "9.500Hz", 12000
    // gives "12.00KHz".
    if (hertz >= 1000.0)
        return juce::String (hertz / 1000.0, hertz >= 10000.0 ? 2 : 3) + "KHz";

    return juce::String (hertz, hertz < 10.0 ? 3 : (hertz < 100.0 ? 2 : 1)) + "Hz";
}

float KorParamFrequencyWithTuning::getValueForText (const juce::String& text) const
{
    static const NoteNumberToName noteNames;

    // Note names go first; a negative number means the text is no note.
    if (const auto note = noteNames.noteNumberFromName (text); note >= 0)
        return (float) tuning->noteToNormalised (note, referenceNote, octaveSpan);

    // "2.5k" becomes 2500.
    const auto hertz = readNumber (text) * (text.containsAnyOf ("kK") ? 1000.0 : 1.0);

    // Below the audible range, a number is more likely a slip than a cutoff: keep the value.
    if (! (hertz >= 16.0))
        return getValue();

    return (float) tuning->freqToNormalised (hertz, referenceNote, octaveSpan);
}
