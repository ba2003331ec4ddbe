#pragma once

#include "core/processor/MidiEventMessenger.h"
#include "core/util/GlobalTimer.h"
#include "dsp/catalogue/FilterCatalogue.h"
#include "ui/kit/ParamComponent.h"

#include <atomic>
#include <memory>

/** A caption that names what the slot's current algorithm calls one of its controls. */
class SondrelDynamicLabel : public TimerComponent
{
public:
    SondrelDynamicLabel (KorParam* filterType, const FilterCatalogue* catalogue, int justification);

    /** Takes the caption of the current type; once after construction. */
    void refreshText();

    void timerCallback() override;
    void resized() override;
    void paint (juce::Graphics&) override;

    const juce::String& getText() const noexcept { return text; }

protected:
    virtual juce::String textFor (const FilterCatalogueEntry& entry) const = 0;

private:
    KorParam* filterType;
    const FilterCatalogue* catalogue;
    int lastType;
    juce::String text;
    int justification;
    juce::GlyphArrangement glyphs;
};

class SondrelFrequencyLabel : public SondrelDynamicLabel
{
public:
    using SondrelDynamicLabel::SondrelDynamicLabel;

protected:
    juce::String textFor (const FilterCatalogueEntry& entry) const override { return entry.cutoffLabel; }
};

class SondrelResonanceLabel : public SondrelDynamicLabel
{
public:
    using SondrelDynamicLabel::SondrelDynamicLabel;

protected:
    juce::String textFor (const FilterCatalogueEntry& entry) const override { return entry.resonanceLabel; }
};

/** A glow in the resonance knob that follows the live resonance, turning hot above 1. */
class ResonanceVisual : public ParamComponent
{
public:
    explicit ResonanceVisual (const std::atomic<double>* liveResonance);

    bool update (bool force) override;
    void resized() override;
    void paint (juce::Graphics&) override;

    const juce::ColourGradient& getInnerGlow() const noexcept { return innerGlow; }

private:
    const std::atomic<double>* liveResonance;
    float lastValue = 0.0f;
    juce::Path innerPath, middlePath, outerPath;
    juce::ColourGradient innerGlow, middleGlow, outerGlow;
    juce::Colour baseColour, hotColour;
};

/** Two halves that brighten with the left and right side-chain level. */
class MiniCVMeter : public TimerComponent
{
public:
    MiniCVMeter (const std::atomic<float>* levelLeft, const std::atomic<float>* levelRight);

    void timerCallback() override;
    void resized() override;
    void paint (juce::Graphics&) override;

    juce::Colour leftColour() const noexcept
    {
        return unlitColour.interpolatedWith (litColour, std::clamp (lastLeft, 0.0f, 1.0f));
    }
    juce::Colour rightColour() const noexcept
    {
        return unlitColour.interpolatedWith (litColour, std::clamp (lastRight, 0.0f, 1.0f));
    }

private:
    const std::atomic<float>* levelLeft;
    const std::atomic<float>* levelRight;
    float lastLeft = 0.0f, lastRight = 0.0f;
    juce::Path leftIcon, rightIcon;
    juce::Colour unlitColour, litColour;
};

/** A three-key icon that lights when MIDI arrives and fades out. The audio thread only raises a flag, which
    the shared timer reads on the message thread. */
class MidiIndicator : public BaseColoredComponent, public juce::Timer, public MidiEventMessenger::Listener
{
public:
    explicit MidiIndicator (MidiEventMessenger* messenger);
    ~MidiIndicator() override;

    void midiMessageReceived (const juce::MidiMessage&) override;
    void timerCallback() override;
    /** Looks for arrivals only while shown. */
    void visibilityChanged() override;
    void parentHierarchyChanged() override { visibilityChanged(); }
    void resized() override;
    void paint (juce::Graphics&) override;

    float getLevel() const noexcept { return level; }

private:
    void checkArrivals();

    MidiEventMessenger* messenger;
    std::atomic<bool> arrived { false };
    float level = 0.0f;
    juce::Path icon;
    juce::Colour unlitColour, litColour;
    std::unique_ptr<GlobalTimerClient> arrivals;
};
