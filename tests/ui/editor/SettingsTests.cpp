/*
 * Runs the settings screen and its controls against the processor's preferences. Two layers of
 * values matter: the preferences' own values, which the getters return, and the shared defaults, a
 * JSON object that other programs may write too. The columns show the first as selected and the
 * second as highlighted. Writes, and some of the opening and closing, take effect through
 * messages, so tests deliver them or wait before they look.
 */
#include "tests/ui/editor/EditorFixture.h"

namespace
{
struct Settings : EditorProcessor, ::testing::Test
{
    Settings() { window.setBounds (0, 0, 960, 514); }

    PluginPreferences& preferences() { return processor.getPreferences(); }

    static void press (juce::Component& component, juce::Point<float> at)
    {
        auto source = juce::Desktop::getInstance().getMainMouseSource();
        const auto now = juce::Time::getCurrentTime();
        const juce::MouseEvent event (source, at, juce::ModifierKeys::leftButtonModifier, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f,
                                      &component, &component, now, at, now, 1, false);
        component.mouseDown (event);
        component.mouseUp (event);
    }

    // Null while no screen exists, and the pointer goes stale once a closed screen is destroyed,
    // so it is fetched afresh and not kept.
    SettingsScreen* screen() { return window.getSettingsScreen(); }

    MainWindow window { processor, processor };
};
} // namespace

TEST_F (Settings, TheSettingsButtonOpensAndClosesTheScreen)
{
    auto& button = window.getSettingsButton();
    // triggerClick() only posts the click, so its effect has to be waited for.
    button.triggerClick();
    ASSERT_TRUE (waitUntil ([&] { return window.settingsShowing(); }));
    EXPECT_TRUE (button.getToggleState());
    button.triggerClick();
    ASSERT_TRUE (waitUntil ([&] { return ! window.settingsShowing(); }));
    EXPECT_FALSE (button.getToggleState());
}

TEST_F (Settings, OpeningTheBrowserClosesTheSettingsAndOpeningTheSettingsClosesTheBrowser)
{
    // The browser must really be open when the settings appear, or its closing would prove
    // nothing.
    processor.getBrowserState().setOpen (true);
    deliverPendingMessages();
    window.openSettings();
    deliverPendingMessages();
    EXPECT_FALSE (processor.getBrowserState().open);
    processor.getBrowserState().setOpen (true);
    ASSERT_TRUE (waitUntil ([&] { return ! window.settingsShowing(); }));
    // The button has to go out even though it was the browser, not a click on it, that closed the
    // screen.
    EXPECT_FALSE (window.getSettingsButton().getToggleState());
}

TEST_F (Settings, AClickOnAFreeSpotClosesTheSettingsFromInsideTheirOwnHandler)
{
    window.openSettings();
    auto* shown = screen();
    ASSERT_NE (shown, nullptr);
    press (*shown, { 400.0f, 400.0f });
    // The screen is off at once, but the object must survive until the release has been handled
    // too, as press() calls it twice. After the messages below, the pointer must no longer be
    // used.
    EXPECT_FALSE (window.settingsShowing());
    deliverPendingMessages(); // the screen dies after its handler has returned
}

TEST_F (Settings, TheScaleColumnShowsTheStoredScaleAndMarksTheSharedOne)
{
    preferences().setInt ({ "scale", 100 }, 150);
    deliverPendingMessages();
    PluginScalerPreferenceButton column (preferences());
    // The column's scales begin 50, 75, 100, 150, so 150 is at index 3 and 100 at index 2.
    EXPECT_EQ (column.getSelectedIndex(), 3); // 150 %
    const auto shared = preferences().defaults->getShared();
    // The shared defaults may already hold a scale from elsewhere; without one, 100 applies. The
    // highlight is therefore checked only when the shared scale really is 100.
    const auto sharedScale = shared.is_object() && shared.contains ("scale") ? shared["scale"].get<int>() : 100;
    if (sharedScale == 100)
    {
        EXPECT_EQ (column.getHighlightedIndex(), 2);
    }
    ResetPrefsToDefaultButton revert (preferences(), "Revert to default");
    EXPECT_TRUE (revert.isActive());
}

TEST_F (Settings, TheColumnsReadTheSharedValueAsTheGettersDoWhateverItsJsonType)
{
    auto& defaults = *preferences().defaults;
    // The shared defaults are loaded in the background, so writing to them waits until there is an
    // object to write into.
    ASSERT_TRUE (waitUntil ([&] { return defaults.getShared().is_object(); }));
    // Both own values differ from the shared ones below, so selected and highlighted cannot be
    // mistaken for each other.
    preferences().setInt ({ "scale", 100 }, 150);
    preferences().setInt ({ "cpu-quality", 1 }, 0);

    // Another program wrote the shared scale as a fraction and the quality as a boolean.
    defaults.setMemberAndSave ("scale", 75.0);
    // Read as an integer, true is 1, which is the second quality. In the same way 75.0 has to
    // count as 75 and mark index 1.
    defaults.setMemberAndSave ("cpu-quality", true);
    deliverPendingMessages();
    PluginScalerPreferenceButton scale (preferences());
    DSPQualityPreferenceButton quality (preferences());
    EXPECT_EQ (scale.getSelectedIndex(), 3);      // 150 %
    EXPECT_EQ (scale.getHighlightedIndex(), 1);   // 75 %
    EXPECT_EQ (quality.getSelectedIndex(), 0);    // "Low"
    EXPECT_EQ (quality.getHighlightedIndex(), 1); // "Mid"
}

TEST_F (Settings, TheBrowserLayoutButtonsIgnoreTheOrderOfTheLayoutsMembers)
{
    auto& defaults = *preferences().defaults;
    ASSERT_TRUE (waitUntil ([&] { return defaults.getShared().is_object(); }));
    const PreferenceSetting<json> layout { "PresetBrowser", nullptr };

    // The same layout, its members written in another order, as another program may write the file.
    preferences().setJson (layout, json::parse (R"({"browserY":255,"tagsX":120})"));
    defaults.setMemberAndSave ("PresetBrowser", json::parse (R"({"tagsX":120,"browserY":255})"));
    deliverPendingMessages();
    SaveBroswerStateAsDefaultButton save (preferences(), "Save as default");
    EXPECT_FALSE (save.isActive());

    // One value now differs, 121 against 120. The existing button has to notice the change without
    // being built again.
    defaults.setMemberAndSave ("PresetBrowser", json::parse (R"({"tagsX":121,"browserY":255})"));
    deliverPendingMessages();
    EXPECT_TRUE (save.isActive());
}

TEST_F (Settings, ThePitchWheelSliderStoresWholeNumbers)
{
    PreferencesTextSliderInt up (preferences(), { "pitch-wheel-Up", 200 }, 0.0, 2400.0);
    // Typed text is rounded, 300.5 to 301, and text without a number gives 0. A value set directly
    // is cut instead: 200.7 below is stored as 200.
    EXPECT_FLOAT_EQ (up.valueFromText ("300.5"), 301.0f);
    EXPECT_FLOAT_EQ (up.valueFromText ("abc"), 0.0f);
    up.setValue (200.7f, true);
    deliverPendingMessages();
    EXPECT_EQ (preferences().getInt ({ "pitch-wheel-Up", 200 }), 200);
    EXPECT_EQ (up.textFromValue(), "200");
}

TEST_F (Settings, TheAuthorFieldStoresOnReturnAndRestoresOnAnyOtherFocusLoss)
{
    PerferenceEditor field (preferences(), { "PresetAuthor", "" });
    auto& editor = field.getEditor();
    // Setting the text without notice leaves the stored author alone; only the Return handler
    // stores it.
    editor.setText ("Someone", false);
    field.textEditorReturnKeyPressed (editor);
    deliverPendingMessages();
    EXPECT_EQ (preferences().getString ({ "PresetAuthor", "" }), "Someone");
    editor.setText ("Other", false);
    // Losing the focus without Return drops the typed text and brings back the stored author.
    field.textEditorFocusLost (editor);
    EXPECT_EQ (editor.getText(), "Someone");
    editor.setText ("", false);
    field.textEditorReturnKeyPressed (editor); // an empty author is never stored
    deliverPendingMessages();
    EXPECT_EQ (preferences().getString ({ "PresetAuthor", "" }), "Someone");
}

TEST_F (Settings, RootNotesReadAndWriteAsNoteNames)
{
    RootNoteSlider slider;
    EXPECT_EQ (RootNoteSlider::noteName (0), "C-1");
    // The octave is the note divided by twelve, less one: 60 / 12 - 1 = 4. For 127 the quotient is
    // 10 with remainder 7, which gives G in octave 9.
    EXPECT_EQ (RootNoteSlider::noteName (60), "C4");
    EXPECT_EQ (RootNoteSlider::noteName (127), "G9");
    // Small letters are accepted, and the sharp adds one to C4, 60. A name that is no note, such
    // as H2, gives -1, which lies outside the note range.
    EXPECT_FLOAT_EQ (slider.valueFromText ("c#4"), 61.0f);
    EXPECT_FLOAT_EQ (slider.valueFromText ("H2"), -1.0f);
    RootFreqSlider frequency;
    frequency.setValue (440.0f, false);
    EXPECT_EQ (frequency.textFromValue(), "440.00Hz");
    // The text the slider shows must be readable again with its unit, so that confirming it
    // unchanged keeps the value.
    EXPECT_FLOAT_EQ (frequency.valueFromText ("440.00Hz"), 440.0f);
}

TEST_F (Settings, TheTuningPanelTakesOnlyScaleFilesAndLoadsTheFirst)
{
    MicrotuningUi panel (processor);
    const auto folder = juce::File::getSpecialLocation (juce::File::tempDirectory).getChildFile ("scales");
    folder.createDirectory();
    const auto scale = folder.getChildFile ("fifths.scl");
    // A Scala file: a comment line, a description, the number of notes, then one pitch per line. A
    // pitch with a decimal point is in cents, so 702.0 is a fifth, and 2/1 is a ratio, the octave.
    scale.replaceWithText ("! fifths.scl\nPythagorean fifths\n2\n702.0\n2/1\n");
    const auto capitals = folder.getChildFile ("LOUD.SCL");
    capitals.replaceWithText ("x\n1\n2/1\n");
    EXPECT_FALSE (panel.isInterestedInFileDrag ({ folder.getFullPathName() }));
    EXPECT_FALSE (panel.isInterestedInFileDrag ({ folder.getChildFile ("missing.scl").getFullPathName() }));
    // The file exists and is a valid scale, so only its capital extension can be the reason for
    // refusing it.
    EXPECT_FALSE (panel.isInterestedInFileDrag ({ capitals.getFullPathName() }));
    ASSERT_TRUE (panel.isInterestedInFileDrag ({ scale.getFullPathName(), capitals.getFullPathName() }));
    EXPECT_EQ (panel.getLoadButton().getButtonText(), "Browse");
    // Both files are dropped but only the first is loaded; the text below has to name it. Loading
    // finishes later, and the button turning to Reset marks its end.
    panel.filesDropped ({ scale.getFullPathName(), capitals.getFullPathName() }, 0, 0);
    ASSERT_TRUE (waitUntil ([&] { return panel.getLoadButton().getButtonText() == "Reset"; }));
    EXPECT_TRUE (panel.getScaleText().contains ("fifths"));
    // The one button does both jobs. With a scale loaded it resets, and its text changes back
    // within the call, so no wait is needed.
    panel.loadOrResetClicked();
    EXPECT_EQ (panel.getLoadButton().getButtonText(), "Browse");
    folder.deleteRecursively();
}
