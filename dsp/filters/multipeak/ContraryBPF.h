#pragma once

#include "dsp/blocks/FilterBaseClass.h"

/** "Dueling Bands": a resonant filter at cutoff / s minus one at cutoff * s. As the spread s approaches 1 the two
    cancel and leave a narrow band. POLES chooses band-pass or low-pass, fed by the input or by a first-order
    pre-section. Integrators saturate.

    Inputs: cutoff is 2f/fs_os, resonance 0 to 1.2, A = POLES, B = SPREAD, C = DRIVE (each 0 to 1). */
class ContraryBPF : public FilterBaseClass
{
public:
    /** Wires the slot values this algorithm reads. */
    void bindInputs (const FilterWiring& wiring);

    double process() override;
    /** Both channels of a pair in one pass, one lane each: the same output as `process` on each. */
    static void processPair (ContraryBPF& left, ContraryBPF& right, const PairSubSamples& s) noexcept;
    void reset() override;
    void updateCoefficients() override;

private:
    const double* input = nullptr;
    double* output = nullptr;
    const double* cutoff = nullptr;
    const double* resonance = nullptr;
    const double* polesAmount = nullptr;
    const double* spread = nullptr;
    const double* driveAmount = nullptr;

    struct Band
    {
        double g = 0.0;
        double strength = 0.0;
        double limit = 0.0;
        double firstFactor = 1.0, firstDenominator = 1.0;
        double secondFactor = 2.0, secondDenominator = 1.0;
        double first = 0.0;
        double band = 0.0, low = 0.0;
    };

    struct BandOutputs
    {
        double firstSection, bp, lp;
    };

    void setBand (Band&, double bandCutoff, double damping) const noexcept;
    BandOutputs runBand (Band&, double x) const noexcept;

    Band lower, upper;
    int polesIndex = 0;
    double polesFraction = 0.0;
    double inputScale = 1.0;
    double inDrive = 1.0, outDrive = 1.0, outGain = 1.0;
};
