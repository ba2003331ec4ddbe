/*
 * Modulation amounts from -1 to 1, shown through modulationCurve() times a factor.
 * KorParamModulationRange asks the virtual textScale() for that factor in both text directions,
 * and its subclasses fetch it from a filter type, a resonance, a slider or a sync switch at the
 * time of the call. The text can therefore change while the amount stays put. The objects asked
 * are held by pointer and must outlive the parameter. KorParamModHiRes works alike with a fixed
 * factor of 100.
 */
#include "core/params/KorParamModulation.h"

#include "core/params/KorParamFilter.h"
#include "core/params/KorParamFilterAlgorithm.h"
#include "core/params/KorParamSelector.h"
#include "dsp/catalogue/FilterCatalogue.h"

#include <cmath>

// The factor's sign is dropped, so the text keeps the sign of the amount. It must not be zero,
// since getValueForText() divides by it.
KorParamModulationRange::KorParamModulationRange (const juce::String& name, const juce::String& label,
                                                  double textFactor, double defaultValue,
                                                  const juce::String& idOverride)
    : KorParam (name, label, KorParamRange (-1.0, 1.0), defaultValue, idOverride), scale (std::abs (textFactor))
{
}

juce::String KorParamModulationRange::getText (float normalised, int) const
{
    // Normalised 0.6 is amount 0.2, which the curve takes to 0.128; a factor of 60 shows 7.68.
    const auto amount = (double) toPlain (getRange(), normalised);
    return formatSignificant (modulationCurve (amount) * textScale(), 3);
}

float KorParamModulationRange::getValueForText (const juce::String& text) const
{
    // The curve maps 0.25 to 0.25, so the same limit separates its two parts on the way back.
    // There 0.128 / 16 is 0.008, with cube root 0.2. The root is taken of the magnitude and the
    // sign restored, because pow() of a negative base with a fractional exponent is NaN.
    auto amount = readNumber (text) / textScale();

    // The inverse of the curve's cubic part.
    if (amount > -0.25 && amount < 0.25)
        amount = std::copysign (std::pow (std::abs (amount) * 0.0625, 0.3333333333333333), amount);

    // Amount 0.2 becomes (0.2 + 1) / 2 = 0.6.
    const auto& range = getRange();
    return (float) ((amount - range.start) / range.length);
}

//==============================================================================
KorParamModFilterFreq::KorParamModFilterFreq (const juce::String& name, const juce::String& label,
                                              const FilterCatalogue* filterCatalogue,
                                              const KorParamFilterAlgorithm* selected)
    : KorParamModulationRange (name, label, 1.0, 0.0), catalogue (filterCatalogue), selectedFilter (selected)
{
}

double KorParamModFilterFreq::textScale() const
{
    // Rounds to the nearest type number, as a bare cast would turn 4.9999 into 4.
    const auto type = (int) std::floor (selectedFilter->plain() + 0.5);
    return catalogue->entryForType (type).cutoffModulationSpan;
}

//==============================================================================
KorParamModFilterResonance::KorParamModFilterResonance (const juce::String& name, const juce::String& label,
                                                        const KorParamFilterRes* slotResonance)
    : KorParamModulationRange (name, label, 1.0, 0.0), resonance (slotResonance)
{
}

double KorParamModFilterResonance::textScale() const
{
    // A limit of 1.2 gives a factor of 12.
    return 10.0 * (double) resonance->getLimitEnd();
}

//==============================================================================
KorParamModFilterSlider::KorParamModFilterSlider (const juce::String& name, const juce::String& label,
                                                  const KorParamFilter* slotSlider, const juce::String& idOverride)
    : KorParamModulationRange (name, label, 1.0, 0.0, idOverride), slider (slotSlider)
{
}

double KorParamModFilterSlider::textScale() const
{
    // A slider from 20 to 80 gives 60. One that runs downwards gives a negative factor and flips
    // the sign of the text, which the division by the same factor undoes on reading.
    const auto& range = slider->getSliderRange().range;
    return range.end - range.start;
}

//==============================================================================
KorParamModSeqRate::KorParamModSeqRate (const juce::String& name, const juce::String& label, const KorParamOnOff* sync)
    : KorParamModulationRange (name, label, 1.0, 0.0), tempoSync (sync)
{
}

double KorParamModSeqRate::textScale() const
{
    // Synced, the rate moves through the 26 intervals of the tempo table; free, through 120 units.
    return tempoSync->plain() > 0.5 ? 25.0 : 120.0;
}

//==============================================================================
KorParamModHiRes::KorParamModHiRes (const juce::String& name, const juce::String& label, float defaultPercent)
    : KorParam (name, label, KorParamRange (-1.0, 1.0), (double) (defaultPercent * 0.01f))
{
}

juce::String KorParamModHiRes::getText (float normalised, int maxLength) const
{
    const auto amount = (double) toPlain (getRange(), normalised);
    return cut (formatSignificant (modulationCurve (amount) * 100.0, 3), maxLength);
}

float KorParamModHiRes::getValueForText (const juce::String& text) const
{
    auto amount = (float) (readNumber (text) / 100.0);

    // The inverse of the cubic part, in float. Negative amounts are mirrored before pow() and back
    // after it: "-12.8" is -0.128, then -0.2, then normalised 0.4.
    if (amount >= 0.0f && amount < 0.25f)
        amount = std::pow (amount * 0.0625f, 0.33333334f);
    else if (amount > -0.25f && amount < 0.0f)
        amount = -std::pow (-amount * 0.0625f, 0.33333334f);

    return toNormalised (getRange(), amount);
}
