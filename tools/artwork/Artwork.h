#pragma once

#include <juce_graphics/juce_graphics.h>

#include <vector>

/** Everything the generator draws. Pictures come at the scale at which they are stored (twice the logical
    size; the slider thumb at eight times), icons as paths in their own units. */
namespace Artwork
{
// Panels and bands.
juce::Image mainBackground();
juce::Image settingsBackground();
juce::Image chooserBackground();
juce::Image bottomBar();
juce::Image browserGlow();
juce::Image tabStrip (int selectedTab);
juce::Image tabFace (int position);
juce::Image nameBox (bool lit);
juce::Image settingsCorner();
juce::Image routingHover();

// The algorithm sliders.
juce::Image sliderBackground();
juce::Image sliderIdle();
juce::Image bipolarScale();
juce::Image sliderThumb();

// Paths.
struct Icon
{
    const char* name;
    const char* role;
    juce::Path path;
};
std::vector<Icon> lookAndFeelIcons(); // in the look-and-feel's order
juce::Path tabDragOutline();

// The title, as SVG text with every letter in outlines.
juce::String wordmarkSvg();
} // namespace Artwork
