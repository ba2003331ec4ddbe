/*
 * Draws the filter routings and lets the user choose one, either by stepping through them or from
 * a popup menu. RoutingDiagrams prepares fillable shapes in a fixed coordinate system, and the
 * button and the menu options scale copies of them to their own bounds. Clicks write to the
 * routing parameter and leave the display alone; update() later reads the parameter back and
 * refreshes the diagram or the marked option. The menu takes the slot order as it stood when it
 * was opened, while the button follows order changes.
 */
#include "ui/editor/FilterRouting.h"

#include "resources/Resources.h"
#include "ui/editor/FilterOrderMap.h"
#include "ui/kit/Images.h"
#include "ui/kit/Outlines.h"

#include <cmath>

namespace
{
using Points = std::initializer_list<juce::Point<float>>;

// Appends an open line through the points, of which there must be at least one. As a separate
// sub-path it does not join what the path already holds.
void addLine (juce::Path& path, Points points)
{
    auto point = points.begin();
    path.startNewSubPath (*point);
    for (++point; point != points.end(); ++point)
        path.lineTo (*point);
}

// Top-left corners of the three circles in each mode, listed in signal position rather than by
// slot number. With the diameter of 13.5, a corner of 13.25 puts the centre at 20, the middle line
// of the diagram; 3.25 and 23.25 put it at 10 and 30, the upper and lower branches.
constexpr std::array<std::array<juce::Point<float>, 3>, RoutingDiagrams::numModes> circleCorners { {
    { { { 9.25f, 13.25f }, { 25.25f, 13.25f }, { 41.25f, 13.25f } } },
    { { { 14.37f, 3.25f }, { 25.25f, 13.25f }, { 36.13f, 23.25f } } },
    { { { 9.25f, 13.25f }, { 31.65f, 3.25f }, { 31.65f, 23.25f } } },
    { { { 18.85f, 3.25f }, { 18.85f, 23.25f }, { 41.25f, 13.25f } } },
    { { { 14.37f, 3.25f }, { 36.13f, 3.25f }, { 25.25f, 23.25f } } },
} };
} // namespace

//==============================================================================
RoutingDiagrams::RoutingDiagrams()
{
    build();
}

// Computes the circles and connector shapes once, so that pathFor() has just the digits to add.
// Lines end at circle edges taken from the rectangles, so moving a corner in the table moves the
// ends attached to that circle too. The fixed x values 9.6 and 54.4 are the points where branches
// split and meet.
void RoutingDiagrams::build()
{
    juce::Path arrowheads;
    arrowheads.addTriangle (1.5f, 16.0f, 5.5f, 20.0f, 1.5f, 24.0f);
    arrowheads.addTriangle (58.5f, 16.0f, 62.5f, 20.0f, 58.5f, 24.0f);
    arrowheads = arrowheads.createPathWithRoundedCorners (1.0f);

    for (int mode = 0; mode < numModes; ++mode)
    {
        auto& rects = circles[(size_t) mode];
        for (size_t k = 0; k < 3; ++k)
            rects[k] = { circleCorners[(size_t) mode][k].x, circleCorners[(size_t) mode][k].y, 13.5f, 13.5f };

        struct C
        {
            // Left, top, right and bottom edges, then the centre; the lines below attach to these.
            float x, y, r, b, cx, cy;
        };
        std::array<C, 3> c;
        for (size_t k = 0; k < 3; ++k)
            c[k] = { rects[k].getX(),      rects[k].getY(),       rects[k].getRight(),
                     rects[k].getBottom(), rects[k].getCentreX(), rects[k].getCentreY() };
        const auto& [c1, c2, c3] = c;

        // Lines with corners are collected apart from the straight ones, because the corner
        // rounding further down is applied to them alone.
        juce::Path bent;
        juce::Path straight;
        switch (mode)
        {
            // In series: the signal passes through the three circles along the middle line.
            case 0:
                addLine (straight, { { 3.0f, 20.0f }, { c1.x, 20.0f } });
                addLine (straight, { { c1.r, 20.0f }, { c2.x, 20.0f } });
                addLine (straight, { { c2.r, 20.0f }, { c3.x, 20.0f } });
                addLine (straight, { { c3.r, 20.0f }, { 61.0f, 20.0f } });
                break;
            // In parallel: the first and third circles hang on rails at both sides, and the
            // straight line through the second crosses those rails at y 20, which joins the three
            // branches.
            case 1:
                addLine (bent, { { c1.x, c1.cy }, { 9.6f, c1.cy }, { 9.6f, c3.cy }, { c3.x, c3.cy } });
                addLine (bent, { { c1.r, c1.cy }, { 54.4f, c1.cy }, { 54.4f, c3.cy }, { c3.r, c3.cy } });
                addLine (straight, { { 3.0f, 20.0f }, { c2.x, 20.0f } });
                addLine (straight, { { c2.r, 20.0f }, { 61.0f, 20.0f } });
                break;
            // The first circle feeds the other two. Its lines leave from the top and bottom edges,
            // turn at y 10 and 30, and the two outputs meet again at x 54.4.
            case 2:
                addLine (bent, { { c1.cx, c1.y }, { c1.cx, c2.cy }, { c2.x, c2.cy } });
                addLine (bent, { { c1.cx, c1.b }, { c1.cx, c3.cy }, { c3.x, c3.cy } });
                addLine (bent, { { c2.r, c2.cy }, { 54.4f, c2.cy }, { 54.4f, c3.cy }, { c3.r, c3.cy } });
                addLine (straight, { { 3.0f, 20.0f }, { c1.x, c1.cy } });
                addLine (straight, { { 54.4f, 20.0f }, { 61.0f, 20.0f } });
                break;
            // The mirror image of the case above: the input splits to the first two circles, whose
            // outputs enter the third from above and below.
            case 3:
                addLine (bent, { { c1.x, c1.cy }, { 9.6f, c1.cy }, { 9.6f, c2.cy }, { c2.x, c2.cy } });
                addLine (bent, { { c1.r, c1.cy }, { c3.cx, c1.cy }, { c3.cx, c3.y } });
                addLine (bent, { { c2.r, c2.cy }, { c3.cx, c2.cy }, { c3.cx, c3.b } });
                addLine (straight, { { 3.0f, 20.0f }, { 9.6f, 20.0f } });
                addLine (straight, { { c3.r, c3.cy }, { 61.0f, 20.0f } });
                break;
            // Mode 4: the first two circles run in series on the upper branch, with the third
            // alone on the lower one.
            default:
                addLine (bent, { { c1.x, c1.cy }, { 9.6f, c1.cy }, { 9.6f, c3.cy }, { c3.x, c3.cy } });
                addLine (bent, { { c2.r, c2.cy }, { 54.4f, c2.cy }, { 54.4f, c3.cy }, { c3.r, c3.cy } });
                addLine (straight, { { c1.r, c1.cy }, { c2.x, c2.cy } });
                addLine (straight, { { 3.0f, 20.0f }, { 9.6f, 20.0f } });
                addLine (straight, { { 54.4f, 20.0f }, { 61.0f, 20.0f } });
                break;
        }

        // The order matters here. Corners are rounded before the straight lines and circles join,
        // then the whole is turned into an outline one unit wide, because the users of this path
        // fill it rather than stroke it. The arrowheads come after that step, so they are filled
        // solid instead of being outlined.
        auto path = bent.createPathWithRoundedCorners (4.0f);
        path.addPath (straight);
        for (const auto& rect : rects)
            path.addEllipse (rect);
        path = strokedOutline (path, 1.0f);
        path.addPath (arrowheads);
        connectors[(size_t) mode] = path;
    }
}

// Returns a new path in diagram units, which the caller scales. The digits are added as glyph
// outlines, so they scale with the lines and share one fill. Out-of-range arguments are clamped:
// mode 7 gives the diagram of mode 4.
juce::Path RoutingDiagrams::pathFor (int mode, int order) const
{
    mode = std::clamp (mode, 0, numModes - 1);
    const juce::String name (FilterOrderMap::orderNames[(size_t) std::clamp (order, 0, FilterOrderMap::numOrders - 1)]);
    juce::Path path;
    const juce::Font font (14.0f);
    for (int k = 0; k < 3; ++k)
    {
        const auto& circle = circles[(size_t) mode][(size_t) k];
        juce::GlyphArrangement glyphs;
        // The k-th character goes into the k-th circle, so an order named 213 would put 2 in the
        // first circle.
        glyphs.addFittedText (font, name.substring (k, k + 1), circle.getX(), circle.getY(), circle.getWidth(),
                              circle.getHeight(), juce::Justification::centred, 1);
        glyphs.createPath (path);
    }
    path.addPath (connectors[(size_t) mode]);
    return path;
}

//==============================================================================
FilterRoutingButton::FilterRoutingButton (KorParam* routingParam, KorParam* order, PopupDisplay* display)
    : routing (routingParam),
      filterOrder (order),
      popupDisplay (display),
      lastRouting (static_cast<int> (routingParam->plain())),
      lastOrder (static_cast<int> (order->plain())),
      hoverImage (embeddedPicture (Resources::routingHover))
{
    getProperties().set ("pIndex", routing->getParameterIndex());
}

// Returns false when nothing visible has changed. The popup's state counts as well, since paint()
// keeps the hover picture while the menu is open and mouseDown() uses menuShown to avoid opening
// it twice. The name check keeps other popups in the same display from counting as this menu.
bool FilterRoutingButton::update (bool force)
{
    const auto mode = readIndex (*routing);
    const auto order = readIndex (*filterOrder);
    const auto shown =
        popupDisplay != nullptr && popupDisplay->isShowing() && popupDisplay->getPopupName() == "FilterRouting";
    if (! force && mode == lastRouting && shown == menuShown && order == lastOrder)
        return false;
    lastRouting = mode;
    menuShown = shown;
    lastOrder = order;
    rebuildDiagram();
    return true;
}

// Starts from a fresh path each time, so scaling never builds up over repeated calls. Before the
// first layout the area is empty and the path stays in its own units; resized() calls this again.
void FilterRoutingButton::rebuildDiagram()
{
    diagramPath = diagrams.pathFor (lastRouting, lastOrder);
    if (! diagramArea.isEmpty())
        diagramPath.applyTransform (diagramPath.getTransformToScaleToFit (diagramArea, true));
}

void FilterRoutingButton::resized()
{
    colourSlots.refreshAll();
    chevronColour = colourSlots[54];
    activeColour = colourSlots[0];
    diagramColour = colourSlots[0];
    diagramHoverColour = colourSlots[2];

    const auto w = static_cast<float> (getWidth()), h = static_cast<float> (getHeight());
    // Centres the 48-wide diagram, with the chevrons mirrored around it. At a width of 100, dx is
    // 26 and the diagram covers 26 to 74; the left chevron spans 8 to 13 and the right one 87 to
    // 92, both 13 away from the diagram.
    const auto dx = (w - 48.0f) * 0.5f;
    diagramArea = { dx, 1.0f, 48.0f, h };

    juce::Path left, right;
    addLine (left,
             { { dx - 13.0f, h / 2.0f - 2.75f }, { dx - 18.0f, h / 2.0f + 1.5f }, { dx - 13.0f, h / 2.0f + 5.75f } });
    addLine (right,
             { { dx + 61.0f, h / 2.0f - 2.75f }, { dx + 66.0f, h / 2.0f + 1.5f }, { dx + 61.0f, h / 2.0f + 5.75f } });
    leftChevron = strokedOutline (left, 1.5f);
    rightChevron = strokedOutline (right, 1.5f);
    rebuildDiagram();
}

void FilterRoutingButton::paint (juce::Graphics& g)
{
    if (hoverZone >= 0 || menuShown)
        g.drawImageTransformed (hoverImage, juce::AffineTransform::scale (0.5f));
    g.setColour (hoverZone == 0 ? diagramHoverColour : diagramColour);
    g.fillPath (diagramPath);
    g.setColour (hoverZone == 1 ? activeColour : chevronColour);
    g.fillPath (leftChevron);
    g.setColour (hoverZone == 2 ? activeColour : chevronColour);
    g.fillPath (rightChevron);
}

void FilterRoutingButton::mouseMove (const juce::MouseEvent& event)
{
    const auto x = event.getPosition().x;
    // Only x decides the zone, so the whole strip beside the diagram works as a chevron, not just
    // the drawn arrow. Positions exactly on an edge belong to the diagram.
    hoverZone = x > diagramArea.getRight() ? 2 : x < diagramArea.getX() ? 1 : 0;
    repaint();
}

void FilterRoutingButton::mouseExit (const juce::MouseEvent&)
{
    hoverZone = -1;
    repaint();
}

// Acts on the zone stored by the last mouseMove() and does not look at the position of the press
// itself.
void FilterRoutingButton::mouseDown (const juce::MouseEvent& event)
{
    if (event.mods.isRightButtonDown())
        return;

    if (! menuShown && hoverZone == 0 && popupDisplay != nullptr && popupDisplay->isVisible())
        popupDisplay->showPopupAt ("FilterRouting", std::make_unique<FilterRoutingMenu> (routing, lastOrder),
                                   { 532, 33 }, true);

    if (hoverZone == 1 || hoverZone == 2)
    {
        const auto range = routing->getRange();
        auto next = static_cast<float> (readIndex (*routing) + (hoverZone == 1 ? -1 : 1));
        // Steps wrap at both ends. With a range of 0 to 4, going left from 0 gives -1 and so 4,
        // and going right from 4 gives 5 and so 0.
        if (next < range.startFloat)
            next = range.endFloat;
        else if (next > range.endFloat)
            next = range.startFloat;
        routing->setPlainValueAsGesture (next);
    }
}

//==============================================================================
FilterRoutingOption::FilterRoutingOption (KorParam* routingParam, int value, juce::Path diagram)
    : optionValue (value), routing (routingParam), diagramPath (std::move (diagram))
{
}

void FilterRoutingOption::resized()
{
    colourSlots.refreshAll();
    const auto base = colourSlots[0];
    // Same hue and brightness with half the saturation, for options that are not selected.
    dimmedColour = juce::Colour::fromHSV (base.getHue(), std::min (1.0f, base.getSaturation() * 0.5f),
                                          base.getBrightness(), base.getFloatAlpha());

    const auto w = static_cast<float> (getWidth()), h = static_cast<float> (getHeight());
    backgroundPath.clear();
    backgroundPath.addRoundedRectangle (1.0f, 1.0f, std::max (0.0f, w - 2.0f), std::max (0.0f, h - 2.0f), 5.0f);
    outlinePath.clear();
    juce::PathStrokeType (1.0f).createStrokedPath (outlinePath, backgroundPath);
    const juce::Rectangle<float> area (4.0f, 5.0f, w - 8.0f, h - 10.0f);
    // This rescales the stored path in place, so each layout fits the result of the one before. An
    // empty area is skipped because a path squashed to nothing could not be scaled up again.
    if (! area.isEmpty())
        diagramPath.applyTransform (diagramPath.getTransformToScaleToFit (area, true));
}

void FilterRoutingOption::paint (juce::Graphics& g)
{
    if (hovered)
    {
        // An alpha of 13 out of 255 is about 5 percent, a faint tint behind the diagram.
        g.setColour (colourSlots[0].withAlpha (static_cast<juce::uint8> (13)));
        g.fillPath (backgroundPath);
    }
    g.setColour (selected ? colourSlots[0] : dimmedColour);
    g.fillPath (diagramPath);
    if (selected)
    {
        g.setColour (colourSlots[0]);
        g.fillPath (outlinePath);
    }
}

void FilterRoutingOption::mouseEnter (const juce::MouseEvent&)
{
    if (! hovered)
    {
        hovered = true;
        repaint();
    }
}

void FilterRoutingOption::mouseExit (const juce::MouseEvent&)
{
    if (hovered)
    {
        hovered = false;
        repaint();
    }
}

void FilterRoutingOption::mouseDown (const juce::MouseEvent&)
{
    // Does not touch the selected flag; the menu's update() moves the mark once it reads the new
    // value.
    routing->setPlainValueAsGesture (static_cast<float> (optionValue));
}

//==============================================================================
FilterRoutingMenu::FilterRoutingMenu (KorParam* routingParam, int orderToShow)
    : routing (routingParam), order (orderToShow)
{
    setComponentID ("filterRoutingMenu");
    setWantsKeyboardFocus (true);
    // This already triggers resized() while there are no options yet, which is why that method
    // returns early on an empty list.
    setSize (362, 62);
    // One option for each value from 0 to the end of the range, inclusive, so an option's index
    // equals the value it writes. update() relies on that when it marks the current mode.
    const auto last = static_cast<int> (routing->getRange().endFloat);
    for (int i = 0; i <= last; ++i)
    {
        options.push_back (std::make_unique<FilterRoutingOption> (routing, i, diagrams.pathFor (i, order)));
        addAndMakeVisible (*options.back());
    }
    // Forced, because lastRouting starts at 0 and a current mode of 0 would otherwise look
    // unchanged and stay unmarked. It also lays out the options just added.
    update (true);
}

bool FilterRoutingMenu::update (bool force)
{
    const auto mode = readIndex (*routing);
    if (! force && mode == lastRouting)
        return false;
    lastRouting = mode;
    // Clears the old mark before setting the new one, so at most one option is selected. A mode
    // outside the list leaves none marked.
    for (auto& option : options)
        if (option->selected)
        {
            option->selected = false;
            option->repaint();
        }
    if (mode >= 0 && mode < static_cast<int> (options.size()))
    {
        options[(size_t) mode]->selected = true;
        options[(size_t) mode]->repaint();
    }
    resized();
    return true;
}

void FilterRoutingMenu::resized()
{
    colourSlots.refreshAll();
    const auto w = static_cast<float> (getWidth()), h = static_cast<float> (getHeight());
    innerArea = { 1.0f, 1.0f, std::max (0.0f, w - 2.0f), std::max (0.0f, h - 2.0f) };
    outerPath.clear();
    outerPath.addRoundedRectangle (0.0f, 0.0f, w, h, 5.0f);
    innerPath.clear();
    innerPath.addRoundedRectangle (1.0f, 1.0f, w - 2.0f, h - 2.0f, 5.0f);

    if (options.empty())
        return;
    // Shares the inner width equally. At 362 wide with five options, 360 / 5 gives 72, and they
    // start at 1, 73, 145, 217 and 289. Computing each position from the index, not from the
    // previous option, keeps rounding errors from adding up at other widths.
    const auto t = std::max (0.0f, innerArea.getWidth() / static_cast<float> (options.size()));
    for (size_t i = 0; i < options.size(); ++i)
        options[i]->setBounds (juce::roundToInt (1.0f + static_cast<float> (i) * t), 1, juce::roundToInt (t),
                               juce::roundToInt (innerArea.getHeight()));
}

void FilterRoutingMenu::paint (juce::Graphics& g)
{
    // The inner shape covers all but one unit at the sides of the outer one, which leaves a thin
    // border in the first colour.
    g.setColour (colourSlots[25]);
    g.fillPath (outerPath);
    g.setColour (colourSlots[31]);
    g.fillPath (innerPath);
}
