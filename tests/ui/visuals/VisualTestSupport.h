#pragma once

#include "ui/visuals/FilterVisualPainter.h"
#include "ui/visuals/SondrelVisuals.h"

#include <array>
#include <vector>

/** The six live values of a picture: cutoff, resonance, sliders A to D. */
using VisualInputs = std::array<float, 6>;

/** Every type number that has a picture of its own. */
inline const std::vector<int> typesWithPictures { 0,  1,  2,  3,  4,  6,  7,  8,  9,  10, 12, 16, 19,
                                                  24, 25, 26, 27, 32, 33, 34, 35, 36, 41, 42, 45, 46 };

inline FilterVisualSnapshot snapshotOf (const VisualInputs& inputs, float size = 88.0f, float scale = 1.0f)
{
    FilterVisualSnapshot snapshot;
    snapshot.p = inputs;
    snapshot.width = snapshot.height = size;
    snapshot.colour1 = SondrelVisuals::defaultColour1;
    snapshot.colour2 = SondrelVisuals::defaultColour2;
    snapshot.renderScale = scale;
    return snapshot;
}

/** One frame of a type's picture, rendered as the painter's worker renders it. */
inline juce::Image renderType (int type, const VisualInputs& inputs, float scale = 1.0f)
{
    const auto visual = createFilterVisual (type);
    return FilterVisualPainter::render (*visual, snapshotOf (inputs, 88.0f, scale));
}

/** Sum over all pixels and channels of the absolute difference, in units of one full channel. */
inline double differenceBetween (const juce::Image& a, const juce::Image& b)
{
    auto sum = 0.0;

    for (int y = 0; y < a.getHeight(); ++y)
    {
        for (int x = 0; x < a.getWidth(); ++x)
        {
            const auto p = a.getPixelAt (x, y), q = b.getPixelAt (x, y);
            sum += std::abs (p.getFloatAlpha() - q.getFloatAlpha()) + std::abs (p.getFloatRed() - q.getFloatRed())
                   + std::abs (p.getFloatGreen() - q.getFloatGreen()) + std::abs (p.getFloatBlue() - q.getFloatBlue());
        }
    }

    return sum;
}

/** The summed alpha of the pixels in an area, in units of one opaque pixel. */
inline double coverageIn (const juce::Image& image, juce::Rectangle<int> area)
{
    auto sum = 0.0;
    area = area.getIntersection (image.getBounds());

    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            sum += image.getPixelAt (x, y).getFloatAlpha();

    return sum;
}
