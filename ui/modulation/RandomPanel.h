/*
 * Declares the random slot's preview, its division dashes, a thin rule and the panels that hold
 * them. RandomUI_V2 owns the controls as members and wires them to the slot's parameters, while
 * its two subclasses inherit the constructor and add only a layout. createRandomPanel() hands
 * either one out as a plain component. Parameters, colours and the live count are held by
 * reference or pointer and are not owned here.
 */
#pragma once

#include "ui/modulation/ModControls.h"
#include "ui/modulation/ModToggles.h"
#include "ui/modulation/ModulatorConfig.h"
#include "ui/modulation/ModulatorUI.h"

/** A preview of the random line: as many steps as the rate gives, bending into each level as the
    glide says. Dragging it sideways steps the rate, up and down sets the glide. */
class RandomUIDisplay : public ParamComponent
{
public:
    RandomUIDisplay (KorParam& glide, KorParam& rate, ModulationSlotColours& colours, int slot);
    ~RandomUIDisplay() override;

    bool update (bool force) override;
    void resized() override;
    void paint (juce::Graphics&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;

    // Maps a rate of 0 to 1 onto 1 to 27 steps: 0 gives 1, 0.5 gives 1 + 13 = 14, and 27 needs the
    // full 1. The clamp keeps the index into preview in range even for a rate outside 0 to 1.
    int stepCount() const noexcept { return 1 + (int) std::floor (26.0f * juce::jlimit (0.0f, 1.0f, rate)); }
    const juce::Path& getArea() const noexcept { return areaPath; }

    /** The fixed levels of the preview, one per step. */
    static constexpr float preview[27] = { 0.741079f, 0.338856f,  0.0f,      1.0f,       0.483516f,  0.0903944f,
                                           0.800886f, 0.459785f,  0.78506f,  0.975243f,  0.0835671f, 0.697487f,
                                           0.633397f, 0.0949809f, 0.480198f, 0.0809928f, 0.439187f,  0.974771f,
                                           0.619758f, 0.578731f,  0.668736f, 0.578368f,  0.0191403f, 0.687056f,
                                           0.781967f, 0.641283f,  0.583099f };

private:
    void buildPaths();

    // The 27 here, the factor 26 in stepCount() and the length of preview belong together; a step
    // count above the table's length would read past its end.
    CtrlGestHorizStep rateGesture { 27 };
    CtrlGestVert glideGesture;
    KorParam& glideParam;
    KorParam& rateParam;
    juce::Path strokePath, areaPath;
    // Values the current paths were built from, so update() can tell whether either has moved.
    float glide = -1.0f, rate = -1.0f;
    juce::Rectangle<int> gestureArea;
    float strokeWidth = 1.5f;
    juce::ColourGradient strokeNormal, strokeHighlighted, areaNormal, areaHighlighted;
    int slot;
    ModulationSlotColours& colours;
    bool pressed = false;
};

/** Dashes for the live number of divisions. */
class RandomUIDivisionDisplay : public TimerComponent
{
public:
    RandomUIDivisionDisplay (const std::atomic<int>* liveCount, int slot, ModulationSlotColours& colours);

    void timerCallback() override;
    void resized() override;
    void paint (juce::Graphics&) override;

    // Dashes made by the last layout, which can be fewer than the live count when the width is too
    // small.
    int dashCount() const noexcept { return dashes; }

private:
    const std::atomic<int>* liveCount;
    // Count the dashes were last built for; the timer compares against it to avoid needless
    // rebuilds.
    int shownCount = 0;
    int slot;
    ModulationSlotColours& colours;
    juce::Path dashPath;
    juce::Colour colour;
    int dashes = 0;
};

/** A faint rule that joins two controls. */
class RandomUILine : public juce::Component
{
public:
    void resized() override;
    void paint (juce::Graphics&) override;

    // Transparent until a layout sets it, so until then the rule doesn't show.
    juce::Colour colour = juce::Colours::transparentBlack;

private:
    juce::Path path;
};

namespace Modulator
{
class RandomUI_V2 : public UI
{
public:
    explicit RandomUI_V2 (const SlotData& data);

    RandomUIDisplay display;
    RandomUIDivisionDisplay divisions;
    RandomUILine firstLine, secondLine;
    RetriggerToggleButton retrigger;
    TempoToggleButton tempo;
    UnipolarToggleButton unipolar;
    ModTextSliderTempoRate rateSlider;
    ModTextSlider glideSlider, rhythmSlider, divisionSlider, quantizeSlider, rangeSlider;
    ModKnob rateKnob, glideKnob, rhythmKnob, divisionKnob, quantizeKnob, rangeKnob;

protected:
    ModulationSlotColours& colours;

public:
    /** Modulates the rate from the other slots. */
    std::unique_ptr<ModulationButton> rateMod;
};

class RandomUIExpanded_V2 : public RandomUI_V2
{
public:
    using RandomUI_V2::RandomUI_V2;
    void resized() override;
};

class RandomUICompact_V2 : public RandomUI_V2
{
public:
    using RandomUI_V2::RandomUI_V2;
    void resized() override;
};

std::unique_ptr<juce::Component> createRandomPanel (const SlotData& data, bool expanded);
} // namespace Modulator
