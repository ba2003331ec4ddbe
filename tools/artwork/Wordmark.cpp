/*
 * Builds a wordmark as SVG text, with the letters turned into outlines so that a viewer needs no
 * font. Letters are laid out first, then moved into place together, and the dashes are measured
 * from their final bounds. Every shape ends up as one filled path element, in the order it was
 * added.
 */
#include "Artwork.h"
#include "Canvas.h"

namespace Artwork
{
namespace
{
constexpr float svgWidth = 260.0f, svgHeight = 31.0f;

juce::String number (float v)
{
    auto s = juce::String (v, 2);
    // Requiring a point protects whole numbers: 260.00 is cut to 260 and then the loop stops,
    // while 2.50 becomes 2.5.
    while (s.containsChar ('.') && (s.endsWithChar ('0') || s.endsWithChar ('.')))
        s = s.dropLastCharacters (1);
    // Tiny negative values round to -0.00, which the trimming leaves as -0.
    return s == "-0" ? juce::String ("0") : s;
}

// Uses the upper-case, absolute commands, so coordinates are written just as the path holds them.
juce::String svgData (const juce::Path& path)
{
    juce::String d;
    for (juce::Path::Iterator it (path); it.next();)
    {
        using E = juce::Path::Iterator::PathElementType;
        auto point = [&d] (float x, float y) { d << number (x) << ' ' << number (y) << ' '; };
        switch (it.elementType)
        {
            case E::startNewSubPath:
                d << 'M';
                point (it.x1, it.y1);
                break;
            case E::lineTo:
                d << 'L';
                point (it.x1, it.y1);
                break;
            case E::quadraticTo:
                d << 'Q';
                point (it.x1, it.y1);
                point (it.x2, it.y2);
                break;
            case E::cubicTo:
                d << 'C';
                point (it.x1, it.y1);
                point (it.x2, it.y2);
                point (it.x3, it.y3);
                break;
            case E::closePath: d << 'Z'; break;
        }
    }
    return d.trimEnd();
}

juce::String hex (juce::Colour c)
{
    // Passing false leaves out the alpha, so any transparency in the colour is dropped.
    return "#" + c.toDisplayString (false).toLowerCase();
}

struct Shape
{
    juce::Path path;
    juce::Colour colour;
};
} // namespace

juce::String wordmarkSvg()
{
    // "SONDREL" in light capitals, widely spaced. The O is the accent, in cyan, and under the word run
    // eight short dashes in the modulation pastels.
    const juce::String word = "SONDREL";
    // Tracking is a fraction of the height, 36 * 0.22 = 7.92 units. The baseline is only
    // provisional, as the later shift cancels it.
    constexpr float capsHeight = 36.0f, baseline = 25.0f, tracking = 0.22f;
    std::vector<Shape> shapes;
    float x = 0.0f;
    for (int i = 0; i < word.length(); ++i)
    {
        const auto letter = word.substring (i, i + 1);
        auto glyph = Canvas::textOutline (letter, capsHeight, x, baseline, 0.0f, "Roboto-Light.ttf");
        const auto bounds = glyph.getBounds();
        shapes.push_back ({ glyph, letter == "O" ? Palette::accent : Palette::text });
        // The next letter starts from the right edge of this outline, not from the font's advance
        // width.
        x = bounds.getRight() + capsHeight * tracking;
    }

    juce::Rectangle<float> letters;
    for (const auto& shape : shapes)
        letters = letters.isEmpty() ? shape.path.getBounds() : letters.getUnion (shape.path.getBounds());

    // Centre the word in the picture, with room below it for the dashes.
    const auto shift = juce::AffineTransform::translation (0.5f * (svgWidth - letters.getWidth()) - letters.getX(),
                                                           2.0f - letters.getY());
    for (auto& shape : shapes)
        shape.path.applyTransform (shift);
    // The bounds must move with the shapes, because the dashes are placed from them.
    letters = letters.transformedBy (shift);

    // The cap at 28.5 keeps the 2-high dashes inside the picture's height of 31.
    const auto dashY = juce::jmin (letters.getBottom() + 3.5f, svgHeight - 2.5f), dashGap = 3.0f;
    // Eight dashes and seven gaps span the word exactly: a width of 229 would give (229 - 21) / 8
    // = 26 each.
    const auto dashWidth = (letters.getWidth() - 7.0f * dashGap) / 8.0f;
    for (int i = 0; i < 8; ++i)
    {
        juce::Path dash;
        dash.addRoundedRectangle (letters.getX() + (float) i * (dashWidth + dashGap), dashY, dashWidth, 2.0f, 1.0f);
        // Needs at least eight entries in slotColours.
        shapes.push_back ({ dash, Palette::slotColours[i] });
    }

    juce::String svg;
    svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << number (svgWidth) << "\" height=\""
        << number (svgHeight) << "\" viewBox=\"0 0 " << number (svgWidth) << ' ' << number (svgHeight) << "\">\n";
    for (const auto& shape : shapes)
        svg << "<path fill=\"" << hex (shape.colour) << "\" d=\"" << svgData (shape.path) << "\"/>\n";
    svg << "</svg>\n";
    return svg;
}
} // namespace Artwork
