#pragma once

/** The requests that parameters make of the synthesiser that drives the voice. Each runs on the thread
    that set the parameter. */
class SynthMessenger
{
public:
    virtual ~SynthMessenger() = default;

    /** A slot's "Selected Filter" changed: the voice re-applies that slot's type. */
    virtual void filterTypeChanged (int slot) = 0;
    /** "MG Pitch Detector Range" changed. */
    virtual void pitchDetectorRangeChanged() = 0;
    /** Clears the note tracker and every voice's tails, under the synthesiser's lock. */
    virtual void clearTails() = 0;
};
