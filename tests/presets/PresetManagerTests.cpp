/*
 * Runs a preset manager through saving, loading, tagging, deleting, stepping, selecting and
 * pinning, and checks the result in memory, on disk and in the undo history. The id that
 * addAndWait returns links a preset's record in the list, its place in the filtered view, its
 * selection and its file. Edits show in the list at once, but file work is queued for the list's
 * worker, so tests call waitForJobs before they read the folder. Broadcasts arrive through the
 * message loop, so deliverPendingMessages comes before they are counted.
 */
#include "presets/list/PresetListJobs.h"
#include "tests/presets/TestPresetProcessor.h"

namespace
{
struct PresetManagerTest : testing::Test
{
    // Loading runs in the background. Without this wait a test could add or look up presets before
    // the list is ready.
    void SetUp() override { waitUntilLoaded (*processor->presetList); }

    // Held by pointer so that a test can destroy the processor early and then look at what is left
    // on disk.
    std::unique_ptr<TestPresetProcessor> processor = std::make_unique<TestPresetProcessor>();

    KorPresetList& list() { return *processor->presetList; }

    std::shared_ptr<const KorPreset> stored (const std::string& id) { return list().getPresetById (id); }

    // Parses the file itself instead of asking the list, so it shows what was really written. Call
    // waitForJobs first, or the file may still hold the text from before the edit.
    std::unique_ptr<KorPreset> fileOf (const std::string& id)
    {
        return KorPreset::fromFileText (juce::File (list().getPresetPath (id)).loadFileAsString().toStdString());
    }

    /** Selects exactly these presets. */
    void select (std::initializer_list<std::string> ids)
    {
        // selectPreset adds to the selection, and a preset that was just saved is already
        // selected, so without this call it would stay in the set.
        processor->clearSelection();

        for (const auto& id : ids)
            processor->selectPreset (id);
    }
};

/** Counts the host's notifications of each parameter. */
struct HostNotices : juce::AudioProcessorParameter::Listener
{
    // Copies the parameter pointers, so the destructor takes the listener off exactly the
    // parameters it was put on. The processor must outlive this object.
    explicit HostNotices (TestPresetProcessor& processor) : parameters (processor.presetParams)
    {
        for (auto* parameter : parameters)
            parameter->addListener (this);
    }

    ~HostNotices() override
    {
        for (auto* parameter : parameters)
            parameter->removeListener (this);
    }

    void parameterValueChanged (int, float) override { ++count; }
    void parameterGestureChanged (int, bool) override {}

    std::vector<KorParam*> parameters;
    int count = 0;
};
} // namespace

TEST_F (PresetManagerTest, SavingPadThreeTimesAndClosingAtOnceLeavesThreeFiles)
{
    // There is no wait between the saves, so the second and third need a free name even if the
    // earlier file is not written yet: Pad, then Pad1, then Pad2.
    for (int i = 0; i < 3; ++i)
        processor->addPreset ("Pad");

    // Destroys the manager while saves may still be queued. All three files must exist afterwards,
    // so destruction has to finish the queued writes and not drop them.
    processor.reset();
    EXPECT_EQ (presetFileNames(), juce::StringArray ({ "Pad.preset", "Pad1.preset", "Pad2.preset" }));
}

TEST_F (PresetManagerTest, AddingSavesTheSoundTaggedAsShownAndUndoTakesItBack)
{
    // Names made up only of dashes, or of quotes and a space, are refused like the empty one and
    // leave no undo step. A dash beside a letter is kept, as "a-" shows below.
    for (const auto* refused : { "", "---", "' '" })
    {
        processor->addPreset (refused);
        EXPECT_FALSE (processor->undo.canUndo()) << refused;
    }

    processor->defaultAuthor = "Ann";
    processor->presetFilter.includeTags = { "bass", "warm" };
    processor->set ("F1  Cutoff", 0.25f);
    const auto id = processor->addAndWait ("a-");

    const auto record = stored (id);
    EXPECT_EQ (record->name, "a-");
    EXPECT_EQ (record->author, "Ann");
    // The two tags the filter includes are given to the new preset, so it stays in the view it was
    // saved from. "mypresets" comes on top without being asked for.
    EXPECT_EQ (record->tags, (std::unordered_set<std::string> { "mypresets", "bass", "warm" }));
    EXPECT_EQ (record->getParameterValue ("F1  Cutoff", 0.0f), 0.25f);
    EXPECT_TRUE (processor->isSelected (id));
    EXPECT_TRUE (processor->isCurrentPreset (id));
    EXPECT_EQ (processor->undo.getUndoDescription(), "Add Preset");
    EXPECT_EQ (fileOf (id)->author, "Ann");

    // Undo takes the preset out of the list and the selection and moves its file to the trash, so
    // the sound can still be recovered.
    processor->undo.undo();
    waitForJobs (list());
    EXPECT_FALSE (list().containsPreset (id));
    EXPECT_FALSE (processor->isSelected (id));
    EXPECT_TRUE (presetFileNames().isEmpty());
    EXPECT_TRUE (trashFolder().getChildFile ("a-.preset").existsAsFile());

    // Redo brings the file back under its plain name; the copy in the trash does not lead to a
    // numbered one.
    processor->undo.redo();
    waitForJobs (list());
    EXPECT_EQ (presetFileNames(), juce::StringArray ({ "a-.preset" }));
}

TEST_F (PresetManagerTest, UndoingALoadBringsBackUnsavedChangesAndTheHostHearsEachChangeOnce)
{
    const auto& init = *list().initPreset;
    EXPECT_EQ (init.getParameterValue ("F1  Cutoff", 0.0f), 1.0f);
    EXPECT_EQ (init.getParameterValue (" Main Out", 0.0f), 0.75f);
    EXPECT_EQ (init.getParameterValue (" Wet", 0.0f), 1.0f);

    // Three values that differ from Init's, the rest as Init has them.
    for (const auto& id : TestPresetProcessor::parameterIds)
        processor->set (id, init.getParameterValue (id, 0.5f));

    processor->set ("F1  Cutoff", 0.1f);
    processor->set ("F2  Cutoff", 0.2f);
    processor->set (" Wet", 0.3f);
    const auto edited = processor->getCurrentPresetId();

    // Created after the edits above, so that only the load is counted.
    HostNotices notices (*processor);
    processor->loadPreset (init);
    EXPECT_EQ (processor->valueOf ("F1  Cutoff"), 1.0f);
    // Waiting for three alone would miss a repeated notice. Delivering the remaining messages
    // first lets a fourth one arrive and fail the exact check.
    ASSERT_TRUE (waitUntil ([&] { return notices.count >= 3; }));
    deliverPendingMessages();
    EXPECT_EQ (notices.count, 3);

    // The values come from the sound as it was just before the load, which was never saved, so
    // undo cannot rely on a stored preset.
    processor->undo.undo();
    EXPECT_EQ (processor->valueOf ("F1  Cutoff"), 0.1f);
    EXPECT_EQ (processor->valueOf (" Wet"), 0.3f);
    EXPECT_EQ (processor->getCurrentPresetId(), edited);
}

TEST_F (PresetManagerTest, TaggingAfterAnUndoneLoadKeepsTheStoredPreset)
{
    processor->set ("F1  Cutoff", 0.2f);
    processor->defaultAuthor = "Ann";
    const auto a = processor->addAndWait ("A");
    processor->setPresetDescription (a, "Warm");
    waitForJobs (list());

    processor->set ("F1  Cutoff", 0.9f); // changed, not saved
    const auto b = processor->addAndWait ("B");
    // Prepares the state to be tested: A is stored with 0.2 but sounds at 0.7 when B is loaded, so
    // undoing that load makes A current with 0.7.
    processor->loadPreset (*stored (a));
    processor->set ("F1  Cutoff", 0.7f);
    processor->loadPreset (*stored (b));
    processor->undo.undo(); // A's name and id, with the unsaved sound
    ASSERT_TRUE (processor->isCurrentPreset (a));

    processor->addTagToCurrentPreset ("Dark");
    waitForJobs (list());

    // 0.2 and not 0.7: tagging changes the stored record and must not save the live sound along
    // with it. Author and description stay too, and "Dark" is stored in lower case.
    const auto file = fileOf (a);
    EXPECT_EQ (file->getParameterValue ("F1  Cutoff", 0.0f), 0.2f);
    EXPECT_EQ (file->author, "Ann");
    EXPECT_EQ (file->description, "Warm");
    EXPECT_EQ (file->tags, (std::unordered_set<std::string> { "mypresets", "dark" }));

    // Takes back the tag alone. The description was set in an earlier step and has to survive.
    processor->undo.undo();
    waitForJobs (list());
    EXPECT_EQ (fileOf (a)->tags, (std::unordered_set<std::string> { "mypresets" }));
    EXPECT_EQ (fileOf (a)->description, "Warm");
}

TEST_F (PresetManagerTest, EditingAPresetTheListDoesNotHoldDoesNothing)
{
    // The first three calls name presets that are not in the list. The default preset is refused
    // as well, because the list does not count it among its own. None may leave an undo step or a
    // file.
    processor->addTagToPreset (KorPreset ("Elsewhere"), "x");
    processor->renamePreset ("nobody", "Name");
    processor->overwritePreset (KorPreset ("Elsewhere"), KorPreset ("Other"));
    processor->addTagToPreset (*list().defaultPreset, "x");
    EXPECT_FALSE (processor->undo.canUndo());
    waitForJobs (list());
    EXPECT_TRUE (presetFileNames().isEmpty());
}

TEST_F (PresetManagerTest, RenamingMovesTheFileAndUndoMovesItBack)
{
    const auto id = processor->addAndWait ("Pad");
    // The id stays the same through the rename and its undo; only the name and the file change.
    // The current preset's name has to follow, or the display would differ from the list.
    processor->renamePreset (id, "Warm Pad");
    waitForJobs (list());
    EXPECT_EQ (presetFileNames(), juce::StringArray ({ "Warm Pad.preset" }));
    EXPECT_EQ (processor->getCurrentPreset().name, "Warm Pad");

    processor->undo.undo();
    waitForJobs (list());
    EXPECT_EQ (presetFileNames(), juce::StringArray ({ "Pad.preset" }));
    EXPECT_EQ (stored (id)->name, "Pad");
}

TEST_F (PresetManagerTest, DeletingTheCurrentPresetLoadsTheNextInOneStep)
{
    processor->set ("F1  Cutoff", 0.1f);
    const auto a = processor->addAndWait ("A");
    processor->set ("F1  Cutoff", 0.2f);
    const auto b = processor->addAndWait ("B");
    // Which preset is loaded after a deletion depends on the order of the view, so that order is
    // made certain first.
    ASSERT_EQ (processor->presetFilter.presetIds, (std::vector<std::string> { a, b }));

    // B is last in the view, so there is nothing after it and A is loaded, with its 0.1 in place
    // of B's 0.2.
    select ({ b });
    processor->deleteSelectedPresets();
    waitForJobs (list());
    EXPECT_TRUE (processor->isCurrentPreset (a));
    EXPECT_EQ (processor->valueOf ("F1  Cutoff"), 0.1f);
    EXPECT_EQ (presetFileNames(), juce::StringArray ({ "A.preset" }));

    // With A gone the view is empty, and the default preset is loaded instead.
    select ({ a });
    processor->deleteSelectedPresets();
    waitForJobs (list());
    EXPECT_TRUE (processor->isCurrentPreset (list().defaultPreset->id));

    // A single undo restores both the file and the current preset, so the deletion and the load
    // that follows it must share one transaction.
    processor->undo.undo();
    waitForJobs (list());
    EXPECT_TRUE (processor->isCurrentPreset (a));
    EXPECT_EQ (presetFileNames(), juce::StringArray ({ "A.preset" }));

    // Deleting an id the list does not hold must not trigger the load of a neighbour: A stays
    // current.
    select ({ "unknown" });
    processor->deleteSelectedPresets();
    EXPECT_FALSE (list().containsPreset (list().defaultPreset->id));
    EXPECT_TRUE (processor->isCurrentPreset (a));
}

TEST_F (PresetManagerTest, DeletingTwoPresetsLoadsNothing)
{
    const auto a = processor->addAndWait ("A");
    const auto b = processor->addAndWait ("B");
    select ({ a, b });
    processor->deleteSelectedPresets();
    waitForJobs (list());
    // B was saved last and stays current although the list no longer holds it. Only the deletion
    // of a single preset moves on to a neighbour.
    EXPECT_TRUE (processor->isCurrentPreset (b));
    EXPECT_TRUE (list().presets.empty());
    EXPECT_TRUE (processor->selectedPresets.empty());
}

TEST_F (PresetManagerTest, NextAndPreviousWrapAndStepOverForeignPresets)
{
    const auto a = processor->addAndWait ("A");
    const auto b = processor->addAndWait ("B");

    // The name sorts between B and C, which puts the preset in the middle of the view. Its other
    // softwareId makes it one that cannot be loaded, so stepping has to pass over it.
    auto foreign = std::make_unique<KorPreset> ("Bb");
    foreign->softwareId = "Other";
    // Taken before the move below, after which the pointer is null.
    const auto f = foreign->id;
    list().addPreset (std::move (foreign));
    const auto c = processor->addAndWait ("C");
    ASSERT_EQ (processor->presetFilter.presetIds, (std::vector<std::string> { a, b, f, c }));

    // Each row holds the starting id, the direction and the id expected. An id that is not in the
    // view has no neighbours, so both directions lead to the first preset, A.
    for (const auto& [from, forward, expected] : std::initializer_list<std::tuple<std::string, bool, std::string>> {
             { c, true, a },      // last to first
             { a, false, c },     // first to last
             { b, true, c },      // over the foreign preset
             { c, false, b },     // and back over it
             { "gone", true, a }, // not in the view
             { "gone", false, a },
         })
    {
        // Sets the starting point by id alone, so a row does not depend on where the one before it
        // ended.
        auto current = processor->getCurrentPreset();
        current.id = from;
        processor->setCurrentPreset (current);

        if (forward)
            processor->loadNextPreset();
        else
            processor->loadPreviousPreset();

        EXPECT_EQ (processor->getCurrentPresetId(), expected) << from << (forward ? " next" : " previous");
    }

    // With an empty view there is nothing to step to, and the default preset is loaded.
    processor->presetFilter.setSearchText ("nothing matches");
    processor->loadNextPreset();
    EXPECT_TRUE (processor->isCurrentPreset (list().defaultPreset->id));
}

TEST_F (PresetManagerTest, TaggingTheSelectionChangesOnlyEditablePresetsWithoutTheTag)
{
    const auto a = processor->addAndWait ("A");
    const auto b = processor->addAndWait ("B");
    // B gets the tag in a step of its own, so of the three presets selected below only A can
    // change: B has the tag and the third is not editable.
    processor->addTagToPreset (*stored (b), "bass");

    auto locked = std::make_unique<KorPreset> ("Locked");
    locked->editable = false;
    const auto l = locked->id;
    list().insertOrReplace (std::move (locked));
    waitForJobs (list());

    select ({ a, b, l });
    processor->addTagToSelectedPresets ("bass");
    EXPECT_EQ (processor->undo.getUndoDescription(), "Add tag to selected presets");
    // One action for three selected presets: those that are skipped must not add empty ones.
    EXPECT_EQ (processor->undo.getNumActionsInCurrentTransaction(), 1);
    EXPECT_TRUE (stored (a)->tags.count ("bass"));
    EXPECT_FALSE (stored (l)->tags.count ("bass"));

    // B keeps its tag, because it was there before the group edit.
    processor->undo.undo();
    EXPECT_FALSE (stored (a)->tags.count ("bass"));
    EXPECT_TRUE (stored (b)->tags.count ("bass"));
}

TEST_F (PresetManagerTest, RemovingATagThePresetLacksStillStampsIt)
{
    const auto id = processor->addAndWait ("Pad");
    auto older = *stored (id);
    // Dates the stored copy far back. A preset saved a moment ago could carry the same second as
    // the edit, and the new stamp would not show.
    toLocalTime (1'600'000'000, older.dateModified);
    list().insertOrReplace (std::make_unique<KorPreset> (older));

    // Nothing is removed, yet the record is still overwritten: it gets a new date and an undo
    // step, and undo brings the old date back.
    processor->removeTagFromPreset (*stored (id), "absent");
    EXPECT_EQ (processor->undo.getUndoDescription(), "Overwrite Preset");
    EXPECT_GT (toSecondsSinceEpoch (stored (id)->dateModified), 1'600'000'000);

    processor->undo.undo();
    EXPECT_EQ (toSecondsSinceEpoch (stored (id)->dateModified), 1'600'000'000);
}

TEST_F (PresetManagerTest, RangeSelectionFollowsTheViewFromTheAnchor)
{
    std::vector<std::string> ids;

    for (const auto* name : { "A", "B", "C", "D", "E", "F", "G", "H" })
        ids.push_back (processor->addAndWait (name));

    ASSERT_EQ (processor->presetFilter.presetIds, ids);
    select ({ ids[5] });
    // From F back to C: the anchor stays first in the order, then C, D and E follow in view order,
    // not in the direction of the selection.
    processor->selectRangeTo (ids[2]);
    EXPECT_EQ (processor->selectionOrder, (std::vector<std::string> { ids[5], ids[2], ids[3], ids[4] }));

    // Extends to H without dropping the earlier range: F, C, D and E are joined by G and H, which
    // makes six.
    processor->selectRangeTo (ids[7]);
    EXPECT_EQ (processor->selectedPresets.size(), 6u);
    EXPECT_EQ (processor->selectionOrder.back(), ids[7]);

    // An anchor that is not in the view gives no range, so only the target is added.
    select ({ "filtered out" });
    processor->selectRangeTo (ids[1]);
    EXPECT_EQ (processor->selectionOrder, (std::vector<std::string> { "filtered out", ids[1] }));

    // A new search text leaves nothing selected, neither the unknown id nor B.
    processor->presetFilter.setSearchText ("a");
    deliverPendingMessages();
    EXPECT_TRUE (processor->selectedPresets.empty());
}

TEST_F (PresetManagerTest, FavouritingTheCurrentPresetAnnouncesIt)
{
    const auto other = processor->addAndWait ("Other");
    const auto current = processor->addAndWait ("Current");
    int announcements = 0;
    // Added after both saves have delivered their broadcasts, so the count starts from the
    // favourites alone.
    const TypedListener<void> listener (processor->presetBroadcaster, [&] { ++announcements; });

    processor->addFavorite (other);
    deliverPendingMessages();
    EXPECT_EQ (announcements, 0);

    processor->addFavorite (current);
    deliverPendingMessages();
    EXPECT_EQ (announcements, 1);
    EXPECT_TRUE (processor->isFavorite (current));

    waitForJobs (list());
    // A comma follows every id, the last one included, so each is looked for together with its
    // comma.
    const auto onDisk = PresetFiles::dataFolder().getChildFile ("favorites.txt").loadFileAsString();
    EXPECT_TRUE (onDisk.contains (other + ",") && onDisk.contains (current + ","));
}

TEST_F (PresetManagerTest, PinsAreUndoableAndTheFileFollowsTheSet)
{
    const auto file = PresetFiles::dataFolder().getChildFile ("pinned-tags.json");
    // Compares the file with the expected text and with the text made from the tags in memory, so
    // the two cannot drift apart. Tags are written in sorted order: "bass" comes first although
    // "lead" was pinned first.
    const auto check = [&] (const char* expected)
    {
        waitForJobs (list());
        EXPECT_EQ (file.loadFileAsString(), expected);
        EXPECT_EQ (PresetListFiles::writePinnedTags (list().getPinnedTags()), expected);
    };

    processor->pinTag ("lead");
    processor->pinTag ("bass");
    check (R"({"tags":["bass","lead"]})");
    processor->unpinTag ("lead");
    check (R"({"tags":["bass"]})");
    // Each pin or unpin is its own step. The first undo brings "lead" back, the second takes
    // "bass" away, and the redo pins "bass" again.
    processor->undo.undo();
    check (R"({"tags":["bass","lead"]})");
    processor->undo.undo();
    check (R"({"tags":["lead"]})");
    processor->undo.redo();
    check (R"({"tags":["bass","lead"]})");
}

TEST (PresetExportChooser, ProposesALegalZipFileOnTheDesktop)
{
    const auto desktop = juce::File::getSpecialLocation (juce::File::userDesktopDirectory);

    // The dot in "Lead 1.5" is part of the name and not an extension to replace. Path parts are
    // dropped so that the file stays on the desktop, and a name with nothing usable left becomes
    // "Preset".
    for (const auto& [name, fileName] : std::initializer_list<std::pair<std::string, juce::String>> {
             { "Pad", "Pad.zip" }, { "Lead 1.5", "Lead 1.5.zip" }, { "../../x", "x.zip" }, { "~", "Preset.zip" } })
    {
        const auto file = KorPresetManager::exportStartFile (name);
        EXPECT_EQ (file.getParentDirectory(), desktop) << name;
        EXPECT_EQ (file.getFileName(), fileName) << name;
    }
}
