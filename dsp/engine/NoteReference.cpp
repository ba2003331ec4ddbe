/*
 * Looks up note 76 in the tracker, with a fixed frequency without one.
 */
#include "dsp/engine/NoteReference.h"

#include "core/midi/MidiNoteTracker.h"

double referenceNoteFrequency (const MidiNoteTracker* tracker) noexcept
{
    return tracker != nullptr ? tracker->frequencyOf (referenceNote) : equalTemperedReferenceFrequency;
}
