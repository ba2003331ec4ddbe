/*
 * Runs the strip along the browser's top: naming and saving a preset, searching, sorting and
 * choosing the row size. Search text goes to the preset filter on every change, while the sort and
 * size controls write the shared browser state, run the filter and then save the state. The sorter
 * shows copies of the sort settings and refreshes them on the filter's broadcast, so changes made
 * elsewhere appear too. Drawing is delegated to the skin, and the paint methods do nothing until
 * one is set.
 */
#include "ui/browser/PresetBrowserToolBar.h"

#include "ui/kit/KorLnF.h"

PresetBrowserToolbarIconButton::PresetBrowserToolbarIconButton (int number, const juce::String& name)
    : juce::Button (name),
      KorSkinElement<PresetBrowserSkin> (static_cast<juce::Component&> (*this)),
      iconNumber (number)
{
    // JUCE then skips clipping to the button's bounds, so the skin's drawing has to stay inside
    // them by itself.
    setPaintingIsUnclipped (true);
    setRepaintsOnMouseActivity (true);
}

void PresetBrowserToolbarIconButton::resized()
{
    if (getWidth() < 1)
        return;

    // Fetched afresh on each resize, since the stored path has already been scaled to the previous
    // size.
    auto* lookAndFeel = KorLnF::of (*this);
    icon = lookAndFeel != nullptr ? lookAndFeel->getIcon (iconNumber) : juce::Path();

    // Only the width counts: a button 24 wide gives an icon that fits a 14 x 14 square at the
    // origin. An empty path has no extent to scale from and is left alone.
    const auto s = (float) std::max (getWidth() - 10, 0);
    if (! icon.isEmpty() && s > 0.0f)
        icon.applyTransform (icon.getTransformToScaleToFit ({ 0.0f, 0.0f, s, s }, true));
}

void PresetBrowserToolbarIconButton::paintButton (juce::Graphics& g, bool, bool down)
{
    if (skin != nullptr)
        skin->drawToolbarIconButton (g, getLocalBounds(), icon, down, isMouseOver(), isEnabled());
}

//==============================================================================
PresetSorter::PresetSorter (PresetBrowserState& stateToUse)
    : KorSkinElement<PresetBrowserSkin> (static_cast<juce::Component&> (*this)),
      state (&stateToUse),
      filterListener (stateToUse.presetFilter.filterBroadcaster, [this] { refreshLabel(); })
{
}

void PresetSorter::resized()
{
    // The arrow takes a square at the right end and the text the rest: at 107 x 24 the arrow
    // starts at x 83.
    const auto w = getWidth();
    const auto h = getHeight();
    arrowArea = { w - h, 0, h, h };
    textArea = { 0, 0, w - h, h };
    refreshLabel();
}

// Copies the filter's sort settings for paint and mouseDown. A sortBy outside 0 to 2 leaves the
// previous label standing.
void PresetSorter::refreshLabel()
{
    sortBy = state->presetFilter.sortBy;
    ascending = state->presetFilter.sortAscending;

    switch (sortBy)
    {
        case 0: label = "Sort by: Name"; break;
        case 1: label = "Sort by: Author"; break;
        case 2: label = "Sort by: Date"; break;
        default: break;
    }

    repaint();
}

void PresetSorter::paint (juce::Graphics& g)
{
    if (skin == nullptr)
        return;

    // The look-and-feel's text size, in which the longest label fits.
    g.setFont (13.0f);
    skin->drawSorter (g, textArea, arrowArea, label, ascending, hoverZone, isMouseButtonDown());
}

void PresetSorter::updateHover (const juce::MouseEvent& event)
{
    // 1 is the arrow, 0 the text; mouseExit sets -1 for neither. mouseDown acts on this value
    // rather than on the click's own position.
    hoverZone = arrowArea.contains (event.getPosition()) ? 1 : 0;
    repaint();
}

void PresetSorter::mouseEnter (const juce::MouseEvent& event)
{
    updateHover (event);
}

void PresetSorter::mouseMove (const juce::MouseEvent& event)
{
    updateHover (event);
}

void PresetSorter::mouseExit (const juce::MouseEvent&)
{
    hoverZone = -1;
    repaint();
}

void PresetSorter::mouseDown (const juce::MouseEvent&)
{
    auto& filter = state->presetFilter;

    if (hoverZone == 1)
    {
        // The sort key shown is written back with the direction flipped, so the result is the
        // opposite of what the user sees.
        filter.sortBy = sortBy;
        filter.sortAscending = ! ascending;
    }
    else if (hoverZone == 0)
    {
        // Cycles name, author, date and back to name (2 + 1 gives 0); the direction stays as it
        // was.
        filter.sortBy = (sortBy + 1) % 3;
    }
    else
    {
        // With no zone under the pointer there is nothing to change, so only the label is brought
        // up to date.
        refreshLabel();
        return;
    }

    // The filter runs with the new settings before they are saved. Calling refreshLabel directly
    // means the label does not depend on when the broadcast arrives.
    filter.refilter();
    state->save();
    refreshLabel();
}

//==============================================================================
PresetButtonSize::PresetButtonSize (PresetBrowserState& stateToUse, KorPresetManager& managerToUse)
    : KorSkinElement<PresetBrowserSkin> (static_cast<juce::Component&> (*this)),
      state (stateToUse),
      manager (managerToUse)
{
}

void PresetButtonSize::paint (juce::Graphics& g)
{
    if (skin != nullptr)
        skin->drawButtonSizeSelector (g, getLocalBounds(), state.presetSize, hoverZone, isMouseButtonDown());
}

void PresetButtonSize::updateHover (const juce::MouseEvent& event)
{
    // At a width of 87 each zone is 29 wide, so x 60 falls in zone 2. The minimum of 1 prevents a
    // division by zero below 3 pixels, and the clamp gives leftover pixels to the last zone: at
    // width 88, x 87 would otherwise yield 3.
    const auto zoneWidth = std::max (1, getWidth() / 3);
    hoverZone = std::clamp (event.x / zoneWidth, 0, 2);
    repaint();
}

void PresetButtonSize::mouseEnter (const juce::MouseEvent& event)
{
    updateHover (event);
}

void PresetButtonSize::mouseMove (const juce::MouseEvent& event)
{
    updateHover (event);
}

void PresetButtonSize::mouseExit (const juce::MouseEvent&)
{
    hoverZone = -1;
    repaint();
}

void PresetButtonSize::mouseDown (const juce::MouseEvent&)
{
    // Pressing the size already in use costs neither a filter run nor a save.
    if (hoverZone < 0 || hoverZone == state.presetSize)
        return;

    // Set before refilter, so that listeners to the filter find the new size when they are
    // notified.
    state.presetSize = hoverZone;
    manager.presetFilter.refilter();
    state.save();
}

//==============================================================================
PresetBrowserToolBar::PresetBrowserToolBar (KorPresetManager& managerToUse, PresetBrowserState& stateToUse)
    : KorSkinElement<PresetBrowserSkin> (static_cast<juce::Component&> (*this)),
      sorter (stateToUse),
      rowSizeSelector (stateToUse, managerToUse),
      manager (managerToUse)
{
    setName ("Preset Browser ToolBar");

    for (auto [field, placeholder] : { std::pair { &nameField, "Name" }, std::pair { &searchField, "Search" } })
    {
        field->setJustification (juce::Justification::centredLeft);
        field->setSelectAllWhenFocused (true);
        field->addListener (this);
        // The false keeps ownership with the manager: both fields point at its one restriction, so
        // the manager must outlive them.
        field->setInputFilter (&manager.nameRestriction, false);
        field->setIndents (8, 0);
        // A provisional colour; skinAvailable sets the placeholder again in the skin's own.
        field->setTextToShowWhenEmpty (placeholder, juce::Colour (0x8ad2e2ff));
    }

    // Save must not take the focus: the name field's focus loss would empty the name before the click saves it.
    saveButton.setEnabled (false);
    saveButton.setWantsKeyboardFocus (false);
    saveButton.setMouseClickGrabsKeyboardFocus (false);
    saveButton.addListener (this);
    searchButton.setEnabled (false);
    // Brings back a search that the filter still holds. The false suppresses the change message,
    // so the filter is not set again with its own text.
    searchField.setText (juce::String::fromUTF8 (manager.presetFilter.searchText.c_str()), false);

    // Later siblings lie on top. Save comes after the name field whose end it covers, so it gets
    // the clicks there; the search icon comes before its field, so clicks there reach the field.
    addAndMakeVisible (nameField);
    addAndMakeVisible (saveButton);
    addAndMakeVisible (searchButton);
    addAndMakeVisible (searchField);
    addAndMakeVisible (sorter);
    addAndMakeVisible (rowSizeSelector);
}

void PresetBrowserToolBar::resized()
{
    // The positions chain from left to right: name 10 to 190 with Save over its last 24 pixels,
    // search 200 to 380, sorter 570 to 677, size selector 687 to 774. Moving one shifts those
    // derived from it.
    nameField.setBounds (10, 6, 180, 24);
    saveButton.setBounds (nameField.getRight() - 24, 6, 24, 24);
    searchField.setBounds (saveButton.getRight() + 10, 6, 180, 24);
    searchButton.setBounds (searchField.getRight() - 24, 6, 24, 24);
    sorter.setBounds (saveButton.getRight() + 10 + 370, 6, 107, 24);
    rowSizeSelector.setBounds (sorter.getRight() + 10, 6, 87, 24);
}

void PresetBrowserToolBar::paint (juce::Graphics& g)
{
    if (skin == nullptr)
        return;

    const juce::Rectangle<int> nameArea (nameField.getX(), nameField.getY(),
                                         std::max (0, saveButton.getRight() - nameField.getX()), nameField.getHeight());
    skin->drawToolBarBackground (g, getLocalBounds(), nameArea, searchField.getBounds());
}

void PresetBrowserToolBar::skinAvailable()
{
    setColour (juce::CaretComponent::caretColourId, skin->textColour);

    for (auto [field, placeholder] : { std::pair { &nameField, "Name" }, std::pair { &searchField, "Search" } })
    {
        field->setColour (juce::TextEditor::textColourId, skin->textColour);
        // The selection box; the selected text keeps the look-and-feel's colour, which reads on it.
        field->setColour (juce::TextEditor::highlightColourId, skin->textColour);
        // A TextEditor's text colour applies only to text inserted later, so what is already in
        // the field is recoloured separately.
        field->applyColourToAllText (skin->textColour);
        field->setTextToShowWhenEmpty (placeholder, skin->textDimColour);
    }
}

void PresetBrowserToolBar::textEditorTextChanged (juce::TextEditor& field)
{
    // Trimmed, so a name of spaces alone does not enable Save.
    if (&field == &nameField)
        saveButton.setEnabled (nameField.getText().trim().isNotEmpty());
    else
        manager.presetFilter.setSearchText (searchField.getText().toStdString());
}

void PresetBrowserToolBar::textEditorReturnKeyPressed (juce::TextEditor& field)
{
    // Return in the search field needs no action, as the filter has followed each change already.
    if (&field == &nameField)
        savePreset();
}

void PresetBrowserToolBar::textEditorEscapeKeyPressed (juce::TextEditor& field)
{
    // Cleared without a change message, so textEditorTextChanged does not run and its effects are
    // repeated below for whichever field it was.
    field.setText ({}, false);

    if (&field == &nameField)
        saveButton.setEnabled (false);
    else
        manager.presetFilter.setSearchText ({});
}

void PresetBrowserToolBar::textEditorFocusLost (juce::TextEditor& field)
{
    // An unsaved name is dropped when the field loses focus; the search text stays, since it is
    // still filtering the list.
    if (&field == &nameField)
    {
        nameField.setText ({}, false);
        saveButton.setEnabled (false);
    }
}

void PresetBrowserToolBar::buttonClicked (juce::Button* button)
{
    if (button == &saveButton)
        savePreset();
}

void PresetBrowserToolBar::savePreset()
{
    // The name must be read before the field is emptied. The search is cleared as well, since an
    // old search term could keep the new preset out of the list.
    manager.addPreset (nameField.getText());
    nameField.setText ({}, false);
    searchField.setText ({}, false);
    saveButton.setEnabled (false);
    manager.presetFilter.setSearchText ({});

    // An editor draws its placeholder only while it lacks the focus: let go of it so that "Name" shows at once.
    if (nameField.hasKeyboardFocus (true))
        nameField.giveAwayKeyboardFocus();
}
