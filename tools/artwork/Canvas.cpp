/*
 * Renders pictures into software images, filters their pixels and draws the recesses, plates and
 * text outlines that the artwork is composed of. A drawing callback runs inside render() in
 * logical pixels, while blur(), fade() and highestAlpha() work afterwards on the finished image in
 * real pixels. The wells and plates paint from back to front, so the order of their fills matters.
 * Text needs setFontFolder() first, because textOutline() loads its typefaces through that shared
 * folder and keeps them for later calls.
 */
#include "Canvas.h"

#include <map>

namespace Canvas
{
namespace
{
// Set by setFontFolder() and read through fontFile(); it has to be in place before the first text
// is outlined.
juce::File fonts;

// The stride is the distance in bytes between neighbours, so the same code runs along a row or
// down a column. Needs count >= 1, since the clamped reads always touch an element.
void boxBlurLine (juce::uint8* first, int count, int stride, int radius, std::vector<int>& scratch)
{
    // One channel, one line: a running sum over 2 radius + 1 pixels, clamped at the ends.
    scratch.resize ((size_t) count);
    // Works from a copy, because the sum still has to subtract original values that the loop below
    // has already overwritten.
    for (int i = 0; i < count; ++i)
        scratch[(size_t) i] = first[i * stride];

    const auto window = 2 * radius + 1;
    int sum = 0;
    for (int i = -radius; i <= radius; ++i)
        sum += scratch[(size_t) juce::jlimit (0, count - 1, i)];

    for (int i = 0; i < count; ++i)
    {
        // Adding half the window rounds to nearest and keeps an even line unchanged. Then the
        // window slides on by one. For 0, 0, 255, 0 and radius 1 the sum at i = 1 is 255, which
        // gives 256 / 3 = 85.
        first[i * stride] = (juce::uint8) ((sum + window / 2) / window);
        sum += scratch[(size_t) juce::jmin (count - 1, i + radius + 1)];
        sum -= scratch[(size_t) juce::jmax (0, i - radius)];
    }
}
} // namespace

juce::Image render (int width, int height, float scale, const Drawing& draw)
{
    // The software type keeps the pixels in plain memory on every platform. The image starts out
    // cleared, and the inner block ends the Graphics before the image is returned.
    juce::Image image (juce::Image::ARGB, juce::roundToInt ((float) width * scale),
                       juce::roundToInt ((float) height * scale), true, juce::SoftwareImageType());
    {
        juce::Graphics g (image);
        g.setImageResamplingQuality (juce::Graphics::highResamplingQuality);
        g.addTransform (juce::AffineTransform::scale (scale));
        draw (g);
    }
    return image;
}

juce::Image crop (const juce::Image& picture, float scale, juce::Rectangle<int> logicalArea)
{
    const auto area = logicalArea.toFloat() * scale;
    // A clipped image shares its pixels with the picture; the copy makes the part independent, so
    // blurring or fading it leaves the picture alone.
    return picture.getClippedImage (area.toNearestInt()).createCopy();
}

void blur (juce::Image& image, int radius)
{
    if (radius < 1)
        return;

    juce::Image::BitmapData data (image, juce::Image::BitmapData::readWrite);
    std::vector<int> scratch;
    // Rows, then columns, for each byte of a pixel. Each pass spreads by the radius, so three
    // reach 3 x radius: radius 9 touches pixels up to 27 away. A picture needs that much empty
    // margin, or its blur is cut off at the border.
    for (int pass = 0; pass < 3; ++pass)
        for (int channel = 0; channel < data.pixelStride; ++channel)
        {
            for (int y = 0; y < data.height; ++y)
                boxBlurLine (data.getLinePointer (y) + channel, data.width, data.pixelStride, radius, scratch);
            for (int x = 0; x < data.width; ++x)
                boxBlurLine (data.getPixelPointer (x, 0) + channel, data.height, data.lineStride, radius, scratch);
        }
}

void fade (juce::Image& image, float factor)
{
    image.multiplyAllAlphas (factor);
}

int highestAlpha (const juce::Image& image)
{
    // Starts at 0, which is also the result for an image without pixels.
    int highest = 0;
    const juce::Image::BitmapData data (image, juce::Image::BitmapData::readOnly);
    for (int y = 0; y < data.height; ++y)
        for (int x = 0; x < data.width; ++x)
            highest = juce::jmax (highest, (int) data.getPixelColour (x, y).getAlpha());
    return highest;
}

juce::Path outlineOf (const juce::Path& strokes, float weight, juce::PathStrokeType::EndCapStyle ends)
{
    juce::Path outline;
    // The last argument raises the accuracy with which curves are split, so the outline stays
    // smooth when it is drawn larger than its own units.
    juce::PathStrokeType (weight, juce::PathStrokeType::curved, ends).createStrokedPath (outline, strokes, {}, 4.0f);
    return outline;
}

void drawRoundWell (juce::Graphics& g, juce::Point<float> centre, float radius)
{
    const auto disc = juce::Rectangle<float> (2.0f * radius, 2.0f * radius).withCentre (centre);

    // A soft shadow that the panel casts into the recess, then the floor.
    g.setColour (juce::Colours::black.withAlpha (0.35f));
    // The floor covers all of this but a rim 1.5 wide, so the shadow has to come first.
    g.fillEllipse (disc.expanded (1.5f));
    g.setGradientFill (
        juce::ColourGradient (Palette::well, centre.x, disc.getY(), Palette::band, centre.x, disc.getBottom(), false));
    g.fillEllipse (disc);

    // Rim: darker above, catching a little light below.
    g.setGradientFill (juce::ColourGradient (Palette::well, centre.x, disc.getY(), Palette::lineLight, centre.x,
                                             disc.getBottom(), false));
    // Pulled in by half the stroke, so that the rim's outer side meets the edge of the floor. The
    // faint line further out takes the whole drawing to almost 2.9 beyond the radius.
    g.drawEllipse (disc.reduced (0.5f), 1.0f);
    g.setColour (Palette::raised.withAlpha (0.6f));
    g.drawEllipse (disc.expanded (2.5f), 0.75f);
}

namespace
{
juce::Path archPath (juce::Point<float> centre, float radius, float floorY)
{
    // The lower corners get a radius of 6, or less where the walls are shorter: 4 units between
    // centre and floor give 4, and a floor at or above the centre gives 0, so that the walls don't
    // run back upwards.
    const auto corner = juce::jmin (6.0f, juce::jmax (0.0f, floorY - centre.y));
    juce::Path arch;
    arch.startNewSubPath (centre.x - radius, centre.y);
    // Angles count clockwise from the top, so this runs from the left over the top to the right
    // and continues the subpath begun at the left.
    arch.addCentredArc (centre.x, centre.y, radius, radius, 0.0f, -0.5f * juce::MathConstants<float>::pi,
                        0.5f * juce::MathConstants<float>::pi);
    arch.lineTo (centre.x + radius, floorY - corner);
    arch.quadraticTo (centre.x + radius, floorY, centre.x + radius - corner, floorY);
    arch.lineTo (centre.x - radius + corner, floorY);
    arch.quadraticTo (centre.x - radius, floorY, centre.x - radius, floorY - corner);
    arch.closeSubPath();
    return arch;
}
} // namespace

void drawArchWell (juce::Graphics& g, juce::Point<float> centre, float radius, float floorY)
{
    const auto floor = archPath (centre, radius, floorY);
    const auto top = centre.y - radius;

    // As the round well: a shadow, the floor, a rim darker above, and a faint outer line.
    g.setColour (juce::Colours::black.withAlpha (0.35f));
    // The shape is rebuilt for each layer with its own radius and floor instead of being scaled,
    // which keeps the distance between layers even around the arch.
    g.fillPath (archPath (centre, radius + 1.5f, floorY + 1.5f));
    g.setGradientFill (juce::ColourGradient (Palette::well, centre.x, top, Palette::band, centre.x, floorY, false));
    g.fillPath (floor);
    g.setGradientFill (
        juce::ColourGradient (Palette::well, centre.x, top, Palette::lineLight, centre.x, floorY, false));
    g.strokePath (archPath (centre, radius - 0.5f, floorY - 0.5f), juce::PathStrokeType (1.0f));
    g.setColour (Palette::raised.withAlpha (0.6f));
    g.strokePath (archPath (centre, radius + 2.5f, floorY + 2.0f), juce::PathStrokeType (0.75f));
}

void drawSlotWell (juce::Graphics& g, juce::Rectangle<float> area, float corner)
{
    g.setColour (juce::Colours::black.withAlpha (0.3f));
    g.fillRoundedRectangle (area.expanded (1.0f), corner + 1.0f);
    g.setGradientFill (
        juce::ColourGradient (Palette::well, 0.0f, area.getY(), Palette::band, 0.0f, area.getBottom(), false));
    g.fillRoundedRectangle (area, corner);
    g.setGradientFill (
        juce::ColourGradient (Palette::well, 0.0f, area.getY(), Palette::lineLight, 0.0f, area.getBottom(), false));
    // The corner shrinks with the inset to stay parallel to the fill, and stops at 0 for square
    // areas.
    g.drawRoundedRectangle (area.reduced (0.5f), juce::jmax (0.0f, corner - 0.5f), 1.0f);
}

void drawSeat (juce::Graphics& g, juce::Rectangle<float> area, float corner)
{
    g.setColour (Palette::band.withAlpha (0.7f));
    g.fillRoundedRectangle (area, corner);
    g.setColour (Palette::raised);
    g.drawRoundedRectangle (area.reduced (0.5f), juce::jmax (0.0f, corner - 0.5f), 1.0f);
}

void drawPanel (juce::Graphics& g, juce::Rectangle<float> area, float corner, juce::Colour top, juce::Colour bottom)
{
    g.setGradientFill (juce::ColourGradient (top, 0.0f, area.getY(), bottom, 0.0f, area.getBottom(), false));
    g.fillRoundedRectangle (area, corner);
    g.setColour (Palette::line);
    g.drawRoundedRectangle (area.reduced (0.5f), juce::jmax (0.0f, corner - 0.5f), 1.0f);
    // A faint light along the upper edge, as on a machined plate.
    g.setColour (Palette::lineLight.withAlpha (0.5f));
    // Lies just inside the one-unit frame and leaves out the rounded corners at both ends. Its
    // height of 0.5 is one image pixel at scale 2.
    g.fillRect (area.getX() + corner, area.getY() + 1.0f, area.getWidth() - 2.0f * corner, 0.5f);
}

void drawHairline (juce::Graphics& g, float x0, float y0, float x1, float y1, juce::Colour colour, float weight)
{
    g.setColour (colour);
    // The weight spreads to both sides of the coordinates: a level line at y 10 with weight 1
    // covers 9.5 to 10.5, two full pixel rows at scale 2.
    g.drawLine (x0, y0, x1, y1, weight);
}

void setFontFolder (const juce::File& folder)
{
    fonts = folder;
}

juce::File fontFile (const juce::String& name)
{
    return fonts.getChildFile (name);
}

juce::Path textOutline (const juce::String& text, float height, float x, float baseline, float tracking,
                        const juce::String& file)
{
    // Typefaces are kept by file name alone, so a folder set later has no effect on a name already
    // loaded.
    static std::map<juce::String, juce::Typeface::Ptr> typefaces;
    // A reference into the map, so the assignment below fills the cache. If loading throws, the
    // entry stays null and the next call tries again.
    auto& typeface = typefaces[file];
    if (typeface == nullptr)
    {
        juce::MemoryBlock data;
        if (! fontFile (file).loadFileAsData (data))
            throw std::runtime_error ("cannot read the font " + fontFile (file).getFullPathName().toStdString());
        typeface = juce::Typeface::createSystemTypefaceFor (data.getData(), data.getSize());
    }

    juce::Font font (typeface);
    font.setHeight (height);
    // Tracking is a share of the font's height: 0.05 at height 20 adds 1 unit between letters. It
    // has to be set before the line is laid out.
    font.setExtraKerningFactor (tracking);
    juce::GlyphArrangement glyphs;
    glyphs.addLineOfText (font, text, x, baseline);
    juce::Path path;
    glyphs.createPath (path);
    return path;
}
} // namespace Canvas
