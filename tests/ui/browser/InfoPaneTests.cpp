/*
 * Tests the pane that shows and edits the current preset: its fields, tag chips and MIDI row, and
 * what reaches the preset list and the disk. An edit goes from typed text through the pane to the
 * stored preset, and on to its file by a job of the list. Tests therefore poll with waitUntil()
 * for the stored value and call waitForJobs() before they read a file or look for a failed write.
 * The stored preset is separate from the sound being played: some tests change the live sound to
 * show that an edit leaves the stored one as it was.
 */
#include "tests/ui/browser/BrowserFixture.h"

namespace
{
/** Clicks into a field, replaces its text by typing, and presses a key. */
void typeInto (WindowInput& input, BrowserWindow& window, juce::TextEditor& field, const juce::String& text,
               int keyCode = juce::KeyPress::returnKey)
{
    // The click goes through the window, as a user's would, and gives the field the focus that the
    // later keys need.
    input.click (window.getLocalPoint (&field, field.getLocalBounds().getCentre()));
    // The old text is removed by a key of its own, so that typing an empty string still leaves the
    // field empty instead of unchanged.
    field.selectAll();
    input.key (juce::KeyPress (juce::KeyPress::deleteKey));
    input.type (text);
    input.key (juce::KeyPress (keyCode));
}
} // namespace

// Every test here starts with twelve presets and "Glass Bells" as the current one. The id taken in
// SetUp() is the key to the later checks: it stays the same when a test renames the preset, which
// a name would not.
class InfoPaneTest : public BrowserTest
{
protected:
    void SetUp() override
    {
        writePresets (dozenNames());
        open();
        input->click (centreOf (*rowNamed ("Glass Bells")));
        settle();
        processor->undo.beginNewTransaction();
        id = processor->getCurrentPreset().id;
    }

    PresetBrowserInfo& info() { return browser().info; }
    // Looks the preset up anew at each call, so a waitUntil() that calls it sees a write as soon
    // as the list holds it.
    KorPresetList::Record stored() { return processor->presetList->getPresetById (id); }

    std::string id;
};

TEST_F (InfoPaneTest, ShowsTheCurrentPresetAndLaysItsRowsOut)
{
    EXPECT_EQ (info().nameField.getText(), "Glass Bells");
    EXPECT_EQ (info().authorField.getText().toStdString(), stored()->author);
    EXPECT_EQ (info().dateLabel.getText(), formatPresetDate (stored()->dateModified));
    EXPECT_EQ (info().midiAssign.ccField.getText(), "--");
    EXPECT_EQ (info().midiAssign.noteField.getText(), "--");
    EXPECT_EQ (info().favourite.getPresetId(), id);

    // The pane is taller than its 177 pixels, so it is 160 less the scroll bar wide: the star 40 from the right,
    // the rows from a content width of w - 10.
    const auto w = info().getWidth();
    EXPECT_EQ (w, 160 - browser().infoViewport.getInnerViewport().getScrollBarThickness());
    EXPECT_EQ (info().favourite.getBounds(), juce::Rectangle<int> (w - 40, 5, 40, 40));
    EXPECT_EQ (info().dateLabel.getBounds(), juce::Rectangle<int> (5, 45, w - 10, 20));
    EXPECT_EQ (info().midiAssign.getBounds(), juce::Rectangle<int> (35, 65, w - 40, 20));
    EXPECT_EQ (info().infoTitle.getY(), 95);

    // A pane narrower than 100 still lays out from a content width of 90.
    info().layoutForWidth (60);
    EXPECT_EQ (info().dateLabel.getWidth(), 90);
    EXPECT_EQ (info().descriptionField.getWidth(), 90);
}

TEST_F (InfoPaneTest, ReturnWritesTheStoredPresetAndRefusesEmptyAndBareNames)
{
    processor->set ("F1  Cutoff", 0.93f); // a changed sound that an edit must not store
    // Read from the store after the live change; -1 is the fallback for a missing parameter. The
    // same value must still be there once the author has been written.
    const auto cutoff = stored()->getParameterValue ("F1  Cutoff", -1.0f);

    typeInto (*input, *window, info().authorField, "Nadia Brel");
    EXPECT_TRUE (waitUntil ([&] { return stored()->author == "Nadia Brel"; }));
    EXPECT_EQ (processor->undo.getUndoDescription(), "Overwrite Preset");
    EXPECT_FLOAT_EQ (stored()->getParameterValue ("F1  Cutoff", -1.0f), cutoff);

    typeInto (*input, *window, info().descriptionField, "Bright and brittle.");
    EXPECT_TRUE (waitUntil ([&] { return stored()->description == "Bright and brittle."; }));

    typeInto (*input, *window, info().nameField, "Glass Bowls");
    EXPECT_TRUE (waitUntil ([&] { return stored()->name == "Glass Bowls"; }));
    EXPECT_TRUE (waitUntil ([&] { return rowNamed ("Glass Bowls") != nullptr; }));

    const auto steps = processor->undo.getNumActionsInCurrentTransaction();
    processor->undo.beginNewTransaction();
    const auto undoBefore = processor->undo.getUndoDescription();
    // A name of nothing but punctuation and spaces is refused like an empty one, and the field
    // falls back to the stored name.
    for (const auto* refused : { "", "- ' -" })
    {
        typeInto (*input, *window, info().nameField, refused);
        EXPECT_EQ (info().nameField.getText(), "Glass Bowls") << "the stored name comes back";
    }
    typeInto (*input, *window, info().authorField, "");
    EXPECT_EQ (info().authorField.getText(), "Nadia Brel");
    EXPECT_EQ (processor->undo.getUndoDescription(), undoBefore) << "nothing was written";
    (void) steps;

    // Escape and a click elsewhere drop an unconfirmed edit.
    typeInto (*input, *window, info().authorField, "Nobody", juce::KeyPress::escapeKey);
    EXPECT_EQ (info().authorField.getText(), "Nadia Brel");
    input->click (window->getLocalPoint (&info().authorField, juce::Point<int> (10, 10)));
    // The x is typed without Return, so the click on the next field is what ends the edit.
    input->type ("x");
    input->click (window->getLocalPoint (&info().descriptionField, juce::Point<int> (10, 5)));
    EXPECT_EQ (info().authorField.getText(), "Nadia Brel");
    EXPECT_TRUE (info().descriptionField.hasKeyboardFocus (true)) << "the field just clicked keeps the focus";
    EXPECT_EQ (stored()->author, "Nadia Brel");
}

TEST_F (InfoPaneTest, APresetThatCannotBeEditedIsVeiledAndTakesNoClicks)
{
    auto factory = std::make_unique<KorPreset> (makePreset ("Factory Sweep"));
    factory->editable = false;
    processor->presetList->insertOrReplace (std::move (factory));
    // The preset was put straight into the list; this message tells the browser to build a row for
    // it, which arrives later, hence the wait.
    processor->presetList->sendChangeMessage();
    ASSERT_TRUE (waitUntil ([&] { return rowNamed ("Factory Sweep") != nullptr; }));
    input->click (centreOf (*rowNamed ("Factory Sweep")));
    settle();

    EXPECT_EQ (info().nameField.getText(), "Factory Sweep");
    bool self = true, children = true;
    info().getInterceptsMouseClicks (self, children);
    EXPECT_FALSE (self || children);
    input->click (window->getLocalPoint (&info().nameField, juce::Point<int> (10, 10)));
    EXPECT_FALSE (info().nameField.hasKeyboardFocus (false));
}

TEST_F (InfoPaneTest, TagChipsAddRemoveAndAcceptTagsDroppedFromElsewhere)
{
    auto& chips = info().tagsEditor.chips;
    ASSERT_EQ (chips.size(), stored()->tags.size() + 1) << "the tags, then the + chip";
    const auto before = chips.size();
    // Finds a chip by its component name, which is its tag. The pointer is good only while that
    // chip exists, so it is taken after the new chip has appeared.
    const auto chipNamed = [&] (const juce::String& tag) -> juce::Component*
    {
        for (auto& chip : chips)
            if (chip->getName() == tag)
                return chip.get();
        return nullptr;
    };

    auto* add = dynamic_cast<AddTagEditor*> (chips.back().get());
    ASSERT_NE (add, nullptr);
    // The first click on "+" opens it also when a field held the focus before.
    input->click (window->getLocalPoint (&info().authorField, juce::Point<int> (10, 10)));
    ASSERT_TRUE (info().authorField.hasKeyboardFocus (true));
    browser().infoViewport.getInnerViewport().setViewPosition (0, 1000); // the tags at the bottom in view
    input->click (window->getLocalPoint (add, add->getLocalBounds().getCentre()));
    // Taking the focus from the author field must not rebuild the chips, or the click would be
    // lost with the old "+" chip; the same object has to be there, now editing.
    ASSERT_EQ (chips.back().get(), add);
    ASSERT_TRUE (add->isEditing());
    input->type ("Shiny");
    // Capitals turn small as they are typed, so the stored tag is "shiny".
    EXPECT_EQ (add->field.getText(), "shiny");
    input->key (juce::KeyPress (juce::KeyPress::returnKey));
    ASSERT_TRUE (waitUntil ([&] { return stored()->tags.contains ("shiny"); }));
    EXPECT_TRUE (waitUntil ([&] { return chips.size() == before + 1; }));

    // The left part of a chip does nothing; its cross removes the tag as one step.
    browser().infoViewport.getInnerViewport().setViewPosition (0, 1000);
    auto* chip = chipNamed ("shiny");
    ASSERT_NE (chip, nullptr);
    // Four pixels from the left edge misses the cross; four pixels from the right edge, used
    // below, hits it.
    input->click (window->getLocalPoint (chip, juce::Point<int> (4, 10)));
    EXPECT_TRUE (stored()->tags.contains ("shiny"));
    processor->undo.beginNewTransaction();
    input->move (window->getLocalPoint (chip, juce::Point<int> (chip->getWidth() - 4, 10)));
    input->click (window->getLocalPoint (chip, juce::Point<int> (chip->getWidth() - 4, 10)));
    EXPECT_TRUE (waitUntil ([&] { return ! stored()->tags.contains ("shiny"); }));
    EXPECT_EQ (processor->undo.getUndoDescription(), "Overwrite Preset");

    // A bare component takes the place of a dragged tag. The drag description is "tag", and the
    // tag that gets added comes from the component's name.
    juce::Component fromTagsList;
    fromTagsList.setName ("airy");
    EXPECT_TRUE (info().isInterestedInDragSource ({ juce::var ("tag"), &fromTagsList, {} }));
    info().itemDropped ({ juce::var ("tag"), &fromTagsList, {} });
    EXPECT_TRUE (waitUntil ([&] { return stored()->tags.contains ("airy"); }));
    EXPECT_TRUE (waitUntil ([&] { return chips.size() == before + 1; }));
    EXPECT_FALSE (info().isInterestedInDragSource ({ juce::var ("tag"), chips.front().get(), {} }))
        << "the pane's own chips do not drop on it";
}

TEST_F (InfoPaneTest, TheMidiRowReadsNumbersAndNoteNames)
{
    auto& assign = info().midiAssign;

    // One entry types a text into one field and gives the CC and the note the preset must then
    // have, -1 being none.
    struct Case
    {
        juce::TextEditor& field;
        const char* typed;
        int cc, note;
    };

    // The entries run in order on one preset, so 128, above the MIDI limit of 127, has to clear
    // the 0 assigned just before it. C4 is 60, counted as (4 + 1) * 12, and Db4 is one more. A9
    // would count to 129, beyond the range, and is expected as 9, the place of A in its octave.
    // The last entry leaves both assignments empty for the steps below.
    const Case cases[] = {
        { assign.ccField, "0", 0, -1 },      { assign.ccField, "128", -1, -1 },   { assign.ccField, "64", 64, -1 },
        { assign.ccField, "", -1, -1 },      { assign.noteField, "C4", -1, 60 },  { assign.noteField, "c4", -1, 60 },
        { assign.noteField, "Db4", -1, 61 }, { assign.noteField, "200", -1, -1 }, { assign.noteField, "A9", -1, 9 },
        { assign.noteField, "60", -1, 60 },  { assign.noteField, "", -1, -1 },
    };

    for (const auto& c : cases)
    {
        typeInto (*input, *window, c.field, c.typed);
        settle();
        EXPECT_EQ (processor->getPresetCC (id), c.cc) << "typed " << c.typed;
        EXPECT_EQ (processor->getPresetNote (id), c.note) << "typed " << c.typed;
    }

    // "--" reads as 0.
    input->click (window->getLocalPoint (&assign.ccField, juce::Point<int> (5, 5)));
    input->key (juce::KeyPress (juce::KeyPress::returnKey));
    settle();
    EXPECT_EQ (processor->getPresetCC (id), 0);
    EXPECT_TRUE (assign.ccButton.getToggleState());

    // The buttons assign the lowest free value, and a second click removes it.
    input->click (centreOf (assign.ccButton));
    settle();
    EXPECT_EQ (processor->getPresetCC (id), -1);
    const auto other = rowNamed ("Airy Pad")->getPreset().id;
    // With note 0 taken by another preset the button must choose 1, shown as C#-1 since notes 0 to
    // 11 belong to octave -1.
    processor->assignPresetToNote (other, 0);
    input->click (centreOf (assign.noteButton));
    settle();
    EXPECT_EQ (processor->getPresetNote (id), 1);
    EXPECT_EQ (assign.noteField.getText(), "C#-1");
}

TEST_F (InfoPaneTest, TaggingTheCurrentPresetKeepsItsStoredSound)
{
    const auto before = stored()->parameters;
    processor->set ("F1  Cutoff", 0.11f);
    processor->set (" Wet", 0.22f);

    auto* add = dynamic_cast<AddTagEditor*> (info().tagsEditor.chips.back().get());
    ASSERT_NE (add, nullptr);
    browser().infoViewport.getInnerViewport().setViewPosition (0, 1000);
    input->click (window->getLocalPoint (add, add->getLocalBounds().getCentre()));
    input->type ("dusty");
    input->key (juce::KeyPress (juce::KeyPress::returnKey));

    ASSERT_TRUE (waitUntil ([&] { return stored()->tags.contains ("dusty"); }));
    EXPECT_EQ (stored()->parameters, before);
    // The file is written by a job of the list, so it is read only when the jobs are done.
    waitForJobs (*processor->presetList);
    const auto file = juce::File (processor->presetList->getPresetPath (id));
    EXPECT_EQ (KorPreset::fromFileText (file.loadFileAsString().toStdString())->parameters, before);

    // A current preset that holds another sound (as after a restored state) does not leak into the stored one
    // when a chip's cross removes its tag.
    auto emptied = processor->getCurrentPreset();
    emptied.parameters = {};
    processor->setCurrentPreset (emptied);
    // Brings the pane in line with the preset just set. The chip is looked up afterwards, since a
    // pointer from before could have gone with the old chips.
    info().refresh();
    juce::Component* chip = nullptr;
    for (auto& c : info().tagsEditor.chips)
        if (c->getName() == "dusty")
            chip = c.get();
    ASSERT_NE (chip, nullptr);
    browser().infoViewport.getInnerViewport().setViewPosition (0, 1000);
    const juce::Point<int> cross (chip->getWidth() - 4, 10);
    input->move (window->getLocalPoint (chip, cross));
    input->click (window->getLocalPoint (chip, cross));
    ASSERT_TRUE (waitUntil ([&] { return ! stored()->tags.contains ("dusty"); }));
    EXPECT_EQ (stored()->parameters, before);
}

TEST_F (InfoPaneTest, APresetDeletedByAnotherInstanceLeavesThisBrowser)
{
    // A second processor in the same process works on the same preset list, as a second plug-in
    // instance would.
    TestPresetProcessor other;
    other.selectPreset (rowNamed ("Jet Phaser")->getPreset().id);
    other.deleteSelectedPresets();
    EXPECT_TRUE (waitUntil ([&] { return rowNamed ("Jet Phaser") == nullptr; }));
    EXPECT_EQ (rows().size(), 11u);
}

TEST_F (InfoPaneTest, EveryTagChipCanBeScrolledWhollyIntoView)
{
    // Enough tags to wrap over several rows: the pane's height must reach below the last row of chips.
    for (const auto* tag : { "warm", "evolving", "cinematic", "glassy", "detuned", "airy" })
        processor->addTagToCurrentPreset (tag);
    auto& chips = info().tagsEditor.chips;
    ASSERT_TRUE (waitUntil ([&] { return chips.size() == stored()->tags.size() + 1; }));
    // Without a second row of chips the check below would say little about the pane's height.
    ASSERT_GT (chips.back()->getY(), chips.front()->getY()) << "the chips wrap";

    auto& viewport = browser().infoViewport;
    // Far past the end, so the viewport stops at its lowest position. A chip whose bottom still
    // lies below the viewport there could never be shown whole.
    viewport.getInnerViewport().setViewPosition (0, 10000);
    settle();
    for (auto& chip : chips)
        EXPECT_LE (viewport.getLocalArea (chip.get(), chip->getLocalBounds()).getBottom(), viewport.getHeight())
            << chip->getName();
}

TEST_F (BrowserTest, AnEditThatCannotBeWrittenIsShownAsNotSavedUntilOneIs)
{
    // A preset of a pack, whose folder then becomes a file: its own file can no longer be written.
    auto record = makePreset ("Pack Lead");
    record.author = "Mara Quint";
    const auto pack = presetsFolder().getChildFile ("pack");
    writePresetFile (pack.getChildFile ("Pack Lead.preset"), record);
    writePresets ({ "Airy Pad" });

    // Two rounds with different row sizes, since the mark for an unsaved preset has to show in
    // both.
    for (const auto rowSize : { 1, 0 })
    {
        open (rowSize);
        input->click (centreOf (*rowNamed ("Pack Lead")));
        settle();
        const auto shownDate = browser().info.dateLabel.getText();
        EXPECT_EQ (shownDate, rowNamed ("Pack Lead")->getDateText());
        // The order matters: the preset is selected while its folder is intact, then a plain file
        // takes the folder's name, so nothing can be created at the preset's path.
        ASSERT_TRUE (pack.deleteRecursively());
        ASSERT_TRUE (pack.replaceWithText ("not a folder"));

        typeInto (*input, *window, browser().info.authorField, rowSize == 1 ? "Nadia Brel" : "Ann Other");
        // The failure is known only after the write has been tried, which is a job of the list.
        waitForJobs (*processor->presetList);
        EXPECT_TRUE (waitUntil ([&] { return browser().info.dateLabel.getText() == notSavedText; }));
        EXPECT_TRUE (
            waitUntil ([&] { return rowNamed ("Pack Lead") != nullptr && ! rowNamed ("Pack Lead")->isSaved(); }));
        EXPECT_TRUE (rowNamed ("Airy Pad")->isSaved());
        EXPECT_EQ (browser().info.dateLabel.findColour (juce::Label::textColourId), window->skin.favouriteColour);

        if (const auto folder = juce::SystemStats::getEnvironmentVariable ("SONDREL_SCREENSHOTS", {});
            folder.isNotEmpty())
        {
            const auto file = juce::File (folder).getChildFile ("not-saved-" + juce::String (rowSize) + ".png");
            file.deleteFile();
            juce::FileOutputStream stream (file);
            juce::PNGImageFormat().writeImageToStream (
                window->createComponentSnapshot (window->getLocalArea (&browser(), browser().getLocalBounds()), true,
                                                 1.0f),
                stream);
        }

        // Once the folder can hold the file again, the next save clears the warning.
        ASSERT_TRUE (pack.deleteFile());
        // The folder is gone altogether now, so the save has to create it again as well as the
        // file.
        typeInto (*input, *window, browser().info.authorField, "Mara Quint");
        waitForJobs (*processor->presetList);
        EXPECT_TRUE (waitUntil ([&] { return browser().info.dateLabel.getText() != notSavedText; }));
        EXPECT_TRUE (
            waitUntil ([&] { return rowNamed ("Pack Lead") != nullptr && rowNamed ("Pack Lead")->isSaved(); }));
        EXPECT_EQ (browser().info.dateLabel.findColour (juce::Label::textColourId), window->skin.textFaintColour);
        EXPECT_EQ (
            KorPreset::fromFileText (pack.getChildFile ("Pack Lead.preset").loadFileAsString().toStdString())->author,
            "Mara Quint");
        // Closes the browser for the next round, which reads the file this save has just written;
        // both rounds thus begin with "Mara Quint" as the author.
        TearDown();
    }
}
