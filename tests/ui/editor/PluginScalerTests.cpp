/*
 * Checks how the stored scale sizes the plugin editor, how key presses step it and how screenshots
 * are rendered. A scale is a percentage of the 960 by 514 design: the editor takes the scaled
 * size, while its content keeps the design size and is enlarged by a transform. Changes are
 * applied through messages, so a helper delivers them before a result is read.
 */
#include "tests/ui/editor/EditorFixture.h"

namespace
{
struct Scaled : EditorProcessor, ::testing::Test
{
    // Held by pointer because one test destroys the editor and makes another on the same
    // processor.
    std::unique_ptr<SondrelAudioProcessorEditor> editor { new SondrelAudioProcessorEditor (processor) };

    juce::Rectangle<int> editorSize() const { return editor->getLocalBounds(); }

    bool press (int key, juce::ModifierKeys mods, juce::juce_wchar character = 0)
    {
        // The return value tells whether the scaler used the key. The new scale arrives by
        // message, so messages are delivered before the caller looks at the size.
        const auto handled = editor->getScaler().keyPressed (juce::KeyPress (key, mods, character), editor.get());
        deliverPendingMessages();
        return handled;
    }

    static inline const juce::ModifierKeys ctrl { juce::ModifierKeys::ctrlModifier };
};
} // namespace

TEST_F (Scaled, StoredScaleSizesTheEditorAndTransformsTheContent)
{
    struct Case
    {
        int stored, width, height;
        float factor;
    };
    // Sizes are cut to whole pixels: 75 % of 514 is 385.5 and gives 385. A stored 20 is raised to
    // 50 % and 1000 is lowered to 400 %, while 300 is applied as it is although the keys never
    // stop there.
    for (const auto c :
         { Case { 100, 960, 514, 1.0f }, Case { 75, 720, 385, 0.75f }, Case { 200, 1920, 1028, 2.0f },
           Case { 20, 480, 257, 0.5f }, Case { 300, 2880, 1542, 3.0f }, Case { 1000, 3840, 2056, 4.0f } })
    {
        setScale (c.stored);
        EXPECT_EQ (editorSize(), juce::Rectangle<int> (0, 0, c.width, c.height)) << c.stored;
        auto& content = editor->getMainWindow();
        // The content must not be resized along with the editor, since the transform below already
        // scales it; doing both would scale it twice.
        EXPECT_EQ (content.getWidth(), 960) << c.stored;
        EXPECT_EQ (content.getHeight(), 514) << c.stored;
        EXPECT_FLOAT_EQ (content.getTransform().mat00, c.factor) << c.stored;
        EXPECT_FLOAT_EQ (content.getTransform().mat11, c.factor) << c.stored;
    }
}

TEST_F (Scaled, ANewEditorAppliesTheStoredScaleAtOnce)
{
    setScale (150);
    // The old editor goes first. A single reset with the new one would build it while the old one
    // still existed.
    editor.reset();
    editor.reset (new SondrelAudioProcessorEditor (processor));
    EXPECT_EQ (editorSize(), juce::Rectangle<int> (0, 0, 1440, 771));
    EXPECT_EQ (editor->getScaler().getAppliedScale(), 150);
}

// A host's wrapper that lays the editor out at the size its window had keeps neither the editor nor the window small.
TEST_F (Scaled, GivenAnotherSizeTheEditorAsksForItsOwnAgain)
{
    setScale (150);
    editor->setSize (960, 514);
    // The editor asks for its size after the call that changed it, so the test waits. 150 % of 514
    // is 771.
    EXPECT_TRUE (waitUntil ([this] { return editorSize() == juce::Rectangle<int> (0, 0, 1440, 771); }))
        << editorSize().toString();
}

TEST_F (Scaled, CtrlPlusAndMinusStepThroughTheScalesAndStopAtTheEnds)
{
    // A scale between two steps moves to the next one above, 120 to 150, and the largest stays
    // where it is. A stored 20 steps as 100 would: up to 150 here and down to 75 in the table
    // below.
    const std::vector<std::pair<int, int>> upFrom { { 50, 75 },   { 75, 100 },  { 100, 150 }, { 150, 200 },
                                                    { 200, 200 }, { 120, 150 }, { 20, 150 } };
    for (const auto& [from, to] : upFrom)
    {
        setScale (from);
        EXPECT_TRUE (press ('=', ctrl, '=')) << from;
        EXPECT_EQ (editor->getScaler().getAppliedScale(), to) << from;
        // The first press has already moved the scale, so it is put back before the second key is
        // tried. Both characters must work, since plus often shares a key with the equals sign.
        setScale (from);
        EXPECT_TRUE (press ('+', ctrl, '+')) << from;
        EXPECT_EQ (editor->getScaler().getAppliedScale(), to) << from;
    }
    const std::vector<std::pair<int, int>> downFrom { { 200, 150 }, { 150, 100 }, { 100, 75 }, { 75, 50 },
                                                      { 50, 50 },   { 120, 75 },  { 20, 75 } };
    for (const auto& [from, to] : downFrom)
    {
        setScale (from);
        // The key counts as handled even at 50, where the scale cannot go lower, so it is not
        // passed on.
        EXPECT_TRUE (press ('-', ctrl, '-')) << from;
        EXPECT_EQ (editor->getScaler().getAppliedScale(), to) << from;
    }
}

TEST_F (Scaled, OtherModifiersAndKeysAreLeftToTheHost)
{
    setScale (100);
    const juce::ModifierKeys ctrlShift (juce::ModifierKeys::ctrlModifier | juce::ModifierKeys::shiftModifier);
    const juce::ModifierKeys ctrlAlt (juce::ModifierKeys::ctrlModifier | juce::ModifierKeys::altModifier);
    // A key that is not used must return false, or the host would lose its own shortcuts. Ctrl has
    // to be the only modifier, and it has to be there.
    EXPECT_FALSE (press ('=', ctrlShift, '='));
    EXPECT_FALSE (press ('-', ctrlAlt, '-'));
    EXPECT_FALSE (press ('=', {}, '='));
    EXPECT_FALSE (press ('a', ctrl, 'a'));
    EXPECT_EQ (editor->getScaler().getAppliedScale(), 100);
    EXPECT_EQ (editorSize(), juce::Rectangle<int> (0, 0, 960, 514));
}

TEST_F (Scaled, ScreenshotsAreTheDesignSizeTimesEachFactorWhateverTheScale)
{
    // Any scale other than 100 will do: it shows that the images depend on their own factors and
    // not on the editor's current size.
    setScale (150);
    const auto images = editor->getScaler().renderScreenshots();
    const int expectedWidths[] { 480, 720, 960, 1440, 1920, 3840 };
    for (size_t i = 0; i < images.size(); ++i)
    {
        EXPECT_EQ (images[i].getWidth(), expectedWidths[i]) << PluginScaler::screenshots[i].fileName;
        // Half pixels occur, such as 514 * 0.75 = 385.5, so the height may differ by up to one.
        EXPECT_NEAR (images[i].getHeight(), 514 * PluginScaler::screenshots[i].factor, 1.0);
    }

    const auto folder = juce::File::getSpecialLocation (juce::File::tempDirectory).getChildFile ("shots");
    folder.createDirectory();
    // An older file of a million characters is already there. JUCE's file output stream continues
    // at the end of an existing file, so an image written without clearing it first would follow
    // the old text and could not be read.
    folder.getChildFile ("full_size.png").replaceWithText (juce::String::repeatedString ("stale", 200000));
    PluginScaler::writeScreenshots (folder, images);
    for (size_t i = 0; i < images.size(); ++i)
    {
        // An image that cannot be loaded has width 0, so comparing widths also shows that the file
        // is readable.
        const auto read = juce::ImageFileFormat::loadFrom (folder.getChildFile (PluginScaler::screenshots[i].fileName));
        EXPECT_EQ (read.getWidth(), images[i].getWidth()) << PluginScaler::screenshots[i].fileName;
    }
    folder.deleteRecursively();
}
