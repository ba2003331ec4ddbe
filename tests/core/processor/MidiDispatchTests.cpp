#include "tests/core/processor/ProcessorFixture.h"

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
