/*
 * Carries presets between the list and files chosen by the user, on the list's worker thread.
 * Export looks up each id, turns its record into a uniquely named ZIP entry, builds the whole
 * archive in memory and only then replaces the target file. Import goes the other way: readPresets
 * takes text out of preset files and archives, acceptText filters and retags it, and runJob posts
 * the records to the message thread. Both poll a stop callback between items, and a stopped run
 * delivers nothing.
 */
#include "presets/list/PresetArchiveJobs.h"

#include "core/util/BoundedJson.h"
#include "core/util/FileReplacer.h"
#include "core/util/TextFiles.h"
#include "presets/files/PresetFiles.h"

// The job keeps ids, not records, so it exports what the list holds when the job runs, not when it
// was queued.
ExportPresetsJob::ExportPresetsJob (KorPresetList& list, std::unordered_set<std::string> ids, juce::File target)
    : juce::ThreadPoolJob ("Export Presets"),
      presetList (list),
      presetIds (std::move (ids)),
      targetFile (std::move (target))
{
}

std::optional<std::string> ExportPresetsJob::buildArchive (KorPresetList& list,
                                                           const std::unordered_set<std::string>& ids,
                                                           const std::function<bool()>& mustStop)
{
    constexpr int compressionLevel = 5;
    const juce::String extension = juce::String (".") + KorPresetList::presetExtension;
    juce::ZipFile::Builder builder;
    juce::StringArray usedNames;

    // The set has no fixed order, so which of two presets with the same name gets the number can
    // differ between exports.
    for (const auto& id : ids)
    {
        if (mustStop())
            return std::nullopt;

        const auto record = list.getPresetById (id);
        // Entry names are names, never paths: the legal name cannot climb out of wherever it is unpacked.
        const auto stem = PresetFiles::makeLegalName (juce::String::fromUTF8 (record->name.c_str()));
        // Three presets named Pad become Pad.preset, Pad1.preset and Pad2.preset. Numbered names
        // are tested as well, so a preset really called Pad1 does not share an entry name with a
        // numbered Pad.
        auto name = stem + extension;

        for (int number = 1; usedNames.contains (name, false); ++number)
            name = stem + juce::String (number) + extension;

        usedNames.add (name);

        if (mustStop())
            return std::nullopt;

        const auto text = dumpJson (record->toJson(), 4);
        juce::MemoryBlock entry (text.data(), text.size());
        entry.append ("", 1);
        // The builder takes ownership of the stream and reads it only in writeToStream, after this
        // iteration's locals are gone. The stream therefore has to own its bytes, which is why the
        // block is moved into it.
        builder.addEntry (new juce::MemoryInputStream (std::move (entry)), compressionLevel, name,
                          juce::Time::getCurrentTime());
    }

    juce::MemoryOutputStream archive;

    if (! builder.writeToStream (archive, nullptr))
        return std::nullopt;

    // The length is passed explicitly because ZIP data contains zero bytes, which would cut short
    // a string built from the pointer alone.
    return std::string (static_cast<const char*> (archive.getData()), archive.getDataSize());
}

juce::ThreadPoolJob::JobStatus ExportPresetsJob::runJob()
{
    // An export is finished even while the list closes: only a job that is told to exit stops.
    const auto bytes = buildArchive (presetList, presetIds, [this] { return shouldExit(); });

    if (bytes.has_value() && targetFile != juce::File())
        replaceFileSafely (targetFile, *bytes);

    return jobHasFinished;
}

//==============================================================================
ImportPresetsWUndoJob::ImportPresetsWUndoJob (KorPresetList& list, juce::Array<juce::File> files,
                                              std::shared_ptr<Owner> owner)
    : juce::ThreadPoolJob ("Import Presets"),
      presetList (list),
      filesToImport (std::move (files)),
      importOwner (std::move (owner))
{
}

bool ImportPresetsWUndoJob::mustStop()
{
    return presetList.mustStop (*this) || importOwner->gone.load();
}

namespace
{
// Text that is not a preset, or that parses to a corrupt record, is dropped silently, so one bad
// file does not end an import.
void acceptText (const std::string& text, ImportPresetsWUndoJob::Records& records)
{
    if (! KorPreset::isPresetText (text))
        return;

    auto record = KorPreset::fromFileText (text);

    if (record->corrupt)
        return;

    record->tags.erase (KorPresetList::myPresetsTag);
    record->addTag (KorPresetList::importedName);
    records.push_back (std::move (record));
}

void readArchive (const juce::File& file, ImportPresetsWUndoJob::Records& records,
                  const std::function<bool()>& mustStop)
{
    juce::ZipFile archive (file);

    for (int index = 0; index < archive.getNumEntries(); ++index)
    {
        const auto* entry = archive.getEntry (index);

        // The size the archive declares is compared with the read limit before the entry is
        // opened, so an entry declared too large is skipped without being unpacked.
        if (entry == nullptr || ! entry->filename.endsWithIgnoreCase (KorPresetList::presetExtension)
            || entry->uncompressedSize > PresetFiles::maximumReadSize)
            continue;

        const std::unique_ptr<juce::InputStream> stream (archive.createStreamForEntry (index));

        if (stream == nullptr || mustStop())
            continue;

        if (const auto text = PresetFiles::readText (*stream))
            acceptText (*text, records);
    }
}
} // namespace

ImportPresetsWUndoJob::Records ImportPresetsWUndoJob::readPresets (const juce::Array<juce::File>& files,
                                                                   const std::function<bool()>& mustStop)
{
    Records records;

    for (const auto& file : files)
    {
        if (mustStop())
            break;

        if (file.hasFileExtension (KorPresetList::presetExtension))
        {
            if (const auto text = PresetFiles::readText (file))
                acceptText (*text, records);
        }
        else if (file.hasFileExtension ("zip") && TextFiles::isRegularFile (file)) // a pipe would never end
        {
            readArchive (file, records, mustStop);
        }
    }

    return records;
}

juce::ThreadPoolJob::JobStatus ImportPresetsWUndoJob::runJob()
{
    if (mustStop())
        return jobHasFinished;

    // The folder's own place: a file of that name is the user's and stays.
    const auto importedFolder = presetList.presetsFolder.getChildFile (KorPresetList::importedName);

    if (! importedFolder.exists())
        importedFolder.createDirectory();

    auto records = readPresets (filesToImport, [this] { return mustStop(); });

    // A stop during reading leaves records holding only part of the presets. This second check
    // keeps such a partial import from being delivered.
    if (mustStop())
        return jobHasFinished;

    // The undo manager and the selection belong to the message thread: the presets are added there.
    auto shared = std::make_shared<Records> (std::move (records));
    // The callback may run after this job has been deleted, so it captures the token and the
    // records but not the job. The records sit behind a shared pointer because a std::function
    // must be copyable and a vector of unique pointers is not. The token is tested again inside,
    // since the owner can go while the call waits.
    juce::MessageManager::callAsync (
        [owner = importOwner, shared]
        {
            if (! owner->gone.load() && owner->finish)
                owner->finish (std::move (*shared));
        });

    return jobHasFinished;
}
