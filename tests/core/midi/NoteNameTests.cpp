/*
 * Checks the translation between note numbers and names in both directions: first typed names with
 * chosen results, including texts that are no note, then a round trip of all notes through their
 * sharp and flat names.
 */
#include "core/midi/NoteNumberToName.h"

#include <gtest/gtest.h>

#include <utility>

TEST (NoteNames, TypedNamesInEitherCaseFindTheirNote)
{
    const NoteNumberToName names;

    // Octave -1 starts at note 0, so A4 is 5 * 12 + 9 = 69. -1 stands for no note: G#9 would be
    // 128, Cb4 and E#3 are not accepted as spellings, and a missing octave or a trailing space is
    // refused.
    for (const auto& [text, note] : { std::pair { "A4", 69 },
                                      { "a4", 69 },
                                      { "c#4", 61 },
                                      { "C#4", 61 },
                                      { "Db4", 61 },
                                      { "db4", 61 },
                                      { "C-1", 0 },
                                      { "C4", 60 },
                                      { "G9", 127 },
                                      { "bb-1", 10 },
                                      { "Cb4", -1 },
                                      { "E#3", -1 },
                                      { "H4", -1 },
                                      { "G#9", -1 },
                                      { "A4 ", -1 },
                                      { "", -1 },
                                      { "A", -1 } })
        EXPECT_EQ (names.noteNumberFromName (text), note) << '"' << text << '"';
}

TEST (NoteNames, EveryNoteReadsBackFromBothOfItsNames)
{
    const NoteNumberToName names;

    EXPECT_EQ (names.sharpNameOf (0), "C-1");
    EXPECT_EQ (names.sharpNameOf (69), "A4");
    EXPECT_EQ (names.flatNameOf (1), "DB-1");
    EXPECT_EQ (names.flatNameOf (61), "DB4");
    EXPECT_EQ (names.flatNameOf (127), "G9");

    for (int note = 0; note < NoteNumberToName::numNotes; ++note)
    {
        EXPECT_EQ (names.noteNumberFromName (names.sharpNameOf (note)), note);
        // Flat names come out in capitals, as in DB4, so lowering them also tests the other case.
        EXPECT_EQ (names.noteNumberFromName (names.flatNameOf (note).toLowerCase()), note);
    }
}
