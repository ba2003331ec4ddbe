#pragma once

#include "core/params/KorParamFilter.h"
#include "core/params/Params.h"
#include "ui/editor/FilterMenu.h"
#include "ui/editor/FilterOrderMap.h"
#include "ui/kit/ControlGesture.h"
#include "ui/kit/Images.h"
#include "ui/kit/ParamComponent.h"

#include <array>
#include <memory>
#include <vector>

/** The power button of the slot that a tab shows, with the slot's number. */
class FilterPowerButton : public ParamComponent
{
public:
    FilterPowerButton (int position, KorParam* const* filterPower, const FilterOrderMap& orderMap);

    bool update (bool force) override;
    void mouseUp (const juce::MouseEvent&) override;
    void resized() override;
    void paint (juce::Graphics&) override;

    bool isPowered() const noexcept { return powered; }

private:
    int position;
    int slot;
    bool powered = false;
    std::array<KorParam*, 3> filterPower;
    const FilterOrderMap& orderMap;
    juce::Path disc, ring;
};

/** A row of dots under a tab's name, one per modulation slot, lit while that slot modulates the shown filter. */
class FilterTabModIndicator : public ParamComponent
{
public:
    FilterTabModIndicator();

    /** A destination's amounts; a destination without a stereo mode passes no right amount and no mode. */
    void addAmount (int filter, int modSlot, KorParam* left, KorParam* right, KorParam* mode);
    /** The same for a slider's amounts, which count only while the slider exists for the filter's type. */
    void addSliderAmount (int filter, int modSlot, KorParam* left, KorParam* right, KorParam* mode,
                          KorParamFilter* slider);

    bool update (bool force) override;
    void resized() override;
    void paint (juce::Graphics&) override;

    bool isActive (int modSlot) const noexcept { return active[(size_t) modSlot]; }

    int position = 0;
    const FilterOrderMap* orderMap = nullptr;
    const ModulationSlotColours* slotColours = nullptr;
    std::array<const KorParam*, ParamCounts::modulationSlots> slotPower {};

private:
    struct AmountRef
    {
        const KorParam* left;
        const KorParam* right;                  ///< null: no right amount
        const KorParam* mode;                   ///< null: no stereo mode
        const KorParamFilter* slider = nullptr; ///< for a slider amount: the slider it drives
    };
    using Lists =
        std::array<std::array<std::vector<AmountRef>, ParamCounts::modulationSlots>, ParamCounts::filterSlots>;

    void noteSlot (int modSlot);
    static bool drives (const AmountRef& amount) noexcept;

    Lists amounts, sliderAmounts;
    std::array<bool, ParamCounts::modulationSlots> active {};
    int numSlots = 0;
    std::array<juce::Path, ParamCounts::modulationSlots> dots;
    std::array<juce::Colour, ParamCounts::modulationSlots> dotColours;
    juce::Colour offColour;
};

/** The chevron of a tab's type arrows. */
struct ArrowBox
{
    void build();

    juce::Path path;
    juce::Colour colour;
    juce::Rectangle<float> area;
    bool pointsRight = false;
};

/** One filter tab: the power of the slot shown at its position, the name and icon of the slot's type, and
    arrows that step the type while the pointer is over it. A tab can be dragged onto another to exchange
    the two positions, or with Alt to copy the filter; a chooser entry dropped on it sets its type. */
class FilterTab : public ParamComponent, public juce::DragAndDropTarget
{
public:
    FilterTab (KorParam* selectedTab, int position, const FilterCatalogue& catalogue, KorParam* const* filterPower,
               KorParam* const* selectedFilter, FilterOrderMap& orderMap, FilterMenu& menu, const juce::Image& face,
               Params& params);

    bool update (bool force) override;
    void resized() override;
    void paint (juce::Graphics&) override;
    void paintOverChildren (juce::Graphics&) override;

    void mouseMove (const juce::MouseEvent&) override;
    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void modifierKeysChanged (const juce::ModifierKeys&) override;

    bool isInterestedInDragSource (const SourceDetails&) override;
    void itemDragEnter (const SourceDetails&) override;
    void itemDragExit (const SourceDetails&) override;
    void itemDropped (const SourceDetails&) override;

    void stepFilterType (int direction);
    void layoutTab();
    void setHoverZone (int zone);
    int hitZone (juce::Point<float> point) const noexcept;

    /** Called when any drag ends: no tab stays marked. */
    void clearDragState();

    int getSlot() const noexcept { return slot; }
    int getTypeId() const noexcept { return typeId; }
    bool isSelected() const noexcept { return selected; }
    bool isDropTarget() const noexcept { return dropTarget; }
    bool showsFace() const noexcept { return ! tabFace.getBounds().isEmpty(); }
    const juce::GlyphArrangement& getNameGlyphs() const noexcept { return nameGlyphs; }
    const juce::Rectangle<float>& getTextArea() const noexcept { return textArea; }

    int inset = 0;
    FilterTabModIndicator modIndicator;

private:
    const int position;
    int slot;
    int typeId = 0;
    bool powered = false;
    bool selected = false;
    int hoverZone = 0;
    bool hovered = false;
    bool dropTarget = false;
    bool paintingDragImage = false;

    juce::Rectangle<int> nameBox;
    juce::Rectangle<float> powerArea, textArea;

    const FilterCatalogue& catalogue;
    KorParam* selectedTab;
    std::array<KorParam*, 3> filterPower;
    std::array<KorParam*, 3> selectedFilter;
    FilterOrderMap& orderMap;
    FilterMenu& menu;
    Params& params;

    ImageBinary nameBackground, nameHighlight, tabFace;
    FilterPowerButton powerButton;
    DragHandler dragHandler { *this, 8 };
    ArrowBox leftArrow, rightArrow;
    juce::GlyphArrangement nameGlyphs;
    juce::Path typeIcon;
    juce::Path dragOutline;
    juce::Colour iconColour, textColour;
};

/** The strip of three filter tabs above the filter panel. */
class FilterTabs : public ParamComponent
{
public:
    FilterTabs (KorParam* const* selectedFilter, KorParam* const* filterPower, KorParam* selectedTab,
                const FilterCatalogue& catalogue, FilterOrderMap& orderMap, FilterMenu& menu, Params& params);

    bool update (bool force) override;
    void resized() override;
    bool hitTest (int x, int y) override;

    FilterTab& getTab (int position) { return *tabs[(size_t) position]; }

private:
    KorParam* selectedTab;
    ImageSwitcher background;
    std::array<std::unique_ptr<FilterTab>, 3> tabs;
    int currentTab = 0;
};
