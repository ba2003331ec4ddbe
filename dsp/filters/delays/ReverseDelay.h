#pragma once

#include "dsp/blocks/delay/DelayLine.h"
#include "dsp/filters/delays/TempoDelay.h"
#include "dsp/filters/delays/TempoPhase.h"

/** "yaleD opmeT": a tempo delay played backwards in crossfaded grains at a pitch-shifted speed, with a second
    line in its feedback path.

    Inputs: cutoff in its bipolar form = TIME, resonance = FEEDBACK (0 to 1.2), A = PITCH (reverse speed
    2^(4 PITCH - 2)), B = DAMP, C = PHASE (0 to 1, the grains' offset), D = DIV (-1 dotted to 1 triplet). */
class ReverseDelay : public TempoDelay
{
public:
    void bindInputs (const FilterWiring& wiring);

    double process() override;
    void reset() override;
    void syncToTransport() override;
    void updateCoefficients() override;
    void sampleRateChanged() override;
    void clearDelayMemory (bool playing) override;
    void attachDelayPool (DelayMemoryPool* pool) override;
    void reserveDelayMemory (double rate, int factor, double scale) override;
    void seatDelayLines() override;

private:
    void computePeriod (double bpm) noexcept;

    const double* pitch = &FilterWiring::unwiredInput;
    const double* damp = &FilterWiring::unwiredInput;
    const double* grainPhase = &FilterWiring::unwiredInput;

    DelayLine mainLine, feedbackLine;
    TempoPhase phase;
    double increment = 0.0, grainLength = 0.0, speed = 1.0;
    double grainSpan1 = 0.0, grainSpan2 = 0.0;
    bool spansTaken = false;
    double previousPhase1 = 0.0, previousPhase2 = 0.0;

    double dampingScale = 0.0, twoOverOversampledRate = 2.0 / 44100.0, oversampledRate = 44100.0;
    double d = 0.0, F = 0.0;
    double damped = 0.0, fedBack = 0.0, previousOutput = 0.0;
};
