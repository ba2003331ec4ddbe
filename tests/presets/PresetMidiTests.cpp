/*
 * Checks how controller and note numbers are tied to presets, how these ties and the parameter
 * locks pass through the saved state, and how a number recalls a preset. Two maps, from number to
 * preset and back, must mirror each other after each change. A recall sets the parameter values at
 * once on the calling thread; the current preset follows later on the message thread, so the tests
 * check before and after the message loop has run.
 */
#include "tests/presets/TestPresetProcessor.h"

namespace
{
struct PresetMidiTest : testing::Test
{
    void SetUp() override { waitUntilLoaded (*processor->presetList); }

    std::unique_ptr<TestPresetProcessor> processor = std::make_unique<TestPresetProcessor>();
};
} // namespace

TEST_F (PresetMidiTest, ANumberNamesOnePresetAndAPresetHasOneNumber)
{
    processor->assignPresetToCC ("a", 5);
    // Number 5 passes from "a" to "b", and "a" then reports -1, which means no number.
    processor->assignPresetToCC ("b", 5);
    EXPECT_EQ (processor->getPresetCC ("b"), 5);
    EXPECT_EQ (processor->getPresetCC ("a"), -1);

    // Moving "b" to 7 must also free 5. An entry left in either map would recall a preset by a
    // number it no longer has.
    processor->assignPresetToCC ("b", 7);
    EXPECT_EQ (processor->ccToPreset, (std::unordered_map<int, std::string> { { 7, "b" } }));
    EXPECT_EQ (processor->presetToCC, (std::unordered_map<std::string, int> { { "b", 7 } }));

    processor->assignPresetToNote ("b", 60);
    EXPECT_EQ (processor->getPresetCC ("b"), 7);
    EXPECT_TRUE (processor->presetHasMidiNote ("b"));

    // The assignments above may have broadcasts waiting; they are delivered first so that they do
    // not enter the count.
    deliverPendingMessages();
    int announcements = 0;
    const TypedListener<void> listener (processor->presetBroadcaster, [&] { ++announcements; });
    // The false flag keeps a real removal quiet. The next call asks for an announcement but
    // removes nothing, so it must stay quiet too.
    processor->removePresetCCAssignment ("b", false);
    processor->removePresetNoteAssignment ("nobody", true);
    deliverPendingMessages();
    EXPECT_EQ (announcements, 0);
    EXPECT_FALSE (processor->presetHasMidiCC ("b"));
}

TEST_F (PresetMidiTest, AssignmentsTravelInTheSavedStateAndMalformedPairsAreSkipped)
{
    processor->assignPresetToCC ("a", 3);
    processor->assignPresetToNote ("b", 64);
    json state = json::object();
    processor->writeMidiAssignments (state);
    EXPECT_EQ (dumpJson (state), R"({"presetMIDIAssignments":{"cc":[[3,"a"]],"note":[[64,"b"]]}})");

    // In a state the first pair for a number wins, so "y" is dropped, whereas a later call to
    // assignPresetToCC takes the number over. 4.9 is cut to 4 and true counts as 1. Entries that
    // are no pair, have a number in quotes or an id that is no string are skipped, and a "note"
    // that is no array gives no notes.
    const auto restored = *parseBoundedJson (R"({"presetMIDIAssignments": {"cc": [[3, "x"], [3, "y"], [4.9, "z"],
        [true, "t"], "junk", [5], ["6", "s"], [7, 8]], "note": 3}})");
    processor->readMidiAssignments (restored);
    EXPECT_EQ (processor->ccToPreset, (std::unordered_map<int, std::string> { { 3, "x" }, { 4, "z" }, { 1, "t" } }));
    EXPECT_EQ (processor->getPresetCC ("y"), -1);
    EXPECT_TRUE (processor->noteToPreset.empty());

    // A state without the key clears the assignments; they are not kept from before.
    processor->readMidiAssignments (json::object());
    EXPECT_TRUE (processor->ccToPreset.empty() && processor->presetToCC.empty());
}

TEST_F (PresetMidiTest, LocksAreWrittenAndAStateOnlyEverAddsThem)
{
    processor->parameter ("F1  Cutoff").setLocked (true);
    json state = json::object();
    processor->writeLockState (state);
    EXPECT_EQ (dumpJson (state), R"({"Lock-F1  Cutoff":true})");

    // The key alone locks, even with the value 0, and a name that fits no parameter is ignored.
    // The cutoff stays locked although this state does not mention it.
    processor->readLockState (*parseBoundedJson (R"({"Lock- Wet": 0, "Lock-Nothing": true})"));
    EXPECT_TRUE (processor->parameter (" Wet").isLocked());
    EXPECT_TRUE (processor->parameter ("F1  Cutoff").isLocked());
    EXPECT_FALSE (processor->parameter ("F2  Cutoff").isLocked());
}

TEST_F (PresetMidiTest, ControllerRecallLoadsTheAssignedPresetAndKeepsLockedParameters)
{
    processor->set ("F1  Cutoff", 0.9f);
    processor->set (" Wet", 0.8f);
    const auto id = processor->addAndWait ("Recalled");
    // Moves the sound away from the saved one, so that the recall has something to change.
    processor->loadPreset (*processor->presetList->initPreset);

    processor->readMidiAssignments (*parseBoundedJson (R"({"presetMIDIAssignments": {"cc": [[5, ")" + id + R"("]]}})"));
    processor->parameter (" Wet").setLocked (true);
    processor->set (" Wet", 0.1f);

    // 6 has no preset, and 5 is assigned as a controller, not as a note.
    EXPECT_FALSE (processor->recallPresetFromCC (6));
    EXPECT_FALSE (processor->recallPresetFromNote (5));

    // On the audio thread the values change at once; the rest follows on the message thread.
    std::atomic<bool> recalled { false };
    // Joining before the checks, without running the message loop, proves that the values were set
    // by the recall itself. The locked parameter keeps 0.1 and does not take the stored 0.8.
    std::thread audio ([&] { recalled = processor->recallPresetFromCC (5); });
    audio.join();
    EXPECT_TRUE (recalled);
    EXPECT_EQ (processor->valueOf ("F1  Cutoff"), 0.9f);
    EXPECT_EQ (processor->valueOf (" Wet"), 0.1f);

    // Automation that follows the recall before the message thread catches up stays.
    processor->parameter ("F1  Cutoff").setValue (0.3f);
    // The preset becomes current only when the message loop runs. That later part must not write
    // the values again, or the 0.3 would go back to 0.9.
    ASSERT_TRUE (waitUntil ([&] { return processor->isCurrentPreset (id); }));
    deliverPendingMessages();
    EXPECT_EQ (processor->valueOf ("F1  Cutoff"), 0.3f);
    EXPECT_EQ (processor->valueOf (" Wet"), 0.1f);
    // The recall adds no undo step of its own kind: the history is empty or still ends with "Load
    // Preset".
    EXPECT_FALSE (processor->undo.canUndo() && processor->undo.getUndoDescription() != "Load Preset");
}

TEST_F (PresetMidiTest, RecallFollowsTheStoredPresetAndIgnoresPresetsNotLoaded)
{
    processor->set ("F1  Cutoff", 0.2f);
    const auto id = processor->addAndWait ("Changing");
    processor->assignPresetToNote (id, 60);
    processor->assignPresetToNote ("not loaded", 61);

    // Overwrite the stored preset with a new sound: the recall must use the new one.
    processor->set ("F1  Cutoff", 0.6f);
    // The snapshot takes the live 0.6 under the same id, and copyInfoFrom carries over the stored
    // preset's details.
    auto snapshot = processor->createPresetSnapshot ("Changing", id);
    snapshot->copyInfoFrom (*processor->presetList->getPresetById (id));
    processor->overwritePreset (*processor->presetList->getPresetById (id), *snapshot);
    deliverPendingMessages();

    // Neither the old 0.2 nor the new 0.6, so the check below can pass only through the recall.
    processor->set ("F1  Cutoff", 0.0f);
    EXPECT_TRUE (processor->recallPresetFromNote (60));
    EXPECT_EQ (processor->valueOf ("F1  Cutoff"), 0.6f);
    // 61 is assigned, but the list holds no such preset. 200 lies beyond MIDI's highest note, 127,
    // and must simply return false.
    EXPECT_FALSE (processor->recallPresetFromNote (61));
    EXPECT_FALSE (processor->recallPresetFromNote (200));
}
