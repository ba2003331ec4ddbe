#pragma once

#include "dsp/blocks/FilterBaseClass.h"
#include "dsp/filters/common/VariantSwitch.h"

/** "Dodorozod": a chain of up to 11 all-passes, each with up to 12 all-passes nested in its delay path, inside a
    feedback loop. Every all-pass delays by one base-rate sample. Changing PEAKS or NESTS fades out, clears and
    fades back in.

    Inputs: cutoff is 2f/fs_os, resonance (feedback) 0 to 1, A = NESTS, B = PEAKS, C = DEPTH (0 to 1),
    D = PINCH (-1 to 1). */
class NestedAllpassPhaser : public FilterBaseClass
{
public:
    static constexpr int maxOuter = 11;
    static constexpr int maxInner = 12;

    NestedAllpassPhaser();

    /** Wires the slot values this algorithm reads. */
    void bindInputs (const FilterWiring& wiring);

    double process() override;
    void reset() override;
    void updateCoefficients() override;
    void sampleRateChanged() override;

private:
    const double* input = nullptr;
    double* output = nullptr;
    const double* cutoff = nullptr;
    const double* resonance = nullptr;
    const double* nests = nullptr;
    const double* peaks = nullptr;
    const double* depth = nullptr;
    const double* pinch = nullptr;

    /** Room for the delay of 8 oversampled samples: one base-rate sample at factor 8. */
    static constexpr int registerLength = 8;

    /** The last values of one all-pass's stored value, in a ring that every running all-pass advances together. */
    using Register = std::array<double, registerLength>;

    double delayed (const Register&) const noexcept;

    int outerCount = 0;
    int innerCount = 0;
    int delayIndex = 0;
    double outerCoefficient = 0.0;
    double innerCoefficient = 0.0;
    double feedback = 0.0;

    double chain = 0.0;
    Register history {};
    std::array<double, maxOuter> outerStored {};
    std::array<Register, maxOuter> outerRegisters {};
    std::array<std::array<double, maxInner>, maxOuter> innerStored {};
    std::array<std::array<Register, maxInner>, maxOuter> innerRegisters {};
    size_t ringPosition = 0;

    VariantSwitch variants;
};
