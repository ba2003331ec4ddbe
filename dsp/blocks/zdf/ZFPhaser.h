#pragma once

#include "dsp/blocks/FilterBaseClass.h"
#include "dsp/blocks/oversampling/StereoDouble.h"

#include <array>

/** A cascade of second-order allpasses with saturating feedback around its first sections, solved without a
    unit delay. Depth d in [-1, 1] mixes the dry input into the output (and, when negative, into the feedback
    too); spread e in [0, 1] widens the allpasses. */
class ZFPhaser : public FilterBaseClass
{
public:
    static constexpr int maximumSections = 16;

    double process() override;
    /** Clears the state and returns the section counts to their defaults (2 in the loop, 4 in all), which the
        owner then sets again. */
    void reset() override;
    void updateCoefficients() override;

    /** Runs `count` sub-samples of two phasers with the same section counts, `left` in the left lanes and `right`
        in the right, from `in` to `out`: the same outputs as `process` on each. Writes neither phaser's output. */
    static void processLanes (ZFPhaser& left, ZFPhaser& right, const StereoDouble* in, StereoDouble* out,
                              int count) noexcept;

    /** True if both have the same section counts. */
    bool sameShapeAs (const ZFPhaser& other) const noexcept
    {
        return sectionsInLoop == other.sectionsInLoop && totalSections == other.totalSections;
    }

    /** `inLoop` sections (2 to 8) inside the feedback loop, `total` (up to 16) in all; usually total = 2 inLoop. */
    void setSectionCounts (int inLoop, int total) noexcept;

    /** input, output, cutoff, resonance = feedback, a = depth, b = spread. */
    FilterWiring wiring;

private:
    struct Section
    {
        double s1 = 0.0, s2 = 0.0;
    };

    std::array<Section, maximumSections> sections;
    std::array<double, maximumSections> lowWeights {};  ///< (1 - G) G^i: the low state's share in the loop output
    std::array<double, maximumSections> bandWeights {}; ///< -2 k G^i / f: the band state's share
    int sectionsInLoop = 2;
    int totalSections = 4;
    double g = 0.0;
    double feedback = 0.0;
    double depth = 0.0;
    double negativeDepth = 0.0;
    double inputOutputGain = 1.0;
    double k = 0.2;
    double kPlusG = 0.2;
    double inverseF = 1.0;
    double normalisation = 1.0;
};
