#pragma once

#include "dsp/blocks/FilterBaseClass.h"
#include "dsp/blocks/delay/DelayLine.h"

/** "Dovizoz": eight feed-forward high-pass combs in series, half a period of the cutoff each, with one damped
    feedback loop around them. POLES taps after 1, 2, 4 or 8 combs.

    Inputs: cutoff is 2f/fs_os, resonance 0 to 1.2, A = POLES, B = DAMP (0 to 1). */
class HighpassComb : public FilterBaseClass
{
public:
    HighpassComb();

    void bindInputs (const FilterWiring& wiring);

    double process() override;
    void reset() override;
    void updateCoefficients() override;
    void sampleRateChanged() override;
    void clearDelayMemory (bool playing) override;
    void attachDelayPool (DelayMemoryPool* pool) override;
    void reserveDelayMemory (double rate, int factor, double scale) override;
    void seatDelayLines() override;

private:
    const double* input = nullptr;
    double* output = nullptr;
    const double* cutoff = nullptr;
    const double* resonance = nullptr;
    const double* poles = nullptr;
    const double* damp = nullptr;

    std::array<DelayLine, 8> lines;
    HeldLagrangeDelay lengthWeights; // the lines share one length, and so one delay
    double dampingScale = 0.0;
    double k = 0.0, d = 0.0, length = 0.0;
    int tapIndex = 0;
    double tapFraction = 0.0;
    double damped = 0.0, feedback = 0.0;
};
