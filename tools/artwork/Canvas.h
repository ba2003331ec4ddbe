#pragma once

#include "Palette.h"

#include <functional>

/** Drawing helpers shared by every picture. Pictures are drawn in the editor's logical pixels and
    rendered at a scale (2 for the editor's pictures, 8 for the slider thumb). */
namespace Canvas
{
using Drawing = std::function<void (juce::Graphics&)>;

/** A transparent image of (width x height) logical pixels times scale, with `draw` run in logical pixels. */
juce::Image render (int width, int height, float scale, const Drawing& draw);

/** The part of a picture that starts at logical (x, y), in the same scale. */
juce::Image crop (const juce::Image& picture, float scale, juce::Rectangle<int> logicalArea);

/** Three passes of a box blur of the given radius (image pixels), close to a Gaussian; alpha included. */
void blur (juce::Image& image, int radius);

/** Multiplies every pixel's alpha (and its premultiplied colour) by `factor`. */
void fade (juce::Image& image, float factor);

/** The highest alpha of any pixel, 0 to 255. */
int highestAlpha (const juce::Image& image);

/** A stroke of even weight turned into a filled outline. */
juce::Path outlineOf (const juce::Path& strokes, float weight,
                      juce::PathStrokeType::EndCapStyle ends = juce::PathStrokeType::rounded);

/** A round recess: dark floor, a shadow under its upper rim and a faint light on its lower one. */
void drawRoundWell (juce::Graphics& g, juce::Point<float> centre, float radius);

/** A round recess cut short above the bottom edge of its panel: round above its centre, then
    straight down to a flat floor at `floorY`, so that a knob sitting low in a strip keeps a whole well. */
void drawArchWell (juce::Graphics& g, juce::Point<float> centre, float radius, float floorY);

/** A rounded recess for grooves, meters and value boxes. */
void drawSlotWell (juce::Graphics& g, juce::Rectangle<float> area, float corner);

/** A flat seat under a frameless button: a slightly darker rounded plate with a hairline. */
void drawSeat (juce::Graphics& g, juce::Rectangle<float> area, float corner);

/** A panel: a gently shaded rounded rectangle with a one-pixel frame. */
void drawPanel (juce::Graphics& g, juce::Rectangle<float> area, float corner, juce::Colour top = Palette::panelTop,
                juce::Colour bottom = Palette::panelBottom);

/** A hairline of one logical pixel, centred on whole pixels. */
void drawHairline (juce::Graphics& g, float x0, float y0, float x1, float y1, juce::Colour colour, float weight = 1.0f);

/** The glyph outlines of a text in the embedded typeface, left edge at x, baseline at y. */
juce::Path textOutline (const juce::String& text, float height, float x, float baseline, float tracking = 0.0f,
                        const juce::String& fontFile = "Roboto-Regular.ttf");

/** Where the font files of the artwork lie; set once by the program from its arguments. */
void setFontFolder (const juce::File& folder);
juce::File fontFile (const juce::String& name);
} // namespace Canvas
