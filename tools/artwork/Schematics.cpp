/*
 * Draws six circuit diagrams on square canvases of the same size and returns them as images in a
 * fixed order. Each drawing function fills its own Ink, whose symbol methods append geometry to
 * two paths: one to be stroked, one to be filled. Nothing is painted until render(), so the order
 * of the symbol calls does not affect the picture. Coordinates are absolute with y growing
 * downwards, and the amplifier and transistor methods return pin positions from which much of the
 * wiring is worked out.
 */
#include "Artwork.h"
#include "Canvas.h"

namespace Artwork
{
namespace
{
using juce::Path;
using P = juce::Point<float>;

// The drawing functions use literal coordinates that mostly stop at 346, six units short of this
// edge. Changing the size alone would crop the drawings or leave a margin, not scale them.
constexpr int size = 352;
constexpr float weight = 5.0f;

/** Schematic symbols, drawn as strokes and dots and inked in one go. */
struct Ink
{
    // Closed shapes such as circles and triangles go into strokes and so stay hollow; only what is
    // put into dots is filled.
    Path strokes, dots;

    // The whole list becomes one sub-path, so its corners get proper joints. An empty list adds
    // nothing.
    void wire (std::initializer_list<P> points)
    {
        bool first = true;
        for (const auto& p : points)
        {
            if (first)
                strokes.startNewSubPath (p);
            else
                strokes.lineTo (p);
            first = false;
        }
    }

    // The dot is 12 across against a line weight of 5, so it stands out where wires join.
    void junction (P p) { dots.addEllipse (p.x - 6.0f, p.y - 6.0f, 12.0f, 12.0f); }

    /** A part between a and b: leads to either side of a body `length` long, drawn along the axis. */
    template <typename Body>
    void part (P a, P b, float length, Body body)
    {
        // Unit vector from a to b. The two points must differ, or this divides by zero, and they
        // should be at least `length` apart, or the leads run backwards over the body.
        const auto axis = (b - a) / a.getDistanceFrom (b);
        // The axis turned by a quarter. For a part drawn left to right the normal points down the
        // screen; swapping a and b flips it, which matters for bodies that are not symmetrical.
        const auto normal = P (-axis.y, axis.x);
        const auto mid = (a + b) * 0.5f;
        // The body is centred between the points and the leads take up the rest. A resistor from x
        // = 36 to x = 108 has its middle at 72, so its 56-long body runs from 44 to 100 with 8
        // units of lead on either side.
        const auto start = mid - axis * (0.5f * length), end = mid + axis * (0.5f * length);
        wire ({ a, start });
        wire ({ end, b });
        // The body receives its own start, not a, and must cover exactly `length` along the axis
        // to meet the second lead.
        body (start, axis, normal, length);
    }

    void resistor (P a, P b)
    {
        part (a, b, 56.0f,
              [this] (P s, P axis, P normal, float length)
              {
                  strokes.startNewSubPath (s);
                  // Six peaks sit at the middles of six equal slices, 11 to alternate sides. With
                  // a length of 56 the first is about 4.7 along and the others follow about 9.3
                  // apart.
                  for (int i = 0; i < 6; ++i)
                      strokes.lineTo (s + axis * (length * ((float) i + 0.5f) / 6.0f)
                                      + normal * (i % 2 == 0 ? 11.0f : -11.0f));
                  strokes.lineTo (s + axis * length);
              });
    }

    void capacitor (P a, P b)
    {
        part (a, b, 16.0f,
              [this] (P s, P axis, P normal, float length)
              {
                  // One plate at each end of the body, 44 wide across the axis. Nothing is drawn
                  // between them, which leaves the gap open.
                  for (const auto along : { 0.0f, length })
                  {
                      const auto c = s + axis * along;
                      strokes.startNewSubPath (c - normal * 22.0f);
                      strokes.lineTo (c + normal * 22.0f);
                  }
              });
    }

    void inductor (P a, P b)
    {
        part (a, b, 64.0f,
              [this] (P s, P axis, P normal, float length)
              {
                  strokes.startNewSubPath (s);
                  // Four humps of 16 units each, all on the side opposite the normal. A cubic with
                  // both control points 20 out reaches three quarters of that, so each hump is 15
                  // high. Drawn upwards, as in resonantStage(), they bulge to the left.
                  for (int i = 0; i < 4; ++i)
                  {
                      const auto from = s + axis * (length * (float) i / 4.0f),
                                 to = s + axis * (length * (float) (i + 1) / 4.0f);
                      strokes.cubicTo (from - normal * 20.0f, to - normal * 20.0f, to);
                  }
              });
    }

    // The triangle points from a to b, so the order of the arguments sets the direction of
    // conduction.
    void diode (P a, P b)
    {
        part (a, b, 30.0f,
              [this] (P s, P axis, P normal, float length)
              {
                  const auto tip = s + axis * length;
                  strokes.startNewSubPath (s + normal * 17.0f);
                  strokes.lineTo (tip);
                  strokes.lineTo (s - normal * 17.0f);
                  strokes.closeSubPath();
                  // The bar across the tip is a sub-path of its own, because the triangle has just
                  // been closed.
                  strokes.startNewSubPath (tip + normal * 17.0f);
                  strokes.lineTo (tip - normal * 17.0f);
              });
    }

    void ground (P p)
    {
        wire ({ p, p + P (0.0f, 14.0f) });
        for (int i = 0; i < 3; ++i)
        {
            // The bars shrink as they go down: half-widths 20, 13 and 6 at 14, 22 and 30 below p.
            // Leave at least 30 units free under the point.
            const auto half = 20.0f - 7.0f * (float) i, y = p.y + 14.0f + 8.0f * (float) i;
            wire ({ { p.x - half, y }, { p.x + half, y } });
        }
    }

    /** An operational amplifier facing right; returns its pins: inverting input, non-inverting input, output. */
    std::array<P, 3> opAmp (P centre, float height = 84.0f)
    {
        // The centre is the middle of the triangle's bounding box, and the width follows the
        // height. The default 84 gives h = 42 and w = 75.6.
        const auto h = 0.5f * height, w = height * 0.9f;
        const P left = centre - P (0.5f * w, 0.0f);
        strokes.startNewSubPath (left - P (0.0f, h));
        strokes.lineTo (centre + P (0.5f * w, 0.0f));
        strokes.lineTo (left + P (0.0f, h));
        strokes.closeSubPath();
        // The signs inside, the minus above.
        const auto minus = left + P (12.0f, -0.45f * h), plus = left + P (12.0f, 0.45f * h);
        wire ({ minus - P (6.0f, 0.0f), minus + P (6.0f, 0.0f) });
        wire ({ plus - P (6.0f, 0.0f), plus + P (6.0f, 0.0f) });
        wire ({ plus - P (0.0f, 6.0f), plus + P (0.0f, 6.0f) });
        // The input pins use the same 0.45 * h offset as the signs, so change both together. With
        // the default height and centre (150, 150) they are (112.2, 131.1) and (112.2, 168.9), and
        // the output is (187.8, 150).
        return { left + P (0.0f, -0.45f * h), left + P (0.0f, 0.45f * h), centre + P (0.5f * w, 0.0f) };
    }

    /** An NPN transistor with its base on the left; returns base, collector, emitter. */
    std::array<P, 3> transistor (P centre)
    {
        const auto r = 30.0f;
        strokes.addEllipse (centre.x - r, centre.y - r, 2.0f * r, 2.0f * r);
        const auto bar = centre - P (10.0f, 0.0f);
        wire ({ bar - P (0.0f, 17.0f), bar + P (0.0f, 17.0f) });
        // Each pin lies 22 outside the circle. Collector and emitter are therefore 104 apart
        // vertically, a distance transistorLadder() relies on.
        const P base = centre - P (r + 22.0f, 0.0f), collector = centre + P (12.0f, -r - 22.0f),
                emitter = centre + P (12.0f, r + 22.0f);
        wire ({ base, bar });
        // The lead slants from the bar to a point inside the circle, then runs straight up to the
        // pin. The emitter lead mirrors it.
        wire ({ bar + P (0.0f, -8.0f), centre + P (12.0f, -20.0f), collector });
        wire ({ bar + P (0.0f, 8.0f), centre + P (12.0f, 20.0f), emitter });
        // The emitter's arrow.
        const auto tip = centre + P (12.0f, 20.0f), back = (bar + P (0.0f, 8.0f) - tip);
        // The unit vector points from the tip back towards the bar, so both barbs trail behind the
        // tip and the arrow points outwards along the emitter.
        const auto unit = back / back.getDistanceFromOrigin(), side = P (-unit.y, unit.x);
        strokes.startNewSubPath (tip + unit * 12.0f + side * 6.0f);
        strokes.lineTo (tip);
        strokes.lineTo (tip + unit * 12.0f - side * 6.0f);
        return { base, collector, emitter };
    }

    /** A signal source: a circle with a wave in it, its terminals above and below. */
    void source (P centre)
    {
        // No leads are drawn: wires have to meet the circle at 22 above or below the centre.
        // rcLadder() places it at y = 250 and connects at 228 and 272.
        strokes.addEllipse (centre.x - 22.0f, centre.y - 22.0f, 44.0f, 44.0f);
        strokes.startNewSubPath (centre - P (12.0f, 0.0f));
        // Negative y is up, so the wave starts with its crest and ends with its trough.
        strokes.cubicTo (centre + P (-6.0f, -14.0f), centre + P (0.0f, -14.0f), centre);
        strokes.cubicTo (centre + P (0.0f, 14.0f), centre + P (6.0f, 14.0f), centre + P (12.0f, 0.0f));
    }

    juce::Image render() const
    {
        return Canvas::render (size, size, 1.0f,
                               [this] (juce::Graphics& g)
                               {
                                   g.setColour (Palette::well.withAlpha (0.92f));
                                   // Stroking everything as one path keeps the translucent colour
                                   // even where lines cross; separate strokes would darken the
                                   // overlaps. Rounded ends also close the corners where separate
                                   // wires meet at a point.
                                   g.strokePath (strokes, juce::PathStrokeType (weight, juce::PathStrokeType::curved,
                                                                                juce::PathStrokeType::rounded));
                                   g.fillPath (dots);
                               });
    }
};

/** Four RC sections in a row: the passive ladder. */
juce::Image rcLadder()
{
    Ink ink;
    ink.source ({ 36.0f, 250.0f });
    ink.wire ({ { 36.0f, 228.0f }, { 36.0f, 96.0f } });
    ink.ground ({ 36.0f, 272.0f });
    float x = 36.0f;
    for (int i = 0; i < 4; ++i)
    {
        // Sections are 72 wide, which puts the nodes at x = 108, 180, 252 and 324 and leaves 22
        // units for the output wire.
        const auto next = x + 72.0f;
        ink.resistor ({ x, 96.0f }, { next, 96.0f });
        ink.junction ({ next, 96.0f });
        ink.capacitor ({ next, 96.0f }, { next, 250.0f });
        ink.ground ({ next, 250.0f });
        x = next;
    }
    ink.wire ({ { x, 96.0f }, { 346.0f, 96.0f } });
    // This line and the resistor line at y = 20 run from edge to edge without touching the ladder
    // between them.
    ink.wire ({ { 6.0f, 330.0f }, { 346.0f, 330.0f } });
    ink.resistor ({ 60.0f, 20.0f }, { 300.0f, 20.0f });
    ink.wire ({ { 6.0f, 20.0f }, { 60.0f, 20.0f } });
    ink.wire ({ { 300.0f, 20.0f }, { 346.0f, 20.0f } });
    return ink.render();
}

/** A transistor ladder: matched pairs stacked with capacitors across them. */
juce::Image transistorLadder()
{
    Ink ink;
    for (int row = 0; row < 3; ++row)
    {
        // The row pitch equals the distance from collector to emitter. The first row's emitters
        // are at 66 + 52 = 118 and the second row's collectors at 170 - 52 = 118, so the rows
        // connect without extra wires.
        const auto y = 66.0f + 104.0f * (float) row;
        const auto left = ink.transistor ({ 110.0f, y }), right = ink.transistor ({ 258.0f, y });
        // Twenty below the collector pins is still on their vertical leads, so the capacitor and
        // its junctions land on the lines.
        ink.capacitor ({ left[1].x, left[1].y + 20.0f }, { right[1].x, right[1].y + 20.0f });
        ink.wire ({ left[0], { 10.0f, left[0].y } });
        ink.wire ({ right[0], { 196.0f, right[0].y } });
        ink.junction ({ left[1].x, left[1].y + 20.0f });
        ink.junction ({ right[1].x, right[1].y + 20.0f });
    }
    ink.wire ({ { 122.0f, 4.0f }, { 122.0f, 14.0f } });
    ink.wire ({ { 270.0f, 4.0f }, { 270.0f, 14.0f } });
    // The last row is centred at 274, so its emitters come out at 326, the height of this
    // resistor.
    ink.resistor ({ 122.0f, 326.0f }, { 270.0f, 326.0f });
    ink.wire ({ { 122.0f, 274.0f }, { 122.0f, 326.0f } });
    ink.wire ({ { 270.0f, 274.0f }, { 270.0f, 326.0f } });
    ink.wire ({ { 196.0f, 326.0f }, { 196.0f, 346.0f } });
    ink.wire ({ { 320.0f, 10.0f }, { 320.0f, 340.0f } });
    ink.wire ({ { 270.0f, 8.0f }, { 346.0f, 8.0f } });
    return ink.render();
}

/** A second-order active low-pass: two resistors, two capacitors and a follower. */
juce::Image activeLowPass()
{
    Ink ink;
    // With a height of 100 the non-inverting pin lies at y = 198.5, level with the resistor row at
    // 198 to within half a unit. Moving the amplifier means moving that row too.
    const auto pins = ink.opAmp ({ 260.0f, 176.0f }, 100.0f);
    ink.resistor ({ 6.0f, 198.0f }, { 100.0f, 198.0f });
    ink.resistor ({ 100.0f, 198.0f }, { 190.0f, 198.0f });
    ink.wire ({ { 190.0f, 198.0f }, pins[1] });
    ink.junction ({ 100.0f, 198.0f });
    ink.junction ({ 190.0f, 198.0f });
    ink.capacitor ({ 190.0f, 198.0f }, { 190.0f, 300.0f });
    ink.ground ({ 190.0f, 300.0f });
    ink.wire ({ { 100.0f, 198.0f }, { 100.0f, 60.0f } });
    // Runs over the top from the node between the resistors to the output, while the other
    // capacitor goes to ground.
    ink.capacitor ({ 100.0f, 60.0f }, { 320.0f, 60.0f });
    ink.wire ({ pins[2], { 346.0f, 176.0f } });
    ink.wire ({ { 320.0f, 60.0f }, { 320.0f, 176.0f } });
    ink.junction ({ 320.0f, 176.0f });
    // Ties the output back to the inverting input, which makes the amplifier a follower. The run
    // at y = 120 passes just above the triangle's top corner at 126.
    ink.wire ({ pins[0], { 190.0f, 120.0f }, { 290.0f, 120.0f }, { 290.0f, 100.0f }, { 320.0f, 100.0f } });
    ink.junction ({ 320.0f, 100.0f });
    ink.wire ({ { 6.0f, 12.0f }, { 346.0f, 12.0f } });
    ink.wire ({ { 6.0f, 340.0f }, { 150.0f, 340.0f } });
    ink.resistor ({ 230.0f, 340.0f }, { 346.0f, 340.0f });
    return ink.render();
}

/** A gain stage into a pair of clipping diodes. */
juce::Image diodeClipper()
{
    Ink ink;
    const auto pins = ink.opAmp ({ 150.0f, 150.0f });
    ink.resistor ({ 6.0f, pins[0].y }, { pins[0].x - 10.0f, pins[0].y });
    ink.wire ({ { pins[0].x - 10.0f, pins[0].y }, pins[0] });
    ink.wire ({ pins[1], { 60.0f, pins[1].y } });
    ink.ground ({ 60.0f, pins[1].y });
    // The feedback branch leaves at x = 90, on the lead to the right of the input resistor's body,
    // which ends near 82.
    ink.wire ({ { 90.0f, pins[0].y }, { 90.0f, 40.0f } });
    ink.junction ({ 90.0f, pins[0].y });
    ink.resistor ({ 90.0f, 40.0f }, { 226.0f, 40.0f });
    ink.wire ({ { 226.0f, 40.0f }, { 226.0f, 150.0f } });
    ink.wire ({ pins[2], { 346.0f, 150.0f } });
    ink.junction ({ 226.0f, 150.0f });
    ink.junction ({ 280.0f, 150.0f });
    ink.diode ({ 250.0f, 150.0f }, { 250.0f, 300.0f });
    // The end points are given in the opposite order to the diode before, so this one points up
    // and the pair conducts in opposite directions between the output and ground.
    ink.diode ({ 310.0f, 300.0f }, { 310.0f, 150.0f });
    ink.wire ({ { 250.0f, 300.0f }, { 310.0f, 300.0f } });
    ink.junction ({ 250.0f, 150.0f });
    ink.junction ({ 310.0f, 150.0f });
    ink.ground ({ 280.0f, 300.0f });
    ink.capacitor ({ 6.0f, 280.0f }, { 160.0f, 280.0f });
    ink.ground ({ 160.0f, 280.0f });
    ink.wire ({ { 6.0f, 10.0f }, { 346.0f, 10.0f } });
    return ink.render();
}

/** A state-variable filter: a summing stage and two integrators. */
juce::Image stateVariable()
{
    Ink ink;
    const float y = 200.0f;
    const auto sum = ink.opAmp ({ 70.0f, y }, 72.0f);
    const auto first = ink.opAmp ({ 180.0f, y }, 72.0f);
    const auto second = ink.opAmp ({ 290.0f, y }, 72.0f);
    // Steps up from the output at the amplifier's centre line to the next inverting input, which
    // is 16.2 higher, turning 20 short of that pin.
    ink.wire ({ sum[2], { first[0].x - 20.0f, sum[2].y }, { first[0].x - 20.0f, first[0].y }, first[0] });
    ink.wire ({ first[2], { second[0].x - 20.0f, first[2].y }, { second[0].x - 20.0f, second[0].y }, second[0] });
    // What makes each of these an integrator: a capacitor over the top from output to inverting
    // input, with the other input grounded.
    for (const auto& amp : { first, second })
    {
        ink.wire ({ { amp[0].x - 10.0f, amp[0].y }, { amp[0].x - 10.0f, 120.0f } });
        ink.capacitor ({ amp[0].x - 10.0f, 120.0f }, { amp[2].x + 10.0f, 120.0f });
        ink.wire ({ { amp[2].x + 10.0f, 120.0f }, { amp[2].x + 10.0f, amp[2].y } });
        ink.junction ({ amp[2].x + 10.0f, amp[2].y });
        ink.wire ({ amp[1], { amp[1].x, 300.0f } });
        ink.ground ({ amp[1].x, 300.0f });
    }
    ink.wire ({ second[2], { 346.0f, second[2].y } });
    // The second integrator's output travels round the top edge back to the summing amplifier's
    // inverting input.
    ink.wire ({ { 346.0f, second[2].y }, { 346.0f, 40.0f }, { 20.0f, 40.0f }, { 20.0f, sum[0].y }, sum[0] });
    ink.resistor ({ 20.0f, 80.0f }, { 20.0f, 140.0f });
    // Taps the wire between the integrators, which stays at height y until x = 237.6. It later
    // crosses the feedback line at x = 20 without a dot, so the two are not joined.
    ink.wire ({ { 236.0f, y }, { 236.0f, 70.0f }, { 6.0f, 70.0f } });
    ink.junction ({ 236.0f, y });
    ink.wire ({ sum[1], { sum[1].x, 320.0f }, { 6.0f, 320.0f } });
    ink.wire ({ { 60.0f, 344.0f }, { 346.0f, 344.0f } });
    ink.wire ({ { 6.0f, 10.0f }, { 346.0f, 10.0f } });
    return ink.render();
}

/** A transistor stage with an inductor in its collector and feedback to its base. */
juce::Image resonantStage()
{
    Ink ink;
    const auto q = ink.transistor ({ 176.0f, 190.0f });
    ink.inductor ({ q[1].x, q[1].y }, { q[1].x, 20.0f });
    ink.wire ({ { 6.0f, 20.0f }, { 346.0f, 20.0f } });
    ink.capacitor ({ q[1].x, 110.0f }, { 300.0f, 110.0f });
    ink.junction ({ q[1].x, 110.0f });
    ink.wire ({ { 300.0f, 110.0f }, { 346.0f, 110.0f } });
    ink.resistor ({ q[2].x, q[2].y }, { q[2].x, 330.0f });
    ink.wire ({ { 6.0f, 330.0f }, { 346.0f, 330.0f } });
    ink.capacitor ({ 240.0f, q[2].y + 20.0f }, { 240.0f, 330.0f });
    ink.wire ({ { q[2].x, q[2].y + 20.0f }, { 240.0f, q[2].y + 20.0f } });
    ink.junction ({ q[2].x, q[2].y + 20.0f });
    ink.capacitor ({ 6.0f, q[0].y }, { 80.0f, q[0].y });
    ink.wire ({ { 80.0f, q[0].y }, q[0] });
    ink.junction ({ 100.0f, q[0].y });
    // Together with the next resistor this forms a divider between the two rails, feeding the base
    // from its middle.
    ink.resistor ({ 100.0f, q[0].y }, { 100.0f, 20.0f });
    ink.resistor ({ 100.0f, q[0].y }, { 100.0f, 330.0f });
    ink.junction ({ 100.0f, 20.0f });
    ink.junction ({ 100.0f, 330.0f });
    ink.wire ({ { 300.0f, 110.0f }, { 300.0f, 250.0f } });
    ink.diode ({ 300.0f, 250.0f }, { 300.0f, 330.0f });
    return ink.render();
}
} // namespace

std::vector<juce::Image> circuitSchematics()
{
    // The order of this list is the order callers see. An image is a shared handle in JUCE, so
    // filling the vector does not copy pixels.
    return { rcLadder(), transistorLadder(), activeLowPass(), diodeClipper(), stateVariable(), resonantStage() };
}
} // namespace Artwork
