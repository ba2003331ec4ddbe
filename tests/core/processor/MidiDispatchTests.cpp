/*
 * Sends MIDI through a prepared processor and checks what reaches the note tracker, the listeners,
 * the parameters and the current preset. The test thread plays both roles: play() calls
 * processBlock directly, as the audio thread would, and the wait helpers then run the message
 * loop. Checks made straight after play() therefore see only what the block itself did, while a
 * change of the current preset needs a wait first. The preset tests first wait for the preset list
 * to load and for its jobs to finish.
 */
#include "core/util/GlobalTimer.h"
#include "tests/core/processor/ProcessorFixture.h"
#include "tests/presets/PresetTestSupport.h"

namespace
{
// Plays one silent block of 64 samples. The messages take sample positions 0, 1, 2 and so on, so
// they are handled in the order listed; more than 64 would run past the end of the block. An empty
// list still plays a block.
void play (PreparedProcessor& p, std::initializer_list<juce::MidiMessage> messages)
{
    juce::AudioBuffer<float> buffer (4, 64);
    buffer.clear();
    juce::MidiBuffer midi;
    int position = 0;
    for (const auto& message : messages)
        midi.addEvent (message, position++);
    p.processor.processBlock (buffer, midi);
}

/** Saves a preset with " Wet" at this value, assigns it to note 60 and goes back to Init; returns its id. */
std::string wetPresetOnNote60 (PreparedProcessor& p, double wet)
{
    auto& processor = p.processor;
    waitUntilLoaded (*processor.presetList);
    PreparedProcessor::set (*p.params().global.wet, wet);
    processor.addPreset ("Wet");
    waitForJobs (*processor.presetList);
    const auto id = processor.getCurrentPresetId();
    // Init puts wet back to 1.0, so a later recall of the saved value shows as a change.
    processor.loadPreset (*processor.presetList->initPreset);
    deliverPendingMessages();
    processor.assignPresetToNote (id, 60);
    return id;
}

/** Runs the message loop for this many ticks of the shared timer. */
void waitForTicks (int count)
{
    // Declared before the timer client that captures it by reference, so it outlives the callback.
    // A failed ASSERT returns from this helper only; the calling test carries on.
    int ticks = 0;
    const GlobalTimerClient counter ([&] { ++ticks; });
    ASSERT_TRUE (waitUntil ([&] { return ticks >= count; }));
}
} // namespace

TEST (MidiDispatch, AllNotesOffReleasesTheGate)
{
    PreparedProcessor p;
    const auto& tracker = p.processor.getSynth().getNoteTracker();

    play (p, { juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100),
               juce::MidiMessage::noteOn (1, 64, (juce::uint8) 100) });
    EXPECT_EQ (tracker.getVoice().gate, 1.0);
    // Both keys are held and the later one sounds, so the release below has to clear more than the
    // sounding note.
    EXPECT_EQ (tracker.getVoice().note, 64);

    play (p, { juce::MidiMessage::allNotesOff (1) });
    EXPECT_EQ (tracker.getVoice().gate, 0.0);
}

TEST (MidiDispatch, ThePitchWheelBendsByAnOctaveAtFullDeflection)
{
    PreparedProcessor p;
    const auto& tracker = p.processor.getSynth().getNoteTracker();

    // The wheel runs from 0 to 16383 with its centre at 8192, which leaves one step less upwards
    // than downwards. Scaled by 8192, full deflection up gives 2^(8191/8192), about 1.99983, which
    // is within the tolerance of 0.0004 at ratio 2.
    for (const auto& [value, ratio] : { std::pair { 8192, 1.0 }, { 0, 0.5 }, { 16383, 2.0 } })
    {
        play (p, { juce::MidiMessage::pitchWheel (1, value) });
        EXPECT_NEAR (tracker.getPitchBendRatio(), ratio, ratio * 2e-4) << value;
        EXPECT_EQ (p.processor.getSynth().getLastPitchWheelValue(), value);
    }
}

TEST (MidiDispatch, TheSustainPedalHoldsReleasedKeysUntilItIsLifted)
{
    PreparedProcessor p;
    const auto& tracker = p.processor.getSynth().getNoteTracker();
    auto pedal = [] (int value) { return juce::MidiMessage::controllerEvent (1, 64, value); };

    // The pedal is pressed again while the key is down; the repeat must neither close the gate nor
    // end the hold. The key is released last, so from then on only the pedal keeps the gate open.
    play (p, { pedal (127), juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100), pedal (127),
               juce::MidiMessage::noteOff (1, 60) });
    EXPECT_EQ (tracker.getVoice().gate, 1.0);

    play (p, { pedal (0) });
    EXPECT_EQ (tracker.getVoice().gate, 0.0);
}

TEST (MidiDispatch, EditorListenersHearEveryMessageUntilTheyLeave)
{
    struct Counter : MidiEventMessenger::Listener
    {
        void midiMessageReceived (const juce::MidiMessage&) override { ++count; }
        int count = 0;
    };

    PreparedProcessor p;
    Counter counter;
    p.processor.getSynth().addListener (&counter);
    play (p, { juce::MidiMessage::noteOn (1, 60, (juce::uint8) 1), juce::MidiMessage::controllerEvent (1, 120, 0),
               juce::MidiMessage::pitchWheel (1, 100) });
    // The listener has to leave before it goes out of scope, as it is destroyed before the
    // processor. The note-off that follows is not counted, which leaves the three messages of the
    // first block.
    p.processor.getSynth().removeListener (&counter);
    play (p, { juce::MidiMessage::noteOff (1, 60) });

    EXPECT_EQ (counter.count, 3);
}

TEST (MidiDispatch, ANoteAndController119RecallTheirAssignedPresets)
{
    PreparedProcessor p;
    auto& processor = p.processor;
    waitUntilLoaded (*processor.presetList);

    auto& cutoff = *p.params().filter[1].cutoff;
    const auto saveAs = [&] (const juce::String& name, double value)
    {
        PreparedProcessor::set (cutoff, value);
        processor.addPreset (name);
        waitForJobs (*processor.presetList);
        return processor.getCurrentPresetId();
    };
    const auto dark = saveAs ("Dark", 0.25);
    const auto bright = saveAs ("Bright", 0.75);
    // Two different ids show that the second save made a preset of its own and did not replace the
    // first.
    ASSERT_NE (dark, bright);
    processor.assignPresetToNote (dark, 60);
    processor.assignPresetToCC (bright, 5);
    // A value that neither preset holds, so the recall of 0.25 cannot pass by leaving the cutoff
    // alone.
    PreparedProcessor::set (cutoff, 0.5);

    // The values change inside the block; the current preset follows on the message thread.
    play (p, { juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100) });
    EXPECT_EQ (processor.getSynth().getNoteTracker().getVoice().note, 60) << "the note still plays";
    EXPECT_FLOAT_EQ ((float) cutoff.plain(), 0.25f);
    EXPECT_TRUE (waitUntil ([&] { return processor.isCurrentPreset (dark); }));

    // The controller's value picks the preset: 4 has none assigned and changes nothing, 5 recalls
    // the bright one.
    play (p, { juce::MidiMessage::controllerEvent (1, 119, 4) });
    EXPECT_FLOAT_EQ ((float) cutoff.plain(), 0.25f) << "no preset has value 4";
    play (p, { juce::MidiMessage::controllerEvent (1, 119, 5) });
    EXPECT_FLOAT_EQ ((float) cutoff.plain(), 0.75f);
    EXPECT_TRUE (waitUntil ([&] { return processor.isCurrentPreset (bright); }));
}

TEST (MidiDispatch, ChangesAfterARecallInTheSameBlockStay)
{
    PreparedProcessor p;
    auto& processor = p.processor;
    auto& wet = *p.params().global.wet;
    const auto wetPreset = wetPresetOnNote60 (p, 0.9);
    processor.setCCMapping (wet.getParameterIndex(), 7);

    // The note at sample 0 recalls wet 0.9, then controller 7 at sample 1 sets it to 0. The later
    // message wins, so the block ends at 0; applying the preset again on the message thread would
    // bring 0.9 back.
    play (p, { juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100), juce::MidiMessage::controllerEvent (1, 7, 0) });
    EXPECT_EQ (wet.getValue(), 0.0f);
    ASSERT_TRUE (waitUntil ([&] { return processor.isCurrentPreset (wetPreset); }));

    // The message thread has caught up with the recall; what it does for it sets no value again.
    waitForTicks (60);
    EXPECT_EQ (wet.getValue(), 0.0f) << "a second later";
}

TEST (MidiDispatch, AftertouchOnTheSoundingNoteReachesTheTrackersListenersOnce)
{
    struct Touches : MidiMonoPolyListener
    {
        void noteOn (int, int, double) override {}
        void noteOff (int) override {}
        void pitchWheelMoved (int) override {}
        void modWheelMoved (int) override {}
        void aftertouchChanged (int, int value) override { values.push_back (value); }
        void channelPressureChanged (int) override {}
        void notesReset() override {}
        std::vector<int> values;
    };

    PreparedProcessor p;
    auto& tracker = p.processor.getSynth().getNoteTracker();
    Touches touches;
    {
        const juce::ScopedLock sl (p.processor.getSynth().getLock());
        tracker.addListener (&touches);
    }

    play (p, {}); // the first block start sets the retrigger mode, which resets the tracker
    play (p, { juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100) });
    // Key 61 is not sounding, so its pressure of 20 is dropped and only the 90 for key 60 arrives.
    // Listeners get the raw MIDI value, while the voice keeps it divided by 127.
    play (p, { juce::MidiMessage::aftertouchChange (1, 61, 20), juce::MidiMessage::aftertouchChange (1, 60, 90) });
    EXPECT_EQ (touches.values, std::vector<int> { 90 });
    EXPECT_DOUBLE_EQ (tracker.getVoice().aftertouch, 90.0 / 127.0);

    // The tracker must let go of the listener here, since touches is destroyed before the
    // processor that owns the tracker.
    const juce::ScopedLock sl (p.processor.getSynth().getLock());
    tracker.removeListener (&touches);
}

TEST (MidiDispatch, APresetLoadedBeforeTheMessageThreadCatchesUpWithARecallStaysCurrent)
{
    PreparedProcessor p;
    auto& processor = p.processor;
    auto& wet = *p.params().global.wet;
    wetPresetOnNote60 (p, 0.4);

    // Recalled by a note, then the user loads Init within the same tick of the shared timer.
    play (p, { juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100) });
    // No message loop has run since the block, so the recall has set the value but its follow-up
    // on the message thread is still pending when Init is loaded.
    ASSERT_FLOAT_EQ ((float) wet.plain(), 0.4f);
    processor.loadPreset (*processor.presetList->initPreset);

    // Gives that follow-up time to run; it must not make the recalled preset current again or move
    // wet from Init's 1.0 back to 0.4.
    waitForTicks (3);
    EXPECT_EQ (processor.getCurrentPresetId(), processor.presetList->initPreset->id);
    EXPECT_FLOAT_EQ ((float) wet.plain(), 1.0f);
}
