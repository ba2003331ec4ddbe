/*
 * Draws a staircase with bars, level lines and a light band, and a striped pole. The staircase
 * blends two neighbouring builders from a table, point by point, which works because each step is
 * padded to the same number of cubic segments. The bars and the staircase both take their
 * positions from Steps and so stay aligned. Their paths are kept between rebuilds while their
 * inputs are unchanged, whereas lines and gradients are made anew. Paint then picks the gradients
 * by mode and lays the light band over everything.
 */
#include "ui/visuals/DecimateVisuals.h"

#include <cmath>

using VisualMaths::alphaOf;
using VisualMaths::hueShifted;
using Point = juce::Point<float>;

void DecimateVisual::Step::cubic (Point c1, Point c2, Point end)
{
    // Segments past the seventh are dropped, so a builder must fit its whole shape into seven.
    if (count < segments)
        segment[(size_t) count++] = { c1, c2, end };
}

void DecimateVisual::Step::pad()
{
    // Repeating the last end point adds no length to the shape, yet gives the blend a partner for
    // each segment.
    const auto last = count > 0 ? segment[(size_t) count - 1][2] : Point {};

    while (count < segments)
        segment[(size_t) count++] = { last, last, last };
}

namespace
{
using Step = DecimateVisual::Step;
using Geometry = DecimateVisual::StepGeometry;

float previousLevel (const Geometry& s)
{
    // Offsets are subtracted because y grows downwards: a larger offset stands higher.
    return s.Y - s.dp;
}
float currentLevel (const Geometry& s)
{
    return s.Y - s.dc;
}

void impulse (const Geometry& s, Step& step)
{
    // The half width hs also serves as a height. With sw = sh = 20 and yp = 100, yc is 80: the
    // path enters at 110, rises to 70 and falls to 90, the height at which the next step enters.
    const auto yp = previousLevel (s), yc = currentLevel (s), X = s.X, hs = s.hs;
    step.line ({ X, yp + hs });
    step.cubic ({ X, yp }, { X, yp }, { X, yc + hs });
    step.line ({ X, yc - hs });
    step.cubic ({ X, yc - hs }, { X, yc - hs }, { X + hs, yc - hs });
    step.line ({ X + hs, yp - hs });
}

void spikeAndHold (const Geometry& s, Step& step)
{
    const auto yp = previousLevel (s), yc = currentLevel (s), X = s.X, hs = s.hs;
    step.line ({ X, yp + hs });
    step.cubic ({ X, yp }, { X, yp }, { X, yc + hs });
    step.line ({ X, yc - hs });
    step.cubic ({ X, yc - hs }, { X, yc - hs }, { X + hs, yc });
}

void hardStep (const Geometry& s, Step& step)
{
    const auto yp = previousLevel (s), yc = currentLevel (s), X = s.X, hs = s.hs;
    step.line ({ X, yp });
    step.cubic ({ X, yp }, { X, yp }, { X, yc + hs });
    step.line ({ X, yc });
    step.cubic ({ X, yc }, { X, yc }, { X + hs, yc });
}

void roundedStep (const Geometry& s, Step& step)
{
    const auto yp = previousLevel (s), yc = currentLevel (s), X = s.X, hs = s.hs;
    const auto a = 0.07f * s.sw, b = 0.1575f * s.sw;
    // Two equal control points on the corner pull the curve tight along the level before it turns
    // off.
    step.cubic ({ X - b, yp }, { X - b, yp }, { X - a, yp - a });
    step.cubic ({ X, yp - b }, { X, yp - b }, { X, yc + hs });
    step.cubic ({ X, yc + b }, { X, yc + b }, { X + a, yc + a });
    step.cubic ({ X + b, yc }, { X + b, yc }, { X + hs, yc });
}

void slantedStep (const Geometry& s, Step& step, float t)
{
    const auto yp = previousLevel (s), yc = currentLevel (s), X = s.X, hs = s.hs;
    // Each cubic has its controls on its own ends and is thus a straight line, bent at t either
    // side of X and meeting at half height when sw = sh.
    step.cubic ({ X - hs, yp }, { X - t, yp - t }, { X - t, yp - t });
    step.cubic ({ X - t, yp - t }, { X, yc + hs }, { X, yc + hs });
    step.cubic ({ X, yc + hs }, { X + t, yc + t }, { X + t, yc + t });
    step.cubic ({ X + t, yc + t }, { X + hs, yc }, { X + hs, yc });
}

void slantedThird (const Geometry& s, Step& step)
{
    slantedStep (s, step, s.hs / 3.0f);
}
void slantedHalf (const Geometry& s, Step& step)
{
    // With sw = sh this places the points on one 45 degree line, so the staircase becomes a
    // straight ramp; a third leaves a bend at each point.
    slantedStep (s, step, s.hs / 2.0f);
}

void smoothStep (const Geometry& s, Step& step)
{
    const auto yp = previousLevel (s), yc = currentLevel (s), X = s.X, hs = s.hs, sw = s.sw;
    // The control points before and after this end lie on one diagonal through it, so the two
    // curves join without a corner.
    step.cubic ({ X - hs, yp }, { X - 0.25f * sw, yp }, { X - 0.125f * sw, yp - 0.125f * sw });
    step.cubic ({ X, yp - 0.25f * sw }, { X, yc + hs }, { X, yc + hs });
    step.cubic ({ X, yc + hs }, { X, yc + 0.25f * sw }, { X + 0.125f * sw, yc + 0.125f * sw });
    step.cubic ({ X + 0.25f * sw, yc }, { X + hs, yc }, { X + hs, yc });
    step.line ({ X + hs, yc });
}

void ringingThree (const Geometry& s, Step& step)
{
    const auto yp = previousLevel (s), yc = currentLevel (s), X = s.X, hs = s.hs;
    // Goes up, back down and up again. An odd number of swings is needed to finish on the current
    // level, where the next step begins.
    step.cubic ({ X - 0.666f * hs, yp }, { X - 0.666f * hs, yc }, { X - 0.333f * hs, yc });
    step.cubic ({ X, yc }, { X, yp }, { X + 0.333f * hs, yp });
    step.cubic ({ X + 0.666f * hs, yp }, { X + 0.666f * hs, yc }, { X + hs, yc });
}

/** `swings` alternations between the two levels, each a fifth or a seventh of the half step. */
void ringing (const Geometry& s, Step& step, int swings)
{
    const auto yp = previousLevel (s), yc = currentLevel (s), X = s.X;
    const auto u = s.hs / (float) swings;

    for (int j = 0; j < swings; ++j)
    {
        const auto y1 = j % 2 == 0 ? yp : yc, y2 = j % 2 == 0 ? yc : yp;
        // The swings fill the step from X - hs to X + hs. With hs = 35 and 7 swings, u is 5, x
        // runs from X - 30 to X + 30 and the last swing ends at X + 35.
        const auto x = X - (float) (swings - 1) * u + 2.0f * (float) j * u;
        step.cubic ({ x, y1 }, { x, y2 }, { x + u, y2 });
    }
}

void ringingFive (const Geometry& s, Step& step)
{
    ringing (s, step, 5);
    step.line ({ s.X + s.hs, currentLevel (s) });
}

void ringingSeven (const Geometry& s, Step& step)
{
    ringing (s, step, 7);
}
} // namespace

const std::array<DecimateVisual::StepBuilder, DecimateVisual::stepShapes + 1>& DecimateVisual::stepShapeTable()
{
    // The order is the order of the morph: only neighbours are blended, so moving an entry changes
    // the shapes on both sides of it.
    static constexpr std::array<StepBuilder, stepShapes + 1> table { impulse,      spikeAndHold, hardStep,
                                                                     roundedStep,  slantedThird, slantedHalf,
                                                                     smoothStep,   ringingThree, ringingFive,
                                                                     ringingSeven, ringingSeven };
    return table;
}

DecimateVisual::DecimateVisual()
{
    stepShapeTable();
}

namespace
{
/** The staircase's steps over the span: d steps (not a whole number) of width sw and height sh, the first
    shifted by phi steps so that the staircase stays centred. */
struct Steps
{
    float d, sw, sh, phi;
    int n, q;

    Steps (float cutoff, float Sx, float Sy)
    {
        // At cutoff 1 there is one step per unit of width; at 0 the staircase has 50 units to a
        // step.
        d = (0.98f * cutoff * cutoff * cutoff + 0.02f) * Sx;
        sw = Sx / d;
        sh = Sy / d;
        const auto wholeD = VisualMaths::heldInt (d, 0, 100000);
        n = wholeD + 1;
        // Chosen so that q + i is odd for the step at the centre; the alternate bars therefore
        // keep their centre bar as d changes.
        q = (wholeD + 2) / 2;
        // Puts step int (d / 2) exactly on the centre. For d = 7, phi is -0.5 and step 3 stands
        // 3.5 widths from the left, half of the span.
        phi = (float) (int) (d / 2.0f) - d / 2.0f;
    }

    float xOf (float L, int i) const { return L + (float) i * sw - phi * sw; }
};
} // namespace

void DecimateVisual::buildStaircase (float L, float U, float Sx, float Sy)
{
    const Inputs inputs { c, A, W, H };

    // Returns before the clear, so the old outline survives. Anything else the outline comes to
    // depend on must join these inputs.
    if (staircaseInputs == inputs)
        return;

    staircaseInputs = inputs;
    strokePath.clear();

    const Steps steps (c, Sx, Sy);
    StepGeometry geometry;
    geometry.sw = steps.sw;
    geometry.hs = geometry.sw / 2.0f;
    // The same shift as in x, so the centre step crosses the middle height at the middle of the
    // picture.
    geometry.Y = U + steps.phi * steps.sh;

    const auto k = VisualMaths::heldInt (9.0f * A, 0, 9);
    // E is the weight of shape k. A = 0.5 gives k = 4 and E = 0.5; A = 1 gives k = 9 and E = 1, so
    // the table's extra entry has no weight.
    const auto E = 1.0f - (9.0f * A - (float) k);
    const auto& shapes = stepShapeTable();

    using Segments = std::array<std::array<Point, 3>, Step::segments>;
    std::vector<Segments> blended ((size_t) steps.n);
    std::vector<bool> hidden ((size_t) steps.n);

    // A step counts as hidden when all its points lie outside the picture's ellipse grown by the stroke's
    // half width and a few pixels more. The staircase runs corner to corner, well past the ellipse, and only
    // its visible middle is stroked: dropping hidden steps at either end (less the one next to the visible
    // ones, which keeps its joint) changes the outline only outside the ellipse, while stroking and filling
    // the hidden corners would be a third of the frame's work at high cutoffs.
    const auto reachX = W / 2.0f + 4.0f + hiddenMargin, reachY = H / 2.0f + 4.0f + hiddenMargin;
    const auto isHidden = [&] (Point low, Point high)
    {
        const auto nx = juce::jlimit (low.x, high.x, cx) - cx;
        const auto ny = juce::jlimit (low.y, high.y, cy) - cy;
        return (nx / reachX) * (nx / reachX) + (ny / reachY) * (ny / reachY) > 1.0f;
    };

    auto previousEnd = Point (L, U);

    for (int i = 0; i < steps.n; ++i)
    {
        geometry.X = steps.xOf (L, i);
        geometry.dp = ((float) i - 0.5f) * steps.sh;
        geometry.dc = geometry.dp + steps.sh;

        Step first, second;
        shapes[(size_t) k](geometry, first);
        shapes[(size_t) k + 1](geometry, second);
        first.pad();
        second.pad();

        auto& blend = blended[(size_t) i];
        // The step's first curve starts at the previous end, so that point belongs to the box. A
        // cubic stays within the hull of its points, so the box holds the whole curve.
        auto low = previousEnd, high = previousEnd;

        for (size_t j = 0; j < (size_t) Step::segments; ++j)
            for (size_t p = 0; p < 3; ++p)
            {
                blend[j][p] = first.segment[j][p] * E + second.segment[j][p] * (1.0f - E);
                low = { juce::jmin (low.x, blend[j][p].x), juce::jmin (low.y, blend[j][p].y) };
                high = { juce::jmax (high.x, blend[j][p].x), juce::jmax (high.y, blend[j][p].y) };
            }

        hidden[(size_t) i] = isHidden (low, high);
        previousEnd = blend.back()[2];
    }

    auto from = 0, to = steps.n - 1;

    // Looking one step ahead keeps one hidden step at each end. If steps 0 to 2 and 5 to 6 of
    // seven are hidden, 2 to 5 are stroked.
    while (from < to && hidden[(size_t) from] && hidden[(size_t) from + 1])
        ++from;

    while (to > from && hidden[(size_t) to] && hidden[(size_t) to - 1])
        --to;

    juce::Path staircase;
    // A cubic takes seven floats in the path, a marker and three points; the start takes three.
    staircase.preallocateSpace ((to - from + 1) * Step::segments * 7 + 3);
    staircase.startNewSubPath (from == 0 ? Point (L, U) : blended[(size_t) from - 1].back()[2]);

    for (auto i = from; i <= to; ++i)
        for (const auto& segment : blended[(size_t) i])
            staircase.cubicTo (segment[0], segment[1], segment[2]);

    baseStroke.createStrokedPath (strokePath, staircase, {}, 1.0f);
}

void DecimateVisual::buildBars (float L, float T, float Sx, float Sy)
{
    const auto a = VisualMaths::heldInt (3.0f * B + 0.5f, 0, 3);
    // Keyed on the setting a instead of B, so moving B within one setting keeps the bars.
    const Inputs inputs { c, (float) a, W, H };

    if (barInputs == inputs)
        return;

    barInputs = inputs;
    curvePath.clear();

    const Steps steps (c, Sx, Sy);
    // Settings 0 and 1 draw a thin bar at each step, 2 and 3 a wide one at every second step.
    const auto barWidth = a > 1 ? steps.sw + 1.0f : 1.0f;

    // The bars run past the top and bottom of the picture, so wherever they show they cover whole rows, and
    // bars that touch or overlap fill exactly what one rectangle over their extent fills. Close steps (one
    // per pixel at the top of the range) overlap, so each run of them is added as one rectangle, which keeps
    // the fill from sorting a crossing per bar in every row.
    const auto barsCoverWholeRows = T <= -4.0f && T + Sy >= H + 4.0f;
    std::optional<juce::Range<float>> run;

    const auto addRun = [&]
    {
        curvePath.startNewSubPath (run->getStart(), T);
        curvePath.lineTo (run->getStart(), T + Sy);
        curvePath.lineTo (run->getEnd(), T + Sy);
        curvePath.lineTo (run->getEnd(), T);
        curvePath.closeSubPath();
    };

    for (int i = 0; i < steps.n; ++i)
    {
        if (a < 2 || (steps.q + i) % 2 == 1)
        {
            const auto x = steps.xOf (L, i) - 0.5f;

            if (run && barsCoverWholeRows && x <= run->getEnd())
            {
                run->setEnd (juce::jmax (run->getEnd(), x + barWidth));
                continue;
            }

            if (run)
                addRun();

            run = juce::Range<float> (x, x + barWidth);
        }
    }

    // The loop adds a run only when the next one starts, so the last is still pending here.
    if (run)
        addRun();
}

void DecimateVisual::rebuild()
{
    // Only the lines are cleared here; the bars and the staircase clear their own paths when they
    // really rebuild.
    linesPath.clear();

    const auto L = cx - 0.8f * W, R = cx + 0.8f * W, T = cy - 0.8f * H, U = cy + 0.8f * H;
    const auto Sx = R - L, Sy = U - T;

    mode = VisualMaths::heldInt (5.0f * D + 0.5f, 0, 5);
    const auto a = VisualMaths::heldInt (3.0f * B + 0.5f, 0, 3);
    buildBars (L, T, Sx, Sy);
    buildStaircase (L, U, Sx, Sy);

    if (C > 0.0f)
    {
        // The spacing widens with C. In odd modes it starts smaller and grows outwards: for H =
        // 200 and C = 0.5 even modes step by 23.8, odd ones put lines at 5.9, 13.4 and 22.7.
        const auto F = std::exp2 (7.0f * (1.0f - C) * (1.0f - C) + 1.0f);
        const auto odd = mode % 2 == 1;
        auto s = 0.8f * H / F * (odd ? C * C : 1.0f);
        // A floor of 1 bounds the number of lines and keeps the loop advancing when C is close to
        // 0.
        s = juce::jmax (s, 1.0f);
        const auto growth = 1.0f + (odd ? C * C : 0.0f);

        linesPath.addRectangle (L, cy - 0.5f, Sx, 1.0f);

        for (auto y = s; y < 0.8f * H; y += s)
        {
            linesPath.addRectangle (L, cy - y - 0.5f, Sx, 1.0f);
            linesPath.addRectangle (L, cy + y - 0.5f, Sx, 1.0f);
            s *= growth;
        }
    }

    const auto shift = (a == 1 || a == 3) ? 0.25f : 0.0f;
    // Copied for its end points and stops; only the colours are replaced below.
    alternateGradient = backgroundGradient;
    const auto opposite = hueShifted (colour1, 0.5f);
    const juce::Colour alternate[] = { hueShifted (opposite.withAlpha ((juce::uint8) 0x26), -shift),
                                       hueShifted (opposite.withAlpha ((juce::uint8) 0x1a), -shift / 4.0f),
                                       opposite.withAlpha ((juce::uint8) 0x0a) };
    const juce::Colour normal[] = { hueShifted (colour1.withAlpha ((juce::uint8) 0x26), shift),
                                    hueShifted (colour1.withAlpha ((juce::uint8) 0x1a), shift / 4.0f),
                                    colour1.withAlpha ((juce::uint8) 0x0a) };

    for (int i = 0; i < juce::jmin (3, alternateGradient.getNumColours()); ++i)
    {
        alternateGradient.setColour (i, alternate[i]);
        backgroundGradient.setColour (i, normal[i]);
    }

    const auto K = (1.0f - c) * (1.0f - c);
    const auto ka = hueShifted (colour1, shift / 2.0f);
    const auto kb = hueShifted (ka, 0.15f).withAlpha (alphaOf (0.11f * rp));
    const auto kc = hueShifted (ka, 0.3f).withAlpha ((juce::uint8) 0);
    beamGradient = juce::ColourGradient (colour1.withAlpha ((juce::uint8) 0), L, T, colour1.withAlpha ((juce::uint8) 0),
                                         R, U, false);
    beamGradient.addColour (0.5, colour1.withAlpha (alphaOf (0.5f * rp)));
    // The stops mirror each other about 0.5 and close in as c rises: the inner pair goes from 0.3
    // and 0.7 at c = 0 to 0.45 and 0.55 at c = 1.
    beamGradient.addColour (0.55 + 0.15 * K, kb);
    beamGradient.addColour (0.45 - 0.15 * K, kb);
    beamGradient.addColour (0.58 + 0.3 * K, kc);
    beamGradient.addColour (0.42 - 0.3 * K, kc);
}

void DecimateVisual::paint (juce::Graphics& g)
{
    g.reduceClipRegion (backgroundPath);
    g.setOrigin (4, 4);
    // Modes 0 and 1 use the normal colours throughout, 2 and 3 the alternate ones, and 4 and 5 mix
    // normal bars with alternate lines.
    g.setGradientFill (mode == 2 || mode == 3 ? alternateGradient : backgroundGradient);
    g.fillPath (curvePath);
    g.setGradientFill (mode >= 2 ? alternateGradient : backgroundGradient);
    g.fillPath (linesPath);
    g.setColour (colour1);
    g.fillPath (strokePath);
    g.setGradientFill (beamGradient);
    g.fillRect (g.getClipBounds());
    g.setOrigin (-4, -4);
}

//==============================================================================
void BarberPoleVisual::rebuild()
{
    curvePath.clear();
    strokePath.clear();

    const auto pw = 0.4f * W;
    const auto x0 = cx - pw / 2.0f, x1 = x0 + pw;
    curvePath.addRectangle (x0, -4.0f, pw, H + 8.0f);

    const auto n = VisualMaths::heldInt (std::exp2 (4.0f * B), 1, 16);
    const auto e = (H + 8.0f) / (float) n;
    // Equals -c * e - 4: the stripes climb by one pitch as c goes from 0 to 1, where the pattern
    // looks as it did at 0. The loop's extra stripe fills the space this opens at the bottom.
    const auto o = (1.0f - c) * e - e - 4.0f;

    for (int i = 0; i <= n; ++i)
    {
        const auto t = o + (float) i * e;
        strokePath.startNewSubPath (x0, t + e / 2.0f);
        // The lower edge repeats this curve half a pitch further down, so stripe and gap are
        // equally tall across the pole.
        strokePath.cubicTo (x0, t + e / 4.0f, x1, t + e / 4.0f, x1, t);
        strokePath.lineTo (x1, t + e / 2.0f);
        strokePath.cubicTo (x1, t + 3.0f * e / 4.0f, x0, t + 3.0f * e / 4.0f, x0, t + e);
        strokePath.closeSubPath();
    }
}
