/*
 * Builds two tables of 128 note names, with sharps and with flats, once on first use, and searches
 * them to turn a typed name into its note; every object refers to these same tables.
 */
#include "core/midi/NoteNumberToName.h"

namespace
{
using NameTable = std::array<juce::String, NoteNumberToName::numNotes>;

NameTable makeNames (const std::array<const char*, 12>& pitchClasses)
{
    NameTable names;

    // Note 69 has pitch class 69 % 12 = 9 and octave 69 / 12 - 1 = 4, which gives "A4".
    for (int note = 0; note < NoteNumberToName::numNotes; ++note)
        names[static_cast<size_t> (note)] =
            juce::String (pitchClasses[static_cast<size_t> (note % 12)]) + juce::String (note / 12 - 1);

    return names;
}

const NameTable& sharpNameTable()
{
    static const auto names = makeNames ({ "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B" });
    return names;
}

const NameTable& flatNameTable()
{
    static const auto names = makeNames ({ "C", "DB", "D", "EB", "E", "F", "GB", "G", "AB", "A", "BB", "B" });
    return names;
}

int positionIn (const NameTable& names, const juce::String& name)
{
    const auto found = std::find (names.begin(), names.end(), name);
    return found != names.end() ? static_cast<int> (found - names.begin()) : -1;
}
} // namespace

NoteNumberToName::NoteNumberToName() : sharpNames (sharpNameTable()), flatNames (flatNameTable()) {}

int NoteNumberToName::noteNumberFromName (const juce::String& text) const
{
    const auto upper = text.toUpperCase();

    // Natural notes stand at the same index in both tables, so it makes no difference that the
    // sharps are searched first.
    if (const auto sharp = positionIn (sharpNames, upper); sharp >= 0)
        return sharp;

    return positionIn (flatNames, upper);
}
