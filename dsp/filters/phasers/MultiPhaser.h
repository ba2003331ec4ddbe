#pragma once

#include "dsp/blocks/FilterBaseClass.h"
#include "dsp/blocks/zdf/ZFPhaser.h"
#include "dsp/filters/common/VariantSwitch.h"

/** "Next Phase": a cascade of 4 to 16 second-order all-passes with saturating feedback around its first half.
    PEAKS chooses the length through a faded switch that starts the new cascade from silence.

    Inputs: cutoff is 2f/fs_os, resonance (feedback) 0 to 1, A = PEAKS, B = SPREAD (0 to 1), D = DEPTH (-1 to 1). */
class MultiPhaser : public FilterBaseClass
{
public:
    static constexpr int stageCount = 7;

    MultiPhaser();

    void bindInputs (const FilterWiring& wiring);

    double process() override;
    /** Both channels of a pair in one pass, one lane each, while both run the same stage: the same output as
        `process` on each. */
    static void processPair (MultiPhaser& left, MultiPhaser& right, const PairSubSamples& s) noexcept;
    void reset() override;
    void updateCoefficients() override;
    void sampleRateChanged() override;

private:
    void setSectionCounts() noexcept;

    double* output = nullptr;
    const double* peaks = nullptr;

    /** Stage i has i + 2 sections in its feedback loop and twice as many in all. */
    std::array<ZFPhaser, stageCount> stages;

    int requested = 0;
    int current = 0;
    VariantSwitch variants;
};
