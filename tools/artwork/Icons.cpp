#include "Artwork.h"
#include "Canvas.h"

namespace Artwork
{
namespace
{
// Icons are drawn as strokes of one weight in a 24 x 24 box (the undo arrows in 28 x 16, the shape they are
// stretched to), then turned into filled outlines. At 14 pixels a weight of 2 is about 1.2 pixels.
constexpr float weight = 2.0f;

juce::Path stroked (const juce::Path& strokes, float w = weight)
{
    return Canvas::outlineOf (strokes, w);
}

juce::Path save()
{
    // A disk: the body with its cut corner, the shutter filled, the label left open.
    juce::Path body;
    body.startNewSubPath (5.5f, 3.5f);
    body.lineTo (16.5f, 3.5f);
    body.lineTo (20.5f, 7.5f);
    body.lineTo (20.5f, 18.5f);
    body.quadraticTo (20.5f, 20.5f, 18.5f, 20.5f);
    body.lineTo (5.5f, 20.5f);
    body.quadraticTo (3.5f, 20.5f, 3.5f, 18.5f);
    body.lineTo (3.5f, 5.5f);
    body.quadraticTo (3.5f, 3.5f, 5.5f, 3.5f);
    body.closeSubPath();
    auto icon = stroked (body, 2.3f);

    juce::Path shutter;
    shutter.addRoundedRectangle (7.5f, 3.5f, 7.5f, 5.5f, 1.0f);
    icon.addPath (shutter);

    juce::Path label;
    label.addRoundedRectangle (7.5f, 13.0f, 9.0f, 7.5f, 1.0f);
    icon.addPath (stroked (label, 2.1f));
    return icon;
}

juce::Path folder()
{
    juce::Path p;
    p.startNewSubPath (3.5f, 6.0f);
    p.lineTo (9.0f, 6.0f);
    p.lineTo (11.0f, 8.0f);
    p.lineTo (20.5f, 8.0f);
    p.lineTo (20.5f, 19.0f);
    p.lineTo (3.5f, 19.0f);
    p.closeSubPath();
    return stroked (p);
}

juce::Path favourite()
{
    juce::Path p;
    p.startNewSubPath (12.0f, 20.0f);
    p.cubicTo (4.0f, 14.5f, 2.5f, 11.0f, 3.5f, 8.0f);
    p.cubicTo (4.5f, 4.5f, 9.5f, 3.5f, 12.0f, 7.5f);
    p.cubicTo (14.5f, 3.5f, 19.5f, 4.5f, 20.5f, 8.0f);
    p.cubicTo (21.5f, 11.0f, 20.0f, 14.5f, 12.0f, 20.0f);
    p.closeSubPath();
    return stroked (p);
}

juce::Path chevron (bool right)
{
    juce::Path p;
    const auto tip = right ? 15.5f : 8.5f, back = right ? 9.0f : 15.0f;
    p.startNewSubPath (back, 5.0f);
    p.lineTo (tip, 12.0f);
    p.lineTo (back, 19.0f);
    return stroked (p, 2.2f);
}

juce::Path undoArrow (bool redo)
{
    // A U-turn in 28 x 16: from the lower right, round, and back to the left with the head on the left.
    juce::Path shaft;
    shaft.startNewSubPath (23.0f, 14.0f);
    shaft.lineTo (23.0f, 10.5f);
    shaft.quadraticTo (23.0f, 5.0f, 17.5f, 5.0f);
    shaft.lineTo (8.0f, 5.0f);
    auto icon = stroked (shaft, 2.5f);

    juce::Path head;
    head.startNewSubPath (2.0f, 5.0f);
    head.lineTo (9.5f, 0.5f);
    head.lineTo (9.5f, 9.5f);
    head.closeSubPath();
    icon.addPath (head);

    if (redo)
        icon.applyTransform (juce::AffineTransform::scale (-1.0f, 1.0f).translated (28.0f, 0.0f));
    return icon;
}

juce::Path bin()
{
    juce::Path p;
    p.startNewSubPath (4.0f, 6.5f);
    p.lineTo (20.0f, 6.5f);
    p.startNewSubPath (9.5f, 6.5f);
    p.lineTo (9.5f, 4.0f);
    p.lineTo (14.5f, 4.0f);
    p.lineTo (14.5f, 6.5f);
    p.startNewSubPath (6.0f, 6.5f);
    p.lineTo (7.0f, 20.0f);
    p.lineTo (17.0f, 20.0f);
    p.lineTo (18.0f, 6.5f);
    p.startNewSubPath (10.0f, 10.0f);
    p.lineTo (10.0f, 16.5f);
    p.startNewSubPath (14.0f, 10.0f);
    p.lineTo (14.0f, 16.5f);
    return stroked (p);
}

juce::Path search()
{
    juce::Path lens;
    lens.addEllipse (3.5f, 3.5f, 12.5f, 12.5f);
    auto icon = stroked (lens, 2.2f);
    juce::Path handle;
    handle.startNewSubPath (14.5f, 14.5f);
    handle.lineTo (20.0f, 20.0f);
    icon.addPath (stroked (handle, 3.0f));
    return icon;
}

juce::Path initialise()
{
    // Start again: a circular arrow, open at the top, its head pointing along the turn.
    constexpr float cx = 12.0f, cy = 12.5f, r = 7.5f;
    constexpr auto pi = juce::MathConstants<float>::pi;
    juce::Path arc;
    arc.addCentredArc (cx, cy, r, r, 0.0f, 0.18f * pi, 1.72f * pi, true);
    auto icon = stroked (arc, 2.2f);

    // The head at the end of the turn, pointing on clockwise into the gap.
    const auto end = 1.72f * pi;
    const juce::Point<float> tip { cx + r * std::sin (end), cy - r * std::cos (end) };
    const juce::Point<float> along { std::cos (end), std::sin (end) }; // clockwise tangent there
    const juce::Point<float> out { std::sin (end), -std::cos (end) };
    juce::Path head;
    head.startNewSubPath (tip + along * 4.6f);
    head.lineTo (tip - along * 0.4f + out * 4.2f);
    head.lineTo (tip - along * 0.4f - out * 4.2f);
    head.closeSubPath();
    icon.addPath (head);
    return icon;
}
} // namespace

std::vector<Icon> lookAndFeelIcons()
{
    return {
        { "iconSave", "save a preset", save() },
        { "iconFolder", "a folder of presets", folder() },
        { "iconFavourite", "a favourite", favourite() },
        { "iconPrevious", "previous", chevron (false) },
        { "iconNext", "next", chevron (true) },
        { "iconUndo", "undo", undoArrow (false) },
        { "iconRedo", "redo", undoArrow (true) },
        { "iconDelete", "delete", bin() },
        { "iconSearch", "search", search() },
        { "iconInitialise", "initialise the preset", initialise() },
    };
}

juce::Path tabDragOutline()
{
    // A thin ring round the name box; the tab stretches it to 197 x 25, so it is drawn at that size.
    juce::Path box;
    box.addRoundedRectangle (0.6f, 0.6f, 195.8f, 23.8f, 5.0f);
    return Canvas::outlineOf (box, 1.2f);
}
} // namespace Artwork
