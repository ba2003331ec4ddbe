/*
 * Provides the chips that filter the preset list by tag, favourite, controller or note, and that
 * take presets dropped on them. The base chip handles hover, drag and drop; the others mainly swap
 * the icon, the filter value that filterState() refers to, and what applyDrop() does. Clicks
 * change the manager's shared filter, while a chip reads its count and marks once, when it is
 * built. getIdealWidth() has to run before resized(), which uses the count width it stores.
 */
#include "ui/browser/TagFilterButtons.h"

#include "ui/browser/PresetBrowserLook.h"
#include "ui/browser/PresetBrowserPopup.h"
#include "ui/editor/popup/PopupDisplay.h"

TagFilterBtn::TagFilterBtn (const juce::String& tagToShow, int presetCount, KorPresetManager& managerToUse)
    : manager (&managerToUse),
      filter (&managerToUse.presetFilter),
      tag (tagToShow),
      countText (presetCount),
      count ((float) presetCount)
{
    setName (tag);
    const auto key = tag.toStdString();
    // Taken once: a later change to the filter does not reach these three flags by itself.
    pinned = filter->isTagPinned (key);
    included = std::find (filter->includeTags.begin(), filter->includeTags.end(), key) != filter->includeTags.end();
    excluded = std::find (filter->excludeTags.begin(), filter->excludeTags.end(), key) != filter->excludeTags.end();
    setRepaintsOnMouseActivity (true);
}

// Measures the chip and keeps the count's width for resized(). A count 20 wide and a tag 60 wide
// ask for 110.
int TagFilterBtn::getIdealWidth()
{
    countWidth = textWidth (countText, 14.0f);
    return countWidth + textWidth (tag, 14.0f) + 30;
}

void TagFilterBtn::resized()
{
    const auto w = getWidth();
    const auto h = getHeight();
    // The count gets 8 of padding on each side. In a chip 110 wide with a count 20 wide, it covers
    // 74 to 110.
    countArea = juce::Rectangle<int> (w - countWidth - 16, 0, countWidth + 16, h).toFloat();

    // The cross sits in the middle of the count area; a height of 20 less 7 on each side leaves it
    // 6 by 6.
    const auto square = juce::Rectangle<float> ((float) h, (float) h).withCentre (countArea.getCentre()).reduced (7.0f);
    juce::Path cross;
    cross.startNewSubPath (square.getTopLeft());
    cross.lineTo (square.getBottomRight());
    cross.startNewSubPath (square.getTopRight());
    cross.lineTo (square.getBottomLeft());
    unpinMark.clear();
    juce::PathStrokeType (2.0f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded)
        .createStrokedPath (unpinMark, cross);
}

void TagFilterBtn::paint (juce::Graphics& g)
{
    if (skin != nullptr)
        skin->drawTagFilterButton (g, unpinMark, getLocalBounds(), countArea, tag, countText, count, hoverState,
                                   included, excluded);
}

void TagFilterBtn::updateHover (const juce::MouseEvent& event)
{
    // Hover is -1 with the pointer away, 0 over the chip and 1 over the count of a pinned tag,
    // where a left click unpins.
    hoverState = pinned && countArea.contains (event.position) ? 1 : 0;
    repaint();
}

void TagFilterBtn::mouseEnter (const juce::MouseEvent& event)
{
    updateHover (event);
}

void TagFilterBtn::mouseMove (const juce::MouseEvent& event)
{
    updateHover (event);
}

void TagFilterBtn::mouseExit (const juce::MouseEvent&)
{
    hoverState = -1;
    repaint();
}

void TagFilterBtn::mouseDown (const juce::MouseEvent&)
{
    dragStarted = false;
}

void TagFilterBtn::startDragOnce (const juce::MouseEvent& event, const char* description)
{
    if (dragStarted || juce::roundToInt (event.getDistanceFromDragStart()) <= 5)
        return;

    if (auto* container = juce::DragAndDropContainer::findParentDragContainerFor (this))
        container->startDragging (description, this, juce::ScaledImage(), false);

    // Set even when no container was found, so a press that moved this far never ends as a click.
    dragStarted = true;
}

void TagFilterBtn::mouseDrag (const juce::MouseEvent& event)
{
    startDragOnce (event, "tag");
}

// A release after a drag does nothing. Otherwise the right button narrows the filter to this tag
// and opens the popup, a left click on a pinned tag's count unpins it, and any other click toggles
// the tag.
void TagFilterBtn::mouseUp (const juce::MouseEvent& event)
{
    if (dragStarted)
        return;

    const auto key = tag.toStdString();

    if (event.mods.isRightButtonDown())
    {
        // Only this tag's presets: the popup's export then writes exactly those.
        filter->favouriteFilter = filter->ccFilter = filter->noteFilter = 0;
        filter->searchText.clear();
        filter->includeTags.clear();
        filter->excludeTags.clear();
        filter->toggleTagFilter (key, true);

        if (auto* launcher = findPopupDisplayLauncher (*this))
            TagButtonPopup::show (*launcher, event, *manager, tag);
    }
    else if (hoverState > 0)
    {
        manager->unpinTag (key);
    }
    else
    {
        // A plain click passes true, as the right click does above; Shift or Ctrl passes false.
        filter->toggleTagFilter (key, ! (event.mods.isShiftDown() || event.mods.isCtrlDown()));
    }

    setMouseCursor (juce::MouseCursor::NormalCursor);
}

void TagFilterBtn::modifierKeysChanged (const juce::ModifierKeys& modifiers)
{
    showRemoveCursorWhileAltHeld (*this, modifiers);
}

bool TagFilterBtn::isInterestedInDragSource (const SourceDetails& details)
{
    return details.description.toString() == "preset";
}

void TagFilterBtn::itemDragEnter (const SourceDetails&)
{
    // Shows the chip as hovered but never as 1, so a drag over the count does not offer to unpin.
    hoverState = 0;
    repaint();
}

void TagFilterBtn::itemDragExit (const SourceDetails&)
{
    hoverState = -1;
    repaint();
}

// Tags or untags the dropped preset, which is found by the component ID of the dragged component.
// A preset that is not editable, or that the manager does not have, is left alone.
void TagFilterBtn::itemDropped (const SourceDetails& details)
{
    // The source is held weakly and may have been deleted during the drag.
    if (details.sourceComponent != nullptr)
    {
        const auto id = details.sourceComponent->getComponentID().toStdString();
        const auto preset = manager->presetList->getPresetById (id);

        // The drag details carry no modifier keys, so Alt is read at the moment of the drop;
        // holding it removes instead of adding.
        if (preset->editable && manager->presetExists (id))
            applyDrop (*preset, manager->isSelected (id),
                       juce::ModifierKeys::getCurrentModifiersRealtime().isAltDown());
    }

    hoverState = -1;
    setMouseCursor (juce::MouseCursor::NormalCursor);
    repaint();
}

// Dropping a preset that is part of the selection changes the whole selection; any other changes
// alone.
void TagFilterBtn::applyDrop (const KorPreset& preset, bool selected, bool remove)
{
    const auto key = tag.toStdString();

    if (selected)
        remove ? manager->removeTagFromSelectedPresets (key) : manager->addTagToSelectedPresets (key);
    else
        remove ? manager->removeTagFromPreset (preset, key) : manager->addTagToPreset (preset, key);
}

//==============================================================================
int MIDICCFilterBtn::nextState (int state, bool rightClick)
{
    if (rightClick)
        return state == -1 ? 0 : -1;

    return state == 1 ? 0 : 1;
}

MIDICCFilterBtn::MIDICCFilterBtn (int presetCount, int state, KorPresetManager& managerToUse)
    : TagFilterBtn ({}, presetCount, managerToUse)
{
    // This chip has no tag to look up, so state replaces what the base constructor found. With
    // pinned false, updateHover() never reaches 1.
    included = state == 1;
    excluded = state == -1;
    pinned = false;
}

int MIDICCFilterBtn::getIdealWidth()
{
    countWidth = textWidth (countText, 14.0f);
    // Of the 36, 16 pad the count and 20 leave room for the icon on the left.
    return countWidth + 36;
}

void MIDICCFilterBtn::paint (juce::Graphics& g)
{
    TagFilterBtn::paint (g);
    g.setColour (iconColour);
    g.fillPath (icon);
}

// Does nothing, so the chip cannot be dragged and dragStarted stays false.
void MIDICCFilterBtn::mouseDrag (const juce::MouseEvent&) {}

void MIDICCFilterBtn::mouseUp (const juce::MouseEvent& event)
{
    // The reference points into the shared filter, so the assignment changes it directly;
    // refilter() then applies it. Derived chips reuse this with their own field.
    auto& state = filterState();
    state = nextState (state, event.mods.isRightButtonDown());
    filter->refilter();
}

bool MIDICCFilterBtn::isInterestedInDragSource (const SourceDetails&)
{
    return false;
}

void MIDICCFilterBtn::skinAvailable()
{
    // Starts from the skin's own icon each time, so the shift is not added twice when a skin
    // arrives again.
    icon = skin->midiCCIcon;
    icon.applyTransform (juce::AffineTransform::translation (5.0f, 5.0f));
    iconColour = skin->textColour;
}

int& MIDICCFilterBtn::filterState()
{
    return filter->ccFilter;
}

//==============================================================================
FavFilterBtn::FavFilterBtn (int presetCount, int state, KorPresetManager& managerToUse)
    : MIDICCFilterBtn (presetCount, state, managerToUse)
{
}

// Scales the icon into a square at the chip's left end, as wide as the chip is high. Skin and size
// can arrive in either order, so both callers come here, and it waits until there is an icon and
// some room.
void FavFilterBtn::fitIcon()
{
    const auto h = (float) getHeight();
    const juce::Rectangle<float> area (iconInset, iconInset, h - 2.0f * iconInset, h - 2.0f * iconInset);
    if (! icon.isEmpty() && ! area.isEmpty())
        icon.applyTransform (icon.getTransformToScaleToFit (area, true));
}

void FavFilterBtn::resized()
{
    MIDICCFilterBtn::resized();
    fitIcon();
}

void FavFilterBtn::mouseDrag (const juce::MouseEvent& event)
{
    startDragOnce (event, "fav");
}

void FavFilterBtn::mouseUp (const juce::MouseEvent& event)
{
    // The release that ends a drag must not change the filter as well.
    if (dragStarted)
        return;

    MIDICCFilterBtn::mouseUp (event);
    setMouseCursor (juce::MouseCursor::NormalCursor);
    hoverState = -1;
    repaint();
}

bool FavFilterBtn::isInterestedInDragSource (const SourceDetails& details)
{
    // Accepts presets again, which the controller chip it derives from refuses.
    return details.description.toString() == "preset";
}

void FavFilterBtn::skinAvailable()
{
    icon = skin->favouriteIcon;
    iconColour = skin->favouriteColour;
    fitIcon();
}

int& FavFilterBtn::filterState()
{
    return filter->favouriteFilter;
}

// Changes favourites instead of tags, with the same split between the selection and a single
// preset.
void FavFilterBtn::applyDrop (const KorPreset& preset, bool selected, bool remove)
{
    if (selected)
        remove ? manager->removeSelectedFromFavorites() : manager->addSelectedToFavorites();
    else
        remove ? manager->removeFavorite (preset.id) : manager->addFavorite (preset.id);

    // The favourites have just changed, so a filter on them has to be worked out anew.
    filter->refilter();
}

//==============================================================================
MIDINoteFilterBtn::MIDINoteFilterBtn (int presetCount, int state, KorPresetManager& managerToUse)
    : MIDICCFilterBtn (presetCount, state, managerToUse)
{
}

// Differs from the controller chip only in the icon, its offset and the filter field; clicks,
// width and the refusal of drops are inherited.
void MIDINoteFilterBtn::skinAvailable()
{
    icon = skin->midiNoteIcon;
    icon.applyTransform (juce::AffineTransform::translation (6.0f, 7.0f));
    iconColour = skin->textColour;
}

int& MIDINoteFilterBtn::filterState()
{
    return filter->noteFilter;
}
