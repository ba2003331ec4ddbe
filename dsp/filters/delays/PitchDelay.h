#pragma once

#include "dsp/blocks/delay/DelayLine.h"
#include "dsp/filters/delays/TempoDelay.h"
#include "dsp/filters/delays/TempoPhase.h"

/** "VudIvade": a tempo delay read by two crossfaded grains at a shifted speed, so that the pitch shifter sits in
    the feedback path and repeats climb or fall.

    Inputs: cutoff in its bipolar form = TIME, resonance = FEEDBACK (0 to 1.2), A = PITCH (0.5 keeps the pitch,
    0 and 1 shift by two octaves), B = DAMP, C = CROSS FB (0 to 1), D = DIV (-1 dotted to 1 triplet). */
class PitchDelay : public TempoDelay
{
public:
    void bindInputs (const FilterWiring& wiring);
    void setPartner (const PitchDelay& partner) noexcept { other = &partner; }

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
    const double* crossFeedback = &FilterWiring::unwiredInput;
    const PitchDelay* other = this;

    DelayLine line;
    TempoPhase phase;
    double increment = 0.0, period = 0.0, pitchFactor = 0.0;
    double grainPitch1 = 0.0, grainPitch2 = 0.0;
    double previousPhase1 = 0.0, previousPhase2 = 0.0;

    double dampingScale = 0.0, dcCoefficient = 0.0, twoOverOversampledRate = 2.0 / 44100.0;
    double d = 0.0;
    double damped = 0.0, dc = 0.0, ownOutput = 0.0;
};
