/*
 * Draws and edits one slot's oscillator settings, as a wide panel with knobs or a narrow one with
 * text sliders. OscillatorUI_V1 builds the children for both forms; each form's resized() empties
 * all bounds and then places what it shows. OscDisplayContainer swaps its picture between a
 * waveform and a noise trace with the table switch, and listens to the picture's mouse events, so
 * a click steps through the shapes while a drag edits. CtrlGestPitch and PitchTextSlider treat the
 * coarse and fine parameters as one pitch in semitones and cents.
 */
#include "ui/modulation/OscillatorPanel.h"

#include <random>

namespace
{
// Turns a centre line into a closed outline, so that paint() can fill it with a gradient and need
// not stroke it at each repaint.
juce::Path strokedOutline (const juce::Path& line, float width)
{
    juce::Path out;
    juce::PathStrokeType (width, juce::PathStrokeType::curved, juce::PathStrokeType::rounded)
        .createStrokedPath (out, line);
    return out;
}

juce::ColourGradient vertical (juce::Colour top, juce::Colour bottom, float h)
{
    return juce::ColourGradient (top, 0.0f, 0.0f, bottom, 0.0f, h, false);
}
} // namespace

//==============================================================================
OscillatorXYDisplaySlider::OscillatorXYDisplaySlider (KorParam& coarseParam, KorParam& shapeParam, KorParam& phaseParam,
                                                      ModulationSlotColours& slotColours, int slotIndex)
    : coarse (coarseParam), shape (shapeParam), phase (phaseParam), colours (slotColours), slot (slotIndex)
{
    gesture.setSpeed (0.25f);
    // Forced, because nothing has been cached to compare with. The component has no size yet;
    // resized() rebuilds the paths once it has.
    update (true);
}

OscillatorXYDisplaySlider::~OscillatorXYDisplaySlider()
{
    gesture.end();
}

// Returns true when the paths were rebuilt. The rebuild itself does not repaint, unlike the one in
// NoiseDisplaySlider, so the result is the sign that the picture changed.
bool OscillatorXYDisplaySlider::update (bool force)
{
    const auto c = coarse.getValue(), s = shape.getValue(), ph = phase.getValue();
    if (! force && c == cachedCoarse && s == cachedShape && ph == cachedPhase)
        return false;
    cachedCoarse = c;
    cachedShape = s;
    cachedPhase = ph;
    rebuild();
    return true;
}

void OscillatorXYDisplaySlider::resized()
{
    gestureArea = getLocalBounds();
    const auto h = (float) getHeight();
    const auto& entry = colours.slots[(size_t) slot];
    normal = vertical (entry.gradientTop[0], entry.gradientBottom[0], h);
    highlighted = vertical (entry.gradientTop[1], entry.gradientBottom[1], h);
    // The fill uses the wave's mid-height colour, faint at the top and bottom edges and fading to
    // nothing at the centre line.
    const auto n = normal.getColourAtPosition (0.5);
    areaFill = vertical (n.withAlpha ((juce::uint8) 0x4c), n.withAlpha ((juce::uint8) 0x4c), h);
    areaFill.addColour (0.5, n.withAlpha ((juce::uint8) 0));
    rebuild();
    repaint();
}

// Draws five periods and slides them so that the phase picks the stretch in view. Shape is cut
// into four equal zones whose ends match, so the wave morphs without a jump: shape 0.3 gives b =
// 1.2, zone u = 1 and position k = 0.2 within it. Shape 1 gives u = 4, which the last branch
// handles with k = 1.
void OscillatorXYDisplaySlider::rebuild()
{
    const auto c = lineThickness;
    const auto w = (float) getWidth(), h = (float) getHeight();
    const auto yt = c, yb = h - c, ym = h / 2.0f;
    // Clamped because the constructor's rebuild runs at width 0, where the period would be
    // negative.
    const auto p = std::max (w - c, 0.0f);
    auto t = c / 2.0f;
    const auto b = 4.0f * juce::jlimit (0.0f, 1.0f, cachedShape);
    const auto u = (int) b;

    juce::Path path;
    // The path starts and ends on the centre line, so filling it closes it along that line and
    // colours the space between wave and centre.
    path.startNewSubPath (-3.0f, ym);
    path.lineTo (-3.0f, yt);
    path.lineTo (t, yt);
    for (int period = 0; period < 5; ++period, t += p)
    {
        if (u == 0)
        {
            // B runs from 1/3 at b = 0, a rounded sine-like wave, towards 1, where the control
            // points land on the peaks and the four curves straighten into a triangle.
            const auto B = 0.66666f * b + 0.33333f;
            path.quadraticTo (t + (1.0f - B) * p / 4.0f, yt, t + p / 4.0f, ym);
            path.quadraticTo (B * (t + p / 2.0f) + (1.0f - B) * (t + p / 4.0f), yb, t + p / 2.0f, yb);
            path.quadraticTo (B * (t + p / 2.0f) + (1.0f - B) * (t + 3.0f * p / 4.0f), yb, t + 3.0f * p / 4.0f, ym);
            path.quadraticTo (B * (t + p) + (1.0f - B) * (t + 3.0f * p / 4.0f), yt, t + p, yt);
        }
        else if (u == 1)
        {
            // The trough moves from mid-period to the end: k = 0 is the triangle again, k = 0.5
            // puts it at 0.75 p, and k near 1 gives a falling ramp with a vertical return.
            const auto k = b - 1.0f;
            path.lineTo (t + (0.5f + 0.5f * k) * p, yb);
            path.lineTo (t + p, yt);
        }
        else if (u == 2)
        {
            // At k = 0 both points lie on the centre line and the ramp is straight; as k grows
            // they part towards top and bottom, until the wave is a square.
            const auto k = b - 2.0f;
            const auto y1 = k * yt + (1.0f - k) * ym, y2 = k * yb + (1.0f - k) * ym;
            path.lineTo (t + p / 2.0f, y1);
            path.lineTo (t + p / 2.0f, y2);
            path.lineTo (t + p, yb);
            path.lineTo (t + p, yt);
        }
        else
        {
            const auto k = b - 3.0f;
            // Length of the high part: 0.5 p at k = 0, matching the square, 0.275 p at k = 0.5 and
            // 0.05 p at k = 1, narrow but not zero.
            const auto q = ((1.0f - k) * 0.45f + 0.05f) * p;
            path.lineTo (t + q, yt);
            path.lineTo (t + q, yb);
            path.lineTo (t + p, yb);
            path.lineTo (t + p, yt);
        }
    }
    path.lineTo (path.getBounds().getRight() + 3.0f, ym);
    // Phase 0 shifts left by three periods, 0.5 by two and 1 by one. Five periods leave enough on
    // either side to keep both tails out of view.
    path.applyTransform (juce::AffineTransform::translation (-(2.0f * (1.0f - cachedPhase) + 1.0f) * p, 0.0f));
    areaPath = path;
    wavePath = strokedOutline (path, c);
}

void OscillatorXYDisplaySlider::paint (juce::Graphics& g)
{
    g.setGradientFill (areaFill);
    g.fillPath (areaPath);
    g.setGradientFill (hovered ? highlighted : normal);
    g.fillPath (wavePath);
}

void OscillatorXYDisplaySlider::mouseMove (const juce::MouseEvent&)
{
    hovered = true;
    repaint();
}

void OscillatorXYDisplaySlider::mouseExit (const juce::MouseEvent&)
{
    hovered = false;
    repaint();
}

void OscillatorXYDisplaySlider::mouseDown (const juce::MouseEvent& event)
{
    if (! event.mods.isRightButtonDown())
        gesture.begin (event, shape, gestureArea);
}

void OscillatorXYDisplaySlider::mouseDrag (const juce::MouseEvent& event)
{
    if (! event.mods.isRightButtonDown())
        gesture.drag (event, shape, false);
}

void OscillatorXYDisplaySlider::mouseUp (const juce::MouseEvent&)
{
    gesture.end();
}

//==============================================================================
NoiseDisplaySlider::NoiseDisplaySlider (ModulationSlotColours& slotColours, KorParam& coarseParam, KorParam& shapeParam,
                                        KorParam& phaseParam, int slotIndex)
    : colours (slotColours),
      slot (slotIndex),
      coarse (coarseParam),
      shape (shapeParam),
      phase (phaseParam),
      gesture (&coarseParam, &shapeParam)
{
    update (true);
}

NoiseDisplaySlider::~NoiseDisplaySlider()
{
    gesture.end();
}

bool NoiseDisplaySlider::update (bool force)
{
    const auto cx = coarse.getValue(), sy = shape.getValue(), ph = phase.getValue();
    if (! force && cx == x && sy == y && ph == p)
        return false;
    x = cx;
    y = sy;
    p = ph;
    rebuild();
    return true;
}

void NoiseDisplaySlider::resized()
{
    gestureArea = getLocalBounds();
    const auto k = colours.slots[(size_t) slot].gradientTop[0];
    // The colour stops are set here, while rebuild() moves the end points, which shifts and
    // narrows the glow without touching the stops.
    gradient = juce::ColourGradient (k.withAlpha ((juce::uint8) 0x80), 0.0f, 0.0f, k.withAlpha ((juce::uint8) 0x80),
                                     (float) getWidth(), 0.0f, false);
    gradient.addColour (0.25, k.withAlpha ((juce::uint8) 0xbf));
    gradient.addColour (0.4, k);
    gradient.addColour (0.5, juce::Colours::white);
    gradient.addColour (0.6, k);
    gradient.addColour (0.75, k.withAlpha ((juce::uint8) 0xbf));
    rebuild();
}

void NoiseDisplaySlider::rebuild()
{
    const auto w = (float) getWidth(), h = (float) getHeight();
    // Half the gradient's length: the full width at shape 0, a tenth of it at shape 1. The white
    // stop at 0.5 thus sits at w * x, where coarse puts it.
    const auto d = (1.0f - 0.9f * y) * w;
    gradient.point1 = { w * x - d, 0.0f };
    gradient.point2 = { w * x + d, 0.0f };
    const auto theta = (unsigned) (int) (360.0f * p + 0.5f);
    const auto m = 200.0f * x;
    // Steepness of the envelope. A hundred points from its centre the noise is divided by about
    // 1.03 at y = 0 and by about 31 at y = 1.
    const auto sharpness = 0.003f * y * y * y * y + 3.0e-6f;

    juce::Path line;
    line.startNewSubPath (2.0f, h / 2.0f);
    for (unsigned i = 0; i < 200; ++i)
    {
        // Each point seeds its own generator from its index and the phase, so equal settings
        // redraw equal noise, and coarse and shape only change its envelope. Without the added
        // 100, every seed would be 0 when theta is 0.
        std::mt19937 generator (i * (theta + 100u));
        // Maps the 32-bit output to the span from -2 to 2; times h / 4 that is at most half the
        // height, so points stay within the component.
        const auto r = 4.0f * (float) generator() / 4294967296.0f - 2.0f;
        const auto offset = (float) i - m;
        line.lineTo (2.0f + (float) (i + 1) * (w - 4.0f) / 200.0f,
                     h / 2.0f + r * (h / 4.0f) / (1.0f + offset * offset * sharpness));
    }
    noisePath = strokedOutline (line, 1.0f);
    repaint();
}

void NoiseDisplaySlider::paint (juce::Graphics& g)
{
    g.setGradientFill (gradient);
    g.fillPath (noisePath);
}

void NoiseDisplaySlider::mouseDown (const juce::MouseEvent& event)
{
    if (! event.mods.isRightButtonDown())
        gesture.begin (event, coarse, gestureArea);
}

void NoiseDisplaySlider::mouseDrag (const juce::MouseEvent& event)
{
    if (! event.mods.isRightButtonDown())
        gesture.drag (event, coarse, false);
}

void NoiseDisplaySlider::mouseUp (const juce::MouseEvent&)
{
    gesture.end();
}

//==============================================================================
OscDisplayContainer::OscDisplayContainer (ModulationSlotColours& slotColours, KorParam& noiseSwitch,
                                          KorParam& coarseParam, KorParam& shapeParam, KorParam& phaseParam,
                                          int slotIndex)
    : colours (slotColours),
      slot (slotIndex),
      noise (noiseSwitch),
      coarse (coarseParam),
      shape (shapeParam),
      phase (phaseParam),
      noiseOn (noiseSwitch.plain() > 0.5)
{
    rebuildPicture();
}

OscDisplayContainer::~OscDisplayContainer()
{
    if (picture != nullptr)
        picture->removeMouseListener (this);
}

// Watches the table switch only; the pictures follow the other parameters themselves. The result
// is false even after a swap, as the new child paints itself.
bool OscDisplayContainer::update (bool force)
{
    const auto on = noise.plain() > 0.5;
    if (force || on != noiseOn)
    {
        noiseOn = on;
        rebuildPicture();
    }
    return false;
}

// The new picture is built before the assignment destroys the old one, so the old one is first
// taken off the child list and the listener. Its destructor ends a drag that is still open.
void OscDisplayContainer::rebuildPicture()
{
    removeAllChildren();
    if (picture != nullptr)
        picture->removeMouseListener (this);
    if (noiseOn)
        picture = std::make_unique<NoiseDisplaySlider> (colours, coarse, shape, phase, slot);
    else
        picture = std::make_unique<OscillatorXYDisplaySlider> (coarse, shape, phase, colours, slot);
    picture->setBounds (getLocalBounds());
    // The picture covers the container, so listening to it is how the container gets hover and
    // clicks, while the picture handles the same events for its drag.
    picture->addMouseListener (this, false);
    addChildComponent (*picture);
    picture->setVisible (isVisible());
}

void OscDisplayContainer::resized()
{
    if (picture != nullptr)
        picture->setBounds (getLocalBounds());
    const auto w = (float) getWidth(), cy = (float) getHeight() / 2.0f;
    juce::Path left, right;
    left.startNewSubPath (11.0f, cy - 4.0f);
    left.lineTo (5.0f, cy);
    left.lineTo (11.0f, cy + 4.0f);
    right.startNewSubPath (w - 11.0f, cy - 4.0f);
    right.lineTo (w - 5.0f, cy);
    right.lineTo (w - 11.0f, cy + 4.0f);
    leftArrow = strokedOutline (left, 1.5f);
    rightArrow = strokedOutline (right, 1.5f);
    arrowColour = colours.slots[(size_t) slot].gradientTop[1];
}

void OscDisplayContainer::visibilityChanged()
{
    ParamComponent::visibilityChanged();
    // The panel's updateChildPolling() reaches direct children only; the picture lies one level
    // deeper, so visibility is passed on here.
    if (picture != nullptr)
        picture->setVisible (isVisible());
}

// Runs after the picture is painted; since the picture fills the container, arrows drawn in
// paint() would be covered.
void OscDisplayContainer::paintOverChildren (juce::Graphics& g)
{
    if (hoveredSide < 0)
        return;
    g.setColour (arrowColour);
    g.fillPath (hoveredSide == 0 ? leftArrow : rightArrow);
}

void OscDisplayContainer::mouseMove (const juce::MouseEvent& event)
{
    // The event comes in the picture's coordinates, hence the conversion. At a width of 82, x = 41
    // still counts as left and 42 as right; mouseUp() splits the same way.
    hoveredSide = event.getEventRelativeTo (this).x > getWidth() / 2 ? 1 : 0;
    repaint();
}

void OscDisplayContainer::mouseExit (const juce::MouseEvent&)
{
    hoveredSide = -1;
    repaint();
}

void OscDisplayContainer::mouseDrag (const juce::MouseEvent& event)
{
    mouseExit (event);
}

// Walks a ring of six stops: shape 0, 0.25, 0.5, 0.75, 0.875, then noise. A shape between stops
// goes to its neighbour in the direction of travel: 0.6 goes forward to 0.75 or back to 0.5.
void OscDisplayContainer::step (bool next)
{
    const auto on = noise.plain() > 0.5;
    // Adding 2 places noise above the shape stops, so one number holds the position and x >= 2
    // means noise, whatever shape is stored.
    const auto x = (float) shape.plain() + (on ? 2.0f : 0.0f);
    if (next)
    {
        if (x >= 2.0f)
        {
            shape.setPlainValueAsGesture (0.0f);
            noise.setPlainValueAsGesture (0.0f);
        }
        else if (x >= 0.875f)
        {
            shape.setPlainValueAsGesture (0.0f);
            noise.setPlainValueAsGesture (1.0f);
        }
        else
            shape.setPlainValueAsGesture (x >= 0.75f ? 0.875f : x >= 0.5f ? 0.75f : x >= 0.25f ? 0.5f : 0.25f);
    }
    else
    {
        if (x >= 2.0f)
        {
            noise.setPlainValueAsGesture (0.0f);
            shape.setPlainValueAsGesture (0.875f);
        }
        else if (x == 0.0f)
        {
            // Only an exact 0 wraps round to noise; a shape of 0.1 goes to 0 first.
            noise.setPlainValueAsGesture (1.0f);
            shape.setPlainValueAsGesture (0.0f);
        }
        else
            shape.setPlainValueAsGesture (x > 0.875f  ? 0.875f
                                          : x > 0.75f ? 0.75f
                                          : x > 0.5f  ? 0.5f
                                          : x > 0.25f ? 0.25f
                                                      : 0.0f);
    }
}

void OscDisplayContainer::mouseUp (const juce::MouseEvent& event)
{
    // A press that moved was a drag edit in the picture, so it must not step as well.
    if (event.mods.isRightButtonDown() || event.mouseWasDraggedSinceMouseDown())
        return;
    step (event.getEventRelativeTo (this).x > getWidth() / 2);
}

//==============================================================================
CtrlGestPitch::CtrlGestPitch (KorParam& coarseParam, KorParam& fineParam) : coarse (coarseParam), fine (fineParam) {}

// Ignores the parameter passed in and works on its own coarse and fine. Both are opened because a
// fine drag writes both, and the mode can change midway.
void CtrlGestPitch::begin (const juce::MouseEvent& event, KorParam&, juce::Rectangle<int> area)
{
    if (rightButton (event))
        return;
    lastY = (float) event.y;
    invHeight = 1.0f / (float) std::max (1, area.getHeight());
    centreX = (float) area.getCentreX();
    coarseReached = (float) coarse.plain();
    // One pitch in semitones: coarse 7 with fine -30 gives 6.7.
    pitchReached = std::round (coarseReached) + 0.01f * (float) fine.plain();
    open (coarse);
    openAnother (fine);
}

// Works from the change since the last event, so switching fine mode affects later movement only.
// Each branch also updates the other's running value, which lets either mode take over without a
// jump.
void CtrlGestPitch::drag (const juce::MouseEvent& event, KorParam&, bool invert)
{
    if (rightButton (event) || ! isOpen())
        return;
    const auto fineMode = ControlGesture::fine (event);
    // At speed 1, a drag over the full height covers the whole coarse range, or a hundredth of it
    // in fine mode. A sideways distance of 100 divides the step by 4.
    auto delta = (lastY - (float) event.y) * speed * (fineMode ? 0.01f : 1.0f) * invHeight
                 / (1.0f + 0.03f * sidewaysDistance (event, centreX));
    if (invert)
        delta = -delta;
    const auto& range = coarse.getRange();
    // Whole semitones and cents only, so that what the slider shows is what plays.
    if (! fineMode)
    {
        // The unrounded position is carried between events; steps of 0.3 semitone would otherwise
        // each be lost in rounding to a whole one.
        coarseReached = clampToRange (coarse, coarseReached + delta * range.lengthFloat);
        write (coarse, modControlValue (coarse, coarseReached));
        pitchReached = std::round ((float) coarse.plain()) + 0.01f * (float) fine.plain();
    }
    else
    {
        pitchReached =
            juce::jlimit (range.startFloat - 0.5f, range.endFloat + 0.5f, pitchReached + delta * range.lengthFloat);
        // Splits at the nearest semitone: 6.7 becomes 7 and -30 cents, 6.4 becomes 6 and 40.
        const auto whole = std::floor (pitchReached + 0.5f);
        write (fine, modControlValue (fine, 100.0f * (pitchReached - whole)));
        write (coarse, modControlValue (coarse, whole));
        coarseReached = (float) coarse.plain();
    }
    lastY = (float) event.y;
}

//==============================================================================
PitchTextSlider::PitchTextSlider (KorParam& coarseParam, KorParam& fineParam, ModulationSlotColours& slotColours,
                                  int slotIndex)
    : ModTextSlider (coarseParam, slotColours, slotIndex), coarse (coarseParam), fine (fineParam)
{
    setGesture (std::make_unique<CtrlGestPitch> (coarse, fine));
    update (true);
}

PitchTextSlider::~PitchTextSlider()
{
    endGestures();
}

bool PitchTextSlider::update (bool force)
{
    // The rounded pitch in cents, as the text shows it: 7 and -30 give 670, shown as 6.70. Changes
    // too small to alter the text are skipped.
    const auto key = (int) std::floor (coarse.plain() + 0.5) * 100 + (int) std::floor (fine.plain() + 0.5);
    if (! force && key == cachedKey)
        return false;
    cachedKey = key;
    cachedValue = (float) coarse.plain();
    cachedNormalised = coarse.getValue();
    valueText = getValueText();
    valueChanged();
    return true;
}

juce::String PitchTextSlider::getValueText()
{
    const auto value = std::floor (coarse.plain() + 0.5) + 0.01 * std::floor (fine.plain() + 0.5);
    return juce::String (value, 2);
}

void PitchTextSlider::mouseUp (const juce::MouseEvent& event)
{
    pressed = false;
    if (! event.mods.isRightButtonDown() || gesture->isOpen())
        endGestures();
}

void PitchTextSlider::mouseDoubleClick (const juce::MouseEvent& event)
{
    if (editorArea.contains (event.getPosition()))
        openEditor (getValueText());
}

void PitchTextSlider::applyTyped (const juce::String& text)
{
    // Drops other characters, so "7.25 st" is read as 7.25.
    const auto typed = text.retainCharacters ("-01234567890.");
    if (! typed.containsAnyOf ("0123456789"))
        return; // a pitch needs a digit
    const auto v = typed.getDoubleValue();
    // The same split as in a fine drag: 6.70 gives n = 7 and m = -30, while 7.25 gives 7 and 25.
    const auto n = std::floor (v + 0.5);
    const auto m = std::floor (100.0 * (v - n) + 0.5);
    // Each part stops at its own limit; a gesture each, so undo and automation see them.
    coarse.setPlainValueAsGesture (modControlValue (coarse, (float) n));
    fine.setPlainValueAsGesture (modControlValue (fine, (float) m));
}

void PitchTextSlider::textEditorReturnKeyPressed (juce::TextEditor& editor)
{
    applyTyped (editor.getText());
    closeEditor();
}

//==============================================================================
namespace Modulator
{
namespace
{
ModulationSlotParams::Oscillator& osc (const SlotData& data)
{
    return data.own().oscillator;
}
} // namespace

// The oscillator's parameter pointers must be set before a panel is made, as they are dereferenced
// here. The amount buttons stand in the order pitch, shape, phase, amp, pan, which amountAreas and
// the popup rises of both forms must follow.
OscillatorUI_V1::OscillatorUI_V1 (const SlotData& data)
    : UI (data.slot),
      display (data.colours(), *osc (data).table, *osc (data).coarse, *osc (data).shape, *osc (data).phase, data.slot),
      coarseKnob (*osc (data).coarse, data.colours(), data.slot, &data.params.knobRotation, ModKnob::fromCentre),
      coarseSlider (*osc (data).coarse, data.colours(), data.slot),
      fineKnob (*osc (data).fine, data.colours(), data.slot, &data.params.knobRotation, ModKnob::fromCentre),
      fineSlider (*osc (data).fine, data.colours(), data.slot),
      partialKnob (*osc (data).partial, data.colours(), data.slot, &data.params.knobRotation, ModKnob::fromMinimum),
      partialSlider (*osc (data).partial, data.colours(), data.slot),
      pitch (*osc (data).coarse, *osc (data).fine, data.colours(), data.slot),
      glideKnob (*osc (data).glide, data.colours(), data.slot, &data.params.knobRotation, ModKnob::fromMinimum),
      glideSlider (*osc (data).glide, data.colours(), data.slot),
      midi (*osc (data).midi, data.colours(), data.slot),
      noise (*osc (data).table, data.colours(), data.slot),
      shapeKnob (*osc (data).shape, data.colours(), data.slot, &data.params.knobRotation, ModKnob::fromMinimum),
      shapeSlider (*osc (data).shape, data.colours(), data.slot),
      phaseKnob (*osc (data).phase, data.colours(), data.slot, &data.params.knobRotation, ModKnob::fromCentre),
      phaseSlider (*osc (data).phase, data.colours(), data.slot),
      retrigger (*osc (data).retrigger, data.colours(), data.slot),
      sendKnob (*osc (data).send, data.colours(), data.slot, &data.params.knobRotation, ModKnob::fromMinimum),
      sendSlider (*osc (data).send, data.colours(), data.slot),
      panKnob (*osc (data).panSend, data.colours(), data.slot, &data.params.knobRotation, ModKnob::fromCentre),
      panSlider (*osc (data).panSend, data.colours(), data.slot),
      amountButtons { data.amountButton ("PITCH", osc (data).coarseMod, true),
                      data.amountButton ("SHAPE", osc (data).shapeMod, true),
                      data.amountButton ("PHASE", osc (data).phaseMod, true),
                      data.amountButton ("AMP", osc (data).sendMod, true),
                      data.amountButton ("PAN", osc (data).panSendMod, true) }
{
    pitch.setLabel ("Pitch");
    for (auto* child : std::initializer_list<juce::Component*> {
             &display,    &coarseKnob,  &coarseSlider, &fineKnob,    &fineSlider, &partialKnob, &partialSlider,
             &glideKnob,  &glideSlider, &shapeKnob,    &shapeSlider, &phaseKnob,  &phaseSlider, &sendKnob,
             &sendSlider, &panKnob,     &panSlider,    &pitch,       &midi,       &noise,       &retrigger })
        addAndMakeVisible (child);
    // Above the sliders they sit under, which they touch.
    for (auto& button : amountButtons)
        addAndMakeVisible (*button);
    coarseSlider.useIncrementalGesture();
    fineSlider.useIncrementalGesture();
    // In the compact form this button spans y 112 to 130 and overlaps the send and pan sliders,
    // which begin at 125.
    retrigger.setAlwaysOnTop (true);
    sendKnob.dimmed = panKnob.dimmed = true;
    sendSlider.dimmed = panSlider.dimmed = true;
}

// Reads amountAreas, so a form has to fill it before calling.
void OscillatorUI_V1::placeAmountButtons (const std::array<int, 5>& popupRise)
{
    for (size_t i = 0; i < amountButtons.size(); ++i)
    {
        amountButtons[i]->setBounds (amountAreas[i]);
        amountButtons[i]->popupOffset = { 0, -popupRise[i] };
    }
}

// UI::childBoundsChanged() makes a child with empty bounds invisible, and visible again once it
// has room. A form therefore names only the children it shows.
void OscillatorUI_V1::hideAll()
{
    for (auto* child : getChildren())
        child->setBounds ({});
}

void OscillatorUIExpanded_V1::resized()
{
    hideAll();
    display.setBounds (8, 8, 82, 51);
    // Columns are 48 wide, from x = 8 to x = 200; the offset of 9 centres a 30-wide knob above its
    // slider.
    const std::tuple<juce::Component*, juce::Component*, int, int> pairs[] = {
        { &coarseKnob, &coarseSlider, 104, 6 },   { &fineKnob, &fineSlider, 152, 6 },
        { &partialKnob, &partialSlider, 200, 6 }, { &shapeKnob, &shapeSlider, 8, 108 },
        { &phaseKnob, &phaseSlider, 56, 108 },    { &glideKnob, &glideSlider, 104, 108 },
        { &sendKnob, &sendSlider, 152, 108 },     { &panKnob, &panSlider, 200, 108 },
    };
    for (const auto& [knob, slider, x, y] : pairs)
    {
        knob->setBounds (x + 9, y, 30, 30);
        slider->setBounds (x, y + 30, 48, 26);
    }
    for (const auto& [toggle, x] :
         { std::pair<ModIconTextButton*, int> { &noise, 16 }, { &retrigger, 64 }, { &midi, 208 } })
    {
        toggle->setLayout (ModIconTextButton::Layout::iconAbove);
        toggle->setGap (0.0f);
        toggle->setBounds (x, 70, 32, 32);
        toggle->resized();
    }
    const auto below = [] (juce::Component& slider)
    { return slider.getBounds().withY (slider.getBottom()).withHeight (20); };
    amountAreas = { below (coarseSlider), below (shapeSlider), below (phaseSlider), below (sendSlider),
                    below (panSlider) };
    // Each rise less its button's top gives 252: 314 - 62 for pitch, 416 - 164 for the others. A
    // moved button needs the same change in its rise.
    placeAmountButtons ({ 314, 416, 416, 416, 416 });
}

void OscillatorUICompact_V1::resized()
{
    hideAll();
    const auto w = getWidth();
    display.setBounds (8, 8, 82, 38);
    // The display's centre, 8 + 41 = 49, divides the form into two columns.
    const auto a = display.getX() + display.getWidth() / 2;
    pitch.setBounds (0, 70, a, 26);
    phaseSlider.setBounds (a, 70, a, 26);
    retrigger.setBounds (a - 8, 112, 18, 18);
    sendSlider.setBounds (0, 125, a, 26);
    panSlider.setBounds (a, 125, a, 26);
    // Shape has no slider in this form and is edited through the display, so its button sits just
    // below that.
    amountAreas = { pitch.getBounds().withY (pitch.getBottom()).withHeight (16),
                    juce::Rectangle<int> ((w - 32) / 2, 49, 32, 16),
                    phaseSlider.getBounds().withY (phaseSlider.getBottom()).withHeight (16),
                    sendSlider.getBounds().withY (sendSlider.getBottom() - 1).withHeight (16),
                    panSlider.getBounds().withY (panSlider.getBottom() - 1).withHeight (16) };
    // Here the common difference is 248: 344 - 96, 297 - 49 and 398 - 150.
    placeAmountButtons ({ 344, 297, 344, 398, 398 });
}

// The form is a class and not a mode, so changing a slot's shape means building another panel,
// which takes its state from the parameters.
std::unique_ptr<juce::Component> createOscillatorPanel (const SlotData& data, bool expanded)
{
    if (expanded)
        return std::make_unique<OscillatorUIExpanded_V1> (data);
    return std::make_unique<OscillatorUICompact_V1> (data);
}
} // namespace Modulator
