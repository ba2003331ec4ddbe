/*
 * Drives MidiCCManager through a derived fake whose overrides log their calls as short texts, so
 * that order and values are compared in one step. Controllers go in through handleCC, either
 * directly or from a second thread, and the mapping is read back from both sides, by controller
 * and by parameter. A change made on the test's own thread reaches listeners at once, while a
 * mapping learned on the other thread reaches them later, so that test has to wait on the message
 * loop.
 */
#include "core/midi/MidiCCManager.h"
#include "tests/support/MessageLoop.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace
{
/** A processor with a few parameters, which writes down what reaches it. */
struct FakeProcessor : MidiCCManager
{
    // Three decimals are enough to compare as text: a controller value of 127 arrives as 1.0 and
    // is logged as 1.000.
    void setParameterFromCC (int index, float value) override
    {
        record ("set " + std::to_string (index) + " " + juce::String (value, 3).toStdString());
    }

    void loadPresetFromCC (int value, int lastCC118) override
    {
        record ("preset " + std::to_string (value) + " " + std::to_string (lastCC118));
    }

    // Logs nothing, so the event lists below say nothing about presets chosen by notes.
    void loadPresetFromNote (int) override {}
    void allSoundOff() override { record ("all sound off"); }

    void record (std::string event)
    {
        // Events can come from the thread that sendFromAudioThread starts while the log belongs to
        // the test's thread, so writing and taking both hold this lock.
        const juce::ScopedLock sl (eventLock);
        events.push_back (std::move (event));
    }

    std::vector<std::string> takeEvents()
    {
        const juce::ScopedLock sl (eventLock);
        // Leaves the log empty, so a second call in the same test returns just what happened since
        // the first.
        return std::exchange (events, {});
    }

    juce::CriticalSection eventLock;
    std::vector<std::string> events;
};

struct RecordingListener : MidiCCManager::Listener
{
    // Registered for exactly its own lifetime. Declare it after the manager, so that it is
    // destroyed first and can still remove itself.
    explicit RecordingListener (MidiCCManager& m) : manager (m) { manager.addListener (this); }
    ~RecordingListener() override { manager.removeListener (this); }

    void learnTargetChanged (int learnTarget) override { targets.push_back (learnTarget); }

    MidiCCManager& manager;
    std::vector<int> targets;
};

using Events = std::vector<std::string>;

/** Sends controllers from a thread of its own, as the audio thread does. */
void sendFromAudioThread (MidiCCManager& manager, std::vector<std::pair<int, int>> controllers)
{
    // Joining before the return keeps the captured references valid and means every controller has
    // been handled when the caller makes its checks.
    std::thread (
        [&]
        {
            for (const auto& [cc, value] : controllers)
                manager.handleCC (cc, value);
        })
        .join();
}
} // namespace

TEST (MidiCCManager, ALearnedControllerTakesOverAndMovesItsParameterAtOnce)
{
    FakeProcessor processor;
    RecordingListener listener (processor);
    processor.setCCMapping (12, 3);
    processor.setLearnTarget (12);
    // Drops what the setup above told the listener, so the list shows just the effect of learning.
    listener.targets.clear();

    // Controller 7 is learned for parameter 12, which takes it away from controller 3. The same
    // message also sets the parameter, to 127 / 127 = 1.0.
    sendFromAudioThread (processor, { { 7, 127 } });

    EXPECT_EQ (processor.getParameterForCC (3), MidiCCManager::noParameter);
    EXPECT_EQ (processor.getParameterForCC (7), 12);
    EXPECT_EQ (processor.getCCForParameter (12), 7);
    EXPECT_EQ (processor.getLearnTarget(), MidiCCManager::noParameter);
    EXPECT_EQ (processor.takeEvents(), (Events { "set 12 1.000" }));

    // Has to come before waitUntil, which lets the pending notification through.
    EXPECT_TRUE (listener.targets.empty()) << "listeners hear of it on the message thread";
    ASSERT_TRUE (waitUntil ([&] { return ! listener.targets.empty(); }));
    EXPECT_EQ (listener.targets, std::vector<int> { 12 }) << "told the parameter just assigned, once";
}

TEST (MidiCCManager, SomeControllersAreNeverLearned)
{
    FakeProcessor processor;
    processor.setLearnTarget (5);

    // Sent while learning is armed: one of these being learned would use up the target 5, and
    // controller 1 below would then find nothing to take.
    sendFromAudioThread (processor, { { 0, 1 }, { 64, 127 }, { 118, 3 }, { 120, 0 }, { 127, 9 } });

    EXPECT_EQ (processor.getLearnTarget(), 5) << "learning stays armed";
    for (const auto cc : { 0, 64, 118, 120, 127 })
        EXPECT_EQ (processor.getParameterForCC (cc), MidiCCManager::noParameter) << cc;

    processor.handleCC (1, 64);
    EXPECT_EQ (processor.getParameterForCC (1), 5);
}

TEST (MidiCCManager, FixedControllersStoreRecallAndSilence)
{
    FakeProcessor processor;

    // 119 asks for a preset and passes along the last value of 118, which is 0 until one arrives.
    // 118 by itself logs nothing, so the second text ends in 42.
    processor.handleCC (119, 5);
    processor.handleCC (118, 42);
    processor.handleCC (119, 6);
    EXPECT_EQ (processor.takeEvents(), (Events { "preset 5 0", "preset 6 42" }));

    // The parameter comes first and the controller second: parameter 4 is put on controller 120.
    processor.setCCMapping (4, 120);
    processor.handleCC (120, 127);
    EXPECT_EQ (processor.takeEvents(), (Events { "set 4 1.000", "all sound off" }))
        << "an assigned 120 moves its parameter first";
}

TEST (MidiCCManager, EachParameterHasAtMostOneController)
{
    FakeProcessor processor;
    RecordingListener listener (processor);

    processor.setCCMapping (8, 3);
    processor.setCCMapping (8, 9);
    EXPECT_EQ (processor.getParameterForCC (3), MidiCCManager::noParameter);
    EXPECT_EQ (processor.getParameterForCC (9), 8);

    // A negative parameter index clears the controller, here taking 9 away from parameter 8.
    processor.setCCMapping (-5, 9);
    EXPECT_EQ (processor.getParameterForCC (9), MidiCCManager::noParameter);

    processor.setCCMapping (2, 10);
    processor.removeParameterMappings (2);
    processor.removeParameterMappings (2);
    EXPECT_EQ (processor.getParameterForCC (10), MidiCCManager::noParameter);
    // Four calls of setCCMapping and two of removeParameterMappings make six. Moving parameter 8
    // from controller 3 to 9 touches two controllers but counts once.
    EXPECT_EQ (listener.targets.size(), 6u) << "every change tells the listeners, also one that changed nothing";
}

TEST (MidiCCManager, StateListsControllersFromTheHighestDown)
{
    FakeProcessor processor;
    processor.setCCMapping (17, 2);
    processor.setCCMapping (3, 100);

    // Starts with a member of its own, to show that writeState adds to the object and leaves the
    // rest in place.
    json state = { { "name", "Init" } };
    processor.writeState (state);
    EXPECT_EQ (state.dump(), R"({"name":"Init","CC100":3,"CC2":17})");

    FakeProcessor restored;
    // Controller 50 is missing from the state, so reading must clear it: a state replaces the
    // mapping and is not merged into it.
    restored.setCCMapping (9, 50);
    restored.readState (state);
    EXPECT_EQ (restored.getParameterForCC (2), 17);
    EXPECT_EQ (restored.getParameterForCC (100), 3);
    EXPECT_EQ (restored.getParameterForCC (50), MidiCCManager::noParameter);
}

TEST (MidiCCManager, ReadingAStateSkipsWhatIsNoParameterIndex)
{
    FakeProcessor processor;
    processor.setCCMapping (1, 1);
    processor.readState (json::array ({ 1, 2 }));
    EXPECT_EQ (processor.getParameterForCC (1), MidiCCManager::noParameter) << "a state that is no object clears all";

    // A fraction is cut to 3 and true counts as 1, while negative numbers, text, null, arrays and
    // a number too large for an int leave the controller free. CC200 is out of range, and CC05 is
    // not another way to write CC5.
    const auto state = json::parse (R"({ "CC5": -7, "CC6": "x", "CC7": 3.9, "CC8": true, "CC9": null, "CC10": [1],
                                         "CC11": 1e30, "CC20": 14, "CC200": 4, "CC05": 4 })");
    processor.readState (state);

    for (const auto& [cc, parameter] :
         { std::pair { 5, -1 }, { 6, -1 }, { 7, 3 }, { 8, 1 }, { 9, -1 }, { 10, -1 }, { 11, -1 }, { 20, 14 } })
        EXPECT_EQ (processor.getParameterForCC (cc), parameter) << "CC" << cc;

    // Goes over all controllers, so a parameter 4 from CC200 or CC05 would show up wherever it had
    // landed.
    for (int cc = 0; cc < MidiCCManager::numControllers; ++cc)
        EXPECT_EQ (processor.getParameterForCC (cc), cc == 7    ? 3
                                                     : cc == 8  ? 1
                                                     : cc == 20 ? 14
                                                                : MidiCCManager::noParameter)
            << "CC" << cc;
}
