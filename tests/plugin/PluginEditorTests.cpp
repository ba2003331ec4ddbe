#include "tests/plugin/PluginRunner.h"
#include "tests/plugin/XWindows.h"
#include "tests/support/MessageLoop.h"

#include <gtest/gtest.h>
#include <juce_graphics/juce_graphics.h>

namespace
{
Finished xdotool (const juce::StringArray& arguments)
{
    juce::StringArray command { "xdotool" };
    command.addArray (arguments);
    return runProgram (command);
}

/** The editor at 100 %, where the tests click. */
namespace At
{
const juce::Point<int> browserButton { 304, 491 }, nameField { 50, 273 };
const juce::Point<int> resonanceValue { 388, 198 }, resonanceKnob { 388, 150 }, polesValue { 571, 178 };
const juce::Point<int> learnField { 387, 216 }, emptyPanel { 640, 235 };
const juce::Rectangle<int> browserList { 0, 300, 960, 150 }, nameFieldText { 14, 264, 140, 18 };
const juce::Rectangle<int> resonanceText { 360, 188, 56, 20 }, learnPopup { 350, 160, 76, 72 };
} // namespace At

/** A host process that shows one plug-in's editor, driven like a user through xdotool at the editor's own
    coordinates. Every step waits for what it needs with a deadline, so that a slow build (under the sanitizers)
    takes longer rather than failing. */
class DrivenEditor
{
public:
    DrivenEditor (const juce::StringArray& command, const juce::String& windowName) : hostWindowName (windowName)
    {
        host.start (command);
        ready = waitUntil ([this] { return findWindows(); }, std::chrono::seconds (120))
                && waitUntil ([this] { return isPainted(); }, std::chrono::seconds (120));
    }

    /** Ends the host and waits until its window has gone, so that the next test cannot find it. */
    ~DrivenEditor()
    {
        host.kill();
        (void) host.waitForProcessToFinish (60000);
        (void) waitUntil (
            [this] {
                return xdotool ({ "search", "--onlyvisible", "--name", hostWindowName }).exitCode != 0;
            },
            std::chrono::seconds (60));
    }

    /** True once the plug-in's window inside the host's can be seen, with the editor drawn in it. */
    bool isReady() const { return ready; }

    const juce::String& getHostWindow() const { return hostWindow; }
    const juce::String& getEditorWindow() const { return window; }

    void click (juce::Point<int> at, int button = 1) const
    {
        moveTo (at);
        xdotool ({ "click", juce::String (button) });
    }

    void doubleClick (juce::Point<int> at) const
    {
        moveTo (at);
        xdotool ({ "click", "--repeat", "2", "--delay", "80", "1" });
    }

    void type (const juce::String& text) const { xdotool ({ "type", "--delay", "50", text }); }
    void key (const juce::String& name) const { xdotool ({ "key", name }); }

    juce::Image picture() const { return grabWindow (window); }

    /** Waits until `area` of the editor's picture differs from the same area of `before`. */
    bool waitForChange (const juce::Image& before, juce::Rectangle<int> area) const
    {
        return waitUntil ([&] { return ! sameIn (picture(), before, area); }, std::chrono::seconds (60));
    }

    /** Clicks at `at` until `area` of the editor's picture changes: a click that lands while a slow build is still
        busy elsewhere (opening the browser, say) is given again. */
    bool clickUntilChanged (juce::Point<int> at, juce::Rectangle<int> area) const
    {
        const auto before = picture();
        for (int attempt = 0; attempt < 6; ++attempt)
        {
            click (at);
            if (waitUntil ([&] { return ! sameIn (picture(), before, area); }, std::chrono::seconds (10)))
                return true;
        }
        return false;
    }

    /** Waits until `area` of the editor's picture is that of `before` again. */
    bool waitForReturn (const juce::Image& before, juce::Rectangle<int> area) const
    {
        return waitUntil ([&] { return sameIn (picture(), before, area); }, std::chrono::seconds (60));
    }

    static bool sameIn (const juce::Image& a, const juce::Image& b, juce::Rectangle<int> area)
    {
        if (! a.isValid() || ! b.isValid() || ! a.getBounds().contains (area) || ! b.getBounds().contains (area))
            return false;
        for (int y = area.getY(); y < area.getBottom(); ++y)
            for (int x = area.getX(); x < area.getRight(); ++x)
                if (a.getPixelAt (x, y) != b.getPixelAt (x, y))
                    return false;
        return true;
    }

private:
    void moveTo (juce::Point<int> at) const
    {
        // The pointer arrives from elsewhere first, as a hand would bring it.
        xdotool ({ "mousemove", "--window", window, juce::String (at.x + 30), juce::String (at.y + 30) });
        xdotool ({ "mousemove", "--window", window, juce::String (at.x), juce::String (at.y) });
    }

    /** The host's window and the plug-in's own, the innermost one inside it, once that can be seen. */
    bool findWindows()
    {
        const auto found = xdotool ({ "search", "--onlyvisible", "--name", hostWindowName });
        hostWindow = found.output.trim().upToFirstOccurrenceOf ("\n", false, false);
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

    /** Not every pixel has the colour of the first. */
    bool isPainted() const
    {
        const auto image = picture();
        if (! image.isValid())
            return false;
        const auto corner = image.getPixelAt (0, 0);
        for (int y = 0; y < image.getHeight(); y += 3)
            for (int x = 0; x < image.getWidth(); x += 3)
                if (image.getPixelAt (x, y) != corner)
                    return true;
        return false;
    }

    juce::ChildProcess host;
    const juce::String hostWindowName;
    juce::String hostWindow, window; // the plug-in's, so that clicks land at the editor's own coordinates
    bool ready = false;
};

/** `sondrel-host play` with one plug-in file. */
class PlayedEditor : public DrivenEditor
{
public:
    explicit PlayedEditor (const juce::File& plugin)
        : DrivenEditor ({ SONDREL_HOST, "play", plugin.getFullPathName(), "--seconds", "600" }, "sondrel-host")
    {
    }
};

juce::File dataFolder()
{
    return juce::File::getSpecialLocation (juce::File::userHomeDirectory).getChildFile (".config/Korvane/Sondrel");
}

/** Opens the browser, clicks its name field and waits until the field has the focus (its placeholder goes). */
bool clickTheNameField (const DrivenEditor& editor)
{
    return editor.clickUntilChanged (At::browserButton, At::browserList)
           && editor.clickUntilChanged (At::nameField, At::nameFieldText);
}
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
    for (const auto& plugin : builtPluginFiles())
    {
        dataFolder().deleteRecursively();
        const PlayedEditor editor (plugin.file);
        ASSERT_TRUE (editor.isReady()) << plugin.format << ": the editor's window did not appear";

        ASSERT_TRUE (editor.clickUntilChanged (At::browserButton, At::browserList))
            << plugin.format << ": the browser did not open";

        // Return saves what the field holds once every key before it has been handled. Keys typed while a slow
        // build still moves the browser in may go elsewhere: the name is typed again, over what the field holds.
        const auto preset = dataFolder().getChildFile ("presets/Pad.preset");
        for (int attempt = 0; attempt < 4 && ! preset.existsAsFile(); ++attempt)
        {
            editor.click (At::nameField);
            editor.key ("ctrl+a");
            editor.type ("Pad");
            editor.key ("Return");
            (void) waitUntil ([&] { return preset.existsAsFile(); }, std::chrono::seconds (15));
        }
        ASSERT_TRUE (preset.existsAsFile()) << plugin.format << ": typing did not reach the field";

        const auto tags = juce::JSON::parse (preset)["tags"];
        ASSERT_TRUE (tags.isArray()) << plugin.format;
        EXPECT_TRUE (tags.getArray()->contains ("mypresets")) << plugin.format;
    }
}

#if JUCE_LINUX
namespace
{
/** The VST2 file's editor in bare-x11-host: a plain top-level window under the window manager, which focuses it
    on every click, and a host that does nothing for the editor's focus. */
class BareHostEditor : public DrivenEditor
{
public:
    explicit BareHostEditor (const juce::String& option = {}) : DrivenEditor (arguments (option), "bare-x11-host") {}

private:
    static juce::StringArray arguments (const juce::String& option)
    {
        juce::StringArray command { BARE_X11_HOST, SONDREL_VST2, "--seconds", "600" };
        if (option.isNotEmpty())
            command.add (option);
        return command;
    }
};

bool hasPresetNamed (const juce::String& name)
{
    for (const auto& file :
         dataFolder().getChildFile ("presets").findChildFiles (juce::File::findFiles, false, "*.preset"))
        if (juce::JSON::parse (file)["name"].toString() == name)
            return true;
    return false;
}
} // namespace

// A click-to-focus window manager moves the X focus to the host's window on every click in the editor.
TEST (BareHostWindow, TextFieldsKeepTheFocusThatAClickGaveThem)
{
    dataFolder().deleteRecursively();
    const BareHostEditor editor;
    ASSERT_TRUE (editor.isReady()) << "the editor's window did not appear";

    // The browser's name field, and Return to save.
    ASSERT_TRUE (clickTheNameField (editor)) << "the name field did not take the focus";
    editor.type ("Aux");
    editor.key ("Return");
    EXPECT_TRUE (waitUntil ([] { return hasPresetNamed ("Aux"); }, std::chrono::seconds (60)))
        << "typing did not reach the name field";

    // A knob's value field takes what is typed, and a click on another control closes it unapplied.
    const auto closed = editor.picture();
    editor.doubleClick (At::resonanceValue);
    ASSERT_TRUE (editor.waitForChange (closed, At::resonanceText)) << "the value field did not open";
    const auto opened = editor.picture();
    editor.type ("5");
    EXPECT_TRUE (editor.waitForChange (opened, At::resonanceText)) << "typing did not reach the value field";
    editor.click (At::polesValue);
    EXPECT_TRUE (editor.waitForReturn (closed, At::resonanceText)) << "a click elsewhere left the value field open";

    // The controller popup: its number field, then a click elsewhere closes it.
    const auto before = editor.picture();
    editor.click (At::resonanceKnob, 3);
    ASSERT_TRUE (editor.waitForChange (before, At::learnPopup)) << "the controller popup did not open";
    const auto popup = editor.picture();
    editor.click (At::learnField);
    editor.type ("20");
    editor.key ("Return");
    EXPECT_TRUE (editor.waitForChange (popup, At::learnPopup)) << "typing did not reach the controller field";
    editor.click (At::polesValue);
    EXPECT_TRUE (editor.waitForReturn (before, At::learnPopup)) << "a click elsewhere left the popup open";
}

// Whether the host resizes its own window to what the editor asks, leaves it, or lays the editor's window out
// at the size it first had, the editor's window takes the size asked for.
TEST (BareHostWindow, TheEditorsWindowTakesTheSizeItAskedFor)
{
    const juce::Point<int> enlarged { 1440, 771 }; // 150 %

    for (const juce::String option : { "", "--keep-size", "--hold-child" })
    {
        const BareHostEditor editor (option);
        ASSERT_TRUE (editor.isReady()) << option << ": the editor's window did not appear";

        editor.click (At::emptyPanel);
        editor.key ("ctrl+equal");
        EXPECT_TRUE (
            waitUntil ([&] { return windowSize (editor.getEditorWindow()) == enlarged; }, std::chrono::seconds (60)))
            << option << ": the editor's window is " << windowSize (editor.getEditorWindow()).toString();

        if (option == "--keep-size")
        {
            xdotool ({ "windowsize", editor.getHostWindow(), "1440", "771" });
            ASSERT_TRUE (waitUntil ([&] { return windowSize (editor.getHostWindow()) == enlarged; })) << option;
        }

        // The host's window is white where the editor's does not cover it; the editor draws almost none.
        const auto whiteBeyondTheOldSize = [&]
        {
            const auto image = grabWindow (editor.getHostWindow());
            int white = 0, all = 0;
            for (int y = 0; y < image.getHeight(); y += 2)
                for (int x = 0; x < image.getWidth(); x += 2)
                    if (x >= 960 || y >= 514)
                    {
                        ++all;
                        white += image.getPixelAt (x, y) == juce::Colours::white ? 1 : 0;
                    }
            return all == 0 ? 1.0 : (double) white / all;
        };
        EXPECT_TRUE (waitUntil ([&] { return whiteBeyondTheOldSize() < 0.02; }, std::chrono::seconds (60)))
            << option << ": " << juce::roundToInt (whiteBeyondTheOldSize() * 100) << " % of the new area is blank";
    }
}
#endif
