#pragma once

#include "ui/modulation/ModControls.h"
#include "ui/modulation/ModulatorConfig.h"
#include "ui/modulation/ModulatorUI.h"

/** The audio input of a follower or detector: notched boxes for left and right of each source, with a
    circle between them for both. A press or drag over a box or circle chooses it. */
class SidechainSelector : public BasicSlider
{
public:
    SidechainSelector (KorParam& input, ModulationSlotColours& colours, int slot, bool withOutputRow);
    ~SidechainSelector() override;

    bool update (bool force) override;
    void resized() override;
    void paint (juce::Graphics&) override;
    void mouseMove (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;

    int getHovered() const noexcept { return hovered; }
    const std::array<bool, 6>& getLit() const noexcept { return lit; }
    juce::Rectangle<float> labelArea (int cell) const { return labelRects[(size_t) cell]; }
    int numCells() const noexcept { return outputRow ? 9 : 6; }

    /** The value that each cell writes, in cell order. */
    static constexpr int cellValues[9] = { 0, 4, 1, 2, 5, 3, 6, 8, 7 };

private:
    void relight();
    void applyDrag (juce::Point<float> position);

    bool outputRow;
    int slot;
    int hovered = -1;
    std::array<bool, 6> lit {}; // In L, In R, SC L, SC R, Out L, Out R
    std::vector<juce::Path> cells;
    juce::ColourGradient selected, grey, highlight;
    juce::Colour faint;
    ModulationSlotColours& colours;
    int cachedInt = -1;
    juce::StringArray labels;
    std::vector<juce::Rectangle<float>> labelRects;
    bool gestureOpen = false;
};

/** The follower's threshold drag: finer towards the bottom of the scale, where the cubic scale is
    dense. */
class CtrlGestThresh : public CtrlGestVert
{
public:
    void drag (const juce::MouseEvent&, KorParam&, bool invert) override;
};

/** A vertical threshold bar over a track, with the live input level inside it and a marker. */
class ThresholdSlider : public BasicSlider
{
public:
    ThresholdSlider (KorParam& threshold, const std::atomic<float>* liveLevel, ModulationSlotColours& colours,
                     int slot);

    bool update (bool force) override;
    void resized() override;
    void paint (juce::Graphics&) override;
    void valueChanged() override;

    /** The y of a value 0 to 1 on the cubic scale. */
    float positionOf (float value) const noexcept;
    juce::Point<float> markerTip() const noexcept { return { (float) getWidth() * 0.5f, positionOf (cachedValue) }; }

private:
    int slot;
    juce::Colour trackColour;
    SlotLook look;
    ModulationSlotColours& colours;
    juce::Rectangle<float> track;
    juce::Path bars, marker;
    float usableHeight = 0.0f;
    static constexpr float margin = 4.0f;
    const std::atomic<float>* liveLevel;
    float cachedLevel = 0.0f;
};

/** The follower's attack and release as two curves; a horizontal drag on either sets it. */
class FollowerControl : public ParamComponent
{
public:
    FollowerControl (KorParam& attack, KorParam& release, ModulationSlotColours& colours, int slot);
    ~FollowerControl() override;

    bool update (bool force) override;
    void resized() override;
    void paint (juce::Graphics&) override;
    void mouseMove (const juce::MouseEvent&) override;
    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseDoubleClick (const juce::MouseEvent&) override;

    int getHovered() const noexcept { return hovered; }
    float getPeakX() const noexcept { return peakX; }

    float strokeWidth = 2.5f;

private:
    void buildPaths();
    KorParam* paramOf (int part) const noexcept { return part == 1 ? &attack : part == 2 ? &release : nullptr; }
    void endDrag();

    KorParam& attack;
    KorParam& release;
    int slot;
    float cachedAttack = 0.0f, cachedRelease = 0.0f;
    float attackStart = 0.0f, releaseStart = 0.0f;
    juce::Path attackPath, releasePath, areaPath;
    float peakX = 0.0f;
    int hovered = 0;
    int dragged = 0;
    int dragStartX = 0;
    bool fine = false;
    juce::ColourGradient dimStroke, dimStrokeHighlighted, normalStroke, normalStrokeHighlighted, areaFill;
    ModulationSlotColours& colours;
};

namespace Modulator
{
class EnvFollowerUI_V1 : public UI
{
public:
    EnvFollowerUI_V1 (const SlotData& data, bool withOutputRow = true);

    void resized() override;

    SidechainSelector input;
    ThresholdSlider threshold;
    FollowerControl curves;
    ModTextSlider attackText, releaseText, thresholdText;
};

class EnvFollowerUICompact_V1 : public EnvFollowerUI_V1
{
public:
    using EnvFollowerUI_V1::EnvFollowerUI_V1;
    void resized() override;
};

std::unique_ptr<juce::Component> createFollowerPanel (const SlotData& data, bool expanded);
} // namespace Modulator
