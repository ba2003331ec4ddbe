/*
 * Provides the envelope follower panel: a selector for the input channels, a threshold slider with
 * a live level bar, and an attack and release curve that can be dragged. The controls share a
 * pattern: update() copies parameter values into a cache and reports whether anything changed,
 * resized() prepares shapes and gradients, and paint() draws from those. Mouse handlers write to
 * the parameter between beginning and ending a gesture, and the destructors of the selector and
 * the curve close one that is still open. The wide and the compact panel hold the same controls
 * and differ in their layout.
 */
#include "ui/modulation/FollowerPanel.h"

#include "ui/kit/KorLnF.h"

namespace
{
float textSize (juce::Component& component)
{
    if (auto* lnf = KorLnF::of (component))
        return lnf->getDefaultTextSize();
    // Used when no KorLnF is found for the component.
    return 13.0f;
}

float cornerRadius (juce::Component& component)
{
    if (auto* lnf = KorLnF::of (component))
        return lnf->getCornerRadius();
    return 5.0f;
}

juce::ColourGradient vertical (juce::Colour top, juce::Colour bottom, float height)
{
    // Both x coordinates are zero, so the colour depends on y alone, from the top edge down to the
    // given height.
    return juce::ColourGradient (top, 0.0f, 0.0f, bottom, 0.0f, height, false);
}

/** The dim strokes of a stage at zero, shared by the follower and the ADSR look. */
std::pair<juce::ColourGradient, juce::ColourGradient> dimStrokes (const ModulationSlotColours& colours, int slot,
                                                                  float h)
{
    // The stroke goes 85 % of the way to the background, which keeps a trace of the slot's hue.
    // The hovered pair is brightened from the same colour, with brightness capped at 1.
    const auto d1 = colours.slots[(size_t) slot].gradientTop[0].interpolatedWith (colours.background, 0.85f);
    const auto brighter = [d1] (float factor)
    { return d1.withBrightness (std::min (1.0f, d1.getBrightness() * factor)); };
    return { vertical (d1, d1.interpolatedWith (colours.background, 0.5f), h),
             vertical (brighter (1.75f), brighter (1.25f), h) };
}
} // namespace

//==============================================================================
SidechainSelector::SidechainSelector (KorParam& inputParam, ModulationSlotColours& slotColours, int slotIndex,
                                      bool withOutputRow)
    : BasicSlider (inputParam), outputRow (withOutputRow), slot (slotIndex), colours (slotColours)
{
    // The labels follow the order of the cells: left, both, right for each group. paint() picks
    // them by cell index.
    labels = { "In L", "+", "In R", "SC L", "+", "SC R" };
    if (outputRow)
        labels.addArray ({ "Out L", "+", "Out R" });
    update (true);
}

SidechainSelector::~SidechainSelector()
{
    // Pairs the begin from mouseDown() if the selector is destroyed while the button is still
    // held.
    if (gestureOpen)
        param.endChangeGesture();
}

bool SidechainSelector::update (bool force)
{
    // Adding a half before the floor picks the nearest choice, so a stored 3.9999 counts as 4 and
    // not as 3.
    const auto value = (int) std::floor (param.plain() + 0.5);
    if (! force && value == cachedInt)
        return false;
    cachedInt = value;
    cachedValue = (float) param.plain();
    cachedNormalised = param.getValue();
    valueText = param.getCurrentValueAsText();
    relight();
    return true;
}

void SidechainSelector::relight()
{
    const auto v = cachedInt;
    // The flags run in left and right pairs per group: 0 and 1 for In, 2 and 3 for SC, 4 and 5 for
    // Out. The values are numbered differently: 4, 5 and 8 stand for both channels of a group. For
    // example, 5 lights flags 2 and 3, which paint() shows as SC L, SC R and the circle between
    // them. A value outside the list leaves everything dark.
    lit = {};
    switch (v)
    {
        case 0: lit[0] = true; break;
        case 1: lit[1] = true; break;
        case 2: lit[2] = true; break;
        case 3: lit[3] = true; break;
        case 4: lit[0] = lit[1] = true; break;
        case 5: lit[2] = lit[3] = true; break;
        case 6: lit[4] = true; break;
        case 7: lit[5] = true; break;
        case 8: lit[4] = lit[5] = true; break;
        default: break;
    }
}

void SidechainSelector::resized()
{
    BasicSlider::resized();
    // The base class lays out its text editor first; the empty bounds then take it out of view,
    // because this control shows cells instead of text.
    textEditor.setBounds ({});
    const auto w = (float) getWidth();
    // At w = 38 this gives c = 34, a = 7.5 and g = 9.5. The gap in the lower edge then runs from
    // 9.5 to 28.5, so its centre is 19, the middle of the control, for any width.
    const auto c = w - 4.0f;
    const auto a = (c - 19.0f) / 2.0f;
    const auto g = a + 2.0f;
    const auto r = cornerRadius (*this);

    juce::Path box;
    box.startNewSubPath (g, 22.0f);
    box.lineTo (2.0f, 22.0f);
    box.lineTo (2.0f, 3.0f);
    box.lineTo (c + 2.0f, 3.0f);
    box.lineTo (c + 2.0f, 22.0f);
    box.lineTo (g + 19.0f, 22.0f);
    // The corners are rounded while the path still consists of straight lines only; the notch is
    // added afterwards and keeps its exact arc.
    box = box.createPathWithRoundedCorners (r);
    // The notch: the arc about the circle below, from +45 to -45 degrees over its top.
    box.addCentredArc (g + 9.5f, 28.65f, 9.5f, 9.5f, 0.0f, juce::MathConstants<float>::pi * 0.25f,
                       -juce::MathConstants<float>::pi * 0.25f, false);
    // The arc starts at the right, where the outline stopped, and ends at the left, so closing
    // joins it to the first point. Its ends lie at 28.65 - 9.5 * cos 45° = 21.93, practically on
    // the lower edge at 22.
    box.closeSubPath();

    juce::Path circle;
    circle.addEllipse ((c - 16.0f) / 2.0f + 2.0f, 22.0f, 16.0f, 16.0f);
    auto lower = box;
    // The flip maps y to 60 - y, so the box from 3 to 22 becomes one from 38 to 57. The circle
    // from 22 to 38 is centred on 30, the axis of the flip, and fits both notches.
    lower.applyTransform (juce::AffineTransform::verticalFlip (60.0f));

    const juce::Rectangle<float> groupLabels[3] = { { 4.0f, 4.0f, std::max (0.0f, c - 4.0f), 16.0f },
                                                    { 4.0f, 21.0f, std::max (0.0f, c - 4.0f), 16.0f },
                                                    { 4.0f, 39.0f, std::max (0.0f, c - 4.0f), 16.0f } };
    cells.clear();
    labelRects.clear();
    const auto groups = outputRow ? 3 : 2;
    for (int group = 0; group < groups; ++group)
    {
        const auto shift = juce::AffineTransform::translation (0.0f, 61.0f * (float) group);
        // Three cells are added per group, so cell 3 * group + i is the upper box, the circle or
        // the lower box. The labels, paint() and the hit test all count on this order.
        for (int i = 0; i < 3; ++i)
        {
            auto shape = i == 0 ? box : i == 1 ? circle : lower;
            shape.applyTransform (shift);
            cells.push_back (shape);
            labelRects.push_back (groupLabels[i].translated (0.0f, 61.0f * (float) group));
        }
    }

    const auto& entry = colours.slots[(size_t) slot];
    const auto top = entry.gradientTop[0], bottom = entry.gradientBottom[0];
    faint = top.withAlpha ((juce::uint8) 15);
    // This gradient spans the whole control, so each group shows a different part of it, whereas
    // the next two run over the first 20 px and hold their end colour below that.
    selected = vertical (top, bottom, (float) getHeight());
    grey = vertical (juce::Colour (top.getHue(), 0.2f, 0.7f, 1.0f), juce::Colour (bottom.getHue(), 0.2f, 0.7f, 1.0f),
                     20.0f);
    highlight = vertical (juce::Colour (top.getHue(), 0.3f, top.getBrightness(), (juce::uint8) 0x26),
                          juce::Colour (bottom.getHue(), 0.3f, bottom.getBrightness(), (juce::uint8) 0x26), 20.0f);
}

void SidechainSelector::paint (juce::Graphics& g)
{
    g.setFont (juce::Font (textSize (*this)));
    const juce::PathStrokeType stroke (1.0f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded);
    // Taken from the cells and not from outputRow, so nothing is drawn before the first layout has
    // filled them.
    const auto groups = (int) cells.size() / 3;
    for (int group = 0; group < groups; ++group)
    {
        const auto leftLit = lit[(size_t) (2 * group)], rightLit = lit[(size_t) (2 * group + 1)];
        // Only the two outer cells of the group are drawn here; the circle between them depends on
        // both flags and follows below.
        for (const auto& [cell, on] : { std::pair { 3 * group, leftLit }, std::pair { 3 * group + 2, rightLit } })
        {
            const auto& shape = cells[(size_t) cell];
            if (on)
            {
                g.setGradientFill (highlight);
                g.fillPath (shape);
                g.setGradientFill (selected);
                g.strokePath (shape, stroke);
            }
            else
            {
                g.setColour (faint);
                g.fillPath (shape);
                // This is the fill for the label. In the lit branch the gradient of the outline
                // stays set and colours the label as well.
                g.setGradientFill (grey);
            }
            g.drawText (labels[cell], labelRects[(size_t) cell], juce::Justification::centred, true);
        }

        const auto both = leftLit && rightLit;
        const auto& circle = cells[(size_t) (3 * group + 1)];
        if (both)
        {
            g.setGradientFill (highlight);
            g.fillPath (circle);
            g.setGradientFill (selected);
        }
        else
        {
            g.setColour (faint);
        }
        g.strokePath (circle, juce::PathStrokeType (1.0f));
        // The unlit outline was drawn in the faint colour, which would leave the plus sign hardly
        // visible; the lit one keeps its gradient.
        if (! both)
            g.setGradientFill (grey);
        g.drawText ("+", labelRects[(size_t) (3 * group + 1)], juce::Justification::centred, true);
    }

    // The hover tint comes last and lies over the finished cell, lit or not.
    if (hovered >= 0 && hovered < (int) cells.size())
    {
        g.setGradientFill (highlight);
        g.fillPath (cells[(size_t) hovered]);
    }
}

void SidechainSelector::mouseMove (const juce::MouseEvent& event)
{
    // The height is split into equal bands: with nine cells in 190 px, y = 100 gives 900 / 190 =
    // 4, the circle of the second group. The clamp covers positions at or beyond the edges, and a
    // control without height has no hovered cell.
    hovered = getHeight() > 0 ? juce::jlimit (0, numCells() - 1, numCells() * event.y / getHeight()) : -1;
    repaint();
}

void SidechainSelector::mouseExit (const juce::MouseEvent&)
{
    hovered = -1;
    repaint();
}

void SidechainSelector::applyDrag (juce::Point<float> position)
{
    // The hovered cell is only the starting point; a label that contains the pointer takes
    // precedence. In the gaps between labels, or outside the control, the last target remains, so
    // sliding off does not change the choice.
    auto target = hovered;
    for (int k = 0; k < (int) labelRects.size(); ++k)
        if (labelRects[(size_t) k].contains (position))
            target = k;
    if (target < 0)
        return;
    hovered = target;
    // cellValues translates the cell index, because cells and parameter values are numbered
    // differently: cell 1 is the first circle, while value 1 is In R. The lit flags change only
    // when update() reads the new value back.
    param.setPlainValueNotifyingHost ((float) cellValues[target]);
    repaint();
}

void SidechainSelector::mouseDown (const juce::MouseEvent& event)
{
    if (event.mods.isRightButtonDown())
        return;
    // A second press while the gesture is open continues it and does not begin another, since
    // mouseUp() ends it just once.
    if (! gestureOpen)
        param.beginChangeGesture();
    gestureOpen = true;
    applyDrag (event.position);
}

void SidechainSelector::mouseDrag (const juce::MouseEvent& event)
{
    if (event.mods.isRightButtonDown() || ! gestureOpen)
        return;
    applyDrag (event.position);
}

void SidechainSelector::mouseUp (const juce::MouseEvent& event)
{
    if (! gestureOpen)
        return;
    // The last choice is written before the gesture closes, so that undo and automation see it.
    applyDrag (event.position);
    param.endChangeGesture();
    gestureOpen = false;
}

//==============================================================================
void CtrlGestThresh::drag (const juce::MouseEvent& event, KorParam& param, bool invert)
{
    if (rightButton (event) || ! isOpen())
        return;
    const auto n = param.getValue();
    const auto fineFactor = fine (event) ? 0.01f : 1.0f;
    // The step shrinks with the value and with sideways distance. At n = 1 the first factor is the
    // full speed, at n = 0 it is half of it, and a sidewaysDistance of 100 divides the result by 1
    // + 3 = 4. Screen y grows downwards, so moving up gives a positive step.
    auto delta = speed / (2.0f - n) * (lastY - (float) event.y) * fineFactor * invHeight
                 / (1.0f + 0.03f * sidewaysDistance (event, centreX));
    if (invert)
        delta = -delta;
    // lastY advances even when the value was clamped, so turning back at a limit takes effect at
    // once. It also lets fine mode switch in mid-drag without a jump, as each event only covers
    // its own distance.
    write (param, clampToRange (param, (float) param.plain() + delta * param.getRange().lengthFloat));
    lastY = (float) event.y;
}

//==============================================================================
ThresholdSlider::ThresholdSlider (KorParam& thresholdParam, const std::atomic<float>* level,
                                  ModulationSlotColours& slotColours, int slotIndex)
    : BasicSlider (thresholdParam), slot (slotIndex), colours (slotColours), liveLevel (level)
{
    setGesture (std::make_unique<CtrlGestThresh>());
    // The speed belongs to the gesture object, so it has to be set after the new one is installed.
    gesture->setSpeed (1.0f);
    setPaintingIsUnclipped (true);
    update (true);
}

float ThresholdSlider::positionOf (float value) const noexcept
{
    const auto v = 1.0f - value;
    // The cube gives low values most of the track: 0 lies at the bottom and 1 at the top margin,
    // but 0.5 is already at 0.125 of the usable height from the top.
    return v * v * v * usableHeight + margin;
}

bool ThresholdSlider::update (bool force)
{
    const auto value = (float) param.plain();
    // Relaxed order is sufficient, because the level is a single number for display and no other
    // data is read on the strength of it. Without a source the level counts as zero.
    const auto level = liveLevel != nullptr ? liveLevel->load (std::memory_order_relaxed) : 0.0f;
    // Either source can trigger a refresh, so a moving level redraws the bars even while the
    // threshold stands still.
    if (! force && value == cachedValue && level == cachedLevel)
        return false;
    cachedValue = value;
    cachedLevel = level;
    cachedNormalised = param.getValue();
    valueText = param.getCurrentValueAsText();
    valueChanged();
    return true;
}

void ThresholdSlider::resized()
{
    BasicSlider::resized();
    const auto w = (float) getWidth();
    const auto h = (float) getHeight();
    trackColour = colours.slots[(size_t) slot].gradientBottom[0].withAlpha ((juce::uint8) 0x0f);
    look = SlotLook::build (colours, slot, h, false);
    textEditor.setBounds ({});
    textArea = juce::Rectangle<int>();
    track = { w / 2.0f - 3.0f, margin, 6.0f, h - 2.0f * margin };
    // Has to be set before valueChanged(), whose calls to positionOf() scale by it.
    usableHeight = h - 2.0f * margin;
    valueChanged();
}

void ThresholdSlider::valueChanged()
{
    const auto w = (float) getWidth();
    // The live level is clamped because it comes from outside the parameter range check, and a
    // value above 1 would place the bar over the top margin.
    const auto yLevel = positionOf (juce::jlimit (0.0f, 1.0f, cachedLevel));
    const auto yValue = positionOf (cachedNormalised);
    bars.clear();
    // The level bar is 2 px wide inside the 6 px value bar. Both are filled with the same
    // gradient, so it shows only where the level rises above the threshold.
    bars.addRoundedRectangle (track.getX() + 2.0f, yLevel, std::max (0.0f, track.getWidth() - 4.0f),
                              std::max (0.0f, track.getBottom() - yLevel), 2.0f);
    bars.addRoundedRectangle (track.getX(), yValue, track.getWidth(), std::max (0.0f, track.getBottom() - yValue),
                              3.0f);
    juce::Path triangle;
    // The tip points left at the centre of the track, level with the top of the value bar.
    triangle.addTriangle (w / 2.0f, yValue, w / 2.0f + 8.75f, yValue + 5.0f, w / 2.0f + 8.75f, yValue - 5.0f);
    marker = triangle.createPathWithRoundedCorners (3.0f);
}

void ThresholdSlider::paint (juce::Graphics& g)
{
    g.setColour (trackColour);
    g.fillRoundedRectangle (track, 3.0f);
    g.setGradientFill (hoverState == 0 ? look.highlighted : look.normal);
    g.fillPath (bars);
    g.fillPath (marker);
}

//==============================================================================
FollowerControl::FollowerControl (KorParam& attackParam, KorParam& releaseParam, ModulationSlotColours& slotColours,
                                  int slotIndex)
    : attack (attackParam), release (releaseParam), slot (slotIndex), colours (slotColours)
{
    setWantsKeyboardFocus (true);
    setPaintingIsUnclipped (true);
    cachedAttack = (float) attack.plain();
    cachedRelease = (float) release.plain();
    update (true);
}

FollowerControl::~FollowerControl()
{
    endDrag();
}

bool FollowerControl::update (bool force)
{
    const auto a = (float) attack.plain(), r = (float) release.plain();
    if (! force && a == cachedAttack && r == cachedRelease)
        return false;
    cachedAttack = a;
    cachedRelease = r;
    buildPaths();
    return true;
}

void FollowerControl::buildPaths()
{
    const auto w = (float) getWidth(), h = (float) getHeight();
    // Each of the two stages has 10 px fixed plus this variable width, so a stage at zero can
    // still be seen and grabbed. At w = 148 it is 70 - 10 = 60: an attack of 0.5 puts the peak at
    // 14 + 30 = 44, and with both stages full the curve ends at 144, the right margin.
    const auto s = (w - 8.0f) / 2.0f - 10.0f;
    peakX = 14.0f + s * cachedAttack;
    const auto e = peakX + 10.0f + s * cachedRelease;
    attackPath.clear();
    attackPath.startNewSubPath (4.0f, h - 4.0f);
    attackPath.quadraticTo (4.0f, 4.0f, peakX, 4.0f);
    releasePath.clear();
    releasePath.startNewSubPath (peakX, 4.0f);
    releasePath.quadraticTo (peakX, h - 4.0f, e, h - 4.0f);
    // The two curves are repeated as one closed figure for the fill and must match the strokes
    // above.
    areaPath.clear();
    areaPath.startNewSubPath (4.0f, h - 4.0f);
    areaPath.quadraticTo (4.0f, 4.0f, peakX, 4.0f);
    areaPath.quadraticTo (peakX, h - 4.0f, e, h - 4.0f);
    areaPath.closeSubPath();
}

void FollowerControl::resized()
{
    buildPaths();
    const auto h = (float) getHeight();
    if (h <= 0.0f)
        return;
    const auto& entry = colours.slots[(size_t) slot];
    areaFill = vertical (entry.gradientTop[0].withAlpha ((juce::uint8) 0x4c),
                         entry.gradientBottom[0].withAlpha ((juce::uint8) 0), h);
    normalStroke = vertical (entry.gradientTop[0], entry.gradientBottom[0], h);
    normalStrokeHighlighted = vertical (entry.gradientTop[1], entry.gradientBottom[1], h);
    std::tie (dimStroke, dimStrokeHighlighted) = dimStrokes (colours, slot, h);
}

void FollowerControl::paint (juce::Graphics& g)
{
    g.setGradientFill (areaFill);
    g.fillPath (areaPath);
    const juce::PathStrokeType stroke (strokeWidth, juce::PathStrokeType::curved, juce::PathStrokeType::rounded);
    // The release is drawn first, so the attack stroke lies on top where they meet at the peak.
    for (const auto& [path, value, part] :
         { std::tuple { &releasePath, cachedRelease, 2 }, std::tuple { &attackPath, cachedAttack, 1 } })
    {
        const auto over = hovered == part;
        g.setGradientFill (value == 0.0f ? (over ? dimStrokeHighlighted : dimStroke)
                                         : (over ? normalStrokeHighlighted : normalStroke));
        g.strokePath (*path, stroke);
    }
}

void FollowerControl::mouseMove (const juce::MouseEvent& event)
{
    // The highlight stays with the stage being dragged, even when the pointer crosses the peak,
    // which itself moves with the attack.
    if (dragged != 0)
        return;
    hovered = event.position.x < peakX ? 1 : 2;
    repaint();
}

void FollowerControl::mouseEnter (const juce::MouseEvent& event)
{
    mouseMove (event);
}

void FollowerControl::mouseExit (const juce::MouseEvent&)
{
    if (dragged != 0)
        return;
    hovered = 0;
    repaint();
}

void FollowerControl::mouseDown (const juce::MouseEvent& event)
{
    if (event.mods.isRightButtonDown())
        return;
    // Ends any gesture left from an earlier press before dragged is overwritten; afterwards it
    // could no longer be matched to its parameter.
    endDrag();
    fine = event.mods.isShiftDown();
    dragStartX = event.x;
    releaseStart = cachedRelease;
    attackStart = cachedAttack;
    // With no stage hovered there is no parameter, dragged stays 0, and the following drag events
    // do nothing.
    if (auto* p = paramOf (hovered))
    {
        dragged = hovered;
        p->beginChangeGesture();
    }
}

void FollowerControl::mouseDrag (const juce::MouseEvent& event)
{
    auto* p = paramOf (dragged);
    if (event.mods.isRightButtonDown() || p == nullptr)
        return;
    // Switching to fine mode takes the current position and values as the new start. Otherwise the
    // whole distance so far would be divided by 21 and the stage would jump back.
    if (event.mods.isShiftDown() && ! fine)
    {
        fine = true;
        dragStartX = event.x;
        attackStart = (float) attack.plain();
        releaseStart = (float) release.plain();
    }
    // Dragging across the full width changes the value by 1: 50 px of 200 add 0.25, or about 0.012
    // in fine mode.
    const auto delta = (float) (event.x - dragStartX) / ((fine ? 21.0f : 1.0f) * (float) getWidth());
    const auto start = dragged == 1 ? attackStart : releaseStart;
    // The sum is clamped but the start is kept, so a pointer that overshot a limit has to come
    // back by the same distance before the value moves again.
    p->setPlainValueNotifyingHost (juce::jlimit (0.0f, 1.0f, start + delta));
    update (false);
    repaint();
}

void FollowerControl::mouseUp (const juce::MouseEvent&)
{
    endDrag();
}

void FollowerControl::endDrag()
{
    // Calling this without an open gesture is harmless, which lets mouseDown(), mouseUp() and the
    // destructor all use it without checking.
    if (auto* p = paramOf (dragged))
        p->endChangeGesture();
    dragged = 0;
}

void FollowerControl::mouseDoubleClick (const juce::MouseEvent&)
{
    if (auto* p = paramOf (hovered))
        p->setPlainValueAsGesture ((float) p->plainDefault());
    update (true);
    repaint();
}

//==============================================================================
namespace Modulator
{
// The threshold slider receives the address of the slot's live level inside data.params, so those
// parameters have to outlive the panel. Attack, release and threshold each feed both a graphic
// control and a text field.
EnvFollowerUI_V1::EnvFollowerUI_V1 (const SlotData& data, bool withOutputRow)
    : UI (data.slot),
      input (*data.own().follower.input, data.colours(), data.slot, withOutputRow),
      threshold (*data.own().follower.threshold, &data.params.modulationLive[(size_t) data.slot].follower.level,
                 data.colours(), data.slot),
      curves (*data.own().follower.attack, *data.own().follower.release, data.colours(), data.slot),
      attackText (*data.own().follower.attack, data.colours(), data.slot),
      releaseText (*data.own().follower.release, data.colours(), data.slot),
      thresholdText (*data.own().follower.threshold, data.colours(), data.slot)
{
    for (auto* child : std::initializer_list<juce::Component*> { &input, &threshold, &curves, &attackText, &releaseText,
                                                                 &thresholdText })
        addAndMakeVisible (child);
}

void EnvFollowerUI_V1::resized()
{
    const auto w = getWidth(), h = getHeight();
    input.setBounds (4, 0, 38, 190);
    // 42 px for the selector and its margin plus 4 px at the right come off before the split. At w
    // = 258 this is 212 / 3 = 70, and the curves take the remaining 142 px, including what the
    // division drops.
    const auto e = (w - 46) / 3;
    curves.strokeWidth = 2.5f;
    threshold.setBounds (42, 5, e, h - 45);
    curves.setBounds (42 + e, 6, w - (42 + e) - 4, h - 47);
    thresholdText.setBounds (42, h - 31, e, 26);
    attackText.setBounds (42 + e, h - 31, e, 26);
    releaseText.setBounds (42 + 2 * e, h - 31, e, 26);
}

void EnvFollowerUICompact_V1::resized()
{
    const auto w = getWidth(), h = getHeight();
    attackText.setLabel ("A");
    releaseText.setLabel ("R");
    thresholdText.setLabel ("Thresh");
    // The narrow pillar has room for one decimal; the parameter keeps it for every reader after that.
    thresholdText.getParam().setNumDecimals (1);
    curves.strokeWidth = 1.5f;
    curves.setBounds (5, 5, std::max (0, w - 10), 57);
    // Clamped before halving, so a panel narrower than its margins gives empty fields instead of
    // negative widths.
    const auto half = std::max (0, w - 10) / 2;
    attackText.setBounds (5, 70, half, 26);
    releaseText.setBounds (5 + half, 70, half, 26);
    // The slider reaches the bottom of the panel: at h = 200 it is 195 - 95 = 100 px high and
    // starts at 100.
    threshold.setBounds (5, 100, half, std::max (0, h - 5) - 95);
    thresholdText.setBounds (5 + half, 138, half, 26);
    // The selector has no place in this layout. It remains a child component, but with empty
    // bounds it is neither drawn nor hit by the mouse.
    input.setBounds ({});
}

std::unique_ptr<juce::Component> createFollowerPanel (const SlotData& data, bool expanded)
{
    if (expanded)
        return std::make_unique<EnvFollowerUI_V1> (data);
    return std::make_unique<EnvFollowerUICompact_V1> (data);
}
} // namespace Modulator
