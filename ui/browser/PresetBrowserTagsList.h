#pragma once

#include "presets/manager/KorPresetManager.h"
#include "ui/browser/PresetBrowserViewport.h"
#include "ui/browser/TagFilterButtons.h"

/** The row of pinned tags: tags dragged onto it from elsewhere are pinned. */
class PinnedTagList : public juce::Component, public KorSkinElement<PresetBrowserSkin>, public juce::DragAndDropTarget
{
public:
    explicit PinnedTagList (KorPresetManager& manager);

    void paint (juce::Graphics& g) override;

    bool isInterestedInDragSource (const SourceDetails& details) override;
    void itemDragEnter (const SourceDetails& details) override;
    void itemDragExit (const SourceDetails& details) override;
    void itemDropped (const SourceDetails& details) override;

private:
    bool dragOver = false;
    KorPresetManager& manager;
};

/** The left drawer: the favourite and MIDI filters and the pinned tags in the top row, then every other tag of
    the view with its count. Rebuilt whenever the filter runs. */
class PresetBrowserTagsList : public PresetBrowserViewportComponent, private AddTagEditor::Listener
{
public:
    explicit PresetBrowserTagsList (KorPresetManager& manager);
    ~PresetBrowserTagsList() override;

    void rebuild();

    int layoutForWidth (int width) override;
    void paint (juce::Graphics& g) override;

    std::vector<std::unique_ptr<TagComponent>> pinnedRowButtons;
    std::vector<std::unique_ptr<TagComponent>> tagButtons;
    PinnedTagList pinnedRow;
    juce::Component tagArea;
    juce::Label title { "TAGS", "TAGS" };

protected:
    void skinAvailable() override;

private:
    void tagEntered (const std::string& tag) override;
    void tagEditorSizeChanged() override;

    KorPresetManager& manager;
    PresetListFilter& filter;
    TypedListener<void> filterListener;
};

/** A tag as the presets store it: hyphens, digits and ASCII letters, lower-cased, at most 24; may be empty. */
std::string normalisedTag (const std::string& tag);
