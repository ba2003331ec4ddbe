/*
 * Drives the filter tabs, the filter chooser and the modulation dots through a real MainWindow and
 * checks the outcome in the processor's parameters and in what the components report. A test sets
 * parameters by their plain values, has the components read them with an update, then sends a
 * component a click, a drop or a direct call and reads the result. Tabs are addressed by position
 * but filter parameters by slot, and global.filterOrder links the two, so a test either fixes that
 * order or asks the tab for its slot. The swap table for that order is checked on its own, without
 * a window.
 */
#include "tests/ui/editor/EditorFixture.h"

namespace
{
// The window is a member, so it is built after the EditorProcessor base and destroyed before it;
// the window refers to the processor for its whole life.
struct Tabs : EditorProcessor, ::testing::Test
{
    Tabs() { window.setBounds (0, 0, 960, 514); }

    Params& params() { return processor.getParams(); }
    // setValueNotifyingHost takes a normalised value, so the plain value is converted first. Tests
    // can then write a filter type or an order number as it stands.
    void set (KorParam& parameter, double plain) { parameter.setValueNotifyingHost (parameter.normalise (plain)); }

    /** Lets every poll see the values set so far. */
    void poll()
    {
        // Direct calls bring the components up to date at once, so a check can follow without a
        // wait. The tabs' modulation indicators are not called here; their test updates one
        // itself.
        for (int p = 0; p < 3; ++p)
            tabs().getTab (p).update (false);
        window.getFilterChooser().getGrid().update (false);
        window.getFilterChooser().getInfoPane().update (false);
    }

    FilterTabs& tabs() { return window.getFilterTabs(); }

    /** A press and release at a point of a component, as the mouse gives it. */
    static void click (juce::Component& component, juce::Point<float> at,
                       juce::ModifierKeys mods = juce::ModifierKeys::leftButtonModifier)
    {
        // The handlers are called on the component itself, so the point is in its own coordinates
        // and no hit test takes part. A move without buttons comes first, so code that tracks the
        // pointer knows the position before the press. The same event serves as press and release:
        // both have the same point, so there is no drag, and the release still carries the button
        // in its modifiers.
        auto source = juce::Desktop::getInstance().getMainMouseSource();
        const auto now = juce::Time::getCurrentTime();
        const juce::MouseEvent move (source, at, {}, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, &component, &component, now, at, now,
                                     0, false);
        component.mouseMove (move);
        const juce::MouseEvent down (source, at, mods, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, &component, &component, now, at,
                                     now, 1, false);
        component.mouseDown (down);
        component.mouseUp (down);
    }

    MainWindow window { processor, processor };
};

juce::MouseInputSource source()
{
    return juce::Desktop::getInstance().getMainMouseSource();
}

// Stands in for the component being dragged and is known to a drop target only through its named
// properties. SourceDetails refers to it without owning it, so it must be declared before the
// details and outlive them.
struct FakeSource : juce::Component
{
    explicit FakeSource (std::initializer_list<std::pair<const char*, int>> properties)
    {
        for (const auto& [name, value] : properties)
            getProperties().set (name, value);
    }
};
} // namespace

// Order numbers count the arrangements in ascending order: 0 is 123, 1 is 132, 2 is 213, 3 is 231,
// 4 is 312 and 5 is 321. Row 3 then reads: 231 with positions 0 and 1 exchanged is 321, order 5;
// with 0 and 2 exchanged it is 132, order 1; with 1 and 2 exchanged it is 213, order 2.
TEST (FilterOrderMap, SwappingTwoPositionsFollowsTheOrderTable)
{
    // Rows: the current order; columns: swap 0-1, 0-2, 1-2.
    const int expected[6][3] { { 2, 5, 1 }, { 4, 3, 0 }, { 0, 4, 3 }, { 5, 1, 2 }, { 1, 2, 5 }, { 3, 0, 4 } };
    const std::pair<int, int> pairs[] { { 0, 1 }, { 0, 2 }, { 1, 2 } };
    for (int order = 0; order < 6; ++order)
        for (int p = 0; p < 3; ++p)
        {
            EXPECT_EQ (FilterOrderMap::swappedOrder (order, pairs[p].first, pairs[p].second), expected[order][p]);
            // A tab can be dragged in either direction, so the two positions may come in either
            // sequence and must give the same order.
            EXPECT_EQ (FilterOrderMap::swappedOrder (order, pairs[p].second, pairs[p].first), expected[order][p]);
        }
    // -1 means there is no swap to make: the positions are equal, the order lies outside 0 to 5,
    // or a position lies outside 0 to 2.
    EXPECT_EQ (FilterOrderMap::swappedOrder (0, 1, 1), -1);
    EXPECT_EQ (FilterOrderMap::swappedOrder (6, 0, 1), -1);
    EXPECT_EQ (FilterOrderMap::swappedOrder (0, 0, 3), -1);
}

TEST_F (Tabs, EachTabShowsTheSlotAtItsPositionAndTheTypeThatSounds)
{
    // The digits count slots from one, getSlot() from zero: 231 puts slot 1 on the first tab, slot
    // 2 on the second and slot 0 on the third.
    set (*params().global.filterOrder, 3); // "231"
    set (*params().filter[1].selectedFilter, 7);
    set (*params().filter[2].selectedFilter, 9.6); // the engine runs type 10
    poll();
    EXPECT_EQ (tabs().getTab (0).getSlot(), 1);
    EXPECT_EQ (tabs().getTab (1).getSlot(), 2);
    EXPECT_EQ (tabs().getTab (2).getSlot(), 0);
    EXPECT_EQ (tabs().getTab (0).getTypeId(), 7);
    // The tab has to round 9.6 to 10; cutting it to 9 would show another filter than the one
    // heard.
    EXPECT_EQ (tabs().getTab (1).getTypeId(), 10);
}

TEST_F (Tabs, TheArrowsStepThroughTheMenuOrderAndWrap)
{
    // Steps follow the menu, whose sequence need not be that of the type numbers, so the expected
    // types are taken from the catalogue.
    const auto& menu = params().catalogue().menuEntries;
    auto& tab = tabs().getTab (0);
    auto& type = *params().filter[0].selectedFilter;

    set (type, menu.back().typeId);
    poll();
    tab.stepFilterType (1);
    EXPECT_EQ (juce::roundToInt (type.plain()), menu.front().typeId);
    // The tab is brought up to date with the type the first step stored before it steps back from
    // it.
    poll();
    tab.stepFilterType (-1);
    EXPECT_EQ (juce::roundToInt (type.plain()), menu.back().typeId);

    set (type, 5); // a pass-through number with no entry
    poll();
    // A type outside the menu has no neighbours, so a step forward enters at the first entry and a
    // step back enters at the last.
    tab.stepFilterType (1);
    EXPECT_EQ (juce::roundToInt (type.plain()), menu.front().typeId);
    set (type, 5);
    poll();
    tab.stepFilterType (-1);
    EXPECT_EQ (juce::roundToInt (type.plain()), menu.back().typeId);
}

TEST_F (Tabs, AClickOnTheSelectedTabTogglesTheChooserAndAnotherTabSelectsItself)
{
    auto& chooser = window.getFilterChooser();
    const juce::Point<float> body (100.0f, 20.0f);
    // The first tab has to be the selected one already, or the first click would select it and not
    // toggle the chooser.
    set (*params().editor.selectedTab, 0);
    poll();
    click (tabs().getTab (0), body);
    EXPECT_TRUE (chooser.isOpen());
    click (tabs().getTab (0), body);
    EXPECT_FALSE (chooser.isOpen());

    // Opened once more so that the click on the third tab has an open chooser to close.
    click (tabs().getTab (0), body);
    ASSERT_TRUE (chooser.isOpen());
    click (tabs().getTab (2), body);
    EXPECT_FALSE (chooser.isOpen());
    // A closed chooser also gives up its area, so it covers nothing in the window.
    EXPECT_TRUE (chooser.getBounds().isEmpty());
    EXPECT_EQ (juce::roundToInt (params().editor.selectedTab->plain()), 2);
}

TEST_F (Tabs, DroppingATabExchangesPositionsAndTheSelectionFollowsAltCopies)
{
    set (*params().global.filterOrder, 0);
    set (*params().editor.selectedTab, 2);
    set (*params().filter[1].selectedFilter, 7);
    poll();

    // The property holds the position of the dragged tab, not its slot. Position 1 dropped on
    // position 2 turns order 123 into 132, which is order 1.
    FakeSource fromMiddle { { "filterTabIndex", 1 } };
    const juce::DragAndDropTarget::SourceDetails details ("filterTab", &fromMiddle, {});
    auto& target = tabs().getTab (2);
    // A tab refuses itself as a source, since exchanging a position with itself would do nothing.
    EXPECT_FALSE (tabs().getTab (1).isInterestedInDragSource (details));
    ASSERT_TRUE (target.isInterestedInDragSource (details));
    target.itemDragEnter (details);
    EXPECT_TRUE (target.isDropTarget());
    target.itemDropped (details);
    EXPECT_FALSE (target.isDropTarget());
    EXPECT_EQ (juce::roundToInt (params().global.filterOrder->plain()), 1); // "132"
    // The selection stays with the filter and not with the position: slot 2 was selected at
    // position 2 and now sits at position 1.
    EXPECT_EQ (juce::roundToInt (params().editor.selectedTab->plain()), 1);

    // With Alt held the drop copies the filter and changes neither order nor selection; that path goes
    // through the processor's slot copy, tested with it.
    FakeSource noIndex { { "other", 1 } };
    const juce::DragAndDropTarget::SourceDetails withoutIndex ("filterTab", &noIndex, {});
    // The drop is called without asking isInterestedInDragSource() first, so itemDropped() itself
    // must cope with a source that has no tab index and leave the order at 1.
    target.itemDropped (withoutIndex);
    EXPECT_EQ (juce::roundToInt (params().global.filterOrder->plain()), 1);
}

TEST_F (Tabs, AChooserEntryDroppedOnATabGivesItsSlotThatType)
{
    FakeSource entry { { "filterID", 22 } };
    const juce::DragAndDropTarget::SourceDetails details ("filterMenuBtn", &entry, {});
    auto& tab = tabs().getTab (1);
    ASSERT_TRUE (tab.isInterestedInDragSource (details));
    tab.itemDropped (details);
    // The type goes to the slot shown at this position, so the tab is asked for its slot and the
    // check holds for whatever order is set.
    EXPECT_EQ (juce::roundToInt (params().filter[(size_t) tab.getSlot()].selectedFilter->plain()), 22);
    // The same entry under another description is refused: a filterID property alone is not
    // enough.
    EXPECT_FALSE (tab.isInterestedInDragSource ({ "somethingElse", &entry, {} }));
}

TEST_F (Tabs, TheStripLetsClicksThroughAtItsLeftAndBottom)
{
    // The last two rows pin the lower edge: y 37 still takes the click and y 38 lets it through.
    // The first two only show that the left edge lies between x 10 and x 40.
    for (const auto& [x, y, hit] :
         { std::tuple { 10, 10, false }, { 40, 10, true }, { 600, 37, true }, { 600, 38, false } })
        EXPECT_EQ (tabs().hitTest (x, y), hit) << x << ", " << y;
}

TEST_F (Tabs, ModulationDotsLightOnlyForPoweredSlotsThatDriveTheShownFilter)
{
    // The amounts below belong to slot 0, so the checks hold only while the first tab shows that
    // slot.
    auto& indicator = tabs().getTab (0).modIndicator;
    auto& filter = params().filter[0];
    set (*params().modSlot[3].power, 1);
    set (*params().modSlot[4].power, 0);
    set (*filter.amount (Destination::cutoff, 3, Side::left), 0.5);
    // Both modulation slots get the same amount, so power is the only thing that can tell their
    // dots apart.
    set (*filter.amount (Destination::cutoff, 4, Side::left), 0.5);
    indicator.update (false);
    EXPECT_TRUE (indicator.isActive (3));
    EXPECT_FALSE (indicator.isActive (4));

    // Only a right amount: it counts only in unlinked stereo.
    set (*params().modSlot[5].power, 1);
    set (*filter.amount (Destination::resonance, 5, Side::right), 0.5);
    set (*filter.stereoMode (Destination::resonance, 5), 1);
    indicator.update (false);
    EXPECT_FALSE (indicator.isActive (5));
    set (*filter.stereoMode (Destination::resonance, 5), 2); // mirrors the left amount, 0, into the right
    // The mode change has just overwritten the right amount with 0, so it is set again. Without
    // this line slot 5 would have no amount on either side and its dot would stay dark.
    set (*filter.amount (Destination::resonance, 5, Side::right), 0.5);
    indicator.update (false);
    EXPECT_TRUE (indicator.isActive (5));
}

TEST_F (Tabs, TheChooserHighlightsTheShownTypeAndThePaneFollowsThePointer)
{
    auto& chooser = window.getFilterChooser();
    auto& grid = chooser.getGrid();
    const auto& menu = params().catalogue().menuEntries;
    set (*params().editor.selectedTab, 0);
    set (*params().global.filterOrder, 0);
    set (*params().filter[0].selectedFilter, menu[3].typeId);
    chooser.setOpen (true);
    poll();
    // Grid buttons follow the menu, so button i stands for entry i and exactly one may be
    // highlighted.
    for (int i = 0; i < grid.getNumButtons(); ++i)
        EXPECT_EQ (grid.getButton (i).highlighted, i == 3) << i;
    EXPECT_EQ (chooser.getInfoPane().getNameText(), menu[3].name);

    // Setting the index takes the place of a real pointer. While it names an entry the pane
    // describes that entry; -1 means no entry is hovered and the pane returns to the type in use.
    chooser.hoveredIndex = 8;
    poll();
    EXPECT_EQ (chooser.getInfoPane().getNameText(), menu[8].name);
    chooser.hoveredIndex = -1;
    poll();
    EXPECT_EQ (chooser.getInfoPane().getNameText(), menu[3].name);

    set (*params().filter[0].selectedFilter, 5); // no entry
    poll();
    for (int i = 0; i < grid.getNumButtons(); ++i)
        EXPECT_FALSE (grid.getButton (i).highlighted) << i;
}

TEST_F (Tabs, TheGridFillsColumnsOfSevenAndAClickChoosesAndCloses)
{
    auto& chooser = window.getFilterChooser();
    chooser.setOpen (true);
    auto& grid = chooser.getGrid();
    // Buttons run down a column of seven before the next begins, and columns are 148 wide. Button
    // 7 is therefore at the top of column 1, x 148, and button 21 at the top of column 3, x 444.
    EXPECT_EQ (grid.getButton (7).getPosition(), juce::Point<int> (148, 0));
    EXPECT_EQ (grid.getButton (21).getPosition(), juce::Point<int> (3 * 148, 0));

    set (*params().editor.selectedTab, 1);
    poll();
    auto& button = grid.getButton (9);
    click (button, { 20.0f, 10.0f });
    // The grid reports which slot it works on, so the check does not depend on the filter order.
    EXPECT_EQ (juce::roundToInt (params().filter[(size_t) grid.getLastSlot()].selectedFilter->plain()), button.typeId);
    EXPECT_FALSE (chooser.isOpen());
}

TEST_F (Tabs, APressOutsideTheChooserAndTheTabsClosesIt)
{
    auto& chooser = window.getFilterChooser();
    chooser.setOpen (true);
    click (tabs().getTab (1), { 5.0f, 40.0f }, juce::ModifierKeys::rightButtonModifier); // on a tab: stays open
    EXPECT_TRUE (chooser.isOpen());
    juce::Component elsewhere;
    const juce::MouseEvent press (source(), {}, juce::ModifierKeys::leftButtonModifier, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f,
                                  &elsewhere, &elsewhere, juce::Time::getCurrentTime(), {},
                                  juce::Time::getCurrentTime(), 1, false);
    // The chooser is handed the press directly and can tell where it happened only from the
    // event's component, here one that belongs to neither the chooser nor the tabs.
    chooser.mouseDown (press);
    EXPECT_FALSE (chooser.isOpen());
}
