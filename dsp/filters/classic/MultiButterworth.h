#pragma once

#include "dsp/blocks/FilterBaseClass.h"
#include "dsp/blocks/zdf/ZFButterworth.h"
#include "dsp/filters/common/VariantSwitch.h"

/** "Deep Cutter": one of six saturating Butterworth cascades (2 to 16 poles) chosen by POLES, with a faded switch
    between them, TYPE morphing low-pass, band-pass and high-pass in every section, and a drive around it.

    Inputs: cutoff is 2f/fs_os, resonance 0 to 1.2, A = TYPE, B = POLES, C = DRIVE (each 0 to 1). */
class MultiButterworth : public FilterBaseClass
{
public:
    MultiButterworth();

    void bindInputs (const FilterWiring& wiring);

    double process() override;
    /** Both channels of a pair in one pass, one lane each, while both run the same cascade: the same output as
        `process` on each. */
    static void processPair (MultiButterworth& left, MultiButterworth& right, const PairSubSamples& s) noexcept;
    void reset() override;
    void updateCoefficients() override;
    void sampleRateChanged() override;

private:
    const double* input = nullptr;
    double* output = nullptr;
    const double* resonance = nullptr;
    const double* poles = nullptr;
    const double* driveAmount = nullptr;

    double stageResonance = 0.0;
    double stageInput = 0.0;

    ZFButterworth2 twoPoles;
    ZFButterworth4 fourPoles;
    ZFButterworth6 sixPoles;
    ZFButterworth8 eightPoles;
    ZFButterworth12 twelvePoles;
    ZFButterworth16 sixteenPoles;
    const std::array<FilterBaseClass*, 6> stages { &twoPoles,   &fourPoles,   &sixPoles,
                                                   &eightPoles, &twelvePoles, &sixteenPoles };

    int requested = 0;
    int current = 0;
    VariantSwitch variants;

    double inGain = 1.0, outDrive = 1.0, outGain = 1.0;
};
