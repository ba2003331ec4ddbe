#pragma once

#include "dsp/blocks/FilterBaseClass.h"

/** "Clear Glass": a 12 dB/octave low-pass or high-pass that opens into a flat response at the ends of the range
    (low-pass above 19-21 kHz, high-pass below 50-20 Hz), followed by a resonance bell at the cutoff.
    TYPE morphs low-pass, dry and high-pass. Linear throughout.

    Inputs: cutoff is 2f/fs_os, resonance 0 to 1, A = TYPE (0 to 1). */
class ZFPeakingShelf : public FilterBaseClass
{
public:
    /** Wires the slot values this algorithm reads. */
    void bindInputs (const FilterWiring& wiring);

    double process() override;
    void reset() override;
    void updateCoefficients() override;

private:
    const double* input = nullptr;
    double* output = nullptr;
    const double* cutoff = nullptr;
    const double* resonance = nullptr;
    const double* type = nullptr;

    double g = 0.0;

    double upperStateFactor = 0.0, upperInverseDenominator = 1.0, upperBandWeight = 0.0, upperHighWeight = 0.0;
    double lowerStateFactor = 0.0, lowerInverseDenominator = 1.0, lowerLowWeight = 0.0, lowerBandWeight = 0.0;
    double bellStateFactor = 0.0, bellInverseDenominator = 1.0, bellBandGain = 1.0;

    int typeIndex = 0;
    double typeFraction = 0.0;

    double upper1 = 0.0, upper2 = 0.0, lower1 = 0.0, lower2 = 0.0, bell1 = 0.0, bell2 = 0.0;
};
