/*
 * Widgets that show and edit stored preferences and mark where the instance's value departs from
 * the shared defaults. A click or typed text is written to the instance's preferences; the
 * preferences' broadcaster then calls refresh or update, which reads the stored value back and
 * redraws, so a change made elsewhere arrives by the same path. The mark is a small dot or, in a
 * span of buttons, a highlight on the shared value. The save and revert buttons move values
 * between the instance and the shared defaults, and act only while a difference is recorded.
 */
#include "ui/editor/PreferenceEditors.h"

#include "core/util/BoundedJson.h"
#include "resources/Resources.h"

#include <cmath>

// A key held by one side alone counts as a difference, even when its value equals the setting's
// built-in default; a key missing from both sides does not.
bool preferenceDiffers (const PluginPreferences& preferences, const std::string& key)
{
    const auto instance = preferences.getStateCopy();
    const auto shared = preferences.defaults->getShared();
    const auto has = [&key] (const json& value) { return value.is_object() && value.contains (key); };
    // Both sides are checked first because operator[] on a const json requires the key to be
    // present.
    if (has (instance) && has (shared))
        return ! PluginPreferences::equalIgnoringOrder (instance[key], shared[key]);
    return has (instance) != has (shared);
}

namespace
{
template <typename T>
T sharedValue (const PluginPreferences& preferences, const PreferenceSetting<T>& setting)
{
    // Read as the instance getters read: an integer setting takes any finite number, cut toward zero, or a
    // boolean; a boolean setting takes only a boolean.
    const auto shared = preferences.defaults->getShared();
    // With nothing shared, the setting's built-in default stands in, as it does below when the
    // reader yields no value.
    if (PluginPreferences::isEmpty (shared))
        return setting.defaultValue;
    if constexpr (std::is_same_v<T, bool>)
        return readJsonBool (shared, setting.key).value_or (setting.defaultValue);
    else
        return readJsonInteger (shared, setting.key).value_or (setting.defaultValue);
}

// The dot is 4 units wide and centred vertically, with its left gap equal to its top gap: a height
// of 20 gives d = 8, so it covers 8 to 12 both ways.
juce::Path dotAt (float height)
{
    juce::Path dot;
    const auto d = (height - 4.0f) / 2.0f;
    dot.addEllipse (d, d, 4.0f, 4.0f);
    return dot;
}
} // namespace

//==============================================================================
template <typename T>
PrefsButtonSpan<T>::PrefsButtonSpan (PluginPreferences& prefs, PreferenceSetting<T> settingToEdit)
    : preferences (prefs), setting (std::move (settingToEdit)), listener (prefs.broadcaster, [this] { refresh(); })
{
    horizontal = false;
    marginX = 1;
    marginY = 2;
}

// The button's id is its index in values, which buttonClicked uses to find the value again, so
// both lists must grow together and in the same order.
template <typename T>
void PrefsButtonSpan<T>::addOption (const juce::String& text, T value)
{
    addButton (text, static_cast<int> (values.size()));
    values.push_back (value);
}

// Selects the button of the instance's value and highlights that of the shared one. In the scale
// span, a current 150 with a shared 100 selects index 3 and highlights index 2.
template <typename T>
void PrefsButtonSpan<T>::refresh()
{
    T current;
    if constexpr (std::is_same_v<T, bool>)
        current = preferences.getBool (setting);
    else
        current = preferences.getInt (setting);
    const auto shared = sharedValue (preferences, setting);

    const auto indexOf = [this] (T value)
    {
        const auto found = std::find (values.begin(), values.end(), value);
        return found == values.end() ? -1 : static_cast<int> (found - values.begin());
    };
    const auto selected = indexOf (current);
    // A shared value that no button offers gives -1 here, unless it equals the current value,
    // whose own index is then reused.
    const auto highlighted = current == shared ? selected : indexOf (shared);
    // A stored value that no button offers, such as a scale of 130, leaves the buttons as they
    // were.
    if (selected >= 0)
        setSelected (selected, highlighted);
}

template <typename T>
void PrefsButtonSpan<T>::buttonClicked (juce::Button* button)
{
    auto* span = dynamic_cast<SpanButton*> (button);
    if (span == nullptr || span->buttonId < 0 || span->buttonId >= static_cast<int> (values.size()))
        return;
    // Only the preference is written here; the selection follows when the listener runs refresh.
    const auto value = values[(size_t) span->buttonId];
    if constexpr (std::is_same_v<T, bool>)
        preferences.setBool (setting, value);
    else
        preferences.setInt (setting, value);
}

template <typename T>
int PrefsButtonSpan<T>::getSelectedIndex() const
{
    for (size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i]->getToggleState())
            return static_cast<int> (i);
    return -1;
}

template <typename T>
int PrefsButtonSpan<T>::getHighlightedIndex() const
{
    for (size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i]->highlighted)
            return static_cast<int> (i);
    return -1;
}

// The template's member definitions live in this .cpp, so other sources can link only to the types
// instantiated here. A further type would also go through the integer branches above, since bool
// alone is told apart.
template class PrefsButtonSpan<int>;
template class PrefsButtonSpan<bool>;

PluginScalerPreferenceButton::PluginScalerPreferenceButton (PluginPreferences& prefs)
    : PrefsButtonSpan (prefs, { "scale", 100 })
{
    // These percentages match PluginScaler::scaleSteps, and the key and default match its setting,
    // so a click here rescales the editor through the broadcaster.
    for (const auto percent : { 50, 75, 100, 150, 200 })
        addOption (juce::String (percent) + "%", percent);
    // The options must be in place first: refresh looks the stored value up among them, and the
    // base constructor ran before there were any.
    refresh();
}

DSPQualityPreferenceButton::DSPQualityPreferenceButton (PluginPreferences& prefs)
    : PrefsButtonSpan (prefs, { "cpu-quality", 1 })
{
    addOption ("Low", 0);
    addOption ("Mid", 1);
    addOption ("High", 2);
    refresh();
}

KnobRotationPreferenceButton::KnobRotationPreferenceButton (PluginPreferences& prefs)
    : PrefsButtonSpan (prefs, { "knobRotation", true })
{
    // Here the id is not the value: Round has id 0 and stands for true, Linear has id 1 and stands
    // for false.
    addOption ("Round", true);
    addOption ("Linear", false);
    refresh();
}

//==============================================================================
PluginPrefsButton::PluginPrefsButton (PluginPreferences& prefs, const juce::String& buttonText)
    : preferences (prefs), text (buttonText), listener (prefs.broadcaster, [this] { update(); })
{
    active = preferences.differsFromDefaults();
    setRepaintsOnMouseActivity (true);
}

void PluginPrefsButton::update()
{
    active = preferences.differsFromDefaults();
    repaint();
}

void PluginPrefsButton::resized()
{
    if (getWidth() < 1)
        return;
    // Colours and paths are prepared here and only used in paint; the slots are refreshed before
    // they are read.
    colourSlots.refreshAll();
    backgroundColour = colourSlots[31];
    hoverColour = colourSlots[0].withAlpha (static_cast<juce::uint8> (0x0f));
    outlineColour = colourSlots[25];
    pressedOutlineColour = colourSlots[24];
    textColours = { colourSlots[1], colourSlots[0] };

    const auto w = static_cast<float> (getWidth()), h = static_cast<float> (getHeight());
    backgroundPath.clear();
    backgroundPath.addRoundedRectangle (0.0f, 0.0f, w, h, 6.0f);
    juce::Path outline;
    // The half-unit inset keeps the 1-unit stroke inside the component: at width 100 its centre
    // line runs from 0.5 to 99.5 and the stroke covers 0 to 1 and 99 to 100. The lower bound of 0
    // covers a height under 1.
    outline.addRoundedRectangle (0.5f, 0.5f, std::max (w - 1.0f, 0.0f), std::max (h - 1.0f, 0.0f), 6.0f);
    outlinePath.clear();
    // Stroking into a path once turns the outline into a filled shape, which is why paint calls
    // fillPath for it.
    juce::PathStrokeType (1.0f, juce::PathStrokeType::mitered, juce::PathStrokeType::butt)
        .createStrokedPath (outlinePath, outline);
    dotPath = dotAt (h);
}

void PluginPrefsButton::paint (juce::Graphics& g)
{
    g.setColour (active && isMouseOverOrDragging() ? hoverColour : backgroundColour);
    g.fillPath (backgroundPath);
    g.setColour (active && isMouseButtonDown() ? pressedOutlineColour : outlineColour);
    g.fillPath (outlinePath);
    const auto colour = textColours[active ? 1 : 0];
    g.setColour (colour);
    g.drawText (text, getLocalBounds(), juce::Justification::centred, true);
    if (active)
        g.fillPath (dotPath);
}

void ResetPrefsToDefaultButton::mouseUp (const juce::MouseEvent&)
{
    // An inactive button still receives mouse events, so this test is what makes it inert.
    if (active)
        preferences.revertToDefaults();
}

void SavePrefsAsDefaultButton::mouseUp (const juce::MouseEvent&)
{
    if (active)
        preferences.saveAsDefaults();
}

SaveBroswerStateAsDefaultButton::SaveBroswerStateAsDefaultButton (PluginPreferences& prefs,
                                                                  const juce::String& buttonText)
    : PluginPrefsButton (prefs, buttonText)
{
    // The base constructor judged all the preferences; this narrows the test to the browser's key
    // before the first broadcast arrives.
    active = preferenceDiffers (preferences, browserSetting.key);
}

void SaveBroswerStateAsDefaultButton::update()
{
    active = preferenceDiffers (preferences, browserSetting.key);
    repaint();
}

void SaveBroswerStateAsDefaultButton::mouseUp (const juce::MouseEvent&)
{
    if (active)
        preferences.saveBrowserStateAsDefault (browserSetting);
}

void ResetBroswerStateToDefaultButton::mouseUp (const juce::MouseEvent&)
{
    if (! active)
        return;
    const auto shared = preferences.defaults->getShared();
    // Without a shared value for the key there is nothing to copy, and the instance keeps its own.
    if (shared.is_object() && shared.contains (browserSetting.key))
        preferences.setJson (browserSetting, shared[browserSetting.key]);
}

//==============================================================================
PreferencesTextSliderInt::PreferencesTextSliderInt (PluginPreferences& prefs, PreferenceSetting<int> settingToEdit,
                                                    double lowest, double highest)
    : preferences (prefs), setting (std::move (settingToEdit)), listener (prefs.broadcaster, [this] { refresh(); })
{
    // The range must be set before refresh, which clamps the stored value to it.
    setRange (lowest, highest);
    sensitivity = 1.0f;
    refresh();
}

juce::String PreferencesTextSliderInt::textFromValue()
{
    // Adding 0.5 and flooring rounds halves upward: 2.5 shows as 3 and -2.5 as -2.
    return juce::String (static_cast<int> (std::floor (value + 0.5f)));
}

float PreferencesTextSliderInt::valueFromText (const juce::String& text)
{
    // Text that does not start with a number reads as 0, and a non-finite result becomes 0 too;
    // "7.6" gives 8.
    const auto number = text.trim().getDoubleValue();
    return std::isfinite (number) ? static_cast<float> (std::floor (number + 0.5)) : 0.0f;
}

void PreferencesTextSliderInt::valueChanged()
{
    preferences.setInt (setting, static_cast<int> (value));
}

void PreferencesTextSliderInt::refresh()
{
    // The clamp applies to the value shown: in a range of 0 to 10, a stored 15 appears as 10. The
    // dot compares the stored values instead.
    setValue (static_cast<float> (
                  std::clamp (preferences.getInt (setting), static_cast<int> (minimum), static_cast<int> (maximum))),
              false);
    differs = preferenceDiffers (preferences, setting.key);
    repaint();
}

void PreferencesTextSliderInt::resized()
{
    NonParamTextSliderWithArrows::resized();
    dotPath = dotAt (static_cast<float> (getHeight()));
}

void PreferencesTextSliderInt::paint (juce::Graphics& g)
{
    NonParamTextSliderWithArrows::paint (g);
    if (differs)
    {
        g.setColour (hoverTextColour);
        g.fillPath (dotPath);
    }
}

//==============================================================================
PerferenceEditor::SaveButton::SaveButton() : MonocolorIconButton ("save")
{
    // The stream reads the resource bytes in place without copying them, which suits a stream that
    // ends with this constructor.
    juce::MemoryInputStream stream (Resources::iconSave.data, (size_t) Resources::iconSave.size, false);
    icon.loadPathFromStream (stream);
    iconInset = 3.0f;
}

PerferenceEditor::PerferenceEditor (PluginPreferences& prefs, PreferenceSetting<std::string> settingToEdit)
    : preferences (prefs), setting (std::move (settingToEdit)), listener (prefs.broadcaster, [this] { refresh(); })
{
    editor.setJustification (juce::Justification::centredLeft);
    editor.setSelectAllWhenFocused (true);
    editor.setIndents (0, 0);
    // The editor takes ownership of the filter, as the final true says. Input is held to 24
    // characters from this set.
    editor.setInputFilter (new juce::TextEditor::LengthAndCharacterRestriction (
                               24, "-0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ#.?()' "),
                           true);
    editor.addListener (this);
    saveButton.addListener (this);
    addAndMakeVisible (editor);
    addAndMakeVisible (saveButton);
    // Lets this component take the focus itself, which store and the escape key rely on to move it
    // out of the text field.
    setWantsKeyboardFocus (true);
    refresh();
}

PerferenceEditor::~PerferenceEditor()
{
    editor.removeListener (this);
}

void PerferenceEditor::refresh()
{
    // committedText keeps the stored text, so that an abandoned edit can be undone without reading
    // the preferences again.
    committedText = preferences.getString (setting);
    differs = preferenceDiffers (preferences, setting.key);
    editor.setText (juce::String (committedText), false);
    repaint();
}

void PerferenceEditor::resized()
{
    if (getWidth() <= 0)
        return;
    const auto h = getHeight();
    colourSlots.refreshAll();
    fieldColour = colourSlots[31];
    dotColour = colourSlots[0];
    saveButton.setBounds (getWidth() - h, 0, h, h);
    // The strip of width h on the left is left free for the dot: at 200 by 20 the editor spans 20
    // to 180 and the button 180 to 200.
    editor.setBounds (h, 0, getWidth() - 2 * h, h);
    const auto dim = colourSlots[54];
    editor.setColour (juce::TextEditor::textColourId, dim.withBrightness (std::min (1.0f, dim.getBrightness() * 1.4f)));
    editor.setText (editor.getText(), false);
    dotPath = dotAt (static_cast<float> (h));
}

void PerferenceEditor::paint (juce::Graphics& g)
{
    g.setColour (fieldColour);
    g.fillRoundedRectangle (getLocalBounds().toFloat(), 6.0f);
    if (differs)
    {
        g.setColour (dotColour);
        g.fillPath (dotPath);
    }
}

void PerferenceEditor::store()
{
    const auto text = editor.getText();
    // Storing comes before the focus moves, because losing the focus puts committedText back.
    // Empty text is not stored, so that same step restores the previous text.
    if (text.isNotEmpty())
        preferences.setString (setting, text.toStdString());
    if (isShowing())
        grabKeyboardFocus();
}

void PerferenceEditor::textEditorReturnKeyPressed (juce::TextEditor&)
{
    store();
}

void PerferenceEditor::buttonClicked (juce::Button* button)
{
    if (button == &saveButton)
        store();
}

void PerferenceEditor::textEditorEscapeKeyPressed (juce::TextEditor&)
{
    // Taking the focus triggers textEditorFocusLost, which discards the edit; a component that is
    // not showing cannot take it, so the handler is called directly.
    if (isShowing())
        grabKeyboardFocus();
    else
        textEditorFocusLost (editor);
}

void PerferenceEditor::textEditorFocusLost (juce::TextEditor&)
{
    auto* focused = juce::Component::getCurrentlyFocusedComponent();
    // A click on the save button can take the focus before buttonClicked runs. Restoring the text
    // at that point would make store read the old text instead of the typed one.
    if (focused != nullptr && (focused == &saveButton || saveButton.isParentOf (focused)))
        return;
    editor.setHighlightedRegion ({});
    editor.setText (juce::String (committedText), false);
}

//==============================================================================
KorPresetSettings::KorPresetSettings (PluginPreferences& prefs, std::string defaultAuthorText)
    : authorField (prefs, { "PresetAuthor", std::move (defaultAuthorText) }),
      saveLayout (prefs, "Save as default"),
      revertLayout (prefs, "Revert to default")
{
    addAndMakeVisible (authorLabel);
    addAndMakeVisible (authorField);
    addAndMakeVisible (saveLayout);
    addAndMakeVisible (revertLayout);
    addAndMakeVisible (layoutLabel);
    setWantsKeyboardFocus (true);
}

void KorPresetSettings::resized()
{
    // Each row is 20 high inside side margins of 2, with 4 between rows of a group and 16 between
    // the two groups; the last row ends at 128.
    const auto w = getWidth() - 4;
    authorLabel.setBounds (2, 0, w, 20);
    authorField.setBounds (2, 24, w, 20);
    layoutLabel.setBounds (2, 60, w, 20);
    saveLayout.setBounds (2, 84, w, 20);
    revertLayout.setBounds (2, 108, w, 20);
}
