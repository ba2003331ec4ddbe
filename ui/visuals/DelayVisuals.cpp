/*
 * Draws the delay pictures: note symbols with rings, cells, chevrons or a spiral around them, and
 * three without notes, made of rays, strings and coils. The note pictures share one path of
 * control: rebuild fits the icons to the size and sets an index and opacities, and paintNotes
 * fills from these. Each rebuild also remakes the paths and gradients that its paint uses, so it
 * has to run first. Paint methods work with the origin shifted by 4 and shift it back, and the
 * place of the clip among these calls decides what it cuts.
 */
#include "ui/visuals/DelayVisuals.h"

#include "ui/visuals/artwork/VisualArtwork.h"

#include <numbers>

using VisualMaths::hueShifted;
using VisualMaths::withAlphaLevel;

namespace
{
constexpr auto pi = std::numbers::pi_v<float>;
}

DelayNoteVisual::DelayNoteVisual (bool fermataLast)
{
    for (int i = 0; i < 8; ++i)
        noteIcons[(size_t) i] = VisualArtwork::notationPath (i);

    noteIcons[8] = VisualArtwork::notationPath (fermataLast ? 9 : 8);
    tripletIcon = VisualArtwork::notationPath (10);
    dotIcon.addEllipse (52.0f, 80.0f, 6.0f, 6.0f);
}

void DelayNoteVisual::fitIcons()
{
    // Transforming the paths is skipped while the width stays the same.
    if (W == fittedWidth)
        return;

    const auto d = 0.55f * H / 112.0f;
    // Scales icons from a 56 by 112 box to 0.55 of H, centred across, with 0.45 of the spare
    // height above. For W = H = 224, d is 1.1 and the offsets are 81.2 and 45.36.
    const auto fit = juce::AffineTransform (d, 0, (W - 56.0f * d) * 0.5f, 0, d, (H - 112.0f * d) * 0.45f);

    for (size_t i = 0; i < notes.size(); ++i)
    {
        // Starts from the unscaled icon each time, so that scalings do not pile up.
        notes[i] = noteIcons[i];
        notes[i].applyTransform (fit);
    }

    tripletMark = tripletIcon;
    tripletMark.applyTransform (fit);
    dotMark = dotIcon;
    dotMark.applyTransform (fit);
    fittedWidth = W;
}

void DelayNoteVisual::chooseCrossFaded()
{
    const auto x = 8.0f * c;
    noteIndex = VisualMaths::heldInt (x, 0, 7);
    // Both notes are fully opaque halfway between them. c = 0.3 gives index 2 and f = 0.4, so note
    // 2 has opacity 1 and note 3 has 0.8. At c = 1 the index stays 7 with f = 1, and only note 8
    // shows.
    const auto f = x - (float) noteIndex;
    noteOpacity = juce::jmin (2.0f * (1.0f - f), 1.0f);
    nextNoteOpacity = juce::jmin (2.0f * f, 1.0f);
    // The sign of G picks the mark, so the triplet and the dot do not show together.
    tripletOpacity = juce::jmax (G, 0.0f);
    dotOpacity = juce::jmax (-G, 0.0f);
}

void DelayNoteVisual::paintNotes (juce::Graphics& g) const
{
    const auto colour = r > 1.0f ? colour2 : colour1;
    const auto fillAt = [&] (const juce::Path& path, float opacity)
    {
        if (opacity <= 0.0f)
            return;

        g.setColour (colour);
        // Must follow setColour, which sets the fill's opacity as well.
        g.setOpacity (juce::jmin (opacity, 1.0f));
        g.fillPath (path);
    };

    fillAt (notes[(size_t) noteIndex], noteOpacity);

    // A rebuild may choose the last note as the current one, which has no successor.
    if (noteIndex + 1 < (int) notes.size())
        fillAt (notes[(size_t) noteIndex + 1], nextNoteOpacity);

    fillAt (tripletMark, tripletOpacity);
    fillAt (dotMark, dotOpacity);
    g.setOpacity (1.0f);
}

//==============================================================================
void GranularTempoDelayVisual::rebuild()
{
    fitIcons();

    // Rounds to the nearest note instead of cross-fading: c = 0.3 gives 2.9 and so note 2, c =
    // 0.32 gives note 3.
    noteIndex = VisualMaths::heldInt (8.0f * c + 0.5f, 0, 8);
    const auto e = VisualMaths::heldInt (G + 1.5f, 0, 2);
    noteOpacity = 1.0f;
    nextNoteOpacity = 0.0f;
    // Marks switch at G = -0.5 and 0.5, and the last note takes neither.
    dotOpacity = e < 1 && noteIndex < 8 ? 1.0f : 0.0f;
    tripletOpacity = e >= 2 && noteIndex < 8 ? 1.0f : 0.0f;

    starPath.clear();
    ringsPath.clear();

    // The two stars turn in opposite directions and coincide at C = 0.5. At either end each has
    // turned a quarter of the angle between two points.
    const auto a = (C - 0.5f) * pi * 0.0625f;
    starPath.addStar ({ cx, cy }, 16, 0.2f * W, 0.6f * W, -a);
    starPath.addStar ({ cx, cy }, 16, 0.2f * W, 0.6f * W, a);

    juce::Path rings;

    for (auto scale : { 0.6f, 0.7f, 0.8f, 0.9f })
        rings.addEllipse (cx - 0.5f * scale * W, cy - 0.5f * scale * H, scale * W, scale * H);

    baseStroke.createStrokedPath (ringsPath, rings, {}, 1.0f);

    const auto shiftedB = hueShifted (colour1, 0.2f * B);
    const auto shiftedA = hueShifted (colour1, -0.2f * A);
    // Only the stops are replaced; the gradient keeps its end points.
    backgroundGradient.clearColours();
    backgroundGradient.addColour (0.0, colour1);
    backgroundGradient.addColour (0.5, shiftedB);
    // Rising powers of rp fade the outside first: rp = 0.5 leaves 0.5, 0.25 and 0.0625.
    backgroundGradient.addColour (0.6, withAlphaLevel (shiftedB, rp));
    backgroundGradient.addColour (0.75, withAlphaLevel (shiftedA, rp * rp));
    backgroundGradient.addColour (1.0, withAlphaLevel (shiftedA, rp * rp * rp * rp));
}

void GranularTempoDelayVisual::paint (juce::Graphics& g)
{
    g.setOrigin (4, 4);
    paintNotes (g);
    // Clips after the notes are drawn, so the star shape cuts the rings and not the notes.
    g.reduceClipRegion (starPath);
    g.setGradientFill (backgroundGradient);
    g.fillPath (ringsPath);
    g.setOrigin (-4, -4);
}

//==============================================================================
const PingPongVisual::PatternTable& PingPongVisual::patternTable()
{
    static const PatternTable table = []
    {
        // Each pattern as its left and right column, one digit a row.
        static constexpr const char* rowsOf[8][2] = {
            { "1010101010101010", "0202020202020202" }, { "1020102010201020", "0201020102010201" },
            { "1011011011011011", "0220220220220220" }, { "1012021012021012", "0220110220110220" },
            { "1101110111011101", "0222022202220222" }, { "1201210212012102", "0122021101220211" },
            { "1001100110011001", "0220022002200220" }, { "2001200120012001", "0210021002100210" },
        };

        PatternTable t {};

        // Patterns past the eighth repeat it, so that pattern + 1 can be looked up when A is 1.
        for (int q = 0; q < patterns; ++q)
            for (int side = 0; side < 2; ++side)
                for (int i = 0; i < rows; ++i)
                    t[(size_t) q][(size_t) side][(size_t) i] = rowsOf[juce::jmin (q, 7)][side][i] - '0';

        return t;
    }();

    return table;
}

PingPongVisual::PingPongVisual() : DelayNoteVisual (false)
{
    // Builds the shared table at construction, ahead of the first paint.
    patternTable();
}

void PingPongVisual::rebuild()
{
    fitIcons();
    chooseCrossFaded();

    const auto pitch = (H + 9.0f) / 16.0f;
    // Keeps a cell centred in its row while rp changes its height. For H = 151 the pitch is 10: rp
    // = 1 gives height 9 at inset 0, rp = 0.5 gives height 5 at inset 2.
    const auto inset = (1.0f - rp) * (pitch - 2.0f) / 2.0f;
    const auto cellHeight = rp * (pitch - 2.0f) + 1.0f;

    pattern = VisualMaths::heldInt (7.0f * A, 0, 7);
    patternFraction = juce::jlimit (0.0f, 1.0f, 7.0f * A - (float) pattern);
    complementaryOpacity = 1.0f - patternFraction;

    const auto s = C;
    const auto half = W / 2.0f + 4.0f;
    // The columns trade places over C: side by side at 0, both across the full width at 0.5,
    // swapped at 1. At 0.25 each is 1.5 halves wide and the right one starts at half a half.
    leftX = juce::jmax (2.0f * s - 1.0f, 0.0f) * half;
    columnWidth = 2.0f * (1.0f - std::abs (0.5f - s)) * half;
    rightX = juce::jmax (1.0f - 2.0f * s, 0.0f) * half;

    for (int i = 0; i < rows; ++i)
    {
        const auto top = inset + (float) i * pitch;
        cells[(size_t) i] = { leftX, top, juce::jmax (columnWidth, 0.0f), cellHeight };
        cells[(size_t) (rows + i)] = { rightX, top, juce::jmax (columnWidth, 0.0f), cellHeight };
    }

    const auto shade = hueShifted (colour1, 0.2f * B);
    const auto shadeAlpha = 0.3f * rp + 0.3f;
    const auto bright = withAlphaLevel (shade, shadeAlpha);
    const auto clear = colour1.withAlpha ((juce::uint8) 0);

    columnGradients[0] = {};
    columnGradients[3] = {};
    // The index is 3 * side + cell: a cell of 1 is bright at its left edge, a cell of 2 at its
    // right.
    columnGradients[1] = juce::ColourGradient (bright, leftX, 0, clear, leftX + columnWidth, 0, false);
    columnGradients[2] = juce::ColourGradient (clear, leftX, 0, bright, leftX + columnWidth, 0, false);
    columnGradients[4] = juce::ColourGradient (bright, rightX, 0, clear, rightX + columnWidth, 0, false);
    columnGradients[5] = juce::ColourGradient (clear, rightX, 0, bright, rightX + columnWidth, 0, false);

    // Under the even-odd rule the ellipse cuts a hole in the middle for the notes. Two equal
    // ellipses would cancel out, so the path must not already hold one on entry.
    backgroundPath.setUsingNonZeroWinding (false);
    backgroundPath.addEllipse (cx + 4.0f - 0.6f * cx, cy + 4.0f - 0.6f * cy, 1.2f * cx, 1.2f * cy);
}

void PingPongVisual::paint (juce::Graphics& g)
{
    g.setOrigin (4, 4);
    paintNotes (g);
    // The origin goes back before the cells are filled: they are laid out from 0 across W + 8,
    // border included.
    g.setOrigin (-4, -4);
    g.reduceClipRegion (backgroundPath);

    const auto& table = patternTable();

    for (const auto& [q, opacity] : { std::pair { pattern, complementaryOpacity }, { pattern + 1, patternFraction } })
    {
        if (opacity <= 0.0f)
            continue;

        for (int side = 0; side < 2; ++side)
        {
            for (int i = 0; i < rows; ++i)
            {
                const auto cell = table[(size_t) q][(size_t) side][(size_t) i];

                // An empty cell has a gradient without stops, which must never be used as a fill.
                if (cell == 0)
                    continue;

                // Setting a gradient fill resets the opacity, so the cross-fade's opacity comes after it.
                g.setGradientFill (columnGradients[(size_t) (3 * side + cell)]);
                g.setOpacity (opacity);
                g.fillRect (cells[(size_t) (side * rows + i)]);
            }
        }
    }

    g.setOpacity (1.0f);
}

//==============================================================================
void ReverseDelayVisual::rebuild()
{
    fitIcons();
    reversedChevrons.clear();
    forwardChevrons.clear();

    // Moves the reversed ring from outside the forward one at A = 0 to inside it at A = 1; at 0.5
    // they share their radii.
    const auto g = (0.5f - A) * 0.16f * W;
    const auto rhoH = 0.42f * W + g, rhoA = 0.38f * W + g, rhoC = 0.34f * W + g;
    // Over the range of C the reversed ring turns by two places of 24, so it looks the same at
    // both ends.
    const auto phase = C * 2.0f * pi / 24.0f * 2.0f;
    const auto delta = 0.1308997f;

    const auto addClosed = [] (juce::Path& path, std::initializer_list<juce::Point<float>> points)
    {
        auto it = points.begin();
        path.startNewSubPath (*it);

        while (++it != points.end())
            path.lineTo (*it);

        path.closeSubPath();
    };

    for (int i = 0; i < 24; ++i)
    {
        const auto m = (float) i * 0.2617994f;
        const auto o = m + phase;
        // The tip lies at o - delta and the notch at o, so these chevrons point against the
        // forward ones, whose tip lies at m + 2 * delta.
        addClosed (reversedChevrons, { polar (o, rhoH), polar (o + delta, rhoH), polar (o, rhoA),
                                       polar (o + delta, rhoC), polar (o, rhoC), polar (o - delta, rhoA) });
        addClosed (forwardChevrons,
                   { polar (m, 0.42f * W), polar (m + delta, 0.42f * W), polar (m + 2 * delta, 0.38f * W),
                     polar (m + delta, 0.34f * W), polar (m, 0.34f * W), polar (m + delta, 0.38f * W) });
    }

    chooseCrossFaded();

    const auto u = 0.1f * A;
    const auto shifted = hueShifted (colour1, 0.2f * B);
    backgroundGradient.clearColours();
    backgroundGradient.addColour (0.0, colour1);
    // The inner stops move towards the centre as A rises, in step with the reversed ring
    // shrinking.
    backgroundGradient.addColour (0.6 - u, colour1);
    backgroundGradient.addColour (0.7 - u, withAlphaLevel (colour1, 0.7f * rp + 0.3f));
    backgroundGradient.addColour (0.85 - u, withAlphaLevel (shifted, 0.8f * rp * rp + 0.2f));
    backgroundGradient.addColour (1.0, withAlphaLevel (shifted, rp * rp * rp * rp));
}

void ReverseDelayVisual::paint (juce::Graphics& g)
{
    g.setOrigin (4, 4);
    g.setGradientFill (backgroundGradient);
    g.fillPath (reversedChevrons);
    g.fillPath (forwardChevrons);
    paintNotes (g);
    g.setOrigin (-4, -4);
}

//==============================================================================
void PitchDelayVisual::rebuild()
{
    fitIcons();

    // The sign of g sets the winding. At A = 0.5 it is 0 and the path is a circle of radius 0.4 W;
    // at A = 1 the radius grows from 0.3 W to about 0.89 W; at A = 0 it shrinks from 0.5 W and
    // passes zero near i = 183.
    const auto g = (A - 0.5f) * W * 2.9999999e-05f;
    const auto h = 0.5f * W - 0.2f * A * W;
    juce::Path spiral;
    spiral.startNewSubPath (polar (0.0f, h));

    for (int i = 1; i < 200; ++i)
        spiral.lineTo (polar (0.2f * (float) i, (float) (i * i) * g + h));

    strokePath.clear();
    baseStroke.createStrokedPath (strokePath, spiral, {}, 1.0f);

    const auto shade = hueShifted (colour1, 0.2f * B);
    chooseCrossFaded();

    const auto u = 0.4f * A;
    backgroundGradient.clearColours();
    backgroundGradient.addColour (0.0, shade.withAlpha ((juce::uint8) 0));
    // The stops must stay in order for A from 0 to 1: they run 0.5, 0.6, 0.9, 0.95 at A = 0 and
    // 0.1, 0.2, 0.5, 0.85 at A = 1.
    backgroundGradient.addColour (0.5 - u, shade.withAlpha ((juce::uint8) 0));
    backgroundGradient.addColour (0.6 - u, withAlphaLevel (shade, rp * rp));
    backgroundGradient.addColour (0.9 - u, colour1);
    backgroundGradient.addColour (0.95 - 0.1 * A, withAlphaLevel (shade, rp * rp));
    backgroundGradient.addColour (1.0, shade.withAlpha ((juce::uint8) 0));
}

void PitchDelayVisual::paint (juce::Graphics& g)
{
    g.setOrigin (4, 4);
    g.setGradientFill (backgroundGradient);
    g.fillPath (strokePath);
    paintNotes (g);
    g.setOrigin (-4, -4);
}

//==============================================================================
void SpaceVisualizer::rebuild()
{
    curvePath.clear();
    raysPath.clear();

    const auto m = (1.0f - 0.7f * c) * (1.0f - 0.7f * c) * W * 0.5f;
    const auto o = (0.7f * rp + 0.1f) * cx + cx;
    curvePath.addEllipse (o - m / 2.0f, cy - m / 2.0f, m, m);
    strokePath.clear();
    baseStroke.createStrokedPath (strokePath, curvePath, {}, 2.0f);

    const auto a = m * C;
    // Ten rays and nine gaps make 19 equal parts at each end; C makes the far end taller by a
    // above and below.
    const auto b = (m + 2.0f * a) / 19.0f;
    const auto t = m / 19.0f;
    // Half a part on each inner side closes the gaps at A = 1. With m = 95, t is 5: ray 0 ends at
    // 7.5 and ray 1 starts there. The outer edges are not widened, so the fan keeps its height.
    const auto widen1 = A * t * 0.5f;
    const auto widen2 = A * b * 0.5f;
    const auto y0 = cy - m / 2.0f;
    const auto z0 = y0 - a;
    const auto farX = o - W;

    for (int k = 0; k < 10; ++k)
    {
        const auto first = k == 0, last = k == 9;
        const auto kk = (float) (2 * k);
        raysPath.startNewSubPath (o, y0 + kk * t - (first ? 0.0f : widen1));
        raysPath.lineTo (o, y0 + kk * t + t + (last ? 0.0f : widen1));
        raysPath.lineTo (farX, z0 + kk * b + b + (last ? 0.0f : widen2));
        raysPath.lineTo (farX, z0 + kk * b - (first ? 0.0f : widen2));
        raysPath.closeSubPath();
    }

    const auto U = std::abs (0.13f * G);
    rayGradient = juce::ColourGradient (colour1.withAlpha ((juce::uint8) 0), o, cy, colour1.withAlpha ((juce::uint8) 0),
                                        o - 6.0f * m, cy, true);
    // The gradient's radius is 6 m, so the rays stay clear up to at least 0.6 m, beyond the
    // circle's own radius of 0.5 m. Either sign of G moves the bright part outwards.
    rayGradient.addColour (juce::jlimit (0.0, 1.0, U + 0.1), colour1.withAlpha ((juce::uint8) 0));
    rayGradient.addColour (juce::jlimit (0.0, 1.0, U + 0.13), colour1.withAlpha ((juce::uint8) 102));
    rayGradient.addColour (juce::jlimit (0.0, 1.0, U + 0.16 + 0.7 * rp),
                           hueShifted (colour1, 0.3f * B).withAlpha ((juce::uint8) 0));
}

void SpaceVisualizer::paint (juce::Graphics& g)
{
    g.reduceClipRegion (backgroundPath);
    g.setOrigin (4, 4);
    recolourBackground (colour1);
    g.setGradientFill (backgroundGradient);
    g.fillPath (curvePath);
    g.setColour (colour1);
    g.fillPath (strokePath);
    g.setGradientFill (rayGradient);
    g.fillPath (raysPath);
    g.setOrigin (-4, -4);
}

//==============================================================================
void StringsVisual::rebuild()
{
    strokePath.clear();

    const auto x0 = 0.1f * W, x1 = 0.9f * W;
    const auto L = 0.8f * W;
    const auto s = 0.13f * H;
    // At rp = 1 the swing is half the distance between strings, so neighbours can touch but not
    // cross.
    const auto a = (0.9f * rp + 0.1f) * s * 0.5f;
    const auto f = c + 0.2f;
    const float heights[] = { cy - s, cy, cy + s };
    // G moves the outer strings apart in opposite directions; the middle one keeps f.
    const float frequencies[] = { std::exp2 (G) * f, f, std::exp2 (-G) * f };

    float t = 0, u = 0;

    // Up to 0.5, C raises the modulation's rate; beyond that the rate falls again while u shifts
    // the pattern. Both branches give t = 0.5 and u = 0 at the middle, so nothing jumps.
    if (C > 0.5f)
    {
        t = 1.0f - C;
        u = (C - 0.5f) * W;
    }
    else
    {
        t = C;
    }

    t /= 2.0f;

    juce::Path strings;

    for (int j = 0; j < 3; ++j)
    {
        const auto y = heights[j];
        strings.startNewSubPath (x0, y);
        auto k = 1;

        for (auto x = (float) ((int) x0 + 1); x < x1; x += 1.0f, ++k)
            strings.lineTo (x, y
                                   + std::sin ((float) k * pi / L) * a * std::sin ((x - cx) * frequencies[j])
                                         * std::sin ((x - u) * t + pi / 2.0f));
    }

    baseStroke.createStrokedPath (strokePath, strings, {}, 1.0f);

    curvePath.clear();

    for (const auto y : heights)
    {
        curvePath.startNewSubPath (x0, y);
        // A quadratic reaches only half way to its control point, so the outline peaks at 1.15 a
        // and encloses the string's swing.
        curvePath.quadraticTo (cx, y - 2.3f * a, x1, y);
        curvePath.quadraticTo (cx, y + 2.3f * a, x0, y);
        curvePath.closeSubPath();
    }

    // The height of the string's envelope at X, as a share of a. The pick's tip thus stays 0.03 H
    // clear of the swing wherever A puts it.
    const auto R = std::cos (A * 1.5707964f * 0.9f);
    const auto X = cx + 0.45f * L * A;
    const auto d = R * a + 0.12f * H;
    const auto e = 0.6f * x0;
    const auto yTop = cy - s, yBottom = cy + s;

    juce::Path picks;
    picks.addTriangle (X, yTop - d + 0.09f * H, X - e, yTop - d, X + e, yTop - d);
    picks.addTriangle (X, yBottom + d - 0.09f * H, X - e, yBottom + d, X + e, yBottom + d);
    // Added after the stroke, so the picks are filled as solid shapes instead of being outlined.
    strokePath.addPath (picks.createPathWithRoundedCorners (0.05f * W));

    stringGradient = juce::ColourGradient (colour1, x0, 0, hueShifted (colour1, 0.2f * B), W - x0, 0, false);
}

void StringsVisual::paint (juce::Graphics& g)
{
    g.reduceClipRegion (backgroundPath);
    g.setOrigin (4, 4);
    g.setGradientFill (backgroundGradient);
    g.fillPath (curvePath);
    g.setGradientFill (stringGradient);
    g.fillPath (strokePath);
    g.setOrigin (-4, -4);
}

//==============================================================================
namespace
{
struct CoilShape
{
    float baseTurnDegrees, twistFactor, growthDivisor, lengthFactor;
};

constexpr CoilShape coilShapes[] = {
    { 315.0f, 2.647059f, 111.1111f, 15.0f }, { 300.0f, 4.615385f, 52.63157f, 9.1f },
    { 270.0f, 10.0f, 20.0f, 5.25f },         { 240.0f, 12.0f, 9.0f, 3.0f },
    { 216.0f, 9.0f, 8.25f, 3.0f },           { 205.7143f, 4.285714f, 8.0f, 3.0f },
};
} // namespace

void CoilsVisual::rebuild()
{
    const auto& shape = coilShapes[VisualMaths::heldInt (5.0f * D + 0.5f, 0, 5)];
    // The angle between successive segments: the third shape starts from quarter turns at A = 0
    // and reaches 280 degrees at A = 1, which twists the square.
    const auto turn = (shape.twistFactor * A + shape.baseTurnDegrees) * pi / 180.0f;
    const auto growth = (1.4f - r) * 50.0f / shape.growthDivisor;
    const auto maximumLength = 2.0f * (W + 8.0f);
    // Ends the loop when the growth is too small for a segment to reach the maximum length; the
    // third shape stops before step 105.
    const auto steps = (int) (20.0f * shape.lengthFactor);

    juce::Path spiral;
    spiral.startNewSubPath (cx, cy);
    auto x = cx, y = cy, length = 0.0f, angle = 0.0f;

    for (int i = 1; length < maximumLength && i < steps; ++i)
    {
        spiral.lineTo (x, y);
        x += std::cos (angle) * length;
        y += std::sin (angle) * length;
        length += growth;
        angle += turn;
    }

    baseStroke.setStrokeThickness (1.0f);
    strokePath.clear();
    baseStroke.createStrokedPath (strokePath, spiral, {}, 1.0f);
    // Applied before the copy, so c turns both coils alike.
    strokePath.applyTransform (juce::AffineTransform::rotation (2.0f * pi * c, cx, cy));

    secondCoil = strokePath;
    // The coils coincide at C = 0. At C = 1 they are turned a quarter turn each way and stand cx /
    // 2 either side of the centre.
    const auto M = 0.5f * C;
    secondCoil.applyTransform (juce::AffineTransform::rotation (-M * pi, cx, cy).translated (-M * cx, 0));
    strokePath.applyTransform (juce::AffineTransform::rotation (M * pi, cx, cy).translated (M * cx, 0));

    if (backgroundGradient.getNumColours() >= 3)
    {
        backgroundGradient.setColour (0, hueShifted (colour1, 0.2f * B).withAlpha ((juce::uint8) 191));
        backgroundGradient.setColour (1, hueShifted (colour1, 0.1f * B).withAlpha ((juce::uint8) 191));
        backgroundGradient.setColour (2, colour1.withAlpha ((juce::uint8) 0));
    }
}

void CoilsVisual::paint (juce::Graphics& g)
{
    g.reduceClipRegion (backgroundPath);
    g.setOrigin (4, 4);
    g.setGradientFill (backgroundGradient);
    g.fillPath (strokePath);
    g.fillPath (secondCoil);
    g.setOrigin (-4, -4);
}
