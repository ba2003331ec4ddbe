#include "dsp/engine/NoteReference.h"

double referenceNoteFrequency (const MidiNoteTracker* tracker) noexcept
{
    (void) tracker;
    return equalTemperedReferenceFrequency;
}
