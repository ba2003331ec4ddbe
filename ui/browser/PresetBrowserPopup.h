#pragma once

#include "presets/manager/KorPresetManager.h"
#include "ui/editor/popup/PopupDisplay.h"

/** The preset list's context menu: overwrite the clicked preset with the current sound, delete or export the
    selection, import preset files. */
class PresetBrowserPopup : public juce::Component, private juce::Button::Listener, private juce::Timer
{
public:
    enum ButtonId
    {
        overwriteId = 1,
        deleteId = 2,
        exportId = 3,
        importId = 4
    };

    /** Shows the menu for a clicked row (at its bottom-right corner) or, without a preset, at the mouse. */
    static void show (PopupDisplayLauncher& launcher, const juce::MouseEvent& event, KorPresetManager& manager,
                      const KorPreset* preset);

    PresetBrowserPopup (KorPresetManager& manager, PopupDisplay& popupDisplay, const KorPreset* preset);

    void paint (juce::Graphics& g) override;

    juce::TextButton importButton { "Import" };
    juce::TextButton exportButton { "Export Selected" };
    juce::TextButton overwriteButton { "Overwrite" };
    juce::TextButton deleteButton { "Delete Selected" };

    static constexpr int buttonWidth = 200, buttonHeight = 40;

private:
    void buttonClicked (juce::Button* button) override;
    void timerCallback() override;
    void place (juce::TextButton& button, ButtonId id, int& y);

    KorPresetManager* manager;
    KorPreset preset { "empty" };
    bool hasPreset;
    PopupDisplay* popupDisplay;
    int progress = 100;
    juce::Rectangle<int> progressArea;
};

/** A tag filter button's context menu: import preset files, export the presets of that tag. */
class TagButtonPopup : public juce::Component, private juce::Button::Listener
{
public:
    enum ButtonId
    {
        importId = 2,
        exportId = 3
    };

    static void show (PopupDisplayLauncher& launcher, const juce::MouseEvent& event, KorPresetManager& manager,
                      const juce::String& tag);

    TagButtonPopup (KorPresetManager& manager, const juce::String& tag, PopupDisplay& popupDisplay);

    void resized() override;
    void paint (juce::Graphics& g) override;

    juce::TextButton importButton { "Import" };
    juce::TextButton exportButton;

private:
    void buttonClicked (juce::Button* button) override;

    KorPresetManager* manager;
    juce::String tag;
    PopupDisplay* popupDisplay;
};
