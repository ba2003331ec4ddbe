#pragma once

#include "presets/preferences/PluginPreferences.h"
#include "presets/preferences/PresetBrowserState.h"
#include "ui/kit/BasicControl.h"
#include "ui/kit/Buttons.h"
#include "ui/kit/Labels.h"
#include "ui/kit/TextSliders.h"

#include <memory>
#include <string>
#include <vector>

/** Whether the instance and the shared preferences disagree about one member: both hold it with different
    values (whatever the order of an object's members), or only one of them holds it. */
bool preferenceDiffers (const PluginPreferences& preferences, const std::string& key);

/** A column of options for one int or bool preference. The selected option is the instance's value; a marker
    shows the shared default's option when the two differ. A click stores; the column follows the announcement. */
template <typename T>
class PrefsButtonSpan : public ButtonSpan
{
public:
    PrefsButtonSpan (PluginPreferences& preferences, PreferenceSetting<T> setting);

    void refresh();
    void buttonClicked (juce::Button*) override;

    int getSelectedIndex() const;
    int getHighlightedIndex() const;

protected:
    void addOption (const juce::String& text, T value);

private:
    PluginPreferences& preferences;
    const PreferenceSetting<T> setting;
    std::vector<T> values;
    TypedListener<void> listener;
};

class PluginScalerPreferenceButton : public PrefsButtonSpan<int>
{
public:
    explicit PluginScalerPreferenceButton (PluginPreferences& preferences);
};

class DSPQualityPreferenceButton : public PrefsButtonSpan<int>
{
public:
    explicit DSPQualityPreferenceButton (PluginPreferences& preferences);
};

class KnobRotationPreferenceButton : public PrefsButtonSpan<bool>
{
public:
    explicit KnobRotationPreferenceButton (PluginPreferences& preferences);
};

/** A text button that is active only while it has something to do; a dot says so. */
class PluginPrefsButton : public juce::Component
{
public:
    PluginPrefsButton (PluginPreferences& preferences, const juce::String& text);

    virtual void update();
    void resized() override;
    void paint (juce::Graphics&) override;

    bool isActive() const noexcept { return active; }

protected:
    PluginPreferences& preferences;
    bool active = false;

private:
    juce::String text;
    ColorSlotTable colourSlots { this };
    juce::Path backgroundPath, outlinePath, dotPath;
    juce::Colour backgroundColour, hoverColour, outlineColour, pressedOutlineColour;
    std::array<juce::Colour, 2> textColours;
    TypedListener<void> listener;
};

class ResetPrefsToDefaultButton : public PluginPrefsButton
{
public:
    using PluginPrefsButton::PluginPrefsButton;
    void mouseUp (const juce::MouseEvent&) override;
};

class SavePrefsAsDefaultButton : public PluginPrefsButton
{
public:
    using PluginPrefsButton::PluginPrefsButton;
    void mouseUp (const juce::MouseEvent&) override;
};

class SaveBroswerStateAsDefaultButton : public PluginPrefsButton
{
public:
    SaveBroswerStateAsDefaultButton (PluginPreferences& preferences, const juce::String& text);
    void update() override;
    void mouseUp (const juce::MouseEvent&) override;

protected:
    const PreferenceSetting<json> browserSetting = PresetBrowserState::makeBrowserSetting();
};

class ResetBroswerStateToDefaultButton : public SaveBroswerStateAsDefaultButton
{
public:
    using SaveBroswerStateAsDefaultButton::SaveBroswerStateAsDefaultButton;
    void mouseUp (const juce::MouseEvent&) override;
};

/** A whole-number preference with arrows, such as a pitch-wheel range; a dot shows a difference from the default. */
class PreferencesTextSliderInt : public NonParamTextSliderWithArrows
{
public:
    PreferencesTextSliderInt (PluginPreferences& preferences, PreferenceSetting<int> setting, double minimum,
                              double maximum);

    juce::String textFromValue() override;
    float valueFromText (const juce::String& text) override;
    void valueChanged() override;
    void refresh();

    void resized() override;
    void paint (juce::Graphics&) override;

    bool showsDifference() const noexcept { return differs; }

private:
    PluginPreferences& preferences;
    const PreferenceSetting<int> setting;
    juce::Path dotPath;
    bool differs = false;
    TypedListener<void> listener;
};

/** A text preference, the default preset author: typed text is stored on Return or with the save icon. */
class PerferenceEditor : public BaseColoredComponent, public juce::Button::Listener, public juce::TextEditor::Listener
{
public:
    PerferenceEditor (PluginPreferences& preferences, PreferenceSetting<std::string> setting);
    ~PerferenceEditor() override;

    void refresh();
    void resized() override;
    void paint (juce::Graphics&) override;

    void textEditorReturnKeyPressed (juce::TextEditor&) override;
    void textEditorEscapeKeyPressed (juce::TextEditor&) override;
    void textEditorFocusLost (juce::TextEditor&) override;
    void buttonClicked (juce::Button*) override;

    KorTextEditor& getEditor() noexcept { return editor; }
    juce::Button& getSaveButton() noexcept { return saveButton; }

private:
    struct SaveButton : MonocolorIconButton
    {
        SaveButton();
    };

    void store();

    PluginPreferences& preferences;
    const PreferenceSetting<std::string> setting;
    KorTextEditor editor;
    std::string committedText;
    SaveButton saveButton;
    juce::Colour fieldColour, dotColour;
    juce::Path dotPath;
    bool differs = false;
    TypedListener<void> listener;
};

/** The "PRESETS" section of the settings: the default author and the browser layout's two buttons. */
class KorPresetSettings : public juce::Component
{
public:
    KorPresetSettings (PluginPreferences& preferences, std::string defaultAuthorText);

    void resized() override;

private:
    DefaultSizeLabel authorLabel { "AUTHOR" };
    PerferenceEditor authorField;
    SaveBroswerStateAsDefaultButton saveLayout;
    ResetBroswerStateToDefaultButton revertLayout;
    DefaultSizeLabel layoutLabel { "BROWSER LAYOUT" };
};
