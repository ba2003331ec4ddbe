#include "Artwork.h"
#include "Canvas.h"

namespace Artwork
{
namespace
{
using juce::Path;

// One canvas for all: a glyph column 56 units wide and 112 tall. Every head sits in the same place, so
// that cross-fading one note value into the next keeps its head still; the dot (an ellipse at (52, 80),
// 6 across, drawn by the visual) lies right of the head, and the triplet's 3 stands top left, clear of
// every stem and flag.
constexpr float headX = 26.0f, headY = 91.0f; // centre of every head
constexpr float headWidth = 21.0f, headHeight = 14.5f, headTilt = -0.38f;
constexpr float stemWeight = 3.2f, stemX = headX + 0.5f * headWidth - 0.6f - 0.5f * stemWeight;
constexpr float stemTop = 12.0f;

/** Every stream starts with a zero-height line across the canvas, which draws nothing. */
Path canvas()
{
    Path p;
    p.startNewSubPath (0.0f, 0.0f);
    p.lineTo (280.0f, 0.0f);
    return p;
}

Path filledHead()
{
    Path oval;
    oval.addEllipse (-0.5f * headWidth, -0.5f * headHeight, headWidth, headHeight);
    oval.applyTransform (juce::AffineTransform::rotation (headTilt).translated (headX, headY));
    return oval;
}

/** A hollow head: a ring of even weight round the same oval, so that it fills with the non-zero rule. */
Path hollowHead()
{
    Path mid;
    mid.addEllipse (-0.5f * headWidth + 1.8f, -0.5f * headHeight + 1.8f, headWidth - 3.6f, headHeight - 3.6f);
    mid.applyTransform (juce::AffineTransform::rotation (headTilt).translated (headX, headY));
    return Canvas::outlineOf (mid, 3.6f);
}

Path stem()
{
    Path p;
    p.addRectangle (stemX, stemTop, stemWeight, headY - stemTop - 1.0f);
    return p;
}

/** The flags of a note with `count` of them, hanging from the top of the stem. */
Path flags (int count)
{
    Path all;
    const auto spacing = count > 3 ? 9.0f : 11.0f;
    for (int i = 0; i < count; ++i)
    {
        const auto y = stemTop + spacing * (float) i;
        Path flag;
        flag.startNewSubPath (stemX + 0.5f * stemWeight, y);
        flag.cubicTo (stemX + 4.0f, y + 9.0f, stemX + 17.0f, y + 12.0f, stemX + 14.0f, y + 27.0f);
        all.addPath (Canvas::outlineOf (flag, 3.4f));
    }
    return all;
}

Path withCanvas (const Path& glyph)
{
    auto p = canvas();
    p.addPath (glyph);
    return p;
}

Path doubleWhole()
{
    // A breve: a wide hollow head between two pairs of upright bars.
    Path p;
    Path ring;
    ring.addEllipse (headX - 9.5f, headY - 6.2f, 19.0f, 12.4f);
    p.addPath (Canvas::outlineOf (ring, 3.6f));
    for (const auto x : { headX - 17.0f, headX - 13.2f, headX + 11.2f, headX + 15.0f })
        p.addRectangle (x, headY - 11.0f, 2.0f, 22.0f);
    return p;
}
} // namespace

std::vector<Icon> noteGlyphs()
{
    std::vector<Icon> glyphs;
    glyphs.push_back ({ "noteDoubleWhole", "double whole note", withCanvas (doubleWhole()) });
    glyphs.push_back ({ "noteWhole", "whole note", withCanvas (hollowHead()) });
    {
        auto half = hollowHead();
        half.addPath (stem());
        glyphs.push_back ({ "noteHalf", "half note", withCanvas (half) });
    }
    const char* names[] { "noteQuarter",      "noteEighth",      "noteSixteenth",
                          "noteThirtySecond", "noteSixtyFourth", "noteHundredTwentyEighth" };
    const char* roles[] { "quarter note",       "eighth note",       "sixteenth note",
                          "thirty-second note", "sixty-fourth note", "hundred-twenty-eighth note" };
    for (int n = 0; n < 6; ++n)
    {
        auto note = filledHead();
        note.addPath (stem());
        note.addPath (flags (n));
        glyphs.push_back ({ names[n], roles[n], withCanvas (note) });
    }
    {
        // A fermata: an arc over a dot, where a head would be.
        Path arc;
        arc.addCentredArc (headX + 2.0f, headY + 4.0f, 20.0f, 20.0f, 0.0f, -0.5f * juce::MathConstants<float>::pi,
                           0.5f * juce::MathConstants<float>::pi, true);
        auto fermata = Canvas::outlineOf (arc, 3.6f);
        fermata.addEllipse (headX + 2.0f - 3.6f, headY - 3.6f, 7.2f, 7.2f);
        glyphs.push_back ({ "noteFermata", "fermata", withCanvas (fermata) });
    }
    {
        auto three = Canvas::textOutline ("3", 30.0f, 0.0f, 0.0f, 0.0f, "Roboto-Medium.ttf");
        three.applyTransform (
            juce::RectanglePlacement (juce::RectanglePlacement::xLeft | juce::RectanglePlacement::yTop)
                .getTransformToFit (three.getBounds(), { 7.0f, 8.0f, 14.0f, 20.0f }));
        glyphs.push_back ({ "noteTriplet", "the triplet's 3", withCanvas (three) });
    }
    return glyphs;
}
} // namespace Artwork
