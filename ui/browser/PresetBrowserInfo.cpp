/*
 * Fills the preset info pane from the manager's current preset and sends confirmed edits back to
 * the manager by preset id. A preset broadcast runs showCurrentPreset, which reloads fields,
 * assignments, chips and date, then lays everything out from the new texts. A filter run touches
 * just the date and the favourite, so text being typed survives it. The tag chips refer to one
 * preset copy held by the tags editor, so that copy has to outlive them and is assigned in place.
 */
#include "ui/browser/PresetBrowserInfo.h"

#include "ui/browser/PresetBrowserLook.h"

PresetTagComponent::PresetTagComponent (KorPresetManager& managerToUse, const KorPreset& shown,
                                        const std::string& tagToShow)
    : manager (managerToUse), preset (shown), tag (tagToShow)
{
    // The component name is the tag's text: it is drawn, measured, and read back by the pane when
    // the chip is dropped there.
    setName (juce::String::fromUTF8 (tag.c_str()));
}

int PresetTagComponent::getIdealWidth()
{
    // The extra 30 pixels hold the margins and the cross, so a 50 pixel text gives an 80 pixel
    // chip.
    return textWidth (getName(), 14.0f) + 30;
}

void PresetTagComponent::resized()
{
    // The cross sits in the square at the right end, 7 pixels in from its sides. A chip of 80 by
    // 20 gives x = 67 and s = 6, so the cross spans 67 to 73 across and 7 to 13 down. Below a
    // height of 14 its size stays at zero instead of turning negative.
    const auto w = (float) getWidth();
    const auto h = (float) getHeight();
    const auto s = std::max (h - 14.0f, 0.0f);
    const auto x = w - h + 7.0f;

    juce::Path cross;
    cross.startNewSubPath (x, 7.0f);
    cross.lineTo (x + s, 7.0f + s);
    cross.startNewSubPath (x + s, 7.0f);
    cross.lineTo (x, 7.0f + s);
    removeMark.clear();
    juce::PathStrokeType (2.0f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded)
        .createStrokedPath (removeMark, cross);
}

void PresetTagComponent::paint (juce::Graphics& g)
{
    if (skin != nullptr)
        skin->drawPresetTag (g, removeMark, getLocalBounds(), getName(), hoverState);
}

void PresetTagComponent::updateHover (const juce::MouseEvent& event)
{
    // The state is 1 over the right-hand square that holds the cross, 0 over the rest, and -1 once
    // the mouse has left. On an 80 by 20 chip, x = 61 is the first position that counts as the
    // cross.
    hoverState = event.x > getWidth() - getHeight() ? 1 : 0;
    repaint();
}

void PresetTagComponent::mouseEnter (const juce::MouseEvent& event)
{
    updateHover (event);
}

void PresetTagComponent::mouseMove (const juce::MouseEvent& event)
{
    updateHover (event);
}

void PresetTagComponent::mouseExit (const juce::MouseEvent&)
{
    hoverState = -1;
    repaint();
}

void PresetTagComponent::mouseDown (const juce::MouseEvent&)
{
    // The flag stays set after a drag until the next press, so the release that ends the drag is
    // not taken for a click on the cross.
    dragStarted = false;
}

void PresetTagComponent::mouseDrag (const juce::MouseEvent& event)
{
    // Movement of up to 5 pixels still counts as a click, and a drag already under way is not
    // started twice.
    if (dragStarted || juce::roundToInt (event.getDistanceFromDragStart()) <= 5)
        return;

    if (auto* container = juce::DragAndDropContainer::findParentDragContainerFor (this))
    {
        // The description "tag" only marks the kind of drag; the target takes the tag itself from
        // this component's name. With an empty image JUCE drags a snapshot of the chip.
        container->startDragging ("tag", this, juce::ScaledImage(), false);
        dragStarted = true;
    }
}

void PresetTagComponent::mouseUp (const juce::MouseEvent&)
{
    // A release removes the tag only if no drag began and the mouse was last seen over the cross.
    if (dragStarted || hoverState != 1)
        return;

    // The stored record loses the tag; the shown copy may hold another sound.
    manager.removeTagFromPreset (preset, tag);
}

//==============================================================================
PresetTagsEditor::PresetTagsEditor (KorPresetManager& managerToUse, AddTagEditor::Listener& listener)
    : manager (managerToUse), addListener (listener)
{
}

PresetTagsEditor::~PresetTagsEditor()
{
    // The chips are detached while the editor is still whole, before its members are destroyed.
    removeAllChildren();
}

void PresetTagsEditor::setPreset (const KorPreset& preset, bool keepChipsOfSameTags)
{
    // The empty check matters on the first call: a preset without tags equals the blank
    // shownPreset, and without the check the "+" chip would never be made.
    const auto sameTags = ! chips.empty() && preset.tags == shownPreset.tags;
    shownPreset = preset; // the chips refer to it, so it is updated in place

    // Chips that stay act on the new preset all the same, because they refer to shownPreset, which
    // has just been updated.
    if (keepChipsOfSameTags && sameTags)
        return;

    removeAllChildren();
    chips.clear();

    for (const auto& tag : shownPreset.tags)
        chips.push_back (std::make_unique<PresetTagComponent> (manager, shownPreset, tag));

    // The "+" chip comes last and is added even for a preset without tags, so after the first call
    // the list is never empty.
    chips.push_back (std::make_unique<AddTagEditor> (manager.nameRestriction, addListener));

    for (auto& chip : chips)
        addAndMakeVisible (*chip);
}

//==============================================================================
PresetBrowserInfo::PresetBrowserInfo (KorPresetManager& managerToUse)
    : midiAssign (managerToUse),
      tagsEditor (managerToUse, *this),
      favourite (managerToUse, {}, 9.0f),
      manager (managerToUse),
      managerListener (managerToUse.presetBroadcaster, [this] { refresh(); }),
      filterListener (managerToUse.presetFilter.filterBroadcaster,
                      [this]
                      {
                          // A full refresh here would clear the fields and lose an edit in
                          // progress.
                          showDate (manager.getCurrentPreset());
                          favourite.repaint();
                      })
{
    const std::pair<KorTextEditor*, const char*> fields[] = { { &nameField, "Preset Name" },
                                                              { &authorField, "Author" },
                                                              { &descriptionField, "Description" } };

    for (auto [field, placeholder] : fields)
    {
        field->addListener (this);
        field->setSelectAllWhenFocused (true);
        // This colour serves until a skin arrives; skinAvailable then sets the placeholders again
        // in the skin's faint colour.
        field->setTextToShowWhenEmpty (placeholder, juce::Colour (0x2bd2e2ff));
    }

    nameField.setJustification (juce::Justification::centredLeft);
    authorField.setJustification (juce::Justification::centredLeft);
    // Passing false leaves the filters with the manager, which therefore has to outlive the
    // fields.
    nameField.setInputFilter (&manager.nameRestriction, false);
    authorField.setInputFilter (&manager.nameRestriction, false);

    // Return confirms the description; it never starts a new line.
    descriptionField.setMultiLine (true, true);
    descriptionField.setReturnKeyStartsNewLine (false);
    descriptionField.setJustification (juce::Justification::topLeft);
    descriptionField.setInputFilter (&manager.descriptionRestriction, false);
    descriptionField.setScrollbarsShown (false);

    midiTitle.setJustificationType (juce::Justification::centredLeft);

    for (auto* child : std::initializer_list<juce::Component*> { &tagsEditor, &dateLabel, &midiAssign, &favourite,
                                                                 &infoTitle, &tagsTitle, &midiTitle, &nameField,
                                                                 &authorField, &descriptionField })
        addAndMakeVisible (child);

    // The editor callbacks hand the focus back to the pane when an edit ends, so the pane itself
    // must accept it.
    setWantsKeyboardFocus (true);
    setRepaintsOnMouseActivity (true);
}

void PresetBrowserInfo::refresh()
{
    showCurrentPreset (false);
}

// Reloads the whole pane from the manager, so any text not yet confirmed is lost. The layout comes
// last because text widths, the description's height and the chip rows depend on what was set
// before it.
void PresetBrowserInfo::showCurrentPreset (bool keepTagChips)
{
    const auto p = manager.getCurrentPreset();
    // The preset's own flag is not enough: its id must also still exist in the manager, since
    // edits are written to the stored record. Otherwise neither the pane nor its children take
    // mouse clicks.
    editable = p.editable && manager.presetExists (p.id);
    setInterceptsMouseClicks (editable, editable);

    // Setting a text also forgets the field's own undo history.
    for (auto* field : { &nameField, &authorField, &descriptionField })
        field->clear();

    midiAssign.presetId = p.id;
    midiAssign.cc = manager.getPresetCC (p.id);
    midiAssign.note = manager.getPresetNote (p.id);
    midiAssign.refresh();
    // No notification is sent, so showing a preset is not mistaken for the user pressing the
    // buttons.
    midiAssign.ccButton.setToggleState (manager.presetHasMidiCC (p.id), juce::dontSendNotification);
    midiAssign.noteButton.setToggleState (manager.presetHasMidiNote (p.id), juce::dontSendNotification);

    nameField.setText (juce::String::fromUTF8 (p.name.c_str()), true);
    authorField.setText (juce::String::fromUTF8 (p.author.c_str()), true);
    descriptionField.setText (juce::String::fromUTF8 (p.description.c_str()), true);

    tagsEditor.setPreset (p, keepTagChips);
    favourite.setPresetId (p.id);
    showDate (p);

    relayout();
    repaint();
}

void PresetBrowserInfo::showDate (const KorPreset& p)
{
    const auto saved = manager.presetList->isSaved (p.id);
    dateLabel.setText (saved ? formatPresetDate (p.dateModified) : juce::String (notSavedText),
                       juce::dontSendNotification);

    // Without a skin just the text is set; skinAvailable calls this again to supply the colour.
    if (skin != nullptr)
        dateLabel.setColour (juce::Label::textColourId, saved ? skin->textFaintColour : skin->favouriteColour);
}

// Places everything from top to bottom for the given width and returns the height this needs. A
// width below 1 gets a nominal 20 and moves nothing.
int PresetBrowserInfo::layoutForWidth (int width)
{
    if (width < 1)
        return 20;

    // The content width never falls below 90: a pane 200 wide gives 190, one 60 wide still gives
    // 90.
    const auto b = std::max (width, 100) - 10;
    const auto nameWidth = textWidth (nameField.getText(), 16.0f);
    const auto authorWidth = textWidth (authorField.getText(), 14.0f);
    // The favourite keeps to the right edge until a long name or author pushes it on. At width 200
    // a text of 80 leaves it at 160, while a text of 190 moves it to 197, past the edge.
    const auto favX = std::max (std::max (nameWidth, authorWidth) + 7, width - 40);

    favourite.setBounds (favX, 5, 40, 40);
    nameField.setFont (juce::Font (16.0f));
    nameField.setBounds (5, 5, favX - 5, 20);
    authorField.setBounds (5, 25, favX - 5, 20);
    authorField.setFont (juce::Font (14.0f));

    dateLabel.setBounds (5, authorField.getBottom(), b, 20);
    dateLabel.setFont (juce::Font (12.0f));
    midiTitle.setBounds (5, dateLabel.getBottom() + 1, 30, 20);
    midiAssign.setBounds (35, dateLabel.getBottom(), std::max (b - 30, 0), 20);
    infoTitle.setBounds (5, midiAssign.getBottom() + 10, b, 20);

    // The width has to be set before the text height is read, because the lines wrap to it.
    descriptionField.setSize (b, 20);
    const auto descriptionHeight = descriptionField.getTextHeight();
    descriptionField.setBounds (5, infoTitle.getBottom(), b, std::max (descriptionHeight, 10));
    tagsTitle.setBounds (5, descriptionField.getBottom() + 15, b, 20);

    // Chips flow in rows 23 pixels apart. At width 200, chips of 80, 90 and 60 go to x = 3 and x =
    // 86 on the first row; the third would end at 239, so it starts a second row at y = 26 and the
    // height grows from 26 to 49.
    int x = 3, y = 3, height = 26;
    auto first = true;

    for (auto& chip : tagsEditor.chips)
    {
        const auto iw = chip->getIdealWidth();

        // The first chip stays on the first row even when it is too wide, which avoids an empty
        // row above it.
        if (x + iw < width - 3 || first)
        {
            chip->setBounds (x, y, iw, TagComponent::chipHeight);
        }
        else
        {
            y += 23;
            chip->setBounds (3, y, iw, TagComponent::chipHeight);
            height = y + 23;
            x = 3;
        }

        x += iw + 3;
        first = false;
    }

    tagsEditor.setBounds (5, tagsTitle.getBottom(), width - 5, height);
    return tagsEditor.getBottom();
}

void PresetBrowserInfo::paint (juce::Graphics& g)
{
    if (skin == nullptr)
        return;

    // The section runs from the top of the info title to the bottom of the description, so it
    // grows with the text.
    const juce::Rectangle<int> section (0, infoTitle.getY(), getWidth(),
                                        std::max (descriptionField.getBottom() - infoTitle.getY(), 0));
    skin->drawInfoPane (g, getLocalBounds(), tagDragOver, section);
}

void PresetBrowserInfo::paintOverChildren (juce::Graphics& g)
{
    // Drawn after the children so that the veil dims the fields and chips too.
    if (! editable)
        g.fillAll (juce::Colour (0x80000000));
}

void PresetBrowserInfo::skinAvailable()
{
    for (auto* field : { &nameField, &descriptionField })
    {
        field->setColour (juce::TextEditor::textColourId, skin->textColour);
        // The selection box; the selected text keeps the look-and-feel's colour, which reads on it.
        field->setColour (juce::TextEditor::highlightColourId, skin->textColour);
        // In JUCE the text colour applies to text added later, so text already in the field has to
        // be recoloured separately.
        field->applyColourToAllText (skin->textColour);
    }

    authorField.setColour (juce::TextEditor::textColourId, skin->textDimColour);
    authorField.setColour (juce::TextEditor::highlightColourId, skin->textDimColour);
    authorField.applyColourToAllText (skin->textDimColour);
    showDate (manager.getCurrentPreset());

    for (auto* title : { &infoTitle, &tagsTitle, &midiTitle })
        title->setColour (juce::Label::textColourId, skin->textDimColour);

    nameField.setTextToShowWhenEmpty ("Preset Name", skin->textFaintColour);
    authorField.setTextToShowWhenEmpty ("Author", skin->textFaintColour);
    descriptionField.setTextToShowWhenEmpty ("Description", skin->textFaintColour);
}

//==============================================================================
void PresetBrowserInfo::textEditorTextChanged (juce::TextEditor& field)
{
    // Only the description changes height with its text; name and author keep one line, and the
    // favourite beside them moves at the next layout.
    if (&field == &descriptionField)
    {
        relayout();
        repaint();
    }
}

void PresetBrowserInfo::textEditorReturnKeyPressed (juce::TextEditor& field)
{
    const auto text = field.getText();
    const auto current = manager.getCurrentPreset();

    // Empty texts, and names of nothing but hyphens, apostrophes and blanks, which adding refuses, bring back
    // the stored values.
    const auto refused =
        text.isEmpty() || (&field == &nameField && text.retainCharacters ("-' ").length() == text.length());

    // A name such as "- -" is refused while "A-1" passes. The hyphen test covers the name alone,
    // so an author of "--" is accepted.
    if (refused || ! editable)
    {
        refresh();
        grabKeyboardFocus();
        return;
    }

    // The stored record is edited, never a copy of the current sound.
    const auto value = text.toStdString();
    if (&field == &nameField)
        manager.renamePreset (current.id, value);
    else if (&field == &authorField)
        manager.setPresetAuthor (current.id, value);
    else
        manager.setPresetDescription (current.id, value);

    // Moving the focus makes the field report its loss, which reloads the pane from the manager.
    // The write therefore comes first, or the old value would be shown again.
    grabKeyboardFocus();
}

void PresetBrowserInfo::textEditorEscapeKeyPressed (juce::TextEditor& field)
{
    field.moveCaretToEnd();
    refresh();
    grabKeyboardFocus();
}

void PresetBrowserInfo::textEditorFocusLost (juce::TextEditor& field)
{
    // The reload below drops text that was not confirmed with Return.
    field.moveCaretToEnd();
    // The focus may have gone to a tag chip being clicked: it must outlive the click.
    showCurrentPreset (true);
}

//==============================================================================
bool PresetBrowserInfo::isInterestedInDragSource (const SourceDetails& details)
{
    if (details.description.toString() != "tag")
        return false;

    // The pane's own chips are refused, as their tags already belong to the current preset.
    auto* source = details.sourceComponent.get();
    return source == nullptr || ! isParentOf (source);
}

void PresetBrowserInfo::itemDragEnter (const SourceDetails&)
{
    tagDragOver = true;
    repaint();
}

void PresetBrowserInfo::itemDragExit (const SourceDetails&)
{
    tagDragOver = false;
    repaint();
}

void PresetBrowserInfo::itemDropped (const SourceDetails& details)
{
    // The source is held weakly and may be gone by the time of the drop; then nothing is added.
    if (details.description.toString() == "tag" && details.sourceComponent != nullptr)
        manager.addTagToCurrentPreset (details.sourceComponent->getName().toStdString());

    tagDragOver = false;
    repaint();
}

void PresetBrowserInfo::tagEntered (const std::string& tag)
{
    manager.addTagToCurrentPreset (tag);
}

void PresetBrowserInfo::tagEditorSizeChanged()
{
    // The "+" chip changes width as its text does, which can move it to another row and alter the
    // pane's height.
    relayout();
    repaint();
}
