/*
 * Turns mouse drags into parameter changes, framed by begin and end messages so that the host sees
 * one edit. `begin` records the starting position and scale and opens the parameter, `drag`
 * computes a new value and writes it, and `end` closes whatever is open. A press with the right
 * button opens nothing, and the drags that follow it are then ignored. Some gestures add each
 * movement to the current value, while others derive the value from the pointer's place or from
 * its distance to the press. A separate handler at the end only detects when a press has become a
 * drag.
 */
#include "ui/kit/ControlGesture.h"

#include "core/params/KorParamFilter.h"
#include "ui/kit/ParamComponent.h"

#include <cmath>

ControlGesture::~ControlGesture()
{
    // Closes the change gesture if the object is replaced in the middle of a drag; otherwise the
    // host would be left with a begin that has no end. The opened parameters must therefore
    // outlive this object.
    end();
}

void ControlGesture::open (KorParam& param)
{
    // Ends a gesture still open from an earlier press, so begins and ends stay paired.
    end();
    openAnother (param);
}

void ControlGesture::openAnother (KorParam& param)
{
    opened.push_back (&param);
    param.beginChangeGesture();
}

void ControlGesture::end()
{
    for (auto* param : opened)
        param->endChangeGesture();
    // Emptying the list makes a second `end` harmless, which the destructor relies on after a
    // normal release.
    opened.clear();
}

void ControlGesture::write (KorParam& param, float plainValue)
{
    param.setPlainValueNotifyingHost (clampToRange (param, plainValue));
}

//==============================================================================
void CtrlGestVert::begin (const juce::MouseEvent& event, KorParam& param, juce::Rectangle<int> area)
{
    if (rightButton (event))
        return;

    lastY = (float) event.y;
    centreX = (float) (area.getX() + area.getWidth() / 2);
    // The inverse turns pixels into fractions of the control's height, so the area must not be
    // empty.
    invHeight = 1.0f / (float) area.getHeight();
    open (param);
}

float CtrlGestVert::verticalDelta (const juce::MouseEvent& event) const noexcept
{
    const auto fineFactor = fine (event) ? 0.01f : 1.0f;
    // Upward movement is positive. With a height of 100 and a speed of 1, moving up 10 pixels
    // gives 0.1, or 0.001 in fine mode. A sideways distance of 50 divides by 2.5 and leaves 0.04,
    // so pulling away from the centre slows the drag.
    return (lastY - (float) event.y) * speed * fineFactor * invHeight
           / (sidewaysDistance (event, centreX) * 0.03f + 1.0f);
}

void CtrlGestVert::drag (const juce::MouseEvent& event, KorParam& param, bool invert)
{
    if (rightButton (event) || ! isOpen())
        return;

    const auto delta = verticalDelta (event) * (invert ? -1.0f : 1.0f);
    write (param, delta * param.getRange().lengthFloat + (float) param.plain());
    // Moves on with each event, even when the value is held at the end of its range, so turning
    // back takes effect at once.
    lastY = (float) event.y;
}

void CtrlGestVertWithButtonClick::begin (const juce::MouseEvent& event, KorParam& param, juce::Rectangle<int> area)
{
    if (rightButton (event))
        return;

    CtrlGestVert::begin (event, param, area);
    mouseDownY = (float) event.y;
    // Writing starts only after the pointer has gone far enough from the press, so a plain click
    // changes no value.
    active = false;
}

void CtrlGestVertWithButtonClick::drag (const juce::MouseEvent& event, KorParam& param, bool)
{
    if (rightButton (event) || ! isOpen())
        return;

    // Measured from the press, not from the last event, and never reset during the drag: returning
    // to the starting point keeps the gesture active.
    if (std::abs ((float) event.y - mouseDownY) >= activationThreshold)
        active = true;

    if (active)
        write (param, verticalDelta (event) * param.getRange().lengthFloat + (float) param.plain());

    // Follows the pointer while still inactive too, so the movement spent reaching the threshold
    // is not applied as a jump.
    lastY = (float) event.y;
}

//==============================================================================
CtrlGestVertIncremental::CtrlGestVertIncremental (float normalisedStep) : stepSize (normalisedStep) {}

void CtrlGestVertIncremental::begin (const juce::MouseEvent& event, KorParam& param, juce::Rectangle<int> area)
{
    if (rightButton (event))
        return;

    lastY = (float) event.y;
    centreX = (float) (area.getX() + area.getWidth() / 2);
    invHeight = 1.0f / (float) area.getHeight();
    accumulator = 0.0f;
    open (param);
}

void CtrlGestVertIncremental::drag (const juce::MouseEvent& event, KorParam& param, bool)
{
    if (rightButton (event) || ! isOpen())
        return;

    const auto fineFactor = fine (event) ? 0.1f : 1.0f;
    accumulator +=
        (lastY - (float) event.y) * fineFactor * invHeight / (sidewaysDistance (event, centreX) * 0.1f + 1.0f);

    // Speed lowers the movement needed per step rather than enlarging the step. With a `stepSize`
    // of 0.1 and a speed of 2, a step takes 0.05 of the height.
    const auto threshold = stepSize / speed;
    if (std::abs (accumulator) > threshold)
    {
        // The cast drops the fraction towards zero, which works in both directions. An accumulated
        // 0.12 at a threshold of 0.05 gives 2 steps, and the 0.02 left over counts towards the
        // next one.
        const auto steps = (float) (int) (accumulator / threshold);
        write (param, steps * stepSize * param.getRange().lengthFloat + (float) param.plain());
        accumulator -= steps * threshold;
    }

    lastY = (float) event.y;
}

//==============================================================================
CtrlGestHorizStep::CtrlGestHorizStep (int count) : numCandidates (std::max (1, count)) {}

void CtrlGestHorizStep::begin (const juce::MouseEvent& event, KorParam& param, juce::Rectangle<int> area)
{
    if (rightButton (event))
        return;

    const auto& range = param.getRange();
    lastX = (float) event.x;
    lastValue = (float) param.plain();
    rangeStart = (float) range.start;
    rangeLength = (float) range.length;
    invWidth = 1.0f / (float) area.getWidth();

    // The grid runs through the current value.
    const auto step = rangeLength / (float) numCandidates;
    // The offset of the value within one step. For a range of 0 to 1, four candidates and a value
    // of 0.6, the step is 0.25 and the phase 0.1, giving 0.1, 0.35, 0.6 and 0.85. They are added
    // in rising order, which the binary search in `drag` needs.
    const auto phase = std::fmod (lastValue - rangeStart, step);
    candidates.clearQuick();
    for (int i = 0; i < numCandidates; ++i)
        candidates.add (clampToRange (param, (float) i * step + phase + rangeStart));

    open (param);
}

void CtrlGestHorizStep::drag (const juce::MouseEvent& event, KorParam& param, bool)
{
    if (rightButton (event) || ! isOpen() || candidates.isEmpty())
        return;

    const auto fineFactor = fine (event) ? 0.1f : 1.0f;
    const auto target = (lastX - (float) event.x) * speed * fineFactor * invWidth * param.getRange().lengthFloat
                        + (float) param.plain();

    const auto* first = candidates.begin();
    const auto* last = candidates.end();
    // Finds the first candidate not below the target, then compares it with the one before. A
    // target of 0.5 between 0.35 and 0.6 picks 0.6; a tie goes to the lower one. Targets beyond
    // either end take the end candidate, so no pointer leaves the list.
    const auto* above = std::lower_bound (first, last, target);
    const auto* nearest = above == last                                ? last - 1
                          : above == first                             ? first
                          : (target - *(above - 1) <= *above - target) ? above - 1
                                                                       : above;

    const auto chosen = clampToRange (param, *nearest);
    // `lastX` moves only when a new value is chosen, so small movements add up until they reach
    // the next candidate.
    if (chosen != lastValue)
    {
        param.setPlainValueNotifyingHost (chosen);
        lastValue = chosen;
        lastX = (float) event.x;
    }
}

//==============================================================================
CtrlGestMapXY::CtrlGestMapXY (KorParam* x, KorParam* y) : paramX (x), paramY (y) {}

void CtrlGestMapXY::begin (const juce::MouseEvent& event, KorParam&, juce::Rectangle<int> area)
{
    if (rightButton (event))
        return;

    invWidth = 1.0f / (float) area.getWidth();
    invHeight = 1.0f / (float) area.getHeight();
    open (*paramX);
    // Must not be `open`, which would end the gesture just begun on the first parameter.
    openAnother (*paramY);
    startX = paramX->getValue();
    startY = paramY->getValue();
}

void CtrlGestMapXY::drag (const juce::MouseEvent& event, KorParam&, bool)
{
    if (rightButton (event) || ! isOpen())
        return;

    // Measured from the press, so values depend on where the pointer is, not on its path, and an
    // overshoot has to be travelled back. With a width of 200, a start of 0.25 and 50 pixels to
    // the right, the fraction is 0.5.
    const auto moved = event.position - event.mouseDownPosition;
    const auto& rangeX = paramX->getRange();
    const auto& rangeY = paramY->getRange();

    write (*paramX, (float) ((moved.x * invWidth + startX) * rangeX.length + rangeX.start));
    write (*paramY, (float) ((startY - moved.y * invHeight) * rangeY.length + rangeY.start));
}

//==============================================================================
void CtrlGestFilterVertSelect::begin (const juce::MouseEvent& event, KorParam& param, juce::Rectangle<int> area)
{
    if (rightButton (event))
        return;

    top = (float) area.getY();
    invHeight = 1.0f / (float) area.getHeight();
    open (param);
    // Selects at the press itself. It has to follow `open`, since `drag` does nothing while no
    // gesture is open.
    drag (event, param, false);
}

void CtrlGestFilterVertSelect::drag (const juce::MouseEvent& event, KorParam& param, bool)
{
    if (rightButton (event) || ! isOpen())
        return;

    auto* filterParam = dynamic_cast<KorParamFilter*> (&param);
    if (filterParam == nullptr)
        return;

    // The top of the area is 1 and the bottom 0: at a height of 200, 50 pixels down gives 0.75
    // before snapping. Positions outside are held at the ends.
    const auto selected = filterParam->snapToStep (std::clamp (1.0f - ((float) event.y - top) * invHeight, 0.0f, 1.0f));
    param.setValue (selected);
    param.sendValueChangedMessageToListeners (selected);
}

//==============================================================================
CtrlGestRound::CtrlGestRound (float spanOfRange, float offsetOfRange) : span (spanOfRange), offset (offsetOfRange) {}

float CtrlGestRound::positionOf (const juce::MouseEvent& event) const noexcept
{
    // The swapped arguments measure the angle clockwise from the top, and the factor is one over
    // two pi. The top gives 0.5, the right 0.75 and the left 0.25; the jump between 0 and 1 lies
    // at the bottom.
    const auto turn = std::atan2 ((float) event.x - centreX, centreY - (float) event.y) * 0.15915494f + 0.5f;
    return turn * span - offset;
}

float CtrlGestRound::fineStep (float position) const noexcept
{
    const auto step = (position - lastPosition) * 0.1f;
    // Drops large steps, which come from crossing the jump at the bottom. With a span of 1, going
    // from 0.98 to 0.02 gives -0.096 and is ignored.
    return step > -0.08f && step < 0.08f ? step : 0.0f;
}

void CtrlGestRound::begin (const juce::MouseEvent& event, KorParam& param, juce::Rectangle<int> area)
{
    if (rightButton (event))
        return;

    centreX = (float) (area.getX() + area.getWidth() / 2);
    centreY = (float) (area.getY() + area.getHeight() / 2);
    lastPosition = positionOf (event);
    open (param);
}

void CtrlGestRound::drag (const juce::MouseEvent& event, KorParam& param, bool)
{
    if (rightButton (event) || ! isOpen() || ! hasMoved (event))
        return;

    const auto position = positionOf (event);
    // A normal drag sets the value to the pointer's angle, while a fine one adds to the current
    // value.
    const auto normalised = fine (event) ? param.getValue() + fineStep (position) : position;
    const auto& range = param.getRange();

    write (param, (float) (normalised * range.length + range.start));
    // Kept up in normal drags as well, so switching to fine mode midway starts from the present
    // angle.
    lastPosition = position;
}

void CtrlGestSondrelResRound::drag (const juce::MouseEvent& event, KorParam& param, bool)
{
    if (rightButton (event) || ! isOpen() || ! hasMoved (event))
        return;

    auto low = (float) param.getRange().start;
    auto high = (float) param.getRange().end;
    auto fineBase = 0.0f;

    if (const auto* resonance = dynamic_cast<const KorParamFilterRes*> (&param))
    {
        low = 0.0f;
        // The dial spans 0 to the parameter's current limit instead of its full range: with a
        // limit of 0.8, a position of 0.5 writes 0.4 and one past 1 is held at 0.8.
        high = resonance->getLimitEnd();
        fineBase = std::clamp ((float) param.plain() / high, 0.0f, 1.0f);
    }

    const auto position = positionOf (event);
    const auto proportion = fine (event) ? fineBase + fineStep (position) : position;
    const auto plainValue = (high - low) * proportion + low;

    param.setPlainValueNotifyingHost (plainValue > low ? std::min (plainValue, high) : low);
    lastPosition = position;
}

//==============================================================================
DragHandler::DragHandler (juce::Component& ownerToWatch, int pixels) : owner (ownerToWatch), threshold (pixels)
{
    // The false leaves out events of nested children. The owner must outlive this handler, whose
    // destructor unregisters from it.
    owner.addMouseListener (this, false);
}

DragHandler::~DragHandler()
{
    owner.removeMouseListener (this);
}

void DragHandler::mouseDown (const juce::MouseEvent&)
{
    startDragPending = dragging = movedPastThreshold = false;
}

void DragHandler::mouseDrag (const juce::MouseEvent& event)
{
    const auto distance = juce::roundToInt (event.position.getDistanceFrom (event.mouseDownPosition));
    // Fires once per press. The distance is rounded first, so with a threshold of 5, 5.4 pixels is
    // not yet a drag and 5.6 is.
    if (distance > threshold && ! movedPastThreshold)
        startDragPending = dragging = movedPastThreshold = true;
}

void DragHandler::mouseUp (const juce::MouseEvent&)
{
    // `movedPastThreshold` stays set until the next press, so it still tells after the release
    // whether there was a drag.
    startDragPending = dragging = false;
}
