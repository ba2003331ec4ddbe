#include "core/processor/FilterSynth.h"

#include "core/processor/FilterVoice.h"

FilterSynth::FilterSynth (MidiCCManager& controllerManager, Params& p)
    : MidiEventMessenger (getLock()), controllers (controllerManager), params (p)
{
    publishNoteTracker (params, tracker);
    tracker.reset();
    setTrackerMode (tracker, 1);
    setTrackerReferenceNote (tracker, 60);
    lastPitchWheel = 8192;
}

FilterSynth::~FilterSynth()
{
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

bool FilterSynth::channelMatches (int channel) const noexcept
{
    const auto trackerChannel = trackedChannel (tracker);
    return trackerChannel == -1 || trackerChannel == channel;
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

    dispatchToListeners (message);
}

void FilterSynth::noteOn (int channel, int note, float velocity)
{
    tracker.noteOn (channel, note, velocity);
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

    if (! allowTailOff)
        tracker.reset();
    else
        releaseAllNotes (tracker);
}

void FilterSynth::handlePitchWheel (int channel, int value)
{
    lastPitchWheel = value;
    if (! channelMatches (channel))
        return;

    setTrackerPitchWheel (tracker, value);
    for (auto* listener : trackerListeners (tracker))
        listener->pitchWheelMoved (value);
}

void FilterSynth::handleController (int channel, int controller, int value)
{
    if (controller == 1 && channelMatches (channel) && ! trackerListeners (tracker).empty())
    {
        for (auto* listener : trackerListeners (tracker))
            listener->modWheelMoved (value);
        controllers.handleCC (1, value);
    }
    else
    {
        controllers.handleCC (controller, value);

        switch (controller)
        {
            case 64: handleSustainPedal (channel, value > 63); break;
            case 66: handleSostenutoPedal (channel, value > 63); break;
            case 67: handleSoftPedal (channel, value > 63); break;
            default: break;
        }
    }

    const juce::ScopedLock sl (getLock());
    for (auto* voice : voices)
        if (channel < 1 || voice->isPlayingChannel (channel))
            voice->controllerMoved (controller, value);
}

void FilterSynth::handleAftertouch (int channel, int note, int value)
{
    if (! channelMatches (channel))
        return;

    if (setTrackerAftertouch (tracker, note, value))
        for (auto* listener : trackerListeners (tracker))
            listener->aftertouchChanged (0, value);
}

void FilterSynth::handleChannelPressure (int channel, int value)
{
    if (! channelMatches (channel))
        return;

    for (auto* listener : trackerListeners (tracker))
        listener->channelPressureChanged (value);
}

void FilterSynth::handleSustainPedal (int channel, bool isDown)
{
    if (! channelMatches (channel) || isDown == trackerSustain (tracker))
        return;

    setTrackerSustain (tracker, isDown);
    if (! isDown)
        replaySustainedNoteOffs (tracker);
    clearSustainedNotes (tracker);
}

//==============================================================================
void FilterSynth::filterTypeChanged (int slot)
{
    forEachFilterVoice ([slot] (FilterVoice& voice) { voice.applyFilterType (slot); });
}

void FilterSynth::pitchDetectorRangeChanged()
{
    forEachFilterVoice ([] (FilterVoice& voice) { voice.pitchDetectorRangeChanged(); });
}

void FilterSynth::clearTails()
{
    const juce::ScopedLock sl (getLock());
    tracker.reset();
    forEachFilterVoice ([] (FilterVoice& voice) { voice.clearTails(); });
}
