/*
 * Draws the panel of a random modulation slot and lays out its controls at two sizes. The preview
 * keeps its own copies of glide and rate, turns them into paths and fills those in paint(), so a
 * new value has to go through update() before a repaint shows it. Dragging the preview writes the
 * same two parameters that sliders and knobs are bound to. The dashes beneath it follow an atomic
 * counter that a timer callback polls. One base class builds the controls, and createRandomPanel()
 * picks the subclass whose resized() places them.
 */
#include "ui/modulation/RandomPanel.h"

RandomUIDisplay::RandomUIDisplay (KorParam& glideAmount, KorParam& rateAmount, ModulationSlotColours& slotColours,
                                  int slotIndex)
    : glideParam (glideAmount), rateParam (rateAmount), slot (slotIndex), colours (slotColours)
{
    glideGesture.setSpeed (1.0f);
    setRepaintsOnMouseActivity (true);
    // The component has no size yet, so this forced call mainly copies the parameter values;
    // resized() rebuilds the paths once bounds are set.
    update (true);
}

RandomUIDisplay::~RandomUIDisplay()
{
    // A display deleted in mid-drag gets no mouseUp(), so the gestures are closed here too.
    rateGesture.end();
    glideGesture.end();
}

// Returns true if the paths were rebuilt and leaves the repaint to the caller. With force the
// rebuild happens even for unchanged values.
bool RandomUIDisplay::update (bool force)
{
    const auto g = glideParam.getValue(), r = rateParam.getValue();
    if (! force && g == glide && r == rate)
        return false;
    glide = g;
    rate = r;
    buildPaths();
    return true;
}

void RandomUIDisplay::buildPaths()
{
    const auto w = (float) getWidth(), h = (float) getHeight();
    // Levels run over the height less 4 pixels and are shifted down by 2, which leaves room for
    // the stroke at both edges. At a height of 45, level 0 lands at y = 2 and level 1 at y = 43,
    // so a larger level lies lower.
    const auto e = h - 4.0f, m = e / 2.0f;
    const auto n = stepCount();
    const auto sw = w / (float) n;
    const auto g = juce::jlimit (0.0f, 1.0f, glide);

    juce::Path line;
    line.startNewSubPath (1.0f, m);
    for (int i = 0; i < n; ++i)
    {
        const auto y = e * preview[i] + 2.0f;
        const auto x = (float) i * sw + 1.0f;
        // The control point sits at the step's left edge on the new level, and the curve arrives
        // there after g / 2 of the step. With glide 0 both points coincide and the jump is
        // vertical; with glide 1 the bend takes half the step before the flat part starts.
        line.quadraticTo (x, y, x + g / 2.0f * sw, y);
        line.lineTo ((float) (i + 1) * sw + 1.0f, y);
    }
    areaPath = line;
    // Goes back to the middle line at the right, and closing leads to the start, so the fill lies
    // between the line and the middle.
    areaPath.lineTo (w, m);
    areaPath.closeSubPath();
    strokePath.clear();
    juce::PathStrokeType (strokeWidth, juce::PathStrokeType::curved, juce::PathStrokeType::rounded)
        .createStrokedPath (strokePath, line);
}

void RandomUIDisplay::resized()
{
    gestureArea = getLocalBounds();
    buildPaths();
    const auto h = (float) getHeight();
    const auto& entry = colours.slots[(size_t) slot];
    // Index 0 of the slot's colours is the resting look, index 1 the one under the mouse. The
    // gradients span the height, so a resize has to remake them.
    strokeNormal = juce::ColourGradient (entry.gradientTop[0], 0.0f, 0.0f, entry.gradientBottom[0], 0.0f, h, false);
    strokeHighlighted =
        juce::ColourGradient (entry.gradientTop[1], 0.0f, 0.0f, entry.gradientBottom[1], 0.0f, h, false);
    const auto areaOf = [h] (const juce::ColourGradient& stroke)
    {
        // The fill takes the stroke's middle colour at alpha 0x4c on the top and bottom edges and
        // fades to nothing at half height.
        const auto mid = stroke.getColourAtPosition (0.5).withAlpha ((juce::uint8) 0x4c);
        juce::ColourGradient area (mid, 0.0f, 0.0f, mid, 0.0f, h, false);
        area.addColour (0.5, mid.withAlpha ((juce::uint8) 0));
        return area;
    };
    areaNormal = areaOf (strokeNormal);
    areaHighlighted = areaOf (strokeHighlighted);
}

void RandomUIDisplay::paint (juce::Graphics& g)
{
    const auto active = isMouseOverOrDragging();
    g.setGradientFill (active ? areaHighlighted : areaNormal);
    g.fillPath (areaPath);
    g.setGradientFill (active ? strokeHighlighted : strokeNormal);
    g.fillPath (strokePath);
}

void RandomUIDisplay::mouseDown (const juce::MouseEvent& event)
{
    if (event.mods.isRightButtonDown())
        return;
    // Marks a press that opened the gestures. A right press leaves it false, so the drag and
    // release that follow neither write nor end anything.
    pressed = true;
    rateGesture.begin (event, rateParam, gestureArea);
    glideGesture.begin (event, glideParam, gestureArea);
}

void RandomUIDisplay::mouseDrag (const juce::MouseEvent& event)
{
    if (event.mods.isRightButtonDown() || ! pressed)
        return;
    rateGesture.drag (event, rateParam, false);
    glideGesture.drag (event, glideParam, false);
    // The gestures write to the parameters and update() reads them back, so a move that changes
    // neither value costs no repaint.
    if (update (false))
        repaint();
}

void RandomUIDisplay::mouseUp (const juce::MouseEvent&)
{
    if (! pressed)
        return;
    pressed = false;
    rateGesture.end();
    glideGesture.end();
}

//==============================================================================
RandomUIDivisionDisplay::RandomUIDivisionDisplay (const std::atomic<int>* count, int slotIndex,
                                                  ModulationSlotColours& slotColours)
    : liveCount (count), slot (slotIndex), colours (slotColours)
{
    // Read before the first layout, so that resized() already has the current count. The pointer
    // is dereferenced here and in the timer, so it must not be null and must outlive this
    // component.
    shownCount = liveCount->load (std::memory_order_relaxed);
}

void RandomUIDivisionDisplay::timerCallback()
{
    const auto count = liveCount->load (std::memory_order_relaxed);
    if (count == shownCount)
        return;
    shownCount = count;
    // resized() doubles as the rebuild: it makes the dashes for shownCount and repaints.
    resized();
}

void RandomUIDivisionDisplay::resized()
{
    dashPath.clear();
    dashes = 0;
    const auto a = (float) getWidth() - 2.0f;
    if (a > 0.0f)
    {
        // Gaps are 6 pixels, so the count is capped at a / 6. Width 82 gives a = 80 and a cap of
        // 13. The cap also keeps length positive: for n = 13 it is (80 - 72) / 13, about 0.6. A
        // negative count is treated as 0 and leaves the path empty.
        const auto n = std::min ((int) std::floor (a / 6.0f), std::max (0, shownCount));
        if (n > 0)
        {
            const auto length = (a - 6.0f * (float) (n - 1)) / (float) n;
            juce::Path line;
            for (int i = 0; i < n; ++i)
            {
                // With 4 dashes in a = 80, length is (80 - 18) / 4 = 15.5 and they start at 1,
                // 22.5, 44 and 65.5. The last ends at 81; the pixel left free at either side is
                // taken up by the round caps of the 2-pixel stroke.
                const auto x = (float) i * length + 6.0f * (float) i + 1.0f;
                line.startNewSubPath (x, 2.0f);
                line.lineTo (x + length, 2.0f);
            }
            juce::PathStrokeType (2.0f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded)
                .createStrokedPath (dashPath, line);
            dashes = n;
        }
    }
    const auto& entry = colours.slots[(size_t) slot];
    colour = entry.gradientTop[0].interpolatedWith (entry.gradientBottom[0], 0.5f);
    repaint();
}

void RandomUIDivisionDisplay::paint (juce::Graphics& g)
{
    g.setColour (colour);
    g.fillPath (dashPath);
}

void RandomUILine::resized()
{
    juce::Path line;
    // Half-pixel coordinates centre the 1-pixel stroke on a pixel row, so it fills that row
    // instead of blurring over two.
    line.startNewSubPath (0.5f, 0.5f);
    line.lineTo ((float) getWidth() - 0.5f, 0.5f);
    path.clear();
    juce::PathStrokeType (1.0f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded)
        .createStrokedPath (path, line);
}

void RandomUILine::paint (juce::Graphics& g)
{
    g.setColour (colour);
    g.fillPath (path);
}

//==============================================================================
namespace Modulator
{
// The members take data.colours() rather than the colours field, since that field is declared
// after them and isn't bound yet while they are built.
RandomUI_V2::RandomUI_V2 (const SlotData& data)
    : UI (data.slot),
      display (*data.own().random.glide, *data.own().random.rate, data.colours(), data.slot),
      divisions (&data.params.modulationLive[(size_t) data.slot].randomStepCount, data.slot, data.colours()),
      retrigger (*data.own().random.retrig, data.colours(), data.slot),
      tempo (*data.own().random.sync, data.colours(), data.slot),
      unipolar (*data.own().random.unipolar, data.colours(), data.slot),
      rateSlider (*data.own().random.rate, *data.own().random.sync, data.colours(), data.slot),
      glideSlider (*data.own().random.glide, data.colours(), data.slot),
      rhythmSlider (*data.own().random.rhythm, data.colours(), data.slot),
      divisionSlider (*data.own().random.division, data.colours(), data.slot),
      quantizeSlider (*data.own().random.quantize, data.colours(), data.slot),
      rangeSlider (*data.own().random.range, data.colours(), data.slot),
      rateKnob (*data.own().random.rate, data.colours(), data.slot, &data.params.knobRotation, ModKnob::fromMinimum),
      glideKnob (*data.own().random.glide, data.colours(), data.slot, &data.params.knobRotation, ModKnob::fromMinimum),
      rhythmKnob (*data.own().random.rhythm, data.colours(), data.slot, &data.params.knobRotation,
                  ModKnob::fromMinimum),
      divisionKnob (*data.own().random.division, data.colours(), data.slot, &data.params.knobRotation,
                    ModKnob::fromMinimum),
      quantizeKnob (*data.own().random.quantize, data.colours(), data.slot, &data.params.knobRotation,
                    ModKnob::fromMinimum),
      rangeKnob (*data.own().random.range, data.colours(), data.slot, &data.params.knobRotation, ModKnob::fromMinimum),
      colours (data.colours()),
      rateMod (data.amountButton ("RATE", data.own().random.rateMod, true))
{
    divisionSlider.setDragSpeed (4.0f);
    // Both layouts have to place or hide these children. rateMod must not be null, since the
    // layouts dereference it.
    for (auto* child : std::initializer_list<juce::Component*> {
             &display,    &divisions,   &firstLine,    &secondLine,     &retrigger,      &tempo,       &unipolar,
             &rateSlider, &glideSlider, &rhythmSlider, &divisionSlider, &quantizeSlider, &rangeSlider, &rateKnob,
             &glideKnob,  &rhythmKnob,  &divisionKnob, &quantizeKnob,   &rangeKnob,      rateMod.get() })
        addAndMakeVisible (child);
}

void RandomUIExpanded_V2::resized()
{
    const auto w = getWidth(), h = getHeight();
    // The left 90 pixels hold the preview and the toggles; three columns of width b share the
    // rest, and c is half a column. At w = 390, b = 100 and c = 50: rateSlider spans 93 to 193 and
    // its knob 129 to 159, so their centres lie a pixel apart.
    const auto c = (w - 90) / 6, b = (w - 90) / 3;
    display.setBounds (8, 7, 82, 45);
    divisions.setBounds (8, 56, 82, 4);
    for (auto* toggle : std::initializer_list<ModIconTextButton*> { &tempo, &retrigger, &unipolar })
        toggle->setTextShown (true);
    tempo.setBounds (16, 67, 74, 32);
    retrigger.setBounds (16, 105, 74, 32);
    unipolar.setBounds (16, 141, 74, 32);
    rateKnob.setBounds (c + 79, 19, 30, 30);
    rateSlider.setBounds (93, 49, b, 26);
    rhythmKnob.setBounds (b + c + 73, 19, 30, 30);
    rhythmSlider.setBounds (b + 88, 49, b, 26);
    divisionKnob.setBounds (2 * b + c + 73, 19, 30, 30);
    divisionSlider.setBounds (2 * b + 86, 49, b, 26);
    glideKnob.setBounds (c + 79, h - 74, 30, 30);
    glideSlider.setBounds (93, h - 44, b, 26);
    rangeKnob.setBounds (b + c + 73, h - 74, 30, 30);
    rangeSlider.setBounds (b + 88, h - 44, b, 26);
    quantizeKnob.setBounds (2 * b + c + 73, h - 74, 30, 30);
    quantizeSlider.setBounds (2 * b + 86, h - 44, b, 26);
    rateMod->setBounds (c + 78, rateSlider.getBottom(), 32, 24);
    rateMod->popupOffset = { 0, -331 };

    // Both rules fill the gap between the second and third knob columns, with 3 pixels free at
    // each end: 256 to 320 at w = 390. The lower knobs sit at the same x, so one measurement
    // serves both.
    const auto x = rhythmKnob.getRight() + 3;
    const auto width = divisionKnob.getX() - 3 - x;
    firstLine.setVisible (true);
    secondLine.setVisible (true);
    firstLine.setBounds (x, rhythmKnob.getBounds().getCentreY() - 1, width, 9);
    secondLine.setBounds (x, rangeKnob.getBounds().getCentreY(), width, 9);
    const auto lineColour = colours.slots[(size_t) slotIndex].gradientBottom[0].withAlpha ((juce::uint8) 0x54);
    // colour is a plain field that asks for no repaint, so code that sets it at another time must
    // also call repaint().
    firstLine.colour = secondLine.colour = lineColour;
}

void RandomUICompact_V2::resized()
{
    const auto w = getWidth(), h = getHeight();
    const auto half = w / 2;
    display.setBounds (8, 7, w - 16, 45);
    divisions.setBounds (8, 56, w - 16, 4);
    firstLine.setVisible (false);
    secondLine.setVisible (false);
    rateSlider.setBounds (half, 70, half, 26);
    for (auto* toggle : std::initializer_list<ModIconTextButton*> { &tempo, &retrigger, &unipolar })
        toggle->setTextShown (false);
    tempo.setBounds (0, 65, half - 1, 36);
    rateMod->setBounds (half - 16, tempo.getBottom() - 6, 32, 20);
    rateMod->popupOffset = { 0, -347 };
    retrigger.setBounds (0, rateSlider.getBottom() + 7, half - 1, 36);
    unipolar.setBounds (half, rateSlider.getBottom() + 7, half - 1, 36);
    glideSlider.setBounds (half - w / 4, h - 26, half, 26);
    // Controls without a place in this size stay children with empty bounds, so they draw nothing
    // and take no clicks.
    for (auto* hidden : std::initializer_list<juce::Component*> { &rateKnob, &glideKnob, &rhythmKnob, &divisionKnob,
                                                                  &quantizeKnob, &rangeKnob, &rhythmSlider,
                                                                  &divisionSlider, &quantizeSlider, &rangeSlider })
        hidden->setBounds ({});
}

// The caller owns the panel. It keeps references to the slot's parameters and colours and a
// pointer to the live step count, so those must outlive it.
std::unique_ptr<juce::Component> createRandomPanel (const SlotData& data, bool expanded)
{
    if (expanded)
        return std::make_unique<RandomUIExpanded_V2> (data);
    return std::make_unique<RandomUICompact_V2> (data);
}
} // namespace Modulator
