/*
 * Tests the bar at the bottom of the main window, in a window built directly on a processor.
 * Clicks are hand-made mouse events given straight to a component, or to whatever lies at a point
 * of the window. The results are read from the controls of the bar, the parameters, the live clip
 * flags or the browser state. Opening the browser, loading the init preset and saving may finish
 * through messages, so those tests wait or deliver them before they check.
 */
#include "tests/ui/editor/EditorFixture.h"

namespace
{
// The bases are constructed before the members and destroyed after them, so the processor exists
// when the window is built and outlives it.
struct BottomBar : EditorProcessor, ::testing::Test
{
    BottomBar()
    {
        // In a window 514 pixels high, the bar of 53 starts at 514 - 53 = 461. The fixed
        // coordinates of the tests hold for this size only.
        window.setBounds (0, 0, 960, 514);
        window.setVisible (true);
    }

    // Calls the handlers of the component with a press and a release at one point, given in the
    // component's own coordinates. No hit test takes place, so a covered component would react as
    // well; clickWindowAt is the one that looks up what lies at a point.
    static void click (juce::Component& component, juce::Point<float> at)
    {
        auto source = juce::Desktop::getInstance().getMainMouseSource();
        const auto now = juce::Time::getCurrentTime();
        const juce::MouseEvent event (source, at, juce::ModifierKeys::leftButtonModifier, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f,
                                      &component, &component, now, at, now, 1, false);
        component.mouseDown (event);
        component.mouseUp (event);
    }

    /** A left click at a point of the main window, delivered to whatever lies there. */
    juce::Component* clickWindowAt (juce::Point<int> point)
    {
        // The lookup gives null where no component lies, and then nothing is clicked. Returning
        // the target lets a test check that the right component received the click.
        auto* target = window.getComponentAt (point);
        if (target != nullptr)
            click (*target, target->getLocalPoint (&window, point).toFloat());
        return target;
    }

    MainWindow window { processor, processor };
    // Refers to a part of the window, so it has to be declared after it.
    BottomUIBar& bar = window.getBottomBar();
};
} // namespace

TEST_F (BottomBar, SitsAlongTheBottomEdgeAboveThePanelsWithItsFixedLayout)
{
    EXPECT_EQ (bar.getBounds(), juce::Rectangle<int> (0, 461, 960, 53));
    EXPECT_TRUE (bar.isAlwaysOnTop());
    EXPECT_EQ (bar.getDryWetKnob().getBounds().getCentre(), juce::Point<int> (568, 32));
    EXPECT_EQ (bar.getMainOutKnob().getBounds().getCentre(), juce::Point<int> (720, 32));
    EXPECT_EQ (bar.getClipButton().getBounds().getCentre(), juce::Point<int> (939, 31));
    // Each modulation control is centred on its knob: 541 + 54 / 2 = 568 here, and 693 + 27 = 720
    // for the main output.
    EXPECT_EQ (bar.getDryWetModulation().getBounds(), juce::Rectangle<int> (541, 31, 54, 24));
    EXPECT_EQ (bar.getMainOutModulation().getBounds(), juce::Rectangle<int> (693, 31, 54, 24));
    EXPECT_EQ (bar.getDryWetModulation().popupOffset, juce::Point<int> (0, -280));
    // The four buttons stand edge to edge: 183 + 29 = 212, 212 + 184 = 396 and 396 + 24 = 420.
    EXPECT_EQ (bar.getBrowseButton().getBounds(), juce::Rectangle<int> (212, 8, 184, 44));
    EXPECT_EQ (bar.getInitButton().getBounds(), juce::Rectangle<int> (183, 8, 29, 45));
    EXPECT_EQ (bar.getPreviousButton().getBounds(), juce::Rectangle<int> (396, 8, 24, 45));
    EXPECT_EQ (bar.getNextButton().getBounds(), juce::Rectangle<int> (420, 8, 24, 45));
    // The chevrons point outwards: previous to the left, next to the right.
    EXPECT_NEAR (bar.getPreviousButton().getChevron().getBounds().getCentreX(), 12.0f, 0.1f);
    EXPECT_NEAR (bar.getNextButton().getChevron().getBounds().getCentreX(), 8.0f, 0.1f);
}

TEST_F (BottomBar, AClickOnThePresetNameOpensTheBrowserAndASecondClosesIt)
{
    ASSERT_FALSE (processor.getBrowserState().open);
    // The middle of the browse button in window coordinates: 212 + 184 / 2 = 304 and 461 + 8 + 44
    // / 2 = 491.
    auto* target = clickWindowAt ({ 304, 491 });
    ASSERT_EQ (target, &bar.getBrowseButton());
    ASSERT_TRUE (waitUntil ([&] { return window.getPresetBrowser().isVisible(); }));
    EXPECT_EQ (window.getPresetBrowser().getY(), 255);
    // The browser reaches 468 - 461 = 7 pixels below the top edge of the bar, which stays on top
    // of it.
    EXPECT_EQ (window.getPresetBrowser().getBottom(), 468);
    EXPECT_EQ (bar.getBrowserGlow().getBounds(), juce::Rectangle<int> (145, 10, 329, 45));

    clickWindowAt ({ 304, 491 });
    ASSERT_TRUE (waitUntil ([&] { return ! window.getPresetBrowser().isVisible(); }));
    EXPECT_FALSE (processor.getBrowserState().open);
    EXPECT_TRUE (bar.getBrowserGlow().getBounds().isEmpty());
}

TEST_F (BottomBar, TheClipButtonStepsThroughTheThreeStylesAndWraps)
{
    auto& style = *processor.getParams().global.clippingStyle;
    // A known start, since the expected sequence 1, 2, 0 depends on beginning at style 0.
    style.setPlainValueNotifyingHost (0.0f);
    auto& button = bar.getClipButton();
    for (const auto expected : { 1.0, 2.0, 0.0 })
    {
        click (button, { 14.0f, 14.0f });
        EXPECT_EQ (style.plain(), expected);
        // The button is refreshed by a direct call, so that the style it shows can be compared at
        // once.
        button.update (true);
        EXPECT_EQ (button.getShownStyle(), (int) expected);
    }
    // Fails only when bounds and outline are both equal, so the first and third icons may share
    // one of the two.
    EXPECT_FALSE (button.getIcon (0).getBounds() == button.getIcon (2).getBounds()
                  && button.getIcon (0).toString() == button.getIcon (2).toString());
}

TEST_F (BottomBar, AClickOnTheMeterClearsEveryClipLightOfTheEditor)
{
    auto& params = processor.getParams();
    // Collects pointers into the live readings of the processor: the voice outputs, then the input
    // and output meters of both channels of each filter slot. All are set before the click, so a
    // single light that stays on fails the test.
    std::vector<std::atomic<bool>*> flags;
    for (auto& reading : params.voiceLive.output)
        flags.push_back (&reading.clipped);
    for (auto& slot : params.filterLive)
        for (int c = 0; c < 2; ++c)
            flags.insert (flags.end(), { &slot.inputMeter[(size_t) c].clipped, &slot.outputMeter[(size_t) c].clipped });
    for (auto* flag : flags)
        flag->store (true);
    click (bar.getLevelMeter(), { 5.0f, 5.0f });
    for (auto* flag : flags)
        EXPECT_FALSE (flag->load());
}

TEST_F (BottomBar, TheStatusLineShowsTheBuildStampOnlyWhileTheSettingsAreOpen)
{
    auto& status = bar.getStatusBar();
    EXPECT_EQ (status.getShownText(), "v1.0.1");
    window.openSettings();
    EXPECT_TRUE (status.getShownText().startsWith ("v1.0.1, "));
    // The text holds exactly two characters out of ^ and comma: the comma after the version and
    // one more.
    EXPECT_EQ (status.getShownText().removeCharacters ("^,").length(), status.getShownText().length() - 2);
    window.closeSettings();
    EXPECT_EQ (status.getShownText(), "v1.0.1");
}

TEST_F (BottomBar, TheInitButtonLoadsTheInitPresetAsOneUndoableStep)
{
    auto& wet = *processor.getParams().global.wet;
    const auto before = wet.plain();
    // Picks 0.1 or 0.9, whichever lies on the other side of the present value, so that the gesture
    // is a real change. The result is read back because the parameter may round what it is given.
    wet.setPlainValueAsGesture (before > 0.5 ? 0.1f : 0.9f);
    const auto changed = wet.plain();
    click (bar.getInitButton(), { 10.0f, 10.0f });
    deliverPendingMessages();
    // Without an init preset there is nothing to load, so the test is skipped and not failed.
    if (juce::SharedResourcePointer<KorPresetList>()->initPreset == nullptr)
        GTEST_SKIP() << "no init record in this build";
    EXPECT_NE (wet.plain(), changed);
    // One undo has to return to the value of the gesture and not to the one before it, which shows
    // that the load is a single step of its own.
    processor.getUndoManager().undo();
    EXPECT_EQ (wet.plain(), changed);
}

TEST_F (BottomBar, ARightClickOnThePresetNameOpensANameFieldThatOnlyATypedNameSaves)
{
    auto& button = bar.getBrowseButton();
    auto& field = button.getNameEditor();
    auto source = juce::Desktop::getInstance().getMainMouseSource();
    const auto now = juce::Time::getCurrentTime();
    // Built by hand, because click() sends the left button.
    const juce::MouseEvent rightClick (source, { 50.0f, 20.0f }, juce::ModifierKeys::rightButtonModifier, 1.0f, 0.0f,
                                       0.0f, 0.0f, 0.0f, &button, &button, now, { 50.0f, 20.0f }, now, 1, false);
    button.mouseDown (rightClick);
    button.mouseUp (rightClick);
    ASSERT_TRUE (button.isEditingName());
    EXPECT_FALSE (processor.getBrowserState().open);

    // Return on the empty field keeps it open; a second right click keeps what was typed.
    field.keyPressed (juce::KeyPress (juce::KeyPress::returnKey));
    // Messages are delivered first, so that a close that was merely posted would have happened
    // before the check.
    deliverPendingMessages();
    EXPECT_TRUE (button.isEditingName());
    field.insertTextAtCaret ("Warm Pad");
    button.mouseDown (rightClick);
    EXPECT_EQ (field.getText(), "Warm Pad");

    // The manager's restriction: at most 24 characters, no punctuation beyond "-" and "'".
    field.clear();
    // Inserted text passes through the input filter of the field, as typed text does, so of a!b?c
    // the letters remain.
    field.insertTextAtCaret ("a!b?c");
    EXPECT_EQ (field.getText(), "abc");
    field.clear();
    field.insertTextAtCaret (juce::String::repeatedString ("x", 30));
    EXPECT_EQ (field.getText().length(), 24);

    const auto nameBefore = processor.getCurrentPreset().name;
    // The field still holds 24 characters that could be saved, so the unchanged preset name shows
    // that Escape discards them.
    field.keyPressed (juce::KeyPress (juce::KeyPress::escapeKey));
    deliverPendingMessages();
    EXPECT_FALSE (button.isEditingName());
    EXPECT_EQ (processor.getCurrentPreset().name, nameBefore);
}

TEST_F (BottomBar, ATypedNameAndReturnSaveANewPresetThatTheButtonThenShows)
{
    auto& button = bar.getBrowseButton();
    auto source = juce::Desktop::getInstance().getMainMouseSource();
    const auto now = juce::Time::getCurrentTime();
    const juce::MouseEvent rightClick (source, { 50.0f, 20.0f }, juce::ModifierKeys::rightButtonModifier, 1.0f, 0.0f,
                                       0.0f, 0.0f, 0.0f, &button, &button, now, { 50.0f, 20.0f }, now, 1, false);
    // The press alone opens the name field, so no release is sent here.
    button.mouseDown (rightClick);
    button.getNameEditor().insertTextAtCaret ("Warm Pad");
    button.getNameEditor().keyPressed (juce::KeyPress (juce::KeyPress::returnKey));
    // The button may show the new name only some time after Return, so it is awaited before the
    // state of the field and of the processor is checked.
    ASSERT_TRUE (waitUntil ([&] { return button.getDisplayedName() == "Warm Pad"; }));
    EXPECT_FALSE (button.isEditingName());
    EXPECT_EQ (processor.getCurrentPreset().name, "Warm Pad");
}
