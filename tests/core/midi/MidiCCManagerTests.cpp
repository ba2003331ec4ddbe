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
    FakeProcessor()
    {
        for (auto& value : values)
            value = 0.0f;
    }

    ~FakeProcessor() override { stopControllerDeliveries(); }

    std::optional<float> getParameterValueForCC (int index) override
    {
        if (index < 0 || index >= static_cast<int> (values.size()))
            return std::nullopt;

        return values[static_cast<size_t> (index)].load();
    }

    void setParameterFromCC (int index, float value) override
    {
        values[static_cast<size_t> (index)] = value;
        record ("set " + std::to_string (index) + " " + juce::String (value, 3).toStdString());
    }

    void parameterChangedByCC (int index, float value) override
    {
        EXPECT_TRUE (juce::MessageManager::getInstance()->isThisTheMessageThread());
        hostNotices.push_back ({ index, value });
    }

    void parameterChangeByCCEnded (int index, float before, float after) override
    {
        EXPECT_TRUE (juce::MessageManager::getInstance()->isThisTheMessageThread());
        undoSteps.push_back ({ index, before, after });
    }

    void loadPresetFromCC (int value, int lastCC118) override
    {
        record ("preset " + std::to_string (value) + " " + std::to_string (lastCC118));
    }

    void loadPresetFromNote (int) override {}
    void allSoundOff() override { record ("all sound off"); }

    void record (std::string event)
    {
        const juce::ScopedLock sl (eventLock);
        events.push_back (std::move (event));
    }

    std::vector<std::string> takeEvents()
    {
        const juce::ScopedLock sl (eventLock);
        return std::exchange (events, {});
    }

    struct Notice
    {
        int index;
        float value;
    };

    struct UndoStep
    {
        int index;
        float before, after;
    };

    std::array<std::atomic<float>, 20> values;
    juce::CriticalSection eventLock;
    std::vector<std::string> events;
    std::vector<Notice> hostNotices;
    std::vector<UndoStep> undoSteps;
};

struct RecordingListener : MidiCCManager::Listener
{
    explicit RecordingListener (MidiCCManager& m) : manager (m) { manager.addListener (this); }
    ~RecordingListener() override { manager.removeListener (this); }

    void midiMappingChanged (int learnTarget) override { targets.push_back (learnTarget); }

    MidiCCManager& manager;
    std::vector<int> targets;
};

using Events = std::vector<std::string>;

/** Sends controllers from a thread of its own, as the audio thread does. */
void sendFromAudioThread (MidiCCManager& manager, std::vector<std::pair<int, int>> controllers)
{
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
    listener.targets.clear();

    sendFromAudioThread (processor, { { 7, 127 } });

    EXPECT_EQ (processor.getParameterForCC (3), MidiCCManager::noParameter);
    EXPECT_EQ (processor.getParameterForCC (7), 12);
    EXPECT_EQ (processor.getCCForParameter (12), 7);
    EXPECT_EQ (processor.getLearnTarget(), MidiCCManager::noParameter);
    EXPECT_EQ (processor.takeEvents(), (Events { "set 12 1.000" }));

    EXPECT_TRUE (listener.targets.empty()) << "listeners hear of it on the message thread";
    ASSERT_TRUE (waitUntil ([&] { return ! listener.targets.empty(); }));
    EXPECT_EQ (listener.targets, std::vector<int> { 12 }) << "told the parameter just assigned, once";
}

TEST (MidiCCManager, SomeControllersAreNeverLearned)
{
    FakeProcessor processor;
    processor.setLearnTarget (5);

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

    processor.handleCC (119, 5);
    processor.handleCC (118, 42);
    processor.handleCC (119, 6);
    EXPECT_EQ (processor.takeEvents(), (Events { "preset 5 0", "preset 6 42" }));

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

    processor.setCCMapping (-5, 9);
    EXPECT_EQ (processor.getParameterForCC (9), MidiCCManager::noParameter);

    processor.setCCMapping (2, 10);
    processor.removeParameterMappings (2);
    processor.removeParameterMappings (2);
    EXPECT_EQ (processor.getParameterForCC (10), MidiCCManager::noParameter);
    EXPECT_EQ (listener.targets.size(), 6u) << "every change tells the listeners, also one that changed nothing";
}

TEST (MidiCCManager, UnknownParametersAreIgnored)
{
    FakeProcessor processor;
    processor.setCCMapping (500, 20);
    processor.handleCC (20, 64);
    EXPECT_TRUE (processor.takeEvents().empty());
}

TEST (MidiCCManager, StateListsControllersFromTheHighestDown)
{
    FakeProcessor processor;
    processor.setCCMapping (17, 2);
    processor.setCCMapping (3, 100);

    json state = { { "name", "Init" } };
    processor.writeState (state);
    EXPECT_EQ (state.dump(), R"({"name":"Init","CC100":3,"CC2":17})");

    FakeProcessor restored;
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

    const auto state = json::parse (R"({ "CC5": -7, "CC6": "x", "CC7": 3.9, "CC8": true, "CC9": null, "CC10": [1],
                                         "CC11": 1e30, "CC20": 14, "CC200": 4, "CC05": 4 })");
    processor.readState (state);

    for (const auto& [cc, parameter] :
         { std::pair { 5, -1 }, { 6, -1 }, { 7, 3 }, { 8, 1 }, { 9, -1 }, { 10, -1 }, { 11, -1 }, { 20, 14 } })
        EXPECT_EQ (processor.getParameterForCC (cc), parameter) << "CC" << cc;

    for (int cc = 0; cc < MidiCCManager::numControllers; ++cc)
        EXPECT_EQ (processor.getParameterForCC (cc), cc == 7    ? 3
                                                     : cc == 8  ? 1
                                                     : cc == 20 ? 14
                                                                : MidiCCManager::noParameter)
            << "CC" << cc;
}

TEST (MidiCCManager, TheHostAndTheUndoHistoryHearOfMovesOnTheMessageThread)
{
    FakeProcessor processor;
    processor.values[6] = 0.25f;
    processor.setCCMapping (6, 20);

    sendFromAudioThread (processor, { { 20, 0 }, { 20, 64 }, { 20, 127 } });
    EXPECT_EQ (processor.values[6].load(), 1.0f) << "the sound follows at once";
    EXPECT_TRUE (processor.hostNotices.empty());

    ASSERT_TRUE (waitUntil ([&] { return ! processor.undoSteps.empty(); }));
    ASSERT_EQ (processor.hostNotices.size(), 1u) << "one notice per tick, with the latest value";
    EXPECT_EQ (processor.hostNotices[0].index, 6);
    EXPECT_EQ (processor.hostNotices[0].value, 1.0f);

    ASSERT_EQ (processor.undoSteps.size(), 1u) << "the whole run of moves is one step";
    EXPECT_EQ (processor.undoSteps[0].index, 6);
    EXPECT_EQ (processor.undoSteps[0].before, 0.25f);
    EXPECT_EQ (processor.undoSteps[0].after, 1.0f);

    sendFromAudioThread (processor, { { 20, 0 } });
    ASSERT_TRUE (waitUntil ([&] { return processor.undoSteps.size() == 2; }));
    EXPECT_EQ (processor.undoSteps[1].before, 1.0f) << "the next run starts where the last one ended";
    EXPECT_EQ (processor.undoSteps[1].after, 0.0f);
}

TEST (MidiCCManager, MovesWhileTheMessageThreadDeliversAreNeverLost)
{
    FakeProcessor processor;
    processor.setCCMapping (3, 21);

    std::atomic<bool> done { false };
    std::thread audio (
        [&]
        {
            for (int i = 0; i < 20000; ++i)
                processor.handleCC (21, i % 128);

            processor.handleCC (21, 100);
            done = true;
        });

    while (! done)
        deliverPendingMessages();

    audio.join();
    const auto finalValue = 100.0f / 127.0f;
    ASSERT_TRUE (
        waitUntil ([&] { return ! processor.undoSteps.empty() && processor.undoSteps.back().after == finalValue; }));
    EXPECT_EQ (processor.hostNotices.back().value, finalValue);
}
