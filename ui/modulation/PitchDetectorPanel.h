/*
 * Declares a tuner dial, the meter that feeds it with live pitch values, and two panels that place
 * the meter among its controls. The panel owns its controls and the meter by value, and the meter
 * owns the dial. Live values and slot colours are held by reference, so they must outlive the
 * panel.
 */
#pragma once

#include "ui/kit/Labels.h"
#include "ui/modulation/FollowerPanel.h"

/** A tuner's fan-shaped dial with its ticks and a needle that swings about a pivot below the dial. */
class AnalogMeter : public juce::Component
{
public:
    void resized() override;
    void paint (juce::Graphics&) override;
    void rebuildNeedle();

    // From -1 to 1 across the dial; after a change call rebuildNeedle() and repaint.
    float value = -1.0f;
    // The needle's share of the height below its top; like tickLength and meterColour it takes
    // effect in resized().
    float needleLengthFactor = 0.33f;
    float tickLength = 6.0f;
    bool pitchFound = false;
    juce::Colour meterColour = juce::Colours::white;

    juce::Point<float> getPivot() const noexcept { return pivot; }
    float getMaxAngle() const noexcept { return maxAngle; }
    /** The needle's angle from the upright, clockwise positive. */
    float needleAngle() const noexcept { return juce::jlimit (-maxAngle, maxAngle, value * maxAngle); }
    // Rounded outwards with 2 pixels to spare, so that a repaint covers the needle's soft edges.
    juce::Rectangle<int> needleBox() const { return needle.getBounds().getSmallestIntegerContainer().expanded (2); }

private:
    juce::Point<float> pivot;
    float needleTop = 0.0f, needleLength = 0.0f, maxAngle = 0.5f, widthFactor = 1.0f, cx = 0.0f;
    juce::Rectangle<float> inset;
    juce::Path outline, scale, needle;
    juce::ColourGradient background, faintNeedle, brightNeedle;
};

/** The tuner: needle meter, note name, frequency and an input-level dot. */
class PitchDetectMeter : public ParamComponent
{
public:
    PitchDetectMeter (const PitchDetectorLive& live, ModulationSlotColours& colours, int slot);

    bool update (bool force) override;
    void resized() override;
    void paint (juce::Graphics&) override;

    // Call before setBounds(): paint() reads the flag at once, but the areas follow only in
    // resized(). Nothing switches it back.
    void setCompact() { expanded = false; }
    const juce::String& getNoteText() const noexcept { return noteText; }
    const juce::String& getHzText() const noexcept { return hzText; }
    float getDotBrightness() const noexcept { return dotBrightness; }
    AnalogMeter& getMeter() noexcept { return meter; }

    static juce::String noteName (int note);

private:
    void applyNeedle();

    bool expanded = true;
    float dotBrightness = 0.0f;
    const PitchDetectorLive& live;
    // The values last shown, which update() compares with the live ones; note -1 has an empty
    // name.
    float level = 0.0f, frequency = 0.0f;
    int note = -1, cents = 0;
    bool found = false;
    ModulationSlotColours& colours;
    int slot;
    AnalogMeter meter;
    juce::Rectangle<float> centsArea, hzArea, noteArea, dotArea;
    juce::Path dot;
    juce::Colour textColour, noteColour;
    juce::String noteText, hzText;
};

namespace Modulator
{
class PitchDetectorUI : public UI
{
public:
    explicit PitchDetectorUI (const SlotData& data);

    void resized() override;

protected:
    ModulationSlotColours& colours;

public:
    ModKnob glideKnob;
    ModTextSlider glideSlider;
    BasicLabel glideLabel { "Glide", 14.0f, juce::Justification::centred };
    SidechainSelector input;
    PitchDetectMeter tuner;
    ModTextSlider rangeSlider;
    ModArrowButtons rangeArrows;
    ModTextSlider inputSlider;
    ModArrowButtons inputArrows;
};

// Replaces the layout without calling the base's resized(), so it must place or hide every child
// itself.
class PitchDetectorUICompact : public PitchDetectorUI
{
public:
    using PitchDetectorUI::PitchDetectorUI;
    void resized() override;
};

// The caller owns the panel; the choice of layout is fixed for its lifetime.
std::unique_ptr<juce::Component> createPitchDetectorPanel (const SlotData& data, bool expanded);
} // namespace Modulator
