#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <initializer_list>

/** One frame's inputs, copied from the message thread into a render job. */
struct FilterVisualSnapshot
{
    /** Cutoff, resonance and sliders A to D, as the slot's live values. */
    std::array<float, 6> p {};
    float width = 0.0f, height = 0.0f;
    juce::uint32 colour1 = 0, colour2 = 0;
    float renderScale = 1.0f;
};

/**
    The base of every filter picture. A snapshot becomes the fields below; `rebuild` turns them into
    paths and gradients, and `paint` draws them. Drawing coordinates are those of the drawing area,
    the component less a margin of 4 px, so paint moves the origin by (4, 4).
*/
class FilterVisualBase
{
public:
    virtual ~FilterVisualBase() = default;

    /** Draws the picture into g, whose origin is the component's top-left corner. By default it fills
        the curve with the glow and the stroke in colour 1, or colour 2 past resonance 1 when the
        stroke-colour-2 flag is set. */
    virtual void paint (juce::Graphics& g);
    /** Recomputes the paths and gradients from the fields. */
    virtual void rebuild() {}

    /** Copies and derives the fields, rebuilds the background, then calls `rebuild`. */
    void setParams (const FilterVisualSnapshot& snapshot);

protected:
    /** Point at angle theta (0 straight up, clockwise) and radius rho about a centre. */
    static juce::Point<float> polar (float x, float y, float theta, float rho) noexcept
    {
        return { x + rho * std::sin (theta), y - rho * std::cos (theta) };
    }
    juce::Point<float> polar (float theta, float rho) const noexcept { return polar (cx, cy, theta, rho); }

    /** The background gradient's three stops (0, 0.8, 1) in k with alphas 0x26, 0x1a and 0x0a. */
    void recolourBackground (juce::Colour k);
    void recolourBackground (juce::ColourGradient& gradient, juce::Colour k) const;

    float c = 0, rp = 0, A = 0, B = 0, C = 0, D = 0, G = 0, r = 0; ///< rp is r' = 5r/6
    float W = 0, H = 0, cx = 0, cy = 0;

    juce::Path curvePath, strokePath, backgroundPath;
    juce::PathStrokeType baseStroke { 1.5f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded };
    juce::Colour colour1, colour2;
    juce::ColourGradient backgroundGradient;
    bool strokeColour2 = false, tint = false;
};

/** The filter-response pictures: one closed curve, stroked by the base. */
class ClassicFilterVisual : public FilterVisualBase
{
public:
    void rebuild() override;

protected:
    virtual juce::Path computeCurve() = 0;

    /** Appends one peak shape centred on cx (see the class notes of the response pictures). */
    void bump (juce::Path& path, float aL, float levelL, float aR, float levelR, float v, float s, float t) const;
    /** Turns the open curve into the region under it, reaching past the drawing area. */
    void close (juce::Path& path) const;
};

/** The picture of the types that have none: nothing. */
class EmptyVisualizer : public ClassicFilterVisual
{
protected:
    juce::Path computeCurve() override { return {}; }
};

namespace VisualMaths
{
/** Linear lookup in a table indexed by x in 0..1; at or past the end, and before it, the last entry. */
float lookup (std::initializer_list<float> table, float x) noexcept;
/** Colour with its hue turned by h (wrapping), saturation, brightness and alpha kept. */
juce::Colour hueShifted (juce::Colour colour, float h) noexcept;
/** The alpha byte of a level: 0 at or below 0, 255 at or above 1, else rounded. */
juce::uint8 alphaOf (float level) noexcept;
/** `colour` with an alpha given as a fraction, clamped to 0..1. */
juce::Colour withAlphaLevel (juce::Colour colour, float level) noexcept;
/** A whole number from a value that may be huge or not a number, held within lo..hi. */
int heldInt (float value, int lo, int hi) noexcept;
} // namespace VisualMaths
