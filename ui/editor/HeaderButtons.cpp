/*
 * Draws the header's settings, panic and legato buttons as vector shapes and handles their presses
 * and hovering, with a corner picture that lights up along with the settings button. The buttons
 * build their paths in resized, and painting picks among the prepared shapes and colours by value
 * or pointer state, so a new size or palette needs resized first. SettingsButtonHighlight takes no
 * input of its own; its update reads the hover flag kept by SondrelSettingsButton and that
 * button's toggle state.
 */
#include "ui/editor/HeaderButtons.h"

#include "resources/Resources.h"
#include "ui/kit/Images.h"
#include "ui/kit/Outlines.h"

#include <cmath>

namespace
{
juce::Image cornerPicture()
{
    return embeddedPicture (Resources::settingsCorner);
}
} // namespace

//==============================================================================
SettingsButton::SettingsButton() : juce::Button ("settings")
{
    // A click leaves the toggle state alone, so the label and the cross change when the state is
    // set elsewhere.
    setClickingTogglesState (false);
    setPaintingIsUnclipped (true);
    setWantsKeyboardFocus (true);
    setRepaintsOnMouseActivity (true);
}

void SettingsButton::resized()
{
    colourSlots.refreshAll();
    closeColour = colourSlots[56];
    textArea = { 0, 30, getWidth(), std::max (0, getHeight() - 30) };
    buildIcons();
}

void SettingsButton::buildIcons()
{
    const auto cx = static_cast<float> (getWidth()) / 2.0f;
    constexpr float cy = 13.0f, inner = 8.8f, outer = 11.0f, holeRadius = 6.16f;

    juce::Path cross;
    cross.startNewSubPath (cx - 3.0f, 10.0f);
    cross.lineTo (cx + 3.0f, 16.0f);
    cross.startNewSubPath (cx + 3.0f, 10.0f);
    cross.lineTo (cx - 3.0f, 16.0f);
    closeIcon = strokedOutline (cross, 2.0f);

    // Angles run clockwise from the top: 0 degrees gives (cx, cy - radius) and 90 gives (cx +
    // radius, cy).
    const auto at = [cx] (float radius, float degrees)
    {
        const auto a = juce::degreesToRadians (degrees);
        return juce::Point<float> (cx + radius * std::sin (a), cy - radius * std::cos (a));
    };

    juce::Path teeth;
    teeth.startNewSubPath (at (inner, 0.0f));
    // Each pass covers 30 degrees, half tooth and half gap. For k = 0 the edge is at the outer
    // radius from 0 to 15 and at the inner one from 15 to 30; k = 11 ends at 360, the starting
    // point.
    for (int k = 0; k < 12; ++k)
    {
        const auto base = 30.0f * static_cast<float> (k);
        teeth.lineTo (at (outer, base));
        teeth.lineTo (at (outer, base + 15.0f));
        teeth.lineTo (at (inner, base + 15.0f));
        teeth.lineTo (at (inner, base + 30.0f));
    }
    teeth.closeSubPath();

    gearIcon = teeth.createPathWithRoundedCorners (2.0f);
    gearIcon.addEllipse (cx - holeRadius, cy - holeRadius, 2.0f * holeRadius, 2.0f * holeRadius);
    // Even-odd filling turns the ellipse into a hole. It is added after the corners are rounded,
    // so that step does not touch it.
    gearIcon.setUsingNonZeroWinding (false);
}

// A disabled button keeps the colour it last had, and a press outranks hovering.
void SettingsButton::paintButton (juce::Graphics& g, bool, bool down)
{
    // The product button's own enter and exit handlers keep the framework's hover state out of date, so the
    // pointer is asked directly.
    if (isEnabled())
        iconColour = down ? colourSlots[2] : isMouseOver() ? colourSlots[56] : colourSlots[0];

    g.setColour (iconColour);
    g.fillPath (gearIcon);

    // The arms of the cross end about 4.2 from the centre, so it fits inside the gear's hole of
    // radius 6.16.
    if (getToggleState())
    {
        g.setColour (closeColour);
        g.fillPath (closeIcon);
    }

    g.setColour (iconColour);
    g.setFont (10.0f);
    g.drawText (labels[getToggleState() ? 1 : 0], textArea, juce::Justification::centredTop, true);
}

//==============================================================================
void SondrelSettingsButton::mouseEnter (const juce::MouseEvent&)
{
    hovered = true;
    repaint();
}

void SondrelSettingsButton::mouseExit (const juce::MouseEvent&)
{
    hovered = false;
    repaint();
}

//==============================================================================
SettingsButtonHighlight::SettingsButtonHighlight (SondrelSettingsButton& buttonToWatch)
    : button (buttonToWatch), picture (cornerPicture(), false, 0.5f)
{
    picture.setBufferedToImage (true);
    picture.setInterceptsMouseClicks (false, false);
    setInterceptsMouseClicks (false, false);
    addAndMakeVisible (picture);
}

bool SettingsButtonHighlight::update (bool force)
{
    const auto on = button.hovered || button.getToggleState();
    if (! force && on == lit)
        return false;
    lit = on;
    // Called directly because the highlight's own size has not changed, so JUCE would not call it.
    // Empty bounds hide the picture.
    resized();
    return true;
}

void SettingsButtonHighlight::resized()
{
    picture.setBounds (lit ? getLocalBounds() : juce::Rectangle<int>());
}

//==============================================================================
PanicButton::PanicButton (KorParam* panic) : BasicButton (*panic, false) {}

// The parameter is 1 while the button is held: this sets it, and mouseUp returns it to 0.
void PanicButton::mouseDown (const juce::MouseEvent& event)
{
    if (! event.mods.isRightButtonDown())
        param.setPlainValueAsGesture (1.0f);
}

void PanicButton::mouseUp (const juce::MouseEvent& event)
{
    if (! event.mods.isRightButtonDown())
        param.setPlainValueAsGesture (0.0f);
}

void PanicButton::resized()
{
    colourSlots.refreshAll();
    shape.clear();
    shape.addRoundedRectangle (6.0f, 6.0f, static_cast<float> (std::max (0, getWidth() - 12)),
                               static_cast<float> (std::max (0, getHeight() - 12)), 1.0f);
    colours = { colourSlots[1], colourSlots[0] };
}

void PanicButton::paint (juce::Graphics& g)
{
    // The limit keeps a cached value outside 0 and 1 from indexing past the two colours.
    auto colour = colours[(size_t) juce::jlimit (0, 1, cachedInt)];
    if (isMouseOverOrDragging())
    {
        // 255 - (255 - channel) * 2 / 3 with the result cut toward zero: the subtracted share is rounded up.
        const auto lighter = [] (juce::uint8 channel)
        { return static_cast<juce::uint8> (255 - ((255 - channel) * 2 + 2) / 3); };
        // A channel of 100 gives 255 - (155 * 2 + 2) / 3 = 255 - 104 = 151, and 255 stays 255.
        colour = juce::Colour (lighter (colour.getRed()), lighter (colour.getGreen()), lighter (colour.getBlue()),
                               colour.getAlpha());
    }
    g.setColour (colour);
    g.fillPath (shape);
}

//==============================================================================
LegatoButton::LegatoButton (KorParam* voiceRetrig) : BasicButton (*voiceRetrig, false) {}

// The icon coordinates are fixed and do not scale with the button. Icon 0 is the notes with a dot
// under each, icon 1 the same notes with a slur.
void LegatoButton::resized()
{
    if (getWidth() < 1)
        return;

    colourSlots.refreshAll();
    colours = { colourSlots[0], colourSlots[2] };

    juce::Path beam;
    beam.startNewSubPath (4.5f, 10.5f);
    beam.lineTo (4.5f, 3.5f);
    beam.lineTo (13.5f, 1.5f);
    beam.lineTo (13.5f, 8.5f);
    auto notes = strokedOutline (beam, 1.0f);
    notes.addEllipse (2.0f, 9.0f, 3.0f, 3.0f);
    notes.addEllipse (11.0f, 7.0f, 3.0f, 3.0f);

    juce::Path slur;
    slur.startNewSubPath (3.5f, 13.5f);
    slur.cubicTo (6.0f, 16.0f, 11.5f, 14.5f, 12.5f, 11.5f);
    icons[1] = strokedOutline (slur, 1.0f);
    icons[1].addPath (notes);

    icons[0] = notes;
    icons[0].addEllipse (3.0f, 13.0f, 1.0f, 1.0f);
    icons[0].addEllipse (12.0f, 11.5f, 1.0f, 1.0f);
}

void LegatoButton::paint (juce::Graphics& g)
{
    // Hovering picks the colour and the parameter value picks the icon, each independent of the
    // other.
    g.setColour (colours[isMouseOverOrDragging() ? 1 : 0]);
    g.fillPath (icons[(size_t) juce::jlimit (0, 1, cachedInt)]);
}
