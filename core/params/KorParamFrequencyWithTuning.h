#pragma once

#include "core/params/KorParam.h"

class Microtuning;

/** A slot's cutoff: normalised 0 to 1, mapped to a frequency by the current tuning, centred on a
    reference note. Reads note names ("A4"), frequencies ("440", "2.5k", "2.5 KHz"). */
class KorParamFrequencyWithTuning : public KorParam
{
public:
    KorParamFrequencyWithTuning (const juce::String& name, const juce::String& label, const Microtuning* tuning,
                                 double octaveSpan, double defaultValue);

    /** "440.0Hz", "55.00Hz", "2.500KHz", "21.10KHz"; not cut. */
    juce::String getText (float normalised, int maxLength) const override;
    /** A note name, or a frequency of 16 Hz or more; anything else keeps the current value. */
    float getValueForText (const juce::String& text) const override;

    static constexpr int referenceNote = 76;
    double getOctaveSpan() const noexcept { return octaveSpan; }

private:
    const Microtuning* tuning;
    double octaveSpan;
};
