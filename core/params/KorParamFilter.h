#pragma once

#include "core/params/KorParam.h"
#include "dsp/catalogue/SliderRange.h"

#include <memory>

/** One of a filter slot's four sliders, whose meaning follows the slot's filter type: the texts and the
    label come from the control descriptor of the current type, which the voice swaps in whole, by
    pointer into the catalogue, whenever the type changes. The value stays the parameter's own plain
    value, 0 to 1, or -1 to 1 for a bipolar slider. */
class KorParamFilter : public KorParam
{
public:
    KorParamFilter (const juce::String& name, const juce::String& label, const juce::String& idOverride, bool bipolar);
    ~KorParamFilter() override;

    juce::String getLabel() const override;
    juce::String getText (float normalised, int maxLength) const override;
    float getValueForText (const juce::String& text) const override;

    /** The current control descriptor; never null. It stays valid for the life of the catalogue. */
    const SliderRange& getSliderRange() const noexcept { return *sliderRange.load (std::memory_order_acquire); }
    /** Points the parameter at another descriptor, which must outlive it (a catalogue entry). */
    void setSliderRange (const SliderRange& descriptor) noexcept
    {
        sliderRange.store (&descriptor, std::memory_order_release);
    }

    /** With two or more steps, the nearest step of a normalised value; otherwise the value itself. */
    float snapToStep (float normalised) const;

    /** The descriptor of a slider that the current filter type does not use. */
    static const SliderRange& emptySliderRange();

    /** The texts of a time slider below its middle, from "1/1" to "1/32". */
    static const juce::StringArray& divisionNames();

private:
    std::atomic<const SliderRange*> sliderRange;
};

/** A level from silence to +18 dB: a slot's Filter In and Filter Out and the global Main Out. The DSP
    applies the gain 8x^2 / (9 - 8x^2) to the plain value x, so 0.75 is unity gain. */
class KorParamFilterAmp18 : public KorParamFilter
{
public:
    KorParamFilterAmp18 (const juce::String& name, const juce::String& label);
    ~KorParamFilterAmp18() override;

    juce::String getText (float normalised, int maxLength) const override;
    float getValueForText (const juce::String& text) const override;

    /** The level law. */
    static double gainOf (double plainValue) noexcept
    {
        const auto x2 = 8.0 * plainValue * plainValue;
        return x2 / (9.0 - x2);
    }

private:
    std::unique_ptr<SliderRange> ownRange;
};

/** A slot's resonance, 0 to 1.2 in plain units; held at 1.0 unless the slot's filter type may
    self-oscillate. Shown in tenths ("10.0" for 1.0). */
class KorParamFilterRes : public KorParam
{
public:
    explicit KorParamFilterRes (const juce::String& name);

    void applyValue (float normalised) override;
    juce::String getText (float normalised, int maxLength) const override;
    float getValueForText (const juce::String& text) const override;

    /** Called when the slot's filter type changes; the stored value is not touched. */
    void setSelfResonating (bool canSelfResonate) noexcept;
    bool isSelfResonating() const noexcept { return selfResonating.load (std::memory_order_relaxed); }
    /** The highest value that `setValue` stores: 1.2 while self-resonating, else 1.0. */
    float getLimitEnd() const noexcept { return limitEnd.load (std::memory_order_relaxed); }

private:
    float limited (float normalised) const noexcept;

    std::atomic<bool> selfResonating { false };
    std::atomic<float> limitEnd { 1.0f };
    static constexpr float limitStart = 0.0f;
};
