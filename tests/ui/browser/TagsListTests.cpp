/*
 * Tests the tag pane of the browser and the filter behind it. A click on a tag or icon button
 * changes the processor's PresetListFilter, which decides the listed rows; drops change the tags
 * of stored presets or the pinned tags instead. The buttons belong to two lists, one for the tag
 * area and one for the pinned row, and may be rebuilt by such a change, so the tests fetch them
 * again after it. Changes to tags and pins are awaited, as they arrive by message.
 */
#include "tests/ui/browser/BrowserFixture.h"

namespace
{
// Chips of another kind, such as the + chip or the icon filters, fail the cast and are skipped.
// The result is null when no button has the tag. Otherwise it points into the list, which keeps
// ownership, and is valid until the chips are rebuilt.
TagFilterBtn* buttonFor (const std::vector<std::unique_ptr<TagComponent>>& chips, const juce::String& tag)
{
    for (auto& chip : chips)
        if (auto* button = dynamic_cast<TagFilterBtn*> (chip.get()); button != nullptr && button->getTag() == tag)
            return button;
    return nullptr;
}
} // namespace

class TagsListTest : public BrowserTest
{
protected:
    void SetUp() override
    {
        // The presets have to be in the folder before open() builds the browser on it.
        writePresets (dozenNames());
        open();
    }

    PresetBrowserTagsList& tags() { return browser().tagsList; }
    PresetListFilter& filter() { return processor->presetFilter; }
    // A tag is found in one of two places: pinning moves its button from the tag area to the
    // pinned row, and unpinning moves it back.
    TagFilterBtn* tagButton (const juce::String& tag) { return buttonFor (tags().tagButtons, tag); }
    TagFilterBtn* pinnedButton (const juce::String& tag) { return buttonFor (tags().pinnedRowButtons, tag); }

    /** Clicks a button of the tag area; a tag that is not there fails the test instead. */
    void clickTag (const juce::String& tag, int buttonAndKeys = WindowInput::left)
    {
        auto* button = tagButton (tag);
        // The assertion returns from this helper only, so the calling test carries on with its
        // next line.
        ASSERT_NE (button, nullptr) << tag;
        input->click (centreOf (*button), buttonAndKeys);
    }
};

TEST_F (TagsListTest, ButtonsFollowTheCountsAndFlowIntoLines)
{
    // Three of each kind, and "warm" on four presets: the largest count first, then by name.
    ASSERT_EQ (tags().tagButtons.size(), 5u);
    // A cast to a reference throws when the chip is of another type, so a wrong chip fails the
    // test here.
    EXPECT_EQ (dynamic_cast<TagFilterBtn&> (*tags().tagButtons[0]).getTag(), "warm");
    // bass, fx, lead and pad tie at three presets each, so the name decides and bass comes first.
    EXPECT_EQ (dynamic_cast<TagFilterBtn&> (*tags().tagButtons[1]).getTag(), "bass");
    ASSERT_EQ (tags().pinnedRowButtons.size(), 1u) << "only the + chip";

    for (auto& chip : tags().tagButtons)
    {
        EXPECT_EQ (chip->getHeight(), 20);
        EXPECT_LE (chip->getRight(), tags().getWidth() - 5) << "within the pane";
    }
    EXPECT_EQ (tags().tagButtons[0]->getPosition(), juce::Point<int> (5, 5));
    EXPECT_EQ (tags().tagArea.getY(), tags().pinnedRow.getBottom());
}

TEST_F (TagsListTest, ClicksIncludeExcludeAndARightClickShowsOnlyThatTag)
{
    clickTag ("pad");
    EXPECT_EQ (filter().includeTags, std::vector<std::string> { "pad" });
    EXPECT_EQ (rows().size(), 3u);
    ASSERT_NE (tagButton ("pad"), nullptr);
    EXPECT_TRUE (tagButton ("pad")->isIncluded());

    // Adds to the pad filter instead of replacing it: one of the three pads is warm, so two rows
    // remain.
    clickTag ("warm", WindowInput::left | WindowInput::shift);
    EXPECT_EQ (filter().excludeTags, std::vector<std::string> { "warm" });
    EXPECT_EQ (rows().size(), 2u) << "pads that are not warm";

    // warm stays excluded after this click, which leaves something for the right click below to
    // clear.
    clickTag ("pad");
    EXPECT_TRUE (filter().includeTags.empty()) << "a second click clears it";

    filter().setSearchText ("ice"); // Ice Ladder, a pad that is not warm
    settle();
    // Sets pad alone and drops both the exclusion and the search text, so the three pads are back.
    // The same click opens the popup of the tag.
    clickTag ("pad", WindowInput::right);
    EXPECT_EQ (filter().includeTags, std::vector<std::string> { "pad" });
    EXPECT_TRUE (filter().excludeTags.empty());
    EXPECT_TRUE (filter().searchText.empty());
    EXPECT_EQ (rows().size(), 3u);
    auto& display = window->popupDisplay;
    ASSERT_TRUE (display.isShowing());
    EXPECT_EQ (display.getPopupName(), "tag pad");
    EXPECT_EQ (display.getContent()->getHeight(), 80);
}

TEST_F (TagsListTest, EnteredAndDroppedTagsArePinnedNormalisedAndUnpinnedByTheirCross)
{
    // The + chip is the last one in the pinned row, hence back().
    auto* add = dynamic_cast<AddTagEditor*> (tags().pinnedRowButtons.back().get());
    ASSERT_NE (add, nullptr);
    input->click (centreOf (*add));
    // The entry loses its capitals and its blank and is pinned as "darkside".
    input->type ("Dark Side");
    input->key (juce::KeyPress (juce::KeyPress::returnKey));
    ASSERT_TRUE (waitUntil ([&] { return pinnedButton ("darkside") != nullptr; }));
    EXPECT_EQ (processor->undo.getUndoDescription(), "Pin Tag");

    juce::Component fromInfo;
    // The capital letter shows that a dropped tag is normalised in the same way as a typed one.
    fromInfo.setName ("Bass");
    ASSERT_TRUE (tags().pinnedRow.isInterestedInDragSource ({ juce::var ("tag"), &fromInfo, {} }));
    tags().pinnedRow.itemDropped ({ juce::var ("tag"), &fromInfo, {} });
    ASSERT_TRUE (waitUntil ([&] { return pinnedButton ("bass") != nullptr; })) << "pinned as the presets store it";
    EXPECT_EQ (tagButton ("bass"), nullptr);

    juce::Component empty;
    empty.setName ("!!!");
    tags().pinnedRow.itemDropped ({ juce::var ("tag"), &empty, {} });
    // Nothing is left of "!!!" after normalising. Messages are delivered first, because a pin
    // still on its way would go unnoticed by the check.
    deliverPendingMessages();
    EXPECT_FALSE (processor->presetList->isTagPinned (""));

    auto* pinned = pinnedButton ("bass");
    EXPECT_FALSE (tags().pinnedRow.isInterestedInDragSource ({ juce::var ("tag"), pinned, {} }));
    // The cross lies in the count area of the button. The pointer is moved there first, and hover
    // state 1 confirms that it is over the cross before the click.
    const auto cross = window->getLocalPoint (pinned, pinned->getCountArea().getCentre().toInt());
    input->move (cross);
    EXPECT_EQ (pinned->getHoverState(), 1);
    input->click (cross);
    ASSERT_TRUE (waitUntil ([&] { return pinnedButton ("bass") == nullptr && tagButton ("bass") != nullptr; }));
    EXPECT_EQ (processor->undo.getUndoDescription(), "Unpin Tag");
}

TEST_F (TagsListTest, IconFiltersCycleThroughOnlyWithoutAndOff)
{
    // A left click switches between only (1) and off (0), a right click between without (-1) and
    // off. From the opposite state each goes straight to its own, so a left click leads from -1 to
    // 1.
    for (const auto& [state, right, next] : { std::tuple { 0, false, 1 },
                                              { 1, false, 0 },
                                              { -1, false, 1 },
                                              { 0, true, -1 },
                                              { 1, true, -1 },
                                              { -1, true, 0 } })
        EXPECT_EQ (MIDICCFilterBtn::nextState (state, right), next) << state << (right ? " right" : " left");

    // Without a favourite the pinned row holds just the + chip, so one is added first to bring up
    // the favourites button.
    processor->addFavorite (rowNamed ("Airy Pad")->getPreset().id);
    filter().refilter();
    settle();
    ASSERT_FALSE (tags().pinnedRowButtons.empty());
    auto* favourites = dynamic_cast<FavFilterBtn*> (tags().pinnedRowButtons.front().get());
    ASSERT_NE (favourites, nullptr);

    input->click (centreOf (*favourites));
    EXPECT_EQ (filter().favouriteFilter, 1);
    EXPECT_EQ (rows().size(), 1u);
    // Fetched again, as the click may have rebuilt the chips. The right click leads from 1 to -1,
    // which lists the other 12 - 1 = 11 presets.
    favourites = dynamic_cast<FavFilterBtn*> (tags().pinnedRowButtons.front().get());
    input->click (centreOf (*favourites), WindowInput::right);
    EXPECT_EQ (filter().favouriteFilter, -1);
    EXPECT_EQ (rows().size(), 11u);
}

TEST_F (TagsListTest, PresetsDroppedOnATagTakeItAndAltTakesItAway)
{
    const auto id = rowNamed ("Kick Thump")->getPreset().id;
    auto* lead = tagButton ("lead");
    ASSERT_NE (lead, nullptr);
    EXPECT_TRUE (lead->isInterestedInDragSource ({ juce::var ("preset"), rowNamed ("Kick Thump"), {} }));
    EXPECT_FALSE (lead->isInterestedInDragSource ({ juce::var ("tag"), rowNamed ("Kick Thump"), {} }));

    lead->itemDropped ({ juce::var ("preset"), rowNamed ("Kick Thump"), {} });
    ASSERT_TRUE (waitUntil ([&] { return processor->presetList->getPresetById (id)->tags.contains ("lead"); }));

    // The modifier state is global and the drop is called without a mouse event, so Alt is set by
    // hand. It has to be reset right after the drop, or later steps would still see Alt held down.
    juce::ModifierKeys::currentModifiers = juce::ModifierKeys (juce::ModifierKeys::altModifier);
    tagButton ("lead")->itemDropped ({ juce::var ("preset"), rowNamed ("Kick Thump"), {} });
    juce::ModifierKeys::currentModifiers = {};
    EXPECT_TRUE (waitUntil ([&] { return ! processor->presetList->getPresetById (id)->tags.contains ("lead"); }));
}

TEST_F (TagsListTest, ARowDraggedOntoATagButtonTakesTheTag)
{
    auto* row = rowNamed ("Kick Thump");
    const auto id = row->getPreset().id;
    // Without this check, a preset that had the tag from the start would pass the test.
    ASSERT_FALSE (processor->presetList->getPresetById (id)->tags.contains ("fx"));
    auto* fx = tagButton ("fx");
    ASSERT_NE (fx, nullptr);

    const auto from = centreOf (*row);
    const auto to = centreOf (*fx);
    input->press (from);
    for (int i = 1; i <= 12; ++i)
    {
        // Multiplying before dividing makes the last step land exactly on the target: for a
        // distance of 100 the steps are 8, 16, 25 and so on up to 100. Messages are run between
        // the steps so that the drag can follow the pointer.
        input->dragTo (from + (to - from) * i / 12);
        deliverPendingMessages();
    }
    input->release (to);
    deliverPendingMessages();

    EXPECT_TRUE (waitUntil ([&] { return processor->presetList->getPresetById (id)->tags.contains ("fx"); }));
    // The end of the drag may come some time after the release, so it is awaited before the test
    // ends.
    EXPECT_TRUE (waitUntil ([&] { return ! window->isDragAndDropActive(); }));
}
