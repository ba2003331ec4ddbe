#pragma once

#include "presets/manager/KorPresetManager.h"
#include "ui/browser/PresetBrowserViewport.h"
#include "ui/browser/PresetFavorite.h"
#include "ui/browser/PresetMidiAssign.h"
#include "ui/browser/TagComponent.h"

/** A tag of the current preset: a click on its right-hand cross removes it, a drag carries it elsewhere. */
class PresetTagComponent : public TagComponent
{
public:
    PresetTagComponent (KorPresetManager& manager, const KorPreset& preset, const std::string& tag);

    int getIdealWidth() override;
    void resized() override;
    void paint (juce::Graphics& g) override;
    void mouseEnter (const juce::MouseEvent& event) override;
    void mouseMove (const juce::MouseEvent& event) override;
    void mouseExit (const juce::MouseEvent& event) override;
    void mouseDown (const juce::MouseEvent& event) override;
    void mouseDrag (const juce::MouseEvent& event) override;
    void mouseUp (const juce::MouseEvent& event) override;

    int getHoverState() const noexcept { return hoverState; }

private:
    void updateHover (const juce::MouseEvent& event);

    KorPresetManager& manager;
    const KorPreset& preset;
    std::string tag;
    juce::Path removeMark;
    int hoverState = -1;
    bool dragStarted = false;
};

/** The chips of the current preset's tags, then the "+" chip; the pane places them. */
class PresetTagsEditor : public juce::Component
{
public:
    PresetTagsEditor (KorPresetManager& manager, AddTagEditor::Listener& listener);
    ~PresetTagsEditor() override;

    /** With keepChipsOfSameTags, chips that would show the same tags stay, so that a click on one of them is not
        lost when a field's focus loss shows the preset again. */
    void setPreset (const KorPreset& preset, bool keepChipsOfSameTags = false);

    std::vector<std::unique_ptr<TagComponent>> chips;

private:
    KorPresetManager& manager;
    KorPreset shownPreset { "" };
    AddTagEditor::Listener& addListener;
};

/** The right drawer: the current preset's name, author, date, assignments, favourite, description and tags, each
    edited in place and written back to the stored preset as one undoable step. A preset that cannot be edited is
    shown under a veil. */
class PresetBrowserInfo : public PresetBrowserViewportComponent,
                          public juce::DragAndDropTarget,
                          private juce::TextEditor::Listener,
                          private AddTagEditor::Listener
{
public:
    explicit PresetBrowserInfo (KorPresetManager& manager);

    /** Shows the manager's current preset again; an unconfirmed edit is dropped. */
    void refresh();

    int layoutForWidth (int width) override;
    void paint (juce::Graphics& g) override;
    void paintOverChildren (juce::Graphics& g) override;

    bool isInterestedInDragSource (const SourceDetails& details) override;
    void itemDragEnter (const SourceDetails& details) override;
    void itemDragExit (const SourceDetails& details) override;
    void itemDropped (const SourceDetails& details) override;

    KorTextEditor nameField, authorField, descriptionField;
    PresetMidiAssign midiAssign;
    juce::Label dateLabel;
    juce::Label infoTitle { "INFO", "INFO" };
    juce::Label tagsTitle { "TAGS", "TAGS" };
    juce::Label midiTitle { "MIDI", "MIDI" };
    PresetTagsEditor tagsEditor;
    PresetFavorite favourite;

protected:
    void skinAvailable() override;

private:
    void textEditorTextChanged (juce::TextEditor& field) override;
    void textEditorReturnKeyPressed (juce::TextEditor& field) override;
    void textEditorEscapeKeyPressed (juce::TextEditor& field) override;
    void textEditorFocusLost (juce::TextEditor& field) override;
    void tagEntered (const std::string& tag) override;
    void tagEditorSizeChanged() override;
    void showCurrentPreset (bool keepTagChips);
    /** The date, or the warning that the preset's newest change could not be written. */
    void showDate (const KorPreset& current);

    KorPresetManager& manager;
    bool editable = false;
    bool tagDragOver = false;
    TypedListener<void> managerListener;
    /** The list's own changes (a save that failed or worked, a favourite taken back) reach the pane through the
        filter's runs. */
    TypedListener<void> filterListener;
};
