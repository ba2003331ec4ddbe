#pragma once

#include <juce_core/juce_core.h>

#include <array>

/**
    The names of the 128 MIDI notes, and the note of a name that a user typed. Octaves run from -1 to 9, so note
    60 is "C4" and note 69 "A4". Names are written in upper case, the flat as an upper-case B ("DB4"), so that
    typed text of either case matches after it is upper-cased. A mix-in for classes that read or show notes.
*/
class NoteNumberToName
{
public:
    static constexpr int numNotes = 128;

    NoteNumberToName();

    /** The note named by the text ("A4", "c#3", "Db4"), or -1. The text is not trimmed. */
    int noteNumberFromName (const juce::String& text) const;

    /** "C-1" to "G9", with sharps. */
    const juce::String& sharpNameOf (int note) const
    {
        return sharpNames[static_cast<size_t> (juce::jlimit (0, numNotes - 1, note))];
    }

    /** "C-1" to "G9", with flats ("DB-1"). */
    const juce::String& flatNameOf (int note) const
    {
        return flatNames[static_cast<size_t> (juce::jlimit (0, numNotes - 1, note))];
    }

private:
    const std::array<juce::String, numNotes>& sharpNames;
    const std::array<juce::String, numNotes>& flatNames;
};
