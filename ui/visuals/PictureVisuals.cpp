/*
 * Turns the current control values into paths, colours and gradients for three pictures. Each
 * rebuild() starts from fixed geometry, bends it by the inherited values and leaves the result in
 * members. The mouth and the amplifier draw those members in their own paint(), while the hexagon
 * relies on the inherited one. The two paint() methods here compute no geometry, so rebuild() has
 * to run before them, and again after a value or the size changes.
 */
#include "ui/visuals/PictureVisuals.h"

#include "ui/visuals/artwork/VisualArtwork.h"

#include <numbers>

using VisualMaths::alphaOf;
using VisualMaths::hueShifted;
using Point = juce::Point<float>;

namespace
{
constexpr auto pi = std::numbers::pi_v<float>;

/** The lips at rest, in units of the mouth width (x from -0.5 to 0.5, y downwards). */
constexpr std::array<std::pair<float, float>, VowelVisual::lipPoints> lipTable { {
    { -0.5f, -0.03f },  { -0.49f, -0.04f }, { -0.48f, -0.05f }, { -0.28f, -0.22f }, { -0.2f, -0.22f },
    { -0.12f, -0.22f }, { -0.06f, -0.18f }, { 0, -0.18f },      { 0.06f, -0.18f },  { 0.12f, -0.22f },
    { 0.2f, -0.22f },   { 0.28f, -0.22f },  { 0.48f, -0.05f },  { 0.49f, -0.04f },  { 0.5f, -0.03f },
    { -0.47f, -0.02f }, { -0.48f, -0.02f }, { -0.49f, -0.02f }, { -0.12f, -0.08f }, { -0.2f, -0.08f },
    { -0.28f, -0.08f }, { 0.08f, -0.04f },  { 0, -0.04f },      { -0.08f, -0.04f }, { 0.28f, -0.08f },
    { 0.2f, -0.08f },   { 0.12f, -0.08f },  { 0.49f, -0.02f },  { 0.48f, -0.02f },  { 0.47f, -0.02f },
    { -0.49f, 0.01f },  { -0.48f, 0.01f },  { -0.47f, 0.01f },  { -0.2f, 0.12f },   { 0, 0.12f },
    { 0.2f, 0.12f },    { 0.47f, 0.01f },   { 0.48f, 0.01f },   { 0.49f, 0.01f },   { -0.48f, 0.04f },
    { -0.49f, 0.03f },  { -0.5f, 0.02f },   { 0.26f, 0.28f },   { 0, 0.28f },       { -0.26f, 0.28f },
    { 0.5f, 0.02f },    { 0.49f, 0.03f },   { 0.48f, 0.04f },
} };

// Shading opacity of the upper lip at D = 0, 1/3, 2/3 and 1. The fifth entry is needed because
// rebuild() reads entry i + 1 even when i is 3.
constexpr float upperAlphas[] = { 1, 0, 1, 0, 0 };
constexpr float lowerAlphas[] = { 0, 0, 1, 1, 1 };

/** A closed path through the lip points: a start and (control, control, end) triplets. */
juce::Path lipPath (const std::array<Point, VowelVisual::lipPoints>& points, int start,
                    std::initializer_list<std::array<int, 3>> triplets)
{
    juce::Path path;
    path.startNewSubPath (points[(size_t) start]);

    for (const auto& [a, b, e] : triplets)
        path.cubicTo (points[(size_t) a], points[(size_t) b], points[(size_t) e]);

    // The last triplet has to end on the start index, as it does in all three calls; otherwise
    // closing would add a straight edge.
    path.closeSubPath();
    return path;
}
} // namespace

void VowelVisual::rebuild()
{
    // Length of one mouth unit: c = 0 gives W, c = 0.5 gives 0.8 W and c = 1 gives 0.2 W.
    const auto s = (1.0f - 0.8f * c * c) * W;

    // Runs from -0.05 at A = 0 to 0.2 at A = 1 and is the exact opposite of o below. The bottom
    // edge at 0.12 + e therefore stays level with the lower lip's inner points, while the top edge
    // follows at only 0.7 e, so the shape thickens as the mouth opens.
    const auto e = 0.25f * A * A - 0.05f;
    const auto m = 0.1f * (B - 1.0f);
    const auto n = 0.13f * (B - 1.0f);
    const auto at = [&] (float x, float y) { return Point (cx + x * s, cy + y * s); };
    curvePath.clear();
    curvePath.startNewSubPath (at (-(0.25f + n), 0.12f + e));
    curvePath.cubicTo (at (-0.23f, 0.04f + 0.7f * e + m), at (-0.03f, 0.01f + 0.7f * e + m),
                       at (0, 0.06f + 0.7f * e + m));
    curvePath.cubicTo (at (0.03f, 0.01f + 0.7f * e + m), at (0.23f, 0.04f + 0.7f * e + m), at (0.25f + n, 0.12f + e));
    curvePath.closeSubPath();

    // The offsets add up on a copy, so each rebuild starts from the lips at rest.
    std::array<std::pair<float, float>, lipPoints> p = lipTable;
    const auto addY = [&p] (int from, int to, float dy)
    {
        for (int i = from; i <= to; ++i)
            p[(size_t) i].second += dy;
    };
    const auto addX = [&p] (int from, int to, float dx)
    {
        for (int i = from; i <= to; ++i)
            p[(size_t) i].first += dx;
    };

    // A negative o lifts the middle of the upper lip (3 to 11 outer, 18 to 26 inner) and drops
    // that of the lower one (33 to 35 inner, 42 to 44 outer). At A = 1, o is -0.2: inner points at
    // -0.08 and 0.12 move to -0.28 and 0.32.
    const auto o = 0.05f - 0.25f * A * A;
    addY (3, 11, o);
    addY (18, 26, o);
    addY (33, 35, -o);
    addY (42, 44, -o);

    // B = 1 keeps the table's width. At B = 0, a is -0.25 and the outermost corner points move in
    // from 0.5 to 0.25 on either side.
    const auto a = 0.25f * (B - 1.0f);
    const auto y0 = 0.0333f * (B - 1.0f);

    for (const auto& [from, to] : { std::pair { 0, 2 }, { 15, 17 }, { 30, 32 }, { 39, 41 } })
        addX (from, to, -a);

    for (const auto& [from, to] : { std::pair { 12, 14 }, { 27, 29 }, { 36, 38 }, { 45, 47 } })
        addX (from, to, a);

    // The sides of the upper lip follow the corners at 0.4 of their shift. Its centre rises by y0
    // as B falls, which flattens the dip: 0.04 deep at B = 1, about 0.007 at B = 0.
    addX (3, 5, -0.4f * a);
    addX (18, 20, -0.4f * a);
    addX (9, 11, 0.4f * a);
    addX (24, 26, 0.4f * a);
    addY (6, 8, y0);
    addY (21, 23, y0);

    for (size_t i = 0; i < lips.size(); ++i)
        lips[i] = at (p[i].first, p[i].second);

    upperLip = lipPath (lips, 1,
                        { { 2, 3, 4 },
                          { 5, 6, 7 },
                          { 8, 9, 10 },
                          { 11, 12, 13 },
                          { 14, 27, 28 },
                          { 29, 24, 25 },
                          { 26, 21, 22 },
                          { 23, 18, 19 },
                          { 20, 15, 16 },
                          { 17, 0, 1 } });
    lowerLip = lipPath (
        lips, 31, { { 32, 33, 34 }, { 35, 36, 37 }, { 38, 45, 46 }, { 47, 42, 43 }, { 44, 39, 40 }, { 41, 30, 31 } });
    // Retraces the inner edges of both lips with the same control points, so the opening meets
    // them without a gap; 17, 30 and 38, 27 bridge the corners.
    opening = lipPath (lips, 28,
                       { { 29, 24, 25 },
                         { 26, 21, 22 },
                         { 23, 18, 19 },
                         { 20, 15, 16 },
                         { 17, 30, 31 },
                         { 32, 33, 34 },
                         { 35, 36, 37 },
                         { 38, 27, 28 } });

    // An r of exactly 1 still keeps colour1.
    lipColour = r > 1.0f ? colour2 : colour1;

    // i picks two neighbouring opacities and t mixes them. At D = 1, i is 3 and t is 0, giving 0
    // for the upper lip and 1 for the lower.
    const auto i = VisualMaths::heldInt (3.0f * D, 0, 3);
    const auto t = juce::jlimit (0.0f, 1.0f, 3.0f * D - (float) i);
    const auto a1 = t * upperAlphas[i + 1] + (1.0f - t) * upperAlphas[i];
    const auto a2 = t * lowerAlphas[i + 1] + (1.0f - t) * lowerAlphas[i];
    const auto k = hueShifted (colour1, 0.2f);
    // The gradients span the finished outlines, so this has to come after the lipPath() calls. The
    // upper shading fades out downwards, the lower one upwards.
    const auto upperBounds = upperLip.getBounds(), lowerBounds = lowerLip.getBounds();
    upperShading = juce::ColourGradient (k.withAlpha (alphaOf (a1)), 0, upperBounds.getY(),
                                         k.withAlpha ((juce::uint8) 0), 0, upperBounds.getBottom(), false);
    lowerShading = juce::ColourGradient (k.withAlpha ((juce::uint8) 0), 0, lowerBounds.getY(),
                                         k.withAlpha (alphaOf (a2)), 0, lowerBounds.getBottom(), false);

    openingColour = colour1.interpolatedWith (colour2, C).withAlpha (alphaOf (0.3f * rp));
    static constexpr juce::uint8 tongueAlphas[] = { 0x40, 0x33, 0x0a };

    // Only stops that the gradient already has are recoloured; their positions stay. withAlpha()
    // replaces the opening's alpha, so C reaches these colours but rp does not.
    for (int j = 0; j < juce::jmin (3, backgroundGradient.getNumColours()); ++j)
        backgroundGradient.setColour (j, openingColour.withAlpha (tongueAlphas[j]));
}

void VowelVisual::paint (juce::Graphics& g)
{
    // setOrigin() is relative to the current origin, so the last call takes this shift back.
    g.setOrigin (4, 4);
    g.setColour (lipColour);
    g.fillPath (upperLip);
    g.fillPath (lowerLip);
    g.setGradientFill (upperShading);
    g.fillPath (upperLip);
    g.setGradientFill (lowerShading);
    g.fillPath (lowerLip);
    // Has to follow the lip fills, which it would otherwise cut away. It keeps curvePath inside
    // the mouth and stays in force until the context's state is restored.
    g.reduceClipRegion (opening);
    g.setColour (openingColour);
    g.fillPath (opening);
    g.setGradientFill (backgroundGradient);
    g.fillPath (curvePath);
    g.setOrigin (-4, -4);
}

//==============================================================================
void DodorozodVisual::rebuild()
{
    curvePath.clear();
    strokePath.clear();

    // R, r2 and r3 add up to cx, so longer branches mean a smaller hexagon. With C = 0 and r = 0,
    // R is 0.8 cx and the remaining 0.2 cx splits into about 0.133 and 0.067.
    const auto R = (0.8f - 0.3f * C) * cx;
    const auto m = (c + 0.5f) * 1.5f * pi;
    // The arc the branches fan over: a full turn at D = 0, 36 degrees at D = 1.
    const auto L = 2.0f * pi * (1.0f - 0.9f * D);
    const auto t = 0.3333f * r + 0.3333f;
    const auto r2 = (cx - R) * (1.0f - t);
    const auto r3 = (cx - R) * t;
    const auto u = 0.333f * pi * c + 0.666f * L / 2.0f;
    const auto n1 = VisualMaths::heldInt (5.0f * A + 1.5f, 1, 6);
    const auto n2 = VisualMaths::heldInt (5.0f * B + 1.5f, 1, 6);

    juce::Path lines;
    const auto hexagon = [&] (juce::Path& path, float radius)
    {
        for (int k = 0; k < 6; ++k)
        {
            // Corners turn with -m but the spokes below with +m, so they move against each other
            // as c changes. At c = 0, m is 135 degrees and both fall on -15 degrees plus multiples
            // of 60.
            const auto corner = polar (-m + (float) k * pi / 3.0f, radius);

            if (k == 0)
                path.startNewSubPath (corner);
            else
                path.lineTo (corner);
        }

        path.closeSubPath();
    };
    hexagon (lines, R / 2.0f);
    hexagon (curvePath, R);

    const auto segment = [&lines] (Point from, Point to)
    {
        lines.startNewSubPath (from);
        lines.lineTo (to);
    };

    for (int i = 0; i < 6; ++i)
    {
        const auto theta = ((float) i + 0.5f) * 2.0f * pi / 6.0f + m - pi;
        const auto P = polar (theta, R);
        segment (polar (theta, R / 2.0f), P);

        for (int j = 0; j < n1; ++j)
        {
            // The half step centres the fan on theta: a single branch continues straight on, and
            // two with L at a full turn leave at -90 and +90 degrees.
            const auto phi = theta + ((float) j + 0.5f) * L / (float) n1 - L / 2.0f;
            const auto Q = polar (P.x, P.y, phi, r2);
            segment (P, Q);

            for (int k = 0; k < n2; ++k)
            {
                const auto psi = phi + ((float) k + 0.5f) * u / (float) n2 - u / 2.0f;
                segment (Q, polar (Q.x, Q.y, psi, r3));
            }
        }
    }

    baseStroke.setStrokeThickness (1.0f);
    baseStroke.createStrokedPath (strokePath, lines, {}, 1.0f);
}

//==============================================================================
void VozivevorVisual::rebuild()
{
    const auto b = modelFor (A);
    const auto& model = models[(size_t) b];

    strokePath = VisualArtwork::cabinetPath (b);
    curvePath = VisualArtwork::frontPath (b);
    curvePath.applyTransform (juce::AffineTransform::translation (model.frontX, model.frontY));

    // The inset grows with c and shrinks the picture. An empty target is replaced by a tiny one,
    // so the fit never scales by zero.
    const auto e = 0.5f * c * cx;
    const auto target = juce::Rectangle<float> (e, e, juce::jmax (W - 2 * e, 0.0f), juce::jmax (H - 2 * e, 0.0f));
    const auto fit =
        juce::RectanglePlacement (juce::RectanglePlacement::centred)
            .getTransformToFit (strokePath.getBounds(), target.isEmpty() ? target.withSize (0.001f, 0.001f) : target);
    strokePath.applyTransform (fit);

    microphone = VisualArtwork::microphonePath();
    const auto micBounds = microphone.getBounds();
    const auto frontBounds = curvePath.getBounds();
    // Scales the microphone by z, from 1 to 3 over B, about a point 5 units in from its lower left
    // corner, then shifts it by the front's top centre and by k to the right and up. The bounds
    // must be read before fit is applied, as they are in picture units.
    const auto z = 1.0f + 2.0f * B;
    const auto k = cx * (model.microphoneBase + B * model.microphoneRange);
    microphone.applyTransform (
        juce::AffineTransform (z, 0, (1 - z) * (micBounds.getX() + 5) + frontBounds.getCentreX() + k, 0, z,
                               (1 - z) * (micBounds.getBottom() - 5) + frontBounds.getY() - k));
    microphone.applyTransform (fit);
    curvePath.applyTransform (fit);

    frontColour = colour1.interpolatedWith (colour2, C).withAlpha (alphaOf (0.33333f * rp + 0.33333f));
    cabinetColour = hueShifted (colour1, -0.1f * G);
}

void VozivevorVisual::paint (juce::Graphics& g)
{
    // Clips before the origin moves, so backgroundPath is taken in unshifted coordinates.
    g.reduceClipRegion (backgroundPath);
    g.setOrigin (4, 4);
    g.setColour (frontColour);
    g.fillPath (curvePath);
    g.setColour (cabinetColour);
    g.fillPath (strokePath);
    g.setColour (colour1.withAlpha ((juce::uint8) 0xaa));
    g.fillPath (microphone);
    g.setOrigin (-4, -4);
}
