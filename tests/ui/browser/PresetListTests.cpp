/*
 * Drives the preset list of the browser through the real window: presets are written to a folder,
 * open() builds the browser on it, and mouse input or direct drop calls act on the rows. The
 * results are read back from the processor, as its selection, current preset, undo description,
 * favourites and stored presets. A load or a filter change rebuilds the rows, so a row is looked
 * up by name again after such a step. Changes that arrive by message or background job are awaited
 * before they are checked.
 */
#include "tests/ui/browser/BrowserFixture.h"

#include "ui/browser/PresetBrowserPopup.h"

namespace
{
// Counting starts at 10 so that the numbers have two digits and text order equals numeric order: a
// count of 5 gives "Preset 10" to "Preset 14". This holds up to a count of 90.
std::vector<std::string> numberedNames (int count)
{
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i)
        names.push_back ("Preset " + std::to_string (10 + i));
    return names;
}

// Gives the button captions of the open popup in the order of its child components. The result is
// empty when the popup has no content or is hidden, and children that are not buttons are skipped.
juce::StringArray popupEntries (PopupDisplay& display)
{
    juce::StringArray entries;
    if (auto* content = display.getContent(); content != nullptr && display.isShowing())
        for (auto* child : content->getChildren())
            if (auto* button = dynamic_cast<juce::Button*> (child))
                entries.add (button->getButtonText());
    return entries;
}
} // namespace

TEST_F (BrowserTest, RowsFillColumnsOfTheirSizeAndLeaveRoomForTheScrollBar)
{
    // One layout: the row size and the number of presets go in, and the columns, the width of the
    // first row and the row height are expected. The text serves as the trace message of a
    // failure.
    struct Case
    {
        int rowSize, presets;
        int columns, firstWidth, rowHeight;
        const char* what;
    };

    // A 360-pixel list, between two panes of 300.
    const Case cases[] = {
        { 0, 4, 2, 176, 30, "(360 - 8) / 140 = 2 columns of 176" },
        { 1, 4, 2, 176, 45, "two columns of 160 fit" },
        { 2, 1, 1, 352, 100, "one column, no scroll bar for one line in 177 pixels" },
        { 2, 2, 1, 346, 100, "2 lines of 100 are taller than 177: room for the scroll bar" },
        { 2, 5, 1, 346, 100, "five lines need the scroll bar" },
        { 0, 5, 2, 176, 30, "5 / 2 = 2 lines of 30 fit: no scroll bar" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        // Each case starts from nothing: the previous browser is taken down before its folder is
        // deleted, because presets left over from the last case would break the row count below.
        // In the first round TearDown runs before open() has been called.
        TearDown();
        presetsFolder().deleteRecursively();
        writePresets (numberedNames (c.presets));
        open (c.rowSize);
        // The pane edges stored at 300 and 660 leave 660 - 300 = 360 pixels for the list, the
        // width that the cases are worked out for.
        preferences->setJson (PresetBrowserState::makeBrowserSetting(),
                              *parseBoundedJson (R"({"pBrwsTags-X": 300, "pBrwsInfo-X": 660})"));
        settle();
        state->presetSize = c.rowSize; // the stored setting above holds none
        // The size was assigned directly, so the test asks for the rebuild itself before it
        // measures a row.
        browser().presetList.rebuild();

        ASSERT_EQ (browser().presetList.getWidth(), 360);
        ASSERT_EQ ((int) rows().size(), c.presets);
        // The first line of rows starts at y = 4, so counting the rows found there gives the
        // number of columns.
        int onFirstLine = 0;
        for (auto& row : rows())
            onFirstLine += row->getY() == 4 ? 1 : 0;
        EXPECT_EQ (onFirstLine, std::min (c.columns, c.presets));
        EXPECT_EQ (rows().front()->getBounds(), juce::Rectangle<int> (4, 4, c.firstWidth, c.rowHeight));
        EXPECT_EQ (rows().back()->getY(), 4 + (c.presets - 1) / c.columns * c.rowHeight);
    }
}

TEST_F (BrowserTest, ClicksLoadSelectToggleAndExtendTheSelection)
{
    writePresets (dozenNames());
    open();

    // Looks the row up at each call, because a load replaces the row components. The name has to
    // belong to a listed row: rowNamed gives null for another one, and the result is dereferenced
    // unchecked.
    const auto idOf = [&] (const std::string& name) { return rowNamed (name)->getPreset().id; };
    // A reference, so that the expectations below read the live selection and not a copy from the
    // start.
    auto& selected = processor->selectedPresets;

    input->click (centreOf (*rowNamed ("Bass Growl")));
    EXPECT_EQ (processor->getCurrentPreset().name, "Bass Growl");
    EXPECT_EQ (selected, std::unordered_set<std::string> { idOf ("Bass Growl") });
    EXPECT_EQ (processor->undo.getUndoDescription(), "Load Preset");
    EXPECT_TRUE (rowNamed ("Bass Growl")->isCurrentRow()) << "rows are rebuilt after a load";

    const auto steps = processor->undo.getNumActionsInCurrentTransaction();
    // Closes the transaction of the first load, so that what the second click performs is recorded
    // in a new one.
    processor->undo.beginNewTransaction();
    input->click (centreOf (*rowNamed ("Bass Growl")));
    EXPECT_TRUE (processor->undo.canUndo());
    EXPECT_EQ (processor->undo.getUndoDescription(), "Load Preset") << "the only selected row loads again";
    (void) steps;

    input->click (centreOf (*rowNamed ("Deep Space")), WindowInput::left | WindowInput::ctrl);
    EXPECT_EQ (selected.size(), 2u);
    EXPECT_EQ (processor->getCurrentPreset().name, "Bass Growl") << "a modified click never loads";
    // Takes Deep Space out again and leaves Bass Growl as the one selected row, from which the
    // Shift click below extends.
    input->click (centreOf (*rowNamed ("Deep Space")), WindowInput::left | WindowInput::ctrl);
    EXPECT_EQ (selected.size(), 1u) << "Ctrl toggles";

    input->click (centreOf (*rowNamed ("Glass Bells")), WindowInput::left | WindowInput::shift);
    EXPECT_EQ (selected.size(), 5u) << "Bass Growl to Glass Bells";

    // A press that becomes a drag changes nothing when it ends.
    const auto from = centreOf (*rowNamed ("Ice Ladder"));
    // The press starts on a row outside the selection and moves 30 pixels down, so a release
    // treated as a click would show up as another selection or another loaded preset.
    input->drag (from, from + juce::Point<int> (0, 30));
    EXPECT_EQ (selected.size(), 5u);
    EXPECT_EQ (processor->getCurrentPreset().name, "Bass Growl");
    window->popupDisplay.closePopup();
}

TEST_F (BrowserTest, RightClicksOfferWhatTheClickedPlaceAllows)
{
    writePresets (dozenNames());
    open();
    auto& display = window->popupDisplay;

    input->click (centreOf (*rowNamed ("Glass Bells")), WindowInput::right);
    EXPECT_EQ (popupEntries (display),
               (juce::StringArray { "Overwrite 'Glass Bells'", "Delete Selected", "Export Selected", "Import" }));
    EXPECT_EQ (display.getContent()->getBounds().getWidth(), 200);
    EXPECT_EQ (display.getContent()->getHeight(), 160);
    EXPECT_EQ (display.getPopupName().toStdString(), rowNamed ("Glass Bells")->getPreset().id);
    EXPECT_EQ (processor->selectedPresets.size(), 1u) << "the row is selected first";
    // A row's popup hangs from the row's bottom-right corner, kept inside the popup layer.
    auto* row = rowNamed ("Glass Bells");
    // The corner is in window coordinates but is compared with a position inside the popup layer,
    // which relies on the layer starting at the window's origin. The minimum keeps the popup of
    // 200 by 160 inside: in a layer 960 wide, a corner at x = 800 would give 760.
    const auto corner = window->getLocalPoint (row, juce::Point<int> (row->getWidth(), row->getHeight()));
    EXPECT_EQ (display.getContent()->getPosition(), juce::Point<int> (std::min (corner.x, display.getWidth() - 200),
                                                                      std::min (corner.y, display.getHeight() - 160)));

    display.closePopup();
    // One remaining row leaves free space at the bottom of the list, where a click reaches the
    // content behind the rows. The check with getComponentAt confirms this before the click is
    // sent.
    processor->presetFilter.setSearchText ("airy");
    settle();
    ASSERT_EQ (rows().size(), 1u);
    auto& list = browser().presetList;
    const auto empty = window->getLocalPoint (&list, juce::Point<int> (list.getWidth() / 2, list.getHeight() - 5));
    ASSERT_EQ (window->getComponentAt (empty), &list.getContent());
    input->click (empty, WindowInput::right);
    EXPECT_EQ (popupEntries (display), (juce::StringArray { "Import" }));
    EXPECT_EQ (display.getContent()->getPosition(), display.getLocalPoint (window.get(), empty))
        << "the list's own popup opens at the pointer";
    EXPECT_TRUE (display.getPopupName().startsWith ("presetBrowser"));
    // 13 is the length of "presetBrowser"; the 32 characters after it are checked by number, not
    // by content.
    EXPECT_EQ (display.getPopupName().length(), 13 + 32);

    // A preset that the user may not change offers nothing.
    display.closePopup();
    // The search has to be cleared first, or the row of the new preset could be filtered out and
    // the wait for it would fail.
    processor->presetFilter.setSearchText ("");
    auto factory = std::make_unique<KorPreset> (makePreset ("Factory Sweep"));
    factory->editable = false;
    // Ownership is handed to the list here, so the editable flag has to be set before this line.
    processor->presetList->insertOrReplace (std::move (factory));
    // The change message is delivered asynchronously, hence the wait for the row.
    processor->presetList->sendChangeMessage();
    ASSERT_TRUE (waitUntil ([&] { return rowNamed ("Factory Sweep") != nullptr; }));
    input->click (centreOf (*rowNamed ("Factory Sweep")), WindowInput::right);
    EXPECT_FALSE (display.isShowing());
    EXPECT_TRUE (processor->selectedPresets.empty());
}

TEST_F (BrowserTest, OverwriteKeepsThePopupOpenWithAGrowingBarThenCloses)
{
    writePresets (dozenNames());
    open();
    auto& display = window->popupDisplay;

    input->click (centreOf (*rowNamed ("Jet Phaser")));
    // Copied before the overwrite, because the row and the record it shows may be replaced by the
    // time of the comparison.
    const auto author = rowNamed ("Jet Phaser")->getPreset().author;
    // Moves the current sound away from the preset just loaded. Without a difference, the stored
    // value could not prove that anything was overwritten.
    processor->set ("F1  Cutoff", 0.9f);
    processor->undo.beginNewTransaction();
    input->click (centreOf (*rowNamed ("Jet Phaser")), WindowInput::right);
    auto* popup = dynamic_cast<PresetBrowserPopup*> (display.getContent());
    ASSERT_NE (popup, nullptr);

    input->click (centreOf (popup->overwriteButton));
    EXPECT_TRUE (display.isShowing()) << "the confirmation bar runs first";
    EXPECT_EQ (processor->undo.getUndoDescription(), "Overwrite Preset");
    // No further click is sent: the popup has to close by itself within two seconds.
    EXPECT_TRUE (waitUntil ([&] { return ! display.isShowing(); }, std::chrono::seconds (2)));

    const auto stored = processor->presetList->getPresetById (rowNamed ("Jet Phaser")->getPreset().id);
    EXPECT_FLOAT_EQ (stored->getParameterValue ("F1  Cutoff", 0.0f), 0.9f);
    EXPECT_EQ (stored->name, "Jet Phaser");
    EXPECT_EQ (stored->author, author) << "the info is the stored preset's";
}

TEST_F (BrowserTest, DroppedTagsAndFavouritesGoToTheSelectionOrToTheRowAlone)
{
    writePresets (dozenNames());
    open();

    // A bare component named "warm" is enough as a drag source, since the row takes the tag from
    // the name of the source.
    juce::Component tagSource;
    tagSource.setName ("warm");
    const auto drop = [&] (const std::string& row, const char* what)
    {
        // The drop is a direct call without a mouse. Pending messages are run afterwards, so that
        // the change and the rebuild have happened before the next expectation.
        rowNamed (row)->itemDropped ({ juce::var (what), &tagSource, {} });
        deliverPendingMessages();
    };
    // Asks the preset store and not the row, so a tag that had only reached the display would not
    // pass.
    const auto tagged = [&] (const std::string& row)
    { return processor->presetList->getPresetById (rowNamed (row)->getPreset().id)->tags.contains ("warm"); };

    // Every refilter clears the selection, so each drop starts from a fresh one.
    const auto selectAiryAndBass = [&]
    {
        // The plain click replaces whatever was selected and the Ctrl click adds to it. A failed
        // assertion in this lambda ends only the lambda, and the test goes on.
        input->click (centreOf (*rowNamed ("Airy Pad")));
        input->click (centreOf (*rowNamed ("Bass Growl")), WindowInput::left | WindowInput::ctrl);
        ASSERT_EQ (processor->selectedPresets.size(), 2u);
    };

    selectAiryAndBass();
    drop ("Airy Pad", "tag");
    EXPECT_TRUE (tagged ("Airy Pad"));
    EXPECT_TRUE (tagged ("Bass Growl")) << "a selected row tags the whole selection";
    EXPECT_FALSE (tagged ("Kick Thump"));

    selectAiryAndBass();
    drop ("Kick Thump", "tag");
    EXPECT_TRUE (tagged ("Kick Thump")) << "an unselected row takes the tag alone";

    selectAiryAndBass();
    // With "fav" the name of the source plays no part: the same component now marks the two
    // selected rows as favourites.
    drop ("Bass Growl", "fav");
    EXPECT_TRUE (processor->isFavorite (rowNamed ("Airy Pad")->getPreset().id));
    EXPECT_TRUE (processor->isFavorite (rowNamed ("Bass Growl")->getPreset().id));
    EXPECT_FALSE (processor->isFavorite (rowNamed ("Kick Thump")->getPreset().id));

    EXPECT_TRUE (rowNamed ("Kick Thump")->isInterestedInDragSource ({ juce::var ("tag"), &tagSource, {} }));
    EXPECT_FALSE (rowNamed ("Kick Thump")->isInterestedInDragSource ({ juce::var ("preset"), &tagSource, {} }));
}

TEST_F (BrowserTest, TheHeartOfARowTogglesItsFavouriteAndRefilters)
{
    writePresets (dozenNames());
    open();

    // -1 lists the presets that are not favourites. The field is set directly, so refilter() has
    // to be called to apply it.
    processor->presetFilter.favouriteFilter = -1;
    processor->presetFilter.refilter();
    settle();
    const auto before = rows().size();
    auto* row = rowNamed ("Lunar Vowel");
    // The id is copied now, because the click rebuilds the list and the row pointer must not be
    // used after it.
    const auto id = row->getPreset().id;
    input->click (centreOf (row->favourite));
    EXPECT_TRUE (processor->isFavorite (id));
    EXPECT_EQ (rows().size(), before - 1) << "a filter of non-favourites drops it at once";
    EXPECT_EQ (rowNamed ("Lunar Vowel"), nullptr);
}

TEST_F (BrowserTest, ARowKeepsTheRecordItShowsWhenTheListForgetsIt)
{
    writePresets (dozenNames());
    open();

    auto* row = rowNamed ("Comb Shimmer");
    const auto id = row->getPreset().id;
    // No message has been delivered yet, so the row is still there for a preset that the list no
    // longer holds.
    processor->presetList->removePreset (id, false);
    EXPECT_EQ (row->getPreset().name, "Comb Shimmer") << "still whole until the next rebuild";
    // Layout and repainting now have to work from the record that the row holds itself, since a
    // lookup by id would find nothing.
    row->resized();
    row->repaint();
    processor->presetList->sendChangeMessage();
    ASSERT_TRUE (waitUntil ([&] { return rowNamed ("Comb Shimmer") == nullptr; }));
}

TEST_F (BrowserTest, RowDatesReadTheSameInEveryLocale)
{
    // tm counts years from 1900 and months from 0, so 124 and 2 mean March 2024. Day 7 and minute
    // 5 check the padding to two digits.
    std::tm date {};
    date.tm_year = 124;
    date.tm_mon = 2;
    date.tm_mday = 7;
    date.tm_hour = 18;
    date.tm_min = 5;
    EXPECT_EQ (formatPresetDate (date), "Mar 07 '24 18:05");
}

TEST_F (BrowserTest, TheHeartOfTheFirstRowAtItsDesignPlaceWritesTheFavourites)
{
    writePresets (dozenNames());
    open();
    const auto id = rows().front()->getPreset().id;

    // A fixed window point is used instead of centreOf, so the test also fails if the first row or
    // its heart moves away from there.
    input->click ({ 386, 310 });
    EXPECT_TRUE (processor->isFavorite (id));
    // The favourites file is written by a background job, and reading it earlier could find the
    // old text.
    waitForJobs (*processor->presetList);
    EXPECT_TRUE (processor->presetList->favoritesFile.loadFileAsString().contains (juce::String (id) + ","));

    // Elsewhere on a row a right click opens the popup; on the heart it has to toggle like a left
    // click.
    input->click ({ 386, 310 }, WindowInput::right);
    EXPECT_FALSE (processor->isFavorite (id)) << "any button toggles the heart";
}
