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
    /** Both channels of a pair, their outer chains side by side: the same output as `process` on each. */
    static void processPair (NestedAllpassPhaser& left, NestedAllpassPhaser& right, const PairSubSamples& s) noexcept;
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

    /** A sub-sample up to the outer all-passes, which then start from `chain`; returns the provisional output. */
    double enter (double in) noexcept;
    /** The sub-sample after the all-passes: writes and returns the output. */
    double leave (double provisional) noexcept;
    size_t readPosition() const noexcept;
    void runAllNested() noexcept;

    /** The all-passes nested in the outer ones, `pairs` pairs of outer all-passes side by side. */
    template <size_t pairs>
    void runNested (size_t position, size_t readPosition) noexcept;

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

    /** The rings of the nested all-passes of outer all-passes 2 p and 2 p + 1 side by side, so that both run in
        one pass. A nested all-pass keeps its stored value in its ring, one place ahead. */
    static constexpr int outerPairs = (maxOuter + 1) / 2;
    using Lanes = std::array<double, 2>;
    std::array<std::array<std::array<Lanes, registerLength>, maxInner>, outerPairs> innerRegisters {};
    size_t ringPosition = 0;

    VariantSwitch variants;
};
