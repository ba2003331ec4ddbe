/*
 * Builds a draggable popup that holds one vertical amount slider for each slot that is powered,
 * connected and not the destination's own. A slider copies its parameters into cached values,
 * texts and flags in update(), turns these into paths in valueChanged(), and paints from the paths
 * alone. Mouse handlers reduce a position to a zone and write to the left or the right parameter,
 * depending on whether the stereo mode links the two sides. The popup settles which slots to show
 * once, in its constructor, because the body width, the close tab and the slider places all follow
 * from that count.
 */
#include "ui/modulation/amount/ModulationPopup.h"

#include "ui/editor/popup/PopupDisplay.h"
#include "ui/kit/KorLnF.h"
#include "ui/modulation/amount/ColourSteps.h"

#include <cmath>

namespace
{
/** 255 - (255 - c) x 0.625 on each of red, green and blue. */
juce::Colour lightened (juce::Colour c)
{
    return ColourSteps::lightened (c, 5, 8);
}

/** Each of red, green and blue divided by 1.3. */
juce::Colour darkened (juce::Colour c)
{
    return ColourSteps::darkened (c, 10, 13);
}

/** An offset from the middle line that is not zero is at least one pixel. */
float atLeastOnePixel (float offset)
{
    // With a half height of 63, an amount of 0.01 gives 0.63 and is widened to 1, so a small
    // amount stays visible. Exactly 0 passes through unchanged, which valueChanged() relies on to
    // tell zero from nearly zero.
    if (0.0f < std::abs (offset) && std::abs (offset) < 1.0f)
        return offset < 0.0f ? -1.0f : 1.0f;
    return offset;
}

/** A value text with its sign flipped: the right channel of linked stereo. */
juce::String negatedText (const juce::String& text)
{
    // "-12.5" becomes "12.5" and "12.5" becomes "-12.5".
    if (text.startsWithChar ('-'))
        return text.substring (1);
    // A text without a digit from 1 to 9 is a zero such as "0.0", and it stays as it is so that
    // "-0.0" is not shown.
    if (text.isEmpty() || text.retainCharacters ("123456789").isEmpty())
        return text;
    return "-" + text;
}
} // namespace

//==============================================================================
ModulationMeter::ModulationMeter (const std::atomic<float>* liveValue, ModulationSlotColours::Pair meterColours)
    : value (liveValue), colours (meterColours)
{
    // The meter lies on top of the slider's bar, so clicks have to pass through it to the slider.
    setInterceptsMouseClicks (false, false);
    // The first reading is taken here, so the meter does not have to wait for a timer tick to show
    // the current value.
    if (value != nullptr)
        timerCallback();
}

void ModulationMeter::timerCallback()
{
    if (value == nullptr)
        return;

    // The live value can be written by another thread while this reads it; a relaxed load is
    // enough because no other data depends on it. Limiting to -1..1 keeps the bar inside the
    // meter.
    const auto v = juce::jlimit (-1.0f, 1.0f, value->load (std::memory_order_relaxed));
    if (v != lastValue)
    {
        lastValue = v;
        repaint();
    }
}

void ModulationMeter::resized()
{
    const auto w = (float) getWidth();
    const auto h = (float) getHeight();
    upperHalf = { 0.0f, 0.0f, w, h * 0.5f };
    lowerHalf = { 0.0f, h * 0.5f, w, h - h * 0.5f };
}

// Draws a bar mirrored about the middle and clips it to the half that matches the sign, so that
// only the outer end looks rounded. At height 126 and value 0.5 the offset is 62 x 0.5 = 31, the
// bar runs from 32 to 94, and the upper half shows 32 to 63. At 0 the bar has no height and
// nothing appears.
void ModulationMeter::paint (juce::Graphics& g)
{
    const auto w = (float) getWidth();
    const auto h = (float) getHeight();
    const auto off = (h * 0.5f - 1.0f) * lastValue;
    const auto middle = std::floor (h / 2.0f);

    juce::Graphics::ScopedSaveState saved (g);
    g.reduceClipRegion ((off > 0.0f ? upperHalf : lowerHalf).toNearestInt());
    // The gradient spans the full height, so the colour at a given level does not change with the
    // value.
    g.setGradientFill (juce::ColourGradient::vertical (colours[0], 0.0f, colours[1], h));
    const auto top = juce::jmin (middle - off, middle + off);
    g.fillRoundedRectangle (0.0f, top, w, std::abs (2.0f * off), 1.0f);
}

//==============================================================================
ModulationSliderStereo::ModulationSliderStereo (KorParam& leftAmount, KorParam& rightAmount,
                                                KorParamStereoMod* stereoMode,
                                                const ModulationSlotColours& colourRecord, int slotIndex,
                                                const std::array<juce::String, ModulationSources::numSlots>& names,
                                                const std::atomic<float>* liveValue, KorParam* midSideSwitch)
    : BasicControl (leftAmount),
      slot (slotIndex),
      colours (&colourRecord),
      stereoModeParam (stereoMode),
      midSideParam (midSideSwitch),
      noStereoMode (stereoMode == nullptr),
      hasMeter (liveValue != nullptr),
      slotNames (names),
      rightParam (rightAmount),
      lastRightValue (valueBeforeReset),
      rightGesture (std::make_unique<CtrlGestVert>())
{
    const auto& entry = colours->slots[(size_t) slot];
    barTopColour = entry.gradientTop[0];
    barBottomColour = entry.gradientBottom[0];

    // Shift-wheel moves a fiftieth of the range, the plain wheel a fifth.
    scrollHandler.stepped = false;
    scrollHandler.coarseStep = 0.2f;
    scrollHandler.fineStep = 0.02f;

    if (hasMeter)
    {
        // The meter keeps the pointer to the live value and reads it for as long as it exists, so
        // the value has to outlive the slider.
        meter = std::make_unique<ModulationMeter> (liveValue, entry.meterColours);
        addAndMakeVisible (*meter);
    }

    for (auto* editor : { static_cast<juce::TextEditor*> (&textEditor), static_cast<juce::TextEditor*> (&rightEditor) })
    {
        editor->setColour (juce::TextEditor::textColourId, entry.textColour);
        editor->setColour (juce::TextEditor::highlightColourId, entry.textColour);
        editor->setColour (juce::CaretComponent::caretColourId, entry.textColour);
        // Background and outlines are transparent because paint() draws the track, and the texts
        // too while no editor is open.
        editor->setColour (juce::TextEditor::backgroundColourId, juce::Colours::transparentBlack);
        editor->setColour (juce::TextEditor::outlineColourId, juce::Colours::transparentBlack);
        editor->setColour (juce::TextEditor::focusedOutlineColourId, juce::Colours::transparentBlack);
        editor->setFont (juce::Font (13.0f));
        editor->setJustification (juce::Justification::centred);
        // The editor takes ownership of the filter (the true argument), so the filter is not
        // deleted here.
        editor->setInputFilter (new juce::TextEditor::LengthAndCharacterRestriction (64, "-0123456789. "), true);
    }
    rightEditor.setBorder ({ 0, 0, 0, 0 });
    rightEditor.addListener (this);

    hoverState = zoneNone;
    // Forced, because the cached values are not filled yet and a comparison with them could skip
    // the first fill.
    update (true);
}

// Ends the gestures as well, so that a slider destroyed in the middle of a drag does not leave a
// parameter gesture open.
ModulationSliderStereo::~ModulationSliderStereo()
{
    rightEditor.removeListener (this);
    endGestures();
}

// The right channel has a gesture of its own beside the one in the base, and a drag may have used
// either, so both are ended.
void ModulationSliderStereo::endGestures()
{
    BasicControl::endGestures();
    rightGesture->end();
}

// Pulls the parameters, mode and slot name into the cached state and returns whether anything
// differed. Mode 0 gives one bar, mode 1 a right side that mirrors the left (0.3 shows as -0.3),
// and any other mode two independent sides. Without a change nothing is laid out or repainted,
// unless `force` is set.
bool ModulationSliderStereo::update (bool force)
{
    const auto modeValue = stereoModeParam != nullptr ? readIndex (*stereoModeParam) : 0;
    const auto newStereo = modeValue != 0;
    const auto newLinked = modeValue == 1;
    const auto newShowRight = newStereo && ! newLinked;
    const auto newMidSide = midSideParam != nullptr && midSideParam->plain() > 0.5;
    const auto newName = slotNames[(size_t) slot];
    const auto left = (float) param.plain();
    const auto right = newLinked ? -left : (float) rightParam.plain();

    if (! force && left == cachedValue && right == rightValue && newStereo == stereo && newLinked == linked
        && newShowRight == showRight && newMidSide == midSide && newName == shortName)
        return false;

    stereo = newStereo;
    linked = newLinked;
    showRight = newShowRight;
    midSide = newMidSide;
    shortName = newName;

    cachedValue = left;
    cachedNormalised = param.getValue();
    valueText = param.getCurrentValueAsText();

    if (linked)
    {
        rightValue = -left;
        // The right parameter is not consulted while linked, so its normalised value and text are
        // derived from the left ones.
        rightNormalised = param.normalise (rightValue);
        rightText = negatedText (valueText);
    }
    else
    {
        rightValue = (float) rightParam.plain();
        rightNormalised = rightParam.getValue();
        rightText = rightParam.getCurrentValueAsText();
    }

    // Slots count from 0 inside and from 1 on screen: slot 0 named "Env" is titled "ENV 1".
    title = shortName.toUpperCase() + " " + juce::String (slot + 1);
    unlinked = stereo && ! linked;
    valueChanged();
    return true;
}

// Sets the fixed frame of the slider: title at 0 to 20, bar at 20 to 148, texts below. Only the
// height is checked; the positions do not scale with the size.
void ModulationSliderStereo::resized()
{
    if (getHeight() <= 1)
        return;

    titleArea = { 0, 0, 35, 20 };
    barArea = { 0.0f, 20.0f, 35.0f, 128.0f };
    auto bars = barArea;
    // The meter takes a 5 px strip at the left, which leaves a value area of 28 px instead of 33.
    if (hasMeter)
        bars.removeFromLeft (5.0f);
    valueArea = bars.reduced (1.0f);
    gestureArea = barArea.toNearestInt();

    // Top 21 and height 126 match the value area, so the meter's middle sits level with the
    // slider's zero line.
    if (meter != nullptr)
        meter->setBounds ((int) barArea.getX() + 2, (int) barArea.getY() + 1, 2, (int) barArea.getHeight() - 2);

    // All paths derive from valueArea, so they have to be rebuilt after it is set.
    valueChanged();
    repaint();
}

// Rebuilds every path from valueArea and the cached values. Each bar is drawn mirrored about the
// zero line at y = 84 and clipped to one side: an amount of 0.5 gives an offset of 31.5, a bar
// from 52.5 to 115.5, and a visible part from 52.5 to 84. The clip keeps the end at the zero line
// square.
void ModulationSliderStereo::valueChanged()
{
    const auto V = valueArea;
    const auto cy = V.getY() + V.getHeight() / 2.0f;
    const auto half = V.getHeight() / 2.0f;

    outerFrame.clear();
    outerFrame.addRoundedRectangle (barArea, 5.0f);
    innerTrack.clear();
    innerTrack.addRoundedRectangle (V, 4.0f);

    leftTrackHalf.clear();
    leftTrackHalf.addRectangle (V.getX(), V.getY(), stereo ? V.getWidth() / 2.0f : V.getWidth(), V.getHeight());
    rightTrackHalf.clear();
    rightTrackHalf.addRectangle (V.getX() + V.getWidth() / 2.0f, V.getY(), V.getWidth() / 2.0f, V.getHeight());

    const auto offL = atLeastOnePixel (half * cachedValue);
    // Each bar stops half a pixel short of the middle, which leaves a 1 px gap between them: with
    // the middle at 20 the left one ends at 19.5 and the right one starts at 20.5.
    const auto leftEnd = stereo ? V.getX() + V.getWidth() / 2.0f - 0.5f : V.getRight();
    leftBar.clear();
    leftBar.addRoundedRectangle (V.getX(), cy - std::abs (offL), leftEnd - V.getX(), 2.0f * std::abs (offL), 2.0f);
    leftBarClip.clear();
    if (offL > 0.0f)
        leftBarClip.addRectangle (V.getX(), V.getY(), leftEnd - V.getX(), cy - V.getY());
    else
        leftBarClip.addRectangle (V.getX(), cy, leftEnd - V.getX(), V.getBottom() - cy);

    const auto offR = atLeastOnePixel (half * rightValue);
    const auto rightStart = V.getX() + V.getWidth() / 2.0f + 0.5f;
    rightBar.clear();
    rightBar.addRoundedRectangle (rightStart, cy - std::abs (offR), V.getRight() - rightStart, 2.0f * std::abs (offR),
                                  2.0f);
    rightBarClip.clear();
    const auto clipStart = V.getX() + V.getWidth() / 2.0f;
    if (offR > 0.0f)
        rightBarClip.addRectangle (clipStart, V.getY(), V.getRight() - clipStart, cy - V.getY());
    else
        rightBarClip.addRectangle (clipStart, cy, V.getRight() - clipStart, V.getBottom() - cy);

    // The text areas depend on the stereo state, which may have changed along with the value.
    layOutText();

    zeroLine.clear();
    zeroLine.addRectangle (V.getX(), cy - 0.5f, V.getWidth(), 1.0f);
    // The exact comparison works because atLeastOnePixel() lets only a true zero through as 0. The
    // right side counts only in stereo.
    isZero = offL == 0.0f && (! stereo || offR == 0.0f);
    repaint();
}

// Places the texts, the channel labels and the mode dots below the bar. With a meter the value
// area is 28 px wide, so the labels get 35 - 28 + 2 = 9 px and the texts the remaining 26. Without
// a stereo mode the text takes the full 35.
void ModulationSliderStereo::layOutText()
{
    const auto V = valueArea;
    const auto labelWidth = (int) (35.0f - V.getWidth() + 2.0f);
    const juce::Rectangle<int> labels (-1, 148, labelWidth, 30);
    upperLabel = labels.withHeight (15);
    lowerLabel = labels.withTrimmedTop (15);

    textArea = noStereoMode ? juce::Rectangle<int> (0, 148, 35, 30)
                            : juce::Rectangle<int> ((int) V.getX() + 1, 148, 35 - labelWidth, 30);

    if (showRight)
    {
        textEditor.setBounds (textArea.withHeight (15));
        rightEditor.setBounds (textArea.withTrimmedTop (15));
    }
    else
    {
        textEditor.setBounds (textArea);
        // Empty bounds contain no point, so zoneAt() cannot report the right text while it is not
        // shown.
        rightEditor.setBounds ({});
    }
    // The qualified name reaches the base's textArea, which gets the left editor's row alone when
    // two rows are shown.
    this->BasicControl::textArea = textEditor.getBounds();

    // Cleared before the early return, so that a slider without a stereo mode has no dots and no
    // clickable mode area.
    modeDots.clear();
    modeArea = {};
    if (noStereoMode)
        return;

    modeArea = { textArea.getX(), 178, textArea.getWidth(), 20 };
    const auto y = (float) modeArea.getCentreY() - 6.0f;
    // The dots are 10 px wide, so `room` is the range their left edge can move in. At a width of
    // 26 it is 16: mode 0 centres one dot at +8, mode 1 overlaps two at +5.6 and +10.4, and mode 2
    // sets two edge to edge at +3 and +13.
    const auto room = (float) modeArea.getWidth() - 10.0f;
    const auto x0 = (float) modeArea.getX();
    const auto mode = stereoModeParam != nullptr ? readIndex (*stereoModeParam) : 0;

    if (mode == 0)
        modeDots.addEllipse (x0 + room / 2.0f, y, 10.0f, 10.0f);
    else if (mode == 1)
    {
        modeDots.addEllipse (x0 + 0.35f * room, y, 10.0f, 10.0f);
        modeDots.addEllipse (x0 + 0.65f * room, y, 10.0f, 10.0f);
    }
    else if (mode == 2)
    {
        modeDots.addEllipse (x0 + room / 2.0f + 5.0f, y, 10.0f, 10.0f);
        modeDots.addEllipse (x0 + room / 2.0f - 5.0f, y, 10.0f, 10.0f);
    }
}

// Paints from the back to the front: frame, track halves, bars, zero line, then the texts. The
// inner block clips to the rounded track, and each bar has a nested clip so that one bar's half
// does not cut the other.
void ModulationSliderStereo::paint (juce::Graphics& g)
{
    const auto& entry = colours->slots[(size_t) slot];
    const auto V = valueArea;

    g.setColour (colours->sliderFrame);
    g.fillPath (outerFrame);

    {
        juce::Graphics::ScopedSaveState saved (g);
        g.reduceClipRegion (innerTrack);

        const juce::ColourGradient track (entry.trackColours[0], 0.0f, V.getY(), entry.trackColours[1], 0.0f,
                                          V.getBottom(), false);
        const juce::ColourGradient dark (darkened (entry.trackColours[0]), 0.0f, V.getY(),
                                         darkened (entry.trackColours[1]), 0.0f, V.getBottom(), false);

        if (stereo)
        {
            g.setGradientFill (hoverState == zoneRightBar ? dark : track);
            g.fillPath (rightTrackHalf);
        }
        // Without stereo the left half spans the whole width, so a hover still recorded for the
        // right bar has to darken it as well.
        const auto leftHovered = hoverState == zoneLeftBar || (! stereo && hoverState == zoneRightBar);
        g.setGradientFill (leftHovered ? dark : track);
        g.fillPath (leftTrackHalf);

        // The gradient runs over the whole track, not over the bar, so a longer bar reveals more
        // of it instead of stretching it.
        g.setGradientFill (
            juce::ColourGradient (barTopColour, 0.0f, V.getY(), barBottomColour, 0.0f, V.getBottom(), false));
        if (stereo)
        {
            juce::Graphics::ScopedSaveState clip (g);
            g.reduceClipRegion (rightBarClip);
            g.fillPath (rightBar);
        }
        {
            juce::Graphics::ScopedSaveState clip (g);
            g.reduceClipRegion (leftBarClip);
            g.fillPath (leftBar);
        }

        if (isZero)
        {
            const auto alpha = juce::jlimit (0, 255, juce::roundToInt (colours->zeroLineAlpha * 255.0f));
            g.setColour (barTopColour.withAlpha ((juce::uint8) alpha));
            g.fillPath (zeroLine);
        }
    }

    g.setFont (13.0f);
    // The painted text gives way to the open editor, which has a transparent background and would
    // otherwise show both.
    if (! isEditorShowing())
    {
        g.setColour (hoverState == zoneLeftText ? lightened (entry.textColour) : entry.textColour);
        g.drawText (valueText, textEditor.getBounds(), juce::Justification::centred, true);
    }

    if (showRight && ! noStereoMode && ! isRightEditorShowing())
    {
        g.setColour (hoverState == zoneRightText ? lightened (entry.textColour) : entry.textColour);
        g.drawText (rightText, rightEditor.getBounds(), juce::Justification::centred, true);
    }

    if (! noStereoMode && showRight)
    {
        g.setColour (entry.labelColour);
        g.drawText (midSide ? "M" : "L", upperLabel, juce::Justification::centred, false);
        g.drawText (midSide ? "S" : "R", lowerLabel, juce::Justification::centred, false);
    }

    g.setColour (entry.titleColour);
    g.setFont (12.0f);
    g.drawText (title, titleArea, juce::Justification::centred, true);

    if (! noStereoMode)
    {
        g.setColour (hoverState == zoneModeSelector ? lightened (entry.modeColour) : entry.modeColour);
        g.strokePath (modeDots,
                      juce::PathStrokeType (2.0f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
    }
}

// Maps a point to a zone using the current layout. The right bar is reported only in stereo, so
// mode 0 yields the left bar across the whole width.
int ModulationSliderStereo::zoneAt (juce::Point<int> p) const
{
    if (barArea.toNearestInt().contains (p))
        return stereo && p.x >= getWidth() / 2 ? zoneRightBar : zoneLeftBar;
    if (textEditor.getBounds().contains (p))
        return zoneLeftText;
    if (rightEditor.getBounds().contains (p))
        return zoneRightText;
    if (modeArea.contains (p))
        return zoneModeSelector;
    return zoneNone;
}

void ModulationSliderStereo::mouseMove (const juce::MouseEvent& event)
{
    if (const auto zone = zoneAt (event.getPosition()); zone != zoneNone)
        hoverState = zone;
    repaint();
}

void ModulationSliderStereo::mouseDown (const juce::MouseEvent& event)
{
    // Reset before the right-button check, so that a drag following a right press finds no zone to
    // act on.
    pressedZone = zoneNone;
    if (event.mods.isRightButtonDown())
        return;

    // A press outside every zone (the title, the label column) acts on nothing, whatever was hovered last.
    hoverState = zoneAt (event.getPosition());
    pressedZone = hoverState;
    const auto area = barArea.toNearestInt();

    if (hoverState == zoneLeftBar)
        gesture->begin (event, param, area);
    else if (hoverState == zoneRightBar)
    {
        // While linked, the right bar has no parameter of its own to move: it shows the left one
        // negated, so the left gesture is used.
        if (unlinked)
            rightGesture->begin (event, rightParam, area);
        else
            gesture->begin (event, param, area);
    }
    else if (hoverState == zoneModeSelector && stereoModeParam != nullptr)
    {
        // Steps to the next mode and wraps at the end of the parameter's range: with a range of 0
        // to 2 the clicks give 0, 1, 2, 0.
        auto next = readIndex (*stereoModeParam) + 1;
        if (next > (int) stereoModeParam->getRange().end)
            next = (int) stereoModeParam->getRange().start;
        stereoModeParam->setPlainValueAsGesture ((float) next);
        // update() comes first, because the layout in resized() reads the stereo flags it sets.
        update (true);
        resized();
    }
    repaint();
}

// Follows pressedZone rather than the zone under the pointer, so a drag keeps its channel after
// the pointer leaves the bar.
void ModulationSliderStereo::mouseDrag (const juce::MouseEvent& event)
{
    if (event.mods.isRightButtonDown())
        return;

    if (pressedZone == zoneLeftBar)
        gesture->drag (event, param, false);
    else if (pressedZone == zoneRightBar)
    {
        if (unlinked)
            rightGesture->drag (event, rightParam, false);
        else
            gesture->drag (event, param, true);
    }
}

void ModulationSliderStereo::mouseUp (const juce::MouseEvent&)
{
    endGestures();
    pressedZone = zoneNone;
}

// Swaps between the default and a remembered value. With default 0 and value 0.4, the first call
// stores 0.4 and sets 0, the second sets 0.4 again. The left and right channels pass separate
// stores, so they do not overwrite each other.
void ModulationSliderStereo::toggleDefault (KorParam& target, float& lastValue)
{
    if (target.plain() == target.plainDefault())
        target.setPlainValueAsGesture (lastValue);
    else
    {
        lastValue = (float) target.plain();
        target.setPlainValueAsGesture ((float) target.plainDefault());
    }
}

// On a text it opens an editor, on a bar it toggles the default. The unlinked right bar is tested
// before the general case, so that a linked right bar falls through to the left parameter.
void ModulationSliderStereo::mouseDoubleClick (const juce::MouseEvent& event)
{
    const auto zone = zoneAt (event.getPosition());

    if (zone == zoneLeftText)
        openEditor (valueText);
    else if (zone == zoneRightText && showRight)
    {
        rightEditor.setVisible (true);
        // Return and Escape remove the editor from its parent, so it has to be added again each
        // time it opens.
        addAndMakeVisible (rightEditor);
        rightEditor.setText (rightText, false);
        // Keyboard focus can only be taken by a component that is showing.
        if (rightEditor.isShowing())
            rightEditor.grabKeyboardFocus();
        rightEditor.selectAll();
        repaint();
    }
    else if (zone == zoneRightBar && unlinked)
        toggleDefault (rightParam, lastRightValue);
    else if (zone == zoneLeftBar || zone == zoneRightBar)
        toggleDefault (param, valueBeforeReset);
}

// Chooses the parameter as the drag does: the right one when unlinked, otherwise the left, with
// the flag set for the mirrored bar. The wheel over any other zone does nothing.
void ModulationSliderStereo::mouseWheelMove (const juce::MouseEvent& event, const juce::MouseWheelDetails& wheel)
{
    const auto zone = zoneAt (event.getPosition());
    if (zone == zoneRightBar && unlinked)
        scrollHandler.wheelMoved (event, wheel, rightParam, false);
    else if (zone == zoneRightBar && linked)
        scrollHandler.wheelMoved (event, wheel, param, true);
    else if (zone == zoneLeftBar || zone == zoneRightBar)
        scrollHandler.wheelMoved (event, wheel, param, false);
}

// Text with no usable character leaves the parameter as it was.
void ModulationSliderStereo::writeTyped (KorParam& target, const juce::String& text)
{
    const auto typed = text.retainCharacters (typedCharacters);
    if (typed.isEmpty())
        return;

    const auto& range = target.getRange();
    // getValueForText() gives a normalised value, which is scaled back to the plain range: in a
    // range of -1 to 1, 0.75 becomes 0.75 x 2 - 1 = 0.5. The result is then limited to the range.
    const auto plain = target.getValueForText (typed) * range.lengthFloat + range.startFloat;
    target.setPlainValueAsGesture (juce::jlimit (range.startFloat, range.endFloat, plain));
}

// Writes the text before the editor goes, because losing focus takes the Escape path, which
// discards it.
void ModulationSliderStereo::textEditorReturnKeyPressed (juce::TextEditor& editor)
{
    if (&editor == &rightEditor)
    {
        writeTyped (unlinked ? rightParam : param, editor.getText());
        removeChildComponent (&rightEditor);
        repaint();
        return;
    }

    writeTyped (param, editor.getText());
    closeEditor();
}

void ModulationSliderStereo::textEditorEscapeKeyPressed (juce::TextEditor& editor)
{
    if (&editor == &rightEditor)
    {
        removeChildComponent (&rightEditor);
        repaint();
        return;
    }
    closeEditor();
}

// Clicking elsewhere cancels the edit; only Return commits it.
void ModulationSliderStereo::textEditorFocusLost (juce::TextEditor& editor)
{
    textEditorEscapeKeyPressed (editor);
}

//==============================================================================
ModulationPopup::ModulationPopup (const juce::String& popupName, const ModulationSources& sources,
                                  const ModulationSlotColours& colourRecord,
                                  const std::array<juce::String, ModulationSources::numSlots>& slotNames, int ownSlot,
                                  bool isMono)
    : name (popupName), sliderLength (isMono ? 176 : 196), mono (isMono), colours (colourRecord)
{
    setName (popupName);

    // The power switches count as they stand when the popup opens.
    std::array<bool, ModulationSources::numSlots> shown {};
    for (int s = 0; s < ModulationSources::numSlots; ++s)
    {
        const auto& pair = sources.amounts[(size_t) s];
        // A slot needs a left amount to count as connected; the right one may be null.
        shown[(size_t) s] = s != ownSlot && pair[0] != nullptr && sources.isPowered (s);
        shownCount += shown[(size_t) s] ? 1 : 0;
    }

    // One or two sliders give a body only 65 or 110 px wide, so the close button moves to a tab
    // beside it.
    closeTab = shownCount < 3;
    // Needs shownCount, and has to run before the shapes below, which are built from `body`.
    layOutAreas();

    const auto B = body;
    shadowShape.addRoundedRectangle (4.0f, 4.0f, B.getWidth(), B.getHeight(), 5.0f);

    if (closeTab)
    {
        const auto w = B.getWidth();
        // The tab reaches 10 px into the body and is painted over it with the same gradient, which
        // hides the body's outline where the two join.
        tabShape.addRoundedRectangle (w - 10.0f, 0.0f, 34.0f, 24.0f, 5.0f);
        shadowShape.addPath (tabShape, juce::AffineTransform::translation (4.0f, 4.0f));

        juce::Path outline;
        // Open on the left, where the tab meets the body. The half-pixel coordinates let a 1 px
        // stroke cover whole pixels.
        outline.startNewSubPath (w - 10.0f, 0.5f);
        outline.lineTo (w + 18.5f, 0.5f);
        outline.quadraticTo (w + 23.5f, 0.5f, w + 23.5f, 5.5f);
        outline.lineTo (w + 23.5f, 18.5f);
        outline.quadraticTo (w + 23.5f, 23.5f, w + 18.5f, 23.5f);
        outline.lineTo (w - 1.0f, 23.5f);
        juce::PathStrokeType (1.0f, juce::PathStrokeType::mitered, juce::PathStrokeType::butt)
            .createStrokedPath (tabOutline, outline);
        closeButton.setBounds ((int) w + 4, 4, 16, 16);
    }
    else
    {
        closeButton.setBounds ((int) B.getWidth() - 20, 4, 16, 16);
    }

    closeButton.setInset (4.0f);
    closeButton.addListener (this);
    addAndMakeVisible (closeButton);

    // The extra 24 px hold the tab; without them the close button, which ends 20 px past the body,
    // would be cut off.
    setSize (margin + (int) B.getWidth() + (closeTab ? 24 : 0), margin + (int) B.getHeight());

    // Counts places, not slots, so the sliders stand without holes: slots 0 and 3 take places 0
    // and 1.
    int index = 0;
    for (int s = 0; s < ModulationSources::numSlots; ++s)
    {
        if (! shown[(size_t) s])
            continue;

        const auto& pair = sources.amounts[(size_t) s];
        // The slider holds a reference for the right channel, so a missing right parameter is
        // replaced by the left one. The mono form passes no mode either, so its slider stays a
        // single bar.
        auto* right = pair[1] != nullptr ? pair[1] : pair[0];
        auto* mode = mono ? nullptr : sources.stereoModes[(size_t) s];
        auto& slider = sliders[(size_t) s];
        slider = std::make_unique<ModulationSliderStereo> (*pair[0], *right, mode, colourRecord, s, slotNames,
                                                           sources.liveValues[(size_t) s], sources.midSide);
        addAndMakeVisible (*slider);
        slider->setBounds (sliderAreas[(size_t) index++].toNearestInt());
    }
}

ModulationPopup::~ModulationPopup()
{
    closeButton.removeListener (this);
}

// Places are 45 px apart: a 35 px slider and a 10 px space. For two sliders they start at x = 15
// and 60, in an inner area 102 px wide and a body 110 px wide. Places are computed for every slot,
// though only the first shownCount are used.
void ModulationPopup::layOutAreas()
{
    const auto L = (float) sliderLength;
    const auto n = (float) shownCount;
    for (int i = 0; i < ModulationSources::numSlots; ++i)
        sliderAreas[(size_t) i] =
            juce::Rectangle<float> (10.0f + 45.0f * (float) i, 0.0f, 35.0f, L).translated (5.0f, 24.0f);

    innerArea = { 4.0f, 23.0f, 45.0f * n + 12.0f, L + 2.0f };
    body = { 0.0f, 0.0f, 45.0f * n + 20.0f, L + 29.0f };
}

void ModulationPopup::resized()
{
    layOutAreas();
    const auto h = (float) getHeight();
    const auto& bodyColours = colours.popupBodyColours;
    const auto& innerColours = colours.popupInnerColours;

    if (colours.verticalGradients)
    {
        bodyGradient = juce::ColourGradient (bodyColours[0], 0.0f, 0.0f, bodyColours[2], 0.0f, h, false);
        bodyGradient.addColour (0.84, bodyColours[1]);
        innerGradient = juce::ColourGradient (innerColours[0], 0.0f, 0.0f, innerColours[1], 0.0f, h, false);
        // The stop at 0.84 has the same colour as the end, so the lowest 16% is flat.
        innerGradient.addColour (0.84, innerColours[1]);
    }
    else
    {
        bodyGradient = juce::ColourGradient (bodyColours[0], 0.0f, 0.0f, bodyColours[2], (float) getWidth(), h, false);
        bodyGradient.addColour (0.19, bodyColours[1]);
        innerGradient =
            juce::ColourGradient (innerColours[0], 0.0f, 0.0f, innerColours[1], 0.0f, innerArea.getHeight(), false);
    }

    titleArea = { body.getX() + 1.0f + gap / 2.0f, body.getY() + 2.0f, body.getWidth() - gap - 1.0f, 22.0f };

    // Emptied first, since each resize would otherwise add another set of ticks.
    tickShapes.clear();
    // Lines 1 px thick centred on the sliders' zero line, as that line is drawn.
    const auto zeroY = sliderAreas[0].getY() + 84.0f;
    for (int i = 0; i < shownCount; ++i)
    {
        const auto& area = sliderAreas[(size_t) i];
        juce::Path ticks;
        ticks.addRectangle (area.getX() - 7.0f, zeroY - 0.5f, 4.0f, 1.0f);
        ticks.addRectangle (area.getRight() + 3.0f, zeroY - 0.5f, 4.0f, 1.0f);
        tickShapes.push_back (ticks);
    }
}

void ModulationPopup::paint (juce::Graphics& g)
{
    g.setColour (juce::Colour (0x33000000));
    g.fillPath (shadowShape);

    // A 1 px outline is made by filling the shape in the outline colour and then filling it again
    // 1 px smaller.
    g.setColour (colours.popupOutline);
    g.fillRoundedRectangle (body, 5.0f);
    g.setGradientFill (bodyGradient);
    g.fillRoundedRectangle (body.reduced (1.0f), 5.0f);

    if (closeTab)
    {
        g.setGradientFill (bodyGradient);
        g.fillPath (tabShape);
        g.setColour (colours.popupOutline);
        g.fillPath (tabOutline);
    }

    g.setColour (colours.popupInnerOutline);
    g.fillRoundedRectangle (innerArea, 5.0f);
    g.setGradientFill (innerGradient);
    g.fillRoundedRectangle (innerArea.reduced (1.0f), 5.0f);

    auto textSize = 13.0f;
    if (auto* lnf = dynamic_cast<KorLnF*> (&getLookAndFeel()))
        textSize = lnf->getDefaultTextSize();
    // A single slider leaves the title the narrowest body, so the text shrinks: 13 becomes about
    // 11.8.
    if (shownCount == 1)
        textSize /= 1.1f;
    g.setColour (juce::Colours::white);
    g.setFont (textSize);
    g.drawText (getTitle(), titleArea, juce::Justification::centred, true);

    g.setColour (colours.popupTick);
    for (const auto& ticks : tickShapes)
        g.fillPath (ticks);
}

void ModulationPopup::parentHierarchyChanged()
{
    // Looked up again on each change of parent; it is null outside a PopupDisplay, and mouseDrag()
    // checks for that.
    popupDisplay = findParentComponentOfClass<PopupDisplay>();
}

void ModulationPopup::mouseDown (const juce::MouseEvent&)
{
    // The drag adds its total offset to this start, so rounding errors do not build up from one
    // event to the next.
    dragStart = getPosition();
}

void ModulationPopup::mouseDrag (const juce::MouseEvent& event)
{
    // The offset in the parent's units: a scaled editor moves the pointer further on screen than the popup moves.
    const auto inParent = [this] (juce::Point<int> onScreen)
    {
        auto* parent = getParentComponent();
        return parent != nullptr ? parent->getLocalPoint (nullptr, onScreen) : onScreen;
    };
    auto position = dragStart + (inParent (event.getScreenPosition()) - inParent (event.getMouseDownScreenPosition()));
    if (popupDisplay != nullptr)
    {
        // The inner jmax keeps the upper limit from falling below 0 when the popup is wider than
        // the display: 300 - 340 gives 0, which pins it to the left edge. With 600 and 200, x may
        // run from 0 to 400.
        position.x = juce::jlimit (0, juce::jmax (0, popupDisplay->getWidth() - getWidth()), position.x);
        position.y = juce::jlimit (0, juce::jmax (0, popupDisplay->getHeight() - getHeight()), position.y);
    }
    setTopLeftPosition (position);
    // The shadow is told separately, after the move, so that it follows the new position.
    if (popupDisplay != nullptr)
        popupDisplay->getShadow().followComponent (*this);
}

void ModulationPopup::buttonClicked (juce::Button*)
{
    // Without a launcher the click has no effect.
    if (auto* launcher = findPopupDisplayLauncher (*this))
        launcher->popupDisplay.closePopup();
}
