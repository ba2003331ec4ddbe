#pragma once

#include "dsp/blocks/FilterBaseClass.h"

/** "Swiss Army Knife": two cascaded state-variable stages with saturating integrators, a TYPE morph through
    low-pass, band-reject, band-pass, peak and high-pass, a POLES blend between 2 and 4 poles and a drive stage.

    Inputs: cutoff is 2f/fs_os, resonance 0 to 1.2, A = TYPE, B = POLES, C = DRIVE (each 0 to 1). */
class MultiSVF : public FilterBaseClass
{
public:
    /** Wires the slot values this algorithm reads. */
    void bindInputs (const FilterWiring& wiring);

    double process() override;
    /** Both channels of a pair in one pass, one lane each: the same output as `process` on each. */
    static void processPair (MultiSVF& left, MultiSVF& right, const PairSubSamples& s) noexcept;
    void reset() override;
    void updateCoefficients() override;
    void sampleRateChanged() override;

private:
    template <typename V, typename P>
    struct Lanes;

    const double* input = nullptr;
    double* output = nullptr;
    const double* cutoff = nullptr;
    const double* resonance = nullptr;
    const double* type = nullptr;
    const double* poles = nullptr;
    const double* driveAmount = nullptr;

    double g = 0.0;
    double saturationBase = 0.0;
    double limit = 0.0;
    double firstDenominator = 1.0, firstStateFactor = 2.0;
    double secondDenominator = 1.0, secondStateFactor = 2.0;
    int typeIndex = 0;
    double typeFraction = 0.0;
    double polesBlend = 0.0;
    double drive = 0.0;
    double preGain = 1.0;
    double outGain = 1.0;

    /** Gain of the drive stage's one-poles: tan (pi 60 / fs), a corner of 60 Hz times the oversampling factor. */
    double gDC = 0.0, GDC = 0.0;

    double s1 = 0.0, s2 = 0.0, s3 = 0.0, s4 = 0.0;
    double sA = 0.0, sB = 0.0;
};
