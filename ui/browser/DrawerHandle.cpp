/*
 * Implements a handle that moves one edge of a pane, either by a drag or by a click that toggles
 * it. A press records the target's bounds, a drag turns the distance from the press into a
 * requested coordinate, and moveTo closes the drawer or clamps that coordinate. The result lives
 * in three values that must change together: the open flag, the current position and the size to
 * reopen at. The handle doesn't resize the target itself: the parent's resized() is expected to
 * read getPosition(), so the values are settled before that call. The outlines are built when the
 * handle is resized, and paint only picks between them.
 */
#include "ui/browser/DrawerHandle.h"

// Only the reference to the target is stored here, and its geometry is read later, so the target
// must outlive the handle.
DrawerHandle::DrawerHandle (const juce::String& name, juce::Component& targetToMove, DrawerKind kindOfEdge)
    : target (targetToMove), kind (kindOfEdge)
{
    setName (name);
    // paint() draws a different shape under the mouse, so the handle has to repaint when the mouse
    // enters or leaves.
    setRepaintsOnMouseActivity (true);
}

int DrawerHandle::parentWidth() const
{
    if (auto* parent = getParentComponent())
        return parent->getWidth();

    // Without a parent the width of all displays together stands in, so a closed right panel still
    // gets an edge at the far right.
    return juce::Desktop::getInstance().getDisplays().getTotalBounds (true).getWidth();
}

int DrawerHandle::closedPosition() const
{
    switch (kind)
    {
        // The closed browser keeps a strip of closeThreshold pixels: with its bottom at 600 the
        // top edge rests at 590. The side panels close completely.
        case DrawerKind::browserTop: return target.getBottom() - closeThreshold;
        case DrawerKind::leftPanel: return 0;
        case DrawerKind::rightPanel: return parentWidth();
    }

    return 0;
}

// Gives a value in the same terms as openPosition, so closeAt in moveTo can store it directly.
int DrawerHandle::startGeometry() const
{
    switch (kind)
    {
        case DrawerKind::browserTop: return startBounds.getY();
        case DrawerKind::leftPanel: return startBounds.getWidth();
        case DrawerKind::rightPanel: return startBounds.getX();
    }

    return 0;
}

int DrawerHandle::getPosition() const
{
    // The closed side is worked out afresh on each call. If the right panel was closed in a parent
    // 800 wide that has since grown to 1000, this gives 1000, while the stored position still says
    // 800.
    return open ? position : closedPosition();
}

void DrawerHandle::setState (int newOpenPosition, bool shouldBeOpen)
{
    // Kept even when the drawer starts closed, since a later setOpen (true) moves the edge to it.
    openPosition = newOpenPosition;
    open = shouldBeOpen;
    position = open ? openPosition : closedPosition();
}

void DrawerHandle::setOpen (bool shouldBeOpen, bool notify)
{
    if (shouldBeOpen)
    {
        open = true;
        position = openPosition;
    }
    else
    {
        // A closed drawer keeps the size it had when it was last open.
        if (open)
        {
            switch (kind)
            {
                // The target must be read before the parent lays out below, because that layout
                // may already give it its closed size.
                case DrawerKind::browserTop: openPosition = target.getY(); break;
                case DrawerKind::leftPanel: openPosition = target.getWidth(); break;
                case DrawerKind::rightPanel: openPosition = target.getX(); break;
            }
        }

        open = false;
        position = closedPosition();
    }

    if (notify)
    {
        if (auto* parent = getParentComponent())
            parent->resized();

        moved.triggerAsyncUpdate();
    }
}

void DrawerHandle::moveTo (int requested)
{
    // A request for the current coordinate changes nothing, so it causes no layout and no
    // notification.
    if (requested == position)
        return;

    // Closing by a drag remembers the size at the press, unless the drawer was already closed then: a nudge
    // of a closed drawer keeps the size it will open to.
    const auto closeAt = [this] (int closedEdge)
    {
        // While the drag shrinks the pane, openPosition follows it down. Going back to the value
        // at the press undoes that: a left panel 180 wide, dragged through 40 to 8, closes and
        // later reopens at 180, not 40.
        if (openAtMouseDown)
            openPosition = startGeometry();

        open = false;
        position = closedEdge;
    };

    switch (kind)
    {
        case DrawerKind::browserTop:
        {
            const auto bottom = target.getBottom();
            // With the bottom at 600, a request of 590 or more closes to 590, and a request of 200
            // is held at 300, the tallest the browser may be.
            if (requested >= bottom - closeThreshold)
                closeAt (bottom - closeThreshold);
            else
            {
                open = true;
                position = openPosition = std::max (requested, bottom - maxOpenSize);
            }
            break;
        }
        case DrawerKind::leftPanel:
            // The position is a width here: 10 closes the panel, 11 opens it 11 wide, and 450 is
            // held at 300.
            if (requested <= closeThreshold)
                closeAt (0);
            else
            {
                open = true;
                position = openPosition = std::min (requested, maxOpenSize);
            }
            break;
        case DrawerKind::rightPanel:
        {
            const auto pw = parentWidth();
            // Mirrored from the left panel, as the position is an x. In a parent 1000 wide, 990
            // closes to 1000, while 650 is held at 700, which leaves the panel 300 wide.
            if (requested >= pw - closeThreshold)
                closeAt (pw);
            else
            {
                open = true;
                position = openPosition = std::clamp (requested, pw - maxOpenSize, pw);
            }
            break;
        }
    }

    // The flag and position must be final by now, since a parent that lays out with getPosition()
    // would otherwise use the old edge.
    if (auto* parent = getParentComponent())
        parent->resized();

    moved.triggerAsyncUpdate();
}

// Until this is called the grip has a fully transparent default colour, so the resting tab shows
// no grip lines.
void DrawerHandle::setColours (juce::Colour fill, juce::Colour arrow, juce::Colour grip)
{
    fillColour = fill;
    arrowColour = arrow;
    gripColour = grip;
    repaint();
}

//==============================================================================
void DrawerHandle::mouseDown (const juce::MouseEvent&)
{
    // The whole drag is measured from these bounds, because the target's own bounds change as the
    // drag goes on.
    startBounds = target.getBounds();
    openAtMouseDown = open;
    lastDelta = 0;
}

void DrawerHandle::mouseDrag (const juce::MouseEvent& event)
{
    const auto offset = event.getOffsetFromDragStart();
    const auto distance = kind == DrawerKind::browserTop ? offset.y : offset.x;

    // Only movement along the handle's own axis counts. Sliding sideways on the browser's top edge
    // leaves the distance as it was and triggers no layout.
    if (distance == lastDelta)
        return;

    lastDelta = distance;

    switch (kind)
    {
        // The distance is the total since the press, so it is added to the starting value and not
        // to the current one. A left panel 180 wide at the press, dragged 30 to the right, asks
        // for 210.
        case DrawerKind::browserTop: moveTo (startBounds.getY() + distance); break;
        case DrawerKind::leftPanel: moveTo (startBounds.getWidth() + distance); break;
        case DrawerKind::rightPanel: moveTo (startBounds.getX() + distance); break;
    }
}

void DrawerHandle::mouseUp (const juce::MouseEvent& event)
{
    // A press without a drag is a click and toggles the drawer. After a real drag moveTo has
    // already set the state, and toggling here would reverse it.
    if (! event.mouseWasDraggedSinceMouseDown())
        setOpen (! open, true);
}

void DrawerHandle::mouseEnter (const juce::MouseEvent&)
{
    setMouseCursor (juce::MouseCursor::DraggingHandCursor);
}

void DrawerHandle::mouseExit (const juce::MouseEvent&)
{
    setMouseCursor (juce::MouseCursor::NormalCursor);
}

//==============================================================================
void DrawerHandle::resized()
{
    updateShapes();
}

void DrawerHandle::updateShapes()
{
    const auto w = (float) getWidth();
    const auto h = (float) getHeight();
    const auto cx = w / 2.0f;
    const auto cy = h / 2.0f;

    const auto triangle = [] (juce::Point<float> a, juce::Point<float> b, juce::Point<float> c)
    {
        juce::Path arrow;
        arrow.addTriangle (a, b, c);
        return arrow.createPathWithRoundedCorners (2.0f);
    };

    const auto addSegment = [] (juce::Path& path, float x1, float y1, float x2, float y2)
    {
        path.startNewSubPath (x1, y1);
        path.lineTo (x2, y2);
    };

    juce::Path grip;
    // These paths are members and drawing calls append to them, so without clearing, each resize
    // would add another outline to the old one.
    fullShape.clear();
    restShape.clear();

    switch (kind)
    {
        case DrawerKind::browserTop:
        {
            // The resting tab reaches one pixel past the middle: at a height of 16, r is 9, while
            // the hover shape uses all 16.
            const auto r = cy + 1.0f;
            restShape.startNewSubPath (cx - 20, 0);
            restShape.quadraticTo (cx - 20, r, cx - 20 + r, r);
            restShape.lineTo (cx + 20 - r, r);
            restShape.quadraticTo (cx + 20, r, cx + 20, 0);
            restShape.closeSubPath();

            fullShape.startNewSubPath (cx - 20, 0);
            fullShape.lineTo (cx - 20, r);
            fullShape.quadraticTo (cx - 20, h, cx - 20 + r, h);
            fullShape.lineTo (cx + 20 - r, h);
            fullShape.quadraticTo (cx + 20, h, cx + 20, r);
            fullShape.lineTo (cx + 20, 0);
            fullShape.closeSubPath();

            // Both open states share one downward arrow here, unlike the side panels, whose arrows
            // turn round.
            arrowShapes[0] = arrowShapes[1] = triangle ({ cx - 5, h / 4 }, { cx + 5, h / 4 }, { cx, 3 * h / 4 });

            for (auto y : { 2.5f, 4.5f, 6.5f })
                addSegment (grip, cx - 4.5f, y, cx + 4.5f, y);
            break;
        }
        case DrawerKind::leftPanel:
        {
            const auto r = cx + 1.0f;
            restShape.startNewSubPath (0, cy - 20);
            restShape.quadraticTo (r, cy - 20, r, cy - 20 + r);
            restShape.lineTo (r, cy + 20 - r);
            restShape.quadraticTo (r, cy + 20, 0, cy + 20);
            restShape.closeSubPath();

            fullShape.startNewSubPath (0, cy - 20);
            fullShape.lineTo (r, cy - 20);
            fullShape.quadraticTo (w, cy - 20, w, cy - 20 + r);
            fullShape.lineTo (w, cy + 20 - r);
            fullShape.quadraticTo (w, cy + 20, r, cy + 20);
            fullShape.lineTo (0, cy + 20);
            fullShape.closeSubPath();

            // Index 0 is the closed state and points right, the way the panel will open; index 1
            // points left, the way it will close.
            arrowShapes[0] = triangle ({ w / 4, cy - 5 }, { w / 4, cy + 5 }, { 3 * w / 4, cy });
            arrowShapes[1] = triangle ({ 3 * w / 4, cy + 5 }, { 3 * w / 4, cy - 5 }, { w / 4, cy });

            for (auto x : { 2.5f, 4.5f, 6.5f })
                addSegment (grip, x, cy - 4.5f, x, cy + 4.5f);
            break;
        }
        case DrawerKind::rightPanel:
        {
            // This tab grows from the right border, so r is an x measured from the left: at a
            // width of 16 it is 7, which again makes the resting tab 9 wide.
            const auto r = cx - 1.0f;
            restShape.startNewSubPath (w, cy - 20);
            restShape.quadraticTo (r, cy - 20, r, cy - 20 + r);
            restShape.lineTo (r, cy + 20 - r);
            restShape.quadraticTo (r, cy + 20, w, cy + 20);
            restShape.closeSubPath();

            fullShape.startNewSubPath (w, cy - 20);
            fullShape.lineTo (r, cy - 20);
            fullShape.quadraticTo (0, cy - 20, 0, cy - 20 + r);
            fullShape.lineTo (0, cy + 20 - r);
            fullShape.quadraticTo (0, cy + 20, r, cy + 20);
            fullShape.lineTo (w, cy + 20);
            fullShape.closeSubPath();

            arrowShapes[0] = triangle ({ 3 * w / 4, cy + 5 }, { 3 * w / 4, cy - 5 }, { w / 4, cy });
            arrowShapes[1] = triangle ({ w / 4, cy - 5 }, { w / 4, cy + 5 }, { 3 * w / 4, cy });

            // These mirror the left panel's lines: at a width of 16 they lie at 9.5, 11.5 and
            // 13.5, as far from the right border as 6.5, 4.5 and 2.5 are from the left.
            for (auto x : { cx + 1.5f, cx + 3.5f, cx + 5.5f })
                addSegment (grip, x, cy - 4.0f, x, cy + 4.0f);
            break;
        }
    }

    gripShape.clear();
    // The grip lines have no area of their own, so they are turned into outlines that paint() can
    // fill.
    gripStroke.createStrokedPath (gripShape, grip);
}

void DrawerHandle::paint (juce::Graphics& g)
{
    // Dragging counts as well as hovering, so the full tab stays visible when the pointer runs
    // ahead of the handle during a drag.
    if (isMouseOverOrDragging())
    {
        g.setColour (fillColour);
        g.fillPath (fullShape);
        g.setColour (arrowColour);
        g.fillPath (arrowShapes[open ? 1 : 0]);
    }
    else
    {
        g.setColour (fillColour);
        g.fillPath (restShape);
        g.setColour (gripColour);
        g.fillPath (gripShape);
    }
}
