/*
 * Turns the user's preset commands into undoable actions and keeps track of the current preset.
 * Loading, adding, deleting, overwriting and editing each open a transaction on the undo manager
 * and hand it actions, rather than changing the shared list themselves. Stepping to a neighbour
 * and choosing a successor after a delete both follow the filter's ordered view of ids. The
 * current preset is read and written under its own lock and handed out by value. An import job
 * reaches this object only through a shared owner token, which the destructor marks as gone.
 */
#include "presets/manager/KorPresetManager.h"

#include "presets/manager/PresetUndoActions.h"

namespace
{
// Apart from letters and digits this allows a hyphen, an apostrophe and a space, the same three
// that addPreset and renamePreset strip to find out whether a name is blank. Extend them together.
constexpr const char* nameCharacters = "-0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ' ";
constexpr const char* descriptionCharacters =
    "-0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ#.,!?()=+/[]{}' ";
} // namespace

KorPresetManager::KorPresetManager (juce::UndoManager* undoManagerToUse)
    : presetFilter (*presetList, *this),
      undoManager (undoManagerToUse),
      nameRestriction (24, nameCharacters),
      descriptionRestriction (256, descriptionCharacters),
      hostNotifier ([this] { notifyHostOfChangedParameters(); }),
      currentPreset ("EmptyPreset"),
      recallFinisher ([this] { finishRecall(); }),
      importOwner (std::make_shared<ImportPresetsWUndoJob::Owner>()),
      filterListener (presetFilter.filterBroadcaster,
                      [this]
                      {
                          // A one-shot flag: it spares the selection for a single filter change
                          // and is then used up. Any other change clears the selection. The recall
                          // table is rebuilt in both cases.
                          if (keepSelectionOnce)
                              keepSelectionOnce = false;
                          else
                              clearSelection();

                          rebuildRecallTable();
                      })
{
    // The callback captures a bare this, while jobs share ownership of the token and can outlive
    // the manager. Whoever calls it must therefore test gone first, as the import job does.
    importOwner->finish = [this] (ImportPresetsWUndoJob::Records records) { addImportedPresets (std::move (records)); };

    // The view is read at once when the message thread builds the processor. A host may build it on a thread of
    // its own, while the message thread already delivers the list's notices to the filter: the view then comes
    // from there, as those notices do.
    if (presetList->loaded)
    {
        if (juce::MessageManager::existsAndIsCurrentThread())
            presetFilter.refilter();
        else
            presetList->sendChangeMessage();
    }
}

KorPresetManager::~KorPresetManager()
{
    // An import still reading its files stops, and one that has finished delivers nothing.
    importOwner->gone = true;
}

bool KorPresetManager::isCompatiblePreset (const KorPreset& preset)
{
    return preset.softwareId == KorPreset::productId;
}

void KorPresetManager::setParameters (const juce::Array<juce::AudioProcessorParameter*>& parameters)
{
    // Parameters of other types are skipped. Calls add to presetParams without clearing it, and
    // the recall table is rebuilt afterwards because it has to follow the new contents.
    for (auto* parameter : parameters)
        if (auto* korParam = dynamic_cast<KorParam*> (parameter))
            presetParams.push_back (korParam);

    rebuildRecallTable();
}

//==============================================================================
void KorPresetManager::loadPreset (const KorPreset& preset)
{
    undoManager->beginNewTransaction ("Load Preset");
    // The undo manager takes ownership of the action, here and in every other perform call, so it
    // must exist before any of these commands is used.
    undoManager->perform (new LoadPresetUndoAction (*this, preset));
}

void KorPresetManager::addPreset (const juce::String& name)
{
    // A name made up only of hyphens, apostrophes and spaces is refused: "- '" leaves nothing,
    // while "A-1" leaves "A1" and passes. The name itself is stored unstripped.
    if (name.removeCharacters ("-' ").isEmpty())
        return;

    auto record = capturePreset (name.toStdString());
    record->addTag (KorPresetList::myPresetsTag);
    record->setAuthor (defaultAuthor);

    // The new preset takes on the tags the filter currently includes, so adding one while browsing
    // a tag files it under that tag.
    for (const auto& tag : presetFilter.includeTags)
        record->addTag (tag);

    undoManager->beginNewTransaction ("Add Preset");
    undoManager->perform (new AddKorPresetUndoAction (*this, std::move (record), true));
}

void KorPresetManager::deleteSelectedPresets()
{
    // All deletes and the load that may follow share this one transaction, so a single undo brings
    // everything back.
    undoManager->beginNewTransaction ("Delete Selected Presets");

    std::optional<std::string> nextId;
    const auto& view = presetFilter.presetIds;

    const auto currentId = getCurrentPresetId();

    // A successor is loaded only when the current preset is the sole one selected; any other
    // selection leaves the current preset loaded. The id is copied before the deletes, which may
    // change the view.
    if (selectedPresets.size() == 1 && *selectedPresets.begin() == currentId)
    {
        if (view.empty())
        {
            nextId = presetList->defaultPreset->id;
        }
        else
        {
            const auto found = std::find (view.begin(), view.end(), currentId);
            // With the view A, B, C, deleting B picks C, and deleting C wraps to A. A current
            // preset outside the view also leads to A.
            nextId = (found == view.end() || std::next (found) == view.end()) ? view.front() : *std::next (found);
        }
    }

    for (const auto& id : selectedPresets)
        if (presetList->containsPreset (id))
            undoManager->perform (new DeletePresetUndoAction (*this, *presetList->getPresetById (id)));

    // The record is looked up after the deletes. If the list no longer holds the chosen id, as
    // when the deleted preset was alone in the view, getPresetById gives the default record.
    if (nextId.has_value())
        undoManager->perform (new LoadPresetUndoAction (*this, *presetList->getPresetById (*nextId)));

    clearSelection();
}

void KorPresetManager::overwritePreset (const KorPreset& oldPreset, const KorPreset& newPreset)
{
    // The undo restores what is stored, which after a restore or an undo need not be what the caller holds.
    if (! presetList->containsPreset (oldPreset.id))
        return;

    const auto stored = presetList->getPresetById (oldPreset.id);
    auto replacement = newPreset;
    // The replacement takes over the stored id, so it replaces that entry instead of adding a
    // second one.
    replacement.id = stored->id;

    undoManager->beginNewTransaction ("Overwrite Preset");
    undoManager->perform (new OverwritePresetUndoAction (*this, *stored, replacement));
}

void KorPresetManager::editStoredPreset (const std::string& id, const std::function<void (KorPreset&)>& edit)
{
    if (! presetList->containsPreset (id))
        return;

    const auto stored = presetList->getPresetById (id);

    if (! stored->editable)
        return;

    // Stored records are shared and immutable, so the edit is made on a copy. The callback runs
    // before this method returns, which lets callers capture their arguments by reference.
    auto edited = *stored;
    edit (edited);
    undoManager->beginNewTransaction ("Overwrite Preset");
    undoManager->perform (new OverwritePresetUndoAction (*this, *stored, edited));
}

void KorPresetManager::renamePreset (const std::string& id, const std::string& name)
{
    if (juce::String (name).removeCharacters ("-' ").isEmpty())
        return;

    editStoredPreset (id, [&name] (KorPreset& record) { record.name = name; });
}

void KorPresetManager::setPresetAuthor (const std::string& id, const std::string& author)
{
    editStoredPreset (id, [&author] (KorPreset& record) { record.setAuthor (author); });
}

void KorPresetManager::setPresetDescription (const std::string& id, const std::string& description)
{
    editStoredPreset (id, [&description] (KorPreset& record) { record.description = description; });
}

namespace
{
/** The position after (or before) the current one in the view, wrapping; the first when the current is not there. */
size_t firstStep (const std::vector<std::string>& view, const std::string& current, bool forward)
{
    const auto found = std::find (view.begin(), view.end(), current);

    if (found == view.end())
        return 0;

    const auto index = static_cast<size_t> (std::distance (view.begin(), found));
    // Adding the size before subtracting keeps the unsigned value from wrapping below zero. In a
    // view of 4, going back from 0 gives (0 + 4 - 1) % 4 = 3.
    return forward ? (index + 1) % view.size() : (index + view.size() - 1) % view.size();
}
} // namespace

void KorPresetManager::loadNeighbour (bool forward)
{
    const auto& view = presetFilter.presetIds;
    auto record = presetList->defaultPreset;

    if (! view.empty())
    {
        // A preset of another product would not load, and the next step would start from the same place again.
        const auto start = firstStep (view, getCurrentPresetId(), forward);
        const auto size = view.size();

        // Visits each entry at most once, starting at start. In a view of 3 with start 0, going
        // back tries 0, 2, 1. If none is compatible, or the view is empty, the default preset is
        // loaded.
        for (size_t step = 0; step < size; ++step)
        {
            const auto candidate =
                presetList->getPresetById (view[forward ? (start + step) % size : (start + size - step) % size]);

            if (isCompatiblePreset (*candidate))
            {
                record = candidate;
                break;
            }
        }
    }

    loadPreset (*record);
}

void KorPresetManager::loadNextPreset()
{
    loadNeighbour (true);
}

void KorPresetManager::loadPreviousPreset()
{
    loadNeighbour (false);
}

std::unique_ptr<KorPreset> KorPresetManager::createPresetSnapshot (const std::string& name, const std::string& id)
{
    auto record = capturePreset (name);
    // The caller's id replaces the captured one, so a snapshot can stand in for a preset that
    // already exists.
    record->id = id;
    return record;
}

bool KorPresetManager::isCurrentPreset (const std::string& id) const
{
    return id == getCurrentPresetId();
}

KorPreset KorPresetManager::getCurrentPreset() const
{
    // The lock is held only while copying, so callers can use the result without it.
    const juce::ScopedLock sl (currentPresetLock);
    return currentPreset;
}

std::string KorPresetManager::getCurrentPresetId() const
{
    const juce::ScopedLock sl (currentPresetLock);
    return currentPreset.id;
}

std::string KorPresetManager::getCurrentPresetName() const
{
    const juce::ScopedLock sl (currentPresetLock);
    return currentPreset.name;
}

void KorPresetManager::setCurrentPreset (const KorPreset& record)
{
    const juce::ScopedLock sl (currentPresetLock);
    currentPreset = record;
}

bool KorPresetManager::presetExists (const std::string& id) const
{
    return presetList->containsPreset (id);
}

void KorPresetManager::notifyHostOfChangedParameters()
{
    // The value is already set; this only tells the host. Setting it again would disturb values that
    // depend on it, such as the independent right-hand modulation amounts.
    for (auto* parameter : presetParams)
    {
        if (parameter->wasChangedByPreset())
        {
            // The mark is cleared before the listeners are called, so one set again during the
            // callback is kept for the next run.
            parameter->setChangedByPreset (false);
            parameter->sendValueChangedMessageToListeners (parameter->getValue());
        }
    }
}
