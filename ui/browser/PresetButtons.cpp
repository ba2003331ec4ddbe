/*
 * Draws and drives the preset name button, the init button and the two step chevrons. Shapes and
 * most colours are worked out in resized() and kept, so painting mostly fills stored paths. The
 * name button follows the manager's preset broadcast, and its right click puts a text field over
 * the name, whose text becomes a new preset on Return.
 */
#include "ui/browser/PresetButtons.h"

#include "ui/kit/KorLnF.h"

namespace
{
// Turns a line into a closed shape, so that paint code can use fillPath() with no stroke settings
// of its own.
juce::Path strokeOutline (const juce::Path& path, float width)
{
    juce::Path outline;
    juce::PathStrokeType (width, juce::PathStrokeType::curved, juce::PathStrokeType::rounded)
        .createStrokedPath (outline, path);
    return outline;
}

// Falls back to 13 when the component has no KorLnF to ask.
float mainTextSize (juce::Component& c)
{
    auto* look = KorLnF::of (c);
    return look != nullptr ? look->getDefaultTextSize() : 13.0f;
}
} // namespace

//==============================================================================
PresetBrowseAndEditButton::PresetBrowseAndEditButton (KorPresetManager* managerToUse)
    : juce::Button ("Browse Presets"), manager (managerToUse)
{
    nameEditor.setJustification (juce::Justification::centred);
    nameEditor.setIndents (0, -1);
    nameEditor.addListener (this);
    // False leaves the filter with the manager, which therefore has to outlive this button.
    nameEditor.setInputFilter (&manager->nameRestriction, false);
    listener = std::make_unique<TypedListener<void>> (manager->presetBroadcaster, [this] { refreshPresetName(); });
    setRepaintsOnMouseActivity (true);
}

PresetBrowseAndEditButton::~PresetBrowseAndEditButton()
{
    // The broadcast callback captures this, so it goes first; the field is a member and is still
    // alive for removeListener().
    listener.reset();
    nameEditor.removeListener (this);
}

void PresetBrowseAndEditButton::refreshPresetName()
{
    displayedName = juce::String (manager->getCurrentPreset().name);
    if (displayedName.isEmpty())
        displayedName = "Presets";
    layoutText();
    repaint();
}

void PresetBrowseAndEditButton::layoutText()
{
    // The icon spans 8 to 21 and the text starts 8 further on, at 29, which is the amount taken
    // off the width. A button 200 wide gives the text 171, up to its right edge.
    iconArea = { 8.0f, 0.0f, 13.0f, (float) getHeight() };
    buildIcon (iconArea);
    textArea = { iconArea.getRight() + 8.0f, 0.0f, (float) getWidth() - 29.0f, (float) getHeight() };
    nameEditor.setBounds (textArea.toNearestInt());
}

// Builds four rows, each a short bullet and a longer line, 3 apart and centred on the area's
// height. With a height of 30 the rows lie at 10.5, 13.5, 16.5 and 19.5. The two kinds stay in
// separate paths because paintButton() gives the lines half the bullets' opacity.
void PresetBrowseAndEditButton::buildIcon (juce::Rectangle<float> area)
{
    bulletPath.clear();
    linePath.clear();
    for (int i = 0; i < 4; ++i)
    {
        const auto y = area.getY() + area.getHeight() / 2.0f - 4.5f + 3.0f * (float) i;
        bulletPath.addLineSegment ({ area.getX(), y, area.getX() + 1.0f, y }, 0.0f);
        linePath.addLineSegment ({ area.getX() + 3.5f, y, area.getRight(), y }, 0.0f);
    }
    // Segments of zero thickness have no area to fill until they are stroked.
    bulletPath = strokeOutline (bulletPath, 1.0f);
    linePath = strokeOutline (linePath, 1.0f);
}

void PresetBrowseAndEditButton::resized()
{
    colourSlots.refreshAll();
    layoutText();
    nameEditor.setFont (juce::Font (mainTextSize (*this)));
    // Painting uses these copies, so a changed slot colour shows only after the next resized().
    normalColour = colourSlots[0];
    highlightColour = colourSlots[2];
    displayedName = juce::String (manager->getCurrentPreset().name);
    layoutText();
    repaint();
}

void PresetBrowseAndEditButton::paintButton (juce::Graphics& g, bool highlighted, bool down)
{
    // The right press that opened the field does not count as pressed. The editing flag tells what
    // the last press was, while isEditingName() tells whether the field is on screen.
    const bool pressed = down && ! editing;
    const auto colour = (highlighted || pressed) ? highlightColour : normalColour;
    g.setColour (colour);
    g.fillPath (bulletPath);
    g.setColour (colour.withMultipliedAlpha (0.5f));
    g.fillPath (linePath);
    if (isEditingName())
        return;
    g.setColour (colour);
    g.setFont (juce::Font (mainTextSize (*this)));
    g.drawFittedText (displayedName, textArea.toNearestInt(), juce::Justification::centred, 1, 1.0f);
}

// A right press opens the field and never reaches juce::Button, so it causes no click. If the
// field is already open, the text typed so far is kept.
void PresetBrowseAndEditButton::mouseDown (const juce::MouseEvent& event)
{
    editing = false;
    if (event.mods.isRightButtonDown())
    {
        editing = true;
        if (isEditingName())
            return;
        addAndMakeVisible (nameEditor);
        nameEditor.clear();
        nameEditor.grabKeyboardFocus();
        return;
    }
    juce::Button::mouseDown (event);
}

void PresetBrowseAndEditButton::mouseUp (const juce::MouseEvent& event)
{
    // The release that belongs to a right press is swallowed too, because the base class never saw
    // the press.
    if (event.mods.isRightButtonDown() || editing)
        return;
    juce::Button::mouseUp (event);
}

void PresetBrowseAndEditButton::textEditorReturnKeyPressed (juce::TextEditor& editor)
{
    // Return on an empty field adds nothing and leaves the field open.
    if (editor.isEmpty())
        return;
    manager->addPreset (editor.getText());
    closeEditor();
}

void PresetBrowseAndEditButton::textEditorEscapeKeyPressed (juce::TextEditor&)
{
    closeEditor();
}

// Clicking elsewhere abandons the name; only Return adds a preset.
void PresetBrowseAndEditButton::textEditorFocusLost (juce::TextEditor&)
{
    closeEditor();
}

void PresetBrowseAndEditButton::closeEditor()
{
    // Return, Escape and a focus loss all end here, and closing the field can itself cause a focus
    // loss. The test makes a second call harmless.
    if (isEditingName())
        removeChildComponent (&nameEditor);
    setWantsKeyboardFocus (true);
    // A component that is not on screen cannot take the focus.
    if (isShowing())
        grabKeyboardFocus();
    repaint();
}

//==============================================================================
PresetInitButton::PresetInitButton (const juce::String& name) : MonocolorIconButton (name) {}

// Takes a fresh icon each time, since the transform below changes the path in place. With no
// look-and-feel the icon is empty, and with no room inside the inset it stays unscaled.
void PresetInitButton::resized()
{
    auto* look = KorLnF::of (*this);
    icon = look != nullptr ? look->getIcon (9) : juce::Path();
    colourSlots.refreshAll();
    const auto m = iconInset;
    const juce::Rectangle<float> area (m, m, (float) getWidth() - 2.0f * m, (float) getHeight() - 2.0f * m);
    if (! icon.isEmpty() && ! area.isEmpty())
        icon.applyTransform (icon.getTransformToScaleToFit (area, true));
    stateColours = { colourSlots[1], colourSlots[0], colourSlots[2], colourSlots[126] };
    repaint();
}

//==============================================================================
SondrelPresetTransportButton::SondrelPresetTransportButton (bool isPrevious)
    : juce::Button (isPrevious ? "Previous preset" : "Next preset"), previous (isPrevious)
{
    setRepaintsOnMouseActivity (true);
}

// Builds a chevron 5 wide and 9 high, centred vertically. At 25 by 29 the arms end at heights 10
// and 19 with the tip at 14.5. The previous arrow spans 10 to 15, centred across the width, while
// the next arrow spans 6 to 11, 4 left of centre.
void SondrelPresetTransportButton::resized()
{
    colourSlots.refreshAll();
    const auto w = (float) getWidth(), h = (float) getHeight();
    const auto d = (h - 9.0f) / 2.0f;
    float tipX, armX;
    if (previous)
    {
        tipX = (w - 5.0f) / 2.0f;
        armX = tipX + 5.0f;
    }
    else
    {
        armX = (w - 13.0f) / 2.0f;
        tipX = armX + 5.0f;
    }
    juce::Path path;
    path.startNewSubPath (armX, d);
    path.lineTo (tipX, d + 4.5f);
    path.lineTo (armX, d + 9.0f);
    chevron = strokeOutline (path, 1.5f);
    repaint();
}

void SondrelPresetTransportButton::paintButton (juce::Graphics& g, bool highlighted, bool down)
{
    g.setColour (colourSlots[(highlighted || down) ? 2 : 0]);
    g.fillPath (chevron);
}
