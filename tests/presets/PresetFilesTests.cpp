/*
 * Checks the file helpers on real folders: how a preset name becomes a file, how a free number is
 * found, how a file goes to the trash, how much is read, and how favourites and pinned tags are
 * merged and parsed. Most tests put files in place, call one helper and then look at the folder
 * again, since a returned true or false alone does not show what happened to the bytes. The tests
 * that need a resource limit or a second process use POSIX calls and are left out on Windows.
 */
#include "presets/list/PresetListJobs.h"
#include "tests/presets/PresetTestSupport.h"

#if ! JUCE_WINDOWS
#include <csignal>
#include <sys/resource.h>
#endif

TEST (PresetFiles, EveryNameGivesALegalFileDirectlyInsideTheFolder)
{
    const auto folder = presetsFolder();
    folder.createDirectory();

    // Separators and leading dots are removed, not replaced, so "../../etc/passwd" ends as
    // "etcpasswd". What follows the last dot of "Lead 1.5" or "nul.txt" is dropped like an
    // extension. When nothing is left, as with "..", "~" or an empty name, the stem becomes
    // "Preset". Device names that Windows reserves get an underscore in any case, on other
    // platforms too.
    for (const auto& [name, fileName] : std::initializer_list<std::pair<juce::String, juce::String>> {
             { "Pad", "Pad.preset" },
             { "Lead 1.5", "Lead 1.preset" },
             { "Bass/Lead", "BassLead.preset" },
             { "C:\\Lead", "CLead.preset" },
             { "~", "Preset.preset" },
             { "~root", "root.preset" },
             { "..", "Preset.preset" },
             { ".", "Preset.preset" },
             { "", "Preset.preset" },
             { "../../etc/passwd", "etcpasswd.preset" },
             { ".hidden", "hidden.preset" },
             { "CON", "CON_.preset" },
             { "nul.txt", "nul_.preset" },
             { "com1", "com1_.preset" },
             { "Tab\tand\nline", "Tabandline.preset" },
             { "Trailing dots...", "Trailing dots.preset" },
         })
    {
        const auto file = PresetFiles::childForName (folder, name, "preset");
        EXPECT_EQ (file.getParentDirectory(), folder) << name;
        EXPECT_EQ (file.getFileName(), fileName) << name;
    }

    // Long names, also of characters that take several bytes each, still give a file that can be written.
    for (const auto* piece : { "ab", "\xc3\xa9", "\xf0\x9d\x84\x9e" })
    {
        // The pieces take two, two and four bytes, so the names are 1000, 1000 and 2000 bytes long
        // before they are cut.
        const auto longName = juce::String::repeatedString (juce::String::fromUTF8 (piece), 500);
        const auto file = PresetFiles::firstFreeNumbered (PresetFiles::childForName (folder, longName, "preset"));
        EXPECT_EQ (file.getParentDirectory(), folder);
        // length() counts characters, not bytes: 107 is 100 for the stem plus 7 for ".preset". A
        // hundred four-byte characters would be 400 bytes, more than common file systems take, so
        // the write below is what shows that the byte length fits too.
        EXPECT_LE (file.getFileName().length(), 107);
        EXPECT_TRUE (PresetListFiles::writePreset (file, makePreset (longName.toStdString()))) << piece;
    }
}

TEST (PresetFiles, NumberingSkipsTakenNamesAndAlwaysEnds)
{
    const auto folder = presetsFolder();
    folder.getChildFile ("Pad.preset").create();
    // A folder takes a name just as a file does, so Pad.preset and Pad1.preset are both taken and
    // the first free number is 2.
    folder.getChildFile ("Pad1.preset").createDirectory();

    EXPECT_EQ (PresetFiles::firstFreeNumbered (folder.getChildFile ("Pad.preset")).getFileName(), "Pad2.preset");
    EXPECT_EQ (PresetFiles::firstFreeNumbered (folder.getChildFile ("Solo.preset")).getFileName(), "Solo.preset");

    folder.getChildFile ("Lead 1.preset").create();
    // The number is put straight after the stem: "Lead 1.5" gives "Lead 1.preset", which is taken,
    // and adding 1 gives "Lead 11", not "Lead 2".
    EXPECT_EQ (PresetFiles::firstFreeNumbered (PresetFiles::childForName (folder, "Lead 1.5", "preset")).getFileName(),
               "Lead 11.preset");
}

TEST (PresetFiles, TrashIsCreatedWhenMissingAndNothingIsDeleted)
{
    const auto file = presetsFolder().getChildFile ("Pad.preset");
    writePresetFile (file, makePreset ("Pad"));
    ASSERT_FALSE (trashFolder().exists());

    EXPECT_TRUE (PresetFiles::moveToTrash (file));
    EXPECT_FALSE (file.exists());
    EXPECT_TRUE (trashFolder().getChildFile ("Pad.preset").existsAsFile());
    // Next to the folder of trashed files lies "info", with one record per file, named after it
    // with ".trashinfo" added.
    EXPECT_TRUE (trashFolder().getSiblingFile ("info").getChildFile ("Pad.preset.trashinfo").existsAsFile());

    writePresetFile (file, makePreset ("Pad"));
    EXPECT_TRUE (PresetFiles::moveToTrash (file));
    // The second Pad.preset must not replace the first one in the trash, so both are counted.
    EXPECT_EQ (trashFolder().findChildFiles (juce::File::findFiles, false, "*.preset").size(), 2);
    EXPECT_TRUE (PresetFiles::moveToTrash (file)); // gone already

    // A name of 250 bytes, from a preset pack: its record in the trash would pass 255 bytes with ".trashinfo".
    const auto longFile = presetsFolder().getChildFile (juce::String::repeatedString ("a", 243) + ".preset");
    // The record's name would be 250 + 10 = 260 bytes. The second round meets a trash that already
    // holds this long name, so shortening and numbering have to work together.
    for (int copy = 0; copy < 2; ++copy)
    {
        writePresetFile (longFile, makePreset ("Long"));
        EXPECT_TRUE (PresetFiles::moveToTrash (longFile)) << copy;
        EXPECT_FALSE (longFile.exists()) << copy;
    }

    // Two files called Pad and two long ones: the move of the file that was already gone added
    // nothing.
    EXPECT_EQ (trashFolder().findChildFiles (juce::File::findFiles, false, "*.preset").size(), 4);
}

TEST (PresetFiles, ReadingIsBoundedAndDropsTheByteOrderMark)
{
    const auto file = presetsFolder().getChildFile ("big.preset");
    file.getParentDirectory().createDirectory();

    // The std::string matters: juce::String expects plain ASCII from a char pointer, but takes the
    // bytes of a std::string as UTF-8.
    ASSERT_TRUE (file.replaceWithText (std::string ("\xEF\xBB\xBF{}")));
    EXPECT_EQ (PresetFiles::readText (file), std::optional<std::string> ("{}"));

    {
        juce::FileOutputStream stream (file);
        // JUCE opens an existing file for appending, so the stream goes back to the start and cuts
        // off the old text first.
        stream.setPosition (0);
        stream.truncate();
        const std::string block (1024 * 1024, ' ');

        for (int i = 0; i < 17; ++i)
            stream.write (block.data(), block.size());
    }

    // 17 MiB is over the limit. The result is empty rather than a shortened text, which a caller
    // could take for the whole file; a missing file gives the same.
    EXPECT_FALSE (PresetFiles::readText (file).has_value());
    EXPECT_FALSE (PresetFiles::readText (file.getSiblingFile ("missing.preset")).has_value());
}

#if ! JUCE_WINDOWS
TEST (PresetFiles, AWriteThatFailsPartWayLeavesTheOldBytes)
{
    const auto file = presetsFolder().getChildFile ("Pad.preset");
    writePresetFile (file, makePreset ("Pad"));
    const auto before = file.loadFileAsString();

    auto large = makePreset ("Pad");

    // The names alone come to more than 50,000 characters, well past the 16384 bytes allowed
    // below.
    for (int i = 0; i < 5000; ++i)
        large.parameters["Parameter " + std::to_string (i)] = 0.5f;

    // The child may write only a few kilobytes: the write of the new text fails half way.
    const auto exitCode = inChildProcess (
        [&]
        {
            // By default this signal ends the process. Ignored, it lets the write return an error,
            // so the code that handles a failed write gets to run.
            std::signal (SIGXFSZ, SIG_IGN);
            const rlimit limit { 16384, 16384 };
            // The limit holds for the whole process, and the hard limit is lowered with it, so it
            // is set in a child and not in the test program itself.
            setrlimit (RLIMIT_FSIZE, &limit);
            // Turned round on purpose: exit code 0 means that the write reported its failure.
            return PresetListFiles::writePreset (file, large) ? 1 : 0;
        });

    EXPECT_EQ (exitCode, 0) << "the write should have failed";
    EXPECT_EQ (file.loadFileAsString(), before);
    EXPECT_EQ (presetsFolder().getNumberOfChildFiles (juce::File::findFiles, "*"), 1) << "a temporary was left";
}

TEST (PresetFiles, TwoProcessesAddingFavouritesKeepEachOthers)
{
    const auto file = PresetFiles::dataFolder().getChildFile ("favorites.txt");
    file.getParentDirectory().createDirectory();
    constexpr int perProcess = 60;

    // Returns the work for one child: it adds prefix0 to prefix59 and stops with 1 at the first
    // merge that fails. The prefix is copied, as the parameter is gone by the time the inner
    // function runs.
    const auto addMany = [&file] (const std::string& prefix)
    {
        return [&file, prefix]
        {
            for (int i = 0; i < perProcess; ++i)
                if (! PresetListFiles::mergeFavorite (file, prefix + std::to_string (i), true))
                    return 1;

            return 0;
        };
    };

    const auto first = fork();

    // _exit leaves at once, without running the exit handlers and static destructors copied from
    // the parent.
    if (first == 0)
        _exit (addMany ("a")());

    EXPECT_EQ (inChildProcess (addMany ("b")), 0);

    int status = 0;
    // Both children must have ended before the file is read, or ids could still be missing.
    waitpid (first, &status, 0);
    EXPECT_TRUE (WIFEXITED (status) && WEXITSTATUS (status) == 0);

    const auto ids = PresetListFiles::parseFavorites (file.loadFileAsString().toStdString());
    const std::set<std::string> unique (ids.begin(), ids.end());
    // 2 x 60 = 120 different ids: a merge that read the file before the other process wrote, and
    // wrote after it, would lose some. Equal sizes show that no id was added twice.
    EXPECT_EQ (unique.size(), 2u * perProcess);
    EXPECT_EQ (ids.size(), unique.size());
}
#endif

TEST (PresetFiles, AFavouritesOrPinsFileThatCannotBeReadIsNotMergedInto)
{
    PresetFiles::dataFolder().createDirectory();

    for (const auto* name : { "favorites.txt", "pinned-tags.json" })
    {
        // Too large to read: what it holds cannot be merged, so it stays as it is.
        const auto file = PresetFiles::dataFolder().getChildFile (name);
        ASSERT_TRUE (file.replaceWithText ("keep," + juce::String::repeatedString (" ", 17 * 1024 * 1024)));
        const auto size = file.getSize();

        // Both kinds of merge are tried on both files; a single success would fail the test.
        EXPECT_FALSE (PresetListFiles::mergeFavorite (file, "new", true)
                      || PresetListFiles::mergePinnedTag (file, "new", true))
            << name;
        EXPECT_EQ (file.getSize(), size) << name;
    }
}

TEST (PresetFiles, FavouritesAndPinnedTagsFilesReadAsWritten)
{
    using Ids = std::vector<std::string>;
    // A comma ends an id, so the "c" without one is not read, while the empty id between two
    // commas is kept.
    EXPECT_EQ (PresetListFiles::parseFavorites ("a,b,c"), (Ids { "a", "b" }));
    EXPECT_EQ (PresetListFiles::parseFavorites ("a,,b,"), (Ids { "a", "", "b" }));
    EXPECT_EQ (PresetListFiles::parseFavorites (""), Ids {});
    EXPECT_EQ (PresetListFiles::writeFavorites ({ "a", "b" }), "a,b,");

    // Tags come out in alphabetical order, whatever the order they were given in.
    EXPECT_EQ (PresetListFiles::writePinnedTags ({ "lead", "bass" }), R"({"tags":["bass","lead"]})");
    EXPECT_EQ (PresetListFiles::writePinnedTags ({}), R"({"tags":[]})");
    // Reading stops at the first entry that is not a string, so "lead" after the 3 is lost. A lone
    // string counts as one tag, and text that is not JSON gives no tags.
    EXPECT_EQ (PresetListFiles::parsePinnedTags (R"({"tags":["bass",3,"lead"]})"), (Ids { "bass" }));
    EXPECT_EQ (PresetListFiles::parsePinnedTags (R"({"tags":"solo"})"), (Ids { "solo" }));
    EXPECT_EQ (PresetListFiles::parsePinnedTags ("not json"), Ids {});
    // A line end that already has its carriage return does not get a second one.
    EXPECT_EQ (PresetListFiles::withCrLf ("a\nb\r\nc"), "a\r\nb\r\nc");
}
