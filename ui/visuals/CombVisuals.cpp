/*
 * Draws two pictures: a row of decaying teeth inside a mirrored envelope, and a jointed flower on
 * a stem. Each rebuild turns the control values into paths and gradients held in members, and
 * paint recolours the background and fills them, so a rebuild has to come before the first paint.
 * Line work is stroked into its own path only once its geometry is final. Both paint methods clip
 * before they shift the origin by 4, and shift it back at the end.
 */
#include "ui/visuals/CombVisuals.h"

#include <numbers>

using VisualMaths::hueShifted;

void CombVisual::rebuild()
{
    buildTeeth (false);
}

void CombVisual::buildTeeth (bool subTeeth)
{
    curvePath.clear();
    strokePath.clear();

    // Held at 1 so that the teeth do not grow along the row when r exceeds 1; there r changes only
    // the colour.
    const auto e = juce::jmin (r, 1.0f);
    const auto h0 = 0.3f * H;
    const auto oneMinusC = 1.0f - c;
    const auto g = (oneMinusC * oneMinusC * oneMinusC * oneMinusC + 0.04f) * cx;
    const auto f = (1.0f - 0.8f * e) * cx;
    // Two extra teeth carry the row past the right edge. With W = 200, cx = 100, c = 0.5 and e =
    // 1, g is 10.25 and f is 20, so n is 17 + 2 and the last tooth stands at 204.5.
    const auto n = VisualMaths::heldInt ((W - f) / g, 0, 1000) + 2;

    juce::Path teeth, lower;
    curvePath.startNewSubPath (f, cy);
    curvePath.lineTo (f, cy - h0);
    lower.startNewSubPath (f, cy);
    lower.lineTo (f, cy + h0);

    const auto t = 3.0f * A;
    // The stages open one after another: A = 0.5 gives t = 1.5 and so 1, 0.5, 0.
    const float stage[] = { juce::jlimit (0.0f, 1.0f, t), juce::jlimit (0.0f, 1.0f, t - 1.0f),
                            juce::jlimit (0.0f, 1.0f, t - 2.0f) };
    auto h = h0;

    for (int i = 0; i < n; ++i)
    {
        const auto x = f + (float) i * g;
        const auto odd = i % 2 == 1;

        if (subTeeth)
        {
            // Odd teeth hang below the axis and even ones stand on it; the teeth in a gap follow
            // the tooth to their left.
            const auto e0 = odd ? h : 0.0f;
            const auto e1 = h - e0;
            const auto tooth = [&] (float xk, float k)
            {
                teeth.startNewSubPath (xk, cy + e0 * k);
                teeth.lineTo (xk, cy - e1 * k);
            };

            tooth (x, 1.0f);
            tooth (x + g / 2.0f, stage[0]);
            tooth (x + g / 4.0f, stage[1]);
            tooth (x + 3.0f * g / 4.0f, stage[1]);

            for (auto eighth : { 1.0f, 3.0f, 5.0f, 7.0f })
                tooth (x + eighth * g / 8.0f, stage[2]);
        }
        else
        {
            // Slides odd teeth down by A of their height: centred on the axis at 0.5, wholly below
            // it at 1.
            const auto o = odd ? h * A : 0.0f;
            teeth.startNewSubPath (x, cy + o);
            teeth.lineTo (x, cy - h + o);
        }

        curvePath.lineTo (x, cy - h);
        lower.lineTo (x, cy + h);
        h *= e;
    }

    // Both envelope halves must end at the last tooth drawn, which with sub-teeth lies 7/8 of a
    // gap beyond the last main one.
    const auto lastX = teeth.getCurrentPosition().x;
    curvePath.lineTo (lastX, cy);
    curvePath.closeSubPath();
    lower.lineTo (lastX, cy);
    lower.closeSubPath();
    curvePath.addPath (lower);

    baseStroke.createStrokedPath (strokePath, teeth, {}, 1.0f);

    const auto k1 = r > 1.0f ? colour2 : colour1;
    teethGradient = juce::ColourGradient (k1, f, 0, hueShifted (k1, 0.2f * B), W, 0, false);
}

void CombVisual::paint (juce::Graphics& g)
{
    g.reduceClipRegion (backgroundPath);
    g.setOrigin (4, 4);
    recolourBackground (tint ? colour1.interpolatedWith (colour2, C) : colour1);
    g.setGradientFill (backgroundGradient);
    g.fillPath (curvePath);
    g.setGradientFill (teethGradient);
    g.fillPath (strokePath);
    g.setOrigin (-4, -4);
}

//==============================================================================
void RobocombVisual::rebuild()
{
    curvePath.clear();
    petalPath.clear();

    const auto [arms, petals] = armTable[(size_t) VisualMaths::heldInt (19.0f * A + 0.5f, 0, 19)];
    const auto w = W;
    const auto R = 0.27f * w, d = 0.075f * w, rho = 0.3f * w, f = w * (0.15f * rp + 0.35f), q = 0.17f * w,
               b = 0.03f * w;
    // The arms share three quarters of a turn. Each takes s, fills half of it with petals and
    // starts s / 4 in, which keeps the fan symmetric about the top: 3 arms give s = 1.5708.
    const auto s = 4.712389f / (float) arms;
    const auto u = s * 0.5f / (float) petals;
    const auto phi0 = 1.1780972f / (float) arms - 2.3561945f;
    const auto swing = 0.3f * G;
    constexpr auto pi = std::numbers::pi_v<float>;

    juce::Path hub;
    hub.addStar ({ cx, cy }, 9, 0.02f * w, 0.05f * w, 0.0f);
    curvePath = hub.createPathWithRoundedCorners (2.0f);
    // Turned before anything else joins the path, so that only the star spins.
    curvePath.applyTransform (juce::AffineTransform::rotation (-3.0f * pi * c, cx, cy));
    curvePath.addEllipse (cx - d, cy - d, 2 * d, 2 * d);

    const auto circleAt = [this] (juce::Point<float> centre, float radius)
    { curvePath.addEllipse (centre.x - radius, centre.y - radius, 2 * radius, 2 * radius); };
    const auto segment = [this] (juce::Point<float> from, juce::Point<float> to)
    {
        curvePath.startNewSubPath (from);
        curvePath.lineTo (to);
    };

    for (int i = 0; i < arms; ++i)
    {
        const auto phi = phi0 + (float) i * s;
        petalPath.startNewSubPath (polar (phi, rho));

        for (int j = 0; j < petals; ++j)
        {
            const auto mu = phi + ((float) j + 0.5f) * u;
            // Both curves of a petal share this control point, which gives a pointed tip; the
            // swing moves the tip alone.
            const auto control = polar (mu, rho);
            petalPath.quadraticTo (control, polar (mu + swing, f));
            petalPath.quadraticTo (control, polar (phi + (float) (j + 1) * u, rho));
        }

        petalPath.addCentredArc (cx, cy, R, R, 0.0f, phi + s / 2.0f, phi, false);
        petalPath.closeSubPath();

        const auto kappa = phi + s / 4.0f;
        const auto lambda = kappa + (C - 0.5f);
        // Both links stop b short of the joint's centre, so they meet its circle without crossing
        // it. With W = 200 they run from 15 to 28 and from 40 to 54.
        segment (polar (kappa, d), polar (lambda, q - b));
        segment (polar (lambda, q + b), polar (kappa, R));
        circleAt (polar (lambda, q), b);
    }

    circleAt ({ cx, cy + R }, b);
    segment ({ cx, cy + d }, { cx, cy + R - b });

    // Tilts by at most an eighth of a turn for c from 0 to 1. The foot and ground are added
    // afterwards and stay level.
    const auto tilt = juce::AffineTransform::rotation ((c - 0.5f) * pi / 2.0f, cx, cy);
    petalPath.applyTransform (tilt);
    curvePath.applyTransform (tilt);

    // The angle at which the tilt has left the stem's lower joint, so that the last link starts
    // from it.
    const auto psi = (c - 0.5f) * pi / 2.0f + pi;
    const auto X = cx - (c - 0.5f) * R;
    segment ({ cx + R * std::sin (psi), cy - R * std::cos (psi) + b }, { X, H - 2 * b });
    curvePath.startNewSubPath (X - 2 * b, H);
    curvePath.addCentredArc (X, H, 2 * b, 2 * b, 4.712389f, 0.0f, pi, false);
    segment ({ cx - 0.19f * W, H }, { cx + 0.19f * W, H });

    strokePath.clear();
    baseStroke.createStrokedPath (strokePath, curvePath, {}, 2.0f);
    petalOutline.clear();
    baseStroke.createStrokedPath (petalOutline, petalPath, {}, 2.0f);

    petalGradient = juce::ColourGradient (colour1, cx, cy, hueShifted (colour1, 0.2f * B), cx + f, cy, true);
    petalGradient.addColour (0.6, colour1);
}

void RobocombVisual::paint (juce::Graphics& g)
{
    g.reduceClipRegion (backgroundPath);
    g.setOrigin (4, 4);
    recolourBackground (tint ? colour1.interpolatedWith (colour2, C) : colour1);
    g.setGradientFill (backgroundGradient);
    g.fillPath (petalPath);
    g.setColour (colour1);
    g.fillPath (strokePath);
    g.setGradientFill (petalGradient);
    g.fillPath (petalOutline);
    g.setOrigin (-4, -4);
}
