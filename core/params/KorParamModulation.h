#pragma once

#include "core/params/KorParam.h"

class FilterCatalogue;
class KorParamFilter;
class KorParamFilterRes;
class KorParamFilterAlgorithm;
class KorParamOnOff;

/** The curve through which every modulation amount acts and is shown: 16 a^3 below 0.25 in magnitude,
    linear beyond, continuous at +-0.25. Fine amounts near zero get more room on the control. */
constexpr double modulationCurve (double amount) noexcept
{
    return (amount > -0.25 && amount < 0.25) ? 16.0 * amount * amount * amount : amount;
}

/** A modulation amount, -1 to 1 in plain units, shown through the curve times a scale: semitones of
    cutoff, steps of a slider, percent. Subclasses read their scale live from another object. */
class KorParamModulationRange : public KorParam
{
public:
    KorParamModulationRange (const juce::String& name, const juce::String& label, double scale, double defaultValue,
                             const juce::String& idOverride = {});

    juce::String getText (float normalised, int maxLength) const override;
    float getValueForText (const juce::String& text) const override;

    /** The factor between the curved amount and the text. */
    virtual double textScale() const { return scale; }

private:
    double scale;
};

/** A slot's cutoff amount, shown in semitones of the current filter type's modulation span. */
class KorParamModFilterFreq : public KorParamModulationRange
{
public:
    KorParamModFilterFreq (const juce::String& name, const juce::String& label, const FilterCatalogue* catalogue,
                           const KorParamFilterAlgorithm* selectedFilter);

    double textScale() const override;

private:
    const FilterCatalogue* catalogue;
    const KorParamFilterAlgorithm* selectedFilter;
};

/** A slot's resonance amount, shown in tenths of the resonance range (10 or 12). */
class KorParamModFilterResonance : public KorParamModulationRange
{
public:
    KorParamModFilterResonance (const juce::String& name, const juce::String& label,
                                const KorParamFilterRes* resonance);

    double textScale() const override;

private:
    const KorParamFilterRes* resonance;
};

/** A slot's amount on slider A to D, shown in the units of the slider's current descriptor. */
class KorParamModFilterSlider : public KorParamModulationRange
{
public:
    KorParamModFilterSlider (const juce::String& name, const juce::String& label, const KorParamFilter* slider,
                             const juce::String& idOverride);

    double textScale() const override;

private:
    const KorParamFilter* slider;
};

/** The sequencer's rate cross-modulation: 25 (positions of the tempo table) when synced, else 120. */
class KorParamModSeqRate : public KorParamModulationRange
{
public:
    KorParamModSeqRate (const juce::String& name, const juce::String& label, const KorParamOnOff* tempoSync);

    double textScale() const override;

private:
    const KorParamOnOff* tempoSync;
};

/** An amount in percent through the curve: levels, pan, wet, the cross-modulation matrix. */
class KorParamModHiRes : public KorParam
{
public:
    KorParamModHiRes (const juce::String& name, const juce::String& label, float defaultPercent);

    juce::String getText (float normalised, int maxLength) const override;
    float getValueForText (const juce::String& text) const override;
};
