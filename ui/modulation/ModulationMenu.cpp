/*
 * Draws the header of a modulation slot and the kind chooser that it opens. Both read the same
 * type and power parameters and keep the values they last saw, which update() compares to tell
 * whether anything changed. A choice, a click on the circle or a wheel step writes to the
 * parameters, and the next update() picks the new state up. Opening and closing go through
 * ModulationMenu::setPopupOpen(), which keeps the popup's flag, its bounds and the slot's content
 * in step. Geometry and icons are built in resized(), so both need a size before they can draw.
 */
#include "ui/modulation/ModulationMenu.h"

#include "ui/kit/HostWindow.h"
#include "ui/modulation/ExpandingModUI.h"
#include "ui/modulation/ModulationSlot.h"

namespace
{
constexpr int offColourSlot = 55;      // 0x990A002
constexpr int offHoverColourSlot = 54; // 0x990A001

// Halves go up: 2.5 gives 3 and 2.4 gives 2. The result isn't clamped, so code that indexes the
// kinds with it has to check the range first.
int roundedKind (const KorParam& param)
{
    return (int) std::floor (param.plain() + 0.5);
}

juce::ColourGradient vertical (juce::Colour top, juce::Colour bottom, float height)
{
    return juce::ColourGradient (top, 0.0f, 0.0f, bottom, 0.0f, height, false);
}
} // namespace

//==============================================================================
ModulationMenuPopup::ModulationMenuPopup (KorParam& typeParam, KorParam* powerParam, const ModulatorKinds& slotKinds,
                                          ModulationSlotColours& slotColours, int slot)
    : type (typeParam), power (powerParam), kinds (slotKinds), colours (slotColours), slotIndex (slot)
{
    setWantsKeyboardFocus (true);
    setRepaintsOnMouseActivity (true);
    // The forced first pass fetches the kind. No cells exist yet, so the outline stays empty until
    // resized() has made them.
    update (true);
}

bool ModulationMenuPopup::update (bool force)
{
    const auto kind = roundedKind (type);
    if (! force && kind == selectedKind)
        return false;
    const auto changed = kind != selectedKind;
    selectedKind = kind;
    if (changed)
        rebuildSelectionOutline();
    return true;
}

void ModulationMenuPopup::rebuildSelectionOutline()
{
    selectionOutline.clear();
    // An empty outline draws nothing, which covers an index without a cell, a popup not yet laid
    // out and a closed one without height.
    if (selectedKind < 0 || selectedKind >= (int) cells.size() || getHeight() < 1)
        return;
    juce::Path cell;
    cell.addRoundedRectangle (cells[(size_t) selectedKind], 5.0f);
    juce::PathStrokeType (1.0f, juce::PathStrokeType::mitered, juce::PathStrokeType::butt)
        .createStrokedPath (selectionOutline, cell);
}

void ModulationMenuPopup::resized()
{
    const auto w = (float) getWidth();
    const auto h = (float) getHeight();
    // Closing the popup gives it empty bounds and ends here; the old cells and icons stay until it
    // opens again.
    if (h <= 0.0f)
        return;

    // The gradients run over the popup's full height and not over one cell, so a cell's tint
    // depends on its row.
    const auto& entry = colours.slots[(size_t) slotIndex];
    const auto a = entry.gradientTop[0], b = entry.gradientBottom[0], c = entry.gradientBottom[1];
    outlineFill = vertical (a, b, h);
    iconStrokeFill = vertical (a.withAlpha ((juce::uint8) 0x80), b.withAlpha ((juce::uint8) 0x80), h);
    dimFill = vertical (c.withAlpha ((juce::uint8) 0x99), c.withAlpha ((juce::uint8) 0x99), h);
    brightFill = vertical (a, b, h);
    cellFill = vertical (a.withAlpha ((juce::uint8) 0x09), b.withAlpha ((juce::uint8) 0x09), h);
    highlightFill = vertical (a.withAlpha ((juce::uint8) 0x12), b.withAlpha ((juce::uint8) 0x12), h);

    // Margins and gaps are 5 pixels. A width of 115 gives columns 50 wide at x 5 and 60; a height
    // of 125 with 4 rows gives cells 25 high at y 5, 35, 65 and 95.
    const auto cellW = (w - 15.0f) / 2.0f;
    const auto cellH = (h - (float) rows * 5.0f - 5.0f) / (float) rows;
    cells.clear();
    for (int i = 0; i < fullRows; ++i)
    {
        const auto y = (float) i * (cellH + 5.0f) + 5.0f;
        cells.push_back ({ 5.0f, y, cellW, cellH });
        cells.push_back ({ cellW + 10.0f, y, cellW, cellH });
    }
    // An odd number of kinds leaves one over, which gets a cell across both columns: 7 kinds make
    // 3 full rows and a fourth with the wide cell.
    if (rows != fullRows)
        cells.push_back ({ 5.0f, (float) fullRows * (cellH + 5.0f) + 5.0f, 2.0f * cellW + 5.0f, cellH });

    icons.clear();
    for (size_t i = 0; i < kinds.size(); ++i)
    {
        // A kind without a cell still gets an entry, made from an empty rectangle, so an index
        // means the same kind in both lists.
        const auto cell = i < cells.size() ? cells[i] : juce::Rectangle<float>();
        icons.push_back (kinds[i]->createIconPaths ({ cell.getX() + 8.0f, cell.getCentreY() - 8.0f, 16.0f, 16.0f }));
    }
    rebuildSelectionOutline();
}

void ModulationMenuPopup::paint (juce::Graphics& g)
{
    g.setFont (juce::Font (13.0f));
    for (size_t i = 0; i < kinds.size() && i < cells.size(); ++i)
    {
        const auto cell = cells[i];
        const auto lit = (int) i == hoverIndex || (int) i == selectedKind;
        g.setGradientFill (cellFill);
        g.fillRoundedRectangle (cell, 5.0f);

        g.setGradientFill (lit ? brightFill : dimFill);
        g.drawText (kinds[i]->getName(), cell.withTrimmedLeft (30.0f), juce::Justification::centredLeft, true);
        // The second path, if there is one, is stroked beneath the filled first one. That changes
        // the current fill, so the text's gradient has to be set again for the first path.
        if (icons[i].size() > 1)
        {
            g.setGradientFill (iconStrokeFill);
            g.strokePath (icons[i][1], { 1.0f, juce::PathStrokeType::mitered, juce::PathStrokeType::rounded });
            g.setGradientFill (lit ? brightFill : dimFill);
        }
        if (! icons[i].empty())
            g.fillPath (icons[i][0]);

        if (lit)
        {
            g.setGradientFill (highlightFill);
            g.fillRoundedRectangle (cell, 5.0f);
        }
    }
    g.setGradientFill (outlineFill);
    g.fillPath (selectionOutline);
}

int ModulationMenuPopup::cellAt (juce::Point<float> position) const
{
    // Growing the cells by 5 pixels closes the gaps between them. Neighbours overlap there and the
    // lower index wins: with columns at 5 to 55 and 60 to 110, x = 57 picks the left one.
    for (size_t i = 0; i < cells.size(); ++i)
        if (cells[i].expanded (5.0f).contains (position))
            return (int) i;
    return -1;
}

void ModulationMenuPopup::mouseMove (const juce::MouseEvent& event)
{
    hoverIndex = cellAt (event.position);
    repaint();
}

void ModulationMenuPopup::mouseExit (const juce::MouseEvent&)
{
    hoverIndex = -1;
}

void ModulationMenuPopup::mouseDown (const juce::MouseEvent& event)
{
    // Worked out again from the press itself, so the choice doesn't depend on an earlier move
    // event.
    hoverIndex = cellAt (event.position);
    if (hoverIndex >= 0 && hoverIndex < (int) kinds.size())
    {
        type.setPlainValueAsGesture ((float) hoverIndex);
        if (power != nullptr)
            power->setPlainValueAsGesture (1.0f);
    }
    // A press that hits no kind still closes the popup and leaves the parameters as they were.
    close();
}

void ModulationMenuPopup::focusLost (FocusChangeType cause)
{
    // The host's window took the X focus for a click in ours: not a click elsewhere.
    if (cause == focusChangedByMouseClick && takeFocusBackFromTheHost (*this))
        return;
    close();
}

// Goes through the header because popupOpen lives there and the slot's content has to come back as
// well. Calling it on a closed popup does nothing.
void ModulationMenuPopup::close()
{
    if (auto* slot = findParentComponentOfClass<Modulation::SlotBase>())
        slot->getMenu().setPopupOpen (false);
}

//==============================================================================
ModulationMenu::ModulationMenu (KorParam& typeParam, KorParam* powerParam, const ModulatorKinds& slotKinds,
                                ModulationSlotColours& slotColours, int slot)
    : type (typeParam), power (powerParam), kinds (slotKinds), colours (slotColours), slotIndex (slot)
{
    // SlotBase::sourceIndexOf() reads this property from the dragged component to learn which slot
    // is being carried, so the name must match there.
    getProperties().set ("slotIndex", slotIndex);
    update (true);
    const auto steps = std::max (2, type.getNumSteps());
    wheel.setStepped (1, 1, steps);
}

bool ModulationMenu::update (bool force)
{
    const auto kind = roundedKind (type);
    // Without a power parameter the header shows "OFF" and the wheel has no effect.
    const auto on = power != nullptr && power->plain() > 0.5;
    if (! force && kind == currentKind && on == powered)
        return false;
    currentKind = kind;
    powered = on;
    return true;
}

void ModulationMenu::resized()
{
    const auto h = (float) getHeight();
    if (h <= 0.0f)
        return;

    colourSlots.refreshAll();
    // Marks where the name part begins. At a height of 22 the circle is drawn from x 5 to 19, and
    // a pointer up to x = 20 counts as being on it.
    circleExtent = getHeight() - 2;

    circle.clear();
    circle.addEllipse (5.0f, (h - 14.0f) / 2.0f, 14.0f, 14.0f);
    ring.clear();
    juce::PathStrokeType (1.0f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded)
        .createStrokedPath (ring, circle);

    numberText = juce::String (slotIndex + 1);

    juce::Path symbol;
    // The arc leaves 80 degrees open at the top, where the upright stroke comes in. Its centre at
    // x = 12 is also that of the circle, so the symbol doesn't shift when the power changes.
    symbol.addCentredArc (12.0f, h / 2.0f, 6.0f, 6.0f, 0.0f, juce::degreesToRadians (40.0f),
                          juce::degreesToRadians (320.0f), true);
    symbol.startNewSubPath (12.0f, h / 2.0f - 6.5f);
    symbol.lineTo (12.0f, h / 2.0f - 2.0f);
    powerIcon.clear();
    juce::PathStrokeType (2.0f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded)
        .createStrokedPath (powerIcon, symbol);

    juce::Path triangle;
    triangle.addTriangle (0.0f, 0.0f, 4.0f, 5.0f, 8.0f, 0.0f);
    arrow = triangle.createPathWithRoundedCorners (2.0f);

    const auto& entry = colours.slots[(size_t) slotIndex];
    onColour = entry.gradientTop[0];
    onHoverColour = entry.gradientTop[1];
    offColour = colourSlots[offColourSlot];
    offHoverColour = colourSlots[offHoverColourSlot];
    repaint();
}

juce::String ModulationMenu::currentText() const
{
    if (! powered)
        return "OFF";
    if (currentKind < 0 || currentKind >= (int) kinds.size())
        return {};
    const auto& kind = *kinds[(size_t) currentKind];
    return expanded ? kind.getName() : kind.getShortName();
}

void ModulationMenu::paint (juce::Graphics& g)
{
    const auto font = juce::Font (13.0f);
    g.setFont (font);
    const auto h = getHeight();
    const auto text = currentText();
    const auto nameX = circleExtent + 4;
    const auto arrowX = (float) nameX + font.getStringWidthFloat (text) + 4.0f;

    // Drawn for the drag image, which needs a background of its own away from the slot. The pill
    // ends 4 pixels past the 8-pixel arrow.
    if (dragging)
    {
        g.setColour (juce::Colours::black.withAlpha ((juce::uint8) 0xbf));
        g.fillRoundedRectangle (0.0f, 0.0f, arrowX + 12.0f, (float) h, (float) h / 2.0f);
        g.setColour (onColour);
        g.drawRoundedRectangle (1.0f, 1.0f, arrowX + 10.0f, (float) h - 2.0f, (float) (h - 2) / 2.0f + 1.0f, 1.0f);
    }

    juce::Colour textColour;
    if (powered)
    {
        g.setColour (onColour.withAlpha ((juce::uint8) 0x1f));
        g.fillPath (circle);
        const auto ringColour = hoverPart == 0 ? onHoverColour : onColour;
        g.setColour (ringColour);
        g.fillPath (ring);
        g.drawText (numberText, circle.getBounds(), juce::Justification::centred, false);
        textColour = hoverPart == 1 ? onHoverColour : onColour;
    }
    else
    {
        g.setColour (hoverPart == 0 ? offHoverColour : offColour);
        g.fillPath (powerIcon);
        textColour = hoverPart == 1 ? offHoverColour : offColour;
    }

    // Centred vertically, as the circle and the arrow are.
    g.setColour (textColour);
    g.drawText (text, juce::Rectangle<int> (nameX, 1, getWidth(), h - 1), juce::Justification::centredLeft, true);
    g.fillPath (arrow, juce::AffineTransform::translation (arrowX, 9.0f));
}

void ModulationMenu::mouseMove (const juce::MouseEvent& event)
{
    hoverPart = event.x > circleExtent ? 1 : 0;
    repaint();
}

void ModulationMenu::mouseEnter (const juce::MouseEvent& event)
{
    mouseMove (event);
}

void ModulationMenu::mouseExit (const juce::MouseEvent&)
{
    hoverPart = -1;
    setMouseCursor (juce::MouseCursor::NormalCursor);
    repaint();
}

void ModulationMenu::mouseDown (const juce::MouseEvent&)
{
    repaint();
}

void ModulationMenu::mouseDrag (const juce::MouseEvent& event)
{
    const auto distance = juce::roundToInt (event.position.getDistanceFrom (event.mouseDownPosition));
    // The flag keeps one gesture from starting several drags, and it makes mouseUp() skip the
    // click action afterwards.
    if (distance <= 8 || dragHandler.movedPastThreshold)
        return;
    dragHandler.movedPastThreshold = true;

    if (auto* container = juce::DragAndDropContainer::findParentDragContainerFor (this))
    {
        // Given an empty image, JUCE paints this component into a snapshot during the call, so the
        // flag has to be set before it and cleared after it.
        dragging = true;
        container->startDragging ("modSlot", this, juce::ScaledImage(), false);
        dragging = false;
    }
}

void ModulationMenu::mouseUp (const juce::MouseEvent& event)
{
    const auto distance = juce::roundToInt (event.position.getDistanceFrom (event.mouseDownPosition));
    // Uses the same 8-pixel limit as mouseDrag(), so a press that slips a little still counts as a
    // click.
    if (distance <= 8 && ! dragHandler.movedPastThreshold && ! event.mods.isRightButtonDown())
    {
        if (hoverPart == 0)
        {
            if (power != nullptr)
                power->setPlainValueAsGesture (power->plain() > 0.5 ? 0.0f : 1.0f);
            setPopupOpen (false);
        }
        else
        {
            setPopupOpen (! popupOpen);
        }
    }
    setMouseCursor (juce::MouseCursor::NormalCursor);
}

void ModulationMenu::mouseWheelMove (const juce::MouseEvent& event, const juce::MouseWheelDetails& details)
{
    // While the slot is off the header doesn't show the kind, so the wheel leaves it alone.
    if (power == nullptr || power->plain() <= 0.5)
        return;
    setPopupOpen (false);
    // Over the circle the wheel closes the popup but doesn't step the kind.
    if (hoverPart != 0)
        wheel.wheelMoved (event, details, type, false);
}

void ModulationMenu::modifierKeysChanged (const juce::ModifierKeys& keys)
{
    // Shows what a drop would do: SlotBase::itemDropped() copies with Alt held and swaps without
    // it.
    setMouseCursor (keys.isAltDown() ? juce::MouseCursor::CopyingCursor : juce::MouseCursor::NormalCursor);
}

void ModulationMenu::setPopupOpen (bool open)
{
    if (open == popupOpen)
        return;
    // Set before the calls below, so if one of them leads back here, for instance through the
    // popup's focusLost(), the test above ends that second call.
    popupOpen = open;

    auto* slot = findParentComponentOfClass<Modulation::SlotBase>();
    if (slot == nullptr)
        return;

    // Has to come before targetArea is read below, so that the popup opens in the area of any
    // layout the expansion makes.
    if (open)
        if (auto* row = slot->findParentComponentOfClass<ModulationUiBase>())
            row->expandSlot (slotIndex);

    slot->getContainer().setContentHidden (open);

    auto& popup = slot->getPopup();
    if (popup.shown != open)
    {
        // The slot's resized() places the popup while this flag is set, so it has to change before
        // the bounds do.
        popup.shown = open;
        if (open)
        {
            popup.setBounds (popup.targetArea);
            // JUCE can give the keyboard focus to a component only while it is showing. The popup
            // needs the focus, since losing it is what closes the popup on a click elsewhere.
            if (popup.isShowing())
                popup.grabKeyboardFocus();
        }
        else
        {
            popup.setBounds ({});
        }
    }
}
