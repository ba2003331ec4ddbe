#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/**
    The vector artwork of the filter pictures, as filled outlines in path data (written by the artwork
    generator). The parsed paths are made once, on first use, and shared; every function is safe to call
    from any thread.
*/
namespace VisualArtwork
{
/** Path data, each as pieces ending in a null: the eleven notation glyphs (0 double whole note …
    8 hundred-twenty-eighth note, 9 fermata, 10 the digit 3), on one canvas of 56 by 112 units. */
const char* const* notation (int index);
/** The six circuit sheets, 352 by 352 units, one per pole setting. */
const char* const* circuit (int index);
/** The ten amplifier cabinets (hollow outlines), their fronts and the microphone. */
const char* const* cabinet (int model);
const char* const* front (int model);
const char* const* microphone();

constexpr int notationGlyphs = 11;
constexpr int circuitSheets = 6;
constexpr int amplifierModels = 10;

const juce::Path& notationPath (int index);
const juce::Path& cabinetPath (int model);
const juce::Path& frontPath (int model);
const juce::Path& microphonePath();

/** A circuit sheet rendered once into a 352 by 352 ARGB image, dark ink on transparent. */
juce::Image circuitImage (int index);
} // namespace VisualArtwork
