/*
 * Runs one modulation slot: its header, the panel of the chosen kind, the kind popup and the
 * buttons around them. A watcher on the type parameter builds a new panel through
 * createModulatorUI(), and one on the power parameter runs resized(), where the parts of a slot
 * that is off get empty bounds. A click or the expand button writes the slot's index to the
 * expanded-slot parameter. A header dropped from another slot is passed on to the enclosing
 * ModulationUiBase, which copies or swaps the two.
 */
#include "ui/modulation/ModulationSlot.h"

#include "ui/modulation/ExpandingModUI.h"

namespace Modulation
{
namespace
{
juce::Rectangle<int> toInt (juce::Rectangle<float> r)
{
    // Each value to the nearest whole number, halves to even.
    const auto even = [] (float v) { return (int) std::nearbyint (v); };
    return { even (r.getX()), even (r.getY()), std::max (0, even (r.getWidth())), std::max (0, even (r.getHeight())) };
}
} // namespace

void ModUIContainer::resized()
{
    // The panel is hidden by empty bounds and not by its visible flag, so showing it again takes
    // just another layout.
    if (content != nullptr)
        content->setBounds (contentHidden ? juce::Rectangle<int>() : getLocalBounds());
}

void ModUIContainer::setContent (std::unique_ptr<juce::Component> newContent)
{
    // This destroys the previous panel, and a null pointer leaves the container empty.
    content = std::move (newContent);
    if (content != nullptr)
    {
        addAndMakeVisible (*content);
        // contentHidden outlives a change of panel, so one that is made while the popup is open
        // starts out hidden.
        resized();
        // A click on an empty part of a panel reaches the pillar.
        content->setInterceptsMouseClicks (false, true);
    }
}

void ModUIContainer::setContentHidden (bool hidden)
{
    // With hideWhilePopup off, the panel keeps its bounds under the open popup.
    const auto wanted = hidden && hideWhilePopup;
    if (wanted == contentHidden)
        return;
    contentHidden = wanted;
    resized();
}

//==============================================================================
SlotExpandButton::SlotExpandButton (int index)
    : juce::Button ("Expand modulator " + juce::String (index)),
      KorSkinElement<ModSlotSkin> (static_cast<juce::Component&> (*this)),
      slotIndex (index)
{
}

void SlotExpandButton::skinAvailable()
{
    const auto c = skin->secondColour (slotIndex);
    hoverGradient = juce::ColourGradient (juce::Colours::transparentBlack, 0.0f, 0.0f, c.withAlpha ((juce::uint8) 0x26),
                                          0.0f, (float) getHeight(), false);
    normalColour = c.withAlpha ((juce::uint8) 0xbf);
    overColour = c;
    // 255 - (255 - v) * 5 / 7 with the result truncated: the subtracted share is rounded up.
    const auto lift = [] (juce::uint8 v) { return (juce::uint8) (255 - ((255 - v) * 5 + 6) / 7); };
    // A channel at 100 becomes 144, and one at 255 stays as it is.
    downColour = juce::Colour (lift (c.getRed()), lift (c.getGreen()), lift (c.getBlue()), c.getAlpha());
    repaint();
}

void SlotExpandButton::resized()
{
    const auto w = (float) getWidth();
    const auto h = (float) getHeight();
    background.clear();
    background.addRoundedRectangle (0.0f, 0.0f, w, h, 4.0f, 4.0f, false, false, true, true);

    juce::Path path;
    // The dots follow the width, with their centres at the middle and 6 pixels to either side. The
    // arrows below have fixed coordinates, mirrored about x = 49, the middle of a 98-pixel button.
    for (const auto dx : { -1.0f, 5.0f, -7.0f })
        path.addEllipse (w / 2.0f + dx, h - 11.0f, 2.0f, 2.0f);
    path.addTriangle (60.0f, 9.5f, 64.0f, 12.0f, 60.0f, 14.5f);
    path.addTriangle (38.0f, 9.5f, 34.0f, 12.0f, 38.0f, 14.5f);
    icon = path.createPathWithRoundedCorners (1.0f);
    // The hover gradient spans the height, so it has to be built again for a new size. Before the
    // skin has arrived there is no colour to build it from.
    if (skin != nullptr)
        skinAvailable();
}

void SlotExpandButton::paintButton (juce::Graphics& g, bool highlighted, bool down)
{
    if (highlighted)
    {
        g.setGradientFill (hoverGradient);
        g.fillPath (background);
    }
    g.setColour (down ? downColour : highlighted ? overColour : normalColour);
    g.fillPath (icon);
}

//==============================================================================
SlotBase::SlotBase (int index, std::array<KorParam*, 8> powers, KorParam& type, ModulationSlotColours& slotColours,
                    std::array<juce::String, 8>& names, ModulationHighlighter& highlighterToUse)
    : KorSkinElement<ModSlotSkin> (static_cast<juce::Component&> (*this)),
      slotCount ((int) names.size()),
      slotIndex (index),
      highlighter (highlighterToUse),
      powerParameters (powers),
      ownPower (powers[(size_t) index]),
      typeParameter (&type),
      popup (type, ownPower, kinds, slotColours, index),
      menu (type, ownPower, kinds, slotColours, index),
      colours (slotColours),
      currentKind ((int) std::floor (type.plain() + 0.5)),
      slotNames (names),
      powerWatcher (&ownPower->plainSource(), [this] { resized(); }),
      typeWatcher (&typeParameter->plainSource(), [this] { rebuildModulatorUI(); })
{
    // No panel is built here: from a base constructor, a call to createModulatorUI() wouldn't
    // reach the derived class. rebuildModulatorUI() has to run once the object is complete.
    addAndMakeVisible (menu);
    addAndMakeVisible (container);
    // Hovering the slot or anything inside it lights the amount buttons that it drives.
    addMouseListener (&highlighter, true);
    addAndMakeVisible (popup);
    popup.setAlwaysOnTop (true);
}

SlotBase::~SlotBase()
{
    // The highlighter is held by reference and must outlive the slot. It has to let go of the
    // button before the slot's members are destroyed.
    if (crossMod != nullptr)
        highlighter.removeButton (crossMod.get());
    removeMouseListener (&highlighter);
}

void SlotBase::rebuildModulatorUI()
{
    currentKind = (int) std::floor (typeParameter->plain() + 0.5);
    // An index outside the kinds leaves the old panel and the old name in place.
    if (currentKind < 0 || currentKind >= (int) kinds.size())
        return;

    if (auto panel = createModulatorUI())
        container.setContent (std::move (panel));
    else
        container.setContent (nullptr);
    // The array is shared by reference, so whoever else holds it sees the new name.
    slotNames[(size_t) slotIndex] = kinds[(size_t) currentKind]->getShortName();
}

void SlotBase::resized()
{
    // A plain layout, which ExpandingPillarSlot replaces in full without calling it.
    menu.setBounds (5, 5, 120, 22);
    container.setBounds (isOn() ? juce::Rectangle<int> (8, 22, getWidth() - 16, getHeight() - 22)
                                : juce::Rectangle<int>());
    if (crossMod != nullptr)
        crossMod->setBounds (isOn() ? juce::Rectangle<int> (getWidth() - 24, 8, 16, 16) : juce::Rectangle<int>());
}

void SlotBase::setCrossModButton (std::unique_ptr<ModulationButton> button)
{
    // The old button has to be taken out before the move below destroys it. The new one must not
    // be null, as it is used without a check.
    if (crossMod != nullptr)
        highlighter.removeButton (crossMod.get());
    crossMod = std::move (button);
    highlighter.addButton (crossMod.get());
    crossMod->popupOffset = { 0, -233 };
    crossMod->rightAligned = true;
    crossMod->drawBackground = false;
    addAndMakeVisible (*crossMod);
    crossMod->setAlwaysOnTop (true);
    popup.toFront (false); // the open kind popup covers everything in the slot
    // If the skin arrives later, ExpandingPillarSlot::skinAvailable() sets the colour instead.
    if (skin != nullptr)
        crossMod->customColour = skin->slotColour (slotIndex);
    resized();
}

// Gives -1 when the source has been deleted during the drag or doesn't carry the property, and
// both callers treat that as no slot.
int SlotBase::sourceIndexOf (const SourceDetails& details)
{
    if (details.sourceComponent == nullptr)
        return -1;
    return (int) details.sourceComponent->getProperties().getWithDefault ("slotIndex", -1);
}

bool SlotBase::isInterestedInDragSource (const SourceDetails& details)
{
    if (details.description.toString() != "modSlot")
        return false;
    const auto source = sourceIndexOf (details);
    // A slot refuses its own header, as there would be nothing to swap or copy.
    return source >= 0 && source != slotIndex;
}

void SlotBase::itemDragEnter (const SourceDetails&)
{
    dragOver = true;
    repaint();
}

void SlotBase::itemDragExit (const SourceDetails&)
{
    dragOver = false;
    repaint();
}

void SlotBase::itemDropped (const SourceDetails& details)
{
    const auto source = sourceIndexOf (details);
    if (source >= 0 && source != slotIndex)
        if (auto* row = findParentComponentOfClass<ModulationUiBase>())
        {
            // Alt is read at the moment of the drop, so it can still be pressed or released during
            // the drag.
            if (juce::ModifierKeys::currentModifiers.isAltDown())
                row->copySlot (source, slotIndex);
            else
                row->swapSlots (source, slotIndex);
        }
    // JUCE sends the drop in place of itemDragExit(), so the highlight has to be cleared here too.
    dragOver = false;
    repaint();
}

//==============================================================================
ExpandingPillarSlot::ExpandingPillarSlot (int index, std::array<KorParam*, 8> powers, KorParam& type,
                                          ModulationSlotColours& slotColours, std::array<juce::String, 8>& names,
                                          ModulationHighlighter& highlighterToUse, KorParam* expandedParameter)
    : SlotBase (index, powers, type, slotColours, names, highlighterToUse),
      expandButton (index),
      expandedSlotParameter (expandedParameter)
{
    getProperties().set ("slot", index);
    // Clicks on the bare container fall through to mouseDown(), which asks for this slot to be
    // expanded.
    container.setInterceptsMouseClicks (false, true);
    addAndMakeVisible (expandButton);
    expandButton.addListener (this);
}

ExpandingPillarSlot::~ExpandingPillarSlot()
{
    expandButton.removeListener (this);
}

std::unique_ptr<juce::Component> ExpandingPillarSlot::createModulatorUI()
{
    // Indexes without a check and relies on rebuildModulatorUI() having tested currentKind just
    // before.
    auto& kind = *kinds[(size_t) currentKind];
    return expanded ? kind.createExpandedUI() : kind.createCompactUI();
}

void ExpandingPillarSlot::mouseDown (const juce::MouseEvent&)
{
    // Writes the parameter and leaves the expanded flag alone, so the layout doesn't change in
    // this method. The parameter must not be null.
    expandedSlotParameter->setPlainValueAsGesture ((float) slotIndex);
}

void ExpandingPillarSlot::buttonClicked (juce::Button*)
{
    expandedSlotParameter->setPlainValueAsGesture ((float) slotIndex);
}

void ExpandingPillarSlot::skinAvailable()
{
    const auto c = skin->slotColour (slotIndex);
    dragOverFill = c.withAlpha ((juce::uint8) 0x0a);
    dragOverOutline = c.withAlpha ((juce::uint8) 0xbf);
    if (crossMod != nullptr)
    {
        crossMod->customColour = c;
        crossMod->repaint();
    }
    repaint();
}

void ExpandingPillarSlot::resized()
{
    const auto w = (float) getWidth();
    const auto h = (float) getHeight();
    fullBounds = { 0.0f, 0.0f, w, h };
    // Clamped, as a slot without a size would otherwise get a width and height of -2.
    innerBounds = { 1.0f, 1.0f, std::max (w - 2.0f, 0.0f), std::max (h - 2.0f, 0.0f) };

    const auto first = slotIndex == 0;
    const auto last = slotIndex == slotCount - 1;
    framePath.clear();
    // The slots form one strip: the first is rounded on its left side, the last on its right, and
    // those between keep square outer corners.
    framePath.addRoundedRectangle (0.0f, 0.0f, w, h, 4.0f, 4.0f, first, last, first, last);
    // Even-odd filling cuts the inner rectangle out of the outer one and leaves a 1-pixel border.
    // Non-zero winding would fill the whole slot.
    framePath.setUsingNonZeroWinding (false);
    framePath.addRoundedRectangle (innerBounds, 4.0f);

    backgroundPath.clear();
    backgroundPath.addRoundedRectangle (innerBounds, 4.0f);

    juce::Path outline;
    // The half-pixel inset keeps the 1-pixel stroke inside innerBounds.
    outline.addRoundedRectangle (innerBounds.getX() + 0.5f, innerBounds.getY() + 0.5f,
                                 std::max (innerBounds.getWidth() - 1.0f, 0.0f),
                                 std::max (innerBounds.getHeight() - 1.0f, 0.0f), 4.0f);
    outlinePath.clear();
    juce::PathStrokeType (1.0f, juce::PathStrokeType::mitered, juce::PathStrokeType::butt)
        .createStrokedPath (outlinePath, outline);

    headerBounds = { innerBounds.getX(), innerBounds.getY() + 4.0f, innerBounds.getWidth(), 22.0f };
    menu.setBounds (toInt (headerBounds));
    footBounds = { innerBounds.getX(), innerBounds.getBottom() - 22.0f, innerBounds.getWidth(), 22.0f };
    // An expanded slot has no expand button and uses its space. At a height of 200 the header ends
    // at 27, and the content runs to 177 when compact or to 195 when expanded.
    const auto contentBottom = expanded ? innerBounds.getBottom() - 4.0f : footBounds.getY();
    contentBounds = { headerBounds.getX(), headerBounds.getBottom(), headerBounds.getWidth(),
                      std::max (0.0f, contentBottom - headerBounds.getBottom()) };

    container.setBounds (isOn() ? toInt (contentBounds) : juce::Rectangle<int>());
    expandButton.setBounds (! expanded && isOn() ? toInt (footBounds) : juce::Rectangle<int>());
    if (crossMod != nullptr)
        crossMod->setBounds (isOn() ? juce::Rectangle<int> ((int) (headerBounds.getRight() - 2.0f - 32.0f),
                                                            (int) (headerBounds.getCentreY() - 12.0f), 32, 24)
                                    : juce::Rectangle<int>());

    expandedGradient = juce::ColourGradient (juce::Colour (0x40010101), 0.0f, innerBounds.getY(),
                                             juce::Colour (0x12282d39), 0.0f, innerBounds.getBottom(), false);

    // Set even while the slot is off, so the popup can open there and a choice can switch the slot
    // on.
    popup.targetArea = toInt (contentBounds);
    // Rounding up counts a last row with a single wide cell: 8 kinds give 4 rows, all full, and 9
    // give 5 rows with 4 full.
    popup.rows = ((int) kinds.size() + 1) / 2;
    popup.fullRows = (int) kinds.size() / 2;
    // An open popup follows the slot's new size; a closed one must keep its empty bounds, or it
    // would cover the panel.
    if (popup.shown)
        popup.setBounds (popup.targetArea);
    repaint();
}

void ExpandingPillarSlot::paint (juce::Graphics& g)
{
    if (expanded)
    {
        g.setGradientFill (expandedGradient);
        g.fillPath (backgroundPath);
    }
    // The drop highlight goes over the expanded background, so it shows in both states.
    if (dragOver)
    {
        g.setColour (dragOverFill);
        g.fillPath (backgroundPath);
        g.setColour (dragOverOutline);
        g.fillPath (outlinePath);
    }
    g.setColour (juce::Colour (0x80020203));
    g.fillPath (framePath);
}
} // namespace Modulation
