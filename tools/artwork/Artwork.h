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

// Six circuit schematics in dark ink, 352 x 352, drawn behind one filter's curve.
std::vector<juce::Image> circuitSchematics();

// Paths.
struct Icon
{
    const char* name;
    const char* role;
    juce::Path path;
};
std::vector<Icon> lookAndFeelIcons(); // in the look-and-feel's order
juce::Path tabDragOutline();

// The modulation row's icons, in their stored coordinates.
std::vector<Icon> modulatorKindIcons(); // in type order, each in a 50-unit grid
std::vector<Icon> midiSourceIcons();    // sources 0 to 6, within x 18 to 45 and y 19 to 41
juce::Path quaver();

// The delay visuals' notes: breve to hundred-twenty-eighth, fermata and the triplet's 3, on one canvas.
std::vector<Icon> noteGlyphs();

// Ten amplifiers as cabinet outlines and fronts (each front in its own units, shifted into its cabinet by
// the visual), then the microphone.
std::vector<Icon> amplifierPaths(); // the MIDI toggle's note, x 24.04 to 37.9, y 19 to 41

// The title, as SVG text with every letter in outlines.
juce::String wordmarkSvg();
} // namespace Artwork
