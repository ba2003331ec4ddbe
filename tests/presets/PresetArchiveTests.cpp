/*
 * Checks exporting presets to ZIP archives and importing them from archives and single files. The
 * fixture owns a processor whose preset list does its file work in background jobs; an import is
 * read there, handed over by message and then saved by further jobs. The tests compare the list,
 * the files on disk, the current sound and the undo history after these steps have ended. The
 * helpers wait for that, so a test that calls the processor directly has to wait itself.
 */
#include "presets/list/PresetArchiveJobs.h"
#include "tests/presets/TestPresetProcessor.h"

namespace
{
struct PresetArchiveTest : testing::Test
{
    // Presets added before the list has finished loading could mix with what it still reads.
    void SetUp() override { waitUntilLoaded (list()); }

    KorPresetList& list() { return *processor->presetList; }

    juce::File outside (const juce::String& name)
    {
        // Lies beside the presets folder and not in it, so files put here reach the list only by
        // an import.
        const auto folder = juce::File ("~/outside");
        folder.createDirectory();
        return folder.getChildFile (name);
    }

    /** Exports and waits for the archive to be written. */
    void exportTo (const juce::File& archive, const std::unordered_set<std::string>& ids)
    {
        list().exportPresets (ids, archive);
        waitForJobs (list());
    }

    /** Imports and waits until the presets are added and saved. */
    void import (const juce::Array<juce::File>& files)
    {
        processor->importPresetFiles (files);
        // The first wait is for reading the files. Delivering the messages then adds the presets,
        // which starts the jobs that save them, hence the second wait.
        waitForJobs (list());
        deliverPendingMessages();
        waitForJobs (list());
    }

    // Held by pointer so that a test can destroy the instance while an import is still running.
    std::unique_ptr<TestPresetProcessor> processor = std::make_unique<TestPresetProcessor>();
};

#if ! JUCE_WINDOWS
// Returns the program's exit code, or -1 if it could not be started. An empty folder means the
// current one.
int run (const juce::StringArray& command, const juce::File& folder = {})
{
    juce::ChildProcess process;
    const auto previous = juce::File::getCurrentWorkingDirectory();

    // A child process takes over the working directory of its parent, so it is changed for the
    // start and put back at once, also when the start fails.
    if (folder != juce::File())
        folder.setAsCurrentWorkingDirectory();

    const auto started = process.start (command, juce::ChildProcess::wantStdOut | juce::ChildProcess::wantStdErr);
    previous.setAsCurrentWorkingDirectory();

    if (! started)
        return -1;

    process.readAllProcessOutput();
    return static_cast<int> (process.getExitCode());
}
#endif
} // namespace

TEST_F (PresetArchiveTest, ExportedArchivesAreValidAndNameTheirEntriesAfterThePresets)
{
    std::unordered_set<std::string> ids;

    for (const auto* name : { "Pad", "Pad", "pad", "../../escape" })
        ids.insert (processor->addAndWait (name));

    const auto archive = outside ("presets.zip");
    // Exporting has to replace a file that is already there; leftovers of it would spoil the
    // archive.
    archive.replaceWithText ("old content");
    exportTo (archive, ids);

#if ! JUCE_WINDOWS
    EXPECT_EQ (run ({ "unzip", "-tq", archive.getFullPathName() }), 0);
#endif

    juce::ZipFile zip (archive);
    juce::StringArray names;

    for (int i = 0; i < zip.getNumEntries(); ++i)
    {
        names.add (zip.getEntry (i)->filename);
        const std::unique_ptr<juce::InputStream> stream (zip.createStreamForEntry (i));
        juce::MemoryBlock content;
        stream->readIntoMemoryBlock (content);
        ASSERT_GT (content.getSize(), 0u);
        EXPECT_EQ (content[content.getSize() - 1], 0) << "each entry ends in one NUL";
        // Together with the check above this allows exactly one NUL: the byte before it must
        // belong to the text.
        EXPECT_NE (content[content.getSize() - 2], 0);
    }

    names.sort (false);
    // The second "Pad" gets a number, "pad" counts as another name, and the path in "../../escape"
    // is dropped so that unpacking cannot leave its folder. The sort heeds case, which puts
    // capitals first.
    EXPECT_EQ (names, juce::StringArray ({ "Pad.preset", "Pad1.preset", "escape.preset", "pad.preset" }));

    // Exporting nothing still writes a readable archive, without entries.
    exportTo (archive, {});
    EXPECT_EQ (juce::ZipFile (archive).getNumEntries(), 0);
}

#if ! JUCE_WINDOWS
TEST_F (PresetArchiveTest, AnArchiveMadeByZipImportsAsOneUndoableStep)
{
    auto first = makePreset ("First", 0.1f);
    // Set directly, past addTag, so the file holds a tag in a form that addTag would not store.
    // Importing cleans it, and it then falls together with "mypresets".
    first.tags = { "my presets", "mypresets", "bass" };
    const auto source = outside ("made");
    // The names test what is taken from an archive: a plain one, one in a subfolder with capitals,
    // one that ends in "preset" without a dot, and one with another extension. With the single
    // file that makes five readable presets, of which four are expected.
    writePresetFile (source.getChildFile ("First.preset"), first);
    writePresetFile (source.getChildFile ("sub/Second.PRESET"), makePreset ("Second", 0.2f));
    writePresetFile (source.getChildFile ("thirdpreset"), makePreset ("Third", 0.3f));
    writePresetFile (source.getChildFile ("Fourth.json"), makePreset ("Fourth", 0.4f));
    source.getChildFile ("broken.preset").replaceWithText ("{\"name\": \"Sondrel\"");

    const auto archive = outside ("made.zip");
    // Run inside the folder so that the entries have relative paths such as "sub/Second.PRESET".
    ASSERT_EQ (run ({ "zip", "-qr", archive.getFullPathName(), "." }, source), 0);

    const auto single = outside ("Single.preset");
    writePresetFile (single, makePreset ("Single", 0.7f));

    // A value that none of the presets has, so that undoing can be seen to bring back the sound
    // from before the import.
    processor->set ("F1  Cutoff", 0.9f);
    import ({ single, archive, outside ("notes.txt") });

    EXPECT_EQ (list().presets.size(), 4u);
    EXPECT_EQ (processor->selectedPresets.size(), 4u);
    // The first file given decides which preset is loaded, so the current sound is the 0.7 of
    // "Single".
    EXPECT_EQ (processor->getCurrentPreset().name, "Single");
    EXPECT_EQ (processor->valueOf ("F1  Cutoff"), 0.7f);
    EXPECT_TRUE (presetsFolder().getChildFile ("imported").isDirectory());
    EXPECT_EQ (processor->undo.getUndoDescription(), "Add Presets");

    for (const auto& [id, record] : list().presets)
    {
        EXPECT_TRUE (record->tags.count ("imported")) << record->name;
        EXPECT_FALSE (record->tags.count ("my presets")) << record->name;

        if (record->name == "First")
        {
            EXPECT_EQ (record->tags, (std::unordered_set<std::string> { "mypresets", "bass", "imported" }));
        }
    }

    // One undo has to take back the presets, their files and the loaded sound. The files go in a
    // job, so it is waited for before the folder is looked at.
    processor->undo.undo();
    waitForJobs (list());
    EXPECT_TRUE (list().presets.empty());
    EXPECT_EQ (processor->valueOf ("F1  Cutoff"), 0.9f);
    EXPECT_EQ (presetFileNames(), juce::StringArray());
    EXPECT_FALSE (processor->undo.canUndo());
}
#endif

TEST_F (PresetArchiveTest, ExportedPresetsImportAgainAndAReplacedPresetComesBackOnUndo)
{
    processor->set ("F1  Cutoff", 0.2f);
    const auto id = processor->addAndWait ("Pad");
    const auto archive = outside ("pad.zip");
    exportTo (archive, { id });

    // Change the preset after the export; importing the archive replaces it by id.
    processor->addTagToPreset (*list().getPresetById (id), "changed");
    waitForJobs (list());
    import ({ archive });

    EXPECT_EQ (list().presets.size(), 1u);
    EXPECT_TRUE (list().getPresetById (id)->tags.count ("imported"));
    EXPECT_FALSE (list().getPresetById (id)->tags.count ("changed"));
    // The imported preset takes over the file of the one it replaces; a second file such as
    // "Pad1.preset" would bring the preset back twice on the next load.
    EXPECT_EQ (presetFileNames(), juce::StringArray ({ "Pad.preset" }));

    processor->undo.undo();
    waitForJobs (list());
    ASSERT_TRUE (list().containsPreset (id));
    EXPECT_TRUE (list().getPresetById (id)->tags.count ("changed"));
    // Undo has to restore the file as well as the record in memory, so the file is read anew.
    EXPECT_TRUE (KorPreset::fromFileText (presetsFolder().getChildFile ("Pad.preset").loadFileAsString().toStdString())
                     ->tags.count ("changed"));
}

TEST_F (PresetArchiveTest, AFileNamedImportedIsKept)
{
    const auto blocker = presetsFolder().getChildFile ("imported");
    blocker.replaceWithText ("mine");
    import ({});
    EXPECT_EQ (blocker.loadFileAsString(), "mine");
    // An import without files leaves no undo step, and the folder it would use is not forced into
    // the place of the user's file.
    EXPECT_FALSE (processor->undo.canUndo());
}

TEST_F (PresetArchiveTest, AnImportThatOutlivesItsInstanceTouchesNothing)
{
    const auto single = outside ("Late.preset");
    writePresetFile (single, makePreset ("Late"));

    // Keeps the shared list alive after the processor has gone, so that there is still something
    // to wait for and look into.
    const juce::SharedResourcePointer<KorPresetList> keepsTheList;
    processor->importPresetFiles ({ single });
    processor.reset();
    waitForJobs (*keepsTheList);
    // The result of the import arrives here, after its instance has been destroyed, and must be
    // dropped.
    deliverPendingMessages();
    EXPECT_TRUE (keepsTheList->presets.empty());
}

TEST_F (PresetArchiveTest, PresetsInOtherEncodingsImportFromFilesAndArchives)
{
    const auto latin = [] (const KorPreset& record) { return inWindows1252 (presetText (record)); };

    const auto zipped = makePreset ("Caf\xc3\xa9", 0.3f);
    const auto archive = outside ("latin.zip");
    {
        const auto text = latin (zipped);
        juce::ZipFile::Builder builder;
        // The builder takes ownership of the stream, and true makes the stream copy the text,
        // which goes out of scope before the import.
        builder.addEntry (new juce::MemoryInputStream (text.data(), text.size(), true), 5, "Cafe.preset",
                          juce::Time::getCurrentTime());
        // Closed at the end of this block, so the archive is complete on disk before it is
        // imported.
        juce::FileOutputStream out (archive);
        ASSERT_TRUE (out.openedOk());
        ASSERT_TRUE (builder.writeToStream (out, nullptr));
    }

    const auto single = makePreset ("Fianc\xc3\xa9", 0.6f);
    const auto file = outside ("Fiance.preset");
    writeBytes (file, latin (single));

    import ({ archive, file });

    // The ids come first, since the names below are read through the records found by them.
    ASSERT_TRUE (list().containsPreset (zipped.id));
    ASSERT_TRUE (list().containsPreset (single.id));
    EXPECT_EQ (list().getPresetById (zipped.id)->name, "Caf\xc3\xa9");
    EXPECT_EQ (processor->getCurrentPreset().name, "Caf\xc3\xa9") << "the first preset is loaded";
    EXPECT_EQ (processor->valueOf ("F1  Cutoff"), 0.3f);
    EXPECT_EQ (list().getPresetById (single.id)->name, "Fianc\xc3\xa9");
}
