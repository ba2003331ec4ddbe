#pragma once

#include "core/midi/NoteNumberToName.h"
#include "presets/manager/KorPresetManager.h"
#include "ui/browser/PresetBrowserSkin.h"
#include "ui/kit/BasicControl.h"
#include "ui/kit/KorSkinElement.h"

/** A small icon button of the assignment row; its toggle state, set by the owner, says whether an assignment
    exists. */
class PresetAssignButton : public juce::Button, public KorSkinElement<PresetBrowserSkin>
{
public:
    explicit PresetAssignButton (const juce::String& name);

    void paintButton (juce::Graphics& g, bool highlighted, bool down) override;

protected:
    juce::Path icon;
};

/** The knob glyph: assign to a controller value. */
class PresetAssignCCButton : public PresetAssignButton
{
public:
    PresetAssignCCButton() : PresetAssignButton ("AssignPresetToCC") {}
    void resized() override;
};

/** Three piano keys: assign to a note. */
class PresetAssignNoteButton : public PresetAssignButton
{
public:
    PresetAssignNoteButton() : PresetAssignButton ("AssignPresetToNote") {}
    void resized() override;
};

/** The info pane's row that assigns the current preset to a controller value (0 to 127) or a note, which then
    recall it. It shows what its owner last wrote into presetId, cc and note; a typed value is written on Return
    and reverted by Escape or a focus loss. */
class PresetMidiAssign : public juce::Component,
                         public KorSkinElement<PresetBrowserSkin>,
                         private juce::TextEditor::Listener,
                         private juce::Button::Listener,
                         private NoteNumberToName
{
public:
    explicit PresetMidiAssign (KorPresetManager& manager);

    /** Shows cc and note in the two fields: "--" for none. */
    void refresh();

    void resized() override;

    PresetAssignCCButton ccButton;
    KorTextEditor ccField;
    PresetAssignNoteButton noteButton;
    KorTextEditor noteField;

    std::string presetId;
    int cc = -1;
    int note = -1;

private:
    void textEditorReturnKeyPressed (juce::TextEditor& field) override;
    void textEditorEscapeKeyPressed (juce::TextEditor& field) override;
    void textEditorFocusLost (juce::TextEditor& field) override;
    void buttonClicked (juce::Button* button) override;
    void revert (juce::TextEditor& field);

    KorPresetManager& manager;
};
