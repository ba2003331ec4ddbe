#pragma once

#include "core/util/TypedBroadcaster.h"
#include "presets/manager/KorPresetManager.h"
#include "ui/kit/BasicControl.h"
#include "ui/kit/Buttons.h"
#include "ui/kit/ColorSlotTable.h"

#include <memory>

/** Shows the current preset's name; a left click toggles the browser (the owner listens), a right click
    opens a field in which a name for a new preset is typed. */
class PresetBrowseAndEditButton : public juce::Button, public juce::TextEditor::Listener
{
public:
    explicit PresetBrowseAndEditButton (KorPresetManager* manager);
    ~PresetBrowseAndEditButton() override;

    void refreshPresetName();
    void layoutText();
    virtual void buildIcon (juce::Rectangle<float> area);

    void resized() override;
    void paintButton (juce::Graphics&, bool highlighted, bool down) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;

    void textEditorReturnKeyPressed (juce::TextEditor&) override;
    void textEditorEscapeKeyPressed (juce::TextEditor&) override;
    void textEditorFocusLost (juce::TextEditor&) override;

    const juce::String& getDisplayedName() const noexcept { return displayedName; }
    KorTextEditor& getNameEditor() noexcept { return nameEditor; }
    bool isEditingName() const noexcept { return nameEditor.getParentComponent() == this; }

private:
    void closeEditor();

    KorPresetManager* manager;
    ColorSlotTable colourSlots { this };
    juce::String displayedName;
    juce::Rectangle<float> textArea, iconArea;
    juce::Colour normalColour, highlightColour;
    KorTextEditor nameEditor;
    bool editing = false;
    juce::Path bulletPath, linePath;
    std::unique_ptr<TypedListener<void>> listener;
};

/** The type that the bottom bar builds. */
class SondrelPresetBrowseButton : public PresetBrowseAndEditButton
{
public:
    using PresetBrowseAndEditButton::PresetBrowseAndEditButton;
};

/** Loads the Init preset (the owner listens); draws the look-and-feel's icon 9. */
class PresetInitButton : public MonocolorIconButton
{
public:
    explicit PresetInitButton (const juce::String& name = "Initialize Preset");
    void resized() override;
};

/** A chevron that steps to the previous or the next preset (the owner listens). */
class SondrelPresetTransportButton : public juce::Button
{
public:
    explicit SondrelPresetTransportButton (bool previous);

    void resized() override;
    void paintButton (juce::Graphics&, bool highlighted, bool down) override;

    const juce::Path& getChevron() const noexcept { return chevron; }

private:
    ColorSlotTable colourSlots { this };
    juce::Path chevron;
    bool previous;
};
