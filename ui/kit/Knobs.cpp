/*
 * Turns mouse drags into parameter changes through one of two gestures, and the parameter's value
 * into paths that `paint` only fills. The basic knob draws a three-quarter circle; the derived one
 * replaces that drawing with an upper half circle and adds arcs for live values read from atomics.
 * There, `update` stores the new state and then calls `valueChanged`, which rebuilds the paths
 * from it. `resized` sets the radii and areas that this rebuilding needs, so it ends with the same
 * call.
 */
#include "ui/kit/Knobs.h"

#include "dsp/blocks/Shapers.h"
#include "ui/kit/KorLnF.h"

#include <numbers>

namespace
{
constexpr auto pi = std::numbers::pi_v<float>;

void strokeInto (juce::Path& path, const juce::Path& source, const juce::PathStrokeType& stroke)
{
    juce::Path stroked;
    stroke.createStrokedPath (stroked, source);
    path = std::move (stroked);
}
} // namespace

BasicKnob::BasicKnob (KorParam& boundParam, const std::atomic<bool>* rotationRound)
    : BasicControl (boundParam), knobRotationRound (rotationRound)
{
}

ControlGesture& BasicKnob::chooseGesture()
{
    // Without a flag to read, the knob keeps to the plain gesture. With the flag set, the round
    // one also needs `hoverState` 0, unless `forceRound` lifts that condition.
    const auto round = knobRotationRound != nullptr && knobRotationRound->load (std::memory_order_relaxed);
    if (round && (hoverState == 0 || forceRound))
        return *roundGesture;
    return *gesture;
}

void BasicKnob::mouseDown (const juce::MouseEvent& event)
{
    // Returning before `endGestures` leaves a drag that is already under way with its gesture
    // open.
    if (event.mods.isRightButtonDown())
        return;

    // A second press before the release (a second touch) may choose the other gesture: the one that the
    // first press opened is closed first, so that the parameter never has two gestures open.
    endGestures();
    chooseGesture().begin (event, param, getLocalBounds());
}

void BasicKnob::mouseDrag (const juce::MouseEvent& event)
{
    chooseGesture().drag (event, param, false);
}

// Both gestures are ended because the choice may have changed since the press; `end` does nothing
// on the one that has none open.
void BasicKnob::endGestures()
{
    BasicControl::endGestures();
    roundGesture->end();
}

void BasicKnob::resized()
{
    BasicControl::resized();
    buildDefaultLook();
}

void BasicKnob::valueChanged()
{
    buildDefaultLook();
}

void BasicKnob::buildDefaultLook()
{
    const auto c = (float) getWidth() * 0.5f;
    const auto radius = 0.787f * c;
    const juce::PathStrokeType stroke (3.0f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded);

    // Arc angles run clockwise from 12 o'clock: the arc starts at 225 degrees, lower left, and
    // sweeps 270 degrees to the lower right.
    juce::Path arc;
    arc.addCentredArc (c, c, radius, radius, 1.25f * pi, 0.0f, 1.5f * pi, true);
    strokeInto (backgroundArc, arc, stroke);

    const auto v = cachedNormalised;
    // This angle starts at 3 o'clock instead, yet has to meet the arc's end: a value of 0.5 gives
    // 1.5 half turns, straight up, where the arc has also arrived after 225 + 135 = 360 degrees.
    const auto a = 0.75 + 1.5 * (double) v; // in half turns, screen y downwards
    juce::Path value;
    value.addCentredArc (c, c, radius, radius, 1.25f * pi, 0.0f, v * 1.5f * pi, true);
    value.lineTo (c + 0.6f * c * (float) fastCosine (a), c + 0.6f * c * (float) fastSine (a));
    strokeInto (valueArc, value, stroke);
}

void BasicKnob::paint (juce::Graphics& g)
{
    g.setColour (juce::Colour (0xff2f4f4f));
    g.fillPath (backgroundArc);
    g.setColour (juce::Colour (0xffadd8e6));
    g.fillPath (valueArc);

    if (! isEditorShowing())
    {
        g.setFont (12.0f);
        g.drawText (getValueText(), getLocalBounds(), juce::Justification::centred, true);
    }
}

//==============================================================================
SondrelSimpleKnob::SondrelSimpleKnob (KorParam& boundParam, const std::atomic<double>* live1,
                                      const std::atomic<double>* live2, const std::atomic<bool>* rotationRound,
                                      bool isBipolar)
    : BasicKnob (boundParam, rotationRound),
      liveA (live1),
      liveB (live2),
      liveArcStroke (isBipolar ? 2.0f : 1.0f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded),
      bipolar (isBipolar)
{
    roundGesture = std::make_unique<CtrlGestRound> (2.0f, 0.5f);
    forceRound = true;
    drawnLiveA = liveFraction (liveA);
    drawnLiveB = liveFraction (liveB);
    displayText = compactText (valueText);
}

// The live value as a share of the range's end: 50 with an end of 200 gives 0.25. The start is not
// subtracted, so a negative value keeps its sign, as the bipolar arc needs. A missing source or an
// end of 0 gives 0, which also avoids the division.
float SondrelSimpleKnob::liveFraction (const std::atomic<double>* live) const noexcept
{
    const auto end = param.getRange().endFloat;
    if (live == nullptr || end == 0.0f)
        return 0.0f;
    return (float) live->load (std::memory_order_relaxed) / end;
}

bool SondrelSimpleKnob::update (bool force)
{
    // The text follows from the value and its range, so it is formatted only when either has moved.
    const auto plain = (float) param.plain();
    const auto normalised = param.getValue();
    if (force || plain != formattedPlain || normalised != formattedNormalised)
    {
        formattedText = param.getCurrentValueAsText();
        formattedPlain = plain;
        formattedNormalised = normalised;
    }
    const auto& text = formattedText;
    const auto a = liveFraction (liveA);
    const auto b = liveFraction (liveB);

    // The text stands for the value in this test: a change too small to alter the text causes no
    // redraw by itself, unless `force` is set.
    if (! force && a == drawnLiveA && b == drawnLiveB && text == valueText)
        return false;

    drawnLiveA = a;
    drawnLiveB = b;
    cachedValue = plain;
    cachedNormalised = normalised;
    valueText = text;
    // Comes after the assignments above, because the paths and the shown text are built from them.
    valueChanged();
    return true;
}

juce::String SondrelSimpleKnob::compactText (const juce::String& text)
{
    // Closes the gap between number and unit: "12.5 dB" becomes "12.5dB". A text without digits,
    // separators or commas is only trimmed.
    const auto lastDigit = text.lastIndexOfAnyOf ("0123456789.,");
    if (lastDigit < 0)
        return text.trim();
    return text.substring (0, lastDigit + 1) + text.substring (lastDigit + 1).trim();
}

void SondrelSimpleKnob::resized()
{
    colourSlots.refreshAll();
    gestureArea = getLocalBounds();

    cx = (float) getWidth() * 0.5f;
    cy = (float) getHeight() * 0.5f;
    // The band's outer edge touches the sides of the component: with a width of 60 and a `t2` of
    // 4, `r` is 28, `rOuter` 30 and `rInner` 26.
    r = cx - t2 * 0.5f;
    rOuter = r + t2 * 0.5f;
    rInner = r - t2 * 0.5f;
    // Two live arcs of width 1 lie on either side of the centre line, one pixel away; the single
    // bipolar arc of width 2 lies on it.
    const auto e = bipolar ? 0.0f : 1.0f;
    rA = r + e;
    rB = r - e;

    textRectangle = { 0.0f, 0.75f * cy - 7.0f, (float) getWidth(), 16.0f };
    textEditor.setBounds (textRectangle.toNearestInt());
    if (auto* lookAndFeel = KorLnF::of (*this))
        textEditor.setFont (juce::Font (lookAndFeel->getDefaultTextSize()));

    // The text area is the middle half of the editor's width: an editor 60 wide at x 0 gives an
    // area 30 wide from x 15.
    const auto editor = textEditor.getBounds();
    textArea = juce::Rectangle<int> (editor.getX() + (editor.getWidth() - editor.getWidth() / 2) / 2, editor.getY(),
                                     editor.getWidth() / 2, editor.getHeight());

    juce::Path arc;
    arc.addCentredArc (cx, cy, r, r, 0.0f, -0.5f * pi, 0.5f * pi, true);
    strokeInto (backgroundArcPath, arc, { t, juce::PathStrokeType::curved, juce::PathStrokeType::rounded });

    // The knob takes the mouse only down to the bottom of the text; the empty part below the half
    // circle lets it through.
    const auto bottom = textArea->getBottom();
    hitArea = { 0, std::min (0, bottom), getWidth(), std::max (0, bottom) };

    valueChanged();
}

// Appends an arc from the knob's own angle to the live one, so `valueAngle` must be set first. A
// fraction of 0.25 ends at 22.5 degrees right of the top when bipolar, and at -45 degrees
// otherwise.
void SondrelSimpleKnob::addLiveArc (float fraction, float radius)
{
    const auto end = bipolar ? fraction * 0.5f * pi : fraction * pi - 0.5f * pi;
    juce::Path arc;
    arc.addCentredArc (cx, cy, radius, radius, 0.0f, valueAngle, end, true);

    juce::Path stroked;
    liveArcStroke.createStrokedPath (stroked, arc);
    valuePath.addPath (stroked);
}

void SondrelSimpleKnob::valueChanged()
{
    const auto v = cachedNormalised;
    valuePath.clear();

    if (bipolar)
    {
        // The middle of the range points straight up: 0.5 gives 0 and 0.75 gives 45 degrees to the
        // right.
        valueAngle = (2.0f * v - 1.0f) * 0.5f * pi;
        valuePath.startNewSubPath (cx, 0.0f);
        valuePath.lineTo (cx, t);
        // The outer arc runs out to the value and the inner one back to the top within one
        // subpath, so closing it gives a filled band without stroking.
        valuePath.addCentredArc (cx, cy, rOuter, rOuter, 0.0f, 0.0f, valueAngle, false);
        valuePath.addCentredArc (cx, cy, rInner, rInner, 0.0f, valueAngle, 0.0f, false);
        valuePath.closeSubPath();
    }
    else
    {
        valueAngle = v * pi - 0.5f * pi;
        juce::Path arc;
        // The limit keeps a value below 0 from drawing an arc backwards past the left end.
        arc.addCentredArc (cx, cy, r, r, 0.0f, -0.5f * pi, std::max (-0.5f * pi, valueAngle), true);
        strokeInto (valuePath, arc, { t, juce::PathStrokeType::curved, juce::PathStrokeType::rounded });
    }

    pointer.clear();
    // The dot is built at 12 o'clock, where `valueAngle` is 0, and then turned around the centre
    // into place.
    pointer.addEllipse (cx - t * 0.5f, 0.0f, t, t);
    pointer.applyTransform (juce::AffineTransform::rotation (valueAngle, cx, cy));
    strokeInto (pointerOutline, pointer, pointerStroke);

    // With the even-odd rule, a live arc that overlaps the value band is cut out of it and so
    // stays visible in the same colour. It is set only now because `strokeInto` replaces the whole
    // path, its winding rule included.
    valuePath.setUsingNonZeroWinding (false);
    if (bipolar)
    {
        addLiveArc (drawnLiveA, r);
    }
    else
    {
        addLiveArc (drawnLiveB, rB);
        addLiveArc (drawnLiveA, rA);
    }

    displayText = compactText (valueText);
}

void SondrelSimpleKnob::paint (juce::Graphics& g)
{
    g.setColour (colourSlots[0].withAlpha ((juce::uint8) 5));
    g.fillPath (backgroundArcPath);

    // The arc lights up only while `hoverState` is 0; state 1 highlights the text further down
    // instead.
    g.setColour (isMouseOver() && hoverState == 0 ? colourSlots[2] : colourSlots[0]);
    g.fillPath (valuePath);

    g.setColour (juce::Colours::white);
    g.fillPath (pointer);
    g.setColour (juce::Colours::black);
    g.fillPath (pointerOutline);

    // The open editor occupies the same rectangle, so the text is left out beneath it.
    if (isEditorShowing())
        return;

    // A held mouse button suppresses the highlight, so the text does not light up during a drag.
    const auto hoveringText = hoverState == 1 && ! juce::ModifierKeys::currentModifiers.isAnyMouseButtonDown();
    g.setColour (hoveringText ? colourSlots[87] : colourSlots[85]);
    g.setFont (textEditor.getFont());
    g.drawText (displayText, textEditor.getBounds(), juce::Justification::centred, true);
}

bool SondrelSimpleKnob::hitTest (int x, int y)
{
    return hitArea.contains (x, y);
}
