/*
 * Draws small icons as vector paths, in coordinates whose y grows downwards. The helpers lay out
 * centre lines and solid shapes, turn the lines into outlines with stroke, gather the parts with
 * addPath and, as a last step, let fitted place the whole in its final box; velocity alone skips
 * that step. The order matters: stroking after fitting would push the ink past the box, and
 * fitting parts one by one would lose their relative positions. The functions at the end pair the
 * finished paths with names, or return one bare.
 */
#include "Artwork.h"
#include "Canvas.h"

namespace Artwork
{
namespace
{
using juce::Path;
using juce::Point;
using juce::Rectangle;

constexpr auto pi = juce::MathConstants<float>::pi;

/** Kind icons: a 50-unit grid, drawn at 16 pixels, so strokes of 3.5 units come out at about 1.2 pixels. */
constexpr float kindWeight = 3.5f;
/** Source icons are shown at half their stored size: 2.4 units make 1.2 pixels. */
constexpr float sourceWeight = 2.4f;

// The result is an outline to be filled, so it can share one path with solid shapes such as dot.
// The weight is in drawing units before fitted scales them, so the final thickness follows that
// stretch.
Path stroke (const Path& p, float weight)
{
    return Canvas::outlineOf (p, weight);
}

/** Moves and scales a finished icon so that its bounds are exactly `bounds`. */
Path fitted (Path p, Rectangle<float> bounds)
{
    // Width and height are scaled separately, so proportions can change. Moving an outermost part
    // of an icon therefore rescales everything in it instead of making it larger.
    p.applyTransform (
        juce::RectanglePlacement (juce::RectanglePlacement::stretchToFit).getTransformToFit (p.getBounds(), bounds));
    return p;
}

// The line stays open. An empty list gives an empty path, and a single point gives no segment.
Path polyline (std::initializer_list<Point<float>> points)
{
    Path p;
    bool first = true;
    for (const auto& point : points)
    {
        if (first)
            p.startNewSubPath (point);
        else
            p.lineTo (point);
        first = false;
    }
    return p;
}

Path dot (Point<float> centre, float radius)
{
    Path p;
    p.addEllipse (centre.x - radius, centre.y - radius, 2.0f * radius, 2.0f * radius);
    return p;
}

Path metaKnob()
{
    Path ring;
    // JUCE measures arc angles clockwise from straight up, so plus and minus 135 degrees leave the
    // opening at the bottom.
    ring.addCentredArc (25.0f, 24.0f, 18.0f, 18.0f, 0.0f, -0.75f * pi, 0.75f * pi, true);
    auto icon = stroke (ring, kindWeight);
    icon.addPath (stroke (polyline ({ { 25.0f, 12.0f }, { 25.0f, 20.0f } }), kindWeight));
    return fitted (icon, { 2.6f, 3.5f, 46.0f, 40.1f });
}

Path follower()
{
    // The envelope: a sharp attack, then a long, slowing decay.
    Path envelope;
    envelope.startNewSubPath (2.0f, 42.0f);
    envelope.lineTo (9.0f, 42.0f);
    envelope.lineTo (15.0f, 5.0f);
    envelope.cubicTo (20.0f, 20.0f, 30.0f, 36.0f, 47.0f, 40.0f);
    auto icon = stroke (envelope, kindWeight);
    for (int i = 0; i < 7; ++i)
    {
        // Dashes 2.5 units long repeat every 7 units: the first runs from x 2.5 to 5, the last
        // from 44.5 to 47, where the envelope ends.
        const auto x = 1.5f + 7.0f * (float) i;
        icon.addPath (stroke (polyline ({ { x + 1.0f, 24.0f }, { x + 3.5f, 24.0f } }), kindWeight));
    }
    return fitted (icon, { 0.6f, 3.1f, 48.6f, 40.9f });
}

Path adsr()
{
    const auto icon =
        stroke (polyline ({ { 3.0f, 44.0f }, { 13.0f, 6.5f }, { 23.0f, 24.0f }, { 35.0f, 24.0f }, { 46.0f, 44.0f } }),
                kindWeight);
    return fitted (icon, { 2.4f, 5.0f, 45.7f, 40.0f });
}

Path midiCv()
{
    Path icon;
    for (int k = 0; k < 3; ++k)
    {
        Path key;
        // The keys start at x 9, 20.5 and 32, with gaps of 3 units. They are solid already and
        // need no stroke.
        key.addRoundedRectangle (9.0f + 11.5f * (float) k, 6.0f, 8.5f, 15.0f, 2.0f);
        icon.addPath (key);
    }
    Path curve;
    curve.startNewSubPath (8.0f, 43.0f);
    curve.cubicTo (18.0f, 43.0f, 22.0f, 40.0f, 25.5f, 29.0f);
    curve.cubicTo (29.0f, 40.0f, 33.0f, 43.0f, 43.5f, 43.0f);
    icon.addPath (stroke (curve, kindWeight));
    return fitted (icon, { 6.6f, 5.8f, 38.9f, 40.0f });
}

Path sequencer()
{
    Path icon;
    const float heights[] { 10.0f, 18.0f, 14.0f, 26.0f, 20.0f, 12.0f, 22.0f, 16.0f };
    for (int i = 0; i < 8; ++i)
    {
        Path block;
        // Blocks stand on a common base at y 45, so a height of 26 puts the top at y 19. The loop
        // count must match the number of heights.
        block.addRoundedRectangle (2.5f + 5.75f * (float) i, 45.0f - heights[i], 4.0f, heights[i], 1.0f);
        icon.addPath (block);
    }
    Path curve;
    curve.startNewSubPath (3.0f, 28.0f);
    curve.cubicTo (12.0f, 8.0f, 20.0f, 22.0f, 26.0f, 12.0f);
    curve.cubicTo (32.0f, 3.0f, 40.0f, 12.0f, 47.0f, 8.0f);
    icon.addPath (stroke (curve, kindWeight - 0.5f));
    return fitted (icon, { 2.0f, 5.0f, 46.0f, 40.0f });
}

Path random()
{
    auto icon = stroke (polyline ({ { 2.0f, 36.0f },
                                    { 9.0f, 27.0f },
                                    { 15.0f, 33.0f },
                                    { 22.0f, 21.0f },
                                    { 28.0f, 30.0f },
                                    { 35.0f, 18.0f },
                                    { 41.0f, 28.0f },
                                    { 48.0f, 22.0f } }),
                        kindWeight);
    // Each dot's centre lies at least 11 units above or below the line at its x, so none merges
    // with it.
    for (const auto& p : { Point<float> { 5.0f, 14.0f },
                           { 12.0f, 19.0f },
                           { 18.0f, 11.0f },
                           { 25.0f, 39.0f },
                           { 31.0f, 12.0f },
                           { 38.0f, 37.0f },
                           { 43.0f, 13.0f },
                           { 46.0f, 36.0f } })
        icon.addPath (dot (p, 2.3f));
    return fitted (icon, { 1.0f, 9.0f, 48.0f, 32.0f });
}

Path oscillator()
{
    Path wave;
    wave.startNewSubPath (3.0f, 25.0f);
    // A cubic with both control points at the same height gets three quarters of the way to them:
    // the crest is at 25 - 0.75 * 23 = 7.75, near the square wave's top at 7.
    wave.cubicTo (3.0f, 2.0f, 21.0f, 2.0f, 21.0f, 25.0f); // the rounded half wave
    wave.lineTo (21.0f, 43.0f);                           // then a square wave
    wave.lineTo (33.0f, 43.0f);
    wave.lineTo (33.0f, 7.0f);
    wave.lineTo (45.0f, 7.0f);
    wave.lineTo (45.0f, 25.0f);
    return fitted (stroke (wave, kindWeight), { 2.2f, 4.9f, 44.7f, 40.1f });
}

Path pitchDetect()
{
    Path arc;
    arc.addCentredArc (25.0f, 38.0f, 22.0f, 22.0f, 0.0f, -0.36f * pi, 0.36f * pi, true);
    auto icon = stroke (arc, kindWeight);
    // The needle is about 22.5 units long against the arc's radius of 22, so its tip meets the
    // arc. The tick added below starts at the arc's top, y 16, and points outwards to y 11.
    icon.addPath (stroke (polyline ({ { 25.0f, 38.0f }, { 33.0f, 17.0f } }), kindWeight - 0.5f));
    icon.addPath (dot ({ 25.0f, 38.0f }, 3.5f));
    icon.addPath (stroke (polyline ({ { 25.0f, 11.0f }, { 25.0f, 16.0f } }), kindWeight - 0.5f));
    return fitted (icon, { 1.5f, 9.4f, 46.4f, 31.0f });
}

/** An eighth note: an oval head leaning up to the right, a stem, and one flag curling down. */
Path eighthNote (Rectangle<float> bounds, float weight)
{
    Path note;
    note.addEllipse (-5.0f, -3.6f, 10.0f, 7.2f);
    // The head is built round the origin so that the rotation turns it about its own centre; only
    // then is it moved to the foot of the stem.
    note.applyTransform (juce::AffineTransform::rotation (-0.45f).translated (5.6f, 18.0f));
    Path stem;
    stem.addRectangle (9.5f, 1.0f, weight, 17.0f);
    note.addPath (stem);
    Path flag;
    flag.startNewSubPath (9.5f + 0.5f * weight, 1.8f);
    flag.cubicTo (11.0f, 6.0f, 17.5f, 7.0f, 15.0f, 15.0f);
    note.addPath (stroke (flag, weight));
    return fitted (note, bounds);
}

// The common box of the source icons: x 18 to 45, y 19 to 41, with its middle at x 31.5. The
// shapes below are laid out around that middle.
const Rectangle<float> sourceBounds { 18.0f, 19.0f, 27.0f, 22.0f };

// The bars are placed directly, from x 18.5 to 44 and y 19 to 41, so they lie within sourceBounds
// without fitting. Changing a height or the spacing changes the icon's real extent.
Path velocity()
{
    Path icon;
    const float heights[] { 9.0f, 22.0f, 15.0f, 15.0f };
    for (int i = 0; i < 4; ++i)
    {
        Path bar;
        bar.addRoundedRectangle (18.5f + 7.0f * (float) i, 41.0f - heights[i], 4.5f, heights[i], 1.0f);
        icon.addPath (bar);
    }
    return icon;
}

/** The upper arc of a wheel, split into two at `split` (0 the left end, 1 the right). */
Path wheel (float split)
{
    const auto cx = 31.5f, cy = 41.0f, r = 12.0f, gap = 0.12f;
    // Maps split to an angle from -90 to 90 degrees: 0.5 gives the top, 0.3 gives -36 degrees,
    // left of it. Since gap is taken off on both sides, each part keeps a length only while split
    // is between about 0.04 and 0.96.
    const auto from = -0.5f * pi, to = 0.5f * pi, at = from + (to - from) * split;
    Path left, right;
    left.addCentredArc (cx, cy, r, r, 0.0f, from, at - gap, true);
    right.addCentredArc (cx, cy, r, r, 0.0f, at + gap, to, true);
    // Butt ends keep the split visible. The opening is about 2.9 units wide at radius 12, while
    // rounded ends on this 4.8-unit line would add 2.4 from each side and close it.
    auto icon = Canvas::outlineOf (left, 2.0f * sourceWeight, juce::PathStrokeType::butt);
    icon.addPath (Canvas::outlineOf (right, 2.0f * sourceWeight, juce::PathStrokeType::butt));
    return fitted (icon, sourceBounds.withTrimmedTop (4.0f).withTrimmedBottom (3.0f));
}

Path aftertouch()
{
    // A fingertip pressing into a key, whose surface gives way beneath it.
    Path finger;
    finger.startNewSubPath (26.5f, 19.5f);
    finger.lineTo (26.5f, 29.0f);
    finger.cubicTo (26.5f, 34.0f, 36.5f, 34.0f, 36.5f, 29.0f);
    finger.lineTo (36.5f, 19.5f);
    auto icon = stroke (finger, sourceWeight);
    Path key;
    key.startNewSubPath (19.5f, 35.0f);
    key.lineTo (23.5f, 35.0f);
    // The dent is symmetrical about x 31.5, under the middle of the finger. It bottoms out at y
    // 38.5, while the finger's centre line gets down to 32.75, so the two strokes stay apart.
    key.cubicTo (26.0f, 35.0f, 27.0f, 38.5f, 31.5f, 38.5f);
    key.cubicTo (36.0f, 38.5f, 37.0f, 35.0f, 39.5f, 35.0f);
    key.lineTo (43.5f, 35.0f);
    icon.addPath (stroke (key, sourceWeight));
    return fitted (icon, sourceBounds.reduced (1.0f, 0.0f));
}

Path sidechain (bool right)
{
    Path line;
    line.startNewSubPath (19.0f, 39.5f);
    line.lineTo (22.0f, 39.5f);
    line.cubicTo (24.0f, 39.5f, 24.5f, 31.0f, 26.0f, 31.0f); // the small peak
    line.cubicTo (27.5f, 31.0f, 28.0f, 37.0f, 29.0f, 37.0f);
    line.cubicTo (30.5f, 37.0f, 30.5f, 20.5f, 32.5f, 20.5f); // the tall one
    line.cubicTo (34.5f, 20.5f, 35.5f, 39.5f, 39.0f, 39.5f);
    line.lineTo (44.0f, 39.5f);
    auto icon = stroke (line, sourceWeight);
    // Mirrors about x 31.5, since x becomes 63 - x: the small peak moves from 26 to 37. Fitting
    // comes afterwards, so both versions fill the same box.
    if (right)
        icon.applyTransform (juce::AffineTransform::scale (-1.0f, 1.0f).translated (63.0f, 0.0f));
    return fitted (icon, sourceBounds);
}
} // namespace

std::vector<Icon> modulatorKindIcons()
{
    return {
        { "kindMetaKnob", "meta knob", metaKnob() },
        { "kindFollower", "envelope follower", follower() },
        { "kindAdsr", "ADSR envelope", adsr() },
        { "kindMidiCv", "MIDI and CV", midiCv() },
        { "kindSequencer", "step sequencer", sequencer() },
        { "kindRandom", "random", random() },
        { "kindOscillator", "oscillator", oscillator() },
        { "kindPitchDetect", "pitch detector", pitchDetect() },
    };
}

std::vector<Icon> midiSourceIcons()
{
    // The note gets a box 14 units wide, x 24.5 to 38.5, because stretching it across all 27 units
    // of sourceBounds would nearly double its width.
    return {
        { "sourceNote", "note", eighthNote (sourceBounds.withSizeKeepingCentre (14.0f, 22.0f), sourceWeight) },
        { "sourceVelocity", "velocity", velocity() },
        { "sourcePitchWheel", "pitch wheel", wheel (0.5f) },
        { "sourceModWheel", "mod wheel", wheel (0.3f) },
        { "sourceAftertouch", "aftertouch", aftertouch() },
        { "sourceSidechainLeft", "left input", sidechain (false) },
        { "sourceSidechainRight", "right input", sidechain (true) },
    };
}

juce::Path quaver()
{
    // The same drawing as the note source icon, with a slightly narrower box and a lighter line.
    return eighthNote ({ 24.04f, 19.0f, 13.86f, 22.0f }, 2.2f);
}
} // namespace Artwork
