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
    EXPECT_EQ (toolbar().saveButton.getBounds(), juce::Rectangle<int> (166, 6, 24, 24));
    EXPECT_EQ (toolbar().searchField.getBounds(), juce::Rectangle<int> (200, 6, 180, 24));
    EXPECT_EQ (toolbar().sorter.getBounds(), juce::Rectangle<int> (570, 6, 107, 24));
    EXPECT_EQ (toolbar().rowSizeSelector.getBounds(), juce::Rectangle<int> (687, 6, 87, 24));
    EXPECT_FALSE (toolbar().saveButton.isEnabled());

    input->click ({ 50, 273 });
    input->type ("Pad");
    EXPECT_TRUE (toolbar().saveButton.isEnabled());
    input->click ({ 178, 273 });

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
    ASSERT_TRUE (toolbar().nameField.hasKeyboardFocus (true));
    input->key (juce::KeyPress (juce::KeyPress::returnKey));
    ASSERT_TRUE (waitUntil ([&] { return presetsFolder().getChildFile ("Keys.preset").existsAsFile(); }));
    EXPECT_TRUE (toolbar().nameField.isEmpty());
    EXPECT_FALSE (toolbar().nameField.hasKeyboardFocus (true));

    // A name that is nothing but blanks keeps Save disabled; leaving the field drops the name.
    input->click ({ 50, 273 });
    input->type ("   ");
    EXPECT_FALSE (toolbar().saveButton.isEnabled());
    input->type ("Lost");
    input->click (centreOf (toolbar().searchField));
    EXPECT_TRUE (toolbar().nameField.isEmpty());
    EXPECT_FALSE (toolbar().saveButton.isEnabled());
}

TEST_F (ToolBarTest, SearchFiltersOnEveryKeystrokeAndEscapeShowsAllAgain)
{
    const auto all = rows().size();
    input->click (centreOf (toolbar().searchField));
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
    const auto text = window->getLocalPoint (&sorter, juce::Point<int> (10, 12));
    const auto arrow = window->getLocalPoint (&sorter, juce::Point<int> (sorter.getWidth() - 6, 12));
    EXPECT_EQ (sorter.getLabel(), "Sort by: Name");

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
    EXPECT_EQ (rows().front()->getPreset().name, "Évolution lente") << "names descending";
    EXPECT_EQ (preferences->getJson (PresetBrowserState::makeBrowserSetting())["pBrws-SortAsc"], false);
}

TEST_F (ToolBarTest, TheRowSizeSelectorChangesRowsOnlyForAnotherZone)
{
    auto& selector = toolbar().rowSizeSelector;
    const auto zone = [&] (int z) { return window->getLocalPoint (&selector, juce::Point<int> (z * 29 + 14, 12)); };

    ASSERT_EQ (state->presetSize, 1);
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
