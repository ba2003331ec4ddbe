#pragma once

#include "dsp/catalogue/FilterCatalogue.h"
#include "ui/editor/FilterOrderMap.h"
#include "ui/kit/ControlGesture.h"
#include "ui/kit/Images.h"
#include "ui/kit/ParamComponent.h"
#include "ui/kit/ProductButtons.h"

#include <array>
#include <memory>
#include <vector>

/** The slot shown in the selected tab: the selected tab's position mapped through the filter order. */
int shownSlot (const KorParam& selectedTab, const FilterOrderMap& orderMap) noexcept;

/** One algorithm of the chooser: its name and icon in its category's colour. A click chooses it for the
    shown slot; a drag carries it onto a filter tab. */
class FilterButton : public juce::Component
{
public:
    FilterButton (int menuIndex, const FilterCatalogueEntry& entry, int* hoveredIndex);

    void resized() override;
    void paint (juce::Graphics&) override;
    void mouseEnter (const juce::MouseEvent&) override;
    void mouseMove (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;

    const int typeId;
    const int menuIndex;
    bool highlighted = false;
    bool hovered = false;

private:
    int* hoveredIndex;
    juce::String name;
    juce::Colour colour;
    const unsigned char* iconData;
    int iconSize;
    juce::Colour textColour, highlightedTextColour, outlineColour, tintColour, hoverFill, highlightFill;
    juce::Path backgroundPath, outlinePath, iconPath;
    juce::Rectangle<float> textArea;
    DragHandler dragHandler { *this, 8 };
};

/** The chooser's grid of algorithms, filled column by column, seven to a column. It highlights the type
    of the shown slot. */
class FilterButtonGrid : public ParamComponent
{
public:
    FilterButtonGrid (const FilterCatalogue& catalogue, KorParam* selectedTab, KorParam* const* selectedFilter,
                      const FilterOrderMap& orderMap, int* hoveredIndex);

    bool update (bool force) override;
    void resized() override;

    /** The menu index of the entry of a type, or -1 (which clears every highlight). */
    int indexOfType (int type);
    void highlightType (int type);

    /** Writes a type into the shown slot's "Selected Filter", as one gesture. */
    void chooseType (int type);

    int getLastSlot() const noexcept { return lastSlot; }
    FilterButton& getButton (int menuIndex) { return *buttons[(size_t) menuIndex]; }
    int getNumButtons() const noexcept { return static_cast<int> (buttons.size()); }

    static constexpr int rows = 7;
    static constexpr int columns = 5;

private:
    std::vector<std::unique_ptr<FilterButton>> buttons;
    const FilterCatalogue& catalogue;
    KorParam* selectedTab;
    std::array<KorParam*, 3> selectedFilter;
    FilterOrderMap orderMap;
    int highlightedType = 0;
    int lastTab = 0, lastSlot = 0;
};

/** Describes the entry under the pointer or, with none, the shown slot's algorithm. */
class FilterInfoPane : public ParamComponent, public juce::Button::Listener
{
public:
    FilterInfoPane (const FilterCatalogue& catalogue, KorParam* selectedTab, KorParam* const* selectedFilter,
                    const FilterOrderMap& orderMap, const int* hoveredIndex);

    bool update (bool force) override;
    void resized() override;
    void paint (juce::Graphics&) override;
    void buttonClicked (juce::Button*) override;

    const juce::String& getNameText() const noexcept { return nameText; }

    /** The description as it is painted, and the top of the first line below it that shows text. */
    const juce::GlyphArrangement& getDescriptionLines() const noexcept { return descriptionLines; }
    float getDescriptionRoomBottom() const noexcept;
    CloseButton& getCloseButton() noexcept { return closeButton; }

private:
    void showEntry();
    void layOutDescription();

    const FilterCatalogue& catalogue;
    KorParam* selectedTab;
    std::array<KorParam*, 3> selectedFilter;
    const FilterOrderMap& orderMap;
    const int* hoveredIndex;
    int lastTab = -1, lastSlot = -1, lastType = -1, lastHovered = -1;
    bool showHovered = false;
    CloseButton closeButton;

    juce::String categoryText, nameText, descriptionText, listTitle1, listTitle2, listText1, listText2, saturationText;
    const juce::String selfResonatingText { "Self Resonating" };
    bool selfResonating = false;
    juce::Path iconPath, saturationIcon, selfResonatingIcon;
    juce::Rectangle<float> iconArea, categoryArea, nameArea, titleArea1, titleArea2, listArea1, listArea2,
        saturationArea, selfResonatingArea;
    int descriptionX = 8, descriptionBaseline = 69, descriptionWidth = 0;
    juce::GlyphArrangement descriptionLines;
};

/** The filter chooser: closed it has no size; open it covers the filter panel with the grid and the pane.
    It listens to every press in the main window and closes on one that lands outside the chooser and the
    tabs (components carrying "filterMenu"). */
class FilterMenu : public BaseColoredComponent
{
public:
    FilterMenu (const FilterCatalogue& catalogue, KorParam* selectedTab, KorParam* const* selectedFilter,
                const FilterOrderMap& orderMap);

    void setOpen (bool shouldBeOpen);
    bool isOpen() const noexcept { return open; }

    void mouseDown (const juce::MouseEvent&) override;
    void resized() override;

    /** Hidden while the chooser is open; set by the main window. */
    juce::Component* filtersUI = nullptr;
    juce::Rectangle<int> openArea;
    int hoveredIndex = -1;

    FilterButtonGrid& getGrid() noexcept { return grid; }
    FilterInfoPane& getInfoPane() noexcept { return infoPane; }

private:
    bool open = false;
    ImageBinary background;
    FilterButtonGrid grid;
    FilterInfoPane infoPane;
};
