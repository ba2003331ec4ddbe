/*
 * Turns a snapshot of parameter values into the fields, paths and gradient of a filter picture,
 * then draws a glow and a stroke clipped to an ellipse. setParams has to run before paint, since
 * it derives the fields and then calls rebuild, where a subclass makes its geometry. For response
 * pictures, bump appends to an open curve, close turns that curve into a region, and rebuild
 * outlines the result.
 */
#include "ui/visuals/FilterVisualBase.h"

#include <cmath>

namespace VisualMaths
{
float lookup (std::initializer_list<float> table, float x) noexcept
{
    const auto n = (int) table.size();
    const auto* entries = table.begin();
    const auto p = (float) (n - 1) * x;

    // The negated test also catches NaN. Past this point i + 1 is a valid index: with entries 0,
    // 10, 20 and x = 0.75, p is 1.5 and the result is 15.
    if (! (p >= 0.0f) || p >= (float) (n - 1))
        return entries[n - 1];

    const auto i = (int) p;
    const auto f = p - (float) i;
    return (1.0f - f) * entries[i] + f * entries[i + 1];
}

juce::Colour hueShifted (juce::Colour colour, float h) noexcept
{
    auto hue = colour.getHue() + h;
    // Subtracting the floor wraps both ways: 1.2 becomes 0.2 and -0.2 becomes 0.8.
    hue -= std::floor (hue);
    return juce::Colour::fromHSV (hue, colour.getSaturation(), colour.getBrightness(), colour.getFloatAlpha());
}

juce::uint8 alphaOf (float level) noexcept
{
    if (! (level > 0.0f))
        return 0;

    if (level >= 1.0f)
        return 255;

    return (juce::uint8) juce::roundToInt (255.0f * level);
}

juce::Colour withAlphaLevel (juce::Colour colour, float level) noexcept
{
    return colour.withAlpha (alphaOf (level));
}

int heldInt (float value, int lo, int hi) noexcept
{
    // Both bounds are tested before the cast, because converting NaN or an out-of-range float to
    // int is undefined. NaN gives lo.
    if (! (value > (float) lo))
        return lo;

    if (value >= (float) hi)
        return hi;

    return (int) value;
}
} // namespace VisualMaths

void FilterVisualBase::setParams (const FilterVisualSnapshot& snapshot)
{
    colour1 = juce::Colour (snapshot.colour1);
    colour2 = juce::Colour (snapshot.colour2);
    r = snapshot.p[1];
    rp = snapshot.p[1] * 0.8333333f;
    c = snapshot.p[0];
    A = snapshot.p[2];
    B = snapshot.p[3];
    C = snapshot.p[4];
    D = snapshot.p[5];
    G = 2.0f * snapshot.p[5] - 1.0f;

    W = snapshot.width - 4.0f - 4.0f;
    H = snapshot.height - 4.0f - 4.0f;
    cx = W * 0.5f;
    cy = H * 0.5f;

    backgroundPath.clear();
    backgroundPath.addEllipse (0.0f, 0.0f, snapshot.width, snapshot.height);

    // Radial, from the centre to the component's left edge, which lies at x = -4 in drawing
    // coordinates.
    backgroundGradient = juce::ColourGradient (colour1.withAlpha ((juce::uint8) 0x26), cx, cy,
                                               colour1.withAlpha ((juce::uint8) 0x0a), -4.0f, cy, true);
    backgroundGradient.addColour (0.8, colour1.withAlpha ((juce::uint8) 0x1a));

    rebuild();
}

void FilterVisualBase::recolourBackground (juce::ColourGradient& gradient, juce::Colour k) const
{
    static constexpr juce::uint8 alphas[] = { 0x26, 0x1a, 0x0a };

    for (int i = 0; i < juce::jmin (3, gradient.getNumColours()); ++i)
        gradient.setColour (i, k.withAlpha (alphas[i]));
}

void FilterVisualBase::recolourBackground (juce::Colour k)
{
    recolourBackground (backgroundGradient, k);
}

void FilterVisualBase::paint (juce::Graphics& g)
{
    // The clip ellipse is in component coordinates, so it has to be applied before the origin
    // moves.
    g.reduceClipRegion (backgroundPath);
    g.setOrigin (4, 4);

    recolourBackground (tint ? colour1.interpolatedWith (colour2, C) : colour1);
    g.setGradientFill (backgroundGradient);
    g.fillPath (curvePath);

    g.setColour (strokeColour2 && r > 1.0f ? colour2 : colour1);
    g.fillPath (strokePath);

    g.setOrigin (-4, -4);
}

void ClassicFilterVisual::rebuild()
{
    curvePath = computeCurve();
    strokePath.clear();
    baseStroke.createStrokedPath (strokePath, curvePath, {}, 2.0f);
}

void ClassicFilterVisual::bump (juce::Path& path, float aL, float levelL, float aR, float levelR, float v, float s,
                                float t) const
{
    const auto vc = juce::jmin (1.0f, v);
    const auto k = 1.0f - std::abs (vc);

    const auto yL = (H + 6.0f) * (1.0f - levelL) + cy * levelL;
    const auto yR = (H + 6.0f) * (1.0f - levelR) + cy * levelR;
    // The peak rises with v: 0.5 H at 0, 0.3 H at 0.5, and 0.1 H from 1 upwards.
    const auto yP = (0.1f * vc + 0.5f * (1.0f - vc)) * H;
    const auto sL = ((0.55f * (1.0f - levelL) + 0.5f * levelL) * (1.0f - vc) + 0.27f * vc) * H;
    const auto sR = ((0.55f * (1.0f - levelR) + 0.5f * levelR) * (1.0f - vc) + 0.27f * vc) * H;
    const auto kL = (0.85f * (1.0f - levelL) + 0.5f * levelL) * H;
    const auto kR = (0.85f * (1.0f - levelR) + 0.5f * levelR) * H;
    const auto JL = cx - (k * aL * 0.14f * t + 0.5f);
    const auto IL = cx - (k * aL * 0.1f * s + 0.5f);
    const auto JR = cx + k * aR * 0.14f * t + 0.5f;
    const auto IR = cx + k * aR * 0.1f * s + 0.5f;

    if (path.isEmpty())
        path.startNewSubPath (cx - aL, yL);
    else
        path.lineTo (cx - aL, yL);

    // Each join between shoulder and peak sits midway between its neighbouring control points, so
    // the slope continues without a kink. The handles beside the peak share yP, which keeps the
    // top level.
    path.cubicTo (cx - 0.75f * aL, yL, cx - 0.5f * aL, kL, (JL + cx - 0.5f * aL) / 2.0f, (sL + kL) / 2.0f);
    path.cubicTo (JL, sL, IL, yP, cx, yP);
    path.cubicTo (IR, yP, JR, sR, (cx + 0.5f * aR + JR) / 2.0f, (sR + kR) / 2.0f);
    path.cubicTo (cx + 0.5f * aR, kR, cx + 0.75f * aR, yR, cx + aR, yR);
}

void ClassicFilterVisual::close (juce::Path& path) const
{
    if (path.isEmpty())
        return;

    juce::Path::Iterator it (path);
    it.next();
    const auto y0 = it.y1;
    const auto y1 = path.getCurrentPosition().y;

    // The border runs 5 px outside the drawing area, 1 px beyond the margin, so the default 1.5 px
    // stroke along it falls outside the component.
    path.lineTo (W + 5.0f, y1);
    path.lineTo (W + 5.0f, H + 5.0f);
    path.lineTo (-5.0f, H + 5.0f);
    path.lineTo (-5.0f, y0);
    path.closeSubPath();
}
