#pragma once

class MidiNoteTracker;

/** The frequency of MIDI note 76 under the current tuning: the centre of every filter slot's cutoff scale
    and the reference of every pitch-like modulation. 440 x 2^(7/12) Hz while no tracker exists. */
double referenceNoteFrequency (const MidiNoteTracker* tracker) noexcept;

constexpr int referenceNote = 76;
constexpr double equalTemperedReferenceFrequency = 659.2551138257398;
