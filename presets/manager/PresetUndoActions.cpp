/*
 * Makes changes to presets and pinned tags reversible through the JUCE undo manager. Actions that
 * can change the sound capture the current one on construction, before perform replaces it. The
 * actions keep their own records and hand copies to the list, so undo and redo can alternate any
 * number of times. Each perform and undo reports true, because JUCE takes false as a failure and
 * drops the history.
 */
#include "presets/manager/PresetUndoActions.h"

#include "presets/manager/KorPresetManager.h"

namespace
{
// Captures the present sound under the current preset's name and id, so that applying it later
// also brings back that identity.
std::unique_ptr<KorPreset> snapshotOf (KorPresetManager& manager)
{
    const auto current = manager.getCurrentPreset();
    return manager.createPresetSnapshot (current.name, current.id);
}
} // namespace

// The snapshot must be taken here: on a redo, perform runs again, but the state to return to is
// still the one from before the first run.
LoadPresetUndoAction::LoadPresetUndoAction (KorPresetManager& managerToUse, const KorPreset& presetToLoad)
    : manager (managerToUse), snapshot (snapshotOf (managerToUse)), preset (presetToLoad)
{
}

bool LoadPresetUndoAction::perform()
{
    manager.applyPreset (preset, false);
    return true;
}

bool LoadPresetUndoAction::undo()
{
    manager.applyPreset (*snapshot, false);
    return true;
}

//==============================================================================
AddKorPresetUndoAction::AddKorPresetUndoAction (KorPresetManager& managerToUse, std::unique_ptr<KorPreset> presetToAdd,
                                                bool shouldLoad)
    : manager (managerToUse), snapshot (snapshotOf (managerToUse)), preset (std::move (presetToAdd)), load (shouldLoad)
{
}

bool AddKorPresetUndoAction::perform()
{
    // An import may replace a preset of the same id; undo puts that one back.
    replaced =
        manager.presetList->containsPreset (preset->id) ? manager.presetList->getPresetById (preset->id) : nullptr;
    // Has to follow the lookup above, which would otherwise find the new preset instead of the one
    // being replaced. The list receives a copy because a redo needs the original again.
    manager.presetList->addPreset (std::make_unique<KorPreset> (*preset));
    manager.selectPreset (preset->id);
    manager.keepSelectionOnce = true;

    if (load)
        manager.applyPreset (*preset, false);

    return true;
}

bool AddKorPresetUndoAction::undo()
{
    manager.deselectPreset (preset->id);

    // A null record means that the id was new when perform ran, so undo removes it instead of
    // restoring a predecessor.
    if (replaced != nullptr)
        manager.presetList->addPreset (std::make_unique<KorPreset> (*replaced));
    else
        manager.presetList->removePreset (preset->id, true);

    // Without loading, perform left the sound alone, and changes made to it since then must not be
    // overwritten.
    if (load)
        manager.applyPreset (*snapshot, false);

    return true;
}

//==============================================================================
DeletePresetUndoAction::DeletePresetUndoAction (KorPresetManager& managerToUse, const KorPreset& presetToDelete)
    : manager (managerToUse), preset (presetToDelete)
{
}

bool DeletePresetUndoAction::perform()
{
    // The action's own copy of the record outlives the removal, and undo adds it back from there.
    manager.presetList->removePreset (preset.id, true);
    return true;
}

bool DeletePresetUndoAction::undo()
{
    manager.presetList->addPreset (std::make_unique<KorPreset> (preset));
    return true;
}

//==============================================================================
OverwritePresetUndoAction::OverwritePresetUndoAction (KorPresetManager& managerToUse, const KorPreset& before,
                                                      const KorPreset& after)
    : manager (managerToUse), oldPreset (before), newPreset (after), nameChanged (before.name != after.name)
{
    // Only the new record is stamped, so undo also restores the old modification date. Since the
    // time is taken once here, a redo brings back the same date and not the time of the redo.
    newPreset.dateModified = currentLocalTime();
}

void OverwritePresetUndoAction::replaceWith (const KorPreset& record)
{
    // A new name gets a new file, written before the old one goes to the recycle bin.
    if (nameChanged)
        manager.presetList->renamePreset (std::make_unique<KorPreset> (record));
    else
        manager.presetList->addPreset (std::make_unique<KorPreset> (record));

    // The manager keeps its current preset apart from the list, so it has to be given the new
    // record too. The preset is not applied again.
    if (manager.isCurrentPreset (record.id))
    {
        manager.setCurrentPreset (record);
        manager.presetBroadcaster.triggerAsyncUpdate();
    }
}

bool OverwritePresetUndoAction::perform()
{
    replaceWith (newPreset);
    return true;
}

bool OverwritePresetUndoAction::undo()
{
    replaceWith (oldPreset);
    return true;
}

//==============================================================================
PinTagUndoAction::PinTagUndoAction (KorPresetList& list, std::string tagToPin)
    : presetList (list), tag (std::move (tagToPin))
{
}

bool PinTagUndoAction::perform()
{
    presetList.pinTag (tag);
    // Sent after the change, so that listeners read the new set of pinned tags.
    presetList.sendChangeMessage();
    return true;
}

bool PinTagUndoAction::undo()
{
    presetList.unpinTag (tag);
    presetList.sendChangeMessage();
    return true;
}

UnpinTagUndoAction::UnpinTagUndoAction (KorPresetList& list, std::string tagToUnpin)
    : presetList (list), tag (std::move (tagToUnpin))
{
}

bool UnpinTagUndoAction::perform()
{
    // Mirrors PinTagUndoAction, with perform and undo exchanged.
    presetList.unpinTag (tag);
    presetList.sendChangeMessage();
    return true;
}

bool UnpinTagUndoAction::undo()
{
    presetList.pinTag (tag);
    presetList.sendChangeMessage();
    return true;
}
