#pragma once

#include "core/midi/MidiCCManager.h"
#include "core/midi/MidiNoteTracker.h"
#include "core/params/Params.h"
#include "core/params/SynthMessenger.h"
#include "core/processor/MidiEventMessenger.h"
#include "core/util/SafeAsyncFunction.h"

#include <juce_audio_basics/juce_audio_basics.h>

class FilterVoice;

/** The block driver of the effect. It plays no notes: it holds the lock under which each audio block
    renders, splits the block at MIDI events for its one permanent voice, and routes every message to
    the note tracker, the controller manager and the editor's MIDI listeners.
*/
class FilterSynth : public juce::Synthesiser, public SynthMessenger, public MidiEventMessenger
{
public:
    FilterSynth (MidiCCManager& controllerManager, Params& params);
    ~FilterSynth() override;

    /** The synthesiser's lock: held for every block, by preparation, by tuning changes and by `clearTails`. */
    const juce::CriticalSection& getLock() const noexcept { return lock; }

    MidiNoteTracker& getNoteTracker() noexcept { return tracker; }

    /** Runs `notice` on the message thread after a slot's sliders took the labels of another filter type. */
    void onSliderLabelsChanged (std::function<void()> notice)
    {
        labelNotice = std::make_unique<SafeAsyncFunction> (std::move (notice));
    }
    int getLastPitchWheelValue() const noexcept { return lastPitchWheel; }

    //==============================================================================
    void noteOn (int channel, int note, float velocity) override;
    void noteOff (int channel, int note, float velocity, bool allowTailOff) override;
    void allNotesOff (int channel, bool allowTailOff) override;
    void handlePitchWheel (int channel, int value) override;
    void handleController (int channel, int controller, int value) override;
    void handleAftertouch (int channel, int note, int value) override;
    void handleChannelPressure (int channel, int value) override;
    void handleSustainPedal (int channel, bool isDown) override;

    // SynthMessenger
    void filterTypeChanged (int slot) override;
    void pitchDetectorRangeChanged() override;
    void clearTails() override;

protected:
    void handleMidiEvent (const juce::MidiMessage&) override;

private:
    bool channelMatches (int channel) const noexcept { return tracker.matchesChannel (channel); }

    template <typename Function>
    void forEachFilterVoice (Function&& function);

    MidiCCManager& controllers;
    Params& params;
    MidiNoteTracker tracker;
    int lastPitchWheel = 8192;
    std::unique_ptr<SafeAsyncFunction> labelNotice;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FilterSynth)
};
