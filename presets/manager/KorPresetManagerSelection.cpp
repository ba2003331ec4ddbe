// Tags, pins, favourites and the selection.

#include "presets/manager/KorPresetManager.h"

#include "presets/manager/PresetUndoActions.h"

void KorPresetManager::addTagToPreset (const KorPreset& preset, const std::string& tag)
{
    // The stored record, not the caller's copy: that may be a snapshot holding another sound.
    editStoredPreset (preset.id, [&tag] (KorPreset& record) { record.addTag (tag); });
}

void KorPresetManager::removeTagFromPreset (const KorPreset& preset, const std::string& tag)
{
    // Erasing a tag that the record does not carry changes nothing in its tags.
    editStoredPreset (preset.id, [&tag] (KorPreset& record) { record.tags.erase (tag); });
}

void KorPresetManager::addTagToCurrentPreset (const std::string& tag)
{
    // Only the id of the current preset is used from here on, so unsaved changes to its sound do
    // not reach the stored record.
    addTagToPreset (getCurrentPreset(), tag);
}

void KorPresetManager::changeTagOfSelection (const std::string& tag, bool add, const char* transactionName)
{
    // All overwrites performed below join this one transaction, so a single undo takes the change
    // back for the whole selection.
    undoManager->beginNewTransaction (transactionName);

    for (const auto& id : selectedPresets)
    {
        // Deleting a preset through its undo action does not deselect it, so a selected id may be
        // gone from the list.
        if (! presetList->containsPreset (id))
            continue;

        const auto stored = presetList->getPresetById (id);

        // Skips records that are already as wanted: with add true and the tag present, true ==
        // true; with add false and the tag absent, false == false. Otherwise they would be
        // rewritten with a new modification date.
        if (! stored->editable || (stored->tags.count (tag) > 0) == add)
            continue;

        // The change is made on a copy, because the undo action also needs the record as it was.
        auto changed = *stored;

        if (add)
            changed.addTag (tag);
        else
            changed.tags.erase (tag);

        // The undo manager takes ownership of the action and runs it at once.
        undoManager->perform (new OverwritePresetUndoAction (*this, *stored, changed));
    }
}

void KorPresetManager::addTagToSelectedPresets (const std::string& tag)
{
    changeTagOfSelection (tag, true, "Add tag to selected presets");
}

void KorPresetManager::removeTagFromSelectedPresets (const std::string& tag)
{
    changeTagOfSelection (tag, false, "Remove tag from selected presets");
}

void KorPresetManager::pinTag (const std::string& tag)
{
    undoManager->beginNewTransaction ("Pin Tag");
    undoManager->perform (new PinTagUndoAction (*presetList, tag));
}

void KorPresetManager::unpinTag (const std::string& tag)
{
    undoManager->beginNewTransaction ("Unpin Tag");
    undoManager->perform (new UnpinTagUndoAction (*presetList, tag));
}

//==============================================================================
bool KorPresetManager::isFavorite (const std::string& id) const
{
    return presetList->isFavorite (id);
}

void KorPresetManager::addFavorite (const std::string& id)
{
    presetList->setFavorite (id, true);

    // Favourites bypass the undo manager.
    if (isCurrentPreset (id))
        presetBroadcaster.triggerAsyncUpdate();
}

void KorPresetManager::removeFavorite (const std::string& id)
{
    presetList->setFavorite (id, false);

    if (isCurrentPreset (id))
        presetBroadcaster.triggerAsyncUpdate();
}

void KorPresetManager::addSelectedToFavorites()
{
    for (const auto& id : selectedPresets)
        addFavorite (id);
}

void KorPresetManager::removeSelectedFromFavorites()
{
    for (const auto& id : selectedPresets)
        removeFavorite (id);
}

//==============================================================================
void KorPresetManager::clearSelection()
{
    // Both containers hold the same ids and must change together: the set answers membership, the
    // vector remembers the order of selecting.
    selectedPresets.clear();
    selectionOrder.clear();
}

void KorPresetManager::selectAll()
{
    clearSelection();

    for (const auto& id : presetFilter.presetIds)
        selectPreset (id);
}

void KorPresetManager::selectPreset (const std::string& id)
{
    // An id that is already selected keeps its place in the order and is not entered twice.
    if (selectedPresets.insert (id).second)
        selectionOrder.push_back (id);
}

void KorPresetManager::deselectPreset (const std::string& id)
{
    if (selectedPresets.erase (id) > 0)
        selectionOrder.erase (std::remove (selectionOrder.begin(), selectionOrder.end(), id), selectionOrder.end());
}

void KorPresetManager::selectRangeTo (const std::string& id)
{
    // Also guards the call of back() below, which needs at least one selected id.
    if (selectedPresets.empty())
    {
        selectPreset (id);
        return;
    }

    const auto& view = presetFilter.presetIds;
    const auto anchor = std::find (view.begin(), view.end(), selectionOrder.back());
    const auto target = std::find (view.begin(), view.end(), id);

    // The filter may have hidden either end; then there is no range and just the given id is
    // added.
    if (anchor == view.end() || target == view.end())
    {
        selectPreset (id);
        return;
    }

    // Works in both directions: in a view A B C D with anchor D and target B, it selects B, C and
    // D. The existing selection stays. selectPreset leaves the view alone, so the iterators remain
    // valid.
    for (auto position = std::min (anchor, target); position <= std::max (anchor, target); ++position)
        selectPreset (*position);
}

bool KorPresetManager::isSelected (const std::string& id) const
{
    return selectedPresets.count (id) > 0;
}
