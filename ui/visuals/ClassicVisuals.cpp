/*
 * Computes the filter curves drawn by the visualizers, one computeCurve per filter type. Each one
 * draws its bumps around a fixed point, shifts the path by c * W - cx plus any offset of its own,
 * and only then closes it. Lookup tables read with the same x belong together entry by entry, so a
 * change to one usually needs a matching change in the others. Some methods also snap A or B in
 * place, and EvilVisualizer leaves an image index and transform behind for its paint.
 */
#include "ui/visuals/ClassicVisuals.h"

#include "ui/visuals/artwork/VisualArtwork.h"

using VisualMaths::lookup;

juce::Path SVFVisualizer::computeCurve()
{
    strokeColour2 = tint = true;
    const auto x = A;
    const auto w1 = (0.75f - 0.25f * B) * W;
    // Shrinks to 0 as rp reaches 1, so the second table entry loses its width there; with B = 1
    // and rp = 0 it is 0.4 * W.
    const auto w2 = (0.4f * B + 0.6f) * (1.0f - rp) * W * 0.4f;
    const auto width = lookup ({ w1, w2, w1, w1, w1 }, x);

    juce::Path curve;
    bump (curve, width, lookup ({ 1, 1, 0, 1, 0 }, x), width, lookup ({ 0, 1, 0, 1, 1 }, x),
          lookup ({ rp, -1, rp, rp, rp }, x), 1, 1);
    curve.applyTransform (juce::AffineTransform::translation (c * W - cx, 0));
    close (curve);
    return curve;
}

juce::Path LadderVisualizer::computeCurve()
{
    strokeColour2 = tint = true;
    const auto x = A;
    const auto w = (1.0f - 0.5f * B) * W;

    juce::Path curve;
    // The last entries mirror the first with left and right swapped, and the middle one has level
    // 0 on both sides.
    bump (curve, lookup ({ 0.4f * W, w, w }, x), lookup ({ 1, 0, 0 }, x), lookup ({ w, w, 0.4f * W }, x),
          lookup ({ 0, 0, 1 }, x), rp, 1, 1);
    curve.applyTransform (juce::AffineTransform::translation (c * W - cx, 0.1f * H * rp));
    close (curve);
    return curve;
}

EvilVisualizer::EvilVisualizer()
{
    for (size_t i = 0; i < images.size(); ++i)
        images[i] = VisualArtwork::circuitImage ((int) i);
}

juce::Path EvilVisualizer::computeCurve()
{
    strokeColour2 = tint = true;
    const auto e = 1.0f - 0.2f * rp;
    const auto w = (1.0f - 0.5f * B) * W;
    // Picks one of six variants and is kept for paint. B = 0.5 gives 3, and B = 1 gives 5.5, held
    // at 5. The three tables below and the images array all need an entry for every index from 0
    // to 5.
    imageIndex = VisualMaths::heldInt (5.0f * B + 0.5f, 0, 5);
    const auto i = (size_t) imageIndex;
    const auto x = A;

    const float poleLevels[] = { e, e, 1, e, 1.2f, 1 };
    const float leftWidths[] = { w, w, 0.5f * w, w, w, w };
    const float innerTensions[] = { 0.5f, 2, 1, 2, 1, 2 };

    juce::Path curve;
    bump (curve, leftWidths[i], lookup ({ poleLevels[i], 0, 0 }, x), w, lookup ({ 0, 0, e }, x), rp, innerTensions[i],
          1);
    curve.applyTransform (juce::AffineTransform::translation (c * W - cx, 0));
    close (curve);

    // The -4 cancels the horizontal part of the origin shift that paint applies.
    imageTransform = juce::AffineTransform::scale (0.25f).translated (-4.0f, 0.0f);

    // Negative G turns the image a quarter circle about the centre (cx, cy).
    if (G < 0.0f)
        imageTransform = imageTransform.rotated (1.5707964f, cx, cy).translated (4.0f, 0.0f);

    return curve;
}

void EvilVisualizer::paint (juce::Graphics& g)
{
    // Must come before the origin moves: the background path is in component coordinates, while
    // the curve and stroke are drawn 4 pixels further in.
    g.reduceClipRegion (backgroundPath);
    g.setOrigin (4, 4);

    recolourBackground (tint ? colour1.interpolatedWith (colour2, C) : colour1);
    g.setGradientFill (backgroundGradient);
    g.fillPath (curvePath);

    {
        // Confines the curve clip and the opacity to the image; without it the stroke below would
        // be cut off at the curve's edge.
        juce::Graphics::ScopedSaveState state (g);
        g.reduceClipRegion (curvePath);
        // The image fades with the size of G whatever its sign: invisible at 0, 0.71 at 1 or -1.
        g.setOpacity (std::abs (G * 0.71f));

        const auto& image = images[(size_t) imageIndex];

        if (image.isValid() && ! g.isClipEmpty())
            g.drawImageTransformed (image, imageTransform);

        g.setOpacity (1.0f);
    }

    g.setColour (r > 1.0f ? colour2 : colour1);
    g.fillPath (strokePath);
    g.setOrigin (-4, -4);
}

juce::Path ButterVisualizer::computeCurve()
{
    strokeColour2 = tint = true;
    // Snaps B to fifths and writes it back, so later readers of B see the step as well. B = 0.5
    // gives 3 and becomes 0.6, which makes w 0.36 * W.
    B = (float) VisualMaths::heldInt (5.0f * B + 0.5f, 0, 5) / 5.0f;
    const auto x = A;
    const auto w = (0.75f - 0.65f * B) * W;

    juce::Path curve;
    bump (curve, lookup ({ 0.5f * W, w, w }, x), lookup ({ 1, 0, 0 }, x), lookup ({ w, w, 0.5f * W }, x),
          lookup ({ 0, 0, 1 }, x), rp, 1, 1);
    curve.applyTransform (juce::AffineTransform::translation (c * W - cx, 0));
    close (curve);
    return curve;
}

juce::Path BrickwallVisualizer::computeCurve()
{
    strokeColour2 = tint = false;
    // With A and B held to 0 or 1, only two mirrored shapes in two widths remain: w is 0.2 * W or
    // 0.07 * W.
    A = (float) VisualMaths::heldInt (A + 0.5f, 0, 1);
    B = (float) VisualMaths::heldInt (B + 0.5f, 0, 1);
    const auto x = A;
    const auto w = (0.2f - 0.13f * B) * W;

    juce::Path curve;
    bump (curve, lookup ({ 0.5f * W, w }, x), lookup ({ 1, 0 }, x), lookup ({ w, 0.5f * W }, x), lookup ({ 0, 1 }, x),
          rp, 1, 1);
    curve.applyTransform (juce::AffineTransform::translation (c * W - cx, 0));
    close (curve);
    return curve;
}

juce::Path SimpleEqVisualizer::computeCurve()
{
    strokeColour2 = tint = false;
    const auto x = A;
    // Sets both the side levels and the vertical shift of the middle entry, so the two must change
    // together. G = 1 and rp = 0 give 0.66: levels of 0.34 and a shift of about 0.38 * H upwards.
    // At G = 0 both effects vanish.
    const auto e = (1.0f - rp) * G * 0.66f;
    const auto u1 = (1.0f - 0.5f * rp) * W / 2.0f;
    const auto u2 = (1.0f - rp) * W / 2.0f;
    const auto width = lookup ({ u1, u2, u1 }, x);

    juce::Path curve;
    bump (curve, width, lookup ({ 1 + 0.66f * G, 1 - e, 1 }, x), width, lookup ({ 1, 1 - e, 1 + 0.66f * G }, x),
          lookup ({ 0, rp * G, 0 }, x), 1, 1.5f);
    curve.applyTransform (juce::AffineTransform::translation (c * W - cx, lookup ({ 0, -0.575f * H * e, 0 }, x)));
    close (curve);
    return curve;
}

juce::Path ClearGlassVisualizer::computeCurve()
{
    strokeColour2 = tint = false;
    const auto x = A;

    juce::Path curve;
    // The limited levels change only near the ends of c. The left one falls from 1 at c = 0
    // through 0.5 at 0.05 to 0 from 0.1 on; the right one rises from 0 at 0.9 to 1 at c = 1.
    bump (curve, lookup ({ 0.5f * W, 0.5f * W, 0.75f * W }, x),
          lookup ({ 1, 1, juce::jlimit (0.0f, 1.0f, 1 - 10 * c) }, x), lookup ({ 0.75f * W, 0.5f * W, 0.5f * W }, x),
          lookup ({ juce::jlimit (0.0f, 1.0f, 10 * c - 9), 1, 1 }, x), rp, 1, 1);
    curve.applyTransform (juce::AffineTransform::translation (c * W - cx, 0));
    close (curve);
    return curve;
}

juce::Path RipplesVisualizer::computeCurve()
{
    strokeColour2 = false;
    tint = true;
    const auto n = VisualMaths::heldInt (4.0f * B + 2.5f, 2, 6);
    // Snapped to exactly 0 or 1, which is what makes the equality tests below reliable.
    A = A >= 0.5f ? 1.0f : 0.0f;
    const auto e = 1.0f - 0.2f * rp;
    const auto g = 0.014f * W;
    const auto x = A;

    juce::Path curve;
    curve.setUsingNonZeroWinding (false);
    auto sum = 0.0f;

    for (int i = 0; i < n; ++i)
    {
        // b equals the next bump's a, so a shift by a + b makes neighbours meet. For n = 6 the
        // factors of g run 7 down to 2 when A is 0, and 2 up to 7 when A is 1.
        const auto a = A == 0.0f ? (float) (7 - i) * g : (float) (8 - n + i) * g;
        const auto b = A == 0.0f ? (float) (6 - i) * g : (float) (9 - n + i) * g;
        const auto width = lookup ({ a, (1 - rp) * a, a, a, a }, x);
        const auto left = i == 0 ? lookup ({ e, 1, 0, e, 0 }, x) : lookup ({ e, 1, 0, e, e }, x);
        const auto right = i == n - 1 ? lookup ({ 0, 1, 0, e, e }, x) : lookup ({ e, 1, 0, e, e }, x);
        bump (curve, width, left, width, right, lookup ({ rp, -1, rp, rp, rp }, x), 1, 1);

        if (i < n - 1)
        {
            curve.applyTransform (juce::AffineTransform::translation (-(a + b), 0));
            sum += a + b;
        }
    }

    // Adding sum back puts the first bump at the reference position instead of the last. Either
    // way the narrowest bump lands there and the others widen away from it.
    curve.applyTransform (juce::AffineTransform::translation (c * W - cx + (A == 0.0f ? 0.0f : sum), 0));
    close (curve);
    return curve;
}

juce::Path DoubleSlitVisualizer::computeCurve()
{
    strokeColour2 = false;
    tint = true;
    const auto n = VisualMaths::heldInt (2.0f * B + 2.5f, 2, 4);
    const auto f = 0.5f * G;
    const auto e = 1.0f - 0.2f * rp;
    const auto h = 0.025f * W;
    const auto x = A;
    const auto levelLeft = [&] (int i) {
        return i == 0 ? lookup ({ e, 1, 0, e, 0 }, x) : lookup ({ e, 1 - rp, e, e, e }, x);
    };
    const auto levelRight = [&] (int i) {
        return i == n - 1 ? lookup ({ 0, 1, 0, e, e }, x) : lookup ({ e, 1 - rp, e, e, e }, x);
    };

    juce::Path curve;
    curve.setUsingNonZeroWinding (false);

    for (int i = 0; i < n; ++i)
    {
        // Widths grow towards the last bump, which stays in place: 2, 3, 4 and 5 times h for n =
        // 4.
        const auto a = (float) (6 - n + i) * h;
        bump (curve, a, levelLeft (i), a, levelRight (i), rp, 1, 1);

        if (i < n - 1)
            curve.applyTransform (juce::AffineTransform::translation (-(a + (float) (7 - n + i) * h), 0));
    }

    curve.applyTransform (juce::AffineTransform::translation ((c - f) * W - cx, 0));
    close (curve);

    juce::Path second;
    auto sum = 0.0f;

    for (int i = 0; i < n; ++i)
    {
        // The mirror image of the first group, 5 times h downwards; sum later brings its first and
        // widest bump back to the reference position.
        const auto a = (float) (5 - i) * h;
        bump (second, a, levelLeft (i), a, levelRight (i), rp, 1, 1);

        if (i < n - 1)
        {
            const auto step = (float) (4 - i) * h + a;
            second.applyTransform (juce::AffineTransform::translation (-step, 0));
            sum += step;
        }
    }

    second.applyTransform (juce::AffineTransform::translation ((c + f) * W - cx + sum, 0));
    close (second);
    curve.addPath (second);
    return curve;
}

juce::Path ContraryBandsVisualizer::computeCurve()
{
    strokeColour2 = tint = true;
    const auto w = (0.75f - 0.5f * A) * W;
    // The 0.01 keeps the two bands 0.02 * W apart even at B = 0. Exactly coinciding bands would
    // cancel out under the even-odd fill set below.
    const auto d = 0.5f * B + 0.01f;

    juce::Path band;
    bump (band, w, 0, w, 0, rp, 1, 1);

    auto curve = band;
    curve.applyTransform (juce::AffineTransform::translation ((c + d) * W - cx, 0));
    close (curve);

    band.applyTransform (juce::AffineTransform::translation ((c - d) * W - cx, 0));
    close (band);

    curve.setUsingNonZeroWinding (false);
    curve.addPath (band);
    return curve;
}

juce::Path PhaserVisualizer::computeCurve()
{
    strokeColour2 = tint = false;
    const auto N = VisualMaths::heldInt (6.0f * A + 2.5f, 2, 8);
    const auto count = 2 * N - 1;
    const auto depth = 0.5f * G + 0.5f;
    const auto inner = lookup ({ 1, 1, 0 }, depth);
    const auto outer = lookup ({ 0, 1, 1 }, depth);
    const auto negative = G < 0.0f;
    // Index of the middle bump. As m0 is 8 - k, the outermost bumps are 8 * s wide for any count,
    // and the middle one m0 * s: 1 * s for 15 bumps, 7 * s for 3.
    const auto k = (float) (count - 1) / 2.0f;
    const auto s = (40.0f * B / ((float) count + 40.0f) + 0.1f) * 0.01f * W;
    const auto m0 = 8.0f - k;
    const auto o = (m0 + k + 1.0f) * s * (negative ? 9.0f : 1.0f);
    const auto u = negative ? G : 0.0f;
    const auto top = (1.0f - u) * rp + u;
    const auto rho = negative ? 0.0f : o;

    juce::Path curve;
    curve.setUsingNonZeroWinding (false);

    bump (curve, o, outer, rho, inner, 0, 1, 1);
    const auto t0 = (m0 + k) * s + rho;
    curve.applyTransform (juce::AffineTransform::translation (-t0, 0));
    auto total = t0;

    for (int i = 0; i < count; ++i)
    {
        const auto v = (std::abs (k - (float) i) + m0) * s;
        const auto next = (std::abs (k - (float) i - 1.0f) + m0) * s;
        bump (curve, v, inner, v, inner, (i % 2 == 1) ? u : top, 1, 1);
        // For negative G the closing bump has no inner width (rho is 0), so the last step leaves
        // out next. Otherwise next is 9 * s here, the same as rho.
        const auto step = (i == count - 1 && negative) ? v : v + next;
        total += step;
        curve.applyTransform (juce::AffineTransform::translation (-step, 0));
    }

    bump (curve, rho, inner, o, outer, 0, 1, 1);
    // total is the distance from the first bump to the last, so half of it centres the row.
    curve.applyTransform (juce::AffineTransform::translation (c * W - cx + 0.5f * total, 0));
    close (curve);
    return curve;
}
