#pragma once

#include "core/params/KorParamSelector.h"

class FilterCatalogue;
class SynthMessenger;

/** A slot's "Selected Filter": type numbers 0 to 63 named after the catalogue ("--" where no type
    lives). Setting it asks the synthesiser to re-apply the slot's type. */
class KorParamFilterAlgorithm : public KorParamNamedSelector
{
public:
    KorParamFilterAlgorithm (const juce::String& name, int defaultType, SynthMessenger* synth,
                             const FilterCatalogue& catalogue, int slot, const juce::String& label);

    void applyValue (float normalised) override;

    /** The type number that the value stands for. */
    int type() const noexcept { return index(); }
    int getSlot() const noexcept { return slot; }

private:
    SynthMessenger* synth;
    int slot;
};

/** The pitch detector's range, "Low", "Mid", "Hi". Setting it tells the synthesiser. */
class KorParamPitchDetectorRange : public KorParamNamedSelector
{
public:
    KorParamPitchDetectorRange (const juce::String& name, const juce::String& label, SynthMessenger* synth);

    void applyValue (float normalised) override;

private:
    SynthMessenger* synth;
};

/** The pitch detector's input: "In L", "In R", "SC L", "SC R", "In L+R", "SC L+R". */
class KorParamPitchDetectorInput : public KorParamNamedSelector
{
public:
    KorParamPitchDetectorInput (const juce::String& name, const juce::String& label);
};
