/*
 * Does the list's file work as jobs on its single worker thread: the initial load, saving and
 * deleting preset files, and merging favourites and pinned tags. The jobs hold ids or immutable
 * records and look up paths when they run, so each sees the result of the jobs queued before it.
 * Before a job reuses or trashes an existing preset file, it checks that the file still holds the
 * expected id, since other hosts share the folder. The static helpers at the end read and write
 * the formats, and the merge functions there hold the data folder's lock from reading to
 * replacing. Results go back to the list through its path, saved and written reports.
 */
#include "presets/list/PresetListJobs.h"

#include "core/util/BoundedJson.h"
#include "core/util/FileReplacer.h"
#include "presets/files/PresetFiles.h"

InitKorPresetListJob::InitKorPresetListJob (KorPresetList& list)
    : juce::ThreadPoolJob ("Init KorPreset List"), presetList (list)
{
}

juce::ThreadPoolJob::JobStatus InitKorPresetListJob::runJob()
{
    if (presetList.mustStop (*this))
        return jobHasFinished;

    presetList.loadPinnedTags();

    if (presetList.mustStop (*this))
        return jobHasFinished;

    presetList.loadFavorites();

    if (presetList.mustStop (*this))
        return jobHasFinished;

    // The first notice lets pinned tags and favourites show before the folder scan, which may take
    // much longer.
    presetList.sendChangeMessage();
    presetList.scanPresetFolder (*this);

    if (! presetList.mustStop (*this))
    {
        // The flag is set before the notice is sent. A manager created earlier finds it false and
        // waits for this notice; one created later finds it true and asks for its view itself. A
        // stopped scan leaves it false, so a partial list is not reported as loaded.
        presetList.loaded = true;
        presetList.sendChangeMessage();
    }

    return jobHasFinished;
}

//==============================================================================
SaveKorPresetJob::SaveKorPresetJob (KorPresetList& list, KorPresetList::Record record, Target where)
    : juce::ThreadPoolJob ("Save KorPreset to File"), preset (std::move (record)), presetList (list), target (where)
{
}

// Picks the file to write without writing it. An empty ownFile means that no path is known, and
// leads straight to a free name. Otherwise the target decides: a preset saved to its own file goes
// back there if the file holds its id or has vanished, but gets a new file if another preset's id
// is found there.
juce::File SaveKorPresetJob::chooseTarget (const juce::File& ownFile) const
{
    const auto namedFile = presetList.makePresetFile (preset->name);

    if (ownFile != juce::File())
    {
        // The id is read from the disk, because the recorded path only says where the preset was
        // last known to be.
        const auto holdsThisPreset = ownFile.existsAsFile() && PresetFiles::readPresetId (ownFile) == preset->id;

        // A new name that gives the same file name ("Pad " for "Pad") keeps the file rather than a numbered copy.
        if (target == Target::renamedFile)
            return holdsThisPreset && namedFile == ownFile ? ownFile : PresetFiles::firstFreeNumbered (namedFile);

        // A preset removed and added again before its file went to the recycle bin still has that file.
        if (holdsThisPreset || (target == Target::ownFile && ! ownFile.exists()))
            return ownFile;
    }

    // Another host may have put a preset of its own at the old place: this one gets a new file.
    return PresetFiles::firstFreeNumbered (namedFile);
}

juce::ThreadPoolJob::JobStatus SaveKorPresetJob::runJob()
{
    // The path is looked up now, after every job queued before this one has run.
    const auto pathBefore = juce::String::fromUTF8 (presetList.getPresetPath (preset->id).c_str());
    const auto ownFile = pathBefore.isNotEmpty() ? juce::File (pathBefore) : juce::File();
    const auto file = chooseTarget (ownFile);

    // When the write fails, a preset that is not being renamed still records the chosen path. If
    // no file exists there, the next save to its own file finds that path vacant and tries the
    // same place again.
    if (! PresetListFiles::writePreset (file, *preset))
    {
        // Nothing was written; a renamed preset still has its old file.
        if (target != Target::renamedFile || ownFile == juce::File())
            presetList.setPresetPath (preset->id, file.getFullPathName());

        // The list holds what the disk does not: that is told, not left to show after a restart.
        presetList.setSaved (preset->id, false);
        return jobHasFinished;
    }

    // The new path is recorded before the old file is touched, so if moving that file fails, the
    // list still points at the file just written.
    presetList.setPresetPath (preset->id, file.getFullPathName());
    presetList.setSaved (preset->id, true);

    // The comparison with file matters when a rename keeps the same file name: chooseTarget then
    // returned ownFile, and trashing it would remove what was just saved. The id test spares a
    // file that now belongs to another preset.
    if (target == Target::renamedFile && ownFile != juce::File() && ownFile != file
        && PresetFiles::readPresetId (ownFile) == preset->id)
        PresetFiles::moveToTrash (ownFile);

    return jobHasFinished;
}

//==============================================================================
DeleteKorPresetFileJob::DeleteKorPresetFileJob (KorPresetList& list, std::string id)
    : juce::ThreadPoolJob ("Delete KorPreset File"), presetList (list), presetId (std::move (id))
{
}

juce::ThreadPoolJob::JobStatus DeleteKorPresetFileJob::runJob()
{
    // A preset added again since it was removed keeps its file.
    if (presetList.containsPreset (presetId))
        return jobHasFinished;

    const auto path = juce::String::fromUTF8 (presetList.getPresetPath (presetId).c_str());

    if (path.isNotEmpty())
    {
        const juce::File file (path);

        // The file goes only if it still holds this id; the path is forgotten either way.
        if (PresetFiles::readPresetId (file) == presetId)
            PresetFiles::moveToTrash (file);

        const juce::ScopedLock lock (presetList.pathsLock);
        presetList.presetPaths.erase (presetId);
    }

    // This runs even when no path was known, so a removed preset leaves no unsaved mark behind.
    // The lock taken in the block above has been released by now.
    const juce::ScopedLock lock (presetList.pathsLock);
    presetList.unsavedPresets.erase (presetId);

    return jobHasFinished;
}

//==============================================================================
SaveFavPresetsJob::SaveFavPresetsJob (KorPresetList& list, juce::File target, std::string id, bool isFavourite)
    : juce::ThreadPoolJob ("Save Favorite Preset List To File"),
      presetList (list),
      file (std::move (target)),
      presetId (std::move (id)),
      add (isFavourite)
{
}

juce::ThreadPoolJob::JobStatus SaveFavPresetsJob::runJob()
{
    // What could not be written is not kept: the list follows what a restart would read.
    const auto written = PresetListFiles::mergeFavorite (file, presetId, add);
    // Called only when the merge failed, to learn what the file really says. If removing b fails
    // and the file still reads "a,b,", the report is true and the list can take the removal back.
    // An unreadable file counts as empty.
    const auto held = [this]
    {
        const auto ids = PresetListFiles::parseFavorites (PresetFiles::readText (file).value_or (""));
        return std::find (ids.begin(), ids.end(), presetId) != ids.end();
    };
    presetList.favoriteWritten (presetId, written ? add : held());
    return jobHasFinished;
}

SavePinnedTagsJob::SavePinnedTagsJob (KorPresetList& list, juce::File target, std::string tag, bool pinned)
    : juce::ThreadPoolJob ("Save Pinned Tags To File"),
      presetList (list),
      file (std::move (target)),
      pinnedTag (std::move (tag)),
      add (pinned)
{
}

juce::ThreadPoolJob::JobStatus SavePinnedTagsJob::runJob()
{
    const auto written = PresetListFiles::mergePinnedTag (file, pinnedTag, add);
    // As for favourites, the file is read again only after a failed merge, so the report describes
    // the disk and not the wish.
    const auto held = [this]
    {
        const auto tags = PresetListFiles::parsePinnedTags (PresetFiles::readText (file).value_or (""));
        return std::find (tags.begin(), tags.end(), pinnedTag) != tags.end();
    };
    presetList.pinWritten (pinnedTag, written ? add : held());
    return jobHasFinished;
}

//==============================================================================
std::vector<std::string> PresetListFiles::parseFavorites (const std::string& text)
{
    std::vector<std::string> ids;
    size_t start = 0;

    // An id counts only once its comma is found. In "a1,b2," the commas at 2 and 5 give "a1" and
    // "b2", and start ends at 6; text after the last comma is ignored.
    for (auto comma = text.find (','); comma != std::string::npos; comma = text.find (',', start))
    {
        ids.push_back (text.substr (start, comma - start));
        start = comma + 1;
    }

    return ids;
}

// The comma after the last id is required, because parseFavorites would otherwise not return that
// id. An id must not contain a comma itself.
std::string PresetListFiles::writeFavorites (const std::vector<std::string>& ids)
{
    std::string text;

    for (const auto& id : ids)
        text += id + ",";

    return text;
}

std::vector<std::string> PresetListFiles::parsePinnedTags (const std::string& text)
{
    std::vector<std::string> tags;

    if (text.empty())
        return tags;

    const auto json = parseBoundedJson (text).value_or (nlohmann::ordered_json());

    // The key is tested first because indexing a const JSON object does not create a missing key.
    // Text that does not parse became a null value above and also ends here.
    if (! json.is_object() || ! json.contains ("tags"))
        return tags;

    const auto& items = json["tags"];

    if (items.is_string())
        tags.push_back (items.get<std::string>());

    // Iterating an object visits its values, so both forms are read alike. Reading ends at the
    // first item that is not a string: ["a", 3, "b"] gives only "a".
    if (items.is_array() || items.is_object())
        for (const auto& item : items)
        {
            if (! item.is_string())
                break;

            tags.push_back (item.get<std::string>());
        }

    return tags;
}

std::string PresetListFiles::writePinnedTags (const std::set<std::string>& tags)
{
    nlohmann::ordered_json json;
    // Creating the array first makes an empty set write an empty list instead of leaving the key
    // out.
    json["tags"] = nlohmann::ordered_json::array();

    for (const auto& tag : tags)
        json["tags"].push_back (tag);

    return dumpJson (json);
}

bool PresetListFiles::mergeFavorite (const juce::File& file, const std::string& id, bool add)
{
    // The lock covers reading, changing and replacing, so two processes merging at once cannot
    // overwrite each other's change.
    const DataFolderLock lock (file.getParentDirectory());

    if (! lock.isLocked())
        return false;

    // A file that is there but cannot be read now keeps what it holds; only this one change is lost.
    const auto text = PresetFiles::readTextToMerge (file);

    if (! text.has_value())
        return false;

    auto ids = parseFavorites (*text);
    const auto found = std::find (ids.begin(), ids.end(), id);

    // True when the file already agrees: adding an id it has, or removing one it lacks. That
    // counts as success without a write.
    if (add == (found != ids.end()))
        return true;

    if (add)
        ids.push_back (id);
    else
        ids.erase (std::remove (ids.begin(), ids.end(), id), ids.end());

    return replaceFileSafely (file, withCrLf (writeFavorites (ids)));
}

bool PresetListFiles::mergePinnedTag (const juce::File& file, const std::string& tag, bool add)
{
    const DataFolderLock lock (file.getParentDirectory());

    if (! lock.isLocked())
        return false;

    const auto text = PresetFiles::readTextToMerge (file);

    if (! text.has_value())
        return false;

    const auto onDisk = parsePinnedTags (*text);
    // The set drops duplicates and sorts the tags, so the file's order does not depend on when
    // each tag was pinned.
    std::set<std::string> tags (onDisk.begin(), onDisk.end());

    if (add)
        tags.insert (tag);
    else
        tags.erase (tag);

    return replaceFileSafely (file, withCrLf (writePinnedTags (tags)));
}

bool PresetListFiles::writePreset (const juce::File& file, const KorPreset& record)
{
    return replaceFileSafely (file, withCrLf (dumpJson (record.toJson(), 4)));
}

std::string PresetListFiles::withCrLf (std::string_view text)
{
    std::string result;
    result.reserve (text.size() + text.size() / 16);

    for (size_t i = 0; i < text.size(); ++i)
    {
        // A line feed that already follows a carriage return is left alone, so "a\nb\r\nc" becomes
        // "a\r\nb\r\nc" and a second pass changes nothing. The test for i == 0 keeps the look back
        // inside the text.
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r'))
            result.push_back ('\r');

        result.push_back (text[i]);
    }

    return result;
}
