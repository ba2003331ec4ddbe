/*
 * Edits and shows a sequencer slot of up to 16 steps. The editor copies the parameters in
 * update(), builds bars and a curve from the copies, and writes mouse edits back to the step
 * parameters, followed by another update(). Two overlays depend on its geometry: one lights the
 * curve at the live position by borrowing the editor's path, the other draws snap lines while
 * Shift or Alt is held. The panel adds edits of the whole pattern, rotating and inverting the
 * steps, through buttons and keys. A base class builds the controls and two subclasses lay them
 * out.
 */
#include "ui/modulation/SequencerPanel.h"

namespace
{
juce::ColourGradient vertical (juce::Colour top, juce::Colour bottom, float height)
{
    return juce::ColourGradient (top, 0.0f, 0.0f, bottom, 0.0f, height, false);
}

// Keeps hue and alpha and replaces the other two, which gives the muted bar colours in resized().
juce::Colour withSB (juce::Colour c, float saturation, float brightness)
{
    return juce::Colour (c.getHue(), saturation, brightness, c.getFloatAlpha());
}

// Returns the outline of the stroked line as a shape, so an icon can be built once and then simply
// filled.
juce::Path stroke (const juce::Path& line, float width)
{
    juce::Path out;
    juce::PathStrokeType (width, juce::PathStrokeType::curved, juce::PathStrokeType::rounded)
        .createStrokedPath (out, line);
    return out;
}
} // namespace

//==============================================================================
ShapeSeqControl_V2::ShapeSeqControl_V2 (const Steps& stepParams, KorParam& shapeParam, KorParam& unipolarSwitch,
                                        KorParam& lengthParam, KorParam& swingAmount,
                                        ModulationSlotColours& slotColours, int slotIndex)
    : steps (stepParams),
      shape (shapeParam),
      unipolarParam (unipolarSwitch),
      length (lengthParam),
      swingParam (swingAmount),
      slot (slotIndex),
      colours (slotColours)
{
    setWantsKeyboardFocus (true);
    wheel.fineStep = 0.02f;
    wheel.coarseStep = 0.2f;
    // Loads the parameter values; the paths only take their real shape once resized() has set
    // inner.
    update (true);
}

ShapeSeqControl_V2::~ShapeSeqControl_V2()
{
    // Pairs up any beginChangeGesture() still open if the editor is deleted during a drag.
    endGestures();
}

// Returns true if the paths were rebuilt and leaves the repaint to the caller. force, a new step
// count or a new swing rebuilds at once; otherwise a changed step, shape or unipolar switch is
// needed.
bool ShapeSeqControl_V2::update (bool force)
{
    auto changed = false;
    for (size_t k = 0; k < steps.size(); ++k)
    {
        // Turns a plain value of -1 to 1 into a fraction of the height measured from the top: 1
        // becomes 0, 0 becomes 0.5 and -1 becomes 1. The store is made even after a change has
        // been found, since display feeds the paths.
        const auto d = 0.5f - 0.5f * (float) steps[k]->plain();
        changed = changed || d != display[k];
        display[k] = d;
    }
    const auto amount = shape.getValue();
    const auto uni = unipolarParam.plain() > 0.5;
    changed = changed || amount != shapeAmount || uni != unipolar;
    shapeAmount = amount;
    unipolar = uni;

    // Rounds to the nearest whole step and clamps to 1 to 16. The lower bound matters because
    // rebuildPaths() divides by this count and uses it as a modulus.
    const auto count = juce::jlimit (1, 16, (int) std::floor (length.plain() + 0.5));
    const auto sw = (float) swingParam.plain();
    if (! force && count == stepCount && sw == swing)
    {
        if (changed)
            rebuildPaths();
        return changed;
    }
    stepCount = count;
    swing = sw;
    rebuildPaths();
    return true;
}

void ShapeSeqControl_V2::resized()
{
    // Without a height the old geometry stays in place until a real layout arrives.
    if (getHeight() == 0)
        return;
    inner = getLocalBounds().toFloat().reduced (2.0f);
    inner.setSize (std::max (0.0f, inner.getWidth()), std::max (0.0f, inner.getHeight()));
    const auto h = inner.getHeight();
    const auto& entry = colours.slots[(size_t) slot];
    const auto top = entry.gradientTop[0], bottom = entry.gradientBottom[0];
    // g1 and g2 colour the curve at rest and under the mouse, g3 and g4 the alternating bar
    // groups, g5 a hovered bar of the second group, and g6 the area under the curve, which fades
    // out at half height.
    g1 = vertical (top, bottom, h);
    g2 = vertical (entry.gradientTop[1], entry.gradientBottom[1], h);
    g3 = vertical (withSB (top, 0.6f, 0.6f), withSB (bottom, 0.6f, 0.6f), h);
    g4 = vertical (withSB (top, 0.1f, 0.5f), withSB (bottom, 0.1f, 0.5f), h);
    g5 = vertical (top.withSaturation (0.2f), bottom.withSaturation (0.2f), h);
    g6 = vertical (top.withAlpha ((juce::uint8) 0x4c), top.withAlpha ((juce::uint8) 0x4c), h);
    g6.addColour (0.5, top.withAlpha ((juce::uint8) 0));
    rebuildPaths();
}

// The bar runs between the base line and the step's level, whichever is higher, and leaves 2
// pixels free on its left. With 16 steps in a width of 224, stepWidth is 14 and a bar is 12 wide.
juce::Path ShapeSeqControl_V2::barOf (int k) const
{
    const auto left = inner.getX() + (float) k * stepWidth + 2.0f;
    const auto right = inner.getX() + (float) (k + 1) * stepWidth;
    const auto y = inner.getY() + inner.getHeight() * display[(size_t) k];
    juce::Path bar;
    // A step exactly on the base would have no height, so it gets a 4-pixel bar across the base
    // line. The exact float comparison works here: plain 0 gives 0.5 and plain -1 gives 1 without
    // rounding.
    if (display[(size_t) k] == baseValue)
        bar.addRectangle (left, baseY - 2.0f, std::max (0.0f, right - left), 4.0f);
    else
        bar.addRectangle (left, std::min (y, baseY), std::max (0.0f, right - left), std::abs (baseY - y));
    return bar;
}

// Rebuilds bars, beat boxes and curve from the copied values and inner, which must be up to date
// before the call. It doesn't repaint.
void ShapeSeqControl_V2::rebuildPaths()
{
    const auto n = stepCount;
    const auto x0 = inner.getX(), y0 = inner.getY(), h = inner.getHeight();
    stepWidth = inner.getWidth() / (float) n;
    const auto w = stepWidth;
    // barOf() reads stepWidth, baseY and baseValue, so they have to be set before the loop below.
    baseY = unipolar ? y0 + h : y0 + h / 2.0f;
    baseValue = unipolar ? 1.0f : 0.5f;

    juce::Path a, b, beats;
    // Groups of four go to a and b in turn: steps 0 to 3 and 8 to 11 to a, 4 to 7 and 12 to 15 to
    // b. The first step of a group also gets a full-height box.
    for (int k = 0; k < n; ++k)
    {
        ((k / 4) % 2 == 0 ? a : b).addPath (barOf (k));
        if (k % 4 == 0)
            beats.addRectangle (x0 + (float) k * w + 2.0f, y0, std::max (0.0f, w - 2.0f), h);
    }
    barsA = a.createPathWithRoundedCorners (2.0f);
    barsB = b.createPathWithRoundedCorners (2.0f);
    beatBoxes = beats.createPathWithRoundedCorners (2.0f);

    // Splits the shape into stages. f runs from 0 to 4, and the three factors rise from 0 to 1 one
    // after the other: A from f = 1 to 2, B from 2 to 3, C from 3 to 4. A shapeAmount of 0.625
    // gives f = 2.5, so A = 1, B = 0.5 and C = 0.
    const auto f = 4.0f * shapeAmount;
    const auto A = juce::jlimit (1.0f, 2.0f, f) - 1.0f;
    const auto B = juce::jlimit (2.0f, 3.0f, f) - 2.0f;
    const auto C = juce::jlimit (3.0f, 4.0f, f) - 3.0f;
    const auto s = (w - 2.0f) * swing * 0.9f;

    // Left edges of the steps, plus the right end. Even steps grow by s and odd ones shrink by it,
    // so a pair keeps its total of 2 * w. With w = 14 and swing 0.5, s is 12 * 0.5 * 0.9 = 5.4 and
    // the widths are 19.4 and 8.6. Only the curve swings; bars and stepAt() keep equal widths.
    std::array<float, 17> X {};
    X[0] = x0 + 1.0f;
    for (int k = 0; k < n; ++k)
        X[(size_t) k + 1] = X[(size_t) k] + w + (k % 2 == 0 ? s : -s);
    const auto yOf = [&] (int k) { return y0 + h * display[(size_t) k]; };

    rawCurve.clear();
    rawCurve.startNewSubPath (X[0], yOf (0));
    auto endY = yOf (0);
    for (int k = 0; k < n; ++k)
    {
        const auto yk = yOf (k);
        // Up to f = 1 these points alone make the curve, as straight ramps between step levels.
        // Above that, this is the jump from where the previous segment ended.
        rawCurve.lineTo (X[(size_t) k], yk);
        if (f > 1.0f)
        {
            // p is the level at the step's right end. Near f = 1 it is the next step's level, a
            // ramp; at f = 2 the step's own level, a flat step; from f = 3 the base line, so the
            // step falls away. Values between blend: f = 1.5 ends halfway to the next level. The
            // modulus makes the last step aim at step 0 instead of one beyond the count.
            const auto p = ((1.0f - B) * yk + B * baseY) * A + (1.0f - A) * yOf ((k + 1) % n);
            const auto span = X[(size_t) k + 1] - X[(size_t) k];
            // While C is 0 the control point is the middle of the segment, so the line is
            // straight. At C = 1 it has moved to the left edge at level p, which makes the fall
            // steep at first and then flat.
            rawCurve.quadraticTo (X[(size_t) k] + 0.5f * span * (1.0f - C), (yk / 2.0f + p / 2.0f) * (1.0f - C) + p * C,
                                  X[(size_t) k + 1], p);
            endY = p;
        }
    }
    // Up to f = 1 the loop stops at the last step's left edge and this adds the final ramp; endY
    // still holds the level of step 0, so the curve ends where a new cycle starts. Between 1 and 2
    // that point has been reached already and the segment has no length.
    if (shapeAmount <= 0.5f)
        rawCurve.lineTo (X[(size_t) n], endY);

    // The rounding radius falls from a full step width at f = 0 to none at f = 1, where the
    // corners are sharp.
    drawnCurve = rawCurve.createPathWithRoundedCorners ((1.0f - std::min (f, 1.0f)) * w);
    area = drawnCurve;
    const auto areaBase = unipolar ? y0 + h : y0 + h / 2.0f;
    // Goes to the base line at the right end and back along it, which turns the open curve into a
    // closed area.
    area.lineTo (X[(size_t) n], areaBase);
    area.lineTo (X[0], areaBase);
    area.closeSubPath();
}

void ShapeSeqControl_V2::paint (juce::Graphics& g)
{
    const auto active = isMouseOverOrDragging();
    if (! compact)
    {
        g.reduceClipRegion (getLocalBounds());
        if (active)
        {
            g.setColour (juce::Colours::white.withAlpha ((juce::uint8) 0x0d));
            g.fillPath (beatBoxes);
            g.setGradientFill (g3);
            g.fillPath (barsA);
            g.setGradientFill (g4);
            g.fillPath (barsB);
        }
    }
    // A hovered step's bar replaces the area fill; the compact size keeps the area.
    if (hovered < 0 || compact)
    {
        g.setGradientFill (g6);
        g.fillPath (area);
    }
    else
    {
        g.setGradientFill ((hovered / 4) % 2 == 1 ? g5 : g1);
        g.fillPath (barOf (hovered).createPathWithRoundedCorners (2.0f));
    }
    g.setGradientFill (active && ! compact ? g2 : g1);
    g.strokePath (drawnCurve, { compact ? 1.5f : 2.0f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded });
}

// Inverse of the bar layout, where the 2 subtracted is the left inset of inner. In a width of 224
// with 16 steps, x = 30 gives 28 / 224 * 16 = 2. Positions outside clamp to the first or last
// step, so a drag may leave the editor.
int ShapeSeqControl_V2::stepAt (float x) const
{
    const auto w = std::max (1.0f, inner.getWidth());
    return juce::jlimit (0, stepCount - 1, (int) std::floor ((x - 2.0f) / w * (float) stepCount));
}

void ShapeSeqControl_V2::mouseMove (const juce::MouseEvent& event)
{
    if (compact)
        return;
    hovered = stepAt (event.position.x);
    repaint();
}

void ShapeSeqControl_V2::mouseEnter (const juce::MouseEvent& event)
{
    mouseMove (event);
}

void ShapeSeqControl_V2::mouseExit (const juce::MouseEvent&)
{
    if (compact)
        return;
    hovered = -1;
    repaint();
}

// Ends the gestures listed in open and empties the list, so a second call does nothing.
void ShapeSeqControl_V2::endGestures()
{
    for (auto* p : open)
        p->endChangeGesture();
    open.clear();
}

void ShapeSeqControl_V2::mouseDown (const juce::MouseEvent& event)
{
    if (compact)
        return;
    // Clears whatever an earlier press left open, so no parameter gets a second begin without an
    // end.
    endGestures();
    // Height from the bottom, 0 to 1, from which a right-button trim starts.
    if (hovered >= 0)
        dragStart = 1.0f - display[(size_t) hovered];
    if (event.mods.isRightButtonDown())
    {
        // The trim of one step is a gesture of its own, so that undo and automation see it.
        if (hovered >= 0)
        {
            open.push_back (steps[(size_t) hovered]);
            open.back()->beginChangeGesture();
        }
        return;
    }
    // A left drag can sweep over any shown step, so their gestures are all opened before the first
    // write.
    for (int k = 0; k < stepCount; ++k)
    {
        open.push_back (steps[(size_t) k]);
        open.back()->beginChangeGesture();
    }
    writeFrom (event);
}

// Turns the pointer into a level a, 0 at the bottom and 1 at the top, and writes it to the hovered
// step.
void ShapeSeqControl_V2::writeFrom (const juce::MouseEvent& event)
{
    float a = 0.0f;
    if (event.mods.isRightButtonDown())
    {
        if (hovered < 0)
            return;
        // Measured from the press, so rounding doesn't pile up, and six times finer than the
        // pointer: a drag over the full height moves the level by 1/6. The step stays the one
        // hovered at the press.
        a = juce::jlimit (0.0f, 1.0f,
                          dragStart
                              - (float) juce::roundToInt (event.position.y - event.mouseDownPosition.y)
                                    / (6.0f * (float) getHeight()));
    }
    else
    {
        // Here the step follows the pointer, so one drag can draw over several steps.
        hovered = stepAt (event.position.x);
        a = event.mods.isCtrlDown() ? 0.5f : juce::jlimit (0.0f, 1.0f, 1.0f - event.position.y / (float) getHeight());
    }
    // Snaps down to eighths with Shift or to 24ths with Alt, and Shift wins if both are held;
    // SequencerGrids puts its lines on the same divisions. A level of 0.7 becomes 5 / 8 = 0.625
    // with Shift and 16 / 24, about 0.667, with Alt.
    if (event.mods.isShiftDown())
        a = std::floor (8.0f * a) / 8.0f;
    else if (event.mods.isAltDown())
        a = std::floor (24.0f * a) / 24.0f;

    // The step count can rise while the button is held, since update() rereads the length, and
    // stepAt() may then return a step that mouseDown() didn't open.
    auto* step = steps[(size_t) hovered];
    if (std::find (open.begin(), open.end(), step) == open.end())
        return; // only steps whose gesture this press opened
    // Back to the plain range: a = 0.625 gives 0.25, which update() turns into 0.375 from the top.
    step->setPlainValueNotifyingHost (2.0f * a - 1.0f);
    update (false);
    repaint();
}

void ShapeSeqControl_V2::mouseDrag (const juce::MouseEvent& event)
{
    // A right press with no step hovered opens nothing, so its drag ends here.
    if (compact || open.empty())
        return;
    writeFrom (event);
}

void ShapeSeqControl_V2::mouseUp (const juce::MouseEvent&)
{
    endGestures();
}

void ShapeSeqControl_V2::mouseDoubleClick (const juce::MouseEvent&)
{
    if (compact || hovered < 0)
        return;
    // Resets the step to the base line, which is the bottom when unipolar and the middle
    // otherwise. JUCE calls this after mouseUp(), so the gestures of the press are already closed.
    steps[(size_t) hovered]->setPlainValueAsGesture (unipolar ? -1.0f : 0.0f);
}

void ShapeSeqControl_V2::mouseWheelMove (const juce::MouseEvent& event, const juce::MouseWheelDetails& details)
{
    if (compact || hovered < 0)
        return;
    wheel.wheelMoved (event, details, *steps[(size_t) hovered], false);
}

//==============================================================================
ShapeSeqPosition::ShapeSeqPosition (const std::atomic<float>* live, const juce::Path* drawnCurve)
    : livePosition (live), curve (drawnCurve)
{
    // Lies over the editor, so mouse events have to pass through it.
    setInterceptsMouseClicks (false, false);
}

void ShapeSeqPosition::timerCallback()
{
    // Maps a live position of -1 to 1 onto 0 to 1 of the width.
    const auto p = livePosition->load (std::memory_order_relaxed) * 0.5f + 0.5f;
    if (p == shown)
        return;
    shown = p;
    // Covers the glow of paint(), which reaches from 7 pixels left of the position to 3 right of
    // it, with a pixel to spare on either side. At width 228 and p = 0.5 it spans 106 to 118
    // around x = 114.
    const juce::Rectangle<int> strip ((int) std::floor ((float) getWidth() * p + 0.5f) - 8, 0, 12, getHeight());
    // The previous strip is included so that the glow painted there is erased.
    repaint (strip.getUnion (lastStrip));
    lastStrip = strip;
}

void ShapeSeqPosition::paint (juce::Graphics& g)
{
    if (shown < 0.0f)
        return;
    const auto x = (float) getWidth() * shown;
    // Transparent at both ends and white at 0.7 of the 10 pixels, which is x itself. Stroking the
    // whole curve therefore lights just the part near the position. The curve is in the editor's
    // coordinates, so both components need the same bounds.
    juce::ColourGradient glow (juce::Colours::white.withAlpha (0.0f), x - 7.0f, 0.0f,
                               juce::Colours::white.withAlpha (0.0f), x + 3.0f, 0.0f, false);
    glow.addColour (0.7, juce::Colours::white);
    g.setGradientFill (glow);
    g.strokePath (*curve, { 3.0f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded });
}

//==============================================================================
SequencerGrids::SequencerGrids()
{
    setInterceptsMouseClicks (false, false);
    juce::Path p;
    p.startNewSubPath (0.0f, 0.0f);
    p.lineTo (6.0f, 0.0f);
    minus = stroke (p, 1.0f);
    // Continues the path already used for minus, so plus is that bar with an upright one added.
    p.startNewSubPath (3.0f, -3.0f);
    p.lineTo (3.0f, 3.0f);
    plus = stroke (p, 1.0f);
}

void SequencerGrids::setModifiers (bool shift, bool alt)
{
    if (shift == shiftHeld && alt == altHeld)
        return;
    shiftHeld = shift;
    altHeld = alt;
    repaint();
}

// The panel registers this object as a mouse listener on the editor, so these are the editor's
// enter and exit events. Keys already held on entry take effect at once.
void SequencerGrids::mouseEnter (const juce::MouseEvent& event)
{
    setModifiers (event.mods.isShiftDown(), event.mods.isAltDown());
}

void SequencerGrids::mouseExit (const juce::MouseEvent&)
{
    setModifiers (false, false);
}

void SequencerGrids::paint (juce::Graphics& g)
{
    const auto ex = editorBounds.getX(), ey = editorBounds.getY();
    const auto ew = editorBounds.getWidth(), eh = editorBounds.getHeight();
    const auto line = [&] (float y, juce::Colour colour, float thickness)
    {
        g.setColour (colour);
        g.drawLine (ex, y, ex + ew, y, thickness);
    };
    const auto white = [] (int alpha) { return juce::Colours::white.withAlpha ((juce::uint8) alpha); };
    if (shiftHeld)
    {
        line (ey, white (0x33), 2.0f);
        line (ey + eh, white (0x33), 2.0f);
        line (ey + eh / 2.0f, white (0x33), 2.0f);
        // The edges and the middle, drawn above, are eighths 0, 8 and 4; these are the rest, with
        // the odd ones brighter than 2 and 6.
        for (const int k : { 1, 3, 5, 7 })
            line (ey + eh * (float) k / 8.0f, white (0x1a), 2.0f);
        for (const int k : { 2, 6 })
            line (ey + eh * (float) k / 8.0f, white (0x0d), 2.0f);
        g.setColour (white (0x33));
        for (const auto x : { ex - 10.0f, ex + ew + 1.0f })
        {
            g.fillPath (plus, juce::AffineTransform::translation (x, ey));
            g.fillPath (minus, juce::AffineTransform::translation (x, ey + eh));
        }
        const juce::Rectangle<float> zero (ex - 9.0f, ey + eh / 2.0f - 5.0f, ew + 18.0f, 10.0f);
        g.setFont (10.0f);
        g.drawText ("0", zero, juce::Justification::centredLeft, false);
        g.drawText ("0", zero, juce::Justification::centredRight, false);
    }
    else if (altHeld)
    {
        g.setColour (white (0x4c));
        g.fillRoundedRectangle (ex - 12.0f, ey, 10.0f, eh, 1.0f);
        for (const auto y : { ey, ey + 12.0f * eh / 24.0f, ey + eh })
            line (y, white (0x33), 2.0f);
        // Counted in 24ths from the top; the last five repeat the first five 12 further down. A
        // dark line crosses the editor and a darker mark lies on the strip at its left.
        for (const int k : { 2, 4, 6, 9, 11, 14, 16, 18, 21, 23 })
        {
            const auto y = ey + (float) k * eh / 24.0f;
            line (y, juce::Colours::black.withAlpha ((juce::uint8) 0x4c), 4.0f);
            g.setColour (juce::Colours::black.withAlpha ((juce::uint8) 0x99));
            g.drawLine (ex - 12.0f, y, ex - 4.0f, y, 4.0f);
        }
    }
}

//==============================================================================
SequencerIconButton::SequencerIconButton (const juce::String& name, ModulationSlotColours& colours, int slot)
    : juce::Button (name)
{
    // Colours are read once here, so a later change to the slot's colours doesn't reach this
    // button by itself.
    const auto& entry = colours.slots[(size_t) slot];
    bright = entry.gradientTop[0].interpolatedWith (entry.gradientBottom[0], 0.5f);
    dim = bright.withAlpha ((juce::uint8) 0x33);
}

void SequencerIconButton::paintButton (juce::Graphics& g, bool highlighted, bool down)
{
    g.setColour (highlighted || down ? bright : dim);
    g.fillPath (icon);
}

void SequencerPhaseButton::resized()
{
    const auto c = getLocalBounds().toFloat().getCentre();
    juce::Path line;
    line.addEllipse (c.x - 4.5f, c.y - 4.5f, 9.0f, 9.0f);
    line.startNewSubPath (c.x - 4.5f, c.y - 4.5f);
    line.lineTo (c.x + 4.5f, c.y + 4.5f);
    icon = stroke (line, 1.0f);
}

SequencerLeftRightButton::SequencerLeftRightButton (const juce::String& name, ModulationSlotColours& colours, int slot,
                                                    bool pointsLeft)
    : SequencerIconButton (name, colours, slot), left (pointsLeft)
{
}

void SequencerLeftRightButton::resized()
{
    // Fixed coordinates that suit the 16 by 26 buttons of the expanded layout: the tip lies at y =
    // 13, half the height.
    juce::Path chevron;
    if (left)
    {
        chevron.startNewSubPath (8.5f, 8.5f);
        chevron.lineTo (3.5f, 13.0f);
        chevron.lineTo (8.5f, 17.5f);
    }
    else
    {
        chevron.startNewSubPath (7.5f, 8.5f);
        chevron.lineTo (12.5f, 13.0f);
        chevron.lineTo (7.5f, 17.5f);
    }
    icon = stroke (chevron, 1.5f);
}

//==============================================================================
namespace Modulator
{
namespace
{
// Copies the pointers, not the parameters, so edits through the result reach the slot's own steps.
ShapeSeqControl_V2::Steps stepsOf (const SlotData& data)
{
    ShapeSeqControl_V2::Steps steps {};
    for (size_t k = 0; k < steps.size(); ++k)
        steps[k] = data.own().sequencer.steps[k];
    return steps;
}
} // namespace

patternSelector::patternSelector (KorParam& param, ModulationSlotColours& colours, int slot)
    : ModTextSlider (param, colours, slot)
{
    setDragSpeed (0.5f);
}

// Members are built in the order of their declaration, whatever the order here. steps has to be
// declared before editor, which takes it, and editor before position, which is given the address
// of its curve.
SequencerUI_V2::SequencerUI_V2 (const SlotData& data)
    : UI (data.slot),
      steps (stepsOf (data)),
      shape (data.own().sequencer.shape),
      editor (steps, *data.own().sequencer.shape, *data.own().sequencer.unipolar, *data.own().sequencer.length,
              *data.own().sequencer.swing, data.colours(), data.slot),
      position (&data.params.modulationLive[(size_t) data.slot].sequencerPosition, &editor.getDrawnCurve()),
      retrigger (*data.own().sequencer.retrig, data.colours(), data.slot),
      tempo (*data.own().sequencer.sync, data.colours(), data.slot),
      unipolar (*data.own().sequencer.unipolar, data.colours(), data.slot),
      pattern (*data.own().sequencer.pattern, data.colours(), data.slot),
      rate (*data.own().sequencer.rate, *data.own().sequencer.sync, data.colours(), data.slot),
      shapeSlider (*data.own().sequencer.shape, data.colours(), data.slot),
      swingSlider (*data.own().sequencer.swing, data.colours(), data.slot),
      lengthSlider (*data.own().sequencer.length, data.colours(), data.slot),
      phaseButton ("Invert phase", data.colours(), data.slot),
      shiftLeftButton ("Shift left", data.colours(), data.slot, true),
      shiftRightButton ("Shift right", data.colours(), data.slot, false),
      rateMod (data.amountButton ("RATE", data.own().sequencer.rateMod, true))
{
    editor.addMouseListener (&grids, false);
    for (auto* toggle : std::initializer_list<ModIconTextButton*> { &retrigger, &tempo, &unipolar })
        toggle->setTextShown (false);
    shapeSlider.setDragSpeed (0.5f);
    // The order sets the stacking: the grid lies behind the editor and the position glow in front
    // of it.
    for (auto* child : std::initializer_list<juce::Component*> {
             &grids, &editor, &position, &retrigger, &tempo, &unipolar, &pattern, &rate, &lengthSlider, &swingSlider,
             &shapeSlider, rateMod.get(), &phaseButton, &shiftLeftButton, &shiftRightButton })
        addAndMakeVisible (child);
    for (auto* button : std::initializer_list<juce::Button*> { &phaseButton, &shiftLeftButton, &shiftRightButton })
        button->addListener (this);
    setWantsKeyboardFocus (true);
    setRepaintsOnMouseActivity (true);
}

SequencerUI_V2::~SequencerUI_V2()
{
    // Undoes the registrations while editor, grid and buttons still exist; members are destroyed
    // after this body.
    editor.removeMouseListener (&grids);
    for (auto* button : std::initializer_list<juce::Button*> { &phaseButton, &shiftLeftButton, &shiftRightButton })
        button->removeListener (this);
}

// Rotates all 16 steps whatever the length is, so with 8 in use a left shift brings the hidden
// step 8 into step 7. The values are saved first because the loop overwrites them as it goes. To
// the left, step k takes k + 1 and step 15 takes step 0; to the right, k takes k - 1, written as
// (k + 15) % 16, and step 0 takes step 15.
void SequencerUI_V2::shiftSteps (bool left)
{
    std::array<float, 16> old {};
    for (size_t k = 0; k < 16; ++k)
        old[k] = (float) steps[k]->plain();
    for (size_t k = 0; k < 16; ++k)
        steps[k]->setPlainValueAsGesture (old[left ? (k + 1) % 16 : (k + 15) % 16]);
}

// Mirrors the steps about plain 0, so 0.25 becomes -0.25 and a second call restores it.
void SequencerUI_V2::invertSteps()
{
    for (auto* step : steps)
        step->setPlainValueAsGesture (-(float) step->plain());
}

bool SequencerUI_V2::keyPressed (const juce::KeyPress& key)
{
    if (key.isKeyCode (juce::KeyPress::leftKey))
        shiftSteps (true);
    else if (key.isKeyCode (juce::KeyPress::rightKey))
        shiftSteps (false);
    else if (key.isKeyCode (juce::KeyPress::upKey) || key.isKeyCode (juce::KeyPress::downKey))
        invertSteps();
    else
    {
        const auto mods = key.getModifiers();
        const auto letter = juce::CharacterFunctions::toUpperCase (key.getTextCharacter());
        // A letter with Shift, Ctrl or Alt is refused and left for others to handle, while the
        // arrow keys above work with any modifier.
        if (mods.isShiftDown() || mods.isCtrlDown() || mods.isAltDown() || letter < 'A' || letter > 'E')
            return false;
        // A to E set -1, -0.5, 0, 0.5 and 1; C, for example, gives -1 + 0.5 * 2 = 0.
        shape->setPlainValueAsGesture (-1.0f + 0.5f * (float) (letter - 'A'));
    }
    return true;
}

// Lets the grid follow a key pressed or released while the mouse stays still.
void SequencerUI_V2::modifierKeysChanged (const juce::ModifierKeys& keys)
{
    if (grids.isVisible())
        grids.setModifiers (keys.isShiftDown(), keys.isAltDown());
}

void SequencerUI_V2::buttonClicked (juce::Button* button)
{
    // Only three buttons are registered, so whatever isn't the phase button is one of the two
    // shifts.
    if (button == &phaseButton)
        invertSteps();
    else
        shiftSteps (button == &shiftLeftButton);
}

void SequencerUIExpanded_V2::resized()
{
    const auto w = getWidth();
    // Five columns of width d; c centres them and then moves them 3 pixels left. At w = 390, d is
    // 77 and c is 5 / 2 - 3 = -1.
    const auto d = (w - 4) / 5;
    const auto c = (w - 5 * d) / 2 - 3;
    editor.setCompact (false);
    editor.setInterceptsMouseClicks (true, true);
    editor.setBounds ((w - 228) / 2, 7, 228, 111);
    position.setBounds (editor.getBounds());
    grids.setVisible (true);
    // The grid covers the whole panel from 0, 0, so it can draw beside the editor, and the
    // editor's bounds in panel coordinates hold for it unchanged.
    grids.setBounds (0, 0, w, getHeight());
    grids.editorBounds = editor.getBounds().toFloat();
    juce::Component* top[] = { &tempo, &rate, &shapeSlider, &lengthSlider, &pattern };
    for (int i = 0; i < 5; ++i)
        top[i]->setBounds (c + i * d, 125, d, 26);
    retrigger.setBounds (c, 151, d, 26);
    rateMod->setBounds (c + d + (d - 32) / 2, 148, 32, 32);
    rateMod->popupOffset = { 0, -412 };
    unipolar.setBounds (c + 2 * d, 151, d, 26);
    swingSlider.setBounds (c + 3 * d, 151, d, 26);
    // Centred in the fifth column, with the shift buttons set against its two sides.
    phaseButton.setBounds (c + 4 * d + (d - 16) / 2, 151, 16, 26);
    shiftLeftButton.setBounds (phaseButton.getX() - 16, 151, 16, 26);
    shiftRightButton.setBounds (phaseButton.getRight(), 151, 16, 26);
    repaint();
}

void SequencerUICompact_V2::resized()
{
    const auto w = getWidth(), h = getHeight();
    const auto half = w / 2;
    editor.setCompact (true);
    // This size shows the pattern without editing it, so clicks go through to the panel.
    editor.setInterceptsMouseClicks (false, false);
    grids.setVisible (false);
    editor.setBounds (8, 7, w - 16, h / 4 + 12);
    position.setBounds (editor.getBounds());
    rate.setBounds (half, 70, half, 26);
    tempo.setBounds ((half - 36) / 2, 65, 36, 36);
    rateMod->setBounds (half - 16, tempo.getBottom() - 6, 32, 20);
    rateMod->popupOffset = { 0, -347 };
    retrigger.setBounds ((half - 36) / 2, 103, 36, 36);
    unipolar.setBounds (half + (half - 36) / 2, 103, 36, 36);
    // Normally ends at the bottom edge; on a very low panel its lower edge is kept 4 pixels below
    // the editor instead.
    shapeSlider.setBounds (0, std::max (h, editor.getBottom() + 4) - 26, half, 26);
    pattern.setBounds (half, shapeSlider.getY(), half, 26);
    for (auto* hidden : std::initializer_list<juce::Component*> { &lengthSlider, &swingSlider, &phaseButton,
                                                                  &shiftLeftButton, &shiftRightButton })
        hidden->setBounds ({});
    repaint();
}

// The caller owns the result, and the slot's parameters, colours and live position must outlive
// it.
std::unique_ptr<juce::Component> createSequencerPanel (const SlotData& data, bool expanded)
{
    if (expanded)
        return std::make_unique<SequencerUIExpanded_V2> (data);
    return std::make_unique<SequencerUICompact_V2> (data);
}
} // namespace Modulator
