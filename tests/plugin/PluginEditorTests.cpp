#include "tests/plugin/PluginRunner.h"
#include "tests/support/MessageLoop.h"

#include <gtest/gtest.h>
#include <juce_graphics/juce_graphics.h>

namespace
{
/** `sondrel-host play` with one plug-in file, driven like a user through xdotool, at the
    coordinates of the editor at 100 %. */
class PlayedEditor
{
public:
    explicit PlayedEditor (const juce::File& plugin)
    {
        host.start (juce::StringArray { SONDREL_HOST, "play", plugin.getFullPathName(), "--seconds", "60" });
        ready = waitUntil ([this] { return findEditorWindow(); });
    }

    ~PlayedEditor() { host.kill(); }

    /** True once the plug-in's window inside the host's can be seen. */
    bool isReady() const { return ready; }

    void click (int x, int y) const
    {
        // The pointer arrives from elsewhere first, as a hand would bring it.
        xdotool ({ "mousemove", "--window", window, juce::String (x + 30), juce::String (y + 30) });
        xdotool ({ "mousemove", "--window", window, juce::String (x), juce::String (y) });
        xdotool ({ "click", "1" });
    }

    void type (const juce::String& text) const { xdotool ({ "type", "--delay", "50", text }); }

private:
    static Finished xdotool (const juce::StringArray& arguments)
    {
        juce::StringArray command { "xdotool" };
        command.addArray (arguments);
        return runProgram (command);
    }

    /** The plug-in's own window, the innermost one inside the host's, once it can be seen. */
    bool findEditorWindow()
    {
        const auto found = xdotool ({ "search", "--onlyvisible", "--name", "sondrel-host" });
        const auto hostWindow = found.output.trim().upToFirstOccurrenceOf ("\n", false, false);
        if (found.exitCode != 0 || hostWindow.isEmpty())
            return false;

        int depth = -1;
        for (const auto& line :
             juce::StringArray::fromLines (runProgram ({ "xwininfo", "-tree", "-id", hostWindow }).output))
        {
            const auto indent = line.indexOf ("0x");
            const auto isChild = indent > 0 && line.substring (0, indent).trim().isEmpty() && ! line.contains (" 1x1+");
            if (isChild && indent > depth)
            {
                depth = indent;
                window = line.substring (indent).upToFirstOccurrenceOf (" ", false, false);
            }
        }

        return depth >= 0 && runProgram ({ "xwininfo", "-id", window }).output.contains ("IsViewable");
    }

    juce::ChildProcess host;
    juce::String window; // the plug-in's, so that clicks land at the editor's own coordinates
    bool ready = false;
};
} // namespace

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

TEST (PluginEditors, ANameTypedInTheBrowserIsSavedAsAPreset)
{
    const auto data =
        juce::File::getSpecialLocation (juce::File::userHomeDirectory).getChildFile (".config/Korvane/Sondrel");

    for (const auto& plugin : builtPluginFiles())
    {
        data.deleteRecursively();
        const PlayedEditor editor (plugin.file);
        ASSERT_TRUE (editor.isReady()) << plugin.format << ": the editor's window did not appear";

        editor.click (304, 491); // the browser
        editor.click (50, 273);  // its name field
        editor.type ("Pad");
        editor.click (178, 273); // save

        const auto preset = data.getChildFile ("presets/Pad.preset");
        ASSERT_TRUE (waitUntil ([&] { return preset.existsAsFile(); }))
            << plugin.format << ": typing did not reach the field";

        const auto tags = juce::JSON::parse (preset)["tags"];
        ASSERT_TRUE (tags.isArray()) << plugin.format;
        EXPECT_TRUE (tags.getArray()->contains ("mypresets")) << plugin.format;
    }
}
