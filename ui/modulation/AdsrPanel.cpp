/*
 * Draws an ADSR envelope that is also its own editor, and arranges it with text sliders in a wide
 * and a compact panel. Parameter values are copied into a cache, and the cache is turned into
 * curves and stage borders that painting and hit testing then read. A press opens a change gesture
 * on the hovered stage, drags write the parameter and refresh the cache, and endDrag() closes the
 * gesture. The sliders are bound to the same parameters as the envelope, so both edit one set of
 * values.
 */
#include "ui/modulation/AdsrPanel.h"

AdsrControl::AdsrControl (KorParam& attack, KorParam& decay, KorParam& sustain, KorParam& release,
                          ModulationSlotColours& slotColours, int slotIndex)
    : params { &attack, &decay, &sustain, &release }, colours (slotColours), slot (slotIndex)
{
    for (size_t i = 0; i < params.size(); ++i)
        cached[i] = (float) params[i]->plain();
    buildPaths();
}

AdsrControl::~AdsrControl()
{
    // A control destroyed in mid-drag would otherwise leave the parameter with a gesture that
    // nobody ends.
    endDrag();
}

bool AdsrControl::update (bool force)
{
    std::array<float, 4> now {};
    for (size_t i = 0; i < params.size(); ++i)
        now[i] = (float) params[i]->plain();
    // Exact float comparison is enough, because both sides come from the same conversion of the
    // same parameters. The result tells the caller whether the paths were rebuilt.
    if (! force && now == cached)
        return false;
    cached = now;
    buildPaths();
    return true;
}

void AdsrControl::buildPaths()
{
    const auto w = (float) getWidth();
    const auto h = (float) getHeight();
    const auto [a, d, s, r] = cached;
    // The variable width of one stage: 4 px margins and the 16 px plateau come off, a third is
    // taken, and 8 px are held back as the stage's minimum. At w = 264 this is 240 / 3 - 8 = 72,
    // so an attack of 0.5 ends at 36 + 12 = 48, and three full stages end at 260, exactly the
    // right margin.
    const auto f = (w - 4.0f - 4.0f - 16.0f) / 3.0f - 8.0f;
    const auto bottom = h - 4.0f;

    const auto fA = f * a + 12.0f;
    const auto fD = f * d + fA + 8.0f;
    const auto fS = fD + 16.0f;
    const auto fR = f * r + fS + 8.0f;
    // Sustain 1 lies on the top margin at y = 4 and sustain 0 on the bottom line.
    const auto ys = (1.0f - s) * (bottom - 4.0f) + 4.0f;
    xA = (int) fA;
    xD = (int) fD;
    xS = (int) fS;

    attackPath.clear();
    attackPath.startNewSubPath (4.0f, bottom);
    // The control point sits close to the top left, so the attack climbs steeply and then flattens
    // towards its peak.
    attackPath.quadraticTo (4.0f + 0.15f * (fA - 4.0f), 0.15f * bottom, fA, 4.0f);
    decayPath.clear();
    decayPath.startNewSubPath (fA, 4.0f);
    decayPath.quadraticTo (fA, ys, fD, ys);
    sustainPath.clear();
    sustainPath.startNewSubPath (fD, ys);
    sustainPath.lineTo (fS, ys);
    releasePath.clear();
    releasePath.startNewSubPath (fS, ys);
    releasePath.quadraticTo (fS, bottom, fR, bottom);

    // The same curves again as one closed figure for the fill. A change to a stage's curve has to
    // be made in both places, or the fill no longer meets the stroke.
    outline.clear();
    outline.startNewSubPath (4.0f, bottom);
    outline.quadraticTo (4.0f + 0.15f * (fA - 4.0f), 0.15f * bottom, fA, 4.0f);
    outline.quadraticTo (fA, ys, fD, ys);
    outline.lineTo (fS, ys);
    outline.quadraticTo (fS, bottom, fR, bottom);
    outline.closeSubPath();
}

void AdsrControl::resized()
{
    // The paths follow the size even when the height is zero; only the gradients below need a
    // positive height to span.
    buildPaths();
    const auto h = (float) getHeight();
    if (h <= 0.0f)
        return;

    const auto& entry = colours.slots[(size_t) slot];
    const auto gradient = [h] (juce::Colour top, juce::Colour bottom)
    { return juce::ColourGradient (top, 0.0f, 0.0f, bottom, 0.0f, h, false); };
    area = gradient (entry.gradientTop[0].withAlpha ((juce::uint8) 0x4c),
                     entry.gradientBottom[0].withAlpha ((juce::uint8) 0));
    live = gradient (entry.gradientTop[0], entry.gradientBottom[0]);
    liveHovered = gradient (entry.gradientTop[1], entry.gradientBottom[1]);
    const auto k1 = entry.gradientTop[0].interpolatedWith (colours.background, 0.85f);
    const auto k2 = k1.interpolatedWith (colours.background, 0.5f);
    dim = gradient (k1, k2);
    // Brightness is capped at 1, since a bright slot colour times 1.75 could pass the top of the
    // range.
    const auto brighter = [k1] (float factor)
    { return k1.withBrightness (std::min (1.0f, k1.getBrightness() * factor)); };
    dimHovered = gradient (brighter (1.75f), brighter (1.25f));
}

void AdsrControl::paint (juce::Graphics& g)
{
    g.setGradientFill (area);
    g.fillPath (outline);

    const juce::PathStrokeType stroke (curveThickness, juce::PathStrokeType::curved, juce::PathStrokeType::rounded);
    // Painted from release back to attack, so that at each joint the earlier stage lies on top.
    const std::pair<const juce::Path*, int> segments[] = { { &releasePath, releaseSegment },
                                                           { &sustainPath, sustainSegment },
                                                           { &decayPath, decaySegment },
                                                           { &attackPath, attackSegment } };
    for (const auto& [path, segment] : segments)
    {
        const auto over = hovered == segment;
        g.setGradientFill (isDim (segment) ? (over ? dimHovered : dim) : (over ? liveHovered : live));
        g.strokePath (*path, stroke);
    }
}

void AdsrControl::mouseMove (const juce::MouseEvent& event)
{
    // Each border passed adds one, which gives the Segment value directly: between xA and xD the
    // sum is 1 + 1 = 2, decaySegment. This relies on the borders ascending, as buildPaths() makes
    // them, and on the order of the enum.
    hovered = 1 + (event.x > xA) + (event.x > xD) + (event.x > xS);
    repaint();
}

void AdsrControl::mouseEnter (const juce::MouseEvent& event)
{
    mouseMove (event);
}

void AdsrControl::mouseExit (const juce::MouseEvent&)
{
    hovered = none;
    repaint();
}

void AdsrControl::mouseDown (const juce::MouseEvent& event)
{
    if (event.mods.isRightButtonDown())
        return;
    // Closes a gesture still open from an earlier press, so that begin and end stay paired.
    endDrag();
    anchor = event.position;
    fine = event.mods.isShiftDown();
    if (hovered == none)
        return;
    startValues[(size_t) (hovered - 1)] = cached[(size_t) (hovered - 1)];
    dragged = hovered;
    paramOf (dragged).beginChangeGesture();
}

void AdsrControl::mouseDrag (const juce::MouseEvent& event)
{
    if (event.mods.isRightButtonDown() || dragged == none)
        return;
    // Pressing shift in mid-drag restarts the measurement from the current pointer and values.
    // Without that, the distance already covered would suddenly be divided by 21 and the value
    // would jump back. Fine mode then lasts until the next press.
    if (event.mods.isShiftDown() && ! fine)
    {
        fine = true;
        anchor = event.position;
        startValues = cached;
        for (size_t i = 0; i < params.size(); ++i)
            startValues[i] = (float) params[i]->plain();
    }
    const auto m = fine ? 21.0f : 1.0f;
    const auto i = (size_t) (dragged - 1);
    // The offset is taken from the anchor, not from the last event. Across 200 px, a 20 px move
    // adds 0.1, or about 0.005 in fine mode. Up is positive for sustain, hence the swapped
    // subtraction.
    const auto value = dragged == sustainSegment
                           ? startValues[i] + (anchor.y - event.position.y) / ((float) getHeight() * m)
                           : startValues[i] + (event.position.x - anchor.x) / ((float) getWidth() * m);
    paramOf (dragged).setPlainValueNotifyingHost (juce::jlimit (0.0f, 1.0f, value));
    update (false);
    repaint();
}

void AdsrControl::mouseUp (const juce::MouseEvent& event)
{
    if (event.mods.isRightButtonDown() && dragged == none)
        return;
    endDrag();
}

void AdsrControl::endDrag()
{
    if (dragged != none)
        paramOf (dragged).endChangeGesture();
    dragged = none;
}

void AdsrControl::mouseDoubleClick (const juce::MouseEvent&)
{
    if (hovered == none)
        return;
    auto& param = paramOf (hovered);
    // JUCE reports the double click after the second mouseUp, so the gesture of the press is
    // already closed and this one does not nest in it.
    param.setPlainValueAsGesture ((float) param.plainDefault());
    update (true);
    repaint();
}

//==============================================================================
namespace Modulator
{
AdsrUI_V1::AdsrUI_V1 (const SlotData& data)
    : UI (data.slot),
      envelope (*data.own().envelope.attack, *data.own().envelope.decay, *data.own().envelope.sustain,
                *data.own().envelope.release, data.colours(), data.slot),
      attack (*data.own().envelope.attack, data.colours(), data.slot),
      decay (*data.own().envelope.decay, data.colours(), data.slot),
      sustain (*data.own().envelope.sustain, data.colours(), data.slot),
      release (*data.own().envelope.release, data.colours(), data.slot),
      velocity (*data.own().envelope.velocitySensitivity, data.colours(), data.slot)
{
    for (auto* child :
         std::initializer_list<juce::Component*> { &envelope, &attack, &decay, &sustain, &release, &velocity })
        addAndMakeVisible (child);
    // In the wide layout this slider lies over the top right of the envelope and has to stay above
    // it.
    velocity.setAlwaysOnTop (true);
}

void AdsrUI_V1::resized()
{
    const auto w = getWidth();
    const auto h = getHeight();
    // Integer division: up to three pixels at the right edge stay unused.
    const auto q = w / 4;
    envelope.curveThickness = 2.5f;
    envelope.setBounds (8, 6, std::max (w - 16, 0), std::max (h - 47, 0));
    attack.setBounds (0, h - 31, q, 26);
    decay.setBounds (q, h - 31, q, 26);
    sustain.setBounds (2 * q, h - 31, q, 26);
    release.setBounds (3 * q, h - 31, q, 26);
    velocity.setBounds (3 * q, 8, q, 26);
}

void AdsrUICompact_V1::resized()
{
    const auto w = getWidth();
    const auto half = w / 2;
    envelope.curveThickness = 1.5f;
    envelope.setBounds (5, 5, std::max (w - 10, 0), 57);
    // The labels are set here because this class inherits its constructor and has no body of its
    // own to do it in.
    attack.setLabel ("A");
    decay.setLabel ("D");
    sustain.setLabel ("S");
    release.setLabel ("R");
    attack.setBounds (0, 70, half, 26);
    decay.setBounds (half, 70, half, 26);
    sustain.setBounds (0, 104, half, 26);
    release.setBounds (half, 104, half, 26);
    velocity.setBounds (0, 138, 2 * half, 26);
}

std::unique_ptr<juce::Component> createAdsrPanel (const SlotData& data, bool expanded)
{
    if (expanded)
        return std::make_unique<AdsrUI_V1> (data);
    return std::make_unique<AdsrUICompact_V1> (data);
}
} // namespace Modulator
