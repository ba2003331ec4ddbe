/*
 * Turns MIDI events and parameter requests into changes to one note tracker, the controller
 * manager and the voice, without allocating a voice per note. Each message enters through
 * `handleMidiEvent`, where the framework sorts it into the overrides below, and is then passed on
 * whole to the MIDI listeners. Most handlers first drop channels that the tracker does not match.
 * Parameter changes come in through the three functions at the end and go straight to the filter
 * voices.
 */
#include "core/processor/FilterSynth.h"

#include "core/processor/FilterVoice.h"
#include "dsp/blocks/Tables.h"

FilterSynth::FilterSynth (MidiCCManager& controllerManager, Params& p)
    : MidiEventMessenger (lock), controllers (controllerManager), params (p)
{
    params.noteTracker = &tracker;
    tracker.reset();
    tracker.setMode (MidiNoteTracker::RetriggerMode::legato);
    tracker.setReferenceNote (60);
    lastPitchWheel = 8192;
}

FilterSynth::~FilterSynth()
{
    // Voices go here, while the tracker still exists; the base class would delete them only after
    // this class's members are gone.
    const juce::ScopedLock sl (getLock());
    clearVoices();
    clearSounds();
}

template <typename Function>
void FilterSynth::forEachFilterVoice (Function&& function)
{
    // The voice list is fixed once the processor is built, so it is read without the lock.
    for (auto* voice : voices)
        if (auto* filterVoice = dynamic_cast<FilterVoice*> (voice))
            function (*filterVoice);
}

//==============================================================================
void FilterSynth::handleMidiEvent (const juce::MidiMessage& message)
{
    // Controller 120 is the controller manager's (it clears the tails); the framework would take it for
    // all-notes-off.
    if (message.isController() && message.getControllerNumber() == 120)
        handleController (message.getChannel(), 120, message.getControllerValue());
    else
        juce::Synthesiser::handleMidiEvent (message);

    // Comes last, so listeners find the tracker and controllers already updated.
    dispatchToListeners (message);
}

void FilterSynth::noteOn (int channel, int note, float velocity)
{
    tracker.noteOn (channel, note, velocity);
    // Runs for every note on, whatever its channel, since nothing here checks it.
    controllers.loadPresetFromNote (note);
}

void FilterSynth::noteOff (int channel, int note, float, bool)
{
    tracker.noteOff (channel, note);
}

void FilterSynth::allNotesOff (int channel, bool allowTailOff)
{
    if (! channelMatches (channel))
        return;

    // With tails allowed the sounding note is released too, so that envelopes come to an end.
    if (allowTailOff)
        tracker.allNotesOff();
    else
        tracker.reset();
}

void FilterSynth::handlePitchWheel (int channel, int value)
{
    // Stored before the channel check, so `getLastPitchWheelValue` also reports wheels on other
    // channels.
    lastPitchWheel = value;
    if (! channelMatches (channel))
        return;

    // With a bend range of 2, a wheel at 12288 gives 4096 * 2 / 8192 = 1.0. With a range of 12, a
    // wheel at 0 gives -12, which is held at -10.
    const auto bend = std::clamp ((value - 8192) * tracker.getBendRange() / 8192.0, -10.0, 10.0);
    tracker.setPitchWheel (value, exp2Table (bend));
    for (auto* listener : tracker.getListeners())
        listener->pitchWheelMoved (value);
}

void FilterSynth::handleController (int channel, int controller, int value)
{
    // Wheel listeners hear the value before the controller manager does. Without listeners, or on
    // another channel, controller 1 takes the other branch and still reaches the manager.
    if (controller == 1 && channelMatches (channel) && ! tracker.getListeners().empty())
    {
        for (auto* listener : tracker.getListeners())
            listener->modWheelMoved (value);
        controllers.handleCC (1, value);
    }
    else
    {
        controllers.handleCC (controller, value);

        switch (controller)
        {
            // A pedal counts as down from 64 upwards; 63 is still up.
            case 64: handleSustainPedal (channel, value > 63); break;
            case 66: handleSostenutoPedal (channel, value > 63); break;
            case 67: handleSoftPedal (channel, value > 63); break;
            default: break;
        }
    }

    // The lock is re-entrant, so this also works when the block being rendered already holds it.
    const juce::ScopedLock sl (getLock());
    for (auto* voice : voices)
        if (channel < 1 || voice->isPlayingChannel (channel))
            voice->controllerMoved (controller, value);
}

void FilterSynth::handleAftertouch (int channel, int note, int value)
{
    if (! channelMatches (channel))
        return;

    const auto& voice = tracker.getVoice();
    // Pressure counts only for the tracker's current note while its gate is open.
    if (voice.note != note || voice.gate != 1.0)
        return;

    tracker.handleAftertouch (note, value);
    for (auto* listener : tracker.getListeners())
        listener->aftertouchChanged (0, value);
}

void FilterSynth::handleChannelPressure (int channel, int value)
{
    if (! channelMatches (channel))
        return;

    for (auto* listener : tracker.getListeners())
        listener->channelPressureChanged (value);
}

void FilterSynth::handleSustainPedal (int channel, bool isDown)
{
    // A repeated pedal message, such as 127 after 100, changes nothing and stops here.
    if (! channelMatches (channel) || isDown == tracker.isSustainPedalDown())
        return;

    // Lifting the pedal releases the keys let go while it was down, in the order they were let go.
    tracker.setSustainPedal (isDown);
}

//==============================================================================
void FilterSynth::filterTypeChanged (int slot)
{
    auto labelsChanged = false;
    // `|=` does not short-circuit, so every voice applies the type even after one has reported new
    // labels.
    forEachFilterVoice ([slot, &labelsChanged] (FilterVoice& voice) { labelsChanged |= voice.applyFilterType (slot); });

    if (labelsChanged && labelNotice != nullptr)
        labelNotice->trigger();
}

void FilterSynth::pitchDetectorRangeChanged()
{
    forEachFilterVoice ([] (FilterVoice& voice) { voice.pitchDetectorRangeChanged(); });
}

void FilterSynth::clearTails()
{
    // Keeps a block from rendering between the tracker's reset and the clearing of the voices.
    const juce::ScopedLock sl (getLock());
    tracker.reset();
    forEachFilterVoice ([] (FilterVoice& voice) { voice.clearTails(); });
}
