#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <unordered_set>

/** Hands every incoming MIDI message, on the audio thread, to the editor's activity indicators.

    Registration and dispatch exclude each other through the synthesiser's lock, under which the
    dispatch runs, so a listener is never called once its removal has returned.
*/
class MidiEventMessenger
{
public:
    /** Registers last in its most derived constructor and unregisters first in its destructor, never from
        inside its own `midiMessageReceived`. */
    class Listener
    {
    public:
        virtual ~Listener() = default;

        /** Audio thread: only record the event; draw later on the message thread. */
        virtual void midiMessageReceived (const juce::MidiMessage&) = 0;
    };

    explicit MidiEventMessenger (const juce::CriticalSection& lockOfDispatch) : dispatchLock (lockOfDispatch)
    {
        listeners.reserve (16);
    }
    virtual ~MidiEventMessenger() = default;

    void addListener (Listener* listener)
    {
        const juce::ScopedLock sl (dispatchLock);
        listeners.insert (listener);
    }

    void removeListener (Listener* listener)
    {
        const juce::ScopedLock sl (dispatchLock);
        listeners.erase (listener);
    }

protected:
    /** Called with the lock held. */
    void dispatchToListeners (const juce::MidiMessage& message)
    {
        for (auto* listener : listeners)
            listener->midiMessageReceived (message);
    }

private:
    const juce::CriticalSection& dispatchLock;
    std::unordered_set<Listener*> listeners;
};
