#include "core/util/FileReplacer.h"

#include <gtest/gtest.h>

namespace
{
juce::File scratchFolder()
{
    return juce::File::getSpecialLocation (juce::File::userHomeDirectory).getChildFile ("replacer");
}

int filesIn (const juce::File& folder)
{
    return folder.getNumberOfChildFiles (juce::File::findFiles | juce::File::ignoreHiddenFiles, "*")
           + folder.getNumberOfChildFiles (juce::File::findFiles, ".*");
}
} // namespace

TEST (FileReplacer, ReplacesTheContentAndLeavesNothingElse)
{
    const auto file = scratchFolder().getChildFile ("new folder").getChildFile ("My Preset.preset");

    ASSERT_TRUE (replaceFileSafely (file, std::string_view ("first version, rather long")));
    ASSERT_TRUE (replaceFileSafely (file, std::string_view ("second")));
    EXPECT_EQ (file.loadFileAsString(), "second");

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
    ASSERT_TRUE (folder.setReadOnly (true, false));

    if (! juce::File (folder.getChildFile ("probe")).create().wasOk()) // not when running with full rights
    {
        EXPECT_FALSE (replaceFileSafely (file, std::string_view ("lost?")));
        EXPECT_EQ (file.loadFileAsString(), "kept");
        EXPECT_EQ (filesIn (folder), 1);
    }

    folder.setReadOnly (false, false);
}
