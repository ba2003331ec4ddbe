/*
 * Draws a pitch detector's tuner and lays out the panel around it, in a wide and a narrow form.
 * PitchDetectMeter::update() copies the live atomics, turns them into texts and a dot brightness,
 * and has applyNeedle() pass cents and gate on to the AnalogMeter. The meter works out its whole
 * fan in resized(); after that a moving pitch rebuilds only the needle. Bounds, length factors and
 * colour therefore have to be in place when AnalogMeter::resized() runs.
 */
#include "ui/modulation/PitchDetectorPanel.h"

#include "ui/kit/KorLnF.h"

namespace
{
// Turns a line into the filled outline of its stroke, so that paint() needs only fillPath() and
// the path's bounds take in the line's width.
juce::Path stroked (const juce::Path& line, float width)
{
    juce::Path out;
    juce::PathStrokeType (width, juce::PathStrokeType::curved, juce::PathStrokeType::rounded)
        .createStrokedPath (out, line);
    return out;
}

} // namespace

//==============================================================================
void AnalogMeter::resized()
{
    // Without a height the geometry of the last layout stays.
    if (getHeight() <= 0)
        return;
    const auto w = std::max (0.0f, (float) getWidth() - 4.0f), h = std::max (0.0f, (float) getHeight() - 4.0f);
    inset = { 2.0f, 2.0f, w, h };
    cx = 2.0f + w / 2.0f;
    // How far each side leans in: with widthFactor 1 it is 0.3 of w, so a 128 by 120 meter has w =
    // 124, l = 37.2 and m = 18.6.
    const auto l = 0.15f * w + 0.15f * w * widthFactor;
    const auto m = l / 2.0f;

    // The left side of the fan, from its foot up to its top corner, extended down to the centre line.
    const juce::Point<float> foot (2.0f + l, 2.0f + h), corner (2.0f, 2.0f + m);
    // How far along the line from foot to corner the centre is met; negative, because the centre
    // lies beyond the foot. With the sizes above it is 24.8 / -37.2 = -0.67, which puts the pivot
    // at about y = 183, below the component.
    const auto s = (cx - foot.x) / (corner.x - foot.x);
    pivot = { cx, foot.y + (corner.y - foot.y) * s };
    // The side's lean from the upright, here atan (37.2 / 97.4) = 0.36 radians or 21 degrees. The
    // floor keeps the divisor above zero in a very flat meter.
    maxAngle = std::atan (l / std::max (1.0e-3f, h - m));
    // The arc's top touches y = 2, so ticks drawn upright from there land on the arc once they are
    // turned about the pivot.
    const auto radius = pivot.y - 2.0f;

    juce::Path shape;
    shape.startNewSubPath (foot);
    shape.lineTo (corner);
    shape.addCentredArc (pivot.x, pivot.y, radius, radius, 0.0f, -maxAngle, maxAngle, false);
    shape.lineTo (2.0f + w - l, 2.0f + h);
    shape.closeSubPath();
    outline = shape.createPathWithRoundedCorners (6.0f);

    // Unit vector up the left side; stepping back along it from the corner starts the dial
    // tickLength down that side.
    const auto sideDirection = (corner - foot) / std::max (1.0e-3f, corner.getDistanceFrom (foot));
    juce::Path dial;
    dial.startNewSubPath (corner - sideDirection * tickLength);
    dial.lineTo (corner.x, corner.y + 0.5f);
    dial.addCentredArc (pivot.x, pivot.y, radius, radius, 0.0f, -maxAngle, maxAngle, false);
    const juce::Point<float> rightCorner (2.0f + w, 2.0f + m);
    dial.lineTo (rightCorner.x, rightCorner.y + 0.5f);
    dial.lineTo (rightCorner + juce::Point<float> (-sideDirection.x, sideDirection.y) * tickLength);
    dial = dial.createPathWithRoundedCorners (6.0f);
    // A needle value of 1 stands for 50 cents and maxAngle, so these long ticks mark 0 and 25
    // cents either way, and the short ones below mark 12.5 and 37.5.
    for (const auto fraction : { 0.0f, 0.5f, -0.5f })
    {
        juce::Path tick;
        tick.startNewSubPath (cx, 2.0f);
        tick.lineTo (cx, 2.0f + 0.7f * tickLength);
        tick.applyTransform (juce::AffineTransform::rotation (fraction * maxAngle, pivot.x, pivot.y));
        dial.addPath (tick);
    }
    for (const auto fraction : { 0.25f, -0.25f, 0.75f, -0.75f })
    {
        juce::Path tick;
        tick.startNewSubPath (cx, 2.5f);
        tick.lineTo (cx, 2.0f + 0.35f * tickLength);
        tick.applyTransform (juce::AffineTransform::rotation (fraction * maxAngle, pivot.x, pivot.y));
        dial.addPath (tick);
    }
    scale = stroked (dial, 1.0f);

    // In a 120 pixel high meter the needle runs from y = 12 to about 46, which ends it just above
    // the note name at 48.
    needleTop = 2.0f + tickLength + 4.0f;
    needleLength = (h - needleTop) * needleLengthFactor;

    // A radial glow about the pivot: clear for the first 65 percent of the radius, then rising to
    // a faint tint at the arc. The colour is baked in here and in the needle gradients, so a new
    // meterColour needs another resized().
    background = juce::ColourGradient (juce::Colours::transparentBlack, pivot.x, pivot.y,
                                       meterColour.withAlpha ((juce::uint8) 20), cx, 2.0f, true);
    background.addColour (0.65, juce::Colours::transparentBlack);
    const auto top = 2.0f + tickLength;
    brightNeedle =
        juce::ColourGradient (meterColour, 0.0f, top, meterColour.withAlpha (0.08f), 0.0f, top + needleLength, false);
    faintNeedle = juce::ColourGradient (meterColour.withMultipliedAlpha (0.1f), 0.0f, top,
                                        meterColour.withAlpha (0.08f).withMultipliedAlpha (0.1f), 0.0f,
                                        top + needleLength, false);
    rebuildNeedle();
    repaint();
}

// Draws the needle upright and turns it about the pivot, so it relies on the geometry from
// resized(). It does not repaint; the caller does, since it can still ask for the old needle's box
// beforehand.
void AnalogMeter::rebuildNeedle()
{
    juce::Path line;
    line.startNewSubPath (cx, needleTop);
    line.lineTo (cx, needleTop + needleLength);
    line.applyTransform (juce::AffineTransform::rotation (needleAngle(), pivot.x, pivot.y));
    needle = stroked (line, 1.0f);
}

void AnalogMeter::paint (juce::Graphics& g)
{
    g.setGradientFill (background);
    g.fillPath (outline);
    g.setGradientFill (pitchFound ? brightNeedle : faintNeedle);
    g.fillPath (needle);
    g.setColour (meterColour);
    g.fillPath (scale);
}

//==============================================================================
PitchDetectMeter::PitchDetectMeter (const PitchDetectorLive& liveValues, ModulationSlotColours& slotColours,
                                    int slotIndex)
    : live (liveValues), colours (slotColours), slot (slotIndex)
{
    addAndMakeVisible (meter);
    // Forced, because live values equal to the field defaults would otherwise count as unchanged
    // and leave the texts empty.
    update (true);
}

// Note 60 gives "C4" (60 % 12 = 0, 60 / 12 - 1 = 4) and note 0 gives "C-1"; numbers outside 0 to
// 127 give an empty string. The table is built once, on the first call.
juce::String PitchDetectMeter::noteName (int noteNumber)
{
    static const juce::StringArray names = []
    {
        juce::StringArray list;
        const char* pitchClasses[] = { "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B" };
        for (int n = 0; n < 128; ++n)
            list.add (juce::String (pitchClasses[n % 12]) + juce::String (n / 12 - 1));
        return list;
    }();
    return noteNumber >= 0 && noteNumber < names.size() ? names[noteNumber] : juce::String();
}

bool PitchDetectMeter::update (bool force)
{
    // Each value is loaded on its own without ordering, so one pass may mix old and new ones; a
    // later pass sees the difference and catches up.
    const auto l = live.meter.level.load (std::memory_order_relaxed);
    const auto f = live.detectedFrequency.load (std::memory_order_relaxed);
    const auto n = live.nearestNote.load (std::memory_order_relaxed);
    const auto c = live.nearestNoteCents.load (std::memory_order_relaxed);
    const auto gate = live.gate.load (std::memory_order_relaxed);
    if (! force && l == level && f == frequency && n == note && c == cents && gate == found)
        return false;
    level = l;
    frequency = f;
    note = n;
    cents = c;
    found = gate;
    // Low pitches get a second decimal: 82.407 shows as "82.41Hz", 440 as "440.0Hz".
    hzText = juce::String (frequency, frequency < 100.0f ? 2 : 1) + "Hz";
    noteText = noteName (note);
    // The dot keeps a glimmer of 0.2 in silence and is full from a level of 0.16 upwards.
    dotBrightness = std::min (1.0f, std::max (0.0f, level) * 5.0f + 0.2f);
    applyNeedle();
    return true;
}

void PitchDetectMeter::applyNeedle()
{
    // 50 cents become 1, the end of the dial, and -25 become -0.5; needleAngle() holds anything
    // larger at the end.
    const auto value = (float) cents / 50.0f;
    if (value != meter.value)
    {
        // Taken before the rebuild, so that the repaint also wipes the needle from its old place.
        const auto before = meter.needleBox();
        meter.value = value;
        meter.rebuildNeedle();
        meter.repaint (before.getUnion (meter.needleBox()));
    }
    if (found != meter.pitchFound)
    {
        meter.pitchFound = found;
        meter.repaint (meter.needleBox());
    }
}

void PitchDetectMeter::resized()
{
    const auto w = (float) getWidth(), h = (float) getHeight();
    if (expanded)
    {
        meter.setBounds (juce::roundToInt (0.1f * w), 0, juce::roundToInt (0.8f * w), juce::roundToInt (h - 0.5f));
        centsArea = { 0.0f, 0.4f * h - 7.0f, w, 14.0f };
        noteArea = { (w - 48.0f) / 2.0f, 0.4f * h, 48.0f, 14.0f };
        hzArea = { (w - 48.0f) / 2.0f - 24.0f, 0.4f * h + 14.0f, 96.0f, 14.0f };
        dotArea = { w / 2.0f - 3.0f, 0.4f * h + 34.0f, 6.0f, 6.0f };
    }
    else
    {
        // Set before setBounds(), which may run the meter's resized() at once. hzArea stays unset
        // here, as paint() draws the frequency only when expanded.
        meter.needleLengthFactor = 0.25f;
        meter.tickLength = 3.0f;
        meter.setBounds (getLocalBounds());
        centsArea = { (w - w / 2.0f) / 2.0f, 0.66f * h - 7.0f, w / 2.0f, 14.0f };
        dotArea = { w / 2.0f - 3.0f, h - 18.0f, 6.0f, 6.0f };
        noteArea = { w / 2.0f - 24.0f, h - 36.0f, 48.0f, 14.0f };
    }
    dot.clear();
    dot.addEllipse (dotArea);
    // The palette is read only here, so changed slot colours show after the next resized().
    const auto c = colours.slots[(size_t) slot].gradientTop[0];
    textColour = c.withAlpha ((juce::uint8) 0x80);
    noteColour = c;
    meter.meterColour = c;
    // Called by hand because setBounds() ran before the new colour was set, and does not call
    // resized() when the size stays the same.
    meter.resized();
    applyNeedle();
    repaint();
}

void PitchDetectMeter::paint (juce::Graphics& g)
{
    const auto size = KorLnF::of (*this) != nullptr ? KorLnF::of (*this)->getDefaultTextSize() : 13.0f;
    g.setFont (juce::Font (size));
    g.setColour (textColour);
    if (expanded)
        g.drawText (hzText, hzArea, juce::Justification::centred, false);
    g.drawText (expanded ? "-50c" : "-", centsArea, juce::Justification::centredLeft, false);
    g.drawText (expanded ? "+50c" : "+", centsArea, juce::Justification::centredRight, false);
    g.setColour (noteColour);
    g.drawText (noteText, noteArea, juce::Justification::centred, false);
    g.setColour (noteColour.withAlpha ((juce::uint8) juce::jlimit (0, 255, juce::roundToInt (dotBrightness * 255.0f))));
    g.fillPath (dot);
}

//==============================================================================
namespace Modulator
{
PitchDetectorUI::PitchDetectorUI (const SlotData& data)
    : UI (data.slot),
      colours (data.colours()),
      glideKnob (*data.params.pitchDetector.glide, data.colours(), data.slot, &data.params.knobRotation,
                 ModKnob::fromMinimum),
      glideSlider (*data.params.pitchDetector.glide, data.colours(), data.slot),
      input (*data.params.pitchDetector.input, data.colours(), data.slot, false),
      tuner (data.params.pitchDetectorLive, data.colours(), data.slot),
      rangeSlider (*data.params.pitchDetector.range, data.colours(), data.slot),
      rangeArrows (*data.params.pitchDetector.range, data.colours(), data.slot),
      inputSlider (*data.params.pitchDetector.input, data.colours(), data.slot),
      inputArrows (*data.params.pitchDetector.input, data.colours(), data.slot)
{
    rangeSlider.useClickGesture();
    inputSlider.useClickGesture();
    // Both layouts share these children, and each resized() hides the ones it has no place for.
    // The range controls come after the tuner so that they lie in front where they overlap it.
    for (auto* child :
         std::initializer_list<juce::Component*> { &glideKnob, &glideSlider, &glideLabel, &input, &tuner, &rangeArrows,
                                                   &rangeSlider, &inputSlider, &inputArrows })
        addAndMakeVisible (child);
}

void PitchDetectorUI::resized()
{
    const auto h = getHeight();
    inputSlider.setVisible (false);
    inputArrows.setVisible (false);
    input.setBounds (4, 6, 38, 125);
    tuner.setBounds (69, input.getY() + 1, 160, 120);
    const auto e = tuner.getX() + tuner.getWidth() / 2;
    // The tuner ends at y = 127, so the slider starts at 104, over the tuner's lower edge and
    // below its level dot.
    rangeSlider.setBounds (e - 20, tuner.getBottom() - 23, 40, 26);
    rangeArrows.setHorizontal (false);
    rangeArrows.setBounds (rangeSlider.getRight(), rangeSlider.getY(), 16, rangeSlider.getHeight());
    glideKnob.setBounds (e - 16, h - 32, 33, 33);
    glideSlider.labelHidden = true;
    glideSlider.setBounds (glideKnob.getRight(), glideKnob.getY() + 1, 40, glideKnob.getHeight());
    glideLabel.setTextColour (colours.slots[(size_t) slotIndex].gradientBottom[0]);
    glideLabel.setBounds (glideKnob.getX() - 43, glideKnob.getY(), 50, glideKnob.getHeight());
}

void PitchDetectorUICompact::resized()
{
    const auto w = getWidth(), h = getHeight();
    if (w < 1)
        return;
    // The input parameter is handled by inputSlider and inputArrows instead, which the constructor
    // left visible.
    input.setVisible (false);
    glideLabel.setVisible (false);
    glideKnob.setVisible (false);
    // Has to precede setBounds(), which lays the tuner out by this flag.
    tuner.setCompact();
    tuner.setBounds (4, 7, w - 8, 64);
    // Centres a column of 40 pixel sliders: a width of 100 gives e = 30, with the arrows from 70
    // to 86.
    const auto e = (w - 40) / 2;
    inputSlider.setBounds (e, 70, 40, 26);
    inputArrows.setHorizontal (false);
    inputArrows.setBounds (inputSlider.getRight(), 70, 16, 26);
    rangeSlider.setBounds (e, 104, 40, 26);
    rangeArrows.setHorizontal (false);
    rangeArrows.setBounds (rangeSlider.getRight(), 104, 16, 26);
    glideSlider.labelHidden = false;
    glideSlider.setBounds (e, h - 26, 40, 26);
}

std::unique_ptr<juce::Component> createPitchDetectorPanel (const SlotData& data, bool expanded)
{
    if (expanded)
        return std::make_unique<PitchDetectorUI> (data);
    return std::make_unique<PitchDetectorUICompact> (data);
}
} // namespace Modulator
