#include "tests/plugin/PluginRunner.h"

#include <gtest/gtest.h>
#include <juce_graphics/juce_graphics.h>

TEST (PluginEditors, OpenWhileTheLoopPlays)
{
    for (const auto& plugin : builtPluginFiles())
    {
        const auto played = runHost ({ "play", plugin.file.getFullPathName(), "--seconds", "2" });
        EXPECT_EQ (played.exitCode, 0) << plugin.format << "\n" << played.output;
        EXPECT_TRUE (played.output.contains ("playing the test loop through Sondrel")) << played.output;
    }
}

TEST (PluginEditors, ShowTheEditorInAScreenshot)
{
    for (const auto& plugin : builtPluginFiles())
    {
        const auto file = temporaryFile (juce::String (plugin.format) + ".png");
        const auto shot = runHost ({ "screenshot", plugin.file.getFullPathName(), file.getFullPathName() });
        ASSERT_EQ (shot.exitCode, 0) << plugin.format << "\n" << shot.output;

        const auto image = juce::ImageFileFormat::loadFrom (file);
        ASSERT_TRUE (image.isValid()) << plugin.format;
        EXPECT_GE (image.getWidth(), 480) << plugin.format;
        EXPECT_GE (image.getHeight(), 257) << plugin.format;

        // The editor draws something: not every pixel has the colour of the first.
        const auto corner = image.getPixelAt (0, 0);
        bool varied = false;
        for (int y = 0; y < image.getHeight() && ! varied; y += 3)
            for (int x = 0; x < image.getWidth() && ! varied; x += 3)
                varied = image.getPixelAt (x, y) != corner;
        EXPECT_TRUE (varied) << plugin.format << ": the screenshot is one colour";
    }
}
