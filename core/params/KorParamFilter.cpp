/*
 * Gives the filter sliders, the level controls and the resonance their texts and limits. A
 * slider's text and label come from a descriptor behind an atomic pointer, so one stored value
 * reads differently once the pointer is switched. The level parameter owns its descriptor and
 * replaces both text functions with a decibel law and its inverse. The resonance uses no
 * descriptor; it caps the value on its way into storage, and its text applies the same cap.
 */
#include "core/params/KorParamFilter.h"

#include "core/util/FastMath.h"
#include "dsp/catalogue/SliderRange.h"

#include <cmath>

KorParamFilter::KorParamFilter (const juce::String& name, const juce::String& label, const juce::String& idOverride,
                                bool bipolar)
    : KorParam (name, label, KorParamRange (bipolar ? -1.0 : 0.0, 1.0), 0.0, idOverride),
      sliderRange (&emptySliderRange())
{
}

KorParamFilter::~KorParamFilter() = default;

const SliderRange& KorParamFilter::emptySliderRange()
{
    // Shared by all sliders and never destroyed before the program ends, so the pointer has a
    // valid target from construction on.
    static const SliderRange empty;
    return empty;
}

const juce::StringArray& KorParamFilter::divisionNames()
{
    // The order is part of the value: entry i stands at i / 30, so moving an entry would change
    // what a stored value means.
    static const juce::StringArray names { "1/1",  "1/t", "1/2d", "1/2",   "1/2t", "1/4d",  "1/4",   "1/4t",
                                           "1/8d", "1/8", "1/8t", "1/16d", "1/16", "1/16t", "1/32d", "1/32" };
    return names;
}

juce::String KorParamFilter::getLabel() const
{
    return getSliderRange().label;
}

juce::String KorParamFilter::getText (float normalised, int maxLength) const
{
    // Fetched once, so that a switch on another thread cannot mix two descriptors in one text.
    const auto& descriptor = getSliderRange();

    if (descriptor.displayMarker == SliderDisplay::time)
    {
        // The lower half walks the tempo divisions, the upper half 0 to 2000 ms on a cubic law.
        if (normalised >= 0.5f)
        {
            // At 0.75, half is 0.5, its cube 0.125, and the text "250".
            const auto half = (normalised - 0.5f) * 2.0f;
            return cut (juce::String ((int) (half * half * half * 2000.0f + 0.5f)), maxLength);
        }

        // Below 0.5 the rounded index stays within 0..15, the size of the table; 0.2 gives index
        // 6, "1/4".
        return cut (divisionNames()[(int) (normalised * 30.0f + 0.5f)], maxLength);
    }

    if (descriptor.displayMarker == SliderDisplay::offAtStart && normalised == 0.0f)
        return "Off";

    const auto start = descriptor.range.startFloat;
    const auto length = descriptor.range.lengthFloat;
    const auto plainValue = length * normalised + start;

    // As unsigned, a negative step count is large and passes this test, so it is not treated as
    // continuous; without value texts it ends in the whole number of the last line.
    if ((unsigned) descriptor.steps <= 1u)
        return cut (formatSignificant (plainValue, 3), maxLength);

    // With 5 steps, the middle of the range gives 0.5 * 4 = 2, the third text. A position without
    // a text falls through to the rounded plain value.
    const auto position = (int) std::nearbyint ((plainValue - start) / length * (float) (descriptor.steps - 1));
    if (position >= 0 && position < descriptor.valueTexts.size())
        return cut (descriptor.valueTexts[position], maxLength);

    return cut (juce::String ((int) std::nearbyint (plainValue)), maxLength);
}

float KorParamFilter::getValueForText (const juce::String& text) const
{
    const auto& descriptor = getSliderRange();

    if (descriptor.displayMarker == SliderDisplay::time)
    {
        if (text.containsChar ('/'))
            return std::clamp ((float) divisionNames().indexOf (text) / 30.0f, -1.0f, 1.0f);

        const auto milliseconds = readNumber (text);
        // Written as a negation so that NaN is caught along with zero and negative times, for
        // which the logarithm below has no finite value. All of them give 0.5, the 0 ms end of the
        // upper half.
        if (! (milliseconds > 0.0))
            return 0.5f;

        // Inverts the cubic law: 250 ms is 0.125 of 2000, the cube root is 0.5, and the result
        // 0.75.
        const auto cubeRoot = fastExp2 (fastLog2 (milliseconds / 2000.0) / 3.0);
        return std::clamp ((float) (0.5 + 0.5 * cubeRoot), -1.0f, 1.0f);
    }

    if (descriptor.displayMarker == SliderDisplay::offAtStart && text.trim().equalsIgnoreCase ("Off"))
        return 0.0f;

    if ((unsigned) descriptor.steps > 1u)
    {
        // A position's name reads back as the value that shows it.
        const auto position = descriptor.valueTexts.indexOf (text);
        // The signed test keeps out negative step counts, which the unsigned one above lets in.
        if (position >= 0 && descriptor.steps > 1)
            return (float) position / (float) (descriptor.steps - 1);
    }

    const auto normalised = ((float) readNumber (text) - descriptor.range.startFloat) / descriptor.range.lengthFloat;
    return descriptor.steps >= 2 ? snapToStep (normalised) : normalised;
}

float KorParamFilter::snapToStep (float normalised) const
{
    const auto steps = getSliderRange().steps;
    if (steps < 2)
        return normalised;

    const auto intervals = (float) (steps - 1);
    // With 5 steps there are 4 intervals: 0.3 gives floor (1.7) = 1 and so 0.25. The early return
    // for fewer than 2 steps also avoids a division by zero.
    return std::floor (intervals * normalised + 0.5f) / intervals;
}

//==============================================================================
KorParamFilterAmp18::KorParamFilterAmp18 (const juce::String& name, const juce::String& label)
    : KorParamFilter (name, label, name, false),
      ownRange (std::make_unique<SliderRange> (KorParamRange (0.0, 1.0), 0,
                                               juce::StringArray { "-inf", "-24", "-10", "0", "18" }, label))
{
    // The base class started both at 0, so the default and the current value are each moved to
    // unity gain.
    setDefaultPlain (0.75);
    storePlain (0.75);
    setSliderRange (*ownRange);
}

KorParamFilterAmp18::~KorParamFilterAmp18() = default;

juce::String KorParamFilterAmp18::getText (float normalised, int maxLength) const
{
    if (normalised == 0.0f)
        return "-inf";

    const auto a = (double) (normalised * normalised);
    // The same law as `gainOf`, written with a = x^2, then turned into decibels; 3.3219... is log2
    // (10). For x = 0.5 the gain is 2 / 7, about -10.9 dB. Zero was handled above because it has
    // no logarithm.
    const auto decibels = fastLog2 (8.0 * a / (a * -9.0 + 9.0 + a)) / 3.321928094887362 * 20.0;
    const auto text = formatSignificant (decibels, 2);

    // Tests the shortened text, so a level that would show as "-100" already becomes "-inf".
    if (readNumber (text) <= -100.0)
        return "-inf";

    return cut (text, maxLength);
}

float KorParamFilterAmp18::getValueForText (const juce::String& text) const
{
    const auto decibels = readNumber (text);
    if (decibels > 18.0)
        return 1.0f;
    // The negated test also sends NaN to silence, as well as "-inf" and anything below -100.
    if (! (decibels >= -100.0))
        return 0.0f;

    const auto gain = fastExp2 (fastLog2 (10.0) * decibels * 0.05);
    // Solves gain = 8x^2 / (9 - 8x^2) for x^2; the next line takes the root. 0 dB is gain 1, which
    // gives 9 / 16 and x = 0.75.
    const auto squared = 9.0 * gain / (8.0 * gain + 8.0);
    return std::clamp ((float) fastExp2 (fastLog2 (squared) * 0.5), 0.0f, 1.0f);
}

//==============================================================================
KorParamFilterRes::KorParamFilterRes (const juce::String& name) : KorParam (name, "RES", KorParamRange (0.0, 1.2), 0.0)
{
}

void KorParamFilterRes::setSelfResonating (bool canSelfResonate) noexcept
{
    selfResonating.store (canSelfResonate, std::memory_order_relaxed);
    limitEnd.store (canSelfResonate ? 1.2f : 1.0f, std::memory_order_relaxed);
}

// A normalised 0.9 is 1.08 in plain units; it is held at 1.0 unless the slot is self-resonating.
float KorParamFilterRes::limited (float normalised) const noexcept
{
    const auto resonance = normalised * 1.2f;
    return limitStart < resonance ? std::min (resonance, getLimitEnd()) : limitStart;
}

void KorParamFilterRes::applyValue (float normalised)
{
    // Stores the capped value, so after a write of 0.9 under the 1.0 limit the host reads back
    // about 0.833.
    storePlain ((double) limited (normalised));
}

juce::String KorParamFilterRes::getText (float normalised, int maxLength) const
{
    const auto tenths = limited (normalised) * 10.0f;

    if (tenths >= 100.0f)
        return cut (juce::String ((int) tenths), maxLength);

    return cut (juce::String ((double) tenths, tenths >= 10.0f ? 1 : 2), maxLength);
}

float KorParamFilterRes::getValueForText (const juce::String& text) const
{
    const auto& range = getRange();
    // The factor 0.1 undoes the display in tenths: "10.0" gives 10 / 1.2 * 0.1, about 0.833, which
    // is 1.0 in plain units. The self-resonance limit is not applied here but when the value is
    // stored.
    return std::clamp ((float) ((readNumber (text) - range.start) / range.length * 0.1), 0.0f, 1.0f);
}
