#pragma once

#include "core/params/KorParamFilter.h"
#include "ui/kit/BasicControl.h"
#include "ui/kit/TextSliders.h"

#include <atomic>
#include <memory>
#include <vector>

/** A vertical slider for a filter-slot parameter whose meaning follows the slot's filter type: a bar (from the
    bottom, or from the centre when bipolar) or a column of dots the value snaps to, two thin lines to the live,
    modulated values, and a thumb drawn from a picture. Its range, steps and bipolarity come from the
    parameter's current descriptor. */
class SondrelSlider : public BasicControl
{
public:
    SondrelSlider (KorParamFilter& param, const std::atomic<double>* liveA, const std::atomic<double>* liveB);

    void setStepMode (int stepCount, bool bipolar);

    bool update (bool force) override;
    void valueChanged() override;
    void resized() override;
    void paint (juce::Graphics&) override;
    bool hitTest (int x, int y) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;

    float getPosition() const noexcept { return position; }
    const juce::Path& getFillPath() const noexcept { return fillPath; }
    const juce::Path& getTrackPath() const noexcept { return trackPath; }
    const juce::Path& getPillPath() const noexcept { return thumb.pillPath; }
    juce::Rectangle<float> getThumbBounds() const noexcept { return thumb.bounds; }

    /** The range of the travel: the parameter's own, 0 to 1 or -1 to 1, whatever the value reads as. */
    KorParamRange currentRange() const noexcept;

private:
    struct Thumb
    {
        juce::Rectangle<float> bounds { 0.0f, 0.0f, 34.0f, 27.0f };
        juce::Image thumbImage;
        float pillLength = 1.0f;
        float lastValue = -1.0f;
        bool bipolar = false;
        bool stepped = false;
        juce::Path pillPath, outlinePath;
        juce::Colour pillColour, outlineColour;
    };

    KorParamFilter& filterParam;
    const std::atomic<double>* liveA;
    const std::atomic<double>* liveB;
    float cachedLiveA = 0.0f, cachedLiveB = 0.0f;
    float position = 0.0f; ///< the normalised position, snapped in stepped mode
    juce::Path fillPath, trackPath;
    juce::Rectangle<float> dragArea, trackRect;
    juce::Rectangle<int> hitRect;
    Thumb thumb;
    float strokeWidth = 1.0f;
    int numSteps = 0;
    bool barBipolar = false;
    CtrlGestFilterVertSelect selectGesture;
    ScrollHandler wheel;
};

/** The column of value labels beside a slider, one per non-empty scale text of its descriptor, each with a
    pointer mark. The label nearest the pointer lights; a click sets the slider to that label's value. */
class SondrelSliderLegend : public ParamComponent
{
public:
    SondrelSliderLegend (KorParamFilter& param, bool markersOnRight);

    /** Re-reads the descriptor's scale texts; on every change of filter type. */
    void rebuildEntries();

    bool update (bool force) override;
    void resized() override;
    void paint (juce::Graphics&) override;
    void mouseMove (const juce::MouseEvent&) override;
    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;

    struct Entry
    {
        float value;
        int index;
        juce::Rectangle<float> bounds;
        juce::String text;
        bool markersOnRight;
        juce::Rectangle<float> textArea;
        juce::Path markerPath;
        juce::GlyphArrangement glyphs;
    };

    const std::vector<std::unique_ptr<Entry>>& getEntries() const noexcept { return entries; }
    int getSelectedIndex() const noexcept { return selectedIndex; }
    int getHoveredIndex() const noexcept { return hoveredIndex; }

private:
    void findSelected();

    KorParamFilter& param;
    float cachedValue = 0.0f;
    int selectedIndex = -1, hoveredIndex = -1;
    juce::StringArray texts;
    std::vector<std::unique_ptr<Entry>> entries;
    const bool markersOnRight;
};

/** The cutoff's coarse shift in semitones, its text over its whole bounds. */
class SondrelCoarseTextSlider : public CoarseTextSlider
{
public:
    using CoarseTextSlider::CoarseTextSlider;
    void resized() override;
};

/** The cutoff's fine shift in cents, its text over its whole bounds. */
class SondrelFineTextSlider : public FineTextSlider
{
public:
    using FineTextSlider::FineTextSlider;
    void resized() override;
};
