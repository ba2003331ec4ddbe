/*
 * Shows three filter slots as tabs whose order can change, and turns clicks and drags on them into
 * parameter changes. A tab keeps its position and asks the shared FilterOrderMap which slot sits
 * there, so power, type and modulation dots follow a filter when it moves. Clicks write
 * parameters, not the cached slot, type or power; update compares that cache with the parameters
 * and reports a change. FilterTab::layoutTab prepares the paths, glyphs and colours used in
 * painting, so it has to run between a state change and the repaint.
 */
#include "ui/editor/FilterTabs.h"

#include "resources/Resources.h"
#include "ui/kit/Images.h"
#include "ui/kit/Outlines.h"
#include "ui/kit/ParamComponent.h"

#include <cmath>

namespace
{
juce::Image picture (const Resources::Asset& asset)
{
    return embeddedPicture (asset);
}

// Limits the stored value to a real position, so -1 reads as 0 and a value past the end reads as
// the last tab.
int selectedPosition (const KorParam& selectedTab) noexcept
{
    return std::clamp (readIndex (selectedTab), 0, FilterOrderMap::numPositions - 1);
}

juce::Path readPathStream (const Resources::Asset& asset)
{
    juce::Path path;
    juce::MemoryInputStream stream (asset.data, (size_t) asset.size, false);
    path.loadPathFromStream (stream);
    return path;
}
} // namespace

//==============================================================================
FilterPowerButton::FilterPowerButton (int tabPosition, KorParam* const* power, const FilterOrderMap& map)
    : position (tabPosition), slot (tabPosition), filterPower { power[0], power[1], power[2] }, orderMap (map)
{
    getProperties().set ("filterMenu", true);
    setRepaintsOnMouseActivity (true);
    update (true);
}

// Looks the slot up on each call, because a swap changes which slot sits at a fixed position.
// False means that slot and power both match the cache.
bool FilterPowerButton::update (bool force)
{
    const auto s = orderMap.slotAt (position);
    const auto on = filterPower[(size_t) s]->plain() > 0.5;
    if (! force && s == slot && on == powered)
        return false;
    slot = s;
    powered = on;
    return true;
}

void FilterPowerButton::mouseUp (const juce::MouseEvent& event)
{
    if (event.mods.isRightButtonDown())
        return;
    filterPower[(size_t) slot]->setPlainValueAsGesture (powered ? 0.0f : 1.0f);
}

void FilterPowerButton::resized()
{
    colourSlots.refreshAll();
    const auto w = static_cast<float> (getWidth()), h = static_cast<float> (getHeight());
    disc.clear();
    disc.addEllipse ((w - 17.0f) / 2.0f + 1.0f, (h - 17.0f) / 2.0f + 1.0f, 15.0f, 15.0f);
    ring.clear();
    juce::PathStrokeType (1.0f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded)
        .createStrokedPath (ring, disc, {}, 2.0f);
}

void FilterPowerButton::paint (juce::Graphics& g)
{
    const auto over = isMouseOverOrDragging();
    const auto colour = colourSlots[powered ? (over ? 2 : 0) : (over ? 56 : 54)];
    g.setColour (colour.withAlpha (static_cast<juce::uint8> (76)));
    g.fillPath (disc);
    g.setColour (colour);
    g.fillPath (ring);
    // The number belongs to the slot, not the position, so it travels with the filter when tabs
    // are swapped.
    g.drawText (juce::String (slot + 1), getLocalBounds(), juce::Justification::centred, false);
}

//==============================================================================
FilterTabModIndicator::FilterTabModIndicator()
{
    refreshRate = 5;
    setInterceptsMouseClicks (false, false);
}

// Grows the row to cover the highest index registered, so slots may be added in any order.
// Registering 0 and 2 gives three dots, and dot 1 stays unlit because its lists are empty.
void FilterTabModIndicator::noteSlot (int modSlot)
{
    active[(size_t) modSlot] = false;
    numSlots = std::max (numSlots, modSlot + 1);
}

void FilterTabModIndicator::addAmount (int filter, int modSlot, KorParam* left, KorParam* right, KorParam* mode)
{
    // Right amount and mode are kept as a pair or dropped together; drives reads the mode whenever
    // a right amount is present.
    const auto hasStereo = right != nullptr && mode != nullptr;
    amounts[(size_t) filter][(size_t) modSlot].push_back (
        { left, hasStereo ? right : nullptr, hasStereo ? mode : nullptr });
    noteSlot (modSlot);
}

void FilterTabModIndicator::addSliderAmount (int filter, int modSlot, KorParam* left, KorParam* right, KorParam* mode,
                                             KorParamFilter* slider)
{
    const auto hasStereo = right != nullptr && mode != nullptr;
    sliderAmounts[(size_t) filter][(size_t) modSlot].push_back (
        { left, hasStereo ? right : nullptr, hasStereo ? mode : nullptr, slider });
    noteSlot (modSlot);
}

// A non-zero left amount counts in any mode, a right one just while the mode reads 2. With left 0
// and right 0.3, mode 1 gives false and mode 2 gives true.
bool FilterTabModIndicator::drives (const AmountRef& amount) noexcept
{
    // A value that is not a number counts as other than zero.
    const auto nonZero = [] (double value) { return ! (value == 0.0); };
    if (nonZero (amount.left->plain()))
        return true;
    return amount.right != nullptr && nonZero (amount.right->plain()) && readIndex (*amount.mode) == 2;
}

// Recomputes the dots for the slot now shown at position. The loop goes on after the first change,
// because paint needs each entry of active to be current.
bool FilterTabModIndicator::update (bool force)
{
    if (numSlots < 1 || orderMap == nullptr)
        return force;

    const auto filter = (size_t) orderMap->slotAt (position);
    auto changed = false;
    for (int s = 0; s < numSlots; ++s)
    {
        auto on = false;
        if (slotPower[(size_t) s] != nullptr && slotPower[(size_t) s]->plain() != 0.0)
        {
            for (const auto& amount : amounts[filter][(size_t) s])
                on = on || drives (amount);
            // Slider amounts are looked at when the plain ones have not lit the dot. A negative
            // step count marks a slider the current type lacks, so its amount is ignored.
            if (! on)
                for (const auto& amount : sliderAmounts[filter][(size_t) s])
                    on = on || (drives (amount) && amount.slider->getSliderRange().steps >= 0);
        }
        changed = changed || on != active[(size_t) s];
        active[(size_t) s] = on;
    }
    return force || changed;
}

void FilterTabModIndicator::resized()
{
    if (slotColours == nullptr)
        return;
    // Dots are 2 wide at a pitch of 6, so four of them span 20 and start at 44.5 in a width of
    // 109.
    const auto x0 = static_cast<float> (getWidth() - ((numSlots - 1) * 6 + 2)) / 2.0f;
    for (int s = 0; s < numSlots; ++s)
    {
        dots[(size_t) s].clear();
        dots[(size_t) s].addEllipse (x0 + 6.0f * static_cast<float> (s), 0.0f, 2.0f, 2.0f);
        dotColours[(size_t) s] = slotColours->slots[(size_t) s].gradientTop[0];
    }
    offColour = slotColours->background.brighter (0.4f);
}

void FilterTabModIndicator::paint (juce::Graphics& g)
{
    for (int s = 0; s < numSlots; ++s)
    {
        g.setColour (active[(size_t) s] ? dotColours[(size_t) s] : offColour);
        g.fillPath (dots[(size_t) s]);
    }
}

//==============================================================================
void ArrowBox::build()
{
    // The points lie around the centre of a 15 by 15 box, so one translation centres either
    // direction in area. Set area and pointsRight before calling build.
    juce::Path chevron;
    if (pointsRight)
    {
        chevron.startNewSubPath (4.875f, 3.375f);
        chevron.lineTo (10.125f, 7.5f);
        chevron.lineTo (4.875f, 11.625f);
    }
    else
    {
        chevron.startNewSubPath (10.125f, 3.375f);
        chevron.lineTo (4.875f, 7.5f);
        chevron.lineTo (10.125f, 11.625f);
    }
    chevron.applyTransform (
        juce::AffineTransform::translation ((area.getWidth() - 15.0f) / 2.0f, (area.getHeight() - 15.0f) / 2.0f));
    path = strokedOutline (chevron, 1.5f);
    path.applyTransform (juce::AffineTransform::translation (area.getX() + (pointsRight ? 0.5f : -0.5f), area.getY()));
}

//==============================================================================
FilterTab::FilterTab (KorParam* tab, int tabPosition, const FilterCatalogue& catalogueToShow, KorParam* const* power,
                      KorParam* const* filters, FilterOrderMap& map, FilterMenu& chooser, const juce::Image& face,
                      Params& paramsToUse)
    : position (tabPosition),
      slot (tabPosition),
      catalogue (catalogueToShow),
      selectedTab (tab),
      filterPower { power[0], power[1], power[2] },
      selectedFilter { filters[0], filters[1], filters[2] },
      orderMap (map),
      menu (chooser),
      params (paramsToUse),
      nameBackground (picture (Resources::nameBox), true, 0.5f),
      nameHighlight (picture (Resources::nameBoxLit), true, 0.5f),
      tabFace (face, false, 0.5f),
      powerButton (tabPosition, power, map)
{
    leftArrow.pointsRight = false;
    rightArrow.pointsRight = true;

    getProperties().set ("filterTabIndex", position);
    getProperties().set ("filterMenu", true);
    setWantsKeyboardFocus (true);
    setRepaintsOnMouseActivity (true);

    // The pictures must let the mouse through, or the tab would lose its hover zones and clicks
    // wherever they cover it.
    for (auto* image : { &nameBackground, &nameHighlight, &tabFace })
    {
        image->setBufferedToImage (true);
        image->setInterceptsMouseClicks (false, false);
    }
    addAndMakeVisible (nameBackground);
    addAndMakeVisible (nameHighlight);
    addAndMakeVisible (tabFace);
    addAndMakeVisible (powerButton);
    addAndMakeVisible (modIndicator);
    // The face lies above the other children, including the power button and the dots. The name,
    // icon and arrows stay visible because paintOverChildren draws them after the children.
    tabFace.setAlwaysOnTop (true);

    dragOutline = readPathStream (Resources::tabDragOutline);
    update (true);
}

// Returns false when power, type, selection and slot all equal the cache. The slot matters even if
// two swapped filters look alike, because it decides which parameters a click writes.
bool FilterTab::update (bool force)
{
    const auto s = orderMap.slotAt (position);
    // The type that sounds: the engine rounds the value as well.
    const auto shownType = std::max (0, readIndex (*selectedFilter[(size_t) s]));
    const auto on = filterPower[(size_t) s]->plain() > 0.5;
    const auto sel = selectedPosition (*selectedTab) == position;

    if (! force && on == powered && shownType == typeId && sel == selected && s == slot)
        return false;

    slot = s;
    typeId = shownType;
    powered = on;
    selected = sel;
    getProperties().set ("pIndex", selectedFilter[(size_t) s]->getParameterIndex());

    // The constructor's forced call comes before the tab has bounds, so layout is left to resized.
    // An ordinary change brings no resize and must lay out here.
    if (! force)
        layoutTab();
    return true;
}

void FilterTab::resized()
{
    colourSlots.refreshAll();
    layoutTab();
}

// Rebuilds what depends on size, inset, slot state or hover zone, so callers change those first.
// With an inset of 16 the power area spans x 14 to 43, the text 41 to 150.45, and the icon starts
// at 157.45.
void FilterTab::layoutTab()
{
    const auto h = getHeight();
    nameBox = { inset, 6, 199, 25 };
    // Empty bounds hide a picture. A selected tab shows the name box and no face; an unselected
    // one shows the face if its slot is powered.
    nameBackground.setBounds (selected ? nameBox : juce::Rectangle<int>());
    nameHighlight.setBounds ({});
    tabFace.setBounds (powered && ! selected ? juce::Rectangle<int> (0, 0, 220, h) : juce::Rectangle<int>());

    powerArea = { static_cast<float> (inset - 2), 4.0f, 29.0f, 29.0f };
    powerButton.setBounds (powerArea.toNearestInt());
    textArea = { powerArea.getRight() - 2.0f, 6.0f, 109.45f, 25.0f };

    const auto& entry = catalogue.entryForType (typeId);
    nameGlyphs.clear();
    nameGlyphs.addFittedText (juce::Font (12.0f), entry.name, textArea.getX(), textArea.getY(), textArea.getWidth(),
                              textArea.getHeight(), juce::Justification::centred, 1, 0.0f);

    const auto strip = textArea.toNearestInt();
    modIndicator.setBounds (strip.getX(), strip.getBottom() - 5, strip.getWidth(), 3);

    const auto iconX = textArea.getRight() + 7.0f;
    typeIcon.clear();
    // Icon and arrows share one place, so the icon path stays empty while the tab is hovered.
    if (hoverZone == 0 && entry.icon != nullptr && entry.iconSize > 0)
    {
        typeIcon.loadPathFromData (entry.icon, (size_t) entry.iconSize);
        typeIcon.applyTransform (juce::AffineTransform::translation (iconX, 7.0f));
    }

    leftArrow.area = { iconX, 9.5f, 20.0f, 20.0f };
    // An offset of 19 against a width of 20 makes the arrow areas overlap by 1 pixel, which
    // hitZone gives to the left arrow.
    rightArrow.area = { iconX + 19.0f, 9.5f, 20.0f, 20.0f };
    leftArrow.build();
    rightArrow.build();

    const auto arrowNormal = colourSlots[powered ? 0 : 54];
    const auto arrowUnderMouse = colourSlots[powered ? 2 : 56];
    iconColour = colourSlots[powered ? 0 : (hovered ? 56 : 54)];
    textColour = colourSlots[powered ? (hovered ? 0 : 126) : (hovered ? 56 : 54)];
    rightArrow.colour = hoverZone == 2 ? arrowUnderMouse : arrowNormal;
    leftArrow.colour = hoverZone == 3 ? arrowUnderMouse : arrowNormal;

    // Fits the outline to 197 by 25 at (inset, 6) from its current bounds, so repeated layouts do
    // not add up: a second pass with the same inset scales by 1. The check prevents a division by
    // zero.
    const auto outlineBounds = dragOutline.getBounds();
    if (! outlineBounds.isEmpty())
        dragOutline.applyTransform (juce::AffineTransform::translation (-outlineBounds.getX(), -outlineBounds.getY())
                                        .scaled (197.0f / outlineBounds.getWidth(), 25.0f / outlineBounds.getHeight())
                                        .translated (static_cast<float> (inset), 6.0f));
}

void FilterTab::paint (juce::Graphics& g)
{
    // Drawn beneath the children. An unselected tab hides its name box, so without this its drag
    // image and drop mark would lack one.
    if (paintingDragImage || dropTarget)
    {
        const auto image = picture (Resources::nameBox);
        g.drawImageTransformed (image, juce::AffineTransform::scale (0.5f).translated (
                                           static_cast<float> (nameBox.getX()), static_cast<float> (nameBox.getY())));
    }
}

void FilterTab::paintOverChildren (juce::Graphics& g)
{
    if (paintingDragImage || dropTarget)
    {
        g.setColour (colourSlots[0]);
        g.fillPath (dragOutline);
    }
    if (hovered)
    {
        g.setColour (leftArrow.colour);
        g.fillPath (leftArrow.path);
        g.setColour (rightArrow.colour);
        g.fillPath (rightArrow.path);
    }
    g.setColour (iconColour);
    g.fillPath (typeIcon);
    g.setColour (textColour);
    nameGlyphs.draw (g);
}

// Never returns 0, because a point outside both arrows counts as the body, zone 1. Zone 0 is set
// by mouseExit and itemDragExit.
int FilterTab::hitZone (juce::Point<float> point) const noexcept
{
    if (leftArrow.area.contains (point))
        return 3;
    if (rightArrow.area.contains (point))
        return 2;
    return 1;
}

void FilterTab::setHoverZone (int zone)
{
    if (zone == hoverZone)
        return;
    hoverZone = zone;
    hovered = zone >= 1 && zone <= 3;
    layoutTab();
    repaint();
}

void FilterTab::mouseMove (const juce::MouseEvent& event)
{
    setHoverZone (hitZone (event.position));
}

void FilterTab::mouseEnter (const juce::MouseEvent& event)
{
    setHoverZone (hitZone (event.position));
}

void FilterTab::mouseExit (const juce::MouseEvent&)
{
    setMouseCursor (juce::MouseCursor::NormalCursor);
    setHoverZone (0);
}

void FilterTab::modifierKeysChanged (const juce::ModifierKeys& modifiers)
{
    setMouseCursor (modifiers.isAltDown() ? juce::MouseCursor::CopyingCursor : juce::MouseCursor::NormalCursor);
}

void FilterTab::mouseDrag (const juce::MouseEvent& event)
{
    if (event.mods.isRightButtonDown() || ! dragHandler.startDragPending)
        return;
    dragHandler.startDragPending = false;

    // Given no image, startDragging takes a snapshot of this component before it returns. The flag
    // adds the name box and outline to that snapshot, then is reset so the tab itself looks normal
    // again.
    paintingDragImage = true;
    layoutTab();
    repaint();
    if (auto* container = juce::DragAndDropContainer::findParentDragContainerFor (this))
        container->startDragging ("filterTab", this, juce::ScaledImage(), false);
    paintingDragImage = false;
    layoutTab();
    repaint();
}

void FilterTab::mouseUp (const juce::MouseEvent& event)
{
    if (dragHandler.movedPastThreshold || event.mods.isRightButtonDown())
        return;

    // On the body, a click selects an unselected tab and closes the menu; on the tab already
    // selected it toggles the menu.
    switch (hoverZone)
    {
        case 1:
            if (selected)
            {
                menu.setOpen (! menu.isOpen());
            }
            else
            {
                menu.setOpen (false);
                selectedTab->setPlainValueAsGesture (static_cast<float> (position));
            }
            break;
        case 2: stepFilterType (1); break;
        case 3: stepFilterType (-1); break;
        default: break;
    }
    setMouseCursor (juce::MouseCursor::NormalCursor);
    repaint();
}

// Follows the menu's order, not numeric type ids, and wraps at both ends. From a type missing in
// the menu, forward goes to the first entry and back to the last.
void FilterTab::stepFilterType (int direction)
{
    const auto& entries = catalogue.menuEntries;
    if (entries.empty())
        return;
    const auto count = static_cast<int> (entries.size());
    const auto found =
        std::find_if (entries.begin(), entries.end(), [this] (const auto& e) { return e.typeId == typeId; });

    int next;
    // Adding count - 1 steps back without a negative remainder: with 5 entries, index 0 gives (0 +
    // 4) % 5 = 4, and index 4 forward gives 5 % 5 = 0.
    if (found == entries.end())
        next = direction > 0 ? 0 : count - 1;
    else
        next = (static_cast<int> (found - entries.begin()) + (direction > 0 ? 1 : count - 1)) % count;

    selectedFilter[(size_t) slot]->setPlainValueAsGesture (static_cast<float> (entries[(size_t) next].typeId));
}

bool FilterTab::isInterestedInDragSource (const SourceDetails& details)
{
    const auto description = details.description.toString();
    if (description == "filterTab")
        return details.sourceComponent != nullptr
               && static_cast<int> (details.sourceComponent->getProperties().getWithDefault ("filterTabIndex", -1))
                      != position;
    return description == "filterMenuBtn";
}

void FilterTab::itemDragEnter (const SourceDetails&)
{
    setHoverZone (1);
    dropTarget = true;
    layoutTab();
    repaint();
}

void FilterTab::itemDragExit (const SourceDetails&)
{
    setHoverZone (0);
    dropTarget = false;
    layoutTab();
    repaint();
}

void FilterTab::itemDropped (const SourceDetails& details)
{
    const auto description = details.description.toString();
    auto* source = details.sourceComponent.get();

    if (description == "filterMenuBtn")
    {
        const auto type =
            source != nullptr ? static_cast<int> (source->getProperties().getWithDefault ("filterID", 0)) : 0;
        selectedFilter[(size_t) slot]->setPlainValueAsGesture (static_cast<float> (type));
    }
    else if (description == "filterTab" && source != nullptr)
    {
        const auto from = static_cast<int> (source->getProperties().getWithDefault ("filterTabIndex", -1));
        if (from >= 0 && from != position && from < FilterOrderMap::numPositions)
        {
            if (juce::ModifierKeys::getCurrentModifiers().isAltDown())
            {
                params.copyFilter (orderMap.slotAt (from), orderMap.slotAt (position));
            }
            else
            {
                // Read before the swap so the selection can follow its filter. Dragging tab 0 onto
                // tab 2 turns a selection of 2 into 0 and of 0 into 2, while 1 stays.
                const auto wasSelected = selectedPosition (*selectedTab);
                orderMap.swapTabs (from, position);
                if (wasSelected == position)
                    selectedTab->setPlainValueAsGesture (static_cast<float> (from));
                else if (wasSelected == from)
                    selectedTab->setPlainValueAsGesture (static_cast<float> (position));
            }
        }
    }

    // JUCE may not call itemDragExit after a drop, so the mark is removed here.
    clearDragState();
}

void FilterTab::clearDragState()
{
    dropTarget = false;
    paintingDragImage = false;
    layoutTab();
    repaint();
}

//==============================================================================
FilterTabs::FilterTabs (KorParam* const* selectedFilter, KorParam* const* filterPower, KorParam* tab,
                        const FilterCatalogue& catalogue, FilterOrderMap& orderMap, FilterMenu& menu, Params& params)
    : selectedTab (tab)
{
    // Added in position order, because update uses the selected position as the index into these
    // pictures.
    for (const auto* strip : { &Resources::tabStripLeft, &Resources::tabStripMiddle, &Resources::tabStripRight })
        background.addImage (picture (*strip));
    background.setBufferedToImage (true);
    background.setInterceptsMouseClicks (false, false);
    addAndMakeVisible (background);

    for (int position = 0; position < 3; ++position)
    {
        // FilterTab takes power before type parameters, the reverse of this constructor. Both have
        // the same type, so the compiler would not notice them swapped.
        tabs[(size_t) position] =
            std::make_unique<FilterTab> (tab, position, catalogue, filterPower, selectedFilter, orderMap, menu,
                                         picture (*Resources::tabFaces[(size_t) position]), params);
        addAndMakeVisible (*tabs[(size_t) position]);
    }
    update (true);
}

bool FilterTabs::update (bool force)
{
    const auto t = selectedPosition (*selectedTab);
    if (! force && t == currentTab)
        return false;
    currentTab = t;
    background.index = t;
    background.repaint();
    return true;
}

void FilterTabs::resized()
{
    background.setBounds (getLocalBounds());
    const auto h = getHeight();
    const std::array<juce::Rectangle<int>, 3> areas { juce::Rectangle<int> (36, 0, 214, h),
                                                      { 250, 0, 210, h },
                                                      { 460, 0, getWidth() - 460, h } };
    const std::array<int, 3> insets { 16, 12, 14 };
    for (size_t i = 0; i < 3; ++i)
    {
        // The inset goes first because setBounds can reach layoutTab through resized. JUCE skips
        // resized when the size is unchanged, so layoutTab is also called directly.
        tabs[i]->inset = insets[i];
        tabs[i]->setBounds (areas[i]);
        tabs[i]->layoutTab();
        tabs[i]->repaint();
    }
}

// Leaves the left 36 columns and bottom 16 rows to whatever lies behind. This holds for the child
// tabs too, since JUCE tests the parent before its children.
bool FilterTabs::hitTest (int x, int y)
{
    return juce::Rectangle<int> (36, 0, std::max (0, getWidth() - 36), std::max (0, getHeight() - 16)).contains (x, y);
}
