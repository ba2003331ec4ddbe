#include "tests/core/processor/ProcessorFixture.h"
#include "tests/presets/PresetTestSupport.h"

namespace
{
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
} // namespace

TEST (MidiDispatch, AllNotesOffReleasesTheGate)
{
    PreparedProcessor p;
    const auto& tracker = p.processor.getSynth().getNoteTracker();

    play (p, { juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100),
               juce::MidiMessage::noteOn (1, 64, (juce::uint8) 100) });
    EXPECT_EQ (tracker.getVoice().gate, 1.0);
    EXPECT_EQ (tracker.getVoice().note, 64);

    play (p, { juce::MidiMessage::allNotesOff (1) });
    EXPECT_EQ (tracker.getVoice().gate, 0.0);
}

TEST (MidiDispatch, ThePitchWheelBendsByAnOctaveAtFullDeflection)
{
    PreparedProcessor p;
    const auto& tracker = p.processor.getSynth().getNoteTracker();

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
    ASSERT_NE (dark, bright);
    processor.assignPresetToNote (dark, 60);
    processor.assignPresetToCC (bright, 5);
    PreparedProcessor::set (cutoff, 0.5);

    // The values change inside the block; the current preset follows on the message thread.
    play (p, { juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100) });
    EXPECT_EQ (processor.getSynth().getNoteTracker().getVoice().note, 60) << "the note still plays";
    EXPECT_FLOAT_EQ ((float) cutoff.plain(), 0.25f);
    EXPECT_TRUE (waitUntil ([&] { return processor.isCurrentPreset (dark); }));

    play (p, { juce::MidiMessage::controllerEvent (1, 119, 4) });
    EXPECT_FLOAT_EQ ((float) cutoff.plain(), 0.25f) << "no preset has value 4";
    play (p, { juce::MidiMessage::controllerEvent (1, 119, 5) });
    EXPECT_FLOAT_EQ ((float) cutoff.plain(), 0.75f);
    EXPECT_TRUE (waitUntil ([&] { return processor.isCurrentPreset (bright); }));
}
