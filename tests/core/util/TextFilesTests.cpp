/*
 * Checks how bytes become UTF-8 text and how reading stops at a size limit. Each row of the
 * decoding table goes three ways, through decode in memory, through read from a scratch file and
 * through the framework's own loader, and all three must agree. The limit test then covers files
 * at and over the limit, paths that cannot be read as text, and a stream without a known length.
 */
#include "core/util/TextFiles.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
juce::File scratchFile (const juce::String& name)
{
    const auto folder = juce::File::getSpecialLocation (juce::File::userHomeDirectory).getChildFile ("text");
    folder.createDirectory();
    return folder.getChildFile (name);
}

/** A stream that reports no length, as a device does, and never ends; it counts what was read of it. */
struct EndlessStream : juce::InputStream
{
    juce::int64 getTotalLength() override { return 0; }
    bool isExhausted() override { return false; }
    juce::int64 getPosition() override { return delivered; }
    bool setPosition (juce::int64) override { return false; }

    // Fills every request completely, so delivered shows exactly how much the caller asked for.
    int read (void* destination, int bytes) override
    {
        std::memset (destination, 'x', static_cast<size_t> (bytes));
        delivered += bytes;
        return bytes;
    }

    juce::int64 delivered = 0;
};
} // namespace

TEST (TextFiles, TextIsDecodedAsTheFrameworkDecodesIt)
{
    // Rows with zero bytes give their length, since a bare literal would end at the first zero.
    // The split after \xfe keeps the following c from being taken as another hex digit.
    for (const auto& [bytes, text] : std::initializer_list<std::pair<std::string, std::string>> {
             { "plain", "plain" },
             { "caf\xc3\xa9", "caf\xc3\xa9" },
             { "\xef\xbb\xbf{}", "{}" },
             { "caf\xe9 \x80", "caf\xc3\xa9 \xe2\x82\xac" }, // Windows-1252, the euro sign included
             { std::string ("\xff\xfe"
                            "c\0\xe9\0",
                            6),
               "c\xc3\xa9" },
             { std::string ("\xfe\xff"
                            "\0c\0\xe9",
                            6),
               "c\xc3\xa9" },
             { std::string ("text\0after", 10), "text" },
         })
    {
        EXPECT_EQ (TextFiles::decode (bytes), text) << bytes;

        const auto file = scratchFile ("t.txt");
        ASSERT_TRUE (file.replaceWithData (bytes.data(), bytes.size()));
        EXPECT_EQ (TextFiles::read (file, 1024), std::optional (text)) << bytes;
        EXPECT_EQ (TextFiles::decode (bytes), file.loadFileAsString().toStdString()) << "as the framework reads it";
    }
}

TEST (TextFiles, NothingIsReadPastTheLimit)
{
    const auto file = scratchFile ("limit.txt");
    ASSERT_TRUE (file.replaceWithText (std::string (100, 'a')));
    EXPECT_EQ (TextFiles::read (file, 100)->size(), 100u);
    // One byte too many gives no value at all, not the first 99 characters.
    EXPECT_FALSE (TextFiles::read (file, 99).has_value());
    EXPECT_FALSE (TextFiles::read (file.getSiblingFile ("missing.txt"), 100).has_value());
    EXPECT_FALSE (TextFiles::read (file.getParentDirectory(), 100).has_value());

    EndlessStream endless;
    // With a reported length of 0, only counting can enforce the limit: the 1001st byte proves
    // that there is more than 1000.
    EXPECT_FALSE (TextFiles::read (endless, 1000).has_value());
    EXPECT_EQ (endless.delivered, 1001) << "the limit and one byte";
}
