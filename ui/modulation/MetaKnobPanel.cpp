/*
 * Draws a slot's meta knob with its name, polarity, quantize and glide controls, and lays them out
 * in a wide and a narrow form. The knob's update copies polarity, value and live output into
 * caches, valueChanged turns the caches into paths, and paint fills those paths. Clicks on the
 * polarity icon go back through the parameter as gestures, while the name travels through the
 * parameter block and is polled on a timer. The paths depend on the component's size, so they are
 * built again whenever resized runs.
 */
#include "ui/modulation/MetaKnobPanel.h"

#include "ui/kit/KorLnF.h"

namespace
{
constexpr float pi = juce::MathConstants<float>::pi;

float textSize (juce::Component& component)
{
    if (auto* lnf = KorLnF::of (component))
        return lnf->getDefaultTextSize();
    return 13.0f;
}

// Returns a filled outline, so paint can use fillPath. Angles run clockwise from the track's
// start: the rotation of 1.25 pi puts angle 0 at the lower left, and the full sweep of 1.5 pi ends
// at the lower right. When from is larger than to, the arc runs backwards.
juce::Path strokedArc (float centre, float radius, float from, float to, float width)
{
    juce::Path arc, out;
    arc.addCentredArc (centre, centre, radius, radius, 1.25f * pi, from, to, true);
    juce::PathStrokeType (width, juce::PathStrokeType::curved, juce::PathStrokeType::rounded)
        .createStrokedPath (out, arc);
    return out;
}
} // namespace

//==============================================================================
MetaKnobKnob::MetaKnobKnob (KorParam& knobParam, KorParam& polarityParam, const std::atomic<double>* live,
                            int slotIndex, const std::atomic<bool>* rotationRound, ModulationSlotColours& slotColours)
    : BasicKnob (knobParam, rotationRound),
      slot (slotIndex),
      colours (slotColours),
      polarity (polarityParam),
      liveOutput (live)
{
    forceRound = true;
    gesture->setSpeed (0.5f);
    textEditor.setFont (juce::Font (13.0f));
    update (true);
}

// Shifts and scales each polarity's range onto 0 to 1: a plain -0.5 gives 0.5 under polarity 1 (-1
// to 0) and 0.25 under polarity 2 (-1 to 1). The clamp keeps a live output that overshoots the
// range on the track.
float MetaKnobKnob::positionOf (float plain) const noexcept
{
    const auto p = cachedPolarity == 0 ? plain : cachedPolarity == 1 ? 1.0f + plain : (1.0f + plain) * 0.5f;
    return juce::jlimit (0.0f, 1.0f, p);
}

bool MetaKnobKnob::update (bool force)
{
    // The range is the core's to set (the polarity does it); the knob only follows.
    const auto pol = (int) std::floor (polarity.plain() + 0.5);
    const auto value = (float) param.plain();
    // Without a live source this equals the knob's value, so valueChanged draws no live arc.
    // Relaxed order is enough for a number that is just displayed.
    const auto live = liveOutput != nullptr ? (float) liveOutput->load (std::memory_order_relaxed) : value;
    if (! force && pol == cachedPolarity && value == cachedValue && live == cachedLive)
        return false;

    // Clamped because valueChanged uses it as an index into the three startAngles.
    cachedPolarity = juce::jlimit (0, 2, pol);
    cachedValue = value;
    cachedLive = live;
    cachedNormalised = param.getValue();
    valueText = param.getCurrentValueAsText();
    valueChanged();
    return true;
}

void MetaKnobKnob::resized()
{
    if (getHeight() <= 1)
        return;
    // Past BasicKnob on purpose: this knob builds its own look in place of the default one.
    BasicControl::resized(); // NOLINT(bugprone-parent-virtual-call)
    look = SlotLook::build (colours, slot, (float) getHeight(), false);
    trackColour = colours.slots[(size_t) slot].gradientBottom[0].withAlpha (SlotLook::dimAlpha);

    textEditor.setBounds ((getWidth() - 40) / 2, (getHeight() - 20) / 2, 40, 20);
    textEditor.setJustification (juce::Justification::centred);
    for (const int id : { (int) juce::TextEditor::textColourId, (int) juce::TextEditor::highlightColourId,
                          (int) juce::CaretComponent::caretColourId })
        textEditor.setColour (id, look.normalColour);
    textEditor.setColour (juce::TextEditor::backgroundColourId, juce::Colours::transparentBlack);

    const auto r = (float) getWidth() * 0.5f;
    track = strokedArc (r, 0.787f * r, 0.0f, 1.5f * pi, strokeWidth - 0.5f);
    valueChanged();
}

void MetaKnobKnob::valueChanged()
{
    const auto r = (float) getWidth() * 0.5f;
    const auto R = 0.787f * r;
    // Both angles run from 0 to 1.5 pi along the track. Under polarity 2 a plain 0.5 is position
    // 0.75, so a is 202.5 degrees, while the arc's start s is the middle, 135 degrees.
    const auto a = positionOf (cachedValue) * 1.5f * pi;
    const auto b = positionOf (cachedLive) * 1.5f * pi;
    const auto gap = juce::degreesToRadians (arcGapDegrees);
    const auto s = startAngles[(size_t) cachedPolarity];
    // The pointer and dot are built at twelve o'clock, which is the track's middle at 0.75 pi.
    // Position 0 therefore turns them back by 135 degrees and position 1 forward by 135.
    const auto turn = juce::AffineTransform::rotation (a - 0.75f * pi, r, r);

    juce::Path triangle;
    triangle.addTriangle (r - 3.0f, r - R - 3.0f, r, r - R + 3.0f, r + 3.0f, r - R - 3.0f);
    triangle.applyTransform (turn);
    pointer = triangle.createPathWithRoundedCorners (2.0f);

    // The arc stops one gap short of the pointer, from whichever side the rest position lies on.
    // With a at 202.5, s at 135 and a gap of 6 degrees it spans 135 to 196.5. Closer to rest than
    // the gap, the cleared path stays empty.
    valueArc.clear();
    if (cachedPolarity == 0 || (cachedPolarity == 2 && a >= 0.75f * pi))
    {
        if (a - s >= gap)
            valueArc = strokedArc (r, R, s, a - gap, strokeWidth);
    }
    else if (s - a > gap)
    {
        valueArc = strokedArc (r, R, s, a + gap, strokeWidth);
    }

    // The dot's centre has the same radius as the live arc, R - 6.5, and turns with the pointer.
    // It marks the knob's own value, and the arc leads from there to the live output.
    liveDot.clear();
    liveDot.addEllipse (r - 2.0f, r - R + 4.5f, 4.0f, 4.0f);
    liveDot.applyTransform (turn);

    liveArc.clear();
    if (std::abs (b - a) > 1.0e-4f)
        liveArc = strokedArc (r, R - 6.5f, a, b, std::max (1.0f, 0.75f * strokeWidth));
}

void MetaKnobKnob::paint (juce::Graphics& g)
{
    g.setColour (trackColour);
    g.fillPath (track);

    g.setGradientFill (hoverState == 0 ? look.highlighted : look.normal);
    g.fillPath (valueArc);
    g.fillPath (pointer);
    g.fillPath (liveDot);
    g.fillPath (liveArc);

    // The editor's background is transparent, so painted text would show through behind it.
    if (! isEditorShowing())
    {
        g.setColour (hoverState == 1 ? look.highlightedColour : look.normalColour);
        g.setFont (juce::Font (textSize (*this)));
        g.drawText (getValueText(), getLocalBounds(), juce::Justification::centred, true);
    }
}

//==============================================================================
MetaKnobPolaritySelector::MetaKnobPolaritySelector (KorParam& polarityParam, ModulationSlotColours& slotColours,
                                                    int slotIndex)
    : BasicControl (polarityParam), slot (slotIndex), colours (slotColours)
{
}

// Icons are indexed by polarity value and stored at their final position in the component, so this
// has to run again when the size changes.
void MetaKnobPolaritySelector::buildIcons (juce::Point<float> offset)
{
    const auto addLine = [] (juce::Path& p, float x1, float y1, float x2, float y2)
    {
        p.startNewSubPath (x1, y1);
        p.lineTo (x2, y2);
    };
    for (int i = 0; i < 3; ++i)
    {
        juce::Path wave;
        wave.startNewSubPath (0.0f, 6.0f);
        wave.lineTo (4.0f, 0.0f);
        wave.lineTo (12.0f, 12.0f);
        wave.lineTo (16.0f, 6.0f);
        // Rounded before the straight strokes are added, so the rounding applies to the wave
        // alone.
        auto line = wave.createPathWithRoundedCorners (1.0f);
        if (i == 0)
            addLine (line, 0.0f, 12.0f, 16.0f, 12.0f);
        else if (i == 1)
            addLine (line, 0.0f, 0.0f, 16.0f, 0.0f);
        else
            addLine (line, 0.0f, 6.0f, 16.0f, 6.0f);
        if (i != 1)
        {
            addLine (line, 10.5f, 2.0f, 13.5f, 2.0f);
            addLine (line, 12.0f, 0.5f, 12.0f, 3.5f);
        }
        if (i != 0)
            addLine (line, 2.5f, 10.0f, 5.5f, 10.0f);

        icons[(size_t) i].clear();
        juce::PathStrokeType (1.0f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded)
            .createStrokedPath (icons[(size_t) i], line);
        icons[(size_t) i].applyTransform (juce::AffineTransform::translation (offset));
    }
    const auto look = SlotLook::build (colours, slot, (float) getHeight(), false);
    normal = look.normalColour;
    hover = look.highlightedColour;
}

void MetaKnobPolaritySelectorCompact::resized()
{
    BasicControl::resized();
    buildIcons ({ (float) (getWidth() - 16) / 2.0f, (float) (getHeight() - 16) / 2.0f });
}

void MetaKnobPolaritySelectorCompact::paint (juce::Graphics& g)
{
    const auto index = juce::jlimit (0, 2, (int) (cachedValue + 0.5f));
    g.setColour (isMouseOver() ? hover : normal);
    g.fillPath (icons[(size_t) index]);
}

void MetaKnobPolaritySelectorCompact::mouseUp (const juce::MouseEvent& event)
{
    if (event.mods.isRightButtonDown())
        return;
    const auto& range = param.getRange();
    // Steps by one and wraps: with a range of 0 to 2, a value of 2 gives 3, which is past the end
    // and becomes 0.
    auto next = std::round ((float) param.plain()) + 1.0f;
    if (next > range.endFloat)
        next = range.startFloat;
    param.setPlainValueAsGesture (next);
}

//==============================================================================
MetaKnobLabel::MetaKnobLabel (Params& parameterBlock, ModulationSlotColours& slotColours, int slotIndex)
    : params (parameterBlock),
      cachedName (parameterBlock.getMetaKnobName (slotIndex)),
      slot (slotIndex),
      colours (slotColours)
{
    editor.setFont (juce::Font (13.0f));
    editor.setJustification (juce::Justification::centred);
    editor.addListener (this);
    setRepaintsOnMouseActivity (true);
}

juce::String MetaKnobLabel::cleanName (const juce::String& typed)
{
    // Filtering comes before trimming so that spaces uncovered by a removed character go too: "#
    // Lead" becomes " Lead" and then "Lead".
    return typed.retainCharacters (" ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz+/,-01234567890.!?*()")
        .trim()
        .substring (0, 32);
}

void MetaKnobLabel::resized()
{
    if (getHeight() <= 1)
        return;
    const auto look = SlotLook::build (colours, slot, (float) getHeight(), false);
    textColour = look.normalColour;
    hoverColour = look.highlightedColour;
    editor.setBounds (getLocalBounds());
    for (const int id : { (int) juce::TextEditor::textColourId, (int) juce::TextEditor::highlightColourId,
                          (int) juce::CaretComponent::caretColourId })
        editor.setColour (id, textColour);
    editor.setColour (juce::TextEditor::backgroundColourId, juce::Colours::transparentBlack);
}

void MetaKnobLabel::paint (juce::Graphics& g)
{
    if (isEditing())
        return;
    g.setFont (juce::Font (textSize (*this)));
    g.setColour (isMouseOver() ? hoverColour : textColour);
    g.drawText (cachedName, getLocalBounds(), juce::Justification::centred, true);
}

void MetaKnobLabel::timerCallback()
{
    if (const auto name = params.getMetaKnobName (slot); name != cachedName)
    {
        cachedName = name;
        repaint();
    }
}

void MetaKnobLabel::mouseDoubleClick (const juce::MouseEvent&)
{
    addAndMakeVisible (editor);
    // Read from the parameter block because cachedName can lag behind it until the next timer
    // tick.
    editor.setText (params.getMetaKnobName (slot), true);
    if (editor.isShowing())
        editor.grabKeyboardFocus();
    editor.selectAll();
    repaint();
}

void MetaKnobLabel::closeEditor()
{
    // Detaching the editor is what ends the edit, since isEditing tests its parent. If a
    // focus-lost callback follows and calls this again, JUCE ignores the removal of a component
    // that is no longer a child.
    removeChildComponent (&editor);
    repaint();
}

void MetaKnobLabel::textEditorReturnKeyPressed (juce::TextEditor&)
{
    const auto cleaned = cleanName (editor.getText());
    // Text with no allowed characters, such as "##", leaves the old name in place.
    if (cleaned.isNotEmpty())
    {
        params.setMetaKnobName (slot, cleaned);
        cachedName = cleaned;
    }
    closeEditor();
}

void MetaKnobLabel::textEditorEscapeKeyPressed (juce::TextEditor&)
{
    closeEditor();
}

// Clicking elsewhere discards the typed text, as Escape does; Return is what stores it.
void MetaKnobLabel::textEditorFocusLost (juce::TextEditor&)
{
    closeEditor();
}

//==============================================================================
namespace Modulator
{
// The parameter pointers are dereferenced here, so they must be set before the panel is built. The
// knob also keeps the address of the slot's live output, so the parameter block has to outlive the
// panel.
MetaKnobUI::MetaKnobUI (const SlotData& data)
    : UI (data.slot),
      knob (*data.own().metaKnob.knob, *data.own().metaKnob.polarity,
            &data.params.modulationLive[(size_t) data.slot].metaKnobOutput, data.slot, &data.params.knobRotation,
            data.colours()),
      polarity (*data.own().metaKnob.polarity, data.colours(), data.slot),
      nameLabel (data.params, data.colours(), data.slot),
      quantize (*data.own().metaKnob.quantize, data.colours(), data.slot),
      quantizeArrows (*data.own().metaKnob.quantize, data.colours(), data.slot),
      glide (*data.own().metaKnob.glide, data.colours(), data.slot),
      crossMod (data.amountButton ("META", data.own().metaKnob.mod, true))
{
    quantize.useClickGesture();
    // Later children lie in front. The knob comes first because its square bounds overlap the name
    // row in both layouts, and the name must receive the double click there.
    for (auto* child : std::initializer_list<juce::Component*> { &knob, &nameLabel, &polarity, &quantize, &glide,
                                                                 crossMod.get(), &quantizeArrows })
        addAndMakeVisible (child);
    quantizeArrows.setHorizontal (false);
    addAndMakeVisible (polarity);
}

// The arrows take 16 pixels to the right of the given area, so the caller has to leave that much
// free.
void MetaKnobUI::placeQuantize (juce::Rectangle<int> slider)
{
    quantize.setBounds (slider);
    quantizeArrows.setBounds (slider.getRight(), slider.getY(), 16, slider.getHeight());
}

void MetaKnobUIExpanded::resized()
{
    const auto w = getWidth();
    const auto h = getHeight();
    // At a width of 300, c is 84 and d is 63: quantize spans 16 to 100, its arrows 100 to 116,
    // polarity 118 to 181 and glide 200 to 284.
    const auto c = w / 3 - 16;
    const auto d = 3 * c / 4;
    // Gap and stroke are set before setBounds, because the resize it triggers builds them into the
    // knob's paths.
    knob.arcGapDegrees = 6.0f;
    knob.strokeWidth = 2.0f;
    knob.setBounds (w / 2 - 62, -4, 124, 124);
    nameLabel.setBounds (0, 104, w, 12);
    crossMod->setBounds (112, 113, 32, 24);
    crossMod->popupOffset = { 0, -369 };
    polarity.setBounds ((w - d) / 2, h - 31, d, 26);
    placeQuantize ({ 16, h - 31, c, 26 });
    glide.setBounds (w - c - 16, h - 31, c, 26);
}

void MetaKnobUICompact::resized()
{
    const auto w = getWidth();
    const auto h = getHeight();
    knob.arcGapDegrees = 10.0f;
    knob.strokeWidth = 1.5f;
    knob.setBounds (w / 2 - 36, 1, 73, 73);
    nameLabel.setBounds (0, 69, w, 14);
    crossMod->setBounds (w / 2 - 16, 83, 32, 16);
    crossMod->popupOffset = { 0, -331 };
    placeQuantize ({ 19, h - 26, w - 38, 26 });
    polarity.setBounds (0, 104, w, 28);
    // Empty bounds hide glide, which has no place in the narrow layout.
    glide.setBounds ({});
}

std::unique_ptr<juce::Component> createMetaKnobPanel (const SlotData& data, bool expanded)
{
    if (expanded)
        return std::make_unique<MetaKnobUIExpanded> (data);
    return std::make_unique<MetaKnobUICompact> (data);
}
} // namespace Modulator
