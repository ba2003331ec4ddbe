/*
 * Shows the filtered presets as a scrolling grid and turns clicks and drags on it into calls on
 * the manager. Announcements from the manager and the filter just trigger an async update, so
 * several in a row end in one rebuild(), which makes a fresh row per id and lays the rows out. A
 * row copies its texts and flags during layout and paints from those copies, asking the manager
 * anew for its selection. Geometry and drawing come from the skin, which may arrive after the rows
 * exist.
 */
#include "ui/browser/PresetBrowserPresetList.h"

#include "ui/browser/PresetBrowserLook.h"
#include "ui/browser/PresetBrowserPopup.h"
#include "ui/editor/popup/PopupDisplay.h"

// The column width is the least the grid aims for, as resized() widens the columns to fill the
// list. A size other than 1 or 2 gets the compact cell.
PresetRowCell PresetRowCell::forSize (int rowSize)
{
    switch (rowSize)
    {
        case 1: return { 160, 45 };
        case 2: return { 200, 100 };
        default: return { 140, 30 };
    }
}

//==============================================================================
PresetBtn::PresetBtn (KorPresetList::Record record, KorPresetManager& managerToUse, int size)
    : KorSkinElement<PresetBrowserSkin> (static_cast<juce::Component&> (*this)),
      favourite (managerToUse, record->id, 9.0f),
      preset (std::move (record)),
      manager (&managerToUse),
      rowSize (size)
{
    // Read through the member, as the parameter was moved into it; favourite is declared earlier
    // in the class and took its id before that move. fromUTF8() keeps letters beyond ASCII whole.
    setComponentID (juce::String::fromUTF8 (preset->id.c_str()));
    setName (juce::String::fromUTF8 (preset->name.c_str()));
    setRepaintsOnMouseActivity (true);
    addAndMakeVisible (favourite);
}

// Takes the copies that paint() works from. A new row starts with no size, so its first
// setBounds() gets here through resized(); a later move at the same size does not refresh them.
void PresetBtn::updateTexts()
{
    id = preset->id;
    isCurrent = manager->isCurrentPreset (id);
    nameText = juce::String::fromUTF8 (preset->name.c_str());
    favourite.setPresetId (id);
    setName (nameText);
    authorText = juce::String::fromUTF8 (preset->author.c_str());
    dateText = formatPresetDate (preset->dateModified);
    descriptionText = juce::String::fromUTF8 (preset->description.c_str());
    saved = manager->presetList->isSaved (id);
}

void PresetBtn::resized()
{
    updateTexts();

    if (skin != nullptr)
        skin->layoutPresetRow (getLocalBounds(), rowSize, favourite, nameArea, authorArea, dateArea, descriptionArea);
}

void PresetBtn::paint (juce::Graphics& g)
{
    if (skin == nullptr)
        return;

    const auto hover = (juce::uint8) (isMouseOverOrDragging() || dragOver ? 1 : 0);
    // What the list holds could not be written to the preset's file: the row says so where its date stands; a
    // compact row, which has no room for it, shows its name in the warning colour.
    const auto compact = rowSize < 1;
    // An unsaved compact row passes an empty name and an unsaved larger one an empty date, so the
    // text drawn below in the warning colour does not land on top of the skin's own.
    skin->drawPresetRow (g, getLocalBounds(), rowSize, hover, isCurrent, manager->isSelected (id) ? 1 : 0,
                         saved || ! compact ? nameText : juce::String(), nameArea, authorText, authorArea,
                         saved ? dateText : juce::String(), dateArea, descriptionText, descriptionArea);

    if (saved)
        return;

    g.setColour (skin->favouriteColour);

    if (compact)
    {
        g.setFont (juce::Font (14.0f).boldened());
        g.drawText (nameText, nameArea, juce::Justification::centredLeft, true);
    }
    else
    {
        g.setFont (juce::Font (12.0f).boldened());
        g.drawText (notSavedText, dateArea.toFloat().translated (0.0f, -0.5f), juce::Justification::bottomRight, true);
    }
}

void PresetBtn::mouseUp (const juce::MouseEvent& event)
{
    // The release that ends a drag also arrives here and must not select or load the row.
    if (dragHandler.movedPastThreshold)
        return;

    const auto shift = event.mods.isShiftDown();
    const auto ctrl = event.mods.isCtrlDown();

    if (event.mods.isRightButtonDown())
    {
        if (! preset->editable)
            return;

        // A click inside the selection keeps it whole, so the menu can act on the lot; outside it,
        // the row is selected first, replacing the old selection unless shift or ctrl is held.
        if (! manager->isSelected (id))
        {
            if (! shift && ! ctrl)
                manager->clearSelection();

            if (shift)
                manager->selectRangeTo (id);
            else
                manager->selectPreset (id);

            if (auto* parent = getParentComponent())
                parent->repaint();
        }

        if (auto* launcher = findPopupDisplayLauncher (*this))
            PresetBrowserPopup::show (*launcher, event, *manager, preset.get());

        return;
    }

    // A plain click clears first, so a row that was already selected is selected again and loaded;
    // with shift or ctrl held it is toggled off and nothing is loaded.
    const auto cleared = ! shift && ! ctrl;
    if (cleared)
        manager->clearSelection();

    if (manager->isSelected (id))
        manager->deselectPreset (id);
    else if (shift)
        manager->selectRangeTo (id);
    else
        manager->selectPreset (id);

    if (cleared)
        manager->loadPreset (*preset);
    else if (auto* parent = getParentComponent())
        parent->repaint();
}

void PresetBtn::mouseDrag (const juce::MouseEvent&)
{
    if (! dragHandler.startDragPending)
        return;

    // mouseDrag() keeps arriving during one gesture: taking the flag down first starts at most one
    // drag, also where no container is found.
    dragHandler.startDragPending = false;

    auto* container = juce::DragAndDropContainer::findParentDragContainerFor (this);
    if (container == nullptr)
        return;

    juce::StringArray names;

    if (manager->isSelected (id))
    {
        // Ten names of 56 pixels each, as drawDragImage() spaces them, fill the image height of
        // 560 exactly; they come in the order of selection.
        const auto count = std::min<size_t> (manager->selectionOrder.size(), 10);
        for (size_t i = 0; i < count; ++i)
            names.add (
                juce::String::fromUTF8 (manager->presetList->getPresetById (manager->selectionOrder[i])->name.c_str()));
    }
    else
    {
        names.add (nameText);
    }

    juce::Image image (juce::Image::ARGB, 300, 560, true);
    {
        juce::Graphics g (image);
        if (skin != nullptr)
            skin->drawDragImage (g, names);
    }

    // At half size the image is 150 by 280; the framework keeps the mouse inside it, here at its top-left corner.
    const juce::Point<int> offsetFromMouse (150, 280);
    container->startDragging ("preset", this, juce::ScaledImage (image, 2.0), false, &offsetFromMouse, nullptr);
}

void PresetBtn::modifierKeysChanged (const juce::ModifierKeys& modifiers)
{
    showRemoveCursorWhileAltHeld (*this, modifiers);
}

bool PresetBtn::isInterestedInDragSource (const SourceDetails& details)
{
    const auto description = details.description.toString();
    return (description == "tag" || description == "fav") && preset->editable;
}

void PresetBtn::itemDragEnter (const SourceDetails&)
{
    dragOver = true;
    repaint();
}

void PresetBtn::itemDragExit (const SourceDetails&)
{
    dragOver = false;
    repaint();
}

void PresetBtn::itemDropped (const SourceDetails& details)
{
    // No mouse event comes with a drop, so the alt key is read directly; held, it turns adding
    // into removing. A drop on a selected row applies to the whole selection, on another row to
    // that one alone.
    const auto remove = juce::ModifierKeys::getCurrentModifiersRealtime().isAltDown();
    const auto selected = manager->isSelected (id);
    const auto description = details.description.toString();

    if (description == "fav")
    {
        if (selected)
            remove ? manager->removeSelectedFromFavorites() : manager->addSelectedToFavorites();
        else
            remove ? manager->removeFavorite (id) : manager->addFavorite (id);

        // A favourite filter follows the drop at once.
        manager->presetFilter.refilter();
    }
    else if (description == "tag" && details.sourceComponent != nullptr)
    {
        const auto tag = details.sourceComponent->getName().toStdString();

        if (selected)
            remove ? manager->removeTagFromSelectedPresets (tag) : manager->addTagToSelectedPresets (tag);
        else
            remove ? manager->removeTagFromPreset (*preset, tag) : manager->addTagToPreset (*preset, tag);
    }

    // A drop is not followed by itemDragExit(), so the highlight and the cursor are reset here.
    setMouseCursor (juce::MouseCursor::NormalCursor);
    dragOver = false;
    repaint();
}

//==============================================================================
PresetBrowserPresetList::PresetBrowserPresetList (KorPresetManager& managerToUse, PresetBrowserState& stateToUse)
    : KorSkinElement<PresetBrowserSkin> (static_cast<juce::Component&> (*this)),
      manager (&managerToUse),
      state (&stateToUse),
      managerListener (managerToUse.presetBroadcaster, [this] { triggerAsyncUpdate(); }),
      filterListener (managerToUse.presetFilter.filterBroadcaster, [this] { triggerAsyncUpdate(); })
{
    // False because content is a member: the viewport must not delete it.
    viewport.setViewedComponent (&content, false);
    viewport.setScrollBarsShown (true, false);
    viewport.setWantsKeyboardFocus (false);
    viewport.setMouseClickGrabsKeyboardFocus (false);
    addAndMakeVisible (viewport);
    // Nested children are left out, so mouseUp() hears clicks on the empty space but not those on
    // rows.
    content.addMouseListener (this, false);
}

PresetBrowserPresetList::~PresetBrowserPresetList()
{
    cancelPendingUpdate();
    content.removeMouseListener (this);
    content.removeAllChildren();
}

void PresetBrowserPresetList::rebuild()
{
    cancelPendingUpdate();

    // Nothing is built for a hidden browser: opening it refilters, which rebuilds.
    if (! isShowing())
        return;

    // Rows come and go while the content is hidden: a shown component asks the window system where the mouse is
    // whenever one of its children appears or disappears.
    content.setVisible (false);

    // Rows are detached backwards, so the indices still to come stay valid, and before
    // rows.clear() deletes them.
    for (int i = content.getNumChildComponents(); --i >= 0;)
        content.removeChildComponent (i);

    rows.clear();

    for (const auto& id : manager->presetFilter.presetIds)
    {
        auto row = std::make_unique<PresetBtn> (manager->presetList->getPresetById (id), *manager, state->presetSize);

        if (skin != nullptr)
            row->setSkin (skin);

        content.addAndMakeVisible (*row);
        rows.push_back (std::move (row));
    }

    // The list's own size has not changed, so the new rows have to be laid out by a direct call.
    resized();
    content.setVisible (true);
}

void PresetBrowserPresetList::resized()
{
    const auto w = getWidth();
    const auto h = getHeight();

    if (w <= 4)
        return;

    viewport.setBounds (0, 0, w, h);
    currentRowY = 0;

    const auto cell = PresetRowCell::forSize (state->presetSize);
    auto avail = w - 8;
    // A list narrower than one column still shows one.
    const auto columns = std::max (1, avail / cell.columnWidth);
    const auto numRows = (int) rows.size();

    // Rows taller than the view bring the scroll bar, which gets six more pixels of width; the
    // column count stays as worked out above.
    if ((numRows / columns) * cell.rowHeight > h)
        avail = w - 14;

    int x = 4, y = 4;
    auto remainingColumns = columns;
    auto remainingWidth = avail;
    auto currentShown = false;

    for (auto& row : rows)
    {
        // Dividing what is left by the columns left spreads the rounding: 500 pixels in 3 columns
        // give 166, 167 and 167, with no gap at the right.
        const auto cellWidth = remainingWidth / remainingColumns;

        // The line breaks before a row that no longer fits, not after the last column, so y ends
        // on the last line in use and gives the content its height.
        if (x + cellWidth > avail + 4)
        {
            y += cell.rowHeight;
            x = 4;
        }

        row->setBounds (x, y, cellWidth, cell.rowHeight);

        if (row->isCurrentRow())
        {
            currentRowY = y;
            currentShown = true;
        }

        x += cellWidth;
        remainingWidth -= cellWidth;

        if (--remainingColumns == 0)
        {
            remainingColumns = columns;
            remainingWidth = avail;
        }
    }

    // The content always takes the size of what it now holds, also when it shrinks, and fills the view, so that
    // a click below the last row lands on it.
    content.setBounds (content.getX(), content.getY(), avail + 4, std::max (y + cell.rowHeight, h));

    // The view moves as little as needed. With a height of 300, cells of 45 and the current row at
    // 400, a view at 0 goes to 400 + 45 - 300 = 145, which puts the row at the bottom edge. A row
    // above the view goes to its top edge. Without a current row currentRowY is 0, so the list
    // returns to the top.
    const auto viewY = viewport.getViewPositionY();

    if (currentShown && currentRowY >= viewY && h >= cell.rowHeight)
    {
        if (currentRowY > viewY + h - cell.rowHeight)
            viewport.setViewPosition (0, currentRowY + cell.rowHeight - h);
    }
    else
    {
        viewport.setViewPosition (0, currentRowY);
    }
}

void PresetBrowserPresetList::paint (juce::Graphics& g)
{
    if (skin != nullptr)
        skin->drawPresetListBackground (g, getLocalBounds());
}

void PresetBrowserPresetList::mouseUp (const juce::MouseEvent& event)
{
    if (event.eventComponent != this && event.eventComponent != &content)
        return;

    if (! event.mods.isRightButtonDown())
        return;

    if (auto* launcher = findPopupDisplayLauncher (*this))
        PresetBrowserPopup::show (*launcher, event, *manager, nullptr);
}

void PresetBrowserPresetList::skinAvailable()
{
    viewport.getVerticalScrollBar().setColour (juce::ScrollBar::thumbColourId, skin->scrollBarColour);

    // Rows made before the skin arrived get it now; rebuild() passes it to later ones.
    for (auto& row : rows)
        row->setSkin (skin);
}
