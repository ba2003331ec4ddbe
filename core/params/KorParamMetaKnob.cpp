/*
 * A knob shown in percent, the polarity selector that swaps the knob's range, and a selector of
 * scales. The knob converts its text through the current range, so one position reads differently
 * after a polarity change: 0.25 is "25.00", "-75.00" or "-50.00".
 */
#include "core/params/KorParamMetaKnob.h"

KorParamMetaKnob::KorParamMetaKnob (const juce::String& name, const juce::String& label) : KorParam (name, label, 0.0)
{
}

juce::String KorParamMetaKnob::getText (float normalised, int maxLength) const
{
    return cut (juce::String ((double) toPlain (getRange(), normalised) * 100.0, 2), maxLength);
}

float KorParamMetaKnob::getValueForText (const juce::String& text) const
{
    // With the bipolar range, "-50" becomes -0.5 and then 0.25.
    return toNormalised (getRange(), (float) (readNumber (text) * 0.01));
}

//==============================================================================
KorParamMetaPolarity::KorParamMetaPolarity (const juce::String& name, const juce::String& label, KorParamMetaKnob* knob)
    : KorParamSelector (name, 0, 2, label), metaKnob (knob)
{
    makeMeta();
}

void KorParamMetaPolarity::applyValue (float normalised)
{
    // Taken before the range switch, to be put back by setValue() once the new range is in place.
    const auto knobPosition = metaKnob->getValue();
    // The selector's steps 0, 0.5 and 1 double exactly to 0, 1 and 2.
    const auto polarity = (int) (normalised + normalised);

    // 0: 0 to 1, 1: -1 to 0, 2: -1 to 1. The knob keeps its normalised position in the new range, which
    // it switches to whole, while other threads read it.
    static constexpr KorParamRange positive (0.0, 1.0), negative (-1.0, 0.0), bipolar (-1.0, 1.0);
    // The ranges are static, so a reference to them stays valid after the call.
    metaKnob->switchRange (polarity == 0 ? positive : (polarity == 1 ? negative : bipolar));
    KorParamSelector::applyValue (normalised);
    metaKnob->setValue (knobPosition);
}

//==============================================================================
KorParamQuantize::KorParamQuantize (const juce::String& name, const juce::String& label)
    : KorParamNamedSelector (name, 0, 29, label)
{
    names = scaleNames();
}

float KorParamQuantize::getValueForText (const juce::String& text) const
{
    const auto highest = (float) getRange().end;
    // A number is a position: "5" gives 5 / 29, "minor".
    auto normalised = (float) readNumber (text) / highest;
    // Zero may also mean that the text held no number, so the names are searched, ignoring case.
    // No match gives -1, which the clamp turns into 0, "off".
    if (normalised == 0.0f)
        normalised = (float) names.indexOf (text, true) / highest;

    return std::clamp (normalised, 0.0f, 1.0f);
}

const juce::StringArray& KorParamQuantize::scaleNames()
{
    // The order defines the stored positions, and the random generator takes its scales from the
    // front of this list.
    static const juce::StringArray names { "off",       "chromatic",  "octatonic a", "octatonic b", "major",
                                           "minor",     "melodic",    "maj pent",    "raag pent",   "sus pent",
                                           "man pent",  "yo pent",    "min pent",    "in pent",     "kokin pent",
                                           "han pent",  "whole tone", "diminished",  "augmented",   "maj triad",
                                           "min triad", "sus2",       "sus4",        "fifths",      "octaves",
                                           "switch 6",  "switch 5",   "switch 4",    "switch 3",    "switch 2" };
    return names;
}
