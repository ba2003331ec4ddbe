#pragma once

#include "core/util/BoundedJson.h"
#include "core/util/TypedBroadcaster.h"

#include <juce_core/juce_core.h>

#include <array>
#include <atomic>

/**
    A scale in the Scala ".scl" form and the 128-note table of frequency ratios built from it. Ratio n is the
    frequency of MIDI note n over the root frequency; the root note's ratio is 1.
*/
class TuningScale
{
public:
    static constexpr int numNotes = 128;
    /** The most pitches a file may list; the remapped scale has at most 127 slots, one per semitone. */
    static constexpr int maxPitches = 126;
    static constexpr int maxSlots = numNotes - 1;

    /** "Chromatic": twelve equal semitones, root note 69 at 440 Hz. */
    void setDefault();

    /**
        Reads a ".scl" file (the extension in any case) as text. The name is the file's name. Fails, leaving this
        scale unchanged, when the file is missing, has another extension, is not a regular file (a pipe or a
        device), holds more than 1 MiB or does not hold a usable scale: a count
        outside 0 to 126, fewer pitches than counted, a pitch that is no finite interval, or a period of more
        than 127 semitones. The root note and the table are not touched.
    */
    bool loadFromFile (const juce::File& file);

    /** The same from the file's lines. */
    bool loadFromLines (const juce::String& scaleName, const juce::StringArray& lines);

    /**
        Remaps the degrees onto one slot per semitone of the period (each slot takes the degree nearest to it,
        or the unison) and builds the table around the root note (0 to 127).
    */
    void buildFrequencyTable (int newRootNote);

    /** Takes a stored table as it is. The degrees follow from the table when it repeats with a period of whole
        semitones; otherwise they stay as they were. */
    void setTable (int newRootNote, const std::array<double, numNotes>& newRatios);

    juce::String name;
    juce::String description;
    /** Degrees in cents; the last is the period, after which the scale repeats. */
    int degreeCount = 0;
    std::array<double, numNotes> degrees {};
    int rootNote = 69;
    double rootFrequency = 440.0;
    std::array<double, numNotes> ratios {};

private:
    bool recoverDegreesFromTable();
};

/**
    The tuning of the cutoff scale and of the MIDI note frequencies: a `TuningScale` anchored at a root note and
    a root frequency. The processor derives from it and hands every new table to the note tracker in
    `tuningChanged`; the cutoff parameters convert through it.

    Changes come from the message thread, and from the thread on which the host restores a state; they are
    serialised here. The conversions read a published copy of the table and run on any thread.
*/
class Microtuning
{
public:
    static constexpr int numNotes = TuningScale::numNotes;

    /** "Chromatic", without telling anyone: the processor calls this before its note tracker exists. */
    Microtuning();
    virtual ~Microtuning() = default;

    //==============================================================================
    /**
        Loads a scale file around the root note, keeping the root frequency. A file that cannot be used gives
        "Chromatic" at 440 Hz on note 69 instead. Either way the sound is retuned and `changed` fires.
    */
    bool loadScale (const juce::File& file, int rootNote);

    /** Back to "Chromatic", without retuning the sound; see `resetAndRetune`. */
    void reset();

    /** The editor's Reset: "Chromatic", and the sound follows. */
    void resetAndRetune();

    /** The editor's root controls: rebuild the table around a new root note, or move the root frequency
        (a positive, finite number of Hz). */
    void setRootNote (int note);
    void setRootFrequency (double frequency);

    //==============================================================================
    /** Adds "Microtuning-Name", "-Description", "-Root-Note", "-Root-Freq" and "-Midi-Table". */
    void writeState (json& state) const;

    /**
        Restores what `writeState` wrote. A state without "Microtuning-Name" changes nothing; one with a missing
        or mistyped key, a table of another size or a ratio or root frequency that is not finite and positive
        keeps the current tuning too. An empty table text changes only the name and the description.
    */
    void readState (const json& state);

    //==============================================================================
    /** 0.5 is the reference note's frequency; 0 and 1 lie octaveSpan octaves below and above it. Any thread. */
    double freqToNormalised (double frequency, int referenceNote, double octaveSpan) const noexcept;
    double normalisedToFreq (double value, int referenceNote, double octaveSpan) const noexcept;
    double noteToNormalised (int note, int referenceNote, double octaveSpan) const noexcept;

    juce::String getName() const;
    juce::String getDescription() const;
    int getRootNote() const;
    double getRootFrequency() const noexcept { return publishedRootFrequency.load (std::memory_order_relaxed); }

    /** The current ratios, for the note tracker. */
    std::array<double, numNotes> getRatios() const noexcept;

    /** Fires on the message thread after the tuning changed. */
    TypedBroadcaster<void> changed;

protected:
    /** The processor hands `getRootFrequency` and `getRatios` to the note tracker, under the synthesiser's lock. */
    virtual void tuningChanged() = 0;

private:
    void adoptScale(); // under the lock
    void retune();     // without the lock

    mutable juce::CriticalSection lock;
    juce::String name;
    juce::String description;
    TuningScale scale;

    std::array<std::atomic<double>, numNotes> publishedRatios;
    std::atomic<double> publishedRootFrequency { 440.0 };
};
