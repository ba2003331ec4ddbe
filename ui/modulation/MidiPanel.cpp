/*
 * Lets the user choose a modulator's MIDI or CV source and set its glide. The wide layout shows
 * nine buttons, one for each source, while the narrow one shows a single selector that steps
 * through them, with arrows. The base panel creates the controls for both layouts on the same two
 * parameters, and each layout's resized gives empty bounds to those it does not use. Icons, labels
 * and buttons share one numbering, the value of the source parameter.
 */
#include "ui/modulation/MidiPanel.h"

#include "ui/kit/KorLnF.h"
#include "ui/modulation/ModulationIcons.h"

namespace
{
float textSize (juce::Component& component)
{
    if (auto* lnf = KorLnF::of (component))
        return lnf->getDefaultTextSize();
    return 13.0f;
}

float cornerRadius (juce::Component& component)
{
    if (auto* lnf = KorLnF::of (component))
        return lnf->getCornerRadius();
    return 5.0f;
}

// Indexed by source value, so the order has to match the cases in MidiSourceIcons::forSource.
constexpr const char* buttonLabels[9] = { "Note",           "Velocity",       "Pitch Wheel", "Mod Wheel", "After Touch",
                                          "Sidechain CV L", "Sidechain CV R", "CV In L",     "CV In R" };
} // namespace

// The sidechain and CV inputs share icons: 5 and 7 the left one, 6 and 8 the right one. Other
// values give an empty path, which draws nothing.
juce::Path MidiSourceIcons::forSource (int source)
{
    switch (source)
    {
        case 0: return ModulationIcons::midiNote();
        case 1: return ModulationIcons::midiVelocity();
        case 2: return ModulationIcons::midiPitchWheel();
        case 3: return ModulationIcons::midiModWheel();
        case 4: return ModulationIcons::midiAftertouch();
        case 5:
        case 7: return ModulationIcons::cvLeft();
        case 6:
        case 8: return ModulationIcons::cvRight();
        default: return {};
    }
}

//==============================================================================
MidiCVSelectorButton::MidiCVSelectorButton (KorParam& sourceParam, const juce::String& text, int index)
    : BasicButton (sourceParam, false), sourceIndex (index), label (text)
{
    icon = MidiSourceIcons::forSource (index);
    // Scales first and then moves, so a point at (20, 20) lands at (10, 7). The icon is placed
    // once, in button coordinates, and does not follow the button's size.
    icon.applyTransform (juce::AffineTransform::scale (0.5f).translated (0.0f, -3.0f));
    setRepaintsOnMouseActivity (true);
}

// The fills are all derived from buttonColour, so this has to run again after that colour changes,
// even if the size does not.
void MidiCVSelectorButton::resized()
{
    const auto c = buttonColour;
    faint = c.withAlpha ((juce::uint8) 0x09);
    selectedFill = c;
    normalFill = juce::Colour (c.getHue(), 0.2f, 0.7f, c.getFloatAlpha());
    highlightFill = juce::Colour (c.getHue(), 0.3f, c.getBrightness(), (juce::uint8) 0x26);
}

void MidiCVSelectorButton::paint (juce::Graphics& g)
{
    const auto w = (float) getWidth(), h = (float) getHeight();
    const juce::Rectangle<float> r (insetX, insetY, std::max (0.0f, w - 2.0f * insetX),
                                    std::max (0.0f, h - 2.0f * insetY));
    const auto corner = cornerRadius (*this);
    const auto selected = isSelected();

    g.setFont (juce::Font (textSize (*this)));
    g.setColour (selected ? selectedFill : normalFill);
    g.drawText (label,
                juce::Rectangle<float> (insetX + 25.0f, insetY, std::max (0.0f, w - 2.0f * insetX - 25.0f),
                                        std::max (0.0f, h - 2.0f * insetY)),
                juce::Justification::centredLeft, true);
    g.fillPath (icon);

    if (selected)
    {
        // The outline uses the text colour set above, so it must come before the next setColour. A
        // selected button under the mouse gets the highlight fill twice, once here and once for
        // the hover.
        g.drawRoundedRectangle (r, corner, 1.0f);
        g.setColour (highlightFill);
    }
    else
    {
        g.setColour (faint);
    }
    g.fillRoundedRectangle (r, corner);
    if (hovered)
    {
        g.setColour (highlightFill);
        g.fillRoundedRectangle (r, corner);
    }
}

void MidiCVSelectorButton::mouseDown (const juce::MouseEvent& event)
{
    if (event.mods.isRightButtonDown())
        return;
    // A source past the end of the parameter's range falls back to 0: if the range ends at 4,
    // button 6 writes 0.
    const auto last = (int) param.getRange().endFloat;
    param.setPlainValueAsGesture ((float) (sourceIndex > last ? 0 : sourceIndex));
}

void MidiCVSelectorButton::mouseEnter (const juce::MouseEvent&)
{
    // Needs no repaint call, since setRepaintsOnMouseActivity in the constructor takes care of it.
    hovered = true;
}

void MidiCVSelectorButton::mouseExit (const juce::MouseEvent&)
{
    hovered = false;
}

//==============================================================================
MidiCVCompactSelector::MidiCVCompactSelector (KorParam& sourceParam, ModulationSlotColours& slotColours, int slotIndex,
                                              const juce::String& titleText)
    : source (sourceParam), colours (slotColours), slot (slotIndex), title (titleText)
{
    for (int i = 0; i < 9; ++i)
        icons[(size_t) i] = MidiSourceIcons::forSource (i);
    update (true);
}

bool MidiCVCompactSelector::update (bool force)
{
    const auto value = (int) std::floor (source.plain() + 0.5);
    if (! force && value == cachedInt)
        return false;
    // Kept unclamped so that the comparison above works on the parameter's real value; the clamp
    // below applies to the icon index alone.
    cachedInt = value;
    valueText = source.getCurrentValueAsText();
    currentIcon = icons[(size_t) juce::jlimit (0, 8, value)];
    return true;
}

void MidiCVCompactSelector::resized()
{
    const auto w = (float) getWidth(), h = (float) getHeight();
    if (h <= 1.0f)
        return;
    const auto look = SlotLook::build (colours, slot, h, false);
    normal = look.normalColour;
    hover = look.highlightedColour;
    titleArea = { 0.0f, 0.0f, w, 16.0f };
    valueArea = { 0.0f, h - 16.0f, w, 16.0f };
    iconArea = { (float) ((getWidth() - 20) / 2), (float) ((getHeight() - 20) / 2), 20.0f, 20.0f };
    // Fetches fresh shapes and fits them to the 20 pixel box. currentIcon is a copy, so it has to
    // be taken again afterwards or the old size would stay on screen.
    for (int i = 0; i < 9; ++i)
    {
        auto path = MidiSourceIcons::forSource (i);
        path.applyTransform (path.getTransformToScaleToFit (iconArea, true, juce::Justification::centred));
        icons[(size_t) i] = path;
    }
    currentIcon = icons[(size_t) juce::jlimit (0, 8, cachedInt)];
    repaint();
}

void MidiCVCompactSelector::paint (juce::Graphics& g)
{
    g.setColour (hovered ? hover : normal);
    g.drawText (title, titleArea, juce::Justification::centred, true);
    g.drawText (valueText, valueArea, juce::Justification::centred, true);
    g.fillPath (currentIcon);
}

void MidiCVCompactSelector::mouseDown (const juce::MouseEvent&)
{
    const auto& range = source.getRange();
    auto next = std::round ((float) source.plain()) + 1.0f;
    // Past the last source the step wraps to the first: with a range of 0 to 8, 8 gives 9 and
    // becomes 0.
    if (next > range.endFloat)
        next = range.startFloat;
    source.setPlainValueAsGesture (next);
}

void MidiCVCompactSelector::mouseEnter (const juce::MouseEvent&)
{
    if (! hovered)
    {
        hovered = true;
        repaint();
    }
}

void MidiCVCompactSelector::mouseExit (const juce::MouseEvent&)
{
    if (hovered)
    {
        hovered = false;
        repaint();
    }
}

bool MidiCVCompactSelector::hitTest (int x, int y)
{
    // The outer 16 pixels on each side ignore the mouse: at a width of 82, x from 16 to 65 reacts.
    return x > 15 && x < getWidth() - 16 && y >= 0 && y < getHeight();
}

//==============================================================================
void MidiCVDivLine::resized()
{
    const auto w = (float) getWidth();
    juce::Path line;
    // The half-pixel offsets make the 1 pixel stroke fill exactly the top pixel row.
    line.startNewSubPath (0.5f, 0.5f);
    line.lineTo (w - 0.5f, 0.5f);
    path.clear();
    juce::PathStrokeType (1.0f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded)
        .createStrokedPath (path, line);
    // Reads from and to, so they must be set before the bounds are.
    gradient = juce::ColourGradient (from, 0.5f, 0.5f, to, w - 0.5f, 0.5f, false);
}

void MidiCVDivLine::paint (juce::Graphics& g)
{
    g.setGradientFill (gradient);
    g.fillPath (path);
}

//==============================================================================
namespace Modulator
{
MidiUI_V2::MidiUI_V2 (const SlotData& data)
    : UI (data.slot),
      glideKnob (*data.own().midi.glide, data.colours(), data.slot, &data.params.knobRotation, ModKnob::fromMinimum),
      glideSlider (*data.own().midi.glide, data.colours(), data.slot),
      colours (data.colours()),
      compactSelector (*data.own().midi.source, data.colours(), data.slot, "Source"),
      arrows (*data.own().midi.source, data.colours(), data.slot)
{
    // The index passed in is both the button's place in the array and the source value it writes.
    for (int i = 0; i < 9; ++i)
        buttons[(size_t) i] = std::make_unique<MidiCVSelectorButton> (*data.own().midi.source, buttonLabels[i], i);
    for (auto& button : buttons)
        addAndMakeVisible (*button);
    for (auto* child :
         std::initializer_list<juce::Component*> { &glideKnob, &glideSlider, &glideLabel, &midiLabel, &cvLabel, &cvLine,
                                                   &midiLine, &compactSelector, &arrows })
        addAndMakeVisible (child);
}

void MidiUIExpanded_V2::resized()
{
    const auto w = getWidth(), h = getHeight();
    const auto& entry = colours.slots[(size_t) slotIndex];
    const juce::Rectangle<int> knob ((w - 30) / 2, h - 30, 30, 30);
    glideKnob.setBounds (knob);
    glideSlider.labelHidden = true;
    glideSlider.setBounds (knob.getRight(), knob.getY(), 40, 30);
    glideLabel.setBounds (knob.getX() - 43, knob.getY(), 50, knob.getHeight());
    glideLabel.setTextColour (entry.gradientBottom[0]);

    const auto top = 2;
    // Six rows fill the space above the glide knob, in two columns. At 300 by 170 the knob's top
    // is 140, so rh is 135 / 6 = 22 and the rows start at 2, 24, 46, 68, 90 and 112. cw is 146,
    // with columns at 4 and 150. At an odd width such as 301 the spare pixel falls between the
    // columns.
    const auto rh = std::max (0, knob.getY() - 5) / 6;
    const auto cw = std::max (0, w - 8) / 2;
    const auto right = std::max (0, w - 8) - cw + 4;
    const auto rowY = [=] (int row) { return top + row * rh; };

    midiLabel.setVisible (true);
    cvLabel.setVisible (true);
    midiLabel.setBounds (8, rowY (0), cw, rh);
    midiLabel.setTextColour (entry.gradientTop[0]);
    cvLabel.setBounds (8, rowY (3), cw, rh);
    cvLabel.setTextColour (entry.gradientTop[0]);

    // Each entry pairs a source value with its button's top-left corner. Row 0 has the MIDI label
    // on its left, and row 3 is left to the CV label.
    const std::pair<int, juce::Point<int>> places[] = {
        { 2, { right, rowY (0) } }, { 0, { 4, rowY (1) } },     { 3, { right, rowY (1) } },
        { 1, { 4, rowY (2) } },     { 4, { right, rowY (2) } }, { 5, { 4, rowY (4) } },
        { 6, { right, rowY (4) } }, { 7, { 4, rowY (5) } },     { 8, { right, rowY (5) } },
    };
    const juce::ColourGradient panelGradient (entry.gradientTop[0], 0.0f, 0.0f, entry.gradientBottom[0], 0.0f,
                                              (float) std::max (1, h), false);
    for (const auto& [index, at] : places)
    {
        auto& button = *buttons[(size_t) index];
        button.insetX = button.insetY = 2.0f;
        // Samples the gradient at the button's own height, so buttons in one row match and the
        // colour shifts from row to row.
        button.buttonColour = panelGradient.getColourAtPosition ((double) at.y / (double) std::max (1, h));
        button.setBounds (at.x, at.y, cw, rh);
        // setBounds skips resized when the size stays the same, so it is called outright to apply
        // the new buttonColour.
        button.resized();
    }

    const auto fadeFrom = entry.gradientTop[0].withAlpha ((juce::uint8) 0x33);
    for (auto* line : { &midiLine, &cvLine })
    {
        line->from = fadeFrom;
        // Fading to the same colour at zero alpha keeps the hue along the line.
        line->to = fadeFrom.withAlpha ((juce::uint8) 0);
    }
    // With cw at 146 this line ends at 141, short of the Pitch Wheel button at 150. The CV line
    // has its row to itself and runs on to 292.
    midiLine.setBounds (40, midiLabel.getY() + midiLabel.getHeight() / 2, cw - 45, 3);
    cvLine.setBounds (40, cvLabel.getY() + cvLabel.getHeight() / 2, 2 * cw - 40, 1);

    compactSelector.setBounds ({});
    arrows.setBounds ({});
}

void MidiUICompact_V2::resized()
{
    const auto w = getWidth();
    cvLabel.setVisible (false);
    midiLabel.setVisible (false);
    compactSelector.setBounds (8, 5, 82, 79);
    arrows.setBounds (13, compactSelector.getY(), 72, compactSelector.getHeight());
    const juce::Rectangle<int> knob ((w - 30) / 2, 108, 30, 30);
    glideKnob.setBounds (knob);
    glideSlider.labelHidden = false;
    // Centres the 40 pixel slider under the knob: at a width of 100 the knob spans 35 to 65 and
    // the slider 30 to 70.
    glideSlider.setBounds (knob.getX() - 20 + knob.getWidth() / 2, knob.getBottom(), 40, 26);
    // Empty bounds take the wide layout's controls off the panel while they remain its children.
    for (auto& button : buttons)
        button->setBounds ({});
    glideLabel.setBounds ({});
    midiLine.setBounds ({});
    cvLine.setBounds ({});
}

std::unique_ptr<juce::Component> createMidiPanel (const SlotData& data, bool expanded)
{
    if (expanded)
        return std::make_unique<MidiUIExpanded_V2> (data);
    return std::make_unique<MidiUICompact_V2> (data);
}
} // namespace Modulator
