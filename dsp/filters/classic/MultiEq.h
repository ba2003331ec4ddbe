#pragma once

#include "dsp/blocks/FilterBaseClass.h"
#include "dsp/blocks/zdf/ZFEqualisers.h"

/** "Equalize": a low shelf, a bell and a high shelf at the cutoff, run in parallel; TYPE morphs between them.
    Linear.

    Inputs: cutoff is 2f/fs_os ("FREQUENCY"), resonance 0 to 1 ("Q"), A = TYPE (0 to 1), D = GAIN (-1 to 1). */
class MultiEq : public FilterBaseClass
{
public:
    MultiEq();

    void bindInputs (const FilterWiring& wiring);

    double process() override;
    void reset() override;
    void updateCoefficients() override;

private:
    double* output = nullptr;
    const double* resonance = nullptr;
    const double* type = nullptr;
    const double* gain = nullptr;

    ZFHighShelfEq highShelf;
    ZFLowShelfEq lowShelf;
    ZFPeakingEq bell;
    double highShelfOutput = 0.0, lowShelfOutput = 0.0, bellOutput = 0.0;

    double shelfGainControl = 0.5;
    double shelfShape = 0.0;
    double bellGain = 1.0;
    double bellDamping = 1.0;
    int typeIndex = 0;
    double typeFraction = 0.0;
};
