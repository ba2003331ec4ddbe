#pragma once

#include "presets/manager/KorPresetManager.h"
#include "ui/browser/TagComponent.h"

/** A tag of the tags list with its preset count: a click filters by it (Shift or Ctrl: excludes it), a right
    click shows only its presets and opens the tag popup, the cross of a pinned tag unpins it, and presets dropped
    on it take the tag (Alt: lose it). */
class TagFilterBtn : public TagComponent, public juce::DragAndDropTarget
{
public:
    TagFilterBtn (const juce::String& tag, int count, KorPresetManager& manager);

    int getIdealWidth() override;
    void resized() override;
    void paint (juce::Graphics& g) override;
    void mouseEnter (const juce::MouseEvent& event) override;
    void mouseMove (const juce::MouseEvent& event) override;
    void mouseExit (const juce::MouseEvent& event) override;
    void mouseDown (const juce::MouseEvent& event) override;
    void mouseDrag (const juce::MouseEvent& event) override;
    void mouseUp (const juce::MouseEvent& event) override;
    void modifierKeysChanged (const juce::ModifierKeys& modifiers) override;

    bool isInterestedInDragSource (const SourceDetails& details) override;
    void itemDragEnter (const SourceDetails& details) override;
    void itemDragExit (const SourceDetails& details) override;
    void itemDropped (const SourceDetails& details) override;

    const juce::String& getTag() const noexcept { return tag; }
    bool isPinned() const noexcept { return pinned; }
    bool isIncluded() const noexcept { return included; }
    bool isExcluded() const noexcept { return excluded; }
    int getHoverState() const noexcept { return hoverState; }
    juce::Rectangle<float> getCountArea() const noexcept { return countArea; }

protected:
    /** Starts a drag with this description, once per press. */
    void startDragOnce (const juce::MouseEvent& event, const char* description);
    /** Applies a dropped preset (already known to be editable): a tag or a favourite mark. */
    virtual void applyDrop (const KorPreset& preset, bool selected, bool remove);
    void updateHover (const juce::MouseEvent& event);

    KorPresetManager* manager;
    PresetListFilter* filter;
    bool dragStarted = false;
    juce::String tag;
    juce::String countText;
    float count;
    bool pinned = false;
    bool included = false;
    bool excluded = false;
    int countWidth = 0;
    int hoverState = -1;
    juce::Rectangle<float> countArea;
    juce::Path unpinMark;
};

/** The filter by presets that have a controller value assigned; shown with its icon. */
class MIDICCFilterBtn : public TagFilterBtn
{
public:
    /** The three states of an icon filter: 1 only, -1 without, 0 off. */
    static int nextState (int state, bool rightClick);

    MIDICCFilterBtn (int count, int state, KorPresetManager& manager);

    int getIdealWidth() override;
    void paint (juce::Graphics& g) override;
    void mouseDrag (const juce::MouseEvent& event) override;
    void mouseUp (const juce::MouseEvent& event) override;
    bool isInterestedInDragSource (const SourceDetails& details) override;

protected:
    void skinAvailable() override;
    /** The filter member that this button drives. */
    virtual int& filterState();

    juce::Path icon;
    juce::Colour iconColour { 0x00000000 };
};

/** The filter by favourites; dragged onto presets it marks them, and presets dropped on it become favourites. */
class FavFilterBtn : public MIDICCFilterBtn
{
public:
    FavFilterBtn (int count, int state, KorPresetManager& manager);

    void resized() override;
    void mouseDrag (const juce::MouseEvent& event) override;
    void mouseUp (const juce::MouseEvent& event) override;
    bool isInterestedInDragSource (const SourceDetails& details) override;

protected:
    void skinAvailable() override;
    int& filterState() override;
    void applyDrop (const KorPreset& preset, bool selected, bool remove) override;

private:
    void fitIcon();

    float iconInset = 4.0f;
};

/** The filter by presets that have a note assigned. */
class MIDINoteFilterBtn : public MIDICCFilterBtn
{
public:
    MIDINoteFilterBtn (int count, int state, KorPresetManager& manager);

protected:
    void skinAvailable() override;
    int& filterState() override;
};
