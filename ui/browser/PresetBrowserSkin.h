#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Three piano keys as closed outlines in an 11 x 7 box: the MIDI note icon of the browser. */
juce::Path pianoKeysOutline();

/** The preset browser's look: its colours, gradients and icons, and every drawing and layout operation that the
    browser's components call. The components keep only their state; another skin restyles the browser by
    overriding these operations. Read on the message thread only. */
class PresetBrowserSkin
{
public:
    PresetBrowserSkin();
    virtual ~PresetBrowserSkin() = default;

    virtual void createButtonSizeIcons();
    virtual void createSortArrowIcons();
    virtual void createFavouriteIcon();
    virtual void createMidiCCIcon();
    virtual void createMidiNoteIcon();
    virtual void createFileDropIcon();

    virtual void drawFileDragOverlay (juce::Graphics& g, juce::Rectangle<int> area);
    virtual void drawToolBarBackground (juce::Graphics& g, juce::Rectangle<int> area, juce::Rectangle<int> nameBox,
                                        juce::Rectangle<int> searchBox);
    virtual void drawTagsListBackground (juce::Graphics& g, juce::Rectangle<int> area, juce::Rectangle<int> pinnedArea);
    virtual void drawTagFilterButton (juce::Graphics& g, juce::Path mark, juce::Rectangle<int> bounds,
                                      juce::Rectangle<float> countArea, const juce::String& tag,
                                      const juce::String& countText, float count, int hoverState, bool included,
                                      bool excluded);
    virtual void drawInfoPane (juce::Graphics& g, juce::Rectangle<int> area, bool highlighted,
                               juce::Rectangle<int> section);
    virtual void drawPresetTag (juce::Graphics& g, juce::Path icon, juce::Rectangle<int> bounds,
                                const juce::String& text, int hoverState);
    virtual void drawIconPair (juce::Graphics& g, bool active, bool withBackground, juce::Path a, juce::Path b,
                               juce::Path c, juce::Path d);
    virtual void drawAssignButton (juce::Graphics& g, juce::Path icon, bool highlighted, bool assigned);
    virtual void drawPresetListBackground (juce::Graphics& g, juce::Rectangle<int> area);
    virtual void layoutPresetRow (juce::Rectangle<int> bounds, int rowSize, juce::Component& star,
                                  juce::Rectangle<int>& nameArea, juce::Rectangle<int>& authorArea,
                                  juce::Rectangle<int>& dateArea, juce::Rectangle<int>& descriptionArea);
    virtual void drawPresetRow (juce::Graphics& g, juce::Rectangle<int> bounds, int rowSize, juce::uint8 hover,
                                bool current, size_t rowColourIndex, const juce::String& name,
                                juce::Rectangle<int> nameArea, const juce::String& author,
                                juce::Rectangle<int> authorArea, const juce::String& date,
                                juce::Rectangle<int> dateArea, const juce::String& description,
                                juce::Rectangle<int> descriptionArea);
    virtual void drawDragImage (juce::Graphics& g, juce::StringArray names);
    virtual void drawToolbarIconButton (juce::Graphics& g, juce::Rectangle<int> bounds, juce::Path icon, bool down,
                                        bool over, bool enabled);
    virtual void drawButtonSizeSelector (juce::Graphics& g, juce::Rectangle<int> bounds, int rowSize,
                                         int highlightedIndex, bool mouseDown);
    virtual void drawSorter (juce::Graphics& g, juce::Rectangle<int> textArea, juce::Rectangle<int> arrowArea,
                             const juce::String& text, bool ascending, int hoverZone, bool mouseDown);
    virtual void drawFavouriteStar (juce::Graphics& g, juce::Rectangle<int> bounds, juce::Path icon, bool favourite,
                                    bool mouseOver);

    /** Row colour 0 is `rowColour`, 1 is `rowSelectedColour`; an index past the table gives the last one. */
    juce::Colour getRowColour (size_t index) const;

    /** Each of red, green and blue divided by 1.4 and truncated; alpha kept. */
    static juce::Colour darkened (juce::Colour colour);
    /** Each of red, green and blue moved towards 255: c becomes 255 - (255 - c) / 1.4, truncated. */
    static juce::Colour brightened (juce::Colour colour);

    //==============================================================================
    juce::Colour favouriteColour, favouriteOutlineColour, textColour, textFaintColour, textDimColour, backgroundColour,
        toolBarColour, scrollBarColour, accentColour;

    /** The row colours, addressed by index through getRowColour. */
    juce::Colour rowColour, rowSelectedColour;

    juce::Colour chipColour, chipHighlightColour, rowFlashColour, drawerColour, drawerArrowColour;

    juce::ColourGradient panelGradient, panelInnerGradient;

    std::array<juce::Path, 3> buttonSizeIcons;
    /** 0 points down (descending), 1 points up (ascending). */
    std::array<juce::Path, 2> sortArrowIcons;
    juce::Path favouriteIcon, midiCCIcon, midiNoteIcon, fileDropIcon;

protected:
    void setDefaultColours();

    JUCE_DECLARE_NON_COPYABLE (PresetBrowserSkin)
};

/** The product's skin: the base look with a glowing, tabbed toolbar. One instance serves every editor. */
class MyPresetBrowserSkin : public PresetBrowserSkin
{
public:
    MyPresetBrowserSkin();

    void drawToolBarBackground (juce::Graphics& g, juce::Rectangle<int> area, juce::Rectangle<int> nameBox,
                                juce::Rectangle<int> searchBox) override;

    juce::ColourGradient toolBarGlowGradient, toolBarShadowGradient, toolBarTabGradient;
    /** Right tab and left tab, built from the first toolbar painted. */
    std::array<juce::Path, 2> toolBarTabs;
};
