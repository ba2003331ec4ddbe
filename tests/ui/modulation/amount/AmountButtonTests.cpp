/*
 * Tests the small button that shows how much each modulation slot acts on a destination, and the
 * popup it opens. The drawing tests set power switches and amounts, let the button read them
 * through updateSlots() or its own watcher, and compare bar geometry or pixels. The popup tests
 * click through the window's peer and inspect what the popup layer then shows. The fixture's
 * click() refreshes only buttons made by addButton(), so a button built by hand needs its own
 * updateSlots() after a parameter changes.
 */
#include "tests/ui/modulation/amount/AmountFixture.h"

namespace
{
// In window coordinates. The 40 x 20 size matters: bar positions, the popup's centring and the
// sampled pixel are worked out from it.
const juce::Rectangle<int> cutoffBounds { 200, 200, 40, 20 };
} // namespace

TEST_F (AmountTest, EachActiveSlotDrawsABarWhoseLengthAndDirectionGiveItsAmount)
{
    // A 40 x 20 button with 12 px bars: the middle line is at y = 10 and a full amount reaches 6 px.
    struct Case
    {
        // 0 is mono, 1 linked and 2 unlinked stereo.
        int mode;
        // Plain amounts from -1 to 1.
        float left, right;
        // The expected bar in the button's own pixels, with y growing downwards.
        float top, height;
    };
    // An amount of 0.5 covers half of the 6 px reach, so a mono bar starts at 10 - 3 = 7 and is 3
    // px high. In the last row the left side reaches up to 7 and the right side down to 10 + 6 =
    // 16, which makes 9 px.
    for (const auto c : { Case { 0, 0.5f, 0.0f, 7.0f, 3.0f },   // mono: up for positive
                          Case { 0, -0.5f, 0.0f, 10.0f, 3.0f }, // and down for negative
                          Case { 0, 0.01f, 0.0f, 9.0f, 1.0f },  // a tiny amount still shows 1 px
                          Case { 1, 0.5f, 0.0f, 7.0f, 6.0f },   // linked: -left to +left around the line
                          Case { 1, 0.01f, 0.0f, 9.0f, 2.0f },  // 2 px centred on the line
                          Case { 2, 0.5f, 0.25f, 7.0f, 3.0f },  // unlinked: both excursions and the line
                          Case { 2, 0.0f, -0.5f, 10.0f, 3.0f }, // a right amount alone makes the slot active
                          Case { 2, 0.5f, -1.0f, 7.0f, 9.0f } })
    {
        // Every pass adds another button over the same parameters, so the mode and both amounts
        // are written each time and nothing carries over from the previous case.
        auto& button = addButton ("Cutoff", Destination::cutoff, cutoffBounds);
        power (1, true);
        cutoffMode (1).setPlainValueNotifyingHost ((float) c.mode);
        cutoffAmount (1, Side::left).setPlainValueNotifyingHost (c.left);
        cutoffAmount (1, Side::right).setPlainValueNotifyingHost (c.right);
        button.updateSlots();

        const auto& state = button.slotState (1);
        ASSERT_TRUE (state.active) << c.mode << " " << c.left;
        EXPECT_FLOAT_EQ (state.valueBar.getY(), c.top)
            << "mode " << c.mode << " left " << c.left << " right " << c.right;
        EXPECT_FLOAT_EQ (state.valueBar.getHeight(), c.height) << "mode " << c.mode << " left " << c.left;
        EXPECT_FLOAT_EQ (state.valueBar.getWidth(), 2.0f);
        // Only slot 1 was given power, so no other slot may show a bar.
        for (int s : { 0, 2, 3, 4, 5, 6, 7 })
            EXPECT_FALSE (button.slotState (s).active) << s;
    }
}

TEST_F (AmountTest, AnAmountOnASwitchedOffSlotOrOnTheOwnSlotDrawsNoBar)
{
    auto& button = addButton ("Cutoff", Destination::cutoff, cutoffBounds);
    // The amount is stored although the slot is off, so the power switch alone decides whether the
    // bar shows.
    cutoffAmount (3).setPlainValueNotifyingHost (0.7f);
    power (3, false);
    button.updateSlots();
    EXPECT_FALSE (button.slotState (3).active);

    power (3, true);
    // There is no updateSlots() call here, because the button has to notice the change by itself.
    ASSERT_TRUE (waitUntil ([&] { return button.slotState (3).active; })) << "the watcher sees the power switch";

    // A slot's cross-modulation button never shows the slot itself, whatever its amount holds.
    auto& xmod = params().modSlot[2].crossMod;
    std::array<KorParam*, 8> amounts = xmod;
    std::array<KorParam*, 8> selfAmount {};
    // All eight entries point at one parameter, so a single write gives every slot the same
    // amount. Slot 0 then shows a bar and slot 2, the button's own, does not, which leaves the
    // self exclusion as the only difference.
    selfAmount.fill (params().modSlot[5].crossMod[0]);
    auto mono = ModulationButton::mono ("X-Mod 3", selfAmount, std::nullopt, params().colours,
                                        params().modulationSlotNames, 2, {});
    params().modSlot[5].crossMod[0]->setPlainValueNotifyingHost (0.5f);
    mono->updateSlots();
    EXPECT_FALSE (mono->slotState (2).active);
    EXPECT_TRUE (mono->slotState (0).active);
    (void) amounts;
}

TEST_F (AmountTest, RightAlignedBarsEndThreePixelsFromTheRightEdge)
{
    auto& button = addButton ("Filter Out", Destination::outputGain, { 100, 100, 60, 20 });
    button.rightAligned = true;
    for (int s : { 0, 4, 6 })
    {
        power (s, true);
        params().filter[0].amount (Destination::outputGain, s, Side::left)->setPlainValueNotifyingHost (0.5f);
    }
    button.setSize (60, 20);
    // setSize() with an unchanged size does not call resized() in JUCE, so the layout is asked for
    // directly once the slots and the alignment are set.
    button.resized();

    // Slots 0, 4 and 6 are packed side by side, 4 px from one left edge to the next, with no room
    // left for the slots between them. The last track starts at 60 - 5 = 55, and with a 2 px bar
    // it ends at 57.
    EXPECT_FLOAT_EQ (button.slotState (0).slotTrack.getX(), 60.0f - 13.0f);
    EXPECT_FLOAT_EQ (button.slotState (4).slotTrack.getX(), 60.0f - 9.0f);
    EXPECT_FLOAT_EQ (button.slotState (6).slotTrack.getX(), 60.0f - 5.0f);
}

TEST_F (AmountTest, AClickOpensThePopupNamedAfterTheDestinationWithOneSliderPerPoweredSlot)
{
    auto& button = addButton ("Cutoff", Destination::cutoff, cutoffBounds);
    power (0, true);

    click (cutoffBounds.getCentre());
    auto* popup = shownPopup();
    ASSERT_NE (popup, nullptr);
    // The popup layer keeps the name as it was given, while the popup's own title is in capitals.
    EXPECT_EQ (window->popupDisplay.getPopupName(), "Cutoff");
    EXPECT_EQ (popup->getTitle(), "CUTOFF");
    EXPECT_EQ (popup->getShownCount(), 1);
    EXPECT_NE (popup->getSlider (0), nullptr);
    EXPECT_TRUE (popup->hasCloseTab());
    EXPECT_EQ (popup->getHeight(), 229);
    // 45 px for the one slider plus 4 and 20 around it, and a further 24 that is present only with
    // the close tab: 93 in all.
    EXPECT_EQ (popup->getWidth(), 4 + 45 + 20 + 24);
    // Centred under the button.
    EXPECT_EQ (popup->getPosition(),
               window->getLocalPoint (&button, juce::Point<int> ((40 - popup->getWidth()) / 2, 20)));

    // The close button closes it.
    click (inWindow (popup->getCloseButton(), { 8, 8 }));
    EXPECT_FALSE (window->popupDisplay.isShowing());
}

TEST_F (AmountTest, FromThreeSlotsOnTheCloseButtonSitsInsideTheBody)
{
    addButton ("Cutoff", Destination::cutoff, cutoffBounds);
    for (int s : { 1, 2, 5 })
        power (s, true);

    click (cutoffBounds.getCentre());
    auto* popup = shownPopup();
    ASSERT_NE (popup, nullptr);
    EXPECT_EQ (popup->getShownCount(), 3);
    EXPECT_FALSE (popup->hasCloseTab());
    // Three sliders give 4 + 135 + 20 = 159, without the 24 px of the tab.
    EXPECT_EQ (popup->getWidth(), 4 + 45 * 3 + 20);
    EXPECT_EQ (popup->getCloseButton().getBounds(), juce::Rectangle<int> (45 * 3 + 20 - 20, 4, 16, 16));
    // getSlider() is indexed by slot and not by position in the popup, so a slot that is off gives
    // null.
    EXPECT_EQ (popup->getSlider (0), nullptr);
    EXPECT_NE (popup->getSlider (5), nullptr);
}

TEST_F (AmountTest, AButtonWithNoSlotToOfferOpensNothing)
{
    // Every slot off: nothing is drawn and a click does nothing.
    auto& button = addButton ("Cutoff", Destination::cutoff, cutoffBounds);
    EXPECT_FALSE (button.isAnyPowered());
    click (cutoffBounds.getCentre());
    EXPECT_FALSE (window->popupDisplay.isShowing());

    // A slot's own button when only that slot is on: it counts as switched off, so it hides its icon.
    power (4, true);
    std::array<KorParam*, 8> amounts = params().modSlot[4].crossMod;
    std::array<KorParam*, 8> powerSwitches {};
    for (size_t s = 0; s < 8; ++s)
        powerSwitches[s] = params().modSlot[s].power;
    // The own slot index is 4, the very slot that was just switched on.
    auto xmod = ModulationButton::mono ("X-Mod 5", amounts, powerSwitches, params().colours,
                                        params().modulationSlotNames, 4, {});
    xmod->setBounds (300, 300, 40, 20);
    window->panel.addAndMakeVisible (*xmod);
    // This button is not in the fixture's list, so click() will not refresh it.
    xmod->updateSlots();
    EXPECT_FALSE (xmod->isAnyPowered());
    click ({ 320, 310 });
    EXPECT_FALSE (window->popupDisplay.isShowing());

    // Slots that count as powered but have no amount here offer nothing either.
    auto bare =
        ModulationButton::mono ("Bare", {}, std::nullopt, params().colours, params().modulationSlotNames, 0, {});
    bare->setBounds (500, 300, 40, 20);
    window->panel.addAndMakeVisible (*bare);
    EXPECT_TRUE (bare->isAnyPowered());
    click ({ 520, 310 });
    EXPECT_FALSE (window->popupDisplay.isShowing());
    window->panel.removeChildComponent (bare.get());

    // With a second slot on there is something to offer. Slot 4 is still on as well, but it is the
    // button's own, so the popup counts one slider and not two.
    power (1, true);
    xmod->updateSlots();
    click ({ 320, 310 });
    ASSERT_NE (shownPopup(), nullptr);
    EXPECT_EQ (shownPopup()->getShownCount(), 1);
    // The stereo popup with one slider is 229 px high, 20 px more than this one.
    EXPECT_EQ (shownPopup()->getHeight(), 209) << "the mono form's sliders are shorter";
    EXPECT_FALSE (shownPopup()->getSlider (1)->hasModeSelector());
    // The popup was opened by a button local to this test, so it is closed before that button
    // goes.
    window->popupDisplay.closePopup();
    window->panel.removeChildComponent (xmod.get());
}

TEST_F (AmountTest, PanWhichHasNoStereoModeShowsNoSelector)
{
    addButton ("Pan", Destination::pan, cutoffBounds);
    // Both buttons use the same slot, so a difference between their sliders can only come from the
    // destination.
    addButton ("Cutoff", Destination::cutoff, { 400, 200, 40, 20 });
    power (2, true);

    click (cutoffBounds.getCentre());
    ASSERT_NE (shownPopup(), nullptr);
    auto* pan = shownPopup()->getSlider (2);
    EXPECT_FALSE (pan->hasModeSelector());
    EXPECT_TRUE (pan->getModeArea().isEmpty());
    window->popupDisplay.closePopup();

    click ({ 420, 210 });
    ASSERT_NE (shownPopup(), nullptr);
    EXPECT_TRUE (shownPopup()->getSlider (2)->hasModeSelector());
}

TEST_F (AmountTest, APopupDraggedAgainstTheDisplaysEdgeStopsThere)
{
    addButton ("Cutoff", Destination::cutoff, cutoffBounds);
    power (0, true);
    click (cutoffBounds.getCentre());
    auto* popup = shownPopup();
    ASSERT_NE (popup, nullptr);

    const auto start = popup->getPosition();
    const auto grip = start + juce::Point<int> (8, 40); // the body, left of the slider
    // Well inside the window, the popup moves by exactly the pointer's distance.
    drag (grip, grip + juce::Point<int> (30, 20));
    EXPECT_EQ (popup->getPosition(), start + juce::Point<int> (30, 20));

    drag (popup->getPosition() + juce::Point<int> (8, 40), { -500, -500 });
    EXPECT_EQ (popup->getPosition(), juce::Point<int> (0, 0));
    // The popup now sits at the origin, so its local grip point is also the window position.
    drag (juce::Point<int> (8, 40), { 5000, 5000 });
    // The furthest the popup can go is where its right and bottom edges meet those of the window.
    EXPECT_EQ (popup->getPosition(),
               juce::Point<int> (window->getWidth() - popup->getWidth(), window->getHeight() - popup->getHeight()));
}

TEST_F (AmountTest, ADraggedPopupFollowsThePointerWhateverTheEditorsScale)
{
    // The window shown at twice its size, as the editor shows it at 200 %.
    juce::Component frame;
    window->removeFromDesktop();
    frame.setBounds (0, 0, 2 * window->getWidth(), 2 * window->getHeight());
    frame.addAndMakeVisible (*window);
    window->setTransform (juce::AffineTransform::scale (2.0f));
    // From here the window's getPeer() finds the frame's peer, because a child component has none
    // of its own. Positions sent through the fixture are therefore in frame pixels, twice the
    // window's coordinates.
    frame.addToDesktop (0);
    frame.setVisible (true);

    addButton ("Cutoff", Destination::cutoff, cutoffBounds);
    power (0, true);
    click (cutoffBounds.getCentre() * 2);
    auto* popup = shownPopup();
    ASSERT_NE (popup, nullptr);

    const auto start = popup->getPosition();
    const auto grip = (start + juce::Point<int> (8, 40)) * 2; // the body, left of the slider, on screen
    // 60 x 40 px on screen are 30 x 20 px in the window at scale 2, and the popup has to follow in
    // its own units.
    drag (grip, grip + juce::Point<int> (60, 40));
    EXPECT_EQ (popup->getPosition(), start + juce::Point<int> (30, 20));

    window->popupDisplay.closePopup();
    frame.removeFromDesktop();
    // The frame is a local and the window belongs to the fixture, so the window is detached before
    // the frame is destroyed.
    frame.removeChildComponent (window.get());
    window->setTransform ({});
}

TEST_F (AmountTest, AnUnmodulatedDestinationShowsADimIconThatBrightensUnderTheMouse)
{
    auto& button = addButton ("Cutoff", Destination::cutoff, cutoffBounds);
    const auto middleStroke = [&]
    {
        const auto image = window->createComponentSnapshot (cutoffBounds, true, 1.0f);
        // The centre of the 40 x 20 area, where the icon has a stroke.
        return image.getPixelAt (20, 10).getBrightness();
    };

    // Taken with every slot off, as the reference for a button that draws nothing.
    const auto background = middleStroke();
    power (5, true);
    // The button has to learn of the power switch before its picture is taken.
    settle();
    // Parks the pointer away from the button, so the next picture shows the icon without hover.
    moveTo ({ 5, 5 });
    const auto dim = middleStroke();
    moveTo (cutoffBounds.getCentre());
    const auto bright = middleStroke();

    EXPECT_GT (dim, background) << "every slot off shows nothing; one on shows the icon";
    EXPECT_GT (bright, dim + 0.05f);
    // No amount was set, so the change in brightness comes from the icon and not from a bar.
    EXPECT_FALSE (button.slotState (5).active);
}

TEST_F (AmountTest, WithoutPowerSwitchesEverySlotCountsAsPowered)
{
    const auto sources = filterModulationSources (params(), 1, Destination::resonance);
    // The null pointer stands where the power switches would go. With none given, all eight slots
    // count as on, even though every switch in the parameter set is left alone.
    ModulationButton button ("Resonance", sources.amounts, 8, nullptr, params().colours, params().modulationSlotNames,
                             0, sources.stereoModes, sources.liveValues, sources.midSide);
    button.setBounds (cutoffBounds);
    window->panel.addAndMakeVisible (button);
    EXPECT_TRUE (button.isAnyPowered());

    click (cutoffBounds.getCentre());
    ASSERT_NE (shownPopup(), nullptr);
    EXPECT_EQ (shownPopup()->getShownCount(), 8);
    // 4 + 360 + 20 = 384 px for eight sliders.
    EXPECT_EQ (shownPopup()->getWidth(), 4 + 45 * 8 + 20);
    window->popupDisplay.closePopup();
    // The button lives on this test's stack, so it leaves the panel before it is destroyed.
    window->panel.removeChildComponent (&button);
}
