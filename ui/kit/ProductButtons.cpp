/*
 * Builds vector icons when a button is resized and fills them in paint, so that painting mainly
 * picks a colour. The undo arrows follow change messages from an undo manager, and the title is
 * drawn from an SVG that must be loaded before it is laid out. The lock button takes its state
 * from the parameter: a click asks for a change, the lock listener posts an update, and that
 * update copies the new state for painting.
 */
#include "ui/kit/ProductButtons.h"

#include "ui/kit/Artwork.h"
#include "ui/kit/KorLnF.h"
#include "ui/kit/Outlines.h"

#include <numbers>

namespace
{
constexpr auto pi = std::numbers::pi_v<float>;
} // namespace

//==============================================================================
BypassButton::BypassButton (KorParam& power) : BasicButton (power, false) {}

void BypassButton::resized()
{
    colourSlots.refreshAll();

    // Half the width serves as the centre on both axes, so the symbol sits centrally in a square
    // button. At width 20 the stem runs from y 4.5 to 9 and the arc has radius 5; JUCE measures
    // angles clockwise from the top, so 45 to 315 degrees leaves the gap around the stem.
    const auto c = (float) getWidth() * 0.5f;
    juce::Path symbol;
    symbol.startNewSubPath (c, 0.45f * c);
    symbol.lineTo (c, 0.9f * c);
    symbol.addCentredArc (c, c, c * 0.5f, c * 0.5f, 0.0f, 0.25f * pi, 1.75f * pi, true);
    iconPath = strokedOutline (symbol, 2.0f);
}

void BypassButton::paint (juce::Graphics& g)
{
    const auto over = isMouseOver();
    const auto slot = cachedInt == 1 ? (over ? 2 : 0) : (over ? 3 : 1);
    g.setColour (colourSlots[slot]);
    g.fillPath (iconPath);
}

//==============================================================================
SondrelUndoRedoButton::SondrelUndoRedoButton (const juce::String& name, bool undo) : juce::Button (name), isUndo (undo)
{
    setEnabled (false);
}

void SondrelUndoRedoButton::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    auto* undoManager = dynamic_cast<juce::UndoManager*> (source);
    if (undoManager == nullptr)
        return;

    setEnabled (isUndo ? undoManager->canUndo() : undoManager->canRedo());
    resized();
}

void SondrelUndoRedoButton::resized()
{
    colourSlots.refreshAll();

    iconPath = {};
    // Fetched afresh because the transform below changes the path in place, and fitting again
    // would start from an already scaled copy. The arrow is stretched to the area without keeping
    // its proportions.
    if (auto* lookAndFeel = KorLnF::of (*this))
        iconPath = lookAndFeel->getIcon (isUndo ? 5 : 6);

    const auto area = juce::Rectangle<float> (1.0f, 1.0f, (float) getWidth() - 2.0f, (float) getHeight() - 2.0f);
    if (! iconPath.isEmpty() && ! area.isEmpty())
        iconPath.applyTransform (juce::RectanglePlacement (juce::RectanglePlacement::stretchToFit)
                                     .getTransformToFit (iconPath.getBounds(), area));
    repaint();
}

void SondrelUndoRedoButton::paintButton (juce::Graphics& g, bool highlighted, bool down)
{
    auto colour = colourSlots[55];
    if (isEnabled())
    {
        colour = highlighted ? colourSlots[1] : colourSlots[0];
        if (down)
            colour = colour.darker (0.4f);
    }

    g.setColour (colour);
    g.fillPath (iconPath);
}

//==============================================================================
MulticolorTitleButton::MulticolorTitleButton() : juce::Button ("Sondrel") {}

void MulticolorTitleButton::loadTitleDrawables()
{
    const auto data = Artwork::titleSvg();
    if (data.isEmpty())
        return;

    const auto svg = juce::parseXML (juce::String::fromUTF8 (static_cast<const char*> (data.bytes), (int) data.size));
    if (svg == nullptr)
        return;

    // Two drawables from one SVG, because each carries its own fitting transform.
    normalDrawable = juce::Drawable::createFromSVG (*svg);
    pressedDrawable = juce::Drawable::createFromSVG (*svg);
}

void MulticolorTitleButton::layoutTitle()
{
    // With the margin at 1 the drawing gets a box of 139 by 34 pixels; onlyReduceInSize shrinks a
    // larger wordmark and leaves a smaller one at its own size.
    const auto size = 140.0f - titleMargin;
    const auto height = 35.0f - titleMargin;

    if (normalDrawable != nullptr && pressedDrawable != nullptr && size > 0.0f && height > 0.0f)
    {
        normalDrawable->setTransformToFit ({ 0.0f, 0.0f, size, height }, juce::RectanglePlacement::onlyReduceInSize);
        pressedDrawable->setTransformToFit ({ titleMargin, titleMargin, size, height },
                                            juce::RectanglePlacement::onlyReduceInSize);
    }

    setBounds (312, 56, 140, 35);
}

void MulticolorTitleButton::paintButton (juce::Graphics& g, bool, bool)
{
    if (normalDrawable != nullptr)
        normalDrawable->draw (g, 1.0f);
}

//==============================================================================
CloseButton::CloseButton() : juce::Button ("Close") {}

void CloseButton::resized()
{
    colourSlots.refreshAll();

    const auto w = (float) getWidth();
    juce::Path cross;
    cross.startNewSubPath (inset, inset);
    cross.lineTo (w - inset, w - inset);
    cross.startNewSubPath (w - inset, inset);
    cross.lineTo (inset, w - inset);
    crossPath = strokedOutline (cross, 2.0f);
}

void CloseButton::paintButton (juce::Graphics& g, bool highlighted, bool down)
{
    const auto active = highlighted || down;
    const auto toggleable = isToggleable() || getClickingTogglesState();

    // A toggle that is off uses slot 1 when idle and 0 when active; a plain button, or a toggle
    // that is on, uses 0 and 2.
    if (toggleable && ! getToggleState())
        g.setColour (active ? colourSlots[0] : colourSlots[1]);
    else
        g.setColour (active ? colourSlots[2] : colourSlots[0]);

    g.fillPath (crossPath);
}

//==============================================================================
PresetLockButton::PresetLockButton (KorParam& boundParam) : param (boundParam)
{
    setPaintingIsUnclipped (true);
    setWantsKeyboardFocus (true);
    setRepaintsOnMouseActivity (true);
    setBufferedToImage (true);

    // Registers before reading the state, so that a change between the two lines still triggers an
    // update instead of being missed.
    param.addLockListener (this);
    locked = param.isLocked();
    repaint();
}

PresetLockButton::~PresetLockButton()
{
    // Leaves the listener list first, so that no new update is posted after the pending one has
    // been cancelled.
    param.removeLockListener (this);
    cancelPendingUpdate();
}

void PresetLockButton::mouseDown (const juce::MouseEvent& event)
{
    if (event.mods.isRightButtonDown())
        return;

    param.setLocked (! locked);
}

void PresetLockButton::lockChanged()
{
    triggerAsyncUpdate();
}

void PresetLockButton::handleAsyncUpdate()
{
    // Several changes before this runs collapse into one update, which reads the latest state.
    locked = param.isLocked();
    repaint();
}

juce::String PresetLockButton::getTooltip()
{
    return param.getLabel() + " preset Lock";
}

void PresetLockButton::resized()
{
    colourSlots.refreshAll();
    tints = { colourSlots[7], colourSlots[0] };

    if (getHeight() >= 1)
        buildIcons();
}

void PresetLockButton::buildIcons()
{
    const auto centre = getLocalBounds().toFloat().getCentre();
    const auto cx = centre.x, cy = centre.y;

    juce::Path body;
    body.addRoundedRectangle (cx - 3.0f, cy - 0.5f, 6.0f, 5.0f, 1.0f);

    juce::Path shackle;
    shackle.startNewSubPath (cx + 2.0f, cy - 1.0f);
    shackle.lineTo (cx + 2.0f, cy - 2.0f);
    shackle.addCentredArc (cx, cy - 3.25f, 2.0f, 1.25f, 0.0f, 2.5f * pi, 1.5f * pi, false);

    // The open lock is copied before the last line is added: its shackle ends on the left at cy -
    // 3.25, while the closed one continues down to cy - 1.
    auto open = body;
    open.addPath (shackle);

    auto closed = body;
    shackle.lineTo (cx - 2.0f, cy - 1.0f);
    closed.addPath (shackle);

    icons = { strokedOutline (open, 1.0f), strokedOutline (closed, 1.0f) };
    // The keyhole is added after stroking, so it is a filled dot rather than a ring.
    for (auto& icon : icons)
        icon.addEllipse (cx - 1.0f, cy + 1.0f, 2.0f, 2.0f);

    repaint();
}

void PresetLockButton::paint (juce::Graphics& g)
{
    const auto index = locked ? 1 : 0;
    auto colour = tints[(size_t) index];
    if (isMouseOverOrDragging())
        colour = colour.brighter (0.5f);

    g.setColour (colour);
    g.fillPath (icons[(size_t) index]);
}
