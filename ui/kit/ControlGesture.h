#pragma once

#include "core/params/KorParam.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <vector>

/** How a control's mouse drag turns into parameter values.

    `begin` at the press opens the parameter's change gesture and records where the drag starts;
    `drag` writes each new value with `setPlainValueNotifyingHost`; `end` closes exactly the gestures
    that `begin` opened, so that the host and the undo history always see balanced gestures, whatever
    order the buttons are released in and even when the control dies in mid-drag. Every `begin` and
    `drag` does nothing while the right button is down. */
class ControlGesture
{
public:
    virtual ~ControlGesture();

    virtual void setSpeed (float newSpeed) { speed = newSpeed; }
    float getSpeed() const noexcept { return speed; }

    virtual void begin (const juce::MouseEvent& event, KorParam& param, juce::Rectangle<int> area) = 0;
    virtual void drag (const juce::MouseEvent& event, KorParam& param, bool invert) = 0;

    /** Ends the change gestures that the last `begin` opened; nothing when none is open. */
    void end();
    bool isOpen() const noexcept { return ! opened.empty(); }

protected:
    /** Opens a change gesture on `param`; a gesture still open from an earlier press is ended first. */
    void open (KorParam& param);
    void openAnother (KorParam& param);

    static bool rightButton (const juce::MouseEvent& event) noexcept { return event.mods.isRightButtonDown(); }
    static bool fine (const juce::MouseEvent& event) noexcept { return event.mods.isShiftDown(); }

    /** The drag slows down as the pointer strays sideways beyond 20 pixels from the centre line. */
    static float sidewaysDistance (const juce::MouseEvent& event, float centreX) noexcept
    {
        return std::max (0.0f, std::abs ((float) event.x - centreX) - 20.0f);
    }

    static void write (KorParam& param, float plainValue);

    float speed = 1.0f;

private:
    std::vector<KorParam*> opened;
};

/** The default: a drag up by the height of the area, on the centre line, sweeps the whole range. */
class CtrlGestVert : public ControlGesture
{
public:
    void begin (const juce::MouseEvent&, KorParam&, juce::Rectangle<int> area) override;
    void drag (const juce::MouseEvent&, KorParam&, bool invert) override;

protected:
    /** The movement of `event` since the last one, in range fractions; updates nothing. */
    float verticalDelta (const juce::MouseEvent& event) const noexcept;

    float lastY = 0.0f, invHeight = 1.0f, centreX = 0.0f;
};

/** A vertical drag that writes nothing until the pointer has moved `activationThreshold` pixels up or
    down from the press, so that a click stays a click. */
class CtrlGestVertWithButtonClick : public CtrlGestVert
{
public:
    void begin (const juce::MouseEvent&, KorParam&, juce::Rectangle<int> area) override;
    void drag (const juce::MouseEvent&, KorParam&, bool invert) override;

    /** Whether the current press has become a drag. */
    bool wasActivated() const noexcept { return active; }

    float activationThreshold = 5.0f;

private:
    float mouseDownY = 0.0f;
    bool active = false;
};

/** A vertical drag in whole steps of `stepSize` (normalised). */
class CtrlGestVertIncremental : public ControlGesture
{
public:
    explicit CtrlGestVertIncremental (float stepSize);

    void begin (const juce::MouseEvent&, KorParam&, juce::Rectangle<int> area) override;
    void drag (const juce::MouseEvent&, KorParam&, bool invert) override;

private:
    float stepSize, accumulator = 0.0f, invHeight = 1.0f, lastY = 0.0f, centreX = 0.0f;
};

/** A horizontal drag that snaps to `numCandidates` values spaced evenly through the range, one of them
    the value at the press. Dragging to the left raises the value. */
class CtrlGestHorizStep : public ControlGesture
{
public:
    explicit CtrlGestHorizStep (int numCandidates);

    void begin (const juce::MouseEvent&, KorParam&, juce::Rectangle<int> area) override;
    void drag (const juce::MouseEvent&, KorParam&, bool invert) override;

    const juce::Array<float>& getCandidates() const noexcept { return candidates; }

private:
    juce::Array<float> candidates;
    float lastX = 0.0f, invWidth = 1.0f;
    int numCandidates;
    float lastValue = 0.0f, rangeLength = 1.0f, rangeStart = 0.0f;
};

/** Drives two parameters from one drag: X with the horizontal, Y with the vertical movement (up
    raises Y), each relative to its value at the press. The parameter handed to `begin` and `drag` is
    not used. */
class CtrlGestMapXY : public ControlGesture
{
public:
    CtrlGestMapXY (KorParam* paramX, KorParam* paramY);

    void begin (const juce::MouseEvent&, KorParam&, juce::Rectangle<int> area) override;
    void drag (const juce::MouseEvent&, KorParam&, bool invert) override;

private:
    KorParam* paramX;
    KorParam* paramY;
    float startX = 0.0f, startY = 0.0f, invHeight = 1.0f, invWidth = 1.0f;
};

/** Selects a position of a stepped filter slider absolutely: the top of the area is the highest value.
    A click alone selects. */
class CtrlGestFilterVertSelect : public ControlGesture
{
public:
    void begin (const juce::MouseEvent&, KorParam&, juce::Rectangle<int> area) override;
    void drag (const juce::MouseEvent&, KorParam&, bool invert) override;

private:
    float invHeight = 1.0f, top = 0.0f;
};

/** Turns a knob by the angle of the pointer around its centre. The angle, 0 at 6 o'clock and 1 after a
    full clockwise turn, is mapped by `span` and `offset` onto the range: with 1.25 and 0.125 the range
    covers 288 degrees with the gap at the bottom, with 2 and 0.5 the upper half. With Shift the value
    moves by a tenth of the angle moved instead. */
class CtrlGestRound : public ControlGesture
{
public:
    CtrlGestRound (float span = 1.25f, float offset = 0.125f);

    void begin (const juce::MouseEvent&, KorParam&, juce::Rectangle<int> area) override;
    void drag (const juce::MouseEvent&, KorParam&, bool invert) override;

protected:
    float positionOf (const juce::MouseEvent& event) const noexcept;
    /** With Shift, the change of the value; a jump across the gap counts as none. */
    float fineStep (float position) const noexcept;
    static bool hasMoved (const juce::MouseEvent& event) noexcept
    {
        return event.getPosition() != event.getMouseDownPosition();
    }

    float centreX = 0.0f, centreY = 0.0f, lastPosition = 0.0f;
    float span, offset;
};

/** The resonance knob's turn: over the parameter's current range, which stops at 1.0 unless the filter
    type can self-oscillate. */
class CtrlGestSondrelResRound : public CtrlGestRound
{
public:
    using CtrlGestRound::CtrlGestRound;

    void drag (const juce::MouseEvent&, KorParam&, bool invert) override;
};

/** Tells its owner when a press has moved more than `threshold` pixels: a drag rather than a click. The
    owner reads the flags in its own mouse handlers. */
class DragHandler : public juce::MouseListener
{
public:
    explicit DragHandler (juce::Component& owner, int threshold = 8);
    ~DragHandler() override;

    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;

    /** Raised once per press when the threshold is passed; the owner clears it when it starts its drag. */
    bool startDragPending = false;
    bool dragging = false;
    /** Stays raised after the release, until the next press. */
    bool movedPastThreshold = false;

private:
    juce::Component& owner;
    int threshold;
};
