/*
 * Implements the knob, text slider, icon button and arrow pair that edit a modulator's parameters
 * in the slot's colours. In each, resized() works out geometry and colours and paint() only uses
 * them, so a changed flag such as dimmed shows after the next resized(). During a drag the base
 * class moves the parameter first, then SteppedDrag puts a stepped one back on a step. Clicks,
 * arrows and typed text go through modControlValue instead.
 */
#include "ui/modulation/ModControls.h"

#include "ui/kit/KorLnF.h"

namespace
{
constexpr float pi = juce::MathConstants<float>::pi;

float mainTextSize (juce::Component& component)
{
    if (auto* lnf = KorLnF::of (component))
        return lnf->getDefaultTextSize();
    return 13.0f;
}
} // namespace

// Counts steps from the start of the range, rounds to the nearest and converts back. With a range
// of 0 to 1 and 5 steps the step size is 0.25, so 0.6 gives 2.4, rounds to index 2 and returns
// 0.5.
float modControlValue (const KorParam& param, float plainValue) noexcept
{
    const auto clamped = clampToRange (param, plainValue);
    const auto steps = param.getNumSteps();
    // Besides marking a continuous parameter, this keeps steps - 1 below from being zero.
    if (steps < 2)
        return clamped;

    const auto& range = param.getRange();
    const auto stepSize = range.lengthFloat / (float) (steps - 1);
    const auto index = std::round ((clamped - range.startFloat) / stepSize);
    // Multiplying back can land a rounding error past the end of the range, hence the second
    // clamp.
    return clampToRange (param, range.startFloat + index * stepSize);
}

// Takes the gesture's move out of the parameter and into the running total. With steps of 1, a
// start at 3 and moves of 0.3, the first event makes the total 3.3 and writes 3 back; the second
// makes it 3.6 and writes 4; the third makes it 3.9 and stays at 4.
void SteppedDrag::follow (KorParam& param, float before)
{
    if (param.getNumSteps() < 2)
        return;
    const auto now = (float) param.plain();
    // Clamping the total stops it from running on past an end, so dragging back takes effect at
    // once.
    value = clampToRange (param, value + (now - before));
    // Written in the gesture that the press opened.
    if (const auto snapped = modControlValue (param, value); snapped != now)
        param.setPlainValueNotifyingHost (snapped);
}

//==============================================================================
ModKnob::ModKnob (KorParam& boundParam, ModulationSlotColours& slotColours, int slotIndex,
                  const std::atomic<bool>* rotationRound, int origin)
    : BasicKnob (boundParam, rotationRound), colours (slotColours), slot (slotIndex), ringOrigin (origin)
{
    gesture->setSpeed (1.0f / 6.0f);
}

void ModKnob::resized()
{
    // Past BasicKnob on purpose: this knob paints its own look, not the default one.
    BasicControl::resized(); // NOLINT(bugprone-parent-virtual-call)
    // No text entry: the whole knob is its body.
    textArea = juce::Rectangle<int>();
    textEditor.setBounds ({});

    look = SlotLook::build (colours, slot, (float) getHeight(), dimmed);
    auto track = colours.slots[(size_t) slot].gradientBottom[0];
    if (dimmed)
        track = SlotLook::desaturate (track);
    trackColour = track.withAlpha (SlotLook::dimAlpha);
}

// Angles run from 0 to 1.5 pi along the ring. The minimum and maximum keep the range ordered when
// the value lies below the origin: from the centre, a normalised 0.25 gives 0.375 pi to 0.75 pi.
// paint() works out the same start itself, so the two must change together.
juce::Range<float> ModKnob::valueArcAngles() const noexcept
{
    const auto start = ringOrigin == fromMaximum ? 1.5f * pi : ringOrigin == fromCentre ? 0.75f * pi : 0.0f;
    return { std::min (start, cachedNormalised * 1.5f * pi), std::max (start, cachedNormalised * 1.5f * pi) };
}

juce::Point<float> ModKnob::pointerPosition() const noexcept
{
    const auto r = (float) getWidth() * 0.5f;
    const auto q = 0.787f * r;
    const auto angle = pi * (1.5f * cachedNormalised + 0.75f);
    return { r + std::cos (angle) * 0.8f * q, r + std::sin (angle) * 0.8f * q };
}

void ModKnob::paint (juce::Graphics& g)
{
    const auto r = (float) getWidth() * 0.5f;
    const auto q = 0.787f * r;
    // addCentredArc measures clockwise from twelve o'clock, so 1.25 pi puts the ring's zero at the
    // lower left and leaves the gap at the bottom. It is a quarter turn more than the 0.75 pi in
    // pointerPosition(), which measures from the x axis.
    const auto rotation = 1.25f * pi;

    juce::Path track;
    track.addCentredArc (r, r, q, q, rotation, 0.0f, 1.5f * pi, true);
    g.setColour (trackColour);
    g.strokePath (track, { 1.5f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded });

    g.setGradientFill (isMouseOverOrDragging() ? look.highlighted : look.normal);

    const auto start = ringOrigin == fromMaximum ? 1.5f * pi : ringOrigin == fromCentre ? 0.75f * pi : 0.0f;
    const auto end = cachedNormalised * 1.5f * pi;
    // With the value on the origin the arc has no length, so only the track and pointer are drawn.
    if (std::abs (end - start) > 1.0e-4f)
    {
        juce::Path arc;
        arc.addCentredArc (r, r, q, q, rotation, start, end, true);
        g.strokePath (arc, { 2.0f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded });
    }

    juce::Path pointer;
    // The tip sits at 0, 0, so the rotation turns the triangle about its tip and the translation
    // then puts that tip exactly on pointerPosition(). At a normalised 0.5 the rotation is zero
    // and it points up.
    pointer.addTriangle (0.0f, 0.0f, -3.0f, 3.9f, 3.0f, 3.9f);
    const auto at = pointerPosition();
    pointer.applyTransform (
        juce::AffineTransform::rotation (cachedNormalised * 1.5f * pi - 0.75f * pi).translated (at.x, at.y));
    g.fillPath (pointer);
}

void ModKnob::mouseDown (const juce::MouseEvent& event)
{
    // Restarts the total at the present value; one left over from an earlier drag would make the
    // knob jump.
    steppedDrag.start (param);
    BasicKnob::mouseDown (event);
}

void ModKnob::mouseDrag (const juce::MouseEvent& event)
{
    // Has to be read before the base class moves the parameter. Read afterwards, the difference
    // would be zero and a stepped knob would never leave its step.
    const auto before = (float) param.plain();
    BasicKnob::mouseDrag (event);
    if (! event.mods.isRightButtonDown())
        steppedDrag.follow (param, before);
}

//==============================================================================
ModTextSlider::ModTextSlider (KorParam& boundParam, ModulationSlotColours& slotColours, int slotIndex)
    : TextSlider (boundParam), colours (slotColours), slot (slotIndex), label (boundParam.getLabel())
{
}

// Stepping on release needs both this gesture type and the flag, while the double-click looks at
// the flag alone.
void ModTextSlider::useClickGesture()
{
    setGesture (std::make_unique<CtrlGestVertWithButtonClick>());
    clickStepping = true;
}

void ModTextSlider::useIncrementalGesture()
{
    // The floor of 2 keeps a parameter that reports no steps from dividing by zero.
    const auto steps = std::max (2, param.getNumSteps());
    setGesture (std::make_unique<CtrlGestVertIncremental> (1.0f / (float) steps));
}

void ModTextSlider::resized()
{
    const auto w = getWidth();
    const auto h = getHeight();
    if (h <= 1)
        return;

    look = SlotLook::build (colours, slot, (float) h, dimmed);
    // The selection is a box in the slot's colour; its text takes the look-and-feel's colour for selected text.
    for (const int id : { (int) juce::TextEditor::textColourId, (int) juce::TextEditor::highlightColourId,
                          (int) juce::CaretComponent::caretColourId })
        textEditor.setColour (id, look.normalColour);
    textEditor.setColour (juce::TextEditor::backgroundColourId, juce::Colours::transparentBlack);
    textEditor.setColour (juce::TextEditor::outlineColourId, juce::Colours::transparentBlack);
    textEditor.setColour (juce::TextEditor::focusedOutlineColourId, juce::Colours::transparentBlack);
    textEditor.setFont (juce::Font (mainTextSize (*this)));

    if (labelHidden)
    {
        labelArea = {};
        editorArea = getLocalBounds();
    }
    else
    {
        // The editor takes what the halving leaves over, so an odd height has no gap: 25 px splits
        // into 12 and 13.
        labelArea = { 0, 0, w, std::max (0, h / 2) };
        editorArea = { 0, h / 2, w, std::max (0, h - h / 2) };
    }
    textEditor.setBounds (editorArea);
    textArea = editorArea;
    nameArea = labelArea;
    gestureArea = { 0, -100, w, 200 };
}

void ModTextSlider::paint (juce::Graphics& g)
{
    g.setFont (juce::Font (mainTextSize (*this)));
    g.setColour (isMouseOverOrDragging() ? look.highlightedColour : look.normalColour);
    if (! labelHidden)
        g.drawText (label, labelArea, juce::Justification::centred, false);
    // The editor's background is transparent, so value text drawn now would show through behind
    // what is being typed.
    if (! isEditorShowing())
        g.drawText (getValueText(), editorArea, juce::Justification::centred, false);
}

void ModTextSlider::mouseDown (const juce::MouseEvent& event)
{
    // Remembered for the whole press, so that a press begun with the right button neither drags
    // nor steps.
    pressed = ! event.mods.isRightButtonDown();
    steppedDrag.start (param);
    TextSlider::mouseDown (event);
}

void ModTextSlider::mouseDrag (const juce::MouseEvent& event)
{
    if (! pressed || event.mods.isRightButtonDown())
        return;
    const auto before = (float) param.plain();
    TextSlider::mouseDrag (event);
    steppedDrag.follow (param, before);
}

// The step is written while the gesture opened by the press is still open, hence the plain
// notifying write, and the base class gets the release last. A gesture that was activated counts
// as a drag and does not step.
void ModTextSlider::mouseUp (const juce::MouseEvent& event)
{
    // Only a left press that opened the gesture steps on its release; a right click never does.
    if (pressed && clickStepping && gesture->isOpen())
        if (auto* click = dynamic_cast<CtrlGestVertWithButtonClick*> (gesture.get()); click && ! click->wasActivated())
        {
            const auto& range = param.getRange();
            // The step is 1 in plain units, not a fraction of the range, so this suits parameters
            // whose steps lie one apart. In a range of 0 to 8, a click at 8 gives 9 and wraps to
            // 0.
            auto next = modControlValue (param, (float) param.plain()) + 1.0f;
            if (next > range.endFloat)
                next = range.startFloat;
            param.setPlainValueNotifyingHost (next);
        }
    pressed = false;
    TextSlider::mouseUp (event);
}

// With click stepping on, a double-click only nudges the value. Otherwise its place decides: on
// the value text it opens the editor, elsewhere it resets.
void ModTextSlider::mouseDoubleClick (const juce::MouseEvent& event)
{
    if (clickStepping)
    {
        param.nudge (1);
        return;
    }

    if (! editorArea.contains (event.getPosition()))
    {
        // Toggles between the default and the value it replaced. With a default of 0 and a value
        // of 5, the first double-click stores 5 and writes 0, and the next one writes 5 back.
        if (param.plain() == param.plainDefault())
        {
            param.setPlainValueAsGesture (valueBeforeReset);
        }
        else
        {
            valueBeforeReset = (float) param.plain();
            param.setPlainValueAsGesture ((float) param.plainDefault());
        }
        return;
    }

    openEditor (
        getValueText().retainCharacters ("/-01234567890.abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ "));
}

void ModTextSlider::textEditorReturnKeyPressed (juce::TextEditor& editor)
{
    // Text with no usable character leaves the parameter alone, but the editor still closes. A
    // typed value is snapped like the others, so 2.4 becomes 2 where the steps are whole numbers.
    const auto typed = editor.getText().retainCharacters (typedCharacters);
    if (typed.isNotEmpty())
        param.setPlainValueAsGesture (modControlValue (param, plainValueForText (typed)));
    closeEditor();
}

//==============================================================================
ModTextSliderTempoRate::ModTextSliderTempoRate (KorParam& rate, KorParam& tempoSwitch,
                                                ModulationSlotColours& slotColours, int slotIndex)
    : ModTextSlider (rate, slotColours, slotIndex), tempo (tempoSwitch), tempoOn (tempoSwitch.plain() > 0.5)
{
}

bool ModTextSliderTempoRate::update (bool force)
{
    const auto on = tempo.plain() > 0.5;
    // The text depends on the switch as well as the rate, so a flipped switch must refresh it even
    // when the rate stands still. The base class is then forced, as it has no knowledge of the
    // switch.
    if (! force && on == tempoOn && (float) param.plain() == cachedValue)
        return false;
    tempoOn = on;
    return ModTextSlider::update (true);
}

//==============================================================================
ModIconTextButton::ModIconTextButton (KorParam& boundParam, const juce::String& buttonText,
                                      ModulationSlotColours& slotColours, int slotIndex, float textGap, float size)
    : BasicButton (boundParam, false),
      colours (slotColours),
      slot (slotIndex),
      text (buttonText),
      gap (textGap),
      iconSize (size)
{
}

bool ModIconTextButton::update (bool force)
{
    // Read before the base class refreshes cachedInt, as the icon is rebuilt only when that index
    // changes. Before the first layout the icon area is empty, and resized() places the icon
    // later.
    const auto before = cachedInt;
    const auto changed = BasicButton::update (force);
    if (changed && before != cachedInt && ! iconArea.isEmpty())
        placeIcon();
    return changed;
}

void ModIconTextButton::resized()
{
    const auto w = (float) getWidth();
    const auto h = (float) getHeight();
    // The setters call resized() directly, possibly before the button has a size; the layout then
    // waits for a real height.
    if (h <= 1.0f)
        return;

    const auto s = iconSize;
    const auto g = gap;
    if (! textShown)
    {
        iconArea = { 0.0f, 0.0f, w, h };
        textArea = {};
    }
    else if (layout == Layout::iconAbove)
    {
        iconArea = { 0.0f, 0.0f, w, std::max (0.0f, s) };
        textArea = { 0.0f, g + s, w, std::max (0.0f, h - g - s) };
        justification = juce::Justification::centred;
    }
    else if (layout == Layout::iconRight)
    {
        iconArea = { w - s, 0.0f, s, h };
        textArea = { 0.0f, 0.0f, std::max (0.0f, w - g - s), h };
        justification = juce::Justification::centredRight;
    }
    else
    {
        // An 80 px button with a 16 px icon and a gap of 4 has its text start at 20 and run for
        // 60. Where the button is too narrow, the width stops at zero and paint() leaves the text
        // out.
        iconArea = { 0.0f, 0.0f, std::max (0.0f, s), h };
        textArea = { g + s, 0.0f, std::max (0.0f, w - g - s), h };
        justification = juce::Justification::centredLeft;
    }

    const auto look = SlotLook::build (colours, slot, h, false);
    onColour = look.normalColour;
    onHighlightedColour = look.highlightedColour;
    offColour = onColour.withAlpha (SlotLook::dimAlpha);
    placeIcon();
}

// Fetches a fresh path each time, as the icon may depend on the value, and moves its centre onto
// the area's centre. The path is not scaled: iconSize only reserves room.
void ModIconTextButton::placeIcon()
{
    icon = getIconPath();
    const auto centre = icon.getBounds().getCentre();
    icon.applyTransform (juce::AffineTransform::translation (iconArea.getCentre() - centre));
}

juce::Colour ModIconTextButton::currentColour() const noexcept
{
    const auto over = isMouseOverOrDragging();
    if (cachedInt >= 1)
        return over ? onHighlightedColour : onColour;
    // Hovering doubles the alpha of the unlit colour. The cap comes before the cast because 8 bits
    // would wrap: 150 doubled is 300, which would become 44 instead of 255.
    if (over)
        return offColour.withAlpha ((juce::uint8) std::min (255, 2 * offColour.getAlpha()));
    return offColour;
}

void ModIconTextButton::paint (juce::Graphics& g)
{
    g.setColour (currentColour());
    g.fillPath (icon);
    if (textShown && ! textArea.isEmpty())
    {
        g.setFont (juce::Font (mainTextSize (*this)));
        g.drawText (text, textArea, justification, false);
    }
}

//==============================================================================
ModArrowButtons::ModArrowButtons (KorParam& boundParam, ModulationSlotColours& slotColours, int slotIndex)
    : param (boundParam), colours (slotColours), slot (slotIndex)
{
    // No "pIndex": a press of any button steps the value, so a right click must not also open MIDI learn.
}

void ModArrowButtons::resized()
{
    const auto w = (float) getWidth();
    const auto h = (float) getHeight();
    // setHorizontal() lays out again, so without clearing, the new triangles would be added to the
    // old ones.
    first.clear();
    second.clear();

    if (horizontal)
    {
        // The height is that of an equilateral triangle, 0.8660254 times the side of 9; the
        // stacked form below uses the same ratio.
        constexpr float side = 9.0f, height = 7.7942286f;
        const auto top = (h - side) * 0.5f;
        // The first points right and ends 5 px from the right edge; the second points left, 5 px in.
        first.addTriangle (w - 5.0f - height, top, w - 5.0f, top + side * 0.5f, w - 5.0f - height, top + side);
        second.addTriangle (5.0f + height, top, 5.0f, top + side * 0.5f, 5.0f + height, top + side);
    }
    else
    {
        const auto b = std::max (0.0f, w - 8.0f);
        const auto height = 0.8660254f * b;
        first.addTriangle (4.0f, 2.5f + height, 4.0f + b * 0.5f, 2.5f, 4.0f + b, 2.5f + height);
        second.addTriangle (4.0f, h - 2.5f - height, 4.0f + b * 0.5f, h - 2.5f, 4.0f + b, h - 2.5f - height);
    }
    first = first.createPathWithRoundedCorners (2.0f);
    second = second.createPathWithRoundedCorners (2.0f);

    const auto& entry = colours.slots[(size_t) slot];
    bright = entry.gradientTop[1].interpolatedWith (entry.gradientBottom[1], 0.5f);
    dim = entry.gradientBottom[0].withAlpha (SlotLook::dimAlpha);
}

void ModArrowButtons::paint (juce::Graphics& g)
{
    g.setColour (hovered == 0 ? bright : dim);
    g.fillPath (first);
    g.setColour (hovered == 1 ? bright : dim);
    g.fillPath (second);
}

void ModArrowButtons::mouseMove (const juce::MouseEvent& event)
{
    // The halves of the component decide, not the triangles, so a press beside an arrow still
    // counts for it.
    const auto next = horizontal ? (event.x < getWidth() / 2 ? 1 : 0) : (event.y > getHeight() / 2 ? 1 : 0);
    if (next != hovered)
    {
        hovered = next;
        repaint();
    }
}

void ModArrowButtons::mouseExit (const juce::MouseEvent&)
{
    hovered = -1;
    repaint();
}

void ModArrowButtons::mouseDown (const juce::MouseEvent&)
{
    // The arrow comes from the last mouseMove(), not from this event, so a press with none hovered
    // does nothing.
    if (hovered < 0)
        return;

    // Side by side, the first arrow (right) gives -1 and the second (left) +1. Stacked, the
    // comparison flips: the first (up) gives +1 and the second (down) -1.
    const auto step = (hovered == 0) == horizontal ? -1.0f : 1.0f;
    const auto& range = param.getRange();
    auto next = modControlValue (param, (float) param.plain()) + step;
    // In a range of 0 to 8, stepping down from 0 gives -1 and wraps to 8, and stepping up from 8
    // wraps to 0.
    if (next < range.startFloat)
        next = range.endFloat;
    else if (next > range.endFloat)
        next = range.startFloat;
    param.setPlainValueAsGesture (next);
}
