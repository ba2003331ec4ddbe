#pragma once

#include "core/util/TypedBroadcaster.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** Which edge a drawer handle moves, and so which way it is dragged. */
enum class DrawerKind
{
    browserTop = 1, ///< the browser's top edge, dragged vertically; the target is the browser
    leftPanel = 2,  ///< the right edge of the left panel; the position is the panel's width
    rightPanel = 3  ///< the left edge of the right panel; the position is the panel's x
};

/** A tab on one edge of a browser pane: dragging it resizes the pane, dragging it into the last few pixels or
    clicking it collapses the pane, and clicking a collapsed one opens it again at its remembered size. */
class DrawerHandle : public juce::Component
{
public:
    DrawerHandle (const juce::String& name, juce::Component& target, DrawerKind kind);

    /** Takes a stored geometry silently: the edge goes to openPosition, or to the closed side. */
    void setState (int openPosition, bool open);

    /** Opens or closes; closing remembers the target's current geometry. With notify the parent lays out and
        `moved` fires. */
    virtual void setOpen (bool open, bool notify);

    /** Puts the edge at a requested coordinate, closing or clamping as the kind says, then lays out the parent
        and fires `moved`. */
    void moveTo (int requested);

    /** The edge coordinate the browser lays out with. A closed edge sits at its side as the parent is now, so a
        drawer stored closed keeps to the border that the parent only gets later. */
    int getPosition() const;
    int getOpenPosition() const noexcept { return openPosition; }
    bool isOpen() const noexcept { return open; }
    DrawerKind getKind() const noexcept { return kind; }

    void setColours (juce::Colour fill, juce::Colour arrow, juce::Colour grip);

    void resized() override;
    void paint (juce::Graphics& g) override;
    void mouseDown (const juce::MouseEvent& event) override;
    void mouseDrag (const juce::MouseEvent& event) override;
    void mouseUp (const juce::MouseEvent& event) override;
    void mouseEnter (const juce::MouseEvent& event) override;
    void mouseExit (const juce::MouseEvent& event) override;

    TypedBroadcaster<void> moved;

    static constexpr int maxOpenSize = 300;
    static constexpr int closeThreshold = 10;

protected:
    virtual void updateShapes();

private:
    int closedPosition() const;
    int parentWidth() const;
    /** The target's geometry that this kind's open position stands for, at the last mouse-down. */
    int startGeometry() const;

    juce::Component& target;
    DrawerKind kind;

    juce::Path fullShape;
    std::array<juce::Path, 2> arrowShapes; // indexed by the open flag
    juce::Path restShape;
    juce::Path gripShape;
    juce::PathStrokeType gripStroke { 1.0f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded };

    juce::Rectangle<int> startBounds;
    bool openAtMouseDown = true;
    int lastDelta = 0;
    int position = 0;
    int openPosition = 0;
    bool open = true;

    juce::Colour fillColour { 0xff434759 };
    juce::Colour arrowColour { 0xb2000000 };
    juce::Colour gripColour { 0x00000000 };
};
