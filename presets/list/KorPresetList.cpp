/*
 * Keeps the preset records, favourites and pinned tags in memory, and hands saves, deletions,
 * merges and exports to jobs on its own thread pool. A change is made in memory first and queued
 * afterwards, so callers see it before the disk does. Finished merges of favourites and pins
 * report back, and the sets then follow what the file holds. Records, paths, favourites and pins
 * are guarded by separate locks, with the unsaved marks sharing the one for paths.
 */
#include "presets/list/KorPresetList.h"

#include "core/util/BoundedJson.h"
#include "core/util/FileReplacer.h"
#include "presets/files/PresetFiles.h"
#include "presets/list/BuiltInPresets.h"
#include "presets/list/PresetArchiveJobs.h"
#include "presets/list/PresetListJobs.h"

// With a single worker thread the jobs run one after another in the order they were queued, so a
// save and a later deletion of the same preset cannot overtake each other.
KorPresetList::KorPresetList() : juce::ThreadPool (1, 0, juce::Thread::Priority::low)
{
    setUpFoldersAndStart();
}

KorPresetList::~KorPresetList()
{
    // Scans and imports see `closing` and stop; the file writes still queued are worth finishing.
    closing = true;

    // The jobs hold a reference to this list, so they must be gone before its members are
    // destroyed, which happens before the base class's destructor runs.
    while (getNumJobs() > 0)
        juce::Thread::sleep (1);
}

void KorPresetList::setUpFoldersAndStart()
{
    baseFolder = PresetFiles::dataFolder();

    if (! baseFolder.isDirectory())
        baseFolder.createDirectory();

    presetsFolder = baseFolder.getChildFile ("presets");

    if (! presetsFolder.isDirectory())
        presetsFolder.createDirectory();

    favoritesFile = baseFolder.getChildFile ("favorites.txt");
    pinnedTagsFile = baseFolder.getChildFile ("pinned-tags.json");

    const auto builtIn = [] (const json& text)
    {
        auto record = std::make_shared<KorPreset> (KorPreset::fromJson (text));
        record->editable = false;
        return record;
    };

    initPreset = builtIn (BuiltInPresets::initJson());
    defaultPreset = builtIn (BuiltInPresets::defaultJson());

    // Queued last: the job may start at once on the worker, and by then the paths and both
    // built-in records have to be in place.
    addJob (new InitKorPresetListJob (*this), true);
}

//==============================================================================
bool KorPresetList::containsPreset (const std::string& id) const
{
    const juce::ScopedLock lock (presetsLock);
    return presets.find (id) != presets.end();
}

// An unknown id gives the default record, not null; containsPreset tells the two cases apart. The
// caller shares ownership, so its record outlives a replacement or removal in the list.
KorPresetList::Record KorPresetList::getPresetById (const std::string& id) const
{
    const juce::ScopedLock lock (presetsLock);
    const auto found = presets.find (id);
    return found != presets.end() ? found->second : defaultPreset;
}

bool KorPresetList::isFavorite (const std::string& id) const
{
    const juce::ScopedLock lock (favoritesLock);
    return favorites.find (id) != favorites.end();
}

std::string KorPresetList::getPresetPath (const std::string& id) const
{
    const juce::ScopedLock lock (pathsLock);
    const auto found = presetPaths.find (id);
    return found != presetPaths.end() ? found->second.toStdString() : std::string();
}

// Only works out the path and does not look at the disk. Different names can share a file: "Lead
// 1.5" and "Lead 1.7" both lose what follows the dot and become "Lead 1".
juce::File KorPresetList::makePresetFile (const std::string& name) const
{
    return PresetFiles::childForName (presetsFolder, juce::String::fromUTF8 (name.c_str()), presetExtension);
}

//==============================================================================
void KorPresetList::queueSave (Record record, bool existed, bool renamed)
{
    using Target = SaveKorPresetJob::Target;
    const auto target = renamed ? Target::renamedFile : (existed ? Target::ownFile : Target::newFile);
    addJob (new SaveKorPresetJob (*this, std::move (record), target), true);
}

void KorPresetList::addPreset (std::unique_ptr<KorPreset> record)
{
    const juce::ScopedLock lock (presetsLock);
    // Has to be asked before the insertion, after which the id is always found. The lock is held
    // until the save is queued, so saves from several threads queue in the order of their changes
    // in memory; insertOrReplace can take it again because it is re-entrant.
    const auto existed = presets.find (record->id) != presets.end();
    const auto id = insertOrReplace (std::move (record));
    sendChangeMessage();
    queueSave (presets[id], existed, false);
}

void KorPresetList::renamePreset (std::unique_ptr<KorPreset> record)
{
    const juce::ScopedLock lock (presetsLock);
    const auto existed = presets.find (record->id) != presets.end();
    const auto id = insertOrReplace (std::move (record));
    sendChangeMessage();
    // `existed` serves for both flags: renaming an id that the list does not hold is saved as a
    // new file.
    queueSave (presets[id], existed, existed);
}

std::string KorPresetList::insertOrReplace (std::unique_ptr<KorPreset> record)
{
    const juce::ScopedLock lock (presetsLock);
    // Copied before the move, which hands the record over to the list.
    auto id = record->id;
    presets[id] = Record (std::move (record));
    return id;
}

void KorPresetList::removePreset (const std::string& id, bool notify)
{
    {
        const juce::ScopedLock lock (presetsLock);
        presets.erase (id);
    }

    // The job finds the file when it runs, so that a save still queued before it is undone as well.
    addJob (new DeleteKorPresetFileJob (*this, id), true);

    if (notify)
        sendChangeMessage();
}

void KorPresetList::setPresetPath (const std::string& id, const juce::String& path)
{
    const juce::ScopedLock lock (pathsLock);
    presetPaths[id] = path;
}

// Only unsaved ids are stored, so an id that was never marked counts as saved.
bool KorPresetList::isSaved (const std::string& id) const
{
    const juce::ScopedLock lock (pathsLock);
    return unsavedPresets.find (id) == unsavedPresets.end();
}

void KorPresetList::setSaved (const std::string& id, bool saved)
{
    bool changed = false;

    {
        const juce::ScopedLock lock (pathsLock);
        // Either branch is true only if the set really changed, so marking the same state twice
        // sends one message.
        changed = saved ? unsavedPresets.erase (id) > 0 : unsavedPresets.insert (id).second;
    }

    if (changed)
        sendChangeMessage();
}

//==============================================================================
namespace
{
/** One queued merge of a set member has finished, and the file now holds the member or not: once no newer merge
    of the same member waits, the set follows the file. Returns whether the set changed. */
template <typename Set>
bool followFile (juce::CriticalSection& lock, Set& set, std::unordered_map<std::string, int>& queued,
                 const std::string& member, bool inFile)
{
    const juce::ScopedLock scopedLock (lock);
    auto pending = queued.find (member);
    // For example, a member added and then removed before either write ran has a count of 2. The
    // first write reports true, the count drops to 1 and the set is left alone. The second reports
    // false, the count reaches 0 and the set already agrees. Had the second reported true, because
    // the member was still in the file, it would return to the set.
    const auto newerWaits = pending != queued.end() && --pending->second > 0;

    if (pending != queued.end() && ! newerWaits)
        queued.erase (pending);

    if (newerWaits || (set.find (member) != set.end()) == inFile)
        return false;

    if (inFile)
        set.insert (member);
    else
        set.erase (member);

    return true;
}
} // namespace

void KorPresetList::setFavorite (const std::string& id, bool isFavourite)
{
    {
        const juce::ScopedLock lock (favoritesLock);

        if (isFavourite)
            favorites.insert (id);
        else
            favorites.erase (id);

        // Raised under the lock and before the job is queued, so that even a job that finishes at
        // once finds its own count. It rises even when the set did not change, since every call
        // queues a write.
        ++favoritesToWrite[id];
    }

    addJob (new SaveFavPresetsJob (*this, favoritesFile, id, isFavourite), true);
}

// Must be called once for each queued write, failed ones included: a count that stays above zero
// would keep the set from following the file.
void KorPresetList::favoriteWritten (const std::string& id, bool inFile)
{
    if (followFile (favoritesLock, favorites, favoritesToWrite, id, inFile))
        sendChangeMessage();
}

void KorPresetList::pinTag (const std::string& tag)
{
    {
        const juce::ScopedLock lock (pinnedTagsLock);
        pinnedTags.insert (tag);
        ++pinsToWrite[tag];
    }

    addJob (new SavePinnedTagsJob (*this, pinnedTagsFile, tag, true), true);
}

void KorPresetList::unpinTag (const std::string& tag)
{
    {
        const juce::ScopedLock lock (pinnedTagsLock);
        pinnedTags.erase (tag);
        ++pinsToWrite[tag];
    }

    addJob (new SavePinnedTagsJob (*this, pinnedTagsFile, tag, false), true);
}

void KorPresetList::pinWritten (const std::string& tag, bool inFile)
{
    if (followFile (pinnedTagsLock, pinnedTags, pinsToWrite, tag, inFile))
        sendChangeMessage();
}

bool KorPresetList::isTagPinned (const std::string& tag) const
{
    const juce::ScopedLock lock (pinnedTagsLock);
    return pinnedTags.find (tag) != pinnedTags.end();
}

std::set<std::string> KorPresetList::getPinnedTags() const
{
    const juce::ScopedLock lock (pinnedTagsLock);
    return pinnedTags;
}

void KorPresetList::exportPresets (const std::unordered_set<std::string>& ids, const juce::File& targetFile)
{
    addJob (new ExportPresetsJob (*this, ids, targetFile), true);
}

//==============================================================================
// Both files are read before their lock is taken: the message thread takes these locks too, and never waits
// on the disk.
void KorPresetList::loadPinnedTags()
{
    // A missing or unreadable file counts as empty. The tags are added to those already pinned;
    // one unpinned while its write still waits may reappear here until pinWritten removes it.
    auto tags = PresetListFiles::parsePinnedTags (PresetFiles::readText (pinnedTagsFile).value_or (""));
    const juce::ScopedLock lock (pinnedTagsLock);

    for (auto& tag : tags)
        pinnedTags.insert (std::move (tag));
}

void KorPresetList::loadFavorites()
{
    auto ids = PresetListFiles::parseFavorites (PresetFiles::readText (favoritesFile).value_or (""));
    const juce::ScopedLock lock (favoritesLock);
    // Unlike the pins, the set is replaced. A favourite whose write still waits can vanish here,
    // and favoriteWritten puts it back once the file holds it.
    favorites.clear();

    for (auto& id : ids)
        favorites.insert (std::move (id));
}

void KorPresetList::scanPresetFolder (juce::ThreadPoolJob& job)
{
    constexpr int firstFiring = 10, firingInterval = 9;
    int handled = 0;

    // noCycles: a link back up the tree is not followed round and round.
    for (const auto& entry :
         juce::RangedDirectoryIterator (presetsFolder, true, "*." + juce::String (presetExtension),
                                        juce::File::findFiles, juce::File::FollowSymlinks::noCycles))
    {
        if (mustStop (job))
            return;

        loadPresetFile (entry.getFile(), job);
        ++handled;

        // Messages go out after files 10, 19, 28 and so on, counting files that gave no record
        // too. With 25 files the last one follows file 19, and none is sent here for the remaining
        // six.
        if (handled == firstFiring || (handled > firstFiring && (handled - firstFiring) % firingInterval == 0))
            sendChangeMessage();
    }
}

bool KorPresetList::loadPresetFile (const juce::File& file, juce::ThreadPoolJob& job)
{
    const auto text = PresetFiles::readText (file);

    // The check on the text comes before the full parse, and stopping is checked after each slow
    // step. False can therefore mean a stop as well as an unusable file.
    if (mustStop (job) || ! text.has_value() || ! KorPreset::isPresetText (*text))
        return false;

    auto record = KorPreset::fromFileText (*text);

    if (record->corrupt || mustStop (job))
        return false;

    // The path goes in first, so whoever finds the record also finds its file. If two files carry
    // the same id, the one loaded later replaces both record and path.
    setPresetPath (record->id, file.getFullPathName());
    insertOrReplace (std::move (record));
    return true;
}
