/*
 * Runs the shared preset list against real folders and checks that memory and disk agree after
 * loading, saving, renaming, deleting and failed writes. The list lives as long as someone holds a
 * SharedResourcePointer to it, so leaving a block plays the part of closing the program, and a new
 * holder scans the disk again. Changes show in memory at once, while a worker does the file work
 * later. That is why the tests wait for the load before they change anything, and for the jobs
 * before they look at files.
 */
#include "presets/list/PresetListJobs.h"
#include "tests/presets/PresetTestSupport.h"

#include <set>

#if ! JUCE_WINDOWS
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

TEST (PresetList, FirstStartCreatesTheFoldersAndKnowsTheBuiltInRecords)
{
    const juce::SharedResourcePointer<KorPresetList> list;
    // Checked before the wait: the folder has to exist as soon as the list does, not just after
    // the scan.
    EXPECT_TRUE (presetsFolder().isDirectory());
    waitUntilLoaded (*list);

    EXPECT_EQ (list->initPreset->id, "c9c26632967a48adb1f78dc3c733461a");
    EXPECT_EQ (list->defaultPreset->id, "c9c26632967a48adb1f78dc3c733461b");
    EXPECT_FALSE (list->defaultPreset->editable);
    // An unknown id gives the default preset rather than null, so a caller who must know whether a
    // preset exists has to ask containsPreset.
    EXPECT_EQ (list->getPresetById ("unknown")->id, list->defaultPreset->id);
    EXPECT_EQ (list->defaultPreset->getMetadata ("knobName7", ""), "Meta Knob");
    EXPECT_EQ (list->defaultPreset->parameters.size(), 1931u);
    // The leading space is part of the parameter's name; without it the lookup would ask for
    // another parameter.
    EXPECT_EQ (list->initPreset->getParameterValue (" Power", 0.0f), 1.0f);
    EXPECT_EQ (list->initPreset->softwareVersion, "0.6.0");
}

TEST (PresetList, ScanLoadsGoodFilesInSubfoldersAndSkipsTheRest)
{
    const auto pad = makePreset ("Pad"), lead = makePreset ("Lead");
    writePresetFile (presetsFolder().getChildFile ("Pad.preset"), pad);
    writePresetFile (presetsFolder().getChildFile ("deep/er/Lead.preset"), lead);
    // A valid preset under another extension: it must be passed over for its file name alone.
    writePresetFile (presetsFolder().getChildFile ("Pad.json"), makePreset ("Not a preset file"));
    // JSON that breaks off in the middle, and below it complete JSON with another software's id;
    // neither may stop the scan of the other files.
    presetsFolder().getChildFile ("broken.preset").replaceWithText ("{\"name\": \"Sondrel\", ");
    presetsFolder().getChildFile ("foreign.preset").replaceWithText (R"({"name": "x", "softwareId": "Other"})");
    presetsFolder().getChildFile ("bom.preset").replaceWithText ("\xEF\xBB\xBF" + presetText (makePreset ("Bom")));
#if ! JUCE_WINDOWS
    // The link leads back to the folder being scanned, so a scan that followed it would go round
    // in circles or meet the same files again.
    presetsFolder().getChildFile ("deep/loop").createSymbolicLink (presetsFolder(), true);
#endif

    const juce::SharedResourcePointer<KorPresetList> list;
    waitUntilLoaded (*list);

    // Pad, Lead and Bom. The built-in records are kept apart and do not count here.
    EXPECT_EQ (list->presets.size(), 3u);
    EXPECT_TRUE (list->containsPreset (pad.id));
    EXPECT_EQ (juce::File (list->getPresetPath (lead.id)), presetsFolder().getChildFile ("deep/er/Lead.preset"));

    // A later save of the preset from the subfolder goes back to its own file.
    auto changed = std::make_unique<KorPreset> (*list->getPresetById (lead.id));
    changed->author = "Ann";
    list->addPreset (std::move (changed));
    waitForJobs (*list);
    EXPECT_EQ (
        KorPreset::fromFileText (presetsFolder().getChildFile ("deep/er/Lead.preset").loadFileAsString().toStdString())
            ->author,
        "Ann");
}

TEST (PresetList, NewPresetsGetNumberedFilesAndAreWrittenBeforeTheListCloses)
{
    {
        const juce::SharedResourcePointer<KorPresetList> list;
        waitUntilLoaded (*list);

        // Three presets with one name but separate ids, so they need three files. Saving one id
        // three times would give a single file.
        for (int i = 0; i < 3; ++i)
            list->addPreset (std::make_unique<KorPreset> (makePreset ("Pad")));

        // The block ends without waiting for the jobs: closing the list has to finish the queued
        // writes itself.
        list->addPreset (std::make_unique<KorPreset> (makePreset ("Lead 1.5")));
    }

    EXPECT_EQ (presetFileNames(), juce::StringArray ({ "Lead 1.preset", "Pad.preset", "Pad1.preset", "Pad2.preset" }));

    const auto text = presetsFolder().getChildFile ("Pad1.preset").loadFileAsString();
    // The text has Windows line ends on all platforms, an indent of four spaces, no zero byte and
    // no line end after the last brace.
    EXPECT_TRUE (text.startsWith ("{\r\n    \"name\": \"Pad\",\r\n"));
    EXPECT_FALSE (text.containsChar (0));
    EXPECT_TRUE (text.endsWith ("}"));
}

TEST (PresetList, AQuickRemoveAfterAnAddLeavesNoFile)
{
    const juce::SharedResourcePointer<KorPresetList> list;
    waitUntilLoaded (*list);

    const auto record = makePreset ("Pad");
    list->addPreset (std::make_unique<KorPreset> (record));
    // There is no wait after the add, so its write may be done or still queued when the removal
    // comes. Either way no file and no path may remain.
    list->removePreset (record.id, true);
    waitForJobs (*list);

    EXPECT_TRUE (presetFileNames().isEmpty());
    EXPECT_FALSE (list->containsPreset (record.id));
    EXPECT_TRUE (list->getPresetPath (record.id).empty());

    // Added again (an undone delete), it gets a file again.
    list->addPreset (std::make_unique<KorPreset> (record));
    waitForJobs (*list);
    EXPECT_EQ (presetFileNames(), juce::StringArray ({ "Pad.preset" }));
}

TEST (PresetList, ADeleteUndoneAtOnceKeepsOneFile)
{
    const auto pad = makePreset ("Pad");
    writePresetFile (presetsFolder().getChildFile ("Pad.preset"), pad);

    const juce::SharedResourcePointer<KorPresetList> list;
    waitUntilLoaded (*list);

    list->removePreset (pad.id, true);
    list->addPreset (std::make_unique<KorPreset> (pad));
    waitForJobs (*list);

    // Whether the worker got to the old file first or not, one file holds the preset.
    EXPECT_EQ (presetFileNames(), juce::StringArray ({ "Pad.preset" }));
    // The name alone would not show which preset the file holds, so the id inside it is compared.
    EXPECT_EQ (PresetFiles::readPresetId (presetsFolder().getChildFile ("Pad.preset")), pad.id);
}

TEST (PresetList, FilesThatNowHoldAnotherPresetAreNeitherOverwrittenNorDeleted)
{
    const auto pad = makePreset ("Pad");
    const auto file = presetsFolder().getChildFile ("Pad.preset");
    writePresetFile (file, pad);

    const juce::SharedResourcePointer<KorPresetList> list;
    waitUntilLoaded (*list);

    // Another host replaced the file with a preset of its own.
    const auto other = makePreset ("Pad", 0.9f);
    // The list still links pad's id to this path, but the file now holds another id. A save
    // therefore has to look into the file before it writes, and moves on to Pad1.preset.
    writePresetFile (file, other);

    auto changed = std::make_unique<KorPreset> (pad);
    changed->author = "Ann";
    list->addPreset (std::move (changed));
    waitForJobs (*list);

    EXPECT_EQ (KorPreset::fromFileText (file.loadFileAsString().toStdString())->id, other.id);
    EXPECT_EQ (juce::File (list->getPresetPath (pad.id)).getFileName(), "Pad1.preset");

    list->removePreset (pad.id, true);
    // Links the removed preset to the other preset's file while the removal may still be queued.
    // Even if the worker sees this path, the id in the file is not pad's, so the file must stay.
    list->setPresetPath (pad.id, file.getFullPathName());
    waitForJobs (*list);
    EXPECT_TRUE (file.existsAsFile());
}

TEST (PresetList, RenamingWritesTheNewFileAndTrashesTheOld)
{
    const auto pad = makePreset ("Pad");
    writePresetFile (presetsFolder().getChildFile ("Pad.preset"), pad);

    const juce::SharedResourcePointer<KorPresetList> list;
    waitUntilLoaded (*list);

    auto renamed = std::make_unique<KorPreset> (pad);
    renamed->name = "Warm Pad";
    list->renamePreset (std::move (renamed));
    waitForJobs (*list);

    EXPECT_EQ (presetFileNames(), juce::StringArray ({ "Warm Pad.preset" }));
    EXPECT_TRUE (trashFolder().getChildFile ("Pad.preset").existsAsFile());

    // A name that makes the same file name keeps that file.
    auto sameFile = std::make_unique<KorPreset> (*list->getPresetById (pad.id));
    // The trailing dot is dropped from file names, so this gives "Warm Pad.preset" again. If the
    // preset's own file counted as taken, it would end up as "Warm Pad1.preset".
    sameFile->name = "Warm Pad.";
    list->renamePreset (std::move (sameFile));
    waitForJobs (*list);

    EXPECT_EQ (presetFileNames(), juce::StringArray ({ "Warm Pad.preset" }));
    // The file name stays the same, but the new name must still be written into the file.
    EXPECT_EQ (
        KorPreset::fromFileText (presetsFolder().getChildFile ("Warm Pad.preset").loadFileAsString().toStdString())
            ->name,
        "Warm Pad.");
}

TEST (PresetList, FavouritesAndPinsAreMergedIntoTheirFiles)
{
    const auto dataFolder = PresetFiles::dataFolder();
    dataFolder.createDirectory();
    // Both files hold an entry before the list starts, as if another program had written them; the
    // changes below must be added to these and not replace them.
    dataFolder.getChildFile ("favorites.txt").replaceWithText ("fromElsewhere,");
    dataFolder.getChildFile ("pinned-tags.json").replaceWithText (R"({"tags":["bass"]})");

    const juce::SharedResourcePointer<KorPresetList> list;
    waitUntilLoaded (*list);
    EXPECT_TRUE (list->isFavorite ("fromElsewhere"));
    EXPECT_TRUE (list->isTagPinned ("bass"));

    list->setFavorite ("mine", true);
    list->pinTag ("lead");
    list->pinTag ("pad");
    // Pinned and unpinned before any wait: "pad" must not be left in the file, whichever of the
    // two jobs was written when.
    list->unpinTag ("pad");
    waitForJobs (*list);

    EXPECT_EQ (dataFolder.getChildFile ("favorites.txt").loadFileAsString(), "fromElsewhere,mine,");
    EXPECT_EQ (dataFolder.getChildFile ("pinned-tags.json").loadFileAsString(), R"({"tags":["bass","lead"]})");

    // Removing works on entries that came from the file as well, and leaves "mine" in place.
    list->setFavorite ("fromElsewhere", false);
    waitForJobs (*list);
    EXPECT_EQ (dataFolder.getChildFile ("favorites.txt").loadFileAsString(), "mine,");
}

TEST (PresetList, AFavouriteOrPinThatCannotBeWrittenIsTakenBackAndTold)
{
    const auto dataFolder = PresetFiles::dataFolder();
    const auto favourites = dataFolder.getChildFile ("favorites.txt");
    const auto pins = dataFolder.getChildFile ("pinned-tags.json");
    dataFolder.createDirectory();
    favourites.replaceWithText ("kept,");
    pins.replaceWithText (R"({"tags":["bass"]})");

    const juce::SharedResourcePointer<KorPresetList> list;
    waitUntilLoaded (*list);
    int heard = 0;
    // Counts the broadcasts, so that the test can see that holders are told when a change is taken
    // back.
    const TypedListener<void> listener (list->broadcaster, [&heard] { ++heard; });

    // Both files become folders, which can be neither read nor replaced.
    for (const auto& file : { favourites, pins })
    {
        ASSERT_TRUE (file.deleteFile());
        ASSERT_TRUE (file.createDirectory());
    }

    // The worker is held until the changes have been looked at, so that their writes cannot fail first.
    juce::WaitableEvent looked;
    // The job refers to the local event, which must outlive it; waitForJobs below sees to that.
    // The limit of 20 seconds keeps the worker from hanging if the signal is never given.
    list->addJob (std::function<void()> ([&looked] { looked.wait (20000); }));
    list->setFavorite ("mine", true);
    list->pinTag ("lead");
    EXPECT_TRUE (list->isFavorite ("mine")) << "shown at once";
    EXPECT_TRUE (list->isTagPinned ("lead")) << "shown at once";
    looked.signal();
    waitForJobs (*list);
    EXPECT_FALSE (list->isFavorite ("mine"));
    EXPECT_FALSE (list->isTagPinned ("lead"));
    // The broadcast may arrive after the jobs are done, so it is waited for and not checked at
    // once.
    EXPECT_TRUE (waitUntil ([&] { return heard > 0; }));

    // A removal that cannot be written stands when the file cannot be read either: a restart would not find it.
    list->setFavorite ("kept", false);
    list->unpinTag ("bass");
    waitForJobs (*list);
    EXPECT_FALSE (list->isFavorite ("kept"));
    EXPECT_FALSE (list->isTagPinned ("bass"));

    // Quick changes of one preset: only the last one's outcome counts.
    for (const auto& file : { favourites, pins })
    {
        // The paths are folders by now; they are removed and the files put back with their first
        // contents.
        ASSERT_TRUE (file.deleteRecursively());
        ASSERT_TRUE (file.replaceWithText (file == favourites ? "kept," : R"({"tags":["bass"]})"));
    }
    // Three changes of one id are queued together. The outcome of an earlier one must not undo the
    // last, which makes "mine" a favourite.
    list->setFavorite ("mine", true);
    list->setFavorite ("mine", false);
    list->setFavorite ("mine", true);
    list->unpinTag ("bass");
    waitForJobs (*list);
    EXPECT_TRUE (list->isFavorite ("mine"));
    EXPECT_FALSE (list->isTagPinned ("bass"));
    // "kept" was dropped in memory above, but it is back in the file and stays there: a merge
    // changes the one id it was called for and does not write out the whole list.
    EXPECT_EQ (favourites.loadFileAsString(), "kept,mine,");
    EXPECT_FALSE (pins.loadFileAsString().contains ("bass"));
}

TEST (PresetList, TwoHoldersShareOneListAndItsBroadcast)
{
    const juce::SharedResourcePointer<KorPresetList> first, second;
    // Both pointers lead to the same object, so a change made through one is seen and heard
    // through the other.
    EXPECT_EQ (&*first, &*second);
    waitUntilLoaded (*first);

    int heard = 0;
    const TypedListener<void> listener (second->broadcaster, [&heard] { ++heard; });
    first->addPreset (std::make_unique<KorPreset> (makePreset ("Shared")));
    ASSERT_TRUE (waitUntil ([&heard] { return heard > 0; }));
    EXPECT_EQ (second->presets.size(), 1u);
}

TEST (PresetList, APresetWithALongFileNameKeepsItsChangesAcrossARestart)
{
    // A name from a preset pack: 77 three-byte characters and two letters give, with ".preset", 240 bytes.
    const auto fileName = juce::String::repeatedString (juce::String::fromUTF8 ("\xe9\x9f\xb3"), 77) + "ab.preset";
    ASSERT_EQ (fileName.getNumBytesAsUTF8(), 240u);
    const auto file = presetsFolder().getChildFile (fileName);
    const auto pad = makePreset ("Pad", 0.25f);
    writePresetFile (file, pad);

    {
        const juce::SharedResourcePointer<KorPresetList> list;
        waitUntilLoaded (*list);
        // A copy with the same id: adding it saves the existing preset instead of making a new
        // one.
        auto changed = std::make_unique<KorPreset> (*list->getPresetById (pad.id));
        changed->parameters["F1  Cutoff"] = 0.75f;
        list->addPreset (std::move (changed));
        waitForJobs (*list);
    }

    // The first list is gone with its block, so the value below can come from nowhere but the
    // disk.
    const juce::SharedResourcePointer<KorPresetList> restarted;
    waitUntilLoaded (*restarted);
    EXPECT_EQ (restarted->getPresetById (pad.id)->getParameterValue ("F1  Cutoff", 0.0f), 0.75f);
    // The preset must stay in its long-named file and not move to a shorter name made from "Pad".
    EXPECT_EQ (juce::File (restarted->getPresetPath (pad.id)), file);
    EXPECT_EQ (presetFileNames(), juce::StringArray (fileName)) << "no temporary is left";
}

TEST (PresetList, FilesInOtherEncodingsAreReadAsTextAndOnlyRegularFilesAreOpened)
{
    // In Windows-1252 the last letter is a single byte, which is not valid UTF-8, so the reader
    // has to notice this and decode the file differently.
    writeBytes (presetsFolder().getChildFile ("Cafe.preset"), inWindows1252 (presetText (makePreset ("Caf\xc3\xa9"))));

    const auto wide = makePreset (juce::String::fromUTF8 ("Ch\xc5\x93ur").toStdString());
    // The two flags make JUCE write UTF-16 with a byte order mark, a third encoding for the scan
    // to recognise.
    presetsFolder()
        .getChildFile ("Choeur.preset")
        .replaceWithText (juce::String::fromUTF8 (presetText (wide).c_str()), true, true);
    writeBytes (PresetFiles::dataFolder().getChildFile ("pinned-tags.json"),
                inWindows1252 ("{\"tags\":[\"caf\xc3\xa9\"]}"));

#if ! JUCE_WINDOWS
    const auto pipe = presetsFolder().getChildFile ("pipe.preset");
    // Opening a pipe to read blocks until someone opens it to write, and /dev/zero never ends. A
    // scan that opened either could hang, so the type of file must be checked first.
    ASSERT_EQ (mkfifo (pipe.getFullPathName().toRawUTF8(), 0600), 0);
    ASSERT_TRUE (juce::File ("/dev/zero").createSymbolicLink (presetsFolder().getChildFile ("zero.preset"), true));
#endif

    const juce::SharedResourcePointer<KorPresetList> list;
    const auto loaded = waitUntil ([&] { return list->loaded.load(); }, std::chrono::seconds (5));

#if ! JUCE_WINDOWS
    // Opened without blocking, the write end succeeds just when a reader is waiting; closing it
    // again gives that reader its end of file.
    if (! loaded) // let a scan stuck on the pipe see its end, so that the test fails rather than blocks
        ::close (::open (pipe.getFullPathName().toRawUTF8(), O_WRONLY | O_NONBLOCK));
#endif

    ASSERT_TRUE (loaded);
    waitForJobs (*list);

    std::set<std::string> names;

    for (const auto& [id, record] : list->presets)
        names.insert (record->name);

    // The set is compared as a whole, so a record made from the pipe or the device would show up
    // as well.
    EXPECT_EQ (names, (std::set<std::string> { "Caf\xc3\xa9", "Ch\xc5\x93ur" }));
    EXPECT_TRUE (list->isTagPinned ("caf\xc3\xa9"));
}

TEST (PresetList, ASaveThatCannotBeWrittenIsToldAndClearedByOneThatCan)
{
    const auto pad = makePreset ("Pad");
    const auto pack = presetsFolder().getChildFile ("pack");
    writePresetFile (pack.getChildFile ("Pad.preset"), pad);

    const juce::SharedResourcePointer<KorPresetList> list;
    waitUntilLoaded (*list);
    // A preset that was loaded from disk counts as saved before any write.
    EXPECT_TRUE (list->isSaved (pad.id));

    // The pack's folder is replaced by a file: the preset's own file can no longer be written.
    ASSERT_TRUE (pack.deleteRecursively());
    ASSERT_TRUE (pack.replaceWithText ("not a folder"));

    auto changed = std::make_unique<KorPreset> (*list->getPresetById (pad.id));
    changed->author = "Ann";
    list->addPreset (std::move (changed));
    waitForJobs (*list);
    EXPECT_FALSE (list->isSaved (pad.id));

    // Now "pack" is missing altogether, so the next save has to create the folder again before it
    // can write the file.
    ASSERT_TRUE (pack.deleteFile());
    // The list kept the changed record although its write failed, so saving that copy again brings
    // "Ann" to the disk.
    list->addPreset (std::make_unique<KorPreset> (*list->getPresetById (pad.id)));
    waitForJobs (*list);
    EXPECT_TRUE (list->isSaved (pad.id));
    EXPECT_EQ (KorPreset::fromFileText (pack.getChildFile ("Pad.preset").loadFileAsString().toStdString())->author,
               "Ann");
}
