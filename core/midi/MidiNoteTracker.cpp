/*
 * Keeps the held keys in order of arrival and derives the one sounding voice from the last of
 * them. noteOn and noteOff update the list, takeNote writes the voice, and the listeners are told
 * afterwards, so they find the new state. While the pedal is down, releases wait in a second list
 * that setSustainPedal replays through noteOff.
 */
#include "core/midi/MidiNoteTracker.h"

#include "dsp/blocks/Tables.h"

template <typename T, int capacity>
void MidiNoteTracker::KeyList<T, capacity>::push (T value) noexcept
{
    if (count == capacity)
        removeAt (0);

    items[static_cast<size_t> (count++)] = value;
}

template <typename T, int capacity>
void MidiNoteTracker::KeyList<T, capacity>::removeAt (int index) noexcept
{
    // Closes the gap towards the front and keeps the order: removing index 0 of three moves items
    // 1 and 2 to 0 and 1.
    std::move (items.begin() + index + 1, items.begin() + count, items.begin() + index);
    --count;
}

MidiNoteTracker::MidiNoteTracker()
{
    listeners.reserve (8);
    // The table comes first, because reset reads the reference note's frequency from it.
    setFrequencyTable (440.0, nullptr);
    reset();
}

void MidiNoteTracker::reset()
{
    voice = {
        .note = referenceNote, .frequency = frequencyOf (referenceNote), .velocity = 1.0, .gate = 0.0, .aftertouch = 0.0
    };
    sustain = false;
    pitchWheel = 8192;
    pitchBendRatio = 1.0;
    heldKeys.clear();
    sustainedKeys.clear();

    for (auto* listener : listeners)
        listener->notesReset();
}

void MidiNoteTracker::noteOn (int eventChannel, int note, float velocity)
{
    if (! matchesChannel (eventChannel) || note < 0 || note >= numNotes)
        return;

    heldKeys.push ({ note, static_cast<double> (velocity) });
    takeNote (note, velocity);
    notifyNoteOn (note, velocity);
}

void MidiNoteTracker::noteOff (int eventChannel, int note)
{
    if (! matchesChannel (eventChannel))
        return;

    // The key stays in heldKeys and the gate is left as it is.
    if (sustain)
    {
        sustainedKeys.push (note);
        return;
    }

    auto index = 0;

    // Finds the oldest entry of the note: with 60, 64, 60 held, releasing 60 leaves 64, 60, and 60
    // sounds on.
    while (index < heldKeys.size() && heldKeys[index].note != note)
        ++index;

    if (index == heldKeys.size())
        return;

    heldKeys.removeAt (index);

    if (heldKeys.isEmpty())
    {
        voice.gate = 0.0;
        notifyNoteOff();
        return;
    }

    // The most recent key still held sounds again, as a new note start only if it is another note.
    const auto latest = heldKeys.back();

    if (latest.note != voice.note)
    {
        takeNote (latest.note, latest.velocity);
        notifyNoteOn (latest.note, latest.velocity);
    }
}

void MidiNoteTracker::allNotesOff()
{
    heldKeys.clear();
    sustainedKeys.clear();
    sustain = false;

    if (voice.gate == 0.0)
        return;

    voice.gate = 0.0;
    notifyNoteOff();
}

void MidiNoteTracker::setSustainPedal (bool isDown)
{
    if (isDown == sustain)
        return;

    // Must change before the loop, or noteOff would record each key again instead of releasing it.
    sustain = isDown;

    // The tracker's own channel setting always passes the channel test in noteOff.
    if (! isDown)
        for (int i = 0; i < sustainedKeys.size(); ++i)
            noteOff (channel, sustainedKeys[i]);

    sustainedKeys.clear();
}

void MidiNoteTracker::handleAftertouch (int note, int value)
{
    if (voice.note != note || voice.gate != 1.0)
        return;

    voice.aftertouch = value / 127.0;
}

void MidiNoteTracker::setMode (RetriggerMode newMode)
{
    mode = newMode;
    reset();
}

void MidiNoteTracker::setReferenceNote (int note)
{
    referenceNote = std::clamp (note, 0, numNotes - 1);
    reset();
}

void MidiNoteTracker::setFrequencyTable (double newRootFrequency, const std::array<double, numNotes>* ratios)
{
    rootFrequency = newRootFrequency;

    // Without ratios, note 81 gives the exponent (81 - 69) / 12 = 1, one octave above 440 Hz.
    // Notes 0 to 127 span -5.75 to about 4.83, inside the clamp.
    for (int note = 0; note < numNotes; ++note)
    {
        const auto index = static_cast<size_t> (note);

        if (ratios != nullptr)
            frequencies[index] = newRootFrequency * (*ratios)[index];
        else
            frequencies[index] = 440.0 * exp2Table (std::clamp ((note - 69) / 12.0, -10.0, 10.0));
    }
}

void MidiNoteTracker::addListener (MidiMonoPolyListener* listener)
{
    listeners.push_back (listener);
}

void MidiNoteTracker::removeListener (MidiMonoPolyListener* listener)
{
    std::erase (listeners, listener);
}

void MidiNoteTracker::takeNote (int note, double velocity)
{
    // Only a note that starts from an idle voice clears the aftertouch; one that takes over an
    // open gate keeps it.
    if (voice.gate == 0.0)
        voice.aftertouch = 0.0;

    voice.note = note;
    voice.frequency = frequencyOf (note);
    voice.velocity = velocity;
    voice.gate = 1.0;
}

void MidiNoteTracker::notifyNoteOn (int note, double velocity)
{
    for (auto* listener : listeners)
        listener->noteOn (0, note, velocity);
}

void MidiNoteTracker::notifyNoteOff()
{
    for (auto* listener : listeners)
        listener->noteOff (0);
}
