/*
 * Maps MIDI controllers to parameters through the learn button, its popup and a right click in the
 * window, and checks what the MidiCCManager then holds. The manager keeps both the mappings and
 * the parameter being learned, while a button only shows that state and asks for changes. Some
 * changes reach a button through a later message, so tests deliver pending messages or wait before
 * they read its state. Mappings are looked up by parameter index, with -1 for none.
 */
#include "tests/ui/editor/EditorFixture.h"

namespace
{
struct Learn : EditorProcessor, ::testing::Test
{
    KorParam& cutoff = *processor.getParams().filter[0].cutoff;
    KorParam& resonance = *processor.getParams().filter[0].resonance;
    MidiCCManager& manager = processor;

    // Only a press is sent, because the button acts on mouseDown() and needs no release.
    static void click (juce::Component& component)
    {
        auto source = juce::Desktop::getInstance().getMainMouseSource();
        const auto now = juce::Time::getCurrentTime();
        const juce::MouseEvent event (source, {}, juce::ModifierKeys::leftButtonModifier, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f,
                                      &component, &component, now, {}, now, 1, false);
        component.mouseDown (event);
    }

    void type (LearnMidiCCButton& button, const juce::String& text)
    {
        // The text is set without telling listeners, so it counts only once Return is handled, as
        // with real typing. The messages and the button's pending update are then run at once, so
        // the next check sees the settled text.
        button.getEditor().setText (text, false);
        button.textEditorReturnKeyPressed (button.getEditor());
        deliverPendingMessages();
        button.handleUpdateNowIfNeeded();
    }
};
} // namespace

TEST_F (Learn, AMappedParameterShowsItsControllerAndAClickUnmapsIt)
{
    manager.setCCMapping (cutoff.getParameterIndex(), 7);
    LearnMidiCCButtonV2 button (cutoff, manager);
    button.setSize (68, 47);
    EXPECT_EQ (button.getFieldText(), "CC 7");
    EXPECT_EQ (button.getActionText(), "Unmap");
    // On a mapped button a click removes the mapping; on an unmapped one, as in the tests below,
    // it starts a learn.
    click (button);
    EXPECT_EQ (manager.getCCForParameter (cutoff.getParameterIndex()), -1);
    EXPECT_EQ (button.getFieldText(), "- -");
    EXPECT_EQ (button.getActionText(), " Learn");
}

TEST_F (Learn, TypedNumbersMapOnlyLearnableControllersAndTheFieldShowsWhatHolds)
{
    LearnMidiCCButtonV2 button (cutoff, manager);
    button.setSize (68, 47);
    // Letters before the number are ignored. This mapping also gives the refused entries below
    // something to leave untouched.
    type (button, "cc12");
    EXPECT_EQ (manager.getCCForParameter (cutoff.getParameterIndex()), 12);
    EXPECT_EQ (button.getFieldText(), "CC 12");
    // 119 here and the accepted 118 below mark the upper limit, and 0 lies below the lower one. 64
    // is refused although it falls between them, and an empty field does not unmap.
    for (const auto* rejected : { "64", "119", "0", "" })
    {
        type (button, rejected);
        EXPECT_EQ (manager.getCCForParameter (cutoff.getParameterIndex()), 12) << rejected;
        EXPECT_EQ (button.getFieldText(), "CC 12") << rejected; // still mapped, so it still says so
    }
    type (button, "118");
    EXPECT_EQ (manager.getCCForParameter (cutoff.getParameterIndex()), 118);
}

TEST_F (Learn, StartingALearnElsewhereReturnsTheFirstButtonToIdle)
{
    LearnMidiCCButtonV2 first (cutoff, manager), second (resonance, manager);
    click (first);
    EXPECT_EQ (first.getState(), LearnMidiCCButton::learning);
    EXPECT_EQ (manager.getLearnTarget(), cutoff.getParameterIndex());
    // There is one learn target for the whole manager, so the second click takes it over. The
    // first button hears of it only through a message, which has to be delivered before its state
    // is read.
    click (second);
    deliverPendingMessages();
    first.handleUpdateNowIfNeeded();
    EXPECT_EQ (first.getState(), LearnMidiCCButton::idle);
    EXPECT_EQ (second.getState(), LearnMidiCCButton::learning);
}

TEST_F (Learn, APopupReopenedDuringALearnShowsTheLearnAndALearnedControllerArrives)
{
    {
        LearnMidiCCButtonV2 button (cutoff, manager);
        // The button dies at the end of this scope while its learn is running. The target lives in
        // the manager, so a new button for the same parameter starts in the learning state.
        click (button);
    }
    LearnMidiCCButtonV2 reopened (cutoff, manager);
    EXPECT_EQ (reopened.getState(), LearnMidiCCButton::learning);
    // The number is the controller and 64 merely its value. The button learns of the mapping
    // later, on the message thread, hence the wait.
    manager.handleCC (21, 64); // as the audio thread would
    ASSERT_TRUE (waitUntil ([&] { return reopened.getState() == LearnMidiCCButton::mapped; }));
    EXPECT_EQ (reopened.getFieldText(), "CC 21");
    json state = json::object();
    manager.writeState (state);
    // The saved state is keyed by controller, with the parameter index as its value.
    EXPECT_EQ (state["CC21"], cutoff.getParameterIndex());
}

TEST_F (Learn, ThePopupGrowsWithItsLabel)
{
    MIDIccPopup popup (cutoff, manager);
    EXPECT_GE (popup.getWidth(), 100);
    EXPECT_EQ (popup.getHeight(), 100);
    // The panel is inset by 12 on each side, so a popup 100 high leaves 100 - 24 = 76. The width
    // follows the label and is therefore only given a lower bound above.
    EXPECT_EQ (popup.getPanel(), juce::Rectangle<float> (12.0f, 12.0f, (float) popup.getWidth() - 24.0f, 76.0f));
}

TEST_F (Learn, ARightClickOnAParameterWidgetOpensThePopupButNotWithCtrlNorOnATabsPowerButton)
{
    MainWindow window (processor, processor);
    window.setBounds (0, 0, 960, 514);
    auto& tab = window.getFilterTabs().getTab (0);
    auto source = juce::Desktop::getInstance().getMainMouseSource();
    const auto now = juce::Time::getCurrentTime();
    const auto event = [&] (juce::Component& on, juce::ModifierKeys mods)
    {
        return juce::MouseEvent (source, { 10.0f, 10.0f }, mods, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, &on, &on, now, {}, now,
                                 1, false);
    };
    // The window receives the press directly and finds the widget through the event's component.
    // The two refused presses come first, while no popup is open, so one opened by mistake would
    // be noticed.
    window.mouseDown (
        event (tab, juce::ModifierKeys (juce::ModifierKeys::rightButtonModifier | juce::ModifierKeys::ctrlModifier)));
    EXPECT_FALSE (window.popupDisplay.isShowing());

    // The power button is a plain switch: it offers no controller of its own.
    juce::Component* power = nullptr;
    for (auto* child : tab.getChildren())
        if (dynamic_cast<FilterPowerButton*> (child) != nullptr)
            power = child;
    // Without this check a missing power button would be dereferenced in the next step.
    ASSERT_NE (power, nullptr);
    window.mouseDown (event (*power, juce::ModifierKeys::rightButtonModifier));
    EXPECT_FALSE (window.popupDisplay.isShowing());

    window.mouseDown (event (tab, juce::ModifierKeys::rightButtonModifier));
    ASSERT_TRUE (window.popupDisplay.isShowing());
    EXPECT_TRUE (window.popupDisplay.getPopupName().startsWith ("MidiCC"));
    // The popup's name ends in the index of the parameter it maps. For a press on the tab itself
    // that is the filter type of the slot it shows.
    EXPECT_EQ (window.popupDisplay.getPopupName(),
               "MidiCC" + juce::String (processor.getParams().filter[0].selectedFilter->getParameterIndex()));
}
