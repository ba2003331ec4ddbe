/*
 * Exercises replacing a file's content on the real file system: a replacement either takes effect
 * in full or leaves what was there. The tests share one scratch folder and count the files beside
 * the target to detect leftover temporaries. They cover growing and shrinking content, targets
 * that cannot be written, and names of the maximum length.
 */
#include "core/util/FileReplacer.h"

#include <gtest/gtest.h>

#include <tuple>

namespace
{
juce::File scratchFolder()
{
    return juce::File::getSpecialLocation (juce::File::userHomeDirectory).getChildFile ("replacer");
}

int filesIn (const juce::File& folder)
{
    // The second count adds names starting with a dot, so a hidden temporary is noticed too;
    // subfolders are not counted.
    return folder.getNumberOfChildFiles (juce::File::findFiles | juce::File::ignoreHiddenFiles, "*")
           + folder.getNumberOfChildFiles (juce::File::findFiles, ".*");
}
} // namespace

TEST (FileReplacer, ReplacesTheContentAndLeavesNothingElse)
{
    // No step here creates "new folder", so the first replacement has to make missing parent
    // folders itself.
    const auto file = scratchFolder().getChildFile ("new folder").getChildFile ("My Preset.preset");

    ASSERT_TRUE (replaceFileSafely (file, std::string_view ("first version, rather long")));
    // Shorter than the first text (6 bytes against 26), so a leftover tail of the old content
    // would show.
    ASSERT_TRUE (replaceFileSafely (file, std::string_view ("second")));
    EXPECT_EQ (file.loadFileAsString(), "second");

    // An empty block must give an existing file of size 0.
    ASSERT_TRUE (replaceFileSafely (file, juce::MemoryBlock()));
    EXPECT_EQ (file.getSize(), 0);
    EXPECT_EQ (filesIn (file.getParentDirectory()), 1) << "no temporary file is left next to it";
}

TEST (FileReplacer, AFailedReplaceLeavesTheOldFileAlone)
{
    const auto folder = scratchFolder();
    ASSERT_TRUE (folder.getChildFile ("taken").createDirectory());

    EXPECT_FALSE (replaceFileSafely (folder.getChildFile ("taken"), std::string_view ("x")));
    EXPECT_TRUE (folder.getChildFile ("taken").isDirectory());
    EXPECT_FALSE (replaceFileSafely (juce::File(), std::string_view ("x")));

    const auto file = folder.getChildFile ("kept.txt");
    ASSERT_TRUE (replaceFileSafely (file, std::string_view ("kept")));
    // Not applied recursively: kept.txt keeps its own permissions, while new entries in the folder
    // are blocked.
    ASSERT_TRUE (folder.setReadOnly (true, false));

    if (! juce::File (folder.getChildFile ("probe")).create().wasOk()) // not when running with full rights
    {
        EXPECT_FALSE (replaceFileSafely (file, std::string_view ("lost?")));
        EXPECT_EQ (file.loadFileAsString(), "kept");
        EXPECT_EQ (filesIn (folder), 1);
    }

    // Later use of the shared scratch folder needs it writable again.
    folder.setReadOnly (false, false);
}

TEST (FileReplacer, ANameOfTheLongestLengthStillGetsATemporaryThatFits)
{
    // 255 bytes, the most a file name may take, in characters of one to four bytes.
    for (const auto& [piece, count, rest] :
         { std::tuple { "a", 250, "b.txt" }, std::tuple { "\xc3\xa9", 125, "b.txt" },
           std::tuple { "\xe9\x9f\xb3", 83, "bc.txt" }, std::tuple { "\xf0\x9d\x84\x9e", 62, "bcd.txt" } })
    {
        // For example, 83 characters of 3 bytes plus the 6 of "bc.txt" make 255. With multi-byte
        // pieces, a temporary name shortened by characters instead of bytes would still be too
        // long.
        const auto name = juce::String::repeatedString (juce::String::fromUTF8 (piece), count) + rest;
        ASSERT_EQ (name.getNumBytesAsUTF8(), 255u);
        const auto file = scratchFolder().getChildFile ("long").getChildFile (name);

        ASSERT_TRUE (replaceFileSafely (file, std::string_view ("first"))) << piece;
        ASSERT_TRUE (replaceFileSafely (file, std::string_view ("second"))) << piece;
        EXPECT_EQ (file.loadFileAsString(), "second");
        EXPECT_EQ (filesIn (file.getParentDirectory()), 1) << piece;
        // The four rounds share a folder, so a file left here would break the next round's count
        // of one.
        file.deleteFile();
    }
}
