/*
 * Builds the icon outlines of the toggle buttons. A method lays out a centre line in a Path and
 * stroked() turns it into a filled outline; solid parts such as dots, the arrowhead and the play
 * triangle are added after that step, as stroking them would leave them hollow. The retrigger
 * buttons pick an icon from the value index at the time of the call, so the path has to be asked
 * for again when the value changes.
 */
#include "ui/modulation/ModToggles.h"

#include "ui/modulation/ModulationIcons.h"

namespace
{
constexpr float cx = 8.0f, cy = 8.0f;

/** The filled outline of a 1-pixel line with curved joints and rounded ends. */
juce::Path stroked (const juce::Path& line)
{
    juce::Path outline;
    juce::PathStrokeType (1.0f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded)
        .createStrokedPath (outline, line);
    return outline;
}

// The list must hold at least one point, since the first is read without a check.
juce::Path polyline (std::initializer_list<juce::Point<float>> points, bool closed = false)
{
    juce::Path path;
    auto it = points.begin();
    path.startNewSubPath (*it);
    for (++it; it != points.end(); ++it)
        path.lineTo (*it);
    if (closed)
        path.closeSubPath();
    return path;
}

// Starts a subpath of its own, so the segment isn't joined to what the path held before.
void addLine (juce::Path& path, float x1, float y1, float x2, float y2)
{
    path.startNewSubPath (x1, y1);
    path.lineTo (x2, y2);
}

/** A point at `radius` from the centre, `angle` radians clockwise from the top. */
juce::Point<float> atAngle (float radius, float angle)
{
    return { cx + radius * std::sin (angle), cy - radius * std::cos (angle) };
}
} // namespace

juce::Path ToggleIcons::clock()
{
    juce::Path line;
    // The radius of 7.5 plus half of the 1-pixel stroke reaches exactly to the edge of the box.
    line.addEllipse (cx - 7.5f, cy - 7.5f, 15.0f, 15.0f);
    line.startNewSubPath (cx, cy);
    line.lineTo (atAngle (4.5f, 1.0f));
    line.startNewSubPath (cx, cy);
    line.lineTo (atAngle (2.5f, -1.0f));
    auto icon = stroked (line);
    for (const auto& [dx, dy] : { std::pair { 0.0f, -5.5f }, { 0.0f, 5.5f }, { -5.5f, 0.0f }, { 5.5f, 0.0f } })
        icon.addEllipse (cx + dx - 0.5f, cy + dy - 0.5f, 1.0f, 1.0f);
    return icon;
}

juce::Path ToggleIcons::restart (bool paused)
{
    const auto t = cy - 7.5f;
    juce::Path line;
    // The arc runs clockwise from 0.7 radians to just short of a full turn (6.2832), which leaves
    // about 45 degrees open at the upper right for the arrowhead.
    line.addCentredArc (cx, cy, 7.5f, 7.5f, 0.0f, 0.7f, 6.2046f, true);
    addLine (line, cx, t - 2.0f, cx, t + 2.0f);
    if (paused)
    {
        addLine (line, cx - 1.5f, cy - 2.0f, cx - 1.5f, cy + 2.0f);
        addLine (line, cx + 1.5f, cy - 2.0f, cx + 1.5f, cy + 2.0f);
    }
    auto icon = stroked (line);

    juce::Path arrowhead;
    arrowhead.addTriangle (cx + 2.0f, t - 0.5f, cx + 7.0f, t - 0.5f, cx + 4.5f, t + 4.0f);
    icon.addPath (arrowhead.createPathWithRoundedCorners (1.0f));
    if (! paused)
    {
        juce::Path play;
        play.addTriangle (cx - 1.5f, cy - 3.0f, cx - 1.5f, cy + 3.0f, cx + 2.5f, cy);
        icon.addPath (play.createPathWithRoundedCorners (1.0f));
    }
    return icon;
}

juce::Path TempoToggleButton::getIconPath()
{
    auto line = polyline ({ { 1.0f, 12.0f }, { 6.5f, 0.0f }, { 10.5f, 0.0f }, { 16.0f, 12.0f } }, true)
                    .createPathWithRoundedCorners (1.0f);
    addLine (line, 8.0f, 8.0f, 15.0f, 2.0f);
    return stroked (line);
}

juce::Path RetriggerToggleButton::getIconPath()
{
    return getValueIndex() == 0 ? ToggleIcons::clock() : ToggleIcons::restart (false);
}

juce::Path UnipolarToggleButton::getIconPath()
{
    // The zigzag swings around y = 6 above a base line at y = 12; the two short strokes cross at
    // (12, 2) as a plus sign.
    auto line = polyline ({ { 0.0f, 6.0f }, { 4.0f, 0.0f }, { 12.0f, 12.0f }, { 16.0f, 6.0f } })
                    .createPathWithRoundedCorners (1.0f);
    addLine (line, 0.0f, 12.0f, 16.0f, 12.0f);
    addLine (line, 10.5f, 2.0f, 13.5f, 2.0f);
    addLine (line, 12.0f, 0.5f, 12.0f, 3.5f);
    return stroked (line);
}

juce::Path NoiseOscToggleButton::getIconPath()
{
    return stroked (polyline ({ { cx - 8, cy },
                                { cx - 6, cy - 4 },
                                { cx - 4, cy + 2 },
                                { cx - 2, cy - 3 },
                                { cx, cy + 4 },
                                { cx + 2, cy + 2 },
                                { cx + 4, cy - 3 },
                                { cx + 6, cy - 1 },
                                { cx + 8, cy } }));
}

juce::Path RetriggerOnceToggleButton::getIconPath()
{
    // Values 0 and 1 share the play sign; the pause sign appears from 2 on.
    return ToggleIcons::restart (getValueIndex() >= 2);
}

juce::Path MidiControlToggleButton::getIconPath()
{
    auto quaver = ModulationIcons::quaver();
    // The 20-unit quaver is halved to 10 and then moved by 3, so it spans 3 to 13 around the
    // centre at 8. Moving it first would halve the offset too.
    quaver.applyTransform (juce::AffineTransform::scale (0.5f).translated (3.0f, 3.0f));
    return quaver;
}
