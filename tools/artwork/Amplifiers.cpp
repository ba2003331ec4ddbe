/*
 * Builds the shapes of ten amplifiers and a microphone as paths ready for filling, and hands them
 * out as named icons. Small builders return one motif, such as a grille, a row of knobs or a
 * loudspeaker, and turn their lines into areas through Canvas::outlineOf, so that nothing needs
 * stroking later. models() joins the motifs into a cabinet and a front per amplifier, and
 * amplifierPaths() pairs these with fixed names by index. The builders share no state and depend
 * only on their arguments.
 */
#include "Artwork.h"
#include "Canvas.h"

namespace Artwork
{
namespace
{
using juce::Path;
using R = juce::Rectangle<float>;
using P = juce::Point<float>;

// Picture units: a cabinet is about 64 x 56. Lines of 1.4 units stay visible at 40 pixels.
constexpr float line = 1.4f, frame = 2.0f;

// The stroke is centred on the edge of the area, so half the weight falls outside: at weight 2 a
// box from x 0 to 64 covers -1 to 65.
Path ring (R area, float corner, float weight = frame)
{
    Path box;
    box.addRoundedRectangle (area, corner);
    return Canvas::outlineOf (box, weight);
}

Path handle (float cx, float top, float width)
{
    Path p;
    // The legs end half a unit below the box's top edge, inside the ring's stroke, so handle and
    // box join without a gap.
    p.startNewSubPath (cx - 0.5f * width, top + 0.5f);
    p.lineTo (cx - 0.5f * width, top - 3.5f);
    p.lineTo (cx + 0.5f * width, top - 3.5f);
    p.lineTo (cx + 0.5f * width, top + 0.5f);
    return Canvas::outlineOf (p, frame);
}

/** The part of the line through p along d that lies inside the area, if any. */
void clipped (Path& lines, R area, P p, P d)
{
    // Cuts an endless line down to the range t0 to t1 of steps along d. The four passes stand for
    // the left, right, top and bottom edges: a negative ps means the line enters there and raises
    // t0, a positive one that it leaves and lowers t1. For an area of 54 x 31 at the origin, p
    // (-25, 0) and d (1, 1), the left edge gives t0 = 25 and the bottom t1 = 31, so the piece runs
    // from (0, 25) to (6, 31).
    float t0 = -1.0e6f, t1 = 1.0e6f;
    const float ps[] { -d.x, d.x, -d.y, d.y };
    const float qs[] { p.x - area.getX(), area.getRight() - p.x, p.y - area.getY(), area.getBottom() - p.y };
    for (int i = 0; i < 4; ++i)
    {
        // Parallel to this edge: dividing would blow up, and the edge either rejects the whole
        // line or doesn't limit it.
        if (std::abs (ps[i]) < 1.0e-6f)
        {
            if (qs[i] < 0.0f)
                return;
            continue;
        }
        const auto t = qs[i] / ps[i];
        if (ps[i] < 0.0f)
            t0 = std::max (t0, t);
        else
            t1 = std::min (t1, t);
    }
    // A line that misses the area, or only touches a corner, ends with t0 >= t1 and adds nothing.
    if (t0 < t1)
    {
        lines.startNewSubPath (p + d * t0);
        lines.lineTo (p + d * t1);
    }
}

Path diamondGrille (R area)
{
    Path lines;
    // Both diagonals start on the top edge's level, so the range reaches one height beyond either
    // side. The falling lines from the left fill the lower left corner, and those from the right
    // the lower right: with 54 x 31, the start at x 83 still cuts the corner from (54, 29) to (52,
    // 31).
    for (float c = -area.getHeight(); c < area.getWidth() + area.getHeight(); c += 6.0f)
    {
        clipped (lines, area, { area.getX() + c, area.getY() }, { 1.0f, 1.0f });
        clipped (lines, area, { area.getX() + c, area.getY() }, { -1.0f, 1.0f });
    }
    auto p = Canvas::outlineOf (lines, line, juce::PathStrokeType::butt);
    p.addPath (ring (area, 2.0f));
    return p;
}

Path slats (R area, float pitch)
{
    Path lines;
    for (float y = area.getY() + pitch; y < area.getBottom() - 1.0f; y += pitch)
        clipped (lines, area.reduced (2.0f, 0.0f), { area.getX(), y }, { 1.0f, 0.0f });
    auto p = Canvas::outlineOf (lines, 1.8f);
    p.addPath (ring (area, 1.5f));
    return p;
}

Path mesh (R area, float pitch, float weight)
{
    Path lines;
    // The first line stands one pitch in, as the ring already draws the edges. With width 54 and
    // pitch 6.5 the lines fall at 6.5 to 52.
    for (float x = area.getX() + pitch; x < area.getRight() - 0.5f; x += pitch)
        clipped (lines, area, { x, area.getY() }, { 0.0f, 1.0f });
    for (float y = area.getY() + pitch; y < area.getBottom() - 0.5f; y += pitch)
        clipped (lines, area, { area.getX(), y }, { 1.0f, 0.0f });
    auto p = Canvas::outlineOf (lines, weight, juce::PathStrokeType::butt);
    p.addPath (ring (area, 2.0f));
    return p;
}

Path dots (R area, float pitch, float radius, bool staggered)
{
    Path p = ring (area, 2.5f);
    int row = 0;
    // The limits keep a dot's rim more than 1 unit from the right and bottom edges, which is where
    // the ring's stroke ends. Staggered odd rows start half a pitch later: at pitch 3, x is 2.25
    // in even rows and 3.75 in odd ones.
    for (float y = area.getY() + pitch * 0.75f; y < area.getBottom() - radius - 1.0f; y += pitch, ++row)
        for (float x = area.getX() + pitch * (staggered && row % 2 == 1 ? 1.25f : 0.75f);
             x < area.getRight() - radius - 1.0f; x += pitch)
            p.addEllipse (x - radius, y - radius, 2.0f * radius, 2.0f * radius);
    return p;
}

Path bricks (R area)
{
    Path p = ring (area, 1.5f);
    const float bw = 9.0f, bh = 4.5f;
    int row = 0;
    // Odd rows start half a brick to the left, and the intersection below trims what sticks out: a
    // brick from -2.5 to 6.5 keeps 2 to 6.5.
    for (float y = area.getY() + 2.0f; y + bh < area.getBottom() - 1.0f; y += bh + 1.6f, ++row)
        for (float x = area.getX() + 2.0f - (row % 2 == 1 ? 0.5f * bw : 0.0f); x < area.getRight() - 2.0f;
             x += bw + 1.6f)
        {
            const auto brick = R (x, y, bw, bh).getIntersection (area.reduced (2.0f));
            // Trimming can leave a sliver or nothing at the ends of a row; 1.5 units or less is
            // dropped.
            if (brick.getWidth() > 1.5f)
                p.addRoundedRectangle (brick, 0.6f);
        }
    return p;
}

Path waves (R area)
{
    Path lines;
    for (float y = area.getY() + 4.0f; y < area.getBottom() - 2.0f; y += 4.5f)
    {
        lines.startNewSubPath (area.getX() + 2.5f, y);
        // Every arc begins where the last one ended, so a row is one unbroken line. The control
        // point lies 2 units up, which lifts the curve itself by 1.
        for (float x = area.getX() + 2.5f; x < area.getRight() - 5.0f; x += 5.0f)
            lines.quadraticTo (x + 2.5f, y - 2.0f, x + 5.0f, y);
    }
    auto p = Canvas::outlineOf (lines, 1.2f);
    p.addPath (ring (area, 2.0f));
    return p;
}

Path knobs (float x0, float y, float x1, int count, float radius)
{
    Path p;
    for (int i = 0; i < count; ++i)
    {
        // A single knob goes midway, which also avoids dividing by zero. Otherwise both ends carry
        // a knob: five from 30 to 52 stand 5.5 apart.
        const auto x = count == 1 ? 0.5f * (x0 + x1) : x0 + (x1 - x0) * (float) i / (float) (count - 1);
        p.addEllipse (x - radius, y - radius, 2.0f * radius, 2.0f * radius);
    }
    return p;
}

/** Abstract lettering: a word of short bars, standing for a name without spelling one. */
Path lettering (float x, float y)
{
    Path p;
    const float widths[] { 2.0f, 3.5f, 2.0f, 2.8f, 2.0f };
    for (const auto w : widths)
    {
        p.addRoundedRectangle (x, y, w, 3.2f, 0.6f);
        // x is the function's own copy and serves as the pen position. The five bars and their
        // gaps take 16.3 units in all.
        x += w + 1.0f;
    }
    return p;
}

Path speaker (P centre, float radius)
{
    Path p;
    p.addEllipse (centre.x - radius, centre.y - radius, 2.0f * radius, 2.0f * radius);
    auto cone = Canvas::outlineOf (p, line);
    Path inner;
    inner.addEllipse (centre.x - 0.45f * radius, centre.y - 0.45f * radius, 0.9f * radius, 0.9f * radius);
    cone.addPath (Canvas::outlineOf (inner, line));
    // The centre is a solid disc, unlike the two outlined circles around it: radius 7 gives rings
    // at 7 and 3.15 and a disc of 1.05.
    cone.addEllipse (centre.x - 0.15f * radius, centre.y - 0.15f * radius, 0.3f * radius, 0.3f * radius);
    return cone;
}

// The two paths have separate origins, so they can't be laid over each other without the front's
// offset.
struct Model
{
    Path cabinet, front;
};

/** A combo: one box with a handle; `box` is the outer edge. */
Path combo (R box)
{
    auto p = ring (box, 3.0f);
    p.addPath (handle (box.getCentreX(), box.getY(), 16.0f));
    return p;
}

/** A head standing on a cabinet. */
Path stack (R head, R cabinet, bool feet = false)
{
    auto p = ring (head, 2.5f);
    p.addPath (handle (head.getCentreX(), head.getY(), 14.0f));
    p.addPath (ring (cabinet, 3.0f));
    // A foot is 6 wide, so the 11 on the right mirrors the 5 on the left: a cabinet from 0 to 64
    // gets feet at 5 to 11 and 53 to 59.
    if (feet)
        for (const auto x : { cabinet.getX() + 5.0f, cabinet.getRight() - 11.0f })
            p.addRoundedRectangle (x, cabinet.getBottom() + 0.5f, 6.0f, 2.5f, 0.8f);
    return p;
}

std::vector<Model> models()
{
    std::vector<Model> all (10);
    // Fronts are drawn in their own units; the visual adds each model's front offset.
    all[0].cabinet = combo ({ 0.0f, 6.0f, 64.0f, 52.0f });
    // The grille's top left corner is the front's origin, so lettering and knobs above it have
    // negative y. Moving that corner would shift the whole front against its cabinet.
    all[0].front = diamondGrille ({ 0.0f, 0.0f, 54.0f, 31.0f });
    all[0].front.addPath (lettering (2.0f, -9.5f));
    all[0].front.addPath (knobs (30.0f, -8.0f, 52.0f, 5, 1.6f));

    all[1].cabinet = stack ({ 6.0f, 6.0f, 52.0f, 20.0f }, { 0.0f, 28.0f, 62.0f, 34.0f });
    all[1].front = slats ({ 0.0f, 0.0f, 53.0f, 27.0f }, 3.6f);
    all[1].front.addPath (knobs (8.0f, -16.0f, 45.0f, 6, 1.8f));

    all[2].cabinet = stack ({ 8.0f, 6.0f, 50.0f, 22.0f }, { 2.0f, 30.0f, 62.0f, 33.0f });
    all[2].front = dots ({ 0.0f, 0.0f, 48.0f, 27.0f }, 4.2f, 1.0f, false);
    all[2].front.addPath (knobs (6.0f, -17.0f, 42.0f, 4, 2.3f));

    all[3].cabinet = combo ({ 0.0f, 4.0f, 64.0f, 52.0f });
    all[3].front = mesh ({ 0.0f, 0.0f, 54.0f, 34.0f }, 6.5f, 1.3f);
    all[3].front.addRoundedRectangle (0.0f, -10.0f, 54.0f, 1.4f, 0.7f);
    all[3].front.addPath (knobs (5.0f, -6.0f, 49.0f, 8, 1.4f));

    all[4].cabinet = combo ({ 0.0f, 4.0f, 63.0f, 55.0f });
    all[4].front = mesh ({ 0.0f, 0.0f, 54.0f, 34.0f }, 3.0f, 0.8f);
    all[4].front.addPath (knobs (4.0f, -8.0f, 50.0f, 7, 2.0f));

    all[5].cabinet = combo ({ 0.0f, 4.0f, 64.0f, 50.0f });
    all[5].front = bricks ({ 0.0f, 0.0f, 54.0f, 38.0f });

    all[6].cabinet = stack ({ 4.0f, 4.0f, 56.0f, 18.0f }, { 0.0f, 23.0f, 64.0f, 35.0f }, true);
    all[6].front = dots ({ 0.0f, 0.0f, 60.0f, 31.0f }, 3.0f, 0.7f, true);
    all[6].front.addPath (knobs (8.0f, -13.0f, 52.0f, 9, 1.3f));

    all[7].cabinet = combo ({ 0.0f, 2.0f, 62.0f, 50.0f });
    all[7].front = waves ({ 0.0f, 0.0f, 52.0f, 22.0f });
    // Here the controls sit below the grille, in a thinner frame from y 26 to 40 with the knobs on
    // its middle line at 33.
    all[7].front.addPath (ring ({ 0.0f, 26.0f, 52.0f, 14.0f }, 2.0f, line));
    all[7].front.addPath (knobs (7.0f, 33.0f, 45.0f, 5, 2.6f));

    all[8].cabinet = stack ({ 3.0f, 4.0f, 31.0f, 13.0f }, { 0.0f, 19.0f, 37.0f, 37.0f });
    // Centres lie 17 apart across and 16 down. A speaker measures 15.4 with its stroke, so
    // neighbours stay 0.6 apart at the closest.
    for (const auto& c : { P { 8.0f, 8.5f }, { 25.0f, 8.5f }, { 8.0f, 24.5f }, { 25.0f, 24.5f } })
        all[8].front.addPath (speaker (c, 7.0f));
    all[8].front.addPath (knobs (6.0f, -11.0f, 27.0f, 4, 1.3f));

    all[9].cabinet = stack ({ 2.0f, 2.0f, 33.0f, 10.0f }, { 0.0f, 13.0f, 37.0f, 42.0f });
    all[9].front = speaker ({ 18.5f, 20.0f }, 14.5f);
    all[9].front.addPath (knobs (7.0f, -8.0f, 30.0f, 5, 1.2f));
    return all;
}

Path microphone()
{
    // A stick microphone, its head to the upper right: body, head and a short tail of cable.
    Path body;
    body.addRoundedRectangle (-10.0f, -2.3f, 17.0f, 4.6f, 2.3f);
    Path head;
    // The head starts at x 6 while the body ends at 7, and the overlap joins them into one
    // silhouette.
    head.addEllipse (6.0f, -4.2f, 8.4f, 8.4f);
    body.addPath (head);
    Path tail;
    tail.startNewSubPath (-10.0f, 0.0f);
    tail.quadraticTo (-13.0f, 0.0f, -14.5f, 2.5f);
    body.addPath (Canvas::outlineOf (tail, 1.4f));
    body.applyTransform (juce::AffineTransform::rotation (-0.52f));
    // The bounds are taken after the rotation, since turning changes both the width and the top
    // left corner. The move to the origin comes before the scaling; in the other order the
    // unscaled offset would no longer fit.
    const auto bounds = body.getBounds();
    const auto scale = 25.0f / bounds.getWidth(); // about 25 units long
    body.applyTransform (juce::AffineTransform::translation (-bounds.getX(), -bounds.getY()).scaled (scale));
    return body;
}
} // namespace

std::vector<Icon> amplifierPaths()
{
    std::vector<Icon> paths;
    // The index ties names to models: all[3] becomes ampCabinet3 and ampFront3. Both arrays need
    // an entry for each model, as the loops run over all.size(). Icon keeps bare pointers, which
    // string literals satisfy for the whole run.
    static const char* cabinetNames[] { "ampCabinet0", "ampCabinet1", "ampCabinet2", "ampCabinet3", "ampCabinet4",
                                        "ampCabinet5", "ampCabinet6", "ampCabinet7", "ampCabinet8", "ampCabinet9" };
    static const char* frontNames[] { "ampFront0", "ampFront1", "ampFront2", "ampFront3", "ampFront4",
                                      "ampFront5", "ampFront6", "ampFront7", "ampFront8", "ampFront9" };
    auto all = models();
    for (size_t i = 0; i < all.size(); ++i)
        paths.push_back ({ cabinetNames[i], "an amplifier's cabinet", all[i].cabinet });
    // A second loop, so that the result holds all cabinets, then all fronts, then the microphone:
    // 21 entries.
    for (size_t i = 0; i < all.size(); ++i)
        paths.push_back ({ frontNames[i], "an amplifier's front", all[i].front });
    paths.push_back ({ "ampMicrophone", "the microphone", microphone() });
    return paths;
}
} // namespace Artwork
