#pragma once

#include "ui/visuals/FilterVisualBase.h"

#include <optional>
#include <vector>

/**
    "Decimate": a rising staircase of samples whose step shape morphs through ten interpolation shapes,
    with sample bars behind it, quantisation lines and a diagonal light band.
*/
class DecimateVisual : public FilterVisualBase
{
public:
    DecimateVisual();
    void rebuild() override;
    void paint (juce::Graphics& g) override;

    /** One step as seven cubic segments (first control, second control, end); unused ones are
        degenerate at the last end point, so two steps blend point by point. */
    struct Step
    {
        static constexpr int segments = 7;
        std::array<std::array<juce::Point<float>, 3>, segments> segment {};
        int count = 0;

        void cubic (juce::Point<float> c1, juce::Point<float> c2, juce::Point<float> end);
        void line (juce::Point<float> end) { cubic (end, end, end); }
        void pad();
    };

    /** Where the current step stands: its x, the base level, the previous and current sample's offsets,
        the step width and its half. */
    struct StepGeometry
    {
        float X = 0, Y = 0, dp = 0, dc = 0, sw = 0, hs = 0;
    };

    using StepBuilder = void (*) (const StepGeometry&, Step&);
    static constexpr int stepShapes = 10;
    /** Builders 0 to 9, then builder 9 again, so that shape k + 1 exists for k = 9. */
    static const std::array<StepBuilder, stepShapes + 1>& stepShapeTable();

private:
    void buildStaircase (float L, float U, float Sx, float Sy);
    void buildBars (float L, float T, float Sx, float Sy);

    /** The inputs a path was last built from; the staircase outline and the bars are the costly part
        of a frame, so they are kept while only the other controls move. */
    using Inputs = std::array<float, 4>;
    std::optional<Inputs> staircaseInputs, barInputs;

    /** How far outside the picture a step must lie to be left out of the stroke: the stroke's half width and
        a margin for pixels that the picture's edge covers in part, at scales down to one half. */
    static constexpr float hiddenMargin = 6.0f;

    juce::Path linesPath;
    juce::ColourGradient alternateGradient, beamGradient;
    int mode = 0;
};

/** The pass-through type's picture: a pole with curved stripes moving with the cutoff. */
class BarberPoleVisual : public FilterVisualBase
{
public:
    void rebuild() override;
};
