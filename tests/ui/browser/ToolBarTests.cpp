/*
 * Tests the toolbar of the browser: saving the current sound under a typed name, searching,
 * sorting and choosing the row size. Mouse and keys go in through the window, and the effect is
 * followed from the control to the filter or state, to the rows and, for sorting and row size, to
 * the stored settings. Saving ends in a file written in the background, so that test waits before
 * it reads. The last test compares pixels of window snapshots to check the colour behind selected
 * text.
 */
#include "tests/ui/browser/BrowserFixture.h"

class ToolBarTest : public BrowserTest
{
protected:
    void SetUp() override
    {
        writePresets (dozenNames());
        open();
    }

    PresetBrowserToolBar& toolbar() { return browser().toolbar; }
};

TEST_F (ToolBarTest, TypingANameAndClickingSaveStoresTheSoundAsAPreset)
{
    // These bounds are relative to the toolbar. With its top edge at y = 255 in the window, the
    // centre of the save button is (166 + 12, 255 + 6 + 12) = (178, 273), the point clicked below.
    EXPECT_EQ (toolbar().saveButton.getBounds(), juce::Rectangle<int> (166, 6, 24, 24));
    EXPECT_EQ (toolbar().searchField.getBounds(), juce::Rectangle<int> (200, 6, 180, 24));
    EXPECT_EQ (toolbar().sorter.getBounds(), juce::Rectangle<int> (570, 6, 107, 24));
    EXPECT_EQ (toolbar().rowSizeSelector.getBounds(), juce::Rectangle<int> (687, 6, 87, 24));
    EXPECT_FALSE (toolbar().saveButton.isEnabled());

    input->click ({ 50, 273 });
    input->type ("Pad");
    EXPECT_TRUE (toolbar().saveButton.isEnabled());
    input->click ({ 178, 273 });

    // The file can exist before it is complete, so the jobs are awaited as well before its text is
    // parsed.
    ASSERT_TRUE (waitUntil ([&] { return presetsFolder().getChildFile ("Pad.preset").existsAsFile(); }));
    waitForJobs (*processor->presetList);
    const auto saved =
        KorPreset::fromFileText (presetsFolder().getChildFile ("Pad.preset").loadFileAsString().toStdString());
    EXPECT_EQ (saved->name, "Pad");
    EXPECT_TRUE (saved->tags.contains ("mypresets"));
    EXPECT_EQ (processor->getCurrentPreset().name, "Pad");
    EXPECT_TRUE (toolbar().nameField.isEmpty());
    EXPECT_FALSE (toolbar().saveButton.isEnabled());

    // Saving with Return also lets go of the field, so that its placeholder shows again at once.
    input->click ({ 50, 273 });
    input->type ("Keys");
    // Asserted first, because the later check that the focus is gone means nothing unless the
    // field had it.
    ASSERT_TRUE (toolbar().nameField.hasKeyboardFocus (true));
    input->key (juce::KeyPress (juce::KeyPress::returnKey));
    ASSERT_TRUE (waitUntil ([&] { return presetsFolder().getChildFile ("Keys.preset").existsAsFile(); }));
    EXPECT_TRUE (toolbar().nameField.isEmpty());
    EXPECT_FALSE (toolbar().nameField.hasKeyboardFocus (true));

    // A name that is nothing but blanks keeps Save disabled; leaving the field drops the name.
    input->click ({ 50, 273 });
    input->type ("   ");
    EXPECT_FALSE (toolbar().saveButton.isEnabled());
    // With letters after the blanks the field holds a usable name. The click on another field
    // shows that losing the focus discards it instead of saving it.
    input->type ("Lost");
    input->click (centreOf (toolbar().searchField));
    EXPECT_TRUE (toolbar().nameField.isEmpty());
    EXPECT_FALSE (toolbar().saveButton.isEnabled());
}

TEST_F (ToolBarTest, SearchFiltersOnEveryKeystrokeAndEscapeShowsAllAgain)
{
    const auto all = rows().size();
    input->click (centreOf (toolbar().searchField));
    // Letters match in either case and not just at the start of a name: g finds Growl in Bass
    // Growl, while gl leaves Glass Bells alone.
    input->type ("g");
    EXPECT_EQ (rows().size(), 3u) << "Bass Growl, Glass Bells and the one with a long name";
    input->type ("l");
    EXPECT_EQ (rows().size(), 1u);

    input->click (centreOf (*rowNamed ("Glass Bells")));
    EXPECT_EQ (processor->presetFilter.searchText, "gl") << "leaving the search field keeps the filter";

    input->click (centreOf (toolbar().searchField));
    input->key (juce::KeyPress (juce::KeyPress::escapeKey));
    EXPECT_TRUE (toolbar().searchField.isEmpty());
    EXPECT_EQ (rows().size(), all);
}

TEST_F (ToolBarTest, TheSorterCyclesKeysFlipsTheArrowAndTheChoiceIsStored)
{
    auto& sorter = toolbar().sorter;
    auto& filter = processor->presetFilter;
    // The control has two targets: the label at its left, and the arrow 6 pixels from its right
    // edge, at x = 107 - 6 = 101.
    const auto text = window->getLocalPoint (&sorter, juce::Point<int> (10, 12));
    const auto arrow = window->getLocalPoint (&sorter, juce::Point<int> (sorter.getWidth() - 6, 12));
    EXPECT_EQ (sorter.getLabel(), "Sort by: Name");

    // The cycle starts at Name (0), so three clicks pass Author and Date and return to Name. The
    // direction has to stay ascending throughout.
    for (const auto& [label, key] :
         { std::pair { "Sort by: Author", 1 }, { "Sort by: Date", 2 }, { "Sort by: Name", 0 } })
    {
        input->move (text);
        input->click (text);
        EXPECT_EQ (sorter.getLabel(), label);
        EXPECT_EQ (filter.sortBy, key);
        EXPECT_TRUE (filter.sortAscending);
    }

    input->move (arrow);
    input->click (arrow);
    EXPECT_FALSE (filter.sortAscending);
    EXPECT_EQ (filter.sortBy, 0);
    // The accented capital sorts after the plain letters, so this name comes first in descending
    // order.
    EXPECT_EQ (rows().front()->getPreset().name, "Évolution lente") << "names descending";
    EXPECT_EQ (preferences->getJson (PresetBrowserState::makeBrowserSetting())["pBrws-SortAsc"], false);
}

TEST_F (ToolBarTest, TheRowSizeSelectorChangesRowsOnlyForAnotherZone)
{
    auto& selector = toolbar().rowSizeSelector;
    // The 87 pixels of the selector hold three zones of 29, and z * 29 + 14 gives their middles at
    // 14, 43 and 72.
    const auto zone = [&] (int z) { return window->getLocalPoint (&selector, juce::Point<int> (z * 29 + 14, 12)); };

    ASSERT_EQ (state->presetSize, 1);
    // The identity of the component matters here: the same pointer after the click stands for rows
    // that were not rebuilt.
    auto* before = rows().front().get();
    input->move (zone (1));
    input->click (zone (1));
    EXPECT_EQ (rows().front().get(), before) << "the current size rebuilds nothing";

    input->move (zone (2));
    input->click (zone (2));
    EXPECT_EQ (state->presetSize, 2);
    EXPECT_EQ (rows().front()->getHeight(), 100);
    EXPECT_EQ (preferences->getJson (PresetBrowserState::makeBrowserSetting())["pBrws-PresetSize"], 2);

    input->move (zone (0));
    input->click (zone (0));
    EXPECT_EQ (rows().front()->getHeight(), 30);
}

TEST_F (ToolBarTest, SelectedTextShowsOnABoxOfTheSkinsTextColours)
{
    // Every field selects its whole text when it takes the focus, so the box shows at each click.
    input->click (centreOf (*rowNamed ("Glass Bells")));
    // The click loads a preset, which fills the name and author fields of the info pane. An empty
    // field would have no selection to draw.
    settle();
    toolbar().nameField.setText ("Pad");
    // With false no change message is sent, so setting this text does not filter the list.
    toolbar().searchField.setText ("gla", false);

    const juce::Colour paletteCyan (0xff6ee4f3);
    const auto& skin = window->skin;
    auto& info = browser().info;
    const std::pair<juce::TextEditor*, juce::Colour> fields[] = { { &toolbar().nameField, skin.textColour },
                                                                  { &toolbar().searchField, skin.textColour },
                                                                  { &info.nameField, skin.textColour },
                                                                  { &info.authorField, skin.textDimColour } };

    for (const auto& [field, boxColour] : fields)
    {
        // Without the focus the framework draws the selection at half strength.
        ASSERT_TRUE (waitUntil (
            [&, f = field]
            {
                // The focus is asked for again on each pass until it has arrived. The field is
                // captured under a name of its own because C++17 lambdas cannot capture a
                // structured binding.
                if (! f->hasKeyboardFocus (true))
                    f->grabKeyboardFocus();
                return f->hasKeyboardFocus (true);
            }));
        const auto area = window->getLocalArea (field, field->getLocalBounds());
        field->setHighlightedRegion ({});
        // The same area is drawn without and with the selection, so that each pixel can be
        // compared with its own background.
        const auto unselected = window->createComponentSnapshot (area, true, 1.0f);
        field->selectAll();
        const auto image = window->createComponentSnapshot (area, true, 1.0f);
        auto boxPixels = 0;
        auto cyanPixels = 0;

        for (int y = 0; y < image.getHeight(); ++y)
            for (int x = 0; x < image.getWidth(); ++x)
            {
                const auto pixel = image.getPixelAt (x, y);
                // Laying the box colour over the unselected pixel gives the right value for a
                // translucent colour too. The difference of 2 allowed per channel covers rounding.
                const auto expected = unselected.getPixelAt (x, y).overlaidWith (boxColour);
                boxPixels += std::abs (pixel.getRed() - expected.getRed()) <= 2
                                     && std::abs (pixel.getGreen() - expected.getGreen()) <= 2
                                     && std::abs (pixel.getBlue() - expected.getBlue()) <= 2
                                 ? 1
                                 : 0;
                cyanPixels += pixel == paletteCyan ? 1 : 0;
            }

        // The glyphs cover part of the box and the field is larger than its text, so a minimum
        // number of pixels is asked for and not the whole area.
        EXPECT_GT (boxPixels, 40) << field->getText();
        EXPECT_EQ (cyanPixels, 0) << field->getText();

        // Pictures are written only when the environment variable names a folder, and they play no
        // part in the result.
        if (const auto folder = juce::SystemStats::getEnvironmentVariable ("SONDREL_SCREENSHOTS", {});
            folder.isNotEmpty())
        {
            const auto file = juce::File (folder).getChildFile ("selection-" + field->getText() + ".png");
            // FileOutputStream appends to an existing file, so an old picture has to be deleted
            // first.
            file.deleteFile();
            juce::FileOutputStream stream (file);
            juce::PNGImageFormat().writeImageToStream (
                window->createComponentSnapshot (area.expanded (20, 10).getIntersection (window->getLocalBounds()),
                                                 true, 2.0f),
                stream);
        }
    }
}
