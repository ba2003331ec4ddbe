/*
 * Renders the filter pictures off screen and compares them by coverage, by pixel difference or by
 * the path and fields they are made from. Most tests turn a set of six inputs into an image
 * through renderType; others keep a visual across several frames to see whether state left by one
 * frame shows in the next. Opened exposes inner values where pixels would be too coarse. The
 * remaining tests check single rules, such as where a control steps or how a peak is placed and
 * coloured.
 */
#include "tests/ui/visuals/VisualTestSupport.h"
#include "ui/visuals/ClassicVisuals.h"
#include "ui/visuals/DelayVisuals.h"
#include "ui/visuals/PictureVisuals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
// The six values are cutoff, resonance, A, B, C and D, in that order; the tests below index them
// by position.
constexpr VisualInputs middle { 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f };
constexpr VisualInputs lively { 0.37f, 0.8f, 0.21f, 0.66f, 0.43f, 0.82f };

/** Two pictures count as different when they differ by more than a few pixels' worth. */
constexpr double clearlyDifferent = 20.0;

/** Opens a picture's fields and curve to a test. */
template <typename Visual>
struct Opened : Visual
{
    juce::Path curve() { return this->computeCurve(); }
    int note() const { return this->noteIndex; }
    std::array<float, 4> opacities() const
    {
        // The order must match the opacities in the delay test's cases, which are compared by
        // index.
        return { this->noteOpacity, this->nextNoteOpacity, this->tripletOpacity, this->dotOpacity };
    }
};

int countOf (const juce::Path& path, juce::Path::Iterator::PathElementType type)
{
    auto count = 0;
    juce::Path::Iterator it (path);

    // The iterator's elementType is valid only after next() has returned true.
    while (it.next())
        count += it.elementType == type ? 1 : 0;

    return count;
}
} // namespace

TEST (FilterVisuals, EveryTypeDrawsItsOwnPicture)
{
    for (const auto& inputs : { middle, lively })
    {
        std::vector<juce::Image> pictures;

        for (const auto type : typesWithPictures)
        {
            pictures.push_back (renderType (type, inputs));
            EXPECT_GT (coverageIn (pictures.back(), pictures.back().getBounds()), 30.0)
                << "type " << type << " draws little";
        }

        // Starting j at i + 1 compares each pair once and never a picture with itself.
        for (size_t i = 0; i < pictures.size(); ++i)
            for (size_t j = i + 1; j < pictures.size(); ++j)
                EXPECT_GT (differenceBetween (pictures[i], pictures[j]), clearlyDifferent)
                    << "types " << typesWithPictures[i] << " and " << typesWithPictures[j] << " look alike";
    }
}

TEST (FilterVisuals, TypesWithoutAPictureDrawNothing)
{
    // -1 stands for a selection that is no type at all, and it has to be accepted like the unused
    // numbers.
    for (const auto type : { 5, 11, 13, 20, 28, 40, 44, 47, 63, -1 })
    {
        const auto image = renderType (type, lively);
        EXPECT_EQ (coverageIn (image, image.getBounds()), 0.0) << "type " << type;
    }
}

TEST (FilterVisuals, PicturesWithSeveralModelsShowEachOfThem)
{
    struct Case
    {
        // The input is an index into the six values, settings the number of evenly spaced
        // positions it is taken through, and damage the fixed sixth value.
        int type;
        size_t input;
        int settings;
        float damage;
    };

    // Amplifier models over MODEL, circuit sheets over POLES at full DAMAGE, note glyphs over TIME.
    for (const auto& [type, input, settings, d] :
         { Case { 36, 2, 10, 0.5f }, Case { 2, 3, 6, 1.0f }, Case { 41, 0, 9, 0.5f } })
    {
        std::vector<juce::Image> pictures;

        for (int k = 0; k < settings; ++k)
        {
            VisualInputs inputs { 0.5f, 0.6f, 0.0f, 0.5f, 0.5f, d };
            // The ends are included: with 10 settings, k = 0 gives 0, k = 5 gives 0.556 and k = 9
            // gives 1.
            inputs[input] = (float) k / (float) (settings - 1);
            pictures.push_back (renderType (type, inputs, 2.0f));
        }

        for (size_t i = 0; i < pictures.size(); ++i)
            for (size_t j = i + 1; j < pictures.size(); ++j)
                EXPECT_GT (differenceBetween (pictures[i], pictures[j]), clearlyDifferent)
                    << "type " << type << ": settings " << i << " and " << j << " look alike";
    }
}

TEST (FilterVisuals, AmplifierModelFollowsTheModelSlider)
{
    // The expected models agree with nine times the slider rounded half up: 0.05 gives 0.45 and
    // model 0, 0.06 gives 0.54 and model 1, 0.5 gives 4.5 and model 5.
    for (const auto& [a, model] : { std::pair { 0.0f, 0 }, { 0.05f, 0 }, { 0.06f, 1 }, { 1.0f, 9 }, { 0.5f, 5 } })
        EXPECT_EQ (VozivevorVisual::modelFor (a), model) << a;
}

TEST (FilterVisuals, StateVariablePeakSitsAtTheKnobsCentreAndTurnsRedPastResonance)
{
    // At cutoff 0.5 the peak stands in the middle column; resonance 1 raises it to a third of the way
    // from the top of the drawing area to its base line, 1.2 to the top tenth and paints it in colour 2.
    struct Case
    {
        float resonance;
        float peakY;
        juce::uint32 colour;
    };

    for (const auto& [resonance, peakY, colour] : { Case { 1.0f, 4.0f + 80.0f / 6.0f, SondrelVisuals::defaultColour1 },
                                                    Case { 1.2f, 4.0f + 8.0f, SondrelVisuals::defaultColour2 } })
    {
        const auto image = renderType (0, { 0.5f, resonance, 0.0f, 0.5f, 0.5f, 0.5f }, 4.0f);

        // The highest pixel of the outline anywhere, in logical units; the outline is 1.5 thick.
        auto top = std::numeric_limits<int>::max(), topX = 0;

        // Bounding y by the best row so far means that a column counts only if it reaches strictly
        // higher, so topX is the leftmost column of the highest row. The alpha limit skips the
        // faint antialiased edge.
        for (int x = 0; x < image.getWidth(); ++x)
            for (int y = 0; y < image.getHeight() && y < top; ++y)
                if (image.getPixelAt (x, y).getAlpha() > 200)
                {
                    top = y;
                    topX = x;
                }

        // Pixels are divided by the scale of 4; 44 is the middle of the 88 wide picture.
        EXPECT_NEAR ((float) topX / 4.0f, 44.0f, 1.5f) << resonance;
        // The outline's upper edge lies half its thickness, 0.75, above the path itself.
        EXPECT_NEAR ((float) top / 4.0f, peakY - 0.75f, 0.75f) << resonance;

        // Two pixels further down is half a logical unit, still within the outline's six pixels
        // but clear of its blended edge.
        const auto pixel = image.getPixelAt (topX, top + 2);
        const auto expected = juce::Colour (colour);
        EXPECT_NEAR (pixel.getRed(), expected.getRed(), 40) << resonance;
        EXPECT_NEAR (pixel.getGreen(), expected.getGreen(), 40) << resonance;
        EXPECT_NEAR (pixel.getBlue(), expected.getBlue(), 40) << resonance;
    }
}

TEST (FilterVisuals, PingPongCrossFadesPatternsAndLeavesEmptyCellsClear)
{
    // Row 4 of the left column is lit in pattern 1 and empty in pattern 2: half way between them it
    // shows at half strength, and the empty cells of neither pattern are filled.
    const auto rowFour = juce::Rectangle<int> (6, 23, 22, 3);
    const auto atPattern = [] (float pattern) {
        // The third input spans patterns 0 to 7, so pattern 1.5 is passed as 0.214.
        return renderType (42, { 0.5f, 1.0f, pattern / 7.0f, 0.5f, 0.0f, 0.5f }, 1.0f);
    };

    const auto full = coverageIn (atPattern (1.0f), rowFour);
    const auto half = coverageIn (atPattern (1.5f), rowFour);
    // This has to stop the test before the division below, which would mean nothing with an empty
    // row.
    ASSERT_GT (full, 5.0);
    EXPECT_NEAR (half / full, 0.5, 0.15);

    const auto rowSeven = juce::Rectangle<int> (6, 40, 13, 2); // empty in patterns 1 and 2
    EXPECT_LT (coverageIn (atPattern (1.5f), rowSeven), 0.05 * full);
}

TEST (FilterVisuals, EveryPictureSurvivesTheCornersOfItsControls)
{
    const auto nan = std::numeric_limits<double>::quiet_NaN();
    const auto inf = std::numeric_limits<double>::infinity();
    // The list goes past both ends of the range and adds infinity and NaN, which an ordinary
    // comparison would let through.
    const double corners[] = { 0.0, 1.0, 1.2, -1.0, 1.0e9, -inf, nan };

    std::array<std::atomic<double>, 6> live {};
    FilterVisualParams params;

    // The params hold pointers, so live must outlast the painter; later stores reach it without
    // setting the params again.
    for (size_t i = 0; i < live.size(); ++i)
        params.values[i] = &live[i];

    params.colour1 = SondrelVisuals::defaultColour1;
    params.colour2 = SondrelVisuals::defaultColour2;

    for (const auto type : typesWithPictures)
    {
        FilterVisualPainter painter (createFilterVisual (type), params);
        painter.setSize (88, 88);
        // One visual serves all the corners of a type, so anything it keeps from a bad frame is
        // carried into the next.
        auto visual = createFilterVisual (type);

        // Each live value through every corner while the others stand at one of two settings.
        for (const auto others : { 0.0, 1.0 })
        {
            for (size_t which = 0; which < live.size(); ++which)
            {
                for (const auto corner : corners)
                {
                    // With which = 1, the corner 1.2 and others at 0, the inputs are 0, 1.2, 0, 0,
                    // 0, 0.
                    for (size_t i = 0; i < live.size(); ++i)
                        live[i] = i == which ? corner : others;

                    const auto snapshot = painter.makeSnapshot();

                    // Written as two comparisons that must hold, the check also fails for NaN,
                    // since any comparison with NaN is false.
                    for (const auto value : snapshot.p)
                        ASSERT_TRUE (value >= 0.0f && value <= FilterVisualPainter::resonanceCeiling);

                    const auto image = FilterVisualPainter::render (*visual, snapshot);
                    ASSERT_TRUE (image.isValid()) << type;
                }
            }
        }

        // A painter that has no size yet, or barely any, still renders.
        for (const auto size : { 0.0f, 3.0f, 9.0f })
            ASSERT_TRUE (FilterVisualPainter::render (*visual, snapshotOf (lively, size, 2.0f)).isValid()) << type;
    }
}

TEST (FilterVisuals, SteppedControlsChangeThePictureOnlyAtTheirSteps)
{
    struct Case
    {
        int type;
        size_t input;
        // The picture must be the same at low and belowStep and change at atStep, so the step lies
        // between the last two.
        float low, belowStep, atStep;
        const char* what;
    };

    // The amplifier row uses the same values as the model test: 0.05 still rounds to model 0 and
    // 0.06 to model 1.
    const Case cases[] = {
        { 4, 2, 0.3f, 0.49f, 0.5f, "brick-wall type" }, { 3, 3, 0.0f, 0.09f, 0.1f, "Butterworth poles" },
        { 8, 3, 0.0f, 0.124f, 0.125f, "ripple count" }, { 26, 2, 0.0f, 0.026f, 0.027f, "robot arms" },
        { 34, 5, 0.0f, 0.09f, 0.1f, "coil shape" },     { 36, 2, 0.0f, 0.05f, 0.06f, "amplifier model" },
        { 41, 5, 0.0f, 0.24f, 0.25f, "dotted note" },   { 32, 5, 0.2f, 0.29f, 0.31f, "quantisation mode" },
    };

    for (const auto& step : cases)
    {
        const auto at = [&step] (float value)
        {
            VisualInputs inputs { 0.4f, 0.7f, 0.5f, 0.5f, 0.6f, 0.5f };
            inputs[step.input] = value;
            return renderType (step.type, inputs, 2.0f);
        };
        const auto& [type, input, low, belowStep, atStep, what] = step;

        const auto below = at (belowStep);
        // Exactly zero is required here, because a control that moves within one step must not
        // shift a single pixel.
        EXPECT_EQ (differenceBetween (at (low), below), 0.0) << what;
        EXPECT_GT (differenceBetween (below, at (atStep)), clearlyDifferent) << what;
    }
}

TEST (FilterVisuals, DecimateKeepsItsStaircaseOnlyWhileItsInputsStay)
{
    // One visual taken through a run of frames, each moving one control (or the size, or the scale), must
    // draw every frame exactly as a fresh visual does.
    const auto visual = createFilterVisual (32);
    VisualInputs inputs { 1.0f, 1.0f, 1.0f, 0.0f, 0.5f, 0.5f };
    // Each move is an input index and its new value, and the moves add up: after the first three,
    // resonance is 0.2, C is 0 and D is 0.9.
    const std::vector<std::pair<size_t, float>> moves { { 1, 0.2f }, { 4, 0.0f }, { 5, 0.9f }, { 2, 0.45f },
                                                        { 3, 0.8f }, { 3, 0.7f }, { 0, 0.3f }, { 1, 1.4f },
                                                        { 3, 0.1f }, { 0, 0.0f }, { 2, 0.0f } };
    auto size = 88.0f;
    auto scale = 1.0f;

    // The 11 moves fill frames 0 to 10, frame 11 changes the size and frame 12 the scale. Frame 13
    // repeats frame 12, so a frame with nothing changed is covered too.
    for (size_t frame = 0; frame <= moves.size() + 2; ++frame)
    {
        if (frame < moves.size())
            inputs[moves[frame].first] = moves[frame].second;
        else if (frame == moves.size())
            size = 60.0f;
        else
            scale = 2.0f;

        // A new visual has nothing kept from earlier frames, so it gives the reference for this
        // one.
        const auto fresh = createFilterVisual (32);
        const auto expected = FilterVisualPainter::render (*fresh, snapshotOf (inputs, size, scale));
        const auto drawn = FilterVisualPainter::render (*visual, snapshotOf (inputs, size, scale));
        EXPECT_EQ (differenceBetween (drawn, expected), 0.0) << "frame " << frame;
    }
}

TEST (FilterVisuals, DelayNotesFadeOverTheTimeAndTheDivision)
{
    struct Case
    {
        float time, division;
        int note;
        std::array<float, 4> opacities; // note, next note, triplet mark, dot
    };

    // The numbers agree with eight steps over the time: 0.3 gives 2.4, so note 2, with the next
    // note at twice 0.4, or 0.8. Time 1 stays on note 7 with its successor fully shown. Division
    // 0.5 shows neither mark; below it the dot grows, so 0.25 gives 0.5, and above it the triplet
    // mark does.
    const Case cases[] = {
        { 0.5f, 0.5f, 4, { 1, 0, 0, 0 } },     { 0.5625f, 1.0f, 4, { 1, 1, 1, 0 } },
        { 1.0f, 0.0f, 7, { 0, 1, 0, 1 } },     { 0.3f, 0.25f, 2, { 1, 0.8f, 0, 0.5f } },
        { 0.0f, 0.75f, 0, { 1, 0, 0.5f, 0 } },
    };

    // The visual parameter is generic because the two opened delay visuals are separate types.
    const auto check = [] (auto& visual, const Case& step, const char* what)
    {
        visual.setParams (snapshotOf ({ step.time, 0.5f, 0.3f, 0.5f, 0.5f, step.division }));
        EXPECT_EQ (visual.note(), step.note) << what << " at time " << step.time;

        for (size_t i = 0; i < 4; ++i)
            EXPECT_NEAR (visual.opacities()[i], step.opacities[i], 1.0e-5f) << what << " at time " << step.time;
    };

    for (const auto& step : cases)
    {
        Opened<ReverseDelayVisual> reverse;
        Opened<PitchDelayVisual> pitch;
        check (reverse, step, "reverse delay");
        check (pitch, step, "pitch delay");
    }

    // Past feedback 1 the note turns to colour 2; the figures around it keep colour 1 while B is 0.
    for (const auto type : { 45, 46 })
    {
        const auto reddish = [type] (float feedback)
        {
            const auto image = renderType (type, { 0.5f, feedback, 0.3f, 0.0f, 0.5f, 1.0f }, 2.0f);
            auto count = 0;

            for (int y = 0; y < image.getHeight(); ++y)
                for (int x = 0; x < image.getWidth(); ++x)
                {
                    const auto p = image.getPixelAt (x, y);
                    // Counts pixels that are mostly opaque and strongly red with little green,
                    // which tells colour 2 from colour 1.
                    count += p.getAlpha() > 128 && p.getRed() > 200 && p.getGreen() < 120 ? 1 : 0;
                }

            return count;
        };

        // Feedback of exactly 1 still belongs to colour 1; the change comes only above it.
        EXPECT_EQ (reddish (1.0f), 0) << type;
        EXPECT_GT (reddish (1.1f), 100) << type;
    }
}

TEST (FilterVisuals, PhaserDrawsTwoSidesAroundItsNotchesAndPeaks)
{
    // Four cubic segments make one bump: the two sides and 2N - 1 bumps, N = int(6 A + 2.5).
    for (const auto& [a, between] : { std::pair { 0.0f, 3 }, { 0.5f, 9 }, { 1.0f, 15 } })
    {
        // The depth may reshape the bumps but must not change how many there are.
        for (const auto depth : { 0.2f, 0.8f })
        {
            Opened<PhaserVisualizer> phaser;
            phaser.setParams (snapshotOf ({ 0.5f, 0.7f, a, 0.5f, 0.5f, depth }));
            // For A = 0 that is 4 * (3 + 2) = 20 cubic segments.
            EXPECT_EQ (countOf (phaser.curve(), juce::Path::Iterator::cubicTo), 4 * (between + 2)) << a;
        }
    }
}
