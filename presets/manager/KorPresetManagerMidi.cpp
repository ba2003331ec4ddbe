// Preset MIDI assignments, their recall on the audio thread, and the parameter locks of a saved state.

#include "presets/manager/KorPresetManager.h"

namespace
{
constexpr std::uint64_t noPendingRecall = 0;

// A pending recall names its table's generation and its entry, so the message thread finds it again.
std::uint64_t encodeRecall (std::uint64_t generation, int entry)
{
    return (generation << 16) | static_cast<std::uint64_t> (entry + 1);
}
} // namespace

void KorPresetManager::assign (std::unordered_map<int, std::string>& toPreset,
                               std::unordered_map<std::string, int>& fromPreset, const std::string& id, int number)
{
    {
        const juce::ScopedLock sl (assignmentsLock);
        assignUnlocked (toPreset, fromPreset, id, number);
    }

    assignmentsChanged();
}

void KorPresetManager::assignUnlocked (std::unordered_map<int, std::string>& toPreset,
                                       std::unordered_map<std::string, int>& fromPreset, const std::string& id,
                                       int number)
{
    if (const auto previous = fromPreset.find (id); previous != fromPreset.end())
    {
        toPreset.erase (previous->second);
        fromPreset.erase (previous);
    }

    if (const auto holder = toPreset.find (number); holder != toPreset.end())
    {
        fromPreset.erase (holder->second);
        toPreset.erase (holder);
    }

    toPreset[number] = id;
    fromPreset[id] = number;
}

bool KorPresetManager::removeAssignment (std::unordered_map<int, std::string>& toPreset,
                                         std::unordered_map<std::string, int>& fromPreset, const std::string& id)
{
    const juce::ScopedLock sl (assignmentsLock);
    const auto found = fromPreset.find (id);

    if (found == fromPreset.end())
        return false;

    toPreset.erase (found->second);
    fromPreset.erase (found);
    return true;
}

void KorPresetManager::assignmentsChanged()
{
    presetBroadcaster.triggerAsyncUpdate();
    presetFilter.refilter();
    rebuildRecallTable();
}

void KorPresetManager::assignPresetToCC (const std::string& id, int value)
{
    assign (ccToPreset, presetToCC, id, value);
}

void KorPresetManager::assignPresetToNote (const std::string& id, int note)
{
    assign (noteToPreset, presetToNote, id, note);
}

void KorPresetManager::removePresetCCAssignment (const std::string& id, bool notify)
{
    if (removeAssignment (ccToPreset, presetToCC, id))
    {
        if (notify)
            assignmentsChanged();
        else
            rebuildRecallTable();
    }
}

void KorPresetManager::removePresetNoteAssignment (const std::string& id, bool notify)
{
    if (removeAssignment (noteToPreset, presetToNote, id))
    {
        if (notify)
            assignmentsChanged();
        else
            rebuildRecallTable();
    }
}

int KorPresetManager::getPresetCC (const std::string& id) const
{
    const juce::ScopedLock sl (assignmentsLock);
    const auto found = presetToCC.find (id);
    return found != presetToCC.end() ? found->second : -1;
}

int KorPresetManager::getPresetNote (const std::string& id) const
{
    const juce::ScopedLock sl (assignmentsLock);
    const auto found = presetToNote.find (id);
    return found != presetToNote.end() ? found->second : -1;
}

bool KorPresetManager::presetHasMidiCC (const std::string& id)
{
    const juce::ScopedLock sl (assignmentsLock);
    return presetToCC.count (id) > 0;
}

bool KorPresetManager::presetHasMidiNote (const std::string& id)
{
    const juce::ScopedLock sl (assignmentsLock);
    return presetToNote.count (id) > 0;
}

//==============================================================================
void KorPresetManager::writeMidiAssignments (json& state) const
{
    const auto pairsOf = [] (const std::unordered_map<int, std::string>& map)
    {
        auto pairs = json::array();

        for (const auto& [number, id] : map)
            pairs.push_back (json::array ({ number, id }));

        return pairs;
    };

    if (! state.is_object())
        state = json::object();

    const juce::ScopedLock sl (assignmentsLock);
    auto& assignments = state["presetMIDIAssignments"];

    if (! assignments.is_object())
        assignments = json::object();

    assignments["cc"] = pairsOf (ccToPreset);
    assignments["note"] = pairsOf (noteToPreset);
}

namespace
{
/** The well-formed [number, id] pairs of an array, the first pair of each number winning. */
std::unordered_map<int, std::string> readAssignmentPairs (const json& pairs)
{
    std::unordered_map<int, std::string> map;

    if (! pairs.is_array())
        return map;

    for (const auto& pair : pairs)
    {
        if (! pair.is_array() || pair.size() < 2 || ! pair[1].is_string())
            continue;

        int number = 0;

        if (pair[0].is_boolean())
            number = pair[0].get<bool>() ? 1 : 0;
        else if (pair[0].is_number_integer())
            number = static_cast<int> (std::clamp<long long> (pair[0].get<long long>(), -1'000'000, 1'000'000));
        else if (pair[0].is_number_float() && std::isfinite (pair[0].get<double>()))
            number = static_cast<int> (std::clamp (pair[0].get<double>(), -1.0e6, 1.0e6));
        else
            continue;

        map.emplace (number, pair[1].get<std::string>());
    }

    return map;
}
} // namespace

void KorPresetManager::readMidiAssignments (const json& state)
{
    {
        const juce::ScopedLock sl (assignmentsLock);
        readMidiAssignmentsUnlocked (state);
    }

    rebuildRecallTable();
}

void KorPresetManager::readMidiAssignmentsUnlocked (const json& state)
{
    ccToPreset.clear();
    noteToPreset.clear();
    presetToCC.clear();
    presetToNote.clear();

    if (state.is_object() && state.contains ("presetMIDIAssignments") && state["presetMIDIAssignments"].is_object())
    {
        const auto& assignments = state["presetMIDIAssignments"];

        if (assignments.contains ("cc"))
            ccToPreset = readAssignmentPairs (assignments["cc"]);

        if (assignments.contains ("note"))
            noteToPreset = readAssignmentPairs (assignments["note"]);

        for (const auto& [number, id] : ccToPreset)
            presetToCC[id] = number;

        for (const auto& [number, id] : noteToPreset)
            presetToNote[id] = number;
    }
}

void KorPresetManager::writeLockState (json& state) const
{
    if (! state.is_object())
        state = json::object();

    for (const auto* parameter : presetParams)
        if (parameter->isLocked())
            state["Lock-" + parameter->paramID.toStdString()] = true;
}

void KorPresetManager::readLockState (const json& state)
{
    for (auto* parameter : presetParams)
    {
        const auto key = "Lock-" + parameter->paramID.toStdString();
        parameter->setLocked ((state.is_object() && state.contains (key)) || parameter->isLocked());
    }
}

//==============================================================================
void KorPresetManager::rebuildRecallTable()
{
    // Which record each assigned number recalls now. Records are replaced, never changed, so an unchanged
    // pointer means unchanged values, and the table in use can stay.
    struct Assignment
    {
        bool byController;
        int number;
        KorPresetList::Record record;
    };

    std::vector<Assignment> assignments;
    std::unordered_map<int, std::string> controllerIds, noteIds;

    {
        const juce::ScopedLock sl (assignmentsLock);
        controllerIds = ccToPreset;
        noteIds = noteToPreset;
    }

    const auto collect = [this, &assignments] (const std::unordered_map<int, std::string>& map, bool byController)
    {
        for (const auto& [number, id] : map)
        {
            if (number < 0 || number >= RecallTable::numNumbers || ! presetList->containsPreset (id))
                continue;

            auto record = presetList->getPresetById (id);

            if (record->id == id && isCompatiblePreset (*record))
                assignments.push_back ({ byController, number, std::move (record) });
        }
    };

    collect (controllerIds, true);
    collect (noteIds, false);

    const juce::ScopedLock sl (recallTablesLock);

    if (const auto* current = currentRecallTable.load(); current != nullptr)
    {
        const auto unchanged = [current] (const Assignment& assignment)
        {
            const auto index = (assignment.byController ? current->byController
                                                        : current->byNote)[static_cast<size_t> (assignment.number)];
            return index >= 0 && current->entries[static_cast<size_t> (index)].source == assignment.record;
        };

        if (current->entries.size() == assignments.size()
            && std::all_of (assignments.begin(), assignments.end(), unchanged))
            return;
    }

    auto table = std::make_unique<RecallTable>();
    table->generation = ++recallGeneration;
    table->byController.fill (-1);
    table->byNote.fill (-1);

    for (const auto& assignment : assignments)
    {
        RecallTable::Entry entry { assignment.record->id, assignment.record, {} };
        entry.values.reserve (presetParams.size());

        for (const auto* parameter : presetParams)
            entry.values.push_back (
                assignment.record->getParameterValue (parameter->paramID.toStdString(), parameter->getDefaultValue()));

        (assignment.byController ? table->byController : table->byNote)[static_cast<size_t> (assignment.number)] =
            static_cast<int> (table->entries.size());
        table->entries.push_back (std::move (entry));
    }

    currentRecallTable.store (table.get(), std::memory_order_release);
    recallTables.push_back (std::move (table));
    retireRecallTables();
}

void KorPresetManager::retireRecallTables()
{
    const juce::ScopedLock sl (recallTablesLock);

    // The audio thread records the generation of each table it reads before it uses it, and is done with a
    // table before it reads the next one: tables older than the last one it read are free, unless a recall
    // from one still waits for the message thread.
    const auto seen = recallTableSeen.load (std::memory_order_acquire);
    const auto pending = pendingRecall.load() >> 16;
    const auto keepFrom = pending == 0 ? seen : std::min (seen, pending);
    const auto newest = std::prev (recallTables.end());
    recallTables.erase (std::remove_if (recallTables.begin(), newest,
                                        [keepFrom] (const auto& old) { return old->generation < keepFrom; }),
                        newest);
}

bool KorPresetManager::recall (bool byController, int number) noexcept
{
    if (number < 0 || number >= RecallTable::numNumbers)
        return false;

    const auto* table = currentRecallTable.load (std::memory_order_acquire);

    if (table == nullptr)
        return false;

    recallTableSeen.store (table->generation, std::memory_order_release);
    const auto index = (byController ? table->byController : table->byNote)[static_cast<size_t> (number)];

    if (index < 0)
        return false;

    const auto& values = table->entries[static_cast<size_t> (index)].values;

    for (size_t i = 0; i < presetParams.size() && i < values.size(); ++i)
    {
        auto* parameter = presetParams[i];

        if (parameter->isLocked())
            continue;

        const auto before = parameter->plain();
        parameter->setValue (values[i]);

        if (parameter->plain() != before)
            parameter->setChangedByPreset (true);
    }

    pendingRecall.store (encodeRecall (table->generation, index));
    hostNotifier.trigger();
    recallFinisher.trigger();
    return true;
}

bool KorPresetManager::recallPresetFromCC (int value) noexcept
{
    return recall (true, value);
}

bool KorPresetManager::recallPresetFromNote (int note) noexcept
{
    return recall (false, note);
}

void KorPresetManager::finishRecall()
{
    const auto pending = pendingRecall.exchange (noPendingRecall);

    if (pending == noPendingRecall)
        return;

    const auto generation = pending >> 16;
    const auto index = static_cast<int> (pending & 0xffff) - 1;
    std::optional<std::string> recalledId;

    {
        const juce::ScopedLock sl (recallTablesLock);

        for (const auto& table : recallTables)
        {
            if (table->generation == generation && index >= 0 && index < static_cast<int> (table->entries.size()))
            {
                recalledId = table->entries[static_cast<size_t> (index)].id;
                break;
            }
        }
    }

    // The values were set on the audio thread, and may have changed since: only the current preset, the knob
    // names, the editor and the host follow here.
    if (recalledId.has_value())
        if (const auto record = presetList->getPresetById (*recalledId); record->id == *recalledId)
            adoptRecalledPreset (*record);

    retireRecallTables();
}
