/*
 * Tests the browser's outer frame: where its panes and drawer handles lie, how drags and clicks on
 * the handles change them, and how keys, dropped files, loading and hiding are dealt with. A drag
 * changes the handle, the browser state and the pane bounds, so tests drag, let the window settle
 * and then compare them. The expected bounds assume an editor 960 pixels wide whose browser ends
 * at 468. The loading test builds its own objects instead of using the fixture, to catch the
 * browser before the presets are read.
 */
#include "tests/ui/browser/BrowserFixture.h"

namespace
{
juce::Point<int> handleCentre (BrowserWindow& window, DrawerHandle& handle)
{
    // Asked for again after a pane has moved, since a handle moves with the edge of its pane.
    return window.getLocalPoint (&handle, handle.getLocalBounds().getCentre());
}
} // namespace

TEST_F (BrowserTest, DefaultGeometrySpansTheLowerEditorWithTwoPanesAndCentredHandles)
{
    writePresets (dozenNames());
    open();

    auto& b = browser();
    // The parts add up: 255 + 213 = 468, 36 + 177 = 213 and 200 + 600 + 160 = 960. A side handle,
    // 40 high, is centred at 36 + (177 - 40) / 2 = 104, rounded down, and lies on the list's side
    // of the pane's edge.
    EXPECT_EQ (b.getBounds(), juce::Rectangle<int> (0, 255, 960, 213));
    EXPECT_EQ (b.toolbar.getBounds(), juce::Rectangle<int> (0, 0, 960, 36));
    EXPECT_EQ (b.tagsViewport.getBounds(), juce::Rectangle<int> (0, 36, 200, 177));
    EXPECT_EQ (b.infoViewport.getBounds(), juce::Rectangle<int> (800, 36, 160, 177));
    EXPECT_EQ (b.presetList.getBounds(), juce::Rectangle<int> (200, 36, 600, 177));
    EXPECT_EQ (b.tagsHandle.getBounds(), juce::Rectangle<int> (200, 104, 16, 40));
    EXPECT_EQ (b.infoHandle.getBounds(), juce::Rectangle<int> (784, 104, 16, 40));
    EXPECT_EQ (b.browserHandle.getBounds(), juce::Rectangle<int> (460, 1, 40, 16));
    EXPECT_FALSE (b.isShowingLoadingCover()) << "the list was read before the browser was built";

    // A browser of one pixel lays out nothing.
    const auto listBounds = b.presetList.getBounds();
    b.setSize (1, 213);
    EXPECT_EQ (b.presetList.getBounds(), listBounds);
}

TEST_F (BrowserTest, SidePanesCollapseClampAndReopenAtTheirSizeWhenTheDragBegan)
{
    writePresets (dozenNames());
    open();
    auto& b = browser();

    struct Case
    {
        DrawerHandle& handle;
        juce::Component& pane;
        int dragBy;
        bool open;
        int paneWidth;
        const char* what;
    };

    // Each drag of a handle starts where its last one ended. The tags edge goes from 200 towards
    // 450, held at 300, then to 300 - 292 = 8, within 10 of the border. The info edge goes from
    // 800 towards 500, held at 660 for a width of 300, then to 660 + 295 = 955, which is 5 from
    // the border at 960.
    const Case cases[] = {
        { b.tagsHandle, b.tagsViewport, 250, true, 300, "the tags pane stops at 300" },
        { b.tagsHandle, b.tagsViewport, -292, false, 0, "dragged to within 10 pixels of the left it closes" },
        { b.infoHandle, b.infoViewport, -300, true, 300, "the info pane stops at 300" },
        { b.infoHandle, b.infoViewport, 295, false, 0, "dragged to the right border it closes" },
    };

    for (const auto& c : cases)
    {
        const auto from = handleCentre (*window, c.handle);
        input->drag (from, from + juce::Point<int> (c.dragBy, 0));
        settle();
        EXPECT_EQ (c.handle.isOpen(), c.open) << c.what;
        EXPECT_EQ (c.pane.getWidth(), c.paneWidth) << c.what;
    }

    EXPECT_EQ (b.presetList.getBounds(), juce::Rectangle<int> (0, 36, 960, 177)) << "the list fills both closed panes";
    EXPECT_EQ (b.tagsHandle.getX(), 0);
    EXPECT_FALSE (state->tagsOpen);
    EXPECT_EQ (state->tagsX, 300) << "the width when the closing drag began";
    EXPECT_EQ (preferences->getJson (PresetBrowserState::makeBrowserSetting())["pBrwsTags-Open"], false);

    // A nudge of a closed drawer keeps the size it will open to; a click then opens it there.
    const auto closedTags = handleCentre (*window, b.tagsHandle);
    // Four pixels is still within the closing distance, so the drawer stays shut and the stored
    // 300 is not replaced by 4.
    input->drag (closedTags, closedTags + juce::Point<int> (4, 0));
    settle();
    EXPECT_FALSE (b.tagsHandle.isOpen());
    EXPECT_EQ (state->tagsX, 300);

    input->click (handleCentre (*window, b.tagsHandle));
    settle();
    EXPECT_TRUE (b.tagsHandle.isOpen());
    EXPECT_EQ (b.tagsViewport.getWidth(), 300);
    EXPECT_TRUE (state->tagsOpen);

    input->click (handleCentre (*window, b.infoHandle));
    settle();
    EXPECT_EQ (b.infoViewport.getBounds(), juce::Rectangle<int> (660, 36, 300, 177));
}

TEST_F (BrowserTest, PanesStoredClosedStayAtTheirBordersWhenTheBrowserIsBuilt)
{
    // The browser is built before the main window gives it a size, as when the editor opens again.
    writePresets (dozenNames());
    // The callback changes the state before the browser exists, so the browser has to read the
    // closed flags when it is built, with no announcement to tell it.
    open (1,
          [] (PresetBrowserState& s)
          {
              s.tagsOpen = false;
              s.infoOpen = false;
              deliverPendingMessages(); // the state's own announcements are long past
          });

    auto& b = browser();
    EXPECT_EQ (b.tagsViewport.getWidth(), 0);
    // A closed info pane has no width and sits at the right border, its handle just inside at 960
    // - 16 = 944.
    EXPECT_EQ (b.infoViewport.getBounds(), juce::Rectangle<int> (960, 36, 0, 177));
    EXPECT_EQ (b.presetList.getBounds(), juce::Rectangle<int> (0, 36, 960, 177));
    EXPECT_EQ (b.infoHandle.getX(), 944);

    input->click (handleCentre (*window, b.infoHandle));
    settle();
    EXPECT_EQ (b.infoViewport.getBounds(), juce::Rectangle<int> (800, 36, 160, 177)) << "opens at its stored edge";
}

TEST_F (BrowserTest, TheTopHandleResizesUpToThreeHundredAndClosesTheBrowserNearTheBottom)
{
    writePresets (dozenNames());
    open();
    auto& b = browser();

    const auto top = handleCentre (*window, b.browserHandle);
    // The drag asks for an edge at 255 - 200 = 55, a height of 413, and is held at 300.
    input->drag (top, top - juce::Point<int> (0, 200));
    settle();
    EXPECT_EQ (state->browserY, 168) << "468 - 300";
    EXPECT_EQ (b.getBounds(), juce::Rectangle<int> (0, 168, 960, 300));

    // The handle's centre is at 168 + 1 + 8 = 177, so the drag is 293 down and the edge comes to
    // 168 + 293 = 461, 7 above the bottom.
    input->drag (handleCentre (*window, b.browserHandle), { 480, 470 }); // the edge to 461
    settle();
    EXPECT_FALSE (state->open);
    EXPECT_FALSE (b.isVisible());
    EXPECT_EQ (state->browserY, 168) << "reopening restores the height when the drag began";

    state->setOpen (true);
    settle();
    EXPECT_EQ (b.getBounds(), juce::Rectangle<int> (0, 168, 960, 300));
}

TEST_F (BrowserTest, StoredGeometryIsClampedAndTheListAlwaysHasAColumn)
{
    writePresets (dozenNames());
    open();

    // Both stored edges ask for the whole width. With each pane held to 300 at most, 960 - 600 =
    // 360 stays for the list.
    preferences->setJson (PresetBrowserState::makeBrowserSetting(),
                          *parseBoundedJson (R"({"pBrwsTags-X": 960, "pBrwsInfo-X": 0})"));
    settle();

    auto& b = browser();
    EXPECT_LE (b.tagsViewport.getWidth(), 300);
    EXPECT_LE (b.infoViewport.getWidth(), 300);
    EXPECT_GE (b.presetList.getWidth(), 360);
    ASSERT_FALSE (rows().empty());
    EXPECT_GT (rows().front()->getWidth(), 0);
}

TEST_F (BrowserTest, ArrowsStepThroughTheViewAndCtrlASelectsAll)
{
    writePresets (dozenNames());
    open();
    auto& list = processor->presetFilter.presetIds;
    ASSERT_GE (list.size(), 12u);

    input->click (centreOf (*rowNamed ("Airy Pad")));
    settle();
    ASSERT_EQ (processor->getCurrentPreset().name, "Airy Pad");

    EXPECT_TRUE (input->key (juce::KeyPress (juce::KeyPress::rightKey)));
    EXPECT_EQ (processor->getCurrentPreset().name, "Bass Growl");
    EXPECT_TRUE (input->key (juce::KeyPress (juce::KeyPress::downKey)));
    EXPECT_EQ (processor->getCurrentPreset().name, "Comb Shimmer");
    EXPECT_TRUE (input->key (juce::KeyPress (juce::KeyPress::upKey)));
    EXPECT_TRUE (input->key (juce::KeyPress (juce::KeyPress::leftKey)));
    EXPECT_EQ (processor->getCurrentPreset().name, "Airy Pad");

    // A key with an extra modifier is not taken: key() returns false and neither the preset nor
    // the selection changes.
    EXPECT_FALSE (input->key (juce::KeyPress (juce::KeyPress::rightKey, juce::ModifierKeys::shiftModifier, 0)));
    EXPECT_EQ (processor->getCurrentPreset().name, "Airy Pad");
    EXPECT_FALSE (
        input->key (juce::KeyPress ('a', juce::ModifierKeys::ctrlModifier | juce::ModifierKeys::shiftModifier, 0)));
    EXPECT_EQ (processor->selectedPresets.size(), 1u);

    EXPECT_TRUE (input->key (juce::KeyPress ('a', juce::ModifierKeys::ctrlModifier, 0)));
    EXPECT_EQ (processor->selectedPresets.size(), list.size());
}

TEST_F (BrowserTest, DroppedFilesAreImportedWhenOneOfThemIsAPresetOrAnArchive)
{
    writePresets ({ "Existing" });
    open();
    auto& b = browser();

    const auto outside = juce::File::getSpecialLocation (juce::File::userHomeDirectory).getChildFile ("drops");
    writePresetFile (outside.getChildFile ("Dropped.preset"), makePreset ("Dropped"));
    const auto folder = outside.getChildFile ("folder");
    folder.createDirectory();

    // A folder alone does not count but does no harm beside a preset, and the archive's extension
    // matches in capitals. Neither a.ZIP nor notes.txt is created, so the answer cannot depend on
    // their contents.
    for (const auto& [paths, interested] :
         { std::pair { juce::StringArray { folder.getFullPathName(),
                                           outside.getChildFile ("Dropped.preset").getFullPathName() },
                       true },
           { juce::StringArray { outside.getChildFile ("a.ZIP").getFullPathName() }, true },
           { juce::StringArray { folder.getFullPathName(), outside.getChildFile ("notes.txt").getFullPathName() },
             false } })
        EXPECT_EQ (b.isInterestedInFileDrag (paths), interested) << paths.joinIntoString (", ");

    const juce::StringArray dropped { folder.getFullPathName(),
                                      outside.getChildFile ("Dropped.preset").getFullPathName() };
    b.fileDragEnter (dropped, 10, 10);
    b.filesDropped (dropped, 10, 10);
    ASSERT_TRUE (waitUntil ([&] { return rowNamed ("Dropped") != nullptr; }));
    EXPECT_EQ (processor->undo.getUndoDescription(), "Add Presets");
}

TEST (PresetBrowserLoading, TheCoverStaysUntilTheFirstFilterNotificationAfterTheScan)
{
    for (int i = 0; i < 40; ++i)
        writePresetFile (presetsFolder().getChildFile ("Slow " + juce::String (i) + ".preset"),
                         makePreset ("Slow " + std::to_string (i)));

    // The scan stores its presets under the list's lock: holding it keeps the list unread while the browser is
    // built.
    const juce::SharedResourcePointer<KorPresetList> list;
    // Held by pointer so that it can be released halfway. The lock is re-entrant, so this thread
    // can still take it while the browser is built; the scan waits.
    auto scanHeld = std::make_unique<juce::ScopedLock> (list->presetsLock);

    TestPresetProcessor processor;
    PluginPreferences preferences;
    PresetBrowserState state (preferences, processor.presetFilter);
    state.setOpen (true);
    MyPresetBrowserSkin skin;
    // Declared last and so destroyed first, while the processor, state and skin it was given still
    // exist.
    PresetBrowser browser (processor, state, &skin);
    browser.setBounds (0, 0, 960, 213);
    // The scan may finish before the lock is taken, so the checks compare with what was true here
    // instead of assuming an unread list.
    const auto loadedWhenBuilt = processor.presetList->loaded.load();

    EXPECT_EQ (browser.isShowingLoadingCover(), ! loadedWhenBuilt);
    EXPECT_EQ (browser.loading.getBounds(), juce::Rectangle<int> (0, 36, 960, 177));
    deliverPendingMessages();
    EXPECT_EQ (browser.isShowingLoadingCover(), ! loadedWhenBuilt) << "filter notifications before the scan ends";

    // Must come before the wait: a scan that needs the lock could not finish otherwise.
    scanHeld.reset();
    waitUntilLoaded (*processor.presetList);
    EXPECT_TRUE (waitUntil ([&] { return ! browser.isShowingLoadingCover(); }));
}

TEST_F (BrowserTest, AHiddenBrowserBuildsNothingAndOpeningItShowsTheView)
{
    writePresets (dozenNames());
    open();
    state->setOpen (false);
    settle();
    ASSERT_FALSE (browser().isShowing());

    // The filter changes while the browser is hidden; only the rows wait, and on opening they go
    // from twelve to the one match, "Airy Pad".
    processor->presetFilter.setSearchText ("pad");
    settle();
    EXPECT_EQ (rows().size(), 12u) << "the rows of before stay until the browser opens";

    state->setOpen (true);
    settle();
    deliverPendingMessages();
    EXPECT_EQ (rows().size(), 1u);
}
