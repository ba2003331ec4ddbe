#include "core/util/BoundedJson.h"
#include "tests/core/processor/ProcessorFixture.h"
#include "tests/presets/PresetTestSupport.h"

#include <atomic>
#include <set>
#include <thread>

namespace
{
juce::MemoryBlock stateOf (SondrelAudioProcessor& processor)
{
    juce::MemoryBlock block;
    processor.getStateInformation (block);
    return block;
}

json parse (const juce::MemoryBlock& block)
{
    auto parsed = parseBoundedJson (std::string_view (static_cast<const char*> (block.getData()), block.getSize()));
    EXPECT_TRUE (parsed.has_value());
    return parsed.value_or (json());
}

void restore (SondrelAudioProcessor& processor, const json& root)
{
    const auto text = dumpJson (root, 4);
    processor.setStateInformation (text.data(), (int) text.size());
}

/** The state of a sound with its own preset name, meta-knob name and cutoff. */
json namedState (const std::string& name, const juce::String& knobName, double cutoff)
{
    PreparedProcessor source;
    PreparedProcessor::set (*source.params().filter[1].cutoff, cutoff);
    source.params().setMetaKnobName (3, knobName);

    auto record = source.processor.getCurrentPreset();
    record.name = name;
    record.id = name + " id";
    source.processor.setCurrentPreset (record);
    return parse (stateOf (source.processor));
}
} // namespace

TEST (SavedState, AFreshStateIsNamedInitIndentedByFourAndEndsInOneNul)
{
    PreparedProcessor p;
    const auto block = stateOf (p.processor);
    const auto* bytes = static_cast<const char*> (block.getData());

    ASSERT_GT (block.getSize(), 2u);
    EXPECT_EQ (bytes[block.getSize() - 1], '\0');
    EXPECT_NE (bytes[block.getSize() - 2], '\0');
    EXPECT_TRUE (std::string_view (bytes, block.getSize()).starts_with ("{\n    \"name\": \"Init\""));

    const auto root = parse (block);
    EXPECT_EQ (root["name"], "Init");
    EXPECT_EQ (root["softwareId"], "Sondrel");
    EXPECT_TRUE (root["presetMIDIAssignments"]["cc"].is_array());
    EXPECT_FALSE (root.contains ("pluginPrefs"));
    EXPECT_EQ (p.processor.getNumPrograms(), 1);

    // The Init sound, with nothing to undo: its cutoff is open, and both wet controls start fully wet.
    EXPECT_FALSE (p.processor.getUndoManager().canUndo());
    EXPECT_EQ (p.params().filter[0].cutoff->plain(), 1.0);
    EXPECT_EQ (p.params().global.wet->plain(), 1.0);
    EXPECT_EQ (p.params().filter[0].wet->plain(), 1.0);
    EXPECT_EQ (p.processor.getProgramName (0), "Init");
}

TEST (SavedState, RoundTripsValuesLocksControllersAndTheCurrentPreset)
{
    PreparedProcessor source;
    auto& f = source.params().filter[1];
    PreparedProcessor::set (*f.cutoff, 0.3);
    PreparedProcessor::set (*f.selectedFilter, 1);
    PreparedProcessor::set (*f.resonance, 0.4);
    PreparedProcessor::set (*source.params().global.filterRouting, 2);
    source.params().setMetaKnobName (3, "Wobble");
    source.params().filter[2].sliderC->setLocked (true);
    source.processor.setCCMapping (13, 20);
    PreparedProcessor::set (*f.stereoMode (Destination::cutoff, 2), 2);
    PreparedProcessor::set (*f.amount (Destination::cutoff, 2, Side::left), 0.4);
    PreparedProcessor::set (*f.amount (Destination::cutoff, 2, Side::right), 0.6);
    const auto saved = stateOf (source.processor);

    // Without its NUL the state restores the same; a stereo mode that goes from linked to unlinked on the
    // way keeps the saved right amount.
    for (const auto withNul : { true, false })
    {
        PreparedProcessor target;
        PreparedProcessor::set (*target.params().filter[1].stereoMode (Destination::cutoff, 2), 1);
        target.processor.setStateInformation (saved.getData(), (int) saved.getSize() - (withNul ? 0 : 1));

        const auto& sourceParameters = source.params().inHostOrder();
        const auto& targetParameters = target.params().inHostOrder();
        for (size_t i = 0; i < sourceParameters.size(); ++i)
            ASSERT_EQ (targetParameters[i]->getValue(), sourceParameters[i]->getValue())
                << sourceParameters[i]->getParameterID();

        EXPECT_TRUE (target.params().filter[2].sliderC->isLocked());
        EXPECT_EQ (target.processor.getParameterForCC (20), 13);
        EXPECT_EQ (target.params().getMetaKnobName (3), "Wobble");
        EXPECT_EQ (target.processor.getCurrentPresetId(), source.processor.getCurrentPresetId());
        EXPECT_EQ (target.processor.getCurrentPreset().name, "Init");
    }
}

TEST (SavedState, ALockedParameterTakesTheSavedValueOnRestore)
{
    PreparedProcessor p;
    auto& power = *p.params().global.power;
    ASSERT_TRUE (power.isLocked());
    PreparedProcessor::set (power, 0);
    const auto saved = stateOf (p.processor);

    PreparedProcessor::set (power, 1);
    p.processor.setStateInformation (saved.getData(), (int) saved.getSize());
    EXPECT_EQ (power.plain(), 0.0);
    EXPECT_TRUE (power.isLocked());
}

TEST (SavedState, GarbageAndTruncatedStatesChangeNothing)
{
    PreparedProcessor p;
    PreparedProcessor::set (*p.params().filter[0].cutoff, 0.25);
    const auto saved = stateOf (p.processor);
    const auto before = p.params().filter[0].cutoff->plain();

    for (const auto size : { (int) saved.getSize() / 2, 1, 17 })
        p.processor.setStateInformation (saved.getData(), size);
    const std::string garbage = "\x01\xff{{[\"";
    p.processor.setStateInformation (garbage.data(), (int) garbage.size());
    const auto deep = std::string (10000, '[') + std::string (10000, ']');
    p.processor.setStateInformation (deep.data(), (int) deep.size());

    EXPECT_EQ (p.params().filter[0].cutoff->plain(), before);

    // A text that parses but is no object restores no sound, and leaves no learned controller.
    p.processor.setCCMapping (14, 20);
    const std::string array = "[1, 2, 3]";
    p.processor.setStateInformation (array.data(), (int) array.size());
    EXPECT_EQ (p.params().filter[0].cutoff->plain(), before);
    EXPECT_EQ (p.processor.getParameterForCC (20), -1);
}

TEST (SavedState, MistypedKeysAreSkippedAndTheSoundStillLoads)
{
    PreparedProcessor source;
    PreparedProcessor::set (*source.params().filter[0].cutoff, 0.125);
    auto root = parse (stateOf (source.processor));
    root["CC5"] = -7;
    root["CC6"] = "x";
    root["CC7"] = 3.9;
    root["pluginPrefs"] = "not an object";

    PreparedProcessor target;
    restore (target.processor, root);
    EXPECT_EQ (target.processor.getParameterForCC (5), -1);
    EXPECT_EQ (target.processor.getParameterForCC (6), -1);
    EXPECT_EQ (target.processor.getParameterForCC (7), 3);

    auto valid = parse (stateOf (source.processor));
    valid["parameters"]["F1  Resonance"] = 7.5;
    valid["pluginPrefs"] = { { "cpu-quality", 9 } };
    restore (target.processor, valid);
    EXPECT_EQ (target.params().filter[0].cutoff->plain(), source.params().filter[0].cutoff->plain());
    EXPECT_LE (target.params().filter[0].resonance->getValue(), 1.0f);
    ASSERT_TRUE (waitUntil ([&] { return target.params().cpuQuality.load() == 2; }));
}

TEST (SavedState, ALearnedControllerInTheStateMovesItsParameter)
{
    PreparedProcessor p;
    auto root = parse (stateOf (p.processor));
    root["CC20"] = 14; // host index 14 is "F1  Cutoff"
    restore (p.processor, root);

    auto* cutoff = p.params().filter[0].cutoff;
    ASSERT_EQ (p.params().inHostOrder()[14], cutoff);
    ASSERT_EQ (cutoff->getParameterID(), "F1  Cutoff");

    for (const auto& [value, expected] : { std::pair { 127, 1.0 }, { 0, 0.0 }, { 64, 64.0 / 127.0 } })
    {
        juce::AudioBuffer<float> buffer (4, 64);
        buffer.clear();
        juce::MidiBuffer midi;
        midi.addEvent (juce::MidiMessage::controllerEvent (1, 20, value), 10);
        p.processor.processBlock (buffer, midi);
        EXPECT_NEAR (cutoff->plain(), expected, 1e-6) << value;
    }
}

TEST (SavedState, ARestoreKeepsAResonanceAboveOneOfASelfResonatingType)
{
    PreparedProcessor source;
    PreparedProcessor::set (*source.params().filter[1].selectedFilter, 0);
    PreparedProcessor::set (*source.params().filter[1].resonance, 1.2);
    const auto saved = stateOf (source.processor);

    // The target's slot holds a type that cannot self-resonate, and so a resonance of at most 1.0, until
    // the restore sets the type, just before the resonance.
    PreparedProcessor target;
    PreparedProcessor::set (*target.params().filter[1].selectedFilter, 5);
    ASSERT_FALSE (target.params().filter[1].resonance->isSelfResonating());

    target.processor.setStateInformation (saved.getData(), (int) saved.getSize());
    EXPECT_NEAR (target.params().filter[1].resonance->plain(), 1.2, 1e-6);
}

TEST (SavedState, TheSameSoundSavesAsTheSameBytesDatedAtTheTimeOfSaving)
{
    PreparedProcessor source;
    PreparedProcessor::set (*source.params().filter[0].cutoff, 0.4);
    auto first = parse (stateOf (source.processor));

    // The record of the current sound is dated when it is saved; everything else comes back unchanged.
    const auto now = toSecondsSinceEpoch (currentLocalTime());
    EXPECT_NEAR ((double) first["dateModified"].get<long long>(), (double) now, 5.0);
    EXPECT_EQ (first["dateCreated"], toSecondsSinceEpoch (source.processor.getCurrentPreset().dateCreated));

    PreparedProcessor target;
    restore (target.processor, first);
    auto second = parse (stateOf (target.processor));
    first.erase ("dateModified");
    second.erase ("dateModified");
    EXPECT_EQ (second, first);
}

TEST (SavedState, ARestoreThenASaveOnOneHostThreadGivesBackTheRestoredSound)
{
    auto restored = namedState ("Warm Pad", "Wobble", 0.3);
    json saved;

    PreparedProcessor target;
    std::thread host (
        [&]
        {
            restore (target.processor, restored);
            saved = parse (stateOf (target.processor));
        });
    host.join();

    EXPECT_EQ (saved["name"], "Warm Pad");
    restored.erase ("dateModified");
    saved.erase ("dateModified");
    EXPECT_EQ (saved, restored);

    // The message thread reads what the host thread restored.
    EXPECT_EQ (target.processor.getProgramName (0), "Warm Pad");
    EXPECT_TRUE (target.processor.isCurrentPreset ("Warm Pad id"));
    EXPECT_EQ (target.params().getMetaKnobName (3), "Wobble");
}

TEST (SavedState, AHostThreadRestoresAndSavesWhileTheEditorReadsThePresetAndTheKnobNames)
{
    const std::array states { namedState ("Warm Pad", "Wobble", 0.3), namedState ("Dark Lead", "Sweep", 0.7) };
    constexpr int rounds = 40;

    PreparedProcessor target;
    int announcements = 0;
    TypedListener<void> listener (target.processor.presetBroadcaster, [&] { ++announcements; });
    std::atomic<bool> finished { false };

    std::thread host (
        [&]
        {
            for (int round = 0; round < rounds; ++round)
            {
                restore (target.processor, states[(size_t) round % 2]);
                const auto saved = parse (stateOf (target.processor));
                EXPECT_EQ (saved["name"], states[(size_t) round % 2]["name"]) << round;
            }
            finished.store (true);
        });

    // Each name read is one of the two whole names, never a torn one.
    while (! finished.load())
    {
        const auto name = target.processor.getCurrentPreset().name;
        const auto knobName = target.params().getMetaKnobName (3);
        EXPECT_TRUE (name == "Init" || name == "Warm Pad" || name == "Dark Lead") << name;
        EXPECT_TRUE (knobName == "Meta Knob" || knobName == "Wobble" || knobName == "Sweep") << knobName;
        deliverPendingMessages();
    }
    host.join();

    EXPECT_TRUE (waitUntil ([&] { return announcements > 0; }));
    EXPECT_EQ (target.processor.getCurrentPreset().name, "Dark Lead");
    EXPECT_EQ (target.params().getMetaKnobName (3), "Sweep");
}

TEST (SavedState, RestoredPreferencesReachTheEngineTheWheelRangesAndTheKnobs)
{
    PreparedProcessor p;
    auto root = parse (stateOf (p.processor));
    root["pluginPrefs"] = {
        { "cpu-quality", 2 }, { "knobRotation", false }, { "pitch-wheel-Up", 700 }, { "pitch-wheel-Down", 300 }
    };
    restore (p.processor, root);

    // The preferences are applied on the message thread, after the restore returned.
    auto& global = p.params().global;
    ASSERT_TRUE (waitUntil ([&] { return global.wheelUp->plain() == 700.0; }));
    EXPECT_EQ (global.wheelDown->plain(), 300.0);
    EXPECT_EQ (p.params().cpuQuality.load(), 2);
    EXPECT_FALSE (p.params().knobRotation.load());

    // The highest quality oversamples eight times at 48 kHz from the next sample on.
    p.runBlock (0.0f, 0.0f, 1);
    EXPECT_EQ (dynamic_cast<FilterVoice*> (p.processor.getSynth().getVoice (0))->getOversamplingFactor(), 8);
    EXPECT_EQ (p.params().timing.oversamplingFactor.load(), 8);

    // And they travel on with the next saved state.
    const auto saved = parse (stateOf (p.processor));
    EXPECT_EQ (saved["pluginPrefs"]["pitch-wheel-Up"], 700);
}

TEST (SavedState, ALoadedScaleRetunesTheNotesAndTheCutoffAndTravelsWithTheState)
{
    // A fifth and an octave, rooted on middle C, which keeps sounding at 440 Hz.
    const auto file = juce::File::getSpecialLocation (juce::File::userHomeDirectory).getChildFile ("fifths.scl");
    ASSERT_TRUE (file.replaceWithText ("! fifths.scl\nfifth and octave\n 2\n3/2\n2/1\n", false, false, nullptr));

    PreparedProcessor source;
    ASSERT_TRUE (source.processor.loadScale (file, 60));

    const auto expectFifths = [] (PreparedProcessor& p)
    {
        const auto& tracker = p.processor.getSynth().getNoteTracker();
        for (const auto& [note, hertz] : { std::pair { 60, 440.0 }, { 63, 440.0 }, { 64, 660.0 }, { 70, 880.0 } })
            EXPECT_NEAR (tracker.frequencyOf (note), hertz, 1e-9) << note;

        // The cutoff scale is centred on note 76, one octave and four slots above the root.
        EXPECT_EQ (p.params().filter[0].cutoff->getText (0.5f, 0), "1.320KHz");
    };
    expectFifths (source);

    PreparedProcessor target;
    const auto saved = stateOf (source.processor);
    target.processor.setStateInformation (saved.getData(), (int) saved.getSize());
    expectFifths (target);

    // A later preparation hands the same table to the notes again.
    target.processor.prepareToPlay (44100.0, 256);
    expectFifths (target);
}

TEST (SavedState, TheHostSeesTheCurrentPresetsNewNameAfterARename)
{
    PreparedProcessor p;
    waitUntilLoaded (*p.processor.presetList);
    p.processor.addPreset ("Pad");
    waitForJobs (*p.processor.presetList);
    ASSERT_EQ (p.processor.getProgramName (0), "Pad");

    p.processor.renamePreset (p.processor.getCurrentPresetId(), "Warm Pad");
    waitForJobs (*p.processor.presetList);
    EXPECT_EQ (p.processor.getProgramName (0), "Warm Pad");
}

namespace
{
/** Counts what the processor tells its host, and on which thread. */
struct HostNotices : juce::AudioProcessorListener
{
    void audioProcessorParameterChanged (juce::AudioProcessor*, int, float) override
    {
        ++parameterChanges;
        threads.insert (std::this_thread::get_id());
    }

    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails& details) override
    {
        stateChanges += details.nonParameterStateChanged ? 1 : 0;
        displayUpdates += details.parameterInfoChanged || details.programChanged ? 1 : 0;
        threads.insert (std::this_thread::get_id());
    }

    void clear()
    {
        parameterChanges = stateChanges = displayUpdates = 0;
        threads.clear();
    }

    std::atomic<int> parameterChanges { 0 }, stateChanges { 0 }, displayUpdates { 0 };
    std::set<std::thread::id> threads;
};

/** Waits until the shared timer has run every notice queued before the call: it runs them all in one tick, so
    one queued after them has seen them out. */
void tickAfter()
{
    std::atomic<bool> ran { false };
    SafeAsyncFunction probe ([&ran] { ran = true; });
    probe.trigger();
    ASSERT_TRUE (waitUntil ([&ran] { return ran.load(); }));
}
} // namespace

TEST (SavedState, ARestoreOnAnyThreadIsToldAsOneDisplayUpdateWithinTheCallAndNoEdits)
{
    const auto restored = namedState ("Warm Pad", "Wobble", 0.3);

    PreparedProcessor target;
    HostNotices notices;
    target.processor.addListener (&notices);

    // What the constructor changed reaches nobody later, when a host may be connecting on another thread.
    tickAfter();
    EXPECT_EQ (notices.stateChanges, 0);
    EXPECT_EQ (notices.displayUpdates, 0);
    EXPECT_EQ (notices.parameterChanges, 0);

    // A host restores on a thread of its own, or on the message thread (this one). Either way the values it
    // stored come back without a single edit, which it would record and take for the user's, and without
    // marking the state as changed: it is told once, within the call, to read everything again.
    for (const auto onHostThread : { true, false })
    {
        SCOPED_TRACE (onHostThread ? "host thread" : "message thread");
        PreparedProcessor::set (*target.params().filter[1].cutoff, 0.8);
        PreparedProcessor::set (*target.params().filter[0].resonance, 0.5);
        tickAfter();
        notices.clear();

        std::thread::id restoringThread = std::this_thread::get_id();
        if (onHostThread)
        {
            std::thread host (
                [&]
                {
                    restoringThread = std::this_thread::get_id();
                    restore (target.processor, restored);
                });
            host.join();
        }
        else
        {
            restore (target.processor, restored);
        }

        EXPECT_EQ (notices.displayUpdates, 1);
        EXPECT_EQ (notices.threads, std::set<std::thread::id> { restoringThread });

        tickAfter();
        EXPECT_EQ (notices.parameterChanges, 0);
        EXPECT_EQ (notices.stateChanges, 0);
        EXPECT_EQ (notices.displayUpdates, 1);
        EXPECT_NEAR (target.params().filter[1].cutoff->plain(), 0.3, 1.0e-6);
    }

    // A preset load still tells the host of each value it changed, and that the state changed.
    auto record = target.processor.capturePreset ("Bright");
    record->parameters[target.params().filter[1].cutoff->getParameterID().toStdString()] =
        target.params().filter[1].cutoff->normalise (0.9);
    notices.clear();
    target.processor.applyPreset (*record, false);
    tickAfter();
    EXPECT_EQ (notices.parameterChanges, 1);
    EXPECT_EQ (notices.stateChanges, 1);

    target.processor.removeListener (&notices);
}
