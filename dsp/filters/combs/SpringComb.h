#pragma once

#include "dsp/blocks/FilterBaseClass.h"
#include "dsp/blocks/delay/SwapDelayBuffer.h"
#include "dsp/blocks/sync/EaseSmoother.h"

/** "Coils": sixteen detuned feedback combs in two banks, summed in pairs, like the coils of a spring. TYPE sets
    three signs through 100 ms glides: the half- or full-period length and the polarity of two pair groups.

    Inputs: cutoff is 2f/fs_os, resonance 0 to 1, A = TWIST, B = DAMP, C = STEREO (0 to 1), D = TYPE (-1 to 1,
    six steps). Its memory is its own, not the slot's pool. */
class SpringComb : public FilterBaseClass
{
public:
    static constexpr int combsPerBank = 8;

    void bindInputs (const FilterWiring& wiring);

    /** The right instance weights the pair groups the other way round. */
    void setRightChannel (bool isRight) noexcept { rightChannel = isRight; }

    double process() override;
    void reset() override;
    void updateCoefficients() override;
    void sampleRateChanged() override;
    void clearDelayMemory (bool playing) override;

private:
    const double* input = nullptr;
    double* output = nullptr;
    const double* cutoff = nullptr;
    const double* resonance = nullptr;
    const double* twist = nullptr;
    const double* damp = nullptr;
    const double* stereo = nullptr;
    const double* type = nullptr;

    bool rightChannel = false;
    std::array<std::array<SwapDelayBuffer, combsPerBank>, 2> banks;
    /** Each comb's delay, formed once per base-rate sample for the reads of its sub-samples. */
    std::array<std::array<LagrangeDelay, combsPerBank>, 2> delays {};
    std::array<std::array<double, combsPerBank>, 2> damped {}, feedback {};
    std::array<EaseSmoother, 3> signs;
    double signStep = 10.0 / 44100.0;
    double dampingScale = 0.0;
    double k = 0.0, d = 0.0, inputGain = 1.0, stereoWeight = 0.5;
};
