#pragma once

#include "ui/kit/BasicControl.h"

#include <atomic>

/** A control that turns by the angle of the pointer around its centre while the knob-rotation
    preference is round (and the press is on the body, not the value text), or by the control base's
    vertical drag otherwise. The preference is read at every press and drag. */
class BasicKnob : public BasicControl
{
public:
    BasicKnob (KorParam& param, const std::atomic<bool>* knobRotationRound);

    void resized() override;
    void paint (juce::Graphics&) override;
    void valueChanged() override;

    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;

protected:
    void endGestures() override;
    ControlGesture& chooseGesture();

    const std::atomic<bool>* knobRotationRound;
    std::unique_ptr<CtrlGestRound> roundGesture = std::make_unique<CtrlGestRound> (1.25f, 0.125f);
    /** Turns by angle wherever the press lands, the value text included. */
    bool forceRound = false;

private:
    void buildDefaultLook();

    juce::Path backgroundArc, valueArc;
};

/** The half-circle knob of the bottom bar and the filter panel. Besides its value it draws the two live,
    modulated values as thin arcs that cancel where they overlap the value band. */
class SondrelSimpleKnob : public BasicKnob
{
public:
    SondrelSimpleKnob (KorParam& param, const std::atomic<double>* liveA, const std::atomic<double>* liveB,
                       const std::atomic<bool>* knobRotationRound, bool bipolar);

    bool update (bool force) override;
    void valueChanged() override;
    void resized() override;
    void paint (juce::Graphics&) override;
    bool hitTest (int x, int y) override;

    /** The value text without the blank between number and unit ("50.0 %" shows "50.0%"). */
    static juce::String compactText (const juce::String& valueText);

    const juce::String& getDisplayText() const noexcept { return displayText; }

private:
    float liveFraction (const std::atomic<double>* live) const noexcept;
    void addLiveArc (float fraction, float radius);

    const std::atomic<double>* liveA;
    const std::atomic<double>* liveB;
    float drawnLiveA = 0.0f, drawnLiveB = 0.0f;
    float formattedPlain = 0.0f, formattedNormalised = 0.0f; ///< the value that `formattedText` was made from
    juce::String formattedText;
    juce::Path valuePath, backgroundArcPath, pointer, pointerOutline;
    juce::PathStrokeType pointerStroke { 1.0f, juce::PathStrokeType::curved, juce::PathStrokeType::butt };
    juce::PathStrokeType liveArcStroke;
    juce::Rectangle<float> textRectangle;
    float cx = 0.0f, cy = 0.0f;
    static constexpr float t = 5.0f, t2 = 5.0f;
    float r = 0.0f, rA = 0.0f, rB = 0.0f, rOuter = 0.0f, rInner = 0.0f;
    float valueAngle = 0.0f;
    juce::String displayText;
    bool bipolar;
    juce::Rectangle<int> hitArea;
};
