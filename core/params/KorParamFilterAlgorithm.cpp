/*
 * Parameters whose positions have names, two of which also notify the synthesiser. The
 * constructors fill the inherited name list, from which the base class takes its text by position.
 * On a change, the base applyValue() runs first and the messenger is called after it, so the
 * notification follows the base's handling of the value.
 */
#include "core/params/KorParamFilterAlgorithm.h"

#include "core/params/SynthMessenger.h"
#include "dsp/catalogue/FilterCatalogue.h"

KorParamFilterAlgorithm::KorParamFilterAlgorithm (const juce::String& name, int defaultType,
                                                  SynthMessenger* synthesiser, const FilterCatalogue& catalogue,
                                                  int slotIndex, const juce::String& label)
    : KorParamNamedSelector (name, defaultType, FilterCatalogue::numTypes - 1, label),
      synth (synthesiser),
      slot (slotIndex)
{
    // Pads a short catalogue list so that the last type number has a text too: 60 names get four
    // "--".
    names = catalogue.typeNames;
    while (names.size() < FilterCatalogue::numTypes)
        names.add ("--");
}

void KorParamFilterAlgorithm::applyValue (float normalised)
{
    KorParamNamedSelector::applyValue (normalised);

    // Without a messenger the value is still applied, just not announced.
    if (synth != nullptr)
        synth->filterTypeChanged (slot);
}

//==============================================================================
KorParamPitchDetectorRange::KorParamPitchDetectorRange (const juce::String& name, const juce::String& label,
                                                        SynthMessenger* synthesiser)
    : KorParamNamedSelector (name, 1, 2, label), synth (synthesiser)
{
    // Position 1, "Mid", is the default.
    names = { "Low", "Mid", "Hi" };
}

void KorParamPitchDetectorRange::applyValue (float normalised)
{
    KorParamNamedSelector::applyValue (normalised);

    if (synth != nullptr)
        synth->pitchDetectorRangeChanged();
}

//==============================================================================
KorParamPitchDetectorInput::KorParamPitchDetectorInput (const juce::String& name, const juce::String& label)
    : KorParamNamedSelector (name, 4, 5, label)
{
    // Default position 4 is "In L+R".
    names = { "In L", "In R", "SC L", "SC R", "In L+R", "SC L+R" };
}
