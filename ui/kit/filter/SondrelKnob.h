#pragma once

#include "core/midi/Microtuning.h"
#include "core/params/KorParamFilter.h"
#include "dsp/catalogue/FilterCatalogue.h"
#include "ui/kit/Buttons.h"
#include "ui/kit/Knobs.h"

#include <array>
#include <atomic>
#include <memory>
#include <vector>

/** The cutoff or resonance knob of the filter panel: a ring with a pointer dent, ticks that lean towards the
    value and grow near it, the value dot, and two thin arcs to the live, modulated values. Its tick count
    comes from the catalogue entry of the slot's type; a resonance knob marks the self-oscillating ticks in a
    second colour and spans the type's resonance maximum. */
class SondrelKnob : public BasicKnob
{
public:
    SondrelKnob (KorParam& param, const FilterCatalogue& catalogue, KorParam& filterType,
                 const std::atomic<double>* liveA, const std::atomic<double>* liveB,
                 const std::atomic<bool>* knobRotationRound, Microtuning& microtuning, bool resonanceRole,
                 bool compact);
    ~SondrelKnob() override;

    bool update (bool force) override;
    void timerCallback() override;
    void valueChanged() override;
    virtual void layoutRadii();
    virtual void refreshColours();
    void setTickCount (int count, int selfOscCount);

    void resized() override;
    void paint (juce::Graphics&) override;
    bool hitTest (int x, int y) override;

    int getNumTicks() const noexcept { return numTicks; }
    float getTickStrokeWidth() const noexcept { return tickStrokeWidth; }
    int getSelfOscStart() const noexcept { return selfOscStart; }
    float getNormalisedPosition() const noexcept { return cachedNormalised; }
    juce::Point<float> getDotCentre() const noexcept { return dotPath.getBounds().getCentre(); }
    const juce::Path& getLiveArcA() const noexcept { return liveArcA; }
    const juce::Path& getLiveArcB() const noexcept { return liveArcB; }

    /** The knob's angle for a position 0..1, clockwise from straight up. */
    static float angleFor (float position) noexcept;

private:
    class LayeredImage;

    void updateLiveArcs();
    static juce::Rectangle<int> areaOf (const juce::Path& arc);
    void paintUnmovingLayers (juce::Graphics&);
    void paintMovingLayers (juce::Graphics&);

    const std::atomic<double>* liveA;
    const std::atomic<double>* liveB;
    float cachedLiveA = 0.0f, cachedLiveB = 0.0f;
    std::vector<juce::Path> tickPaths;
    juce::Path dotPath, dotOutlinePath, liveArcA, liveArcB;
    juce::Rectangle<int> textBox;
    juce::Path ringPath;
    float innerRadius = 0.0f, outerRadius = 0.0f, ringWidth = 0.0f;
    int numTicks = 0;
    const float notchWidth = 0.2f;
    float tickOuterRadius = 0.0f, tickInnerRadius = 0.0f;
    const float tickLean = 0.011f;
    float centre = 0.0f;
    float tickStrokeWidth = 2.0f;
    float notchRadius = 0.0f;
    juce::ColourGradient bodyGradient;
    const juce::Colour shadowColour { 0x55000000 };
    juce::Colour textColour;
    std::array<juce::Colour, 4> bodyColours;
    int selfOscStart = 0;
    const bool resonanceRole, compact;
    juce::Path hitPath;
    float resonanceMax = 1.0f;
    const FilterCatalogue& catalogue;
    KorParam& filterType;
    int currentType = 0;
    Microtuning& microtuning;
    std::unique_ptr<TypedListener<void>> tuningListener;
    enum class Layers
    {
        all,
        unmoving,
        moving
    };
    Layers layersToPaint = Layers::all;
    bool onlyLiveArcsChanged = false; // what the last `update` found
    bool repaintingLiveArcs = false;  // while a repaint leaves the unmoving layers as they are
};

/** The ring of scale labels around a filter knob, from the catalogue entry of the slot's type. A label
    lights under the pointer, and a click on it sets the knob to that label's position. */
class SondrelRadialKnobLegend : public ParamComponent
{
public:
    SondrelRadialKnobLegend (KorParam& param, KorParam& filterType, const FilterCatalogue& catalogue);

    /** For the legend of a resonance knob: its labels become the resonance scale texts. */
    void setResonanceMode();

    bool update (bool force) override;
    void resized() override;
    void paint (juce::Graphics&) override;
    void mouseMove (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    bool hitTest (int x, int y) override;

    const juce::StringArray& getLabels() const noexcept { return labels; }
    int getHoveredIndex() const noexcept { return hoveredIndex; }
    int getSelectedIndex() const noexcept { return selectedIndex; }
    juce::Rectangle<float> getLabelBox (int index) const { return labelBoxes[(size_t) index]; }

private:
    double readValue() const noexcept;
    float top() const noexcept;
    void loadLabels();
    void findSelected();

    KorParam& param;
    KorParam& filterType;
    int currentType = 0;
    const FilterCatalogue& catalogue;
    bool resonanceMode = false;
    float cx = 0.0f, cy = 0.0f;
    int hoveredIndex = -1;
    int selectedIndex = -1;
    juce::Colour labelColour, dimColour;
    juce::ColourGradient selectedGradient, labelGradient;
    const juce::Point<float> gradientCentre { 30.0f, 20.0f };
    juce::Path ringPath;
    double cachedValue = 0.0;
    juce::StringArray labels;
    std::vector<juce::Rectangle<float>> labelBoxes;
    float outerRadius = 0.0f, innerRadius = 0.0f, labelRadius = 0.0f, angleStep = 0.0f;
    const float startAngle = -0.75f * juce::MathConstants<float>::pi;
    bool needsRefresh = false;
};

/** The phase-inversion button of a filter slot: a circle crossed by a slash. */
class SondrelPhaseButton : public BasicButton
{
public:
    using BasicButton::BasicButton;

    void resized() override;
    void paint (juce::Graphics&) override;

private:
    juce::Path iconPath;
};
