#pragma once

#include "core/util/TypedBroadcaster.h"
#include "presets/record/KorPreset.h"

#include <juce_core/juce_core.h>

#include <atomic>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>

/** Every preset of the user's presets folder, the favourites and the pinned tags, shared by all instances that
    one loaded plug-in file serves (hold it through juce::SharedResourcePointer).

    The list's one worker thread does all the file work, one job at a time in the order queued; the broadcaster
    tells the message thread that presets, favourites or pinned tags changed. Records are never changed in place:
    a change stores a new record under the same id, so a holder of a record may read it without a lock.

    Locks: each collection has its own. The presets lock may be held while the favourites lock is taken, never the
    other way round, and never while the pinned-tags lock is held.
*/
class KorPresetList : public juce::ThreadPool
{
public:
    using Record = std::shared_ptr<const KorPreset>;

    KorPresetList();

    /** Cancels the scan and any import; queued saves, deletes, favourites, pins and exports still finish. */
    virtual ~KorPresetList();

    //==============================================================================
    bool containsPreset (const std::string& id) const;

    /** The stored record, or the default record for an id the list does not hold. Never null. */
    Record getPresetById (const std::string& id) const;

    bool isFavorite (const std::string& id) const;
    std::string getPresetPath (const std::string& id) const;

    /** The preset file for a name: always directly inside the presets folder. */
    juce::File makePresetFile (const std::string& name) const;

    //==============================================================================
    /** Stores the record (replacing one of the same id), fires, and queues its save. */
    void addPreset (std::unique_ptr<KorPreset> record);

    /** Stores a record under a new name: its new file is written before the old one goes to the recycle bin. */
    void renamePreset (std::unique_ptr<KorPreset> record);

    /** Stores without firing or saving; returns the id. */
    std::string insertOrReplace (std::unique_ptr<KorPreset> record);

    /** Forgets the preset and queues moving its file to the recycle bin. */
    void removePreset (const std::string& id, bool notify);

    void setPresetPath (const std::string& id, const juce::String& path);

    /** False while the newest change of the preset is only in memory: its last save could not be written.
        A failed save fires the broadcaster, so that the editor can say so; a later save that works clears it. */
    bool isSaved (const std::string& id) const;
    void setSaved (const std::string& id, bool saved);

    /** Changes the favourites and merges that change into the favourites file. A change that cannot be written
        is taken back once no newer change of the same preset waits, and the broadcaster fires, so that what the
        browser shows is what a restart finds. */
    void setFavorite (const std::string& id, bool isFavourite);

    /** Changes the pinned tags and merges that change into the pinned-tags file; taken back as a favourite is. */
    void pinTag (const std::string& tag);
    void unpinTag (const std::string& tag);

    /** The worker's report, after a merge, of whether the file holds the favourite or the pin. */
    void favoriteWritten (const std::string& id, bool inFile);
    void pinWritten (const std::string& tag, bool inFile);
    bool isTagPinned (const std::string& tag) const;
    std::set<std::string> getPinnedTags() const;

    /** Queues writing the presets with these ids into a ZIP archive. */
    void exportPresets (const std::unordered_set<std::string>& ids, const juce::File& targetFile);

    void sendChangeMessage() { broadcaster.triggerAsyncUpdate(); }

    /** True once the list is closing: scans and imports stop at their next step. */
    bool isClosing() const noexcept { return closing.load (std::memory_order_relaxed); }

    //==============================================================================
    /** The initial load's steps, run on the worker. */
    void loadPinnedTags();
    void loadFavorites();
    void scanPresetFolder (juce::ThreadPoolJob& job);
    bool loadPresetFile (const juce::File& file, juce::ThreadPoolJob& job);

    /** True when a scan or import job should stop now. */
    bool mustStop (juce::ThreadPoolJob& job) const { return isClosing() || job.shouldExit(); }

    //==============================================================================
    TypedBroadcaster<void> broadcaster;
    std::atomic<bool> loaded { false };

    juce::File presetsFolder;
    juce::File baseFolder;
    juce::File favoritesFile;
    juce::File pinnedTagsFile;

    juce::CriticalSection presetsLock;
    std::unordered_map<std::string, Record> presets;

    juce::CriticalSection pathsLock;
    std::unordered_map<std::string, juce::String> presetPaths;
    std::unordered_set<std::string> unsavedPresets;

    juce::CriticalSection favoritesLock;
    std::unordered_set<std::string> favorites;
    std::unordered_map<std::string, int> favoritesToWrite; // queued merges per id

    Record defaultPreset;
    Record initPreset;

    juce::CriticalSection pinnedTagsLock;
    std::set<std::string> pinnedTags;
    std::unordered_map<std::string, int> pinsToWrite; // queued merges per tag

    /** The shared texts that both the favourites file and the import know. */
    static constexpr const char* presetExtension = "preset";
    static constexpr const char* myPresetsTag = "my presets";
    static constexpr const char* importedName = "imported";

private:
    void setUpFoldersAndStart();
    void queueSave (Record record, bool existed, bool renamed);

    std::atomic<bool> closing { false };

    JUCE_DECLARE_NON_COPYABLE (KorPresetList)
};
