#pragma once

#include "dsp/blocks/FilterBaseClass.h"
#include "dsp/blocks/zdf/ZFButterworth.h"

/** "Vowel": four 4-pole formant filters in parallel at multiples of the cutoff taken from a vowel table, chosen
    by the position of the lips and the tongue. TYPE sets the shapes of the first and fourth formant.

    Inputs: cutoff is 2f/fs_os (the formant shift), resonance 0 to 1.2, A = LIPS, B = TONGUE, C = DRIVE (0 to 1),
    D = TYPE (-1 to 1). */
class VowelFilter : public FilterBaseClass
{
public:
    VowelFilter();

    void bindInputs (const FilterWiring& wiring);

    double process() override;
    /** Both channels of a pair in one pass, one lane each: the same output as `process` on each. */
    static void processPair (VowelFilter& left, VowelFilter& right, const PairSubSamples& s) noexcept;
    void reset() override;
    void updateCoefficients() override;

private:
    static constexpr int formantCount = 4;

    const double* input = nullptr;
    double* output = nullptr;
    const double* cutoff = nullptr;
    const double* resonance = nullptr;
    const double* lips = nullptr;
    const double* tongue = nullptr;
    const double* driveAmount = nullptr;
    const double* type = nullptr;

    std::array<ZFButterworth4, formantCount> formants;
    std::array<double, formantCount> formantCutoffs {};
    std::array<double, formantCount> formantOutputs {};
    double shapedInput = 0.0;
    double stageResonance = 0.0;

    /** The shapes of formants 1 and 4, and the band-pass of formants 2 and 3. */
    double firstType = 0.0, fourthType = 0.5;
    static constexpr double bandpassType = 0.5;

    double formantDrive = 1.0, sumDrive = 1.0, outGain = 1.0;
};
