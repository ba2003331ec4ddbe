#pragma once

#include "presets/manager/KorPresetManager.h"
#include "presets/preferences/PresetBrowserState.h"
#include "ui/browser/PresetBrowserSkin.h"
#include "ui/kit/BasicControl.h"
#include "ui/kit/KorSkinElement.h"

/** An icon of the look-and-feel's set drawn as a toolbar button. */
class PresetBrowserToolbarIconButton : public juce::Button, public KorSkinElement<PresetBrowserSkin>
{
public:
    PresetBrowserToolbarIconButton (int iconNumber, const juce::String& name);

    void resized() override;
    void paintButton (juce::Graphics& g, bool highlighted, bool down) override;

private:
    int iconNumber;
    juce::Path icon;
};

/** "Sort by: " name, author or date, and the direction arrow; it follows the filter. */
class PresetSorter : public juce::Component, public KorSkinElement<PresetBrowserSkin>
{
public:
    explicit PresetSorter (PresetBrowserState& state);

    void resized() override;
    void paint (juce::Graphics& g) override;
    void mouseEnter (const juce::MouseEvent& event) override;
    void mouseMove (const juce::MouseEvent& event) override;
    void mouseExit (const juce::MouseEvent& event) override;
    void mouseDown (const juce::MouseEvent& event) override;

    void refreshLabel();
    const std::string& getLabel() const noexcept { return label; }

private:
    void updateHover (const juce::MouseEvent& event);

    int sortBy = 0;
    bool ascending = true;
    std::string label;
    int hoverZone = -1;
    PresetBrowserState* state;
    juce::Rectangle<int> arrowArea, textArea;
    TypedListener<void> filterListener;
};

/** Three zones for the three row sizes of the preset list. */
class PresetButtonSize : public juce::Component, public KorSkinElement<PresetBrowserSkin>
{
public:
    PresetButtonSize (PresetBrowserState& state, KorPresetManager& manager);

    void paint (juce::Graphics& g) override;
    void mouseEnter (const juce::MouseEvent& event) override;
    void mouseMove (const juce::MouseEvent& event) override;
    void mouseExit (const juce::MouseEvent& event) override;
    void mouseDown (const juce::MouseEvent& event) override;

private:
    void updateHover (const juce::MouseEvent& event);

    int hoverZone = -1;
    PresetBrowserState& state;
    KorPresetManager& manager;
};

/** The strip along the browser's top: a name field with Save, the search field, the sort control and the
    row-size selector. */
class PresetBrowserToolBar : public juce::Component,
                             public KorSkinElement<PresetBrowserSkin>,
                             private juce::TextEditor::Listener,
                             private juce::Button::Listener
{
public:
    PresetBrowserToolBar (KorPresetManager& manager, PresetBrowserState& state);

    void resized() override;
    void paint (juce::Graphics& g) override;

    /** Saves the current sound under the typed name, then empties both fields and the search. */
    void savePreset();

    KorTextEditor nameField;
    PresetBrowserToolbarIconButton saveButton { 0, "Save" };
    PresetBrowserToolbarIconButton searchButton { 8, "Search" };
    KorTextEditor searchField;
    PresetSorter sorter;
    PresetButtonSize rowSizeSelector;

protected:
    void skinAvailable() override;

private:
    void textEditorTextChanged (juce::TextEditor& field) override;
    void textEditorReturnKeyPressed (juce::TextEditor& field) override;
    void textEditorEscapeKeyPressed (juce::TextEditor& field) override;
    void textEditorFocusLost (juce::TextEditor& field) override;
    void buttonClicked (juce::Button* button) override;

    KorPresetManager& manager;
};
