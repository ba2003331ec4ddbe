#pragma once

#include "dsp/blocks/FilterBaseClass.h"
#include "dsp/blocks/delay/DelayLine.h"
#include "dsp/filters/common/OnePole.h"

/** "Flange": a feedback comb one period of the cutoff long (less the delay of its damping filter), with a tap at
    half the length, positive or negative, and feedback crossed over from the other channel.

    Inputs: cutoff is 2f/fs_os, resonance 0 to 1.2, A = TYPE (0 positive, 1 negative), B = DAMP, C = CROSS FB. */
class StableComb : public FilterBaseClass
{
public:
    StableComb();

    void bindInputs (const FilterWiring& wiring);

    /** The other channel's instance, whose delayed sample this one crosses into its feedback. */
    void setPartner (const StableComb& partner) noexcept { partnerDelayed = &partner.exposedDelayed; }

    double process() override;
    /** Both channels of a pair in one pass, one lane each: the same output as `process` on each, the left
        crossing in the right's sample of the sub-sample before and the right the left's of the same one. */
    static void processPair (StableComb& left, StableComb& right, const PairSubSamples& s) noexcept;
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
    const double* type = nullptr;
    const double* damp = nullptr;
    const double* crossFeedback = nullptr;
    const double* partnerDelayed = nullptr;

    DelayLine line;
    double dampingScale = 0.0;
    double k = 0.0, d = 0.0, length = 0.0, gH = 0.0;
    double feedback = 0.0, damped = 0.0;
    TrapezoidalOnePole lowPole;
    double exposedDelayed = 0.0;
};
