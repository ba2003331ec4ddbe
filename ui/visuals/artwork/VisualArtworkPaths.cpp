/*
 * Parses the path data into shared paths and renders the circuit sheets. Each function-local
 * static is filled on the first call, which the language makes thread-safe, and later calls only
 * look up an entry.
 */
#include "ui/visuals/artwork/VisualArtwork.h"

#include <array>

namespace VisualArtwork
{
namespace
{
juce::Path parse (const char* const* pieces)
{
    juce::String data;

    // The pieces are joined before parsing, so a break may fall in the middle of a number or
    // command.
    for (; *pieces != nullptr; ++pieces)
        data += *pieces;

    return juce::Drawable::parseSVGPath (data);
}

template <size_t count>
std::array<juce::Path, count> parseAll (const char* const* (*source) (int) )
{
    std::array<juce::Path, count> paths;

    for (size_t i = 0; i < count; ++i)
        paths[i] = parse (source ((int) i));

    return paths;
}

size_t held (int index, int count) noexcept
{
    // Out-of-range indices get the nearest entry: with a count of 10, -1 gives 0 and 12 gives 9.
    return (size_t) juce::jlimit (0, count - 1, index);
}
} // namespace

const juce::Path& notationPath (int index)
{
    static const auto paths = parseAll<notationGlyphs> (notation);
    return paths[held (index, notationGlyphs)];
}

const juce::Path& cabinetPath (int model)
{
    static const auto paths = parseAll<amplifierModels> (cabinet);
    return paths[held (model, amplifierModels)];
}

const juce::Path& frontPath (int model)
{
    static const auto paths = parseAll<amplifierModels> (front);
    return paths[held (model, amplifierModels)];
}

const juce::Path& microphonePath()
{
    static const auto path = parse (microphone());
    return path;
}

juce::Image circuitImage (int index)
{
    static const auto images = []
    {
        std::array<juce::Image, circuitSheets> rendered;

        for (size_t i = 0; i < rendered.size(); ++i)
        {
            juce::Image image (juce::Image::ARGB, 352, 352, true);
            juce::Graphics g (image);
            g.setColour (juce::Colour (0xff0b0f16));
            g.fillPath (parse (circuit ((int) i)));
            rendered[i] = image;
        }

        return rendered;
    }();

    // The returned image shares its pixels with the stored one, so a caller that wants to draw on
    // it needs its own copy.
    return images[held (index, circuitSheets)];
}
} // namespace VisualArtwork
