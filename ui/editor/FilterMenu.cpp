/*
 * Lets the user pick the filter type of the slot behind the selected tab, from a grid of buttons
 * beside a pane that describes one type. Grid and pane each find the slot through the order map
 * and read its type parameter. They share one hovered index, which the buttons write and the pane
 * reads, so the pane can describe the type under the pointer before it is chosen. Neither is
 * notified of changes: their update() compares the current values with the last ones seen and has
 * to be called repeatedly. A click sets the parameter and closes the menu, which stays alive with
 * empty bounds.
 */
#include "ui/editor/FilterMenu.h"

#include "resources/Resources.h"
#include "ui/kit/Images.h"
#include "ui/kit/KorLnF.h"
#include "ui/kit/Outlines.h"

#include <cmath>

namespace
{
// The data is a path in JUCE's own binary format. Null or empty data gives an empty path, which
// draws nothing.
juce::Path readIcon (const unsigned char* data, int size)
{
    juce::Path path;
    if (data != nullptr && size > 0)
        path.loadPathFromData (data, (size_t) size);
    return path;
}

// Saturation 0 makes this a pure grey. The alpha must be within 0 to 255, as the cast would wrap a
// larger value.
juce::Colour whiteAt (float brightness, int alpha)
{
    return juce::Colour::fromHSV (0.0f, 0.0f, brightness, 1.0f).withAlpha (static_cast<juce::uint8> (alpha));
}

float cornerRadiusOf (juce::Component& component)
{
    if (auto* kor = dynamic_cast<KorLnF*> (&component.getLookAndFeel()))
        return kor->getCornerRadius();
    return 5.0f;
}

// Measures with the default font, so the result fits text drawn after g.setFont() with the same
// height.
float textWidth (const juce::String& text, float height)
{
    return juce::Font (height).getStringWidthFloat (text);
}
} // namespace

// The tab is a position in the filter order, not a slot. If the map has slot 2 in position 0, tab
// 0 yields 2. Clamping keeps an out-of-range parameter value from reaching the map.
int shownSlot (const KorParam& selectedTab, const FilterOrderMap& orderMap) noexcept
{
    return orderMap.slotAt (std::clamp (readIndex (selectedTab), 0, FilterOrderMap::numPositions - 1));
}

//==============================================================================
FilterButton::FilterButton (int index, const FilterCatalogueEntry& entry, int* hovered)
    : typeId (entry.typeId),
      menuIndex (index),
      hoveredIndex (hovered),
      name (entry.name),
      colour (entry.colour),
      iconData (entry.icon),
      iconSize (entry.iconSize)
{
    getProperties().set ("filterID", typeId);
    // FilterMenu::mouseDown() looks for this mark; without it a press on the button would count as
    // a press outside the menu and close it.
    getProperties().set ("filterMenu", true);
}

void FilterButton::resized()
{
    textColour = whiteAt (0.95f, juce::roundToInt (255 * 0.75));
    highlightedTextColour = juce::Colours::white;
    outlineColour = whiteAt (0.75f, 255);
    tintColour = colour.withAlpha (static_cast<juce::uint8> (11));
    // The alpha is 12, a little fainter than the 15 of the highlighted button.
    hoverFill = whiteAt (0.95f, juce::roundToInt (15 * 0.8));
    highlightFill = whiteAt (0.95f, 15);

    const auto w = static_cast<float> (getWidth()), h = static_cast<float> (getHeight());
    textArea = { 8.0f, 4.0f, w * 0.62f, h - 8.0f };
    backgroundPath.clear();
    // Below 5 pixels the inset would make the size negative, hence the lower limit of 0.
    backgroundPath.addRoundedRectangle (2.5f, 2.5f, std::max (0.0f, w - 5.0f), std::max (0.0f, h - 5.0f),
                                        cornerRadiusOf (*this));
    outlinePath = strokedOutline (backgroundPath);
    // Read afresh on each layout, because the translation below changes the path itself and would
    // otherwise add up with every resize.
    iconPath = readIcon (iconData, iconSize);
    iconPath.applyTransform (juce::AffineTransform::translation (106.0f, 3.0f));
}

void FilterButton::paint (juce::Graphics& g)
{
    g.setColour (tintColour);
    g.fillPath (backgroundPath);
    // The highlight wins over the hover, so the selected button looks the same with the pointer on
    // it.
    if (highlighted || hovered)
    {
        g.setColour (highlighted ? highlightFill : hoverFill);
        g.fillPath (backgroundPath);
    }
    if (highlighted)
    {
        g.setColour (outlineColour);
        g.fillPath (outlinePath);
    }
    g.setColour (highlighted ? highlightedTextColour : textColour);
    g.setFont (12.0f);
    g.drawText (name, textArea, juce::Justification::centredLeft, true);
    g.setColour (colour);
    g.fillPath (iconPath);
}

void FilterButton::mouseEnter (const juce::MouseEvent&)
{
    hovered = true;
    *hoveredIndex = menuIndex;
    repaint();
}

// Repeats what mouseEnter() wrote, so the shared index is right again if it was reset while the
// pointer stayed on this button.
void FilterButton::mouseMove (const juce::MouseEvent&)
{
    hovered = true;
    *hoveredIndex = menuIndex;
}

// With -1 the info pane goes back to the selected type.
void FilterButton::mouseExit (const juce::MouseEvent&)
{
    hovered = false;
    *hoveredIndex = -1;
    repaint();
}

void FilterButton::mouseDown (const juce::MouseEvent&)
{
    repaint();
}

void FilterButton::mouseDrag (const juce::MouseEvent& event)
{
    if (event.mods.isRightButtonDown() || ! dragHandler.startDragPending)
        return;
    // Cleared before the drag starts, so that further moves of the same press do not start it
    // again.
    dragHandler.startDragPending = false;
    // The null image makes JUCE drag a snapshot of the button. Drop targets receive the
    // description and this button as the source component.
    if (auto* container = juce::DragAndDropContainer::findParentDragContainerFor (this))
        container->startDragging ("filterMenuBtn", this, juce::ScaledImage(), false);
}

void FilterButton::mouseUp (const juce::MouseEvent& event)
{
    repaint();
    // A press that turned into a drag must not choose the type as well.
    if (dragHandler.movedPastThreshold)
        return;
    const auto position = event.getPosition();
    // JUCE sends the release to the pressed component wherever the pointer is, so letting go
    // outside the button cancels the click.
    if (position.x < 0 || position.y < 0 || position.x >= getWidth() || position.y >= getHeight())
        return;

    auto* grid = findParentComponentOfClass<FilterButtonGrid>();
    if (grid == nullptr)
        return;
    grid->chooseType (typeId);
    // Closing only shrinks and hides things, it deletes nothing, so this button is still valid
    // afterwards. A grid outside a menu just sets the type.
    if (auto* menu = findParentComponentOfClass<FilterMenu>())
        menu->setOpen (false);
}

//==============================================================================
FilterButtonGrid::FilterButtonGrid (const FilterCatalogue& catalogueToShow, KorParam* tab, KorParam* const* filters,
                                    const FilterOrderMap& map, int* hoveredIndex)
    : catalogue (catalogueToShow),
      selectedTab (tab),
      selectedFilter { filters[0], filters[1], filters[2] },
      orderMap (map)
{
    // chooseType() relies on lastSlot, so it must be valid before the first update().
    lastTab = std::clamp (static_cast<int> (selectedTab->plain()), 0, FilterOrderMap::numPositions - 1);
    lastSlot = orderMap.slotAt (lastTab);

    // A button's menuIndex equals both its place in buttons and its place in menuEntries.
    // highlightType() and the info pane index by it, so the order must stay the same in all three.
    for (size_t i = 0; i < catalogue.menuEntries.size(); ++i)
    {
        buttons.push_back (
            std::make_unique<FilterButton> (static_cast<int> (i), catalogue.menuEntries[i], hoveredIndex));
        addAndMakeVisible (*buttons.back());
    }
    // Lights the button of the initial highlightedType. If the parameter holds another type, the
    // first update() sees the difference and moves the highlight.
    highlightType (highlightedType);
}

// Writes to the slot seen by the last update(), the one whose type is highlighted.
void FilterButtonGrid::chooseType (int type)
{
    selectedFilter[(size_t) lastSlot]->setPlainValueAsGesture (static_cast<float> (type));
}

// Returns whether anything was refreshed. A reordering of the filters counts too, since it can
// change the slot behind an unchanged tab.
bool FilterButtonGrid::update (bool force)
{
    const auto tab = std::clamp (readIndex (*selectedTab), 0, FilterOrderMap::numPositions - 1);
    const auto slot = orderMap.slotAt (tab);
    const auto type = readIndex (*selectedFilter[(size_t) slot]);
    if (! force && tab == lastTab && type == highlightedType && slot == lastSlot)
        return false;
    lastTab = tab;
    highlightType (type);
    lastSlot = slot;
    return true;
}

// Fills column by column: button i goes to row i % rows of column i / rows. Integer division
// leaves spare pixels at the right and bottom edges.
void FilterButtonGrid::resized()
{
    const auto cellWidth = getWidth() / columns, cellHeight = getHeight() / rows;
    int column = 0;
    for (size_t i = 0; i < buttons.size(); ++i)
    {
        const auto row = static_cast<int> (i) % rows;
        buttons[i]->setBounds (column * cellWidth, row * cellHeight, cellWidth, cellHeight);
        if (row == rows - 1)
            ++column;
    }
}

// Returns the menu index of the button with this type, or -1. The search ends at the bypass
// button, which can still match itself. A miss has a side effect: it clears the highlight of every
// button.
int FilterButtonGrid::indexOfType (int type)
{
    for (auto& button : buttons)
    {
        if (button->typeId == type)
            return button->menuIndex;
        if (button->typeId == FilterCatalogue::bypassType)
            break;
    }
    for (auto& button : buttons)
    {
        button->highlighted = false;
        button->repaint();
    }
    return -1;
}

void FilterButtonGrid::highlightType (int type)
{
    const auto count = static_cast<int> (buttons.size());
    const auto previous = indexOfType (highlightedType);
    const auto next = indexOfType (type);
    if (previous >= 0 && previous < count)
    {
        // Cleared before the new one is set, because both may be the same button, as in the
        // constructor or a forced update.
        buttons[(size_t) previous]->highlighted = false;
        buttons[(size_t) previous]->repaint();
    }
    if (next >= 0 && next < count)
    {
        buttons[(size_t) next]->highlighted = true;
        buttons[(size_t) next]->repaint();
    }
    // Stored even if no button matched, so that update() does not see the same type as a change
    // each time.
    highlightedType = type;
}

//==============================================================================
FilterInfoPane::FilterInfoPane (const FilterCatalogue& catalogueToShow, KorParam* tab, KorParam* const* filters,
                                const FilterOrderMap& map, const int* hovered)
    : catalogue (catalogueToShow),
      selectedTab (tab),
      selectedFilter { filters[0], filters[1], filters[2] },
      orderMap (map),
      hoveredIndex (hovered)
{
    addAndMakeVisible (closeButton);
    closeButton.addListener (this);
    // The pane has no size yet, so this fills the texts but leaves icon and description unplaced;
    // resized() calls showEntry() again.
    update (true);
}

// Compares the hovered index as well, so moving the pointer over the grid is enough to change the
// entry shown.
bool FilterInfoPane::update (bool force)
{
    const auto tab = std::clamp (readIndex (*selectedTab), 0, FilterOrderMap::numPositions - 1);
    const auto slot = orderMap.slotAt (tab);
    const auto type = readIndex (*selectedFilter[(size_t) slot]);
    const auto hovered = *hoveredIndex;
    if (! force && tab == lastTab && slot == lastSlot && type == lastType && hovered == lastHovered)
        return false;
    lastTab = tab;
    lastSlot = slot;
    lastType = type;
    lastHovered = hovered;
    showHovered = hovered >= 0;
    showEntry();
    return true;
}

// Rebuilds the texts, icons and text-dependent positions for one entry. It reads the areas set by
// resized(), so it has to run again after each change of size.
void FilterInfoPane::showEntry()
{
    // Hovered index 3 shows menuEntries[3]; -1 or an index past the end shows the selected type.
    const auto& entry = showHovered && lastHovered < (int) catalogue.menuEntries.size()
                            ? catalogue.menuEntries[(size_t) lastHovered]
                            : catalogue.entryForType (lastType);

    iconPath = readIcon (entry.icon, entry.iconSize);
    // An empty path or area has no size to scale by.
    if (! iconPath.isEmpty() && ! iconArea.isEmpty())
        iconPath.applyTransform (iconPath.getTransformToScaleToFit (iconArea, true));

    categoryText = entry.category != nullptr ? entry.category->name.toUpperCase() : juce::String();
    nameText = entry.name;
    descriptionText = entry.description;
    listTitle1 = entry.listTitle1;
    listTitle2 = entry.listTitle2;
    // Each item gets two trailing spaces, so a list of blank items is not an empty string;
    // getDescriptionRoomBottom() therefore tests for visible characters.
    const auto joined = [] (const juce::StringArray& items)
    {
        juce::String text;
        for (const auto& item : items)
            text << item << "  ";
        return text;
    };
    listText1 = joined (entry.listTexts1);
    listText2 = joined (entry.listTexts2);
    saturationText = entry.saturating ? "Saturating" : "Linear";
    selfResonating = entry.selfResonating;

    // Both icons are drawn around (15, 15) in a box 30 units wide, which the translation below
    // relies on.
    juce::Path saturation;
    if (entry.saturating)
    {
        saturation.startNewSubPath (9.0f, 9.0f);
        saturation.lineTo (9.0f, 15.0f);
        saturation.lineTo (21.0f, 15.0f);
        saturation.lineTo (21.0f, 9.0f);
        saturation.addCentredArc (15.0f, 21.0f, 6.0f, 6.0f, 0.0f, 1.5f * juce::MathConstants<float>::pi,
                                  2.5f * juce::MathConstants<float>::pi, true);
    }
    else
    {
        saturation.startNewSubPath (9.0f, 21.0f);
        saturation.lineTo (15.0f, 9.0f);
        saturation.lineTo (21.0f, 21.0f);
        saturation.startNewSubPath (9.0f, 9.0f);
        saturation.lineTo (9.0f, 15.0f);
        saturation.lineTo (11.4f, 15.0f);
        saturation.startNewSubPath (18.6f, 15.0f);
        saturation.lineTo (21.0f, 15.0f);
        saturation.lineTo (21.0f, 9.0f);
    }
    saturationIcon = strokedOutline (saturation);
    // Has to come after the list titles and texts are set, since they decide how far down the
    // description may run.
    layOutDescription();
    // The icon starts 2 pixels after the measured text, and the next label 32 further on: the box
    // of 30 plus a gap of 2.
    const auto x = saturationArea.getX() + textWidth (saturationText, 12.0f) + 2.0f;
    saturationIcon.applyTransform (juce::AffineTransform::translation (x, saturationArea.getCentreY() - 15.0f));

    const auto w = static_cast<float> (getWidth());
    const auto f = x + 32.0f;
    // The right edge lines up with the name's: at a width of 300 both end at 276 + 8 = 284.
    selfResonatingArea = { f, saturationArea.getY(), static_cast<float> ((int) (w - 24.0f)) + 8.0f - f,
                           saturationArea.getHeight() };

    juce::Path glyph;
    glyph.startNewSubPath (0.5f, 9.5f);
    glyph.lineTo (4.50352f, 9.5f);
    glyph.cubicTo (5.39074f, 9.5f, 6.17191f, 8.9155f, 6.42226f, 8.06433f);
    glyph.lineTo (8.5f, 1.0f);
    glyph.lineTo (10.5777f, 8.06433f);
    glyph.cubicTo (10.8281f, 8.9155f, 11.6093f, 9.5f, 12.4965f, 9.5f);
    glyph.lineTo (16.5f, 9.5f);
    glyph.startNewSubPath (8.5f, 10.5f);
    glyph.lineTo (8.5f, 14.5f);
    glyph.startNewSubPath (6.5f, 12.5f);
    glyph.lineTo (10.5f, 12.5f);
    glyph.addEllipse (0.5f, 0.5f, 16.0f, 16.0f);
    selfResonatingIcon = strokedOutline (glyph);
    // The circle in the glyph is centred on (8.5, 8.5), so moving that point to the box's centre
    // leaves 2 pixels around it. A box starting at x 100 shifts the glyph by 101.5.
    const juce::Rectangle<float> box (f + textWidth (selfResonatingText, 12.0f) + 4.0f, saturationArea.getY(), 20.0f,
                                      20.0f);
    selfResonatingIcon.applyTransform (
        juce::AffineTransform::translation (box.getCentreX() - 8.5f, box.getCentreY() - 8.5f));
}

// Gives the top of the highest line that shows anything. With the first list blank the description
// gains 20 pixels, with both blank 40.
float FilterInfoPane::getDescriptionRoomBottom() const noexcept
{
    const auto shows = [] (const juce::String& title, const juce::String& items)
    { return title.containsNonWhitespaceChars() || items.containsNonWhitespaceChars(); };
    if (shows (listTitle1, listText1))
        return titleArea1.getY();
    if (shows (listTitle2, listText2))
        return titleArea2.getY();
    return saturationArea.getY();
}

void FilterInfoPane::layOutDescription()
{
    // The description runs down to the first line below it that shows anything. The few descriptions
    // that would run into it are set smaller, half a point at a time, rather than overprint the lists.
    descriptionLines.clear();
    if (descriptionWidth <= 0 || descriptionText.isEmpty())
        return;

    const auto room = getDescriptionRoomBottom();
    for (auto height = 12.0f;; height -= 0.5f)
    {
        // addJustifiedText() appends, so the previous try must go first.
        descriptionLines.clear();
        descriptionLines.addJustifiedText (juce::Font (height), descriptionText, (float) descriptionX,
                                           (float) descriptionBaseline, (float) descriptionWidth,
                                           juce::Justification::left, 0.0f);
        // Tries 12, 11.5 and so on down to 9, seven sizes at most. The last is kept even if it
        // does not fit, which also ends the loop.
        if (height <= 9.0f || descriptionLines.getBoundingBox (0, -1, true).getBottom() <= room)
            return;
    }
}

void FilterInfoPane::resized()
{
    colourSlots.refreshAll();
    const auto w = static_cast<float> (getWidth());
    const auto bottom = static_cast<float> (getBottom());

    closeButton.setBounds (juce::roundToInt (w - 15.0f - 14.0f), 4, 14, 14);
    iconArea = { 8.0f, 0.0f, 26.0f, 30.0f };
    categoryArea = { 42.0f, 0.0f, 90.0f, 30.0f };
    nameArea = { 8.0f, 27.0f, w - 24.0f, 30.0f };
    titleArea1 = { 8.0f, bottom - 68.0f, 36.0f, 20.0f };
    listArea1 = { 44.0f, bottom - 68.0f, w - 60.0f, 20.0f };
    titleArea2 = { 8.0f, bottom - 48.0f, 36.0f, 20.0f };
    listArea2 = { 44.0f, bottom - 48.0f, w - 60.0f, 20.0f };
    saturationArea = { 8.0f, bottom - 28.0f, w - 60.0f, 20.0f };
    descriptionX = 8;
    // The baseline of the first line, not its top.
    descriptionBaseline = 69;
    descriptionWidth = static_cast<int> (w - 24.0f);
    // Must follow the areas above, as it places the icons and the description by them.
    showEntry();
    repaint();
}

void FilterInfoPane::paint (juce::Graphics& g)
{
    const auto left = juce::Justification::centredLeft;
    g.setColour (colourSlots[42]);
    g.setFont (12.0f);
    g.drawText (listTitle1, titleArea1, left, true);
    g.drawText (listTitle2, titleArea2, left, true);
    g.drawText (saturationText, saturationArea, left, true);
    if (selfResonating)
        g.drawText (selfResonatingText, selfResonatingArea, left, true);

    g.setFont (14.0f);
    g.drawText (nameText, nameArea, left, true);

    g.setColour (colourSlots[54]);
    g.drawText (categoryText, categoryArea, left, true);
    g.fillPath (iconPath);

    g.setFont (12.0f);
    g.drawText (listText1, listArea1, left, true);
    g.drawText (listText2, listArea2, left, true);
    // The glyphs carry the font size chosen by layOutDescription(); just the colour comes from g.
    descriptionLines.draw (g);

    g.fillPath (saturationIcon);
    if (selfResonating)
        g.fillPath (selfResonatingIcon);
}

void FilterInfoPane::buttonClicked (juce::Button* button)
{
    if (button != &closeButton)
        return;
    if (auto* menu = findParentComponentOfClass<FilterMenu>())
        menu->setOpen (false);
}

//==============================================================================
FilterMenu::FilterMenu (const FilterCatalogue& catalogue, KorParam* selectedTab, KorParam* const* selectedFilter,
                        const FilterOrderMap& orderMap)
    : background (embeddedPicture (Resources::chooserBackground), true, 0.5f),
      grid (catalogue, selectedTab, selectedFilter, orderMap, &hoveredIndex),
      infoPane (catalogue, selectedTab, selectedFilter, orderMap, &hoveredIndex)
{
    setWantsKeyboardFocus (true);
    background.setInterceptsMouseClicks (false, false);
    addAndMakeVisible (background);
    addAndMakeVisible (grid);
    addAndMakeVisible (infoPane);
    // Marks the menu's own surfaces for mouseDown(); the filter buttons mark themselves.
    for (auto* component : std::initializer_list<juce::Component*> { this, &grid, &infoPane })
        component->getProperties().set ("filterMenu", true);
}

void FilterMenu::setOpen (bool shouldBeOpen)
{
    // Set before setBounds(), because resized() runs inside that call and reads it.
    open = shouldBeOpen;
    if (open)
    {
        setBounds (openArea);
        // JUCE expects a component to be on screen when it grabs the focus.
        if (isShowing())
            grabKeyboardFocus();
        if (filtersUI != nullptr)
            filtersUI->setVisible (false);
    }
    else
    {
        if (filtersUI != nullptr)
            filtersUI->setVisible (true);
        // Empty bounds hide the menu without touching its visibility flag, and let clicks reach
        // what was underneath.
        setBounds ({});
    }
}

// Closes the menu on a press whose original component lacks the mark.
void FilterMenu::mouseDown (const juce::MouseEvent& event)
{
    if (event.originalComponent != nullptr && ! event.originalComponent->getProperties().contains ("filterMenu")
        && open)
        setOpen (false);
}

void FilterMenu::resized()
{
    const auto w = getWidth(), h = getHeight();
    background.setBounds (open ? getLocalBounds() : juce::Rectangle<int>());
    // Centres the grid, which is 205 high: a height of 225 gives y = 10.
    const auto y = juce::roundToInt (h * 0.5 - 102.5);
    grid.setBounds (2, y, 741, 205);
    // The grid ends at x 743, so this leaves a gap of 12.
    infoPane.setBounds (755, y, juce::roundToInt (w - 741 - 12), 197);
}
