#pragma once

#include "presets/manager/KorPresetManager.h"
#include "presets/preferences/PresetBrowserState.h"
#include "ui/browser/PresetBrowserViewport.h"
#include "ui/browser/PresetFavorite.h"
#include "ui/kit/ControlGesture.h"

/** The cell of one row size. */
struct PresetRowCell
{
    int columnWidth, rowHeight;

    /** 0 names only, 1 adds author and date, 2 adds the description. */
    static PresetRowCell forSize (int rowSize);
};

/** One preset of the list: click to load and select, drag onto a tag or the favourite filter, drop a tag or the
    favourite mark on it, right click for the preset popup. It holds its record, so that a record that the list
    replaced or removed meanwhile is still whole until the next rebuild. */
class PresetBtn : public juce::Component, public KorSkinElement<PresetBrowserSkin>, public juce::DragAndDropTarget
{
public:
    PresetBtn (KorPresetList::Record preset, KorPresetManager& manager, int rowSize);

    void updateTexts();

    void resized() override;
    void paint (juce::Graphics& g) override;
    void mouseDrag (const juce::MouseEvent& event) override;
    void mouseUp (const juce::MouseEvent& event) override;
    void modifierKeysChanged (const juce::ModifierKeys& modifiers) override;

    bool isInterestedInDragSource (const SourceDetails& details) override;
    void itemDragEnter (const SourceDetails& details) override;
    void itemDragExit (const SourceDetails& details) override;
    void itemDropped (const SourceDetails& details) override;

    const KorPreset& getPreset() const noexcept { return *preset; }
    bool isCurrentRow() const noexcept { return isCurrent; }
    const juce::String& getDateText() const noexcept { return dateText; }
    /** False while the preset's newest change could not be written to its file: the row then says so. */
    bool isSaved() const noexcept { return saved; }

    PresetFavorite favourite;

protected:
    void skinAvailable() override { favourite.setSkin (skin); }

private:
    KorPresetList::Record preset;
    KorPresetManager* manager;
    juce::Rectangle<int> nameArea, authorArea, dateArea, descriptionArea;
    int rowSize;
    bool isCurrent = false;
    bool dragOver = false;
    bool saved = true;
    std::string id;
    juce::String nameText, authorText, dateText, descriptionText;
    DragHandler dragHandler { *this, 8 };
};

/** The scrolling grid of the manager's filtered and sorted view, one row per preset. */
class PresetBrowserPresetList : public juce::Component,
                                public KorSkinElement<PresetBrowserSkin>,
                                private juce::AsyncUpdater
{
public:
    PresetBrowserPresetList (KorPresetManager& manager, PresetBrowserState& state);
    ~PresetBrowserPresetList() override;

    /** Replaces every row from the filter's view, then lays out. */
    void rebuild();

    void resized() override;
    void paint (juce::Graphics& g) override;
    void mouseUp (const juce::MouseEvent& event) override;

    const std::vector<std::unique_ptr<PresetBtn>>& getRows() const noexcept { return rows; }
    ViewportNoKeys& getViewport() noexcept { return viewport; }
    juce::Component& getContent() noexcept { return content; }

protected:
    void skinAvailable() override;

private:
    /** The manager and the filter often announce together: one rebuild answers both. */
    void handleAsyncUpdate() override { rebuild(); }

    KorPresetManager* manager;
    std::vector<std::unique_ptr<PresetBtn>> rows;
    juce::Component content;
    ViewportNoKeys viewport;
    PresetBrowserState* state;
    int currentRowY = 0;
    TypedListener<void> managerListener;
    TypedListener<void> filterListener;
};
