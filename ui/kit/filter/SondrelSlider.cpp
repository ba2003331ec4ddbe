/*
 * Draws a vertical slider with its live-value lines and, as separate components, a column of
 * clickable value labels and two compact text sliders. In the slider, update samples the parameter
 * and the two live atomics, turns the value into a 0 to 1 position, and valueChanged rebuilds the
 * paths and hit areas that paint and the mouse handlers then use. Size and step-mode changes also
 * go through valueChanged, so geometry is computed in one place. The legend builds its entries
 * from the scale texts, gives them bounds in resized, and compares their values with the
 * parameter's to find the selected one.
 */
#include "ui/kit/filter/SondrelSlider.h"

#include "resources/Resources.h"
#include "ui/kit/Images.h"
#include "ui/kit/KorLnF.h"

#include <cmath>

namespace
{
// Returns the outline of the line as a fillable shape, not the line itself, so that bars and thin
// live lines can share one path and be painted with a single fill.
juce::Path strokedLine (juce::Point<float> from, juce::Point<float> to, float width)
{
    juce::Path line, outline;
    line.startNewSubPath (from);
    line.lineTo (to);
    juce::PathStrokeType (width, juce::PathStrokeType::curved, juce::PathStrokeType::rounded)
        .createStrokedPath (outline, line);
    return outline;
}
} // namespace

//==============================================================================
SondrelSlider::SondrelSlider (KorParamFilter& param, const std::atomic<double>* a, const std::atomic<double>* b)
    : BasicControl (param), filterParam (param), liveA (a), liveB (b)
{
    // Both live pointers must already be valid here, because the update at the end of this
    // constructor reads through them. That first pass runs before the owner has given the slider
    // its size; resized builds the geometry again.
    thumb.thumbImage = embeddedPicture (Resources::sliderThumb);
    // 10 matches neither 0, which the paint and mouse code test for the body, nor 1, which paint
    // tests for the text.
    hoverState = 10;
    refreshRate = 60;
    wheel.stepped = false;
    wheel.fineStep = 0.02f;
    wheel.coarseStep = 0.2f;
    visibilityChanged();
    update (true);
}

KorParamRange SondrelSlider::currentRange() const noexcept
{
    // The descriptor's range is what the value reads as ("1" to "5", "-100" to "100"); the value itself, and
    // so the slider's travel, stays the parameter's own.
    return KorParamRange (param.getRange().start, param.getRange().end);
}

void SondrelSlider::setStepMode (int stepCount, bool bipolar)
{
    // This count decides what is drawn and how the mouse behaves, while update snaps the position
    // by the descriptor's own step count. The caller has to keep the two in agreement.
    numSteps = stepCount;
    thumb.stepped = stepCount > 0;
    barBipolar = thumb.bipolar = bipolar;
    // A count of 1 still draws a single dot, but the wheel keeps its continuous steps.
    if (stepCount > 1)
    {
        wheel.setStepped (1, 1, stepCount);
    }
    else
    {
        wheel.stepped = false;
        wheel.fineStep = 0.02f;
        wheel.coarseStep = 0.2f;
    }
    // The pill length is recalculated only when the position differs from lastValue. A value
    // outside 0 to 1 forces that, since the mode can change while the position stays the same.
    thumb.lastValue = -1.0f;
    valueChanged();
    repaint();
}

bool SondrelSlider::update (bool force)
{
    // Relaxed loads are enough: each number is just drawn, and no other data is read on the
    // strength of it.
    const auto a = static_cast<float> (liveA->load (std::memory_order_relaxed));
    const auto b = static_cast<float> (liveB->load (std::memory_order_relaxed));
    const auto v = static_cast<float> (param.plain());
    // A change in either live value alone also counts, because the thin lines must move even when
    // the knob value rests.
    if (! force && a == cachedLiveA && b == cachedLiveB && v == cachedValue)
        return false;

    cachedLiveA = a;
    cachedLiveB = b;
    cachedValue = v;
    const auto range = currentRange();
    // A range of zero length gives position 0 instead of a division by zero.
    auto n = range.lengthFloat > 0.0f ? (v - range.startFloat) / range.lengthFloat : 0.0f;
    const auto k = filterParam.getSliderRange().steps;
    // Snaps to the nearest of k evenly spaced positions. With k = 5 and n = 0.3, floor(4 * 0.3 +
    // 0.5) is 1, so n becomes 0.25. Below two steps, k - 1 would not be a usable divisor.
    if (k >= 2)
        n = std::floor (static_cast<float> (k - 1) * n + 0.5f) / static_cast<float> (k - 1);
    position = std::isfinite (n) ? n : 0.0f;
    cachedNormalised = position;
    valueText = param.getCurrentValueAsText();
    valueChanged();
    return true;
}

void SondrelSlider::valueChanged()
{
    const auto w = static_cast<float> (getWidth()), h = static_cast<float> (getHeight());
    const auto cx = w / 2.0f;
    // The lowest 36 px are left out of the centring, and the travel takes three quarters of what
    // remains. At a height of 236, centreLine is 100 and r is 75, so position 1 lies at y = 25 and
    // position 0 at y = 175.
    const auto centreLine = (h - 36.0f) / 2.0f;
    const auto r = 0.75f * centreLine, travel = 2.0f * r;
    const auto top = centreLine - r, bottom = centreLine + r;
    const auto yOf = [bottom, travel] (float v) { return bottom - travel * v; };
    const auto p = position;

    strokeWidth = 6.0f;
    fillPath.clear();
    // In stepped mode the bar is omitted, and the path then holds nothing but the live lines added
    // further down.
    if (numSteps <= 0)
    {
        if (barBipolar)
        {
            if (p != 0.5f)
            {
                // The bar runs 1.5 px past the value and is rounded at that end only, staying flat
                // on the centre line. With centreLine 100, travel 150 and p = 0.75, yOf gives 62.5
                // and m is 61, so the bar covers y = 61 to 100.
                const auto above = p > 0.5f;
                const auto m = yOf (p) + (above ? -1.5f : 1.5f);
                fillPath.addRoundedRectangle (cx - 3.0f, std::min (centreLine, m), 6.0f, std::abs (centreLine - m),
                                              3.0f, 3.0f, above, above, ! above, ! above);
            }
        }
        else
        {
            fillPath = strokedLine ({ cx, bottom }, { cx, yOf (p) }, 6.0f);
        }
    }

    trackRect = { cx - 3.0f, top, 6.0f, travel };
    trackPath.clear();
    if (numSteps > 0)
    {
        for (int s = 0; s < numSteps; ++s)
        {
            // Dots sit on the same even spacing as the snapped positions: five dots over a travel
            // of 150 from y = 25 land at 25, 62.5, 100, 137.5 and 175. A single dot goes to the
            // centre, which also avoids dividing by zero.
            const auto y =
                numSteps > 1 ? top + static_cast<float> (s) * travel / static_cast<float> (numSteps - 1) : centreLine;
            trackPath.addEllipse (cx - 2.0f, y - 2.0f, 4.0f, 4.0f);
        }
    }
    else
    {
        trackPath = strokedLine ({ cx, top }, { cx, bottom }, 6.0f);
    }
    // With even-odd filling, a live line lying over the bar cuts a slit into it, while one beyond
    // the bar is filled, so both stay visible. This must follow the assignment of fillPath above,
    // which replaces the path together with its winding rule.
    fillPath.setUsingNonZeroWinding (false);

    thumb.bounds = { cx - 17.0f, yOf (p) - 13.5f, 34.0f, 27.0f };
    if (p != thumb.lastValue)
    {
        thumb.lastValue = p;
        // The pill shows the value by its length: widest at the centre when bipolar, widest at the
        // bottom otherwise. At p = 0.75 that is 0.5 or 0.25, giving a straight part of 10 or 6 px
        // below.
        thumb.pillLength = thumb.stepped ? 0.2f : thumb.bipolar ? 1.0f - 2.0f * std::abs (p - 0.5f) : 1.0f - p;
    }
    const auto centre = thumb.bounds.getCentre();
    const auto straight = 16.0f * thumb.pillLength + 2.0f;
    const auto left = centre.x - straight / 2.0f, right = centre.x + straight / 2.0f;
    thumb.pillPath.clear();
    thumb.pillPath.startNewSubPath (left, centre.y - 1.0f);
    thumb.pillPath.lineTo (right, centre.y - 1.0f);
    thumb.pillPath.quadraticTo (right + 1.0f, centre.y - 1.0f, right + 1.0f, centre.y);
    thumb.pillPath.quadraticTo (right + 1.0f, centre.y + 1.0f, right, centre.y + 1.0f);
    thumb.pillPath.lineTo (left, centre.y + 1.0f);
    thumb.pillPath.quadraticTo (left - 1.0f, centre.y + 1.0f, left - 1.0f, centre.y);
    thumb.pillPath.quadraticTo (left - 1.0f, centre.y - 1.0f, left, centre.y - 1.0f);
    thumb.pillPath.closeSubPath();

    juce::Path box;
    box.addRoundedRectangle (juce::Rectangle<float> (24.0f, 17.0f).withCentre (centre), 4.0f);
    thumb.outlinePath.clear();
    juce::PathStrokeType (1.0f, juce::PathStrokeType::mitered, juce::PathStrokeType::butt)
        .createStrokedPath (thumb.outlinePath, box);

    // The lines are 1 px wide and 3 px apart, so they do not overlap each other and both fit
    // within the 6 px bar. The live values are taken as 0 to 1 positions already.
    for (const auto& [live, x] : { std::pair { cachedLiveA, cx - 1.5f }, std::pair { cachedLiveB, cx + 1.5f } })
    {
        auto target = live;
        auto offset = 0.0f;
        if (numSteps > 0)
        {
            // Snaps the live value as update snaps the position; with five steps, 0.6 becomes 0.5.
            // The offset pulls the line's end half a pixel back towards the thumb, making room for
            // its rounded cap. The max keeps a single step from dividing by zero.
            const auto steps = static_cast<float> (std::max (1, numSteps - 1));
            target = std::floor (steps * live + 0.5f) / steps;
            offset = p > target ? -0.5f : 0.5f;
        }
        // A live value that is not finite is left out, so it cannot spoil the bounds of the whole
        // path, which paint uses for the gradient.
        if (std::isfinite (target))
            fillPath.addPath (strokedLine ({ x, yOf (p) }, { x, yOf (target) + offset }, 1.0f));
    }

    dragArea = { cx - 6.0f, top - 6.0f, 12.0f, travel + 12.0f };
    gestureArea = dragArea.toNearestInt();
    const auto editorBottom = textEditor.getBottom();
    const auto wide = static_cast<int> (0.8f * w);
    // The clickable area is the middle 80 percent of the width, from the top down to the bottom of
    // the text editor. It is empty, and hitTest fails, until the editor has bounds.
    hitRect = { (getWidth() - wide) / 2, std::min (editorBottom, 0), wide, std::max (editorBottom, 0) };
}

void SondrelSlider::resized()
{
    colourSlots.refreshAll();
    thumb.pillColour = colourSlots[0];
    thumb.outlineColour = juce::Colours::black;
    // The editor must be placed before valueChanged runs below, because hitRect is derived from
    // its bottom edge.
    if (getHeight() > 1)
    {
        textEditor.setBounds ((getWidth() - 32) / 2, getHeight() - 40, 32, 14);
        if (auto* lookAndFeel = KorLnF::of (*this))
            textEditor.setFont (juce::Font (lookAndFeel->getDefaultTextSize()));
        textArea = textEditor.getBounds();
    }
    valueChanged();
}

void SondrelSlider::paint (juce::Graphics& g)
{
    const auto overBody = hoverState == 0;
    auto track = colourSlots[30];
    // The cast selects the withAlpha overload that takes 0 to 255; a float would be read as 0 to
    // 1. An alpha of 200 becomes 130.
    track = track.withAlpha (static_cast<juce::uint8> (std::min (255, juce::roundToInt (track.getAlpha() * 0.65f))));
    if (overBody)
        track = numSteps > 0 ? colourSlots[7] : track.withBrightness (track.getBrightness() * 0.9f);
    g.setColour (track);
    g.fillPath (trackPath);

    const auto topColour = overBody
                               ? colourSlots[6].withBrightness (std::min (1.0f, colourSlots[6].getBrightness() * 2.0f))
                               : colourSlots[6];
    const auto bottomColour = colourSlots[overBody ? 2 : 0];
    // The gradient spans the bar and the live lines together, so it stretches when a live value
    // moves beyond the bar.
    const auto extent = fillPath.getBounds();
    g.setGradientFill (
        juce::ColourGradient (topColour, 0.0f, extent.getY(), bottomColour, 0.0f, extent.getBottom(), false));
    g.fillPath (fillPath);

    // Replaces the colour set in resized, so that the pill follows the hover state along with the
    // lower end of the gradient.
    thumb.pillColour = bottomColour;
    g.drawImageTransformed (
        thumb.thumbImage, juce::AffineTransform::scale (0.125f).translated (thumb.bounds.getX(), thumb.bounds.getY()));
    g.setColour (thumb.pillColour);
    g.fillPath (thumb.pillPath);
    g.setColour (thumb.outlineColour);
    g.fillPath (thumb.outlinePath);

    // While the editor is open it shows the text itself, and drawing it here too would double it.
    if (! isEditorShowing())
    {
        const auto overText = hoverState == 1 && ! juce::ModifierKeys::currentModifiers.isAnyMouseButtonDown();
        g.setColour (colourSlots[overText ? 87 : 85]);
        g.setFont (textEditor.getFont());
        g.drawText (valueText, textEditor.getBounds(), juce::Justification::centred, true);
    }
}

bool SondrelSlider::hitTest (int x, int y)
{
    return hitRect.contains (x, y);
}

void SondrelSlider::mouseDown (const juce::MouseEvent& event)
{
    // In stepped mode a press on the body goes to the select gesture, which works within dragArea.
    // Presses on the text, right-button presses and the continuous mode keep the base behaviour.
    if (numSteps > 0 && hoverState == 0 && ! event.mods.isRightButtonDown())
    {
        selectGesture.begin (event, param, dragArea.toNearestInt());
        return;
    }
    BasicControl::mouseDown (event);
}

void SondrelSlider::mouseDrag (const juce::MouseEvent& event)
{
    // Must stay the same test as in mouseDown, so that a drag reaches the handler that received
    // the press.
    if (numSteps > 0 && hoverState == 0 && ! event.mods.isRightButtonDown())
    {
        selectGesture.drag (event, param, false);
        return;
    }
    BasicControl::mouseDrag (event);
}

void SondrelSlider::mouseWheelMove (const juce::MouseEvent& event, const juce::MouseWheelDetails& details)
{
    wheel.wheelMoved (event, details, param, false);
}

//==============================================================================
SondrelSliderLegend::SondrelSliderLegend (KorParamFilter& p, bool onRight) : param (p), markersOnRight (onRight)
{
    rebuildEntries();
}

void SondrelSliderLegend::rebuildEntries()
{
    // Entries made here have no bounds, glyphs or markers yet; resized has to run afterwards
    // before they can be drawn or hit properly.
    const auto& descriptor = param.getSliderRange();
    texts = descriptor.scaleTexts;
    entries.clear();
    const auto n = texts.size();
    const KorParamRange range (param.getRange().start, param.getRange().end); // plain values, as the slider
    if (n >= 2)
    {
        for (int i = 0; i < n; ++i)
        {
            if (texts[i].isEmpty())
                continue;
            auto entry = std::make_unique<Entry>();
            // Empty texts get no entry but still count in the spacing. With five texts over -1 to
            // 1, the one at i = 3 stands for 3 / 4 * 2 - 1 = 0.5.
            entry->value = static_cast<float> (i) / static_cast<float> (n - 1) * range.lengthFloat + range.startFloat;
            entry->index = static_cast<int> (entries.size());
            entry->text = texts[i];
            entry->markersOnRight = markersOnRight;
            entries.push_back (std::move (entry));
        }
        // Puts the last text first, so the vector runs from top to bottom as laid out. Each index
        // keeps its number from before the reversal, so it must not be used as a position in the
        // vector.
        std::reverse (entries.begin(), entries.end());
    }
    hoveredIndex = -1;
    findSelected();
}

void SondrelSliderLegend::findSelected()
{
    selectedIndex = -1;
    // The match is exact, so a value between two labels leaves none selected.
    for (const auto& entry : entries)
        if (entry->value == cachedValue)
            selectedIndex = entry->index;
}

bool SondrelSliderLegend::update (bool force)
{
    const auto v = static_cast<float> (param.plain());
    if (! force && v == cachedValue)
        return false;
    cachedValue = v;
    const auto before = selectedIndex;
    findSelected();
    // Reports a change only when another label becomes selected, as the value itself is not drawn
    // here.
    return selectedIndex != before;
}

void SondrelSliderLegend::resized()
{
    colourSlots.refreshAll();
    const auto w = static_cast<float> (getWidth()), h = static_cast<float> (getHeight());
    const auto n = texts.size();
    if (w < 1.0f || h < 1.0f || entries.size() < 2 || n < 2)
        return;

    // Rows are 12 px high, the first at the top and the last ending at the bottom edge. A height
    // of 132 with five texts gives a step of 30.
    const auto step = (h - 12.0f) / static_cast<float> (n - 1);
    // Place each entry by its text's place in the full list, from the top.
    int textIndex = n - 1;
    for (auto& entry : entries)
    {
        // Walks the texts backwards in step with the reversed entries, leaving a gap for each
        // empty one. For "A", "", "B", the entry B gets row 0 and A gets row 2.
        while (textIndex >= 0 && texts[textIndex].isEmpty())
            --textIndex;
        const auto i = n - 1 - textIndex;
        entry->bounds = { 0.0f, static_cast<float> (static_cast<int> (static_cast<float> (i) * step)), w, 12.0f };
        --textIndex;

        const auto x = markersOnRight ? 0.0f : entry->bounds.getX();
        // Keeps 8 px free on the marker's side, with the text aligned towards it.
        entry->textArea = { 8.0f, entry->bounds.getY(), std::max (x + entry->bounds.getWidth() - 8.0f, 0.0f),
                            entry->bounds.getHeight() };
        if (markersOnRight)
            entry->textArea.setX (0.0f);
        entry->glyphs.clear();
        entry->glyphs.addFittedText (
            juce::Font (10.0f), entry->text, entry->textArea.getX(), entry->textArea.getY(), entry->textArea.getWidth(),
            entry->textArea.getHeight(),
            markersOnRight ? juce::Justification::centredRight : juce::Justification::centredLeft, 1);
        const auto c = entry->bounds.getCentreY();
        juce::Path marker;
        // The tip touches the component's edge on the marker side.
        if (markersOnRight)
            marker.addTriangle (w - 4.0f, c - 3.0f, w, c, w - 4.0f, c + 3.0f);
        else
            marker.addTriangle (4.0f, c - 3.0f, 0.0f, c, 4.0f, c + 3.0f);
        entry->markerPath = marker.createPathWithRoundedCorners (1.5f);
    }
    findSelected();
    repaint();
}

void SondrelSliderLegend::paint (juce::Graphics& g)
{
    for (const auto& entry : entries)
    {
        // Selection takes precedence over hover in the colour; a label that is both still gets the
        // outlined marker below.
        const auto colour = colourSlots[entry->index == selectedIndex ? 0 : entry->index == hoveredIndex ? 56 : 54];
        g.setColour (colour);
        entry->glyphs.draw (g);
        g.setColour (colour.withAlpha (1.0f));
        g.fillPath (entry->markerPath);
        if (entry->index == hoveredIndex)
        {
            g.setColour (colourSlots[0]);
            g.strokePath (entry->markerPath,
                          juce::PathStrokeType (1.0f, juce::PathStrokeType::mitered, juce::PathStrokeType::butt));
        }
    }
}

void SondrelSliderLegend::mouseMove (const juce::MouseEvent& event)
{
    // Picks the nearest row however far away the pointer is, so mouseDown has to check the
    // vertical limits itself. On a tie the upper row wins, and without entries the result is -1.
    auto nearest = -1;
    auto distance = std::numeric_limits<float>::max();
    for (const auto& entry : entries)
    {
        const auto d = std::abs (entry->bounds.getCentreY() - event.position.y);
        if (d < distance)
        {
            distance = d;
            nearest = entry->index;
        }
    }
    if (nearest != hoveredIndex)
    {
        hoveredIndex = nearest;
        repaint();
    }
}

void SondrelSliderLegend::mouseEnter (const juce::MouseEvent& event)
{
    mouseMove (event);
}

void SondrelSliderLegend::mouseExit (const juce::MouseEvent&)
{
    hoveredIndex = -1;
    repaint();
}

void SondrelSliderLegend::mouseDown (const juce::MouseEvent& event)
{
    if (event.mods.isRightButtonDown() || entries.empty())
        return;

    // Only a press beside the labels picks one: past the last label, above or below, there is nothing to take.
    const auto y = event.position.y;
    if (y < entries.front()->bounds.getY() || y > entries.back()->bounds.getBottom())
        return;

    for (const auto& entry : entries) // before any hover no entry is picked
        if (entry->index == hoveredIndex)
        {
            param.setPlainValueAsGesture (entry->value);
            // Reads the value back from the parameter, and caching it here lights the label at
            // once instead of at the next update.
            cachedValue = static_cast<float> (param.plain());
            findSelected();
            repaint();
            return;
        }
}

//==============================================================================
void SondrelCoarseTextSlider::resized()
{
    // The base layout runs before the settings below, so that they have the last word on font,
    // bounds and colour.
    colourSlots.refreshAll();
    CoarseTextSlider::resized();
    // At 13 px high the value fills the slider; its suffix names the unit, so the unit line would overprint it.
    unitLabel.setVisible (false);
    fontHeight = 13.0f;
    textEditor.setFont (juce::Font (13.0f));
    textEditor.setBounds (getLocalBounds());
    textColour = colourSlots[126];
}

void SondrelFineTextSlider::resized()
{
    // The order matters as in the coarse slider: base layout first, then this class's own font,
    // bounds and colour.
    colourSlots.refreshAll();
    FineTextSlider::resized();
    // At 13 px high the value fills the slider; its suffix names the unit, so the unit line would overprint it.
    unitLabel.setVisible (false);
    fontHeight = 13.0f;
    textEditor.setFont (juce::Font (13.0f));
    textEditor.setBounds (getLocalBounds());
    textColour = colourSlots[126];
}
