#pragma once

#include "dsp/filters/chebyshev/ChebyshevStages.h"
#include "dsp/filters/common/VariantSwitch.h"

/** "Brick Wall": a 6- or 12-pole, almost flat Chebyshev low-pass or high-pass with one resonant peak at the
    cutoff. Linear; TYPE and POLES switch with a fade.

    Inputs: cutoff is 2f/fs_os, resonance 0 to 1, A = TYPE, B = POLES (0 to 1). */
class MultiExtremeChebyshev : public FilterBaseClass
{
public:
    MultiExtremeChebyshev();

    void bindInputs (const FilterWiring& wiring);

    double process() override;
    /** Both channels of a pair in one pass, one lane each, while both run the same cascade: the same output as
        `process` on each. */
    static void processPair (MultiExtremeChebyshev& left, MultiExtremeChebyshev& right,
                             const PairSubSamples& s) noexcept;
    void reset() override;
    void updateCoefficients() override;
    void sampleRateChanged() override;

private:
    void setHighpassModes() noexcept;

    const double* input = nullptr;
    double* output = nullptr;
    const double* resonance = nullptr;
    const double* type = nullptr;
    const double* poles = nullptr;

    double stageResonance = 0.0;
    double stageInput = 0.0;

    ZFChebyshev6res lowpass6, highpass6;
    ZFChebyshev12res lowpass12, highpass12;
    const std::array<FilterBaseClass*, 4> stages { &lowpass6, &lowpass12, &highpass6, &highpass12 };

    int requested = 0;
    int current = 0;
    VariantSwitch variants;
};

/** "Ripples": a 4- to 12-pole Chebyshev low-pass or high-pass whose resonance deepens the passband ripple into a
    row of peaks. TYPE and PEAKS switch with a fade; a drive stage follows.

    Inputs: cutoff is 2f/fs_os, resonance 0 to 1, A = TYPE, B = PEAKS, C = DRIVE (0 to 1). */
class MultiChebyshev : public FilterBaseClass
{
public:
    MultiChebyshev();

    void bindInputs (const FilterWiring& wiring);

    double process() override;
    /** Both channels of a pair in one pass, one lane each, while both run the same cascade: the same output as
        `process` on each. */
    static void processPair (MultiChebyshev& left, MultiChebyshev& right, const PairSubSamples& s) noexcept;
    void reset() override;
    void updateCoefficients() override;
    void sampleRateChanged() override;

private:
    void setHighpassModes() noexcept;

    const double* input = nullptr;
    double* output = nullptr;
    const double* resonance = nullptr;
    const double* type = nullptr;
    const double* peaks = nullptr;
    const double* driveAmount = nullptr;

    double stageResonance = 0.0;
    double stageInput = 0.0;

    ZFChebyshev4 lowpass4, highpass4;
    ZFChebyshev6 lowpass6, highpass6;
    ZFChebyshev8 lowpass8, highpass8;
    ZFChebyshev10 lowpass10, highpass10;
    ZFChebyshev12 lowpass12, highpass12;
    const std::array<FilterBaseClass*, 10> stages { &lowpass4,  &lowpass6,  &lowpass8,  &lowpass10,  &lowpass12,
                                                    &highpass4, &highpass6, &highpass8, &highpass10, &highpass12 };

    int requested = 0;
    int current = 0;
    VariantSwitch variants;

    double outDrive = 1.0, outGain = 1.0;
};

/** "Double-Slit": a Chebyshev low-pass and high-pass of the same pole count, their cutoffs spread apart by SPREAD,
    combined with the input into five shapes (LP, BR, BP, PK, HP).

    Inputs: cutoff is 2f/fs_os, resonance 0 to 1, A = TYPE, B = PEAKS, C = DRIVE (0 to 1), D = SPREAD (-1 to 1). */
class MultiDoubleChebyshev : public FilterBaseClass
{
public:
    MultiDoubleChebyshev();

    void bindInputs (const FilterWiring& wiring);

    double process() override;
    /** Both channels of a pair in one pass, one lane each, while both run the same cascade: the same output as
        `process` on each. */
    static void processPair (MultiDoubleChebyshev& left, MultiDoubleChebyshev& right, const PairSubSamples& s) noexcept;
    void reset() override;
    void updateCoefficients() override;
    void sampleRateChanged() override;

private:
    void setHighpassModes() noexcept;

    const double* input = nullptr;
    double* output = nullptr;
    const double* cutoff = nullptr;
    const double* resonance = nullptr;
    const double* type = nullptr;
    const double* peaks = nullptr;
    const double* driveAmount = nullptr;
    const double* spread = nullptr;

    double stageResonance = 0.0;
    double stageInput = 0.0;
    double lowCutoff = 0.0, highCutoff = 0.0;

    ZFChebyshev4 lowpass4, highpass4;
    ZFChebyshev6 lowpass6, highpass6;
    ZFChebyshev8 lowpass8, highpass8;
    const std::array<FilterBaseClass*, 3> lowpasses { &lowpass4, &lowpass6, &lowpass8 };
    const std::array<FilterBaseClass*, 3> highpasses { &highpass4, &highpass6, &highpass8 };
    const std::array<const double*, 3> highpassCompensations { &highpass4.comp, &highpass6.comp, &highpass8.comp };

    int requested = 0;
    int current = 0;
    VariantSwitch variants;

    double compensation = 1.0;
    int typeIndex = 0;
    double typeFraction = 0.0;
    double outDrive = 1.0, outGain = 1.0;
};
