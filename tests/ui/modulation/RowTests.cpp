/*
 * Tests the row of eight modulation pillars inside a small desktop window, with the row placed
 * where the editor holds it. Cases write parameters or send mouse events at editor coordinates,
 * then read parameters, bounds and component states back. Effects that arrive through polling
 * timers are awaited with waitUntil(), while others are forced at once by calling update(),
 * resized() or rebuildModulatorUI(). Slots are counted from 0 in the code, and slot 0 starts out
 * expanded, which the pixel positions in several cases depend on.
 */
#include "tests/core/params/ParamsFixture.h"
#include "tests/support/MessageLoop.h"
#include "tests/ui/kit/KitFixture.h"
#include "ui/modulation/ExpandingModUI.h"
#include "ui/modulation/ModulatorUI.h"
#include "ui/modulation/RandomPanel.h"

namespace
{
/** The editor's part in this: the drag container that holds the row at its place. */
struct Host : juce::Component, juce::DragAndDropContainer
{
};

struct RowTest : testing::Test
{
    // The colours are filled before the row is built, and the host goes onto the desktop so that
    // its components count as showing and the real pointer can reach them. With the row at (1,
    // 255), a point in editor coordinates is the row's own point plus that offset.
    RowTest()
    {
        juce::LookAndFeel::setDefaultLookAndFeel (&lookAndFeel.get());
        set.params.colours = {};
        fillModulationSlotColours (set.params.colours, lookAndFeel.get());
        set.params.colours.zeroLineAlpha = 0.25f;
        set.params.colours.verticalGradients = true;
        row = std::make_unique<ExpandingModUI> (set.params, highlighter, &skin.get());
        host.setSize (960, 470);
        host.addAndMakeVisible (*row);
        row->setBounds (1, 255, 958, 214);
        host.addToDesktop (0);
        host.setVisible (true);
    }

    // The row goes first, while the host, parameters, highlighter and skin it was built with still
    // exist; the default look and feel is cleared last, once nothing is left on the desktop.
    ~RowTest() override
    {
        row.reset();
        host.removeFromDesktop();
        juce::LookAndFeel::setDefaultLookAndFeel (nullptr);
    }

    // Takes a value in the parameter's own units, such as 4.0 for kind 4, where setValue() wants
    // the 0 to 1 form.
    static void setPlain (KorParam& param, double plain) { param.setValue (param.normalise (plain)); }

    ModulationSlotParams& slot (int s) { return set.params.modSlot[(size_t) s]; }
    ModulationMenu& header (int s) { return row->getPillar (s).getMenu(); }

    /** The component under a point of the editor, and the point in its own coordinates. */
    std::pair<juce::Component*, juce::Point<float>> at (juce::Point<int> editorPoint)
    {
        // This finds the deepest visible component at the point, so a click lands on whatever
        // really lies on top there, popups included.
        auto* target = host.getComponentAt (editorPoint);
        return { target, target->getLocalPoint (&host, editorPoint).toFloat() };
    }

    void clickAt (juce::Point<int> editorPoint, int mods = Mouse::left)
    {
        auto [target, local] = at (editorPoint);
        ASSERT_NE (target, nullptr);
        Mouse mouse (*target);
        mouse.drag (local, local, mods, 0);
    }

    // The index and the laid-out width are checked together, so true means that the layout has
    // caught up with the index.
    bool expandedIs (int s)
    {
        return waitUntil ([&] { return row->getExpandedIndex() == s && row->getPillar (s).getWidth() == 258; },
                          std::chrono::seconds (2));
    }

    juce::SharedResourcePointer<MyLnF> lookAndFeel;
    juce::SharedResourcePointer<MyModSlotSkin> skin;
    ParameterSet set;
    ModulationHighlighter highlighter;
    Host host;
    std::unique_ptr<ExpandingModUI> row;
};
} // namespace

TEST_F (RowTest, ExpandedPillarIs258WideAndTheOthers100)
{
    for (const int expanded : { 0, 3, 7 })
    {
        row->setExpandedSlot (expanded);
        for (int k = 0; k < 8; ++k)
        {
            const auto bounds = row->getPillar (k).getBounds();
            EXPECT_EQ (bounds.getWidth(), k == expanded ? 258 : 100) << expanded << " " << k;
            // Pillars stand 100 apart, and those after the expanded one move on by the extra 158.
            // With slot 3 expanded, slot 4 starts at 558 and slot 7 ends at 858 + 100 = 958, the
            // row's width.
            EXPECT_EQ (bounds.getX(), k <= expanded ? 100 * k : 100 * k + 158) << expanded << " " << k;
            EXPECT_EQ (bounds.getHeight(), 214);
        }
    }
}

TEST_F (RowTest, RowFollowsTheExpandedSlotParameterToTheNearestSlot)
{
    for (const auto& [value, slotIndex] : { std::pair { 3.0, 3 }, { 5.0, 5 }, { 2.0, 2 } })
    {
        // Only the parameter is written here; the row has to notice it by itself, which is why the
        // result is awaited.
        setPlain (*set.params.editor.expandedModSlot, value);
        EXPECT_TRUE (expandedIs (slotIndex)) << value;
    }
    EXPECT_TRUE (row->getPillar (2).expanded);
    EXPECT_FALSE (row->getPillar (3).expanded);
}

TEST_F (RowTest, ClickOnTheCircleSwitchesSlotOneOnAndNamesItsKind)
{
    EXPECT_EQ (row->getPillar (0).getBounds().getX() + 1, 1);
    EXPECT_EQ (row->getPillar (0).getRight() + 1, 259);
    EXPECT_EQ (header (0).currentText(), "OFF");
    // The point is (13, 16) in the row, inside slot 0's header. The power parameter has to change
    // within the click itself, while the header's text is read only after an update made by hand.
    clickAt ({ 14, 271 });
    EXPECT_EQ (slot (0).power->plain(), 1.0);
    header (0).update (false);
    EXPECT_EQ (header (0).currentText(), "Meta Knob");
    clickAt ({ 14, 271 });
    EXPECT_EQ (slot (0).power->plain(), 0.0);
}

TEST_F (RowTest, ClickOnACollapsedBodyExpandsIt)
{
    setPlain (*slot (3).power, 1.0);
    // This is x = 509: slot 0 fills 1 to 259 and slots 1 and 2 reach 459, which leaves 509 in the
    // middle of slot 3.
    clickAt ({ 1 + 258 + 200 + 50, 255 + 120 }); // collapsed, right of the expanded slot 1
    EXPECT_EQ (set.params.editor.expandedModSlot->plain(), 3.0);
    EXPECT_TRUE (expandedIs (3));
    EXPECT_EQ (row->getPillar (3).getX() + 1, 301);
    EXPECT_EQ (row->getPillar (3).getRight() + 1, 559);
}

TEST_F (RowTest, KindPopupExpandsItsSlotAndChoosingSwitchesTheSlotOn)
{
    auto& pillar = row->getPillar (4);
    // Taken while slot 4 is still collapsed at 458; the click itself expands it, and the popup is
    // measured only afterwards.
    const auto nameX = pillar.getX() + 1 + 40;
    clickAt ({ nameX, 255 + 16 });
    EXPECT_TRUE (header (4).isPopupOpen());
    EXPECT_EQ (row->getExpandedIndex(), 4);
    EXPECT_EQ (pillar.getPopup().getBounds(), juce::Rectangle<int> (1, 27, 256, 182));
    EXPECT_NEAR (pillar.getPopup().getCells()[0].getWidth(), 120.5f, 1.0e-4f);
    EXPECT_NEAR (pillar.getPopup().getCells()[0].getHeight(), 39.25f, 1.0e-4f);

    // Second column, third row: the sequencer.
    const auto cell = pillar.getPopup().getCells()[5].getCentre().roundToInt();
    // Cell 5 stands for kind 5, and choosing it also switches the slot on and closes the popup.
    // Its centre is in the popup's coordinates and has to be converted to the host's.
    clickAt (host.getLocalPoint (&pillar.getPopup(), cell));
    EXPECT_EQ (slot (4).selectedModulator->plain(), 5.0);
    EXPECT_EQ (slot (4).power->plain(), 1.0);
    EXPECT_FALSE (header (4).isPopupOpen());
    EXPECT_TRUE (pillar.getPopup().getBounds().isEmpty());

    // Opening another slot's popup collapses this one and closes nothing that is not open.
    clickAt ({ 4 * 100 + 258 + 1 + 40, 255 + 16 });
    EXPECT_EQ (row->getExpandedIndex(), 5);
    EXPECT_TRUE (header (5).isPopupOpen());
    clickAt ({ 5 * 100 + 1 + 40, 255 + 16 });
    EXPECT_FALSE (header (5).isPopupOpen());
}

TEST_F (RowTest, WheelStepsTheKindOfASwitchedOnSlotAndStopsAtTheEnds)
{
    auto& menu = header (1);
    Mouse mouse (menu);
    mouse.move ({ 40.0f, 10.0f });
    const auto before = slot (1).selectedModulator->plain();
    mouse.wheel ({ 40.0f, 10.0f }, 1.0f);
    EXPECT_EQ (slot (1).selectedModulator->plain(), before); // off: nothing

    setPlain (*slot (1).power, 1.0);
    // From kind 0 to kind 7 there are seven steps, so nine notches reach the end from wherever the
    // slot started and run at least two past it.
    for (int i = 0; i < 9; ++i)
        mouse.wheel ({ 40.0f, 10.0f }, 1.0f);
    EXPECT_EQ (slot (1).selectedModulator->plain(), 7.0);
    mouse.wheel ({ 40.0f, 10.0f }, -1.0f);
    EXPECT_EQ (slot (1).selectedModulator->plain(), 6.0);
}

TEST_F (RowTest, DroppingAHeaderSwapsOrWithAltCopiesTheSlots)
{
    setPlain (*slot (0).power, 1.0);
    setPlain (*slot (0).selectedModulator, 4.0);
    // A filter amount that belongs to slot 0 is set as well, because a swap has to carry the
    // slot's routings along with its own settings.
    auto& cutoffAmount = *set.params.filter[0].amount (Destination::cutoff, 0, Side::left);
    setPlain (cutoffAmount, 0.5);

    auto& target = row->getPillar (1);
    juce::DragAndDropTarget::SourceDetails fromOne { "modSlot", &header (0), {} };
    EXPECT_TRUE (target.isInterestedInDragSource (fromOne));
    EXPECT_FALSE (row->getPillar (0).isInterestedInDragSource (fromOne));
    EXPECT_FALSE (target.isInterestedInDragSource ({ "preset", &header (0), {} }));

    target.itemDragEnter (fromOne);
    EXPECT_TRUE (target.isDragOver());
    target.itemDropped (fromOne);
    EXPECT_FALSE (target.isDragOver());
    EXPECT_EQ (slot (1).selectedModulator->plain(), 4.0);
    EXPECT_EQ (slot (1).power->plain(), 1.0);
    EXPECT_EQ (slot (0).power->plain(), 0.0);
    EXPECT_NEAR (set.params.filter[0].amount (Destination::cutoff, 1, Side::left)->plain(), 0.5, 1.0e-6);
    EXPECT_NEAR (cutoffAmount.plain(), 0.0, 1.0e-6);

    // SourceDetails carries no modifiers, so Alt is set in JUCE's static currentModifiers, and
    // cleared again at once so that it does not reach later tests.
    juce::ModifierKeys::currentModifiers = juce::ModifierKeys (juce::ModifierKeys::altModifier);
    row->getPillar (2).itemDropped ({ "modSlot", &header (1), {} });
    juce::ModifierKeys::currentModifiers = {};
    EXPECT_EQ (slot (2).selectedModulator->plain(), 4.0);
    EXPECT_EQ (slot (1).selectedModulator->plain(), 4.0);
}

TEST_F (RowTest, SwitchingOffHidesThePanelAreaAndTheExpandStrip)
{
    auto& pillar = row->getPillar (6);
    setPlain (*slot (6).power, 1.0);
    EXPECT_TRUE (
        waitUntil ([&] { return ! pillar.getExpandButton().getBounds().isEmpty(); }, std::chrono::seconds (2)));
    EXPECT_EQ (pillar.getExpandButton().getBounds(), juce::Rectangle<int> (1, 191, 98, 22));
    EXPECT_EQ (pillar.getContainer().getHeight(), 164);
    setPlain (*slot (6).power, 0.0);
    EXPECT_TRUE (waitUntil ([&] { return pillar.getExpandButton().getBounds().isEmpty(); }, std::chrono::seconds (2)));
    EXPECT_TRUE (pillar.getContainer().getBounds().isEmpty());
}

TEST_F (RowTest, ShiftClickOnTheExpandedSequencerSetsTheFirstStep)
{
    setPlain (*slot (4).power, 1.0);
    setPlain (*slot (4).selectedModulator, 4.0);
    row->getPillar (4).rebuildModulatorUI();
    row->expandSlot (4);
    // With slot 4 expanded at x = 400, the point is (24, 61) in its pillar. No wait comes in
    // between, so the row must already be laid out when expandSlot() returns.
    clickAt ({ 425, 316 }, Mouse::left | Mouse::shift);
    EXPECT_NEAR (slot (4).sequencer.steps[0]->getValue(), 0.75f, 1.0e-6f);
}

TEST_F (RowTest, EveryKindBuildsBothFormsInThePillar)
{
    for (int kind = 0; kind < 8; ++kind)
    {
        setPlain (*slot (1).power, 1.0);
        setPlain (*slot (1).selectedModulator, kind);
        for (const int expanded : { 1, 0 })
        {
            row->setExpandedSlot (expanded);
            row->getPillar (1).rebuildModulatorUI();
            auto* panel = row->getPillar (1).getContainer().getContent();
            ASSERT_NE (dynamic_cast<Modulator::UI*> (panel), nullptr) << kind;
            EXPECT_EQ (panel->getBounds(), row->getPillar (1).getContainer().getLocalBounds());
            EXPECT_EQ (set.params.modulationSlotNames[1], row->getPillar (1).getKinds()[(size_t) kind]->getShortName());
        }
    }
}

TEST_F (RowTest, HiddenChildrenAndPanelsOfSwitchedOffSlotsDoNotPoll)
{
    const auto pollers = [] (juce::Component& root)
    {
        int count = 0;
        std::function<void (juce::Component&)> visit = [&] (juce::Component& c)
        {
            if (auto* polled = dynamic_cast<ParamComponent*> (&c); polled != nullptr && polled->isTimerRunning())
                ++count;
            for (auto* child : c.getChildren())
                visit (*child);
        };
        visit (root);
        return count;
    };
    const auto watchingButtons = [] (juce::Component& root)
    {
        int count = 0;
        std::function<void (juce::Component&)> visit = [&] (juce::Component& c)
        {
            if (auto* button = dynamic_cast<ModulationButton*> (&c); button != nullptr && button->isWatching())
                ++count;
            for (auto* child : c.getChildren())
                visit (*child);
        };
        visit (root);
        return count;
    };
    auto& pillar = row->getPillar (5);
    setPlain (*slot (5).selectedModulator, 5.0);
    pillar.rebuildModulatorUI();
    setPlain (*slot (5).power, 0.0);
    pillar.resized();
    // Pollers are counted in the container, which holds just the panel, but watching buttons over
    // the whole pillar, because the X-Mod button lies outside the container.
    EXPECT_EQ (pollers (pillar.getContainer()), 0);
    EXPECT_EQ (watchingButtons (pillar), 0) << "neither the X-Mod button nor the rate's amount button";

    setPlain (*slot (5).power, 1.0);
    pillar.resized();
    EXPECT_GT (pollers (pillar.getContainer()), 0);
    EXPECT_EQ (watchingButtons (pillar), 2);
    // The compact random panel hides its knobs: none of them polls.
    auto& panel = dynamic_cast<Modulator::RandomUI_V2&> (*pillar.getContainer().getContent());
    EXPECT_FALSE (panel.rateKnob.isTimerRunning());
    EXPECT_TRUE (panel.rateSlider.isTimerRunning());
}

TEST_F (RowTest, EachPillarShowsItsCrossModulationButtonAtTheHeadersRightWhileOn)
{
    auto& pillar = row->getPillar (0);
    auto* xmod = pillar.getCrossModButton();
    ASSERT_NE (xmod, nullptr);
    EXPECT_EQ (xmod->getName(), "X-Mod1");
    EXPECT_TRUE (xmod->getBounds().isEmpty()) << "hidden while the slot is off";

    setPlain (*slot (0).power, 1.0);
    ASSERT_TRUE (waitUntil ([&] { return ! xmod->getBounds().isEmpty(); }));
    const auto headerBounds = header (0).getBounds();
    // Two pixels stay free at the header's right edge, since 34 - 32 = 2, and starting 12 above
    // the centre line centres the 24-pixel button.
    EXPECT_EQ (xmod->getBounds(),
               juce::Rectangle<int> (headerBounds.getRight() - 34, headerBounds.getCentreY() - 12, 32, 24));

    // The open kind popup lies over the button where the two meet, so every press in it chooses a kind.
    header (0).setPopupOpen (true);
    const auto popupTop = pillar.getPopup().getY();
    // Without an overlap the hit test below would show nothing about which of the two lies on top.
    ASSERT_LT (popupTop, xmod->getBottom());
    EXPECT_EQ (pillar.getComponentAt (xmod->getBounds().getCentreX(), popupTop), &pillar.getPopup());
    header (0).setPopupOpen (false);

    setPlain (*slot (0).power, 0.0);
    EXPECT_TRUE (waitUntil ([&] { return xmod->getBounds().isEmpty(); }));
}

TEST_F (RowTest, HoveringAPillarLightsTheCrossModulationButtonsItDrivesButNoPanelButton)
{
    // Slot 6 is modulated by slot 2 only; slot 6 shows the expanded oscillator with its own amount buttons.
    for (const int s : { 2, 6 })
        setPlain (*slot (s).power, 1.0);
    setPlain (*slot (6).crossMod[2], 0.5);
    setPlain (*slot (6).selectedModulator, 6.0);
    row->expandSlot (6);

    std::vector<ModulationButton*> panelButtons;
    std::function<void (juce::Component&)> collect = [&] (juce::Component& c)
    {
        if (auto* button = dynamic_cast<ModulationButton*> (&c))
            panelButtons.push_back (button);
        for (auto* child : c.getChildren())
            collect (*child);
    };
    collect (row->getPillar (6).getContainer());
    // The exact count keeps the loop below from passing on an empty list.
    ASSERT_EQ (panelButtons.size(), 5u);
    for (auto* button : panelButtons)
        EXPECT_FALSE (highlighter.isRegistered (button)) << button->getName();
    for (int s = 0; s < 8; ++s)
        EXPECT_TRUE (highlighter.isRegistered (row->getPillar (s).getCrossModButton())) << s;

    auto& lit = *row->getPillar (6).getCrossModButton();
    // The button learns of the new power and amount by polling, so hovering has to wait until both
    // have arrived.
    ASSERT_TRUE (waitUntil ([&] { return lit.slotState (2).active && lit.slotState (2).amountLeft != 0.0f; }));

    // The real pointer over slot 2's header reaches the highlighter through the pillar's listeners.
    // The window manager may still be placing the window: each try leaves the row and comes back, so that
    // the server reports an entry every time.
    auto pointer = juce::Desktop::getInstance().getMainMouseSource();
    auto inside = false;
    // A second in the past, so that the first poll moves the pointer at once.
    auto lastMove = std::chrono::steady_clock::now() - std::chrono::seconds (1);
    EXPECT_TRUE (waitUntil (
        [&]
        {
            // The highlight counts only while the pointer was last sent inside, and a move is made
            // at most every 250 ms. One round of leaving and entering takes about half a second,
            // so 30 seconds allow some sixty tries.
            if (inside && lit.highlighted)
                return true;
            if (std::chrono::steady_clock::now() - lastMove < std::chrono::milliseconds (250))
                return false;
            lastMove = std::chrono::steady_clock::now();
            inside = ! inside;
            pointer.setScreenPosition (inside ? header (2).getScreenBounds().getCentre().toFloat()
                                              : juce::Point<float> (0.0f, 0.0f));
            return false;
        },
        std::chrono::seconds (30)));
    // The pointer is parked and the highlight cleared by hand, so that the made-up events below
    // start from an unlit row.
    pointer.setScreenPosition ({ 0.0f, 0.0f });
    highlighter.highlightSlot (2, false);

    // The pointer enters the header of slot 2, then slot 4, which drives nothing, then leaves.
    const auto hover = [&] (juce::Component& c, bool enter)
    {
        Mouse mouse (c);
        const auto event = mouse.make ({ 2.0f, 2.0f }, {}, 1, false);
        // The events reach the highlighter as they reach every listener of the pillar.
        if (enter)
            highlighter.mouseEnter (event);
        else
            highlighter.mouseExit (event);
    };
    hover (header (2), true);
    EXPECT_TRUE (lit.highlighted);
    hover (header (2), false);
    EXPECT_FALSE (lit.highlighted);
    hover (row->getPillar (4), true);
    EXPECT_FALSE (lit.highlighted);

    // A slot that is switched off lights nothing, however much it is routed.
    hover (row->getPillar (4), false);
    setPlain (*slot (2).power, 0.0);
    // The button must have polled the switched-off state first, or the hover would still act on
    // the old one.
    ASSERT_TRUE (waitUntil ([&] { return ! lit.slotState (2).active; }));
    hover (header (2), true);
    EXPECT_FALSE (lit.highlighted);
}

TEST_F (RowTest, APressedExpandStripLightensItsIconByTwoSeventhsTowardsWhite)
{
    // Each channel becomes 255 - (255 - c) * 5 / 7, the result truncated.
    const auto lifted = [] (juce::uint8 c) { return (int) std::floor (255.0 - (255.0 - c) * 5.0 / 7.0); };
    // Counts the colours for which both ways of rounding agree; if all 7 did, the test could not
    // tell them apart. For c = 100 they differ: 155 * 5 / 7 = 110.71, so truncating the result
    // gives 144, while truncating the product gives 255 - 110 = 145.
    auto exact = 0;
    for (int s = 1; s < 8; ++s) // slot 1 is expanded and has no strip
    {
        setPlain (*slot (s).power, 1.0);
        auto& strip = row->getPillar (s).getExpandButton();
        ASSERT_TRUE (waitUntil ([&] { return ! strip.getBounds().isEmpty(); }, std::chrono::seconds (2))) << s;
        juce::Image image (juce::Image::ARGB, strip.getWidth(), strip.getHeight(), true);
        {
            juce::Graphics g (image);
            strip.paintButton (g, false, true);
        }
        // A pixel wholly inside the right-hand triangle of the icon.
        const auto pixel = image.getPixelAt (60, 11);
        const auto c = skin->secondColour (s);
        EXPECT_EQ (pixel.getRed(), lifted (c.getRed())) << s;
        EXPECT_EQ (pixel.getGreen(), lifted (c.getGreen())) << s;
        EXPECT_EQ (pixel.getBlue(), lifted (c.getBlue())) << s;
        exact +=
            (255 - c.getRed()) * 5 % 7 == 0 && (255 - c.getGreen()) * 5 % 7 == 0 && (255 - c.getBlue()) * 5 % 7 == 0;
    }
    EXPECT_LT (exact, 7) << "no slot colour tells truncating the product from truncating the result";
}
