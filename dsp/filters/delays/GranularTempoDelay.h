#pragma once

#include "dsp/blocks/Shapers.h"
#include "dsp/blocks/sync/GrainCrossfadeReader.h"
#include "dsp/filters/delays/TempoDelay.h"

/** "Ruvivara": a tempo delay whose time moves between divisions through grain crossfades, so that it stays on the
    beat while TIME is modulated. A nine-state fader fades the feedback out around a division of "0" and crosses
    it over to the other channel.

    Inputs: cutoff in its unipolar form = TIME, resonance = FEEDBACK (0 to 1.2), A = LO DAMP, B = HI DAMP,
    C = CROSS FB (0 to 1), D = DIV (-1 dotted, 0 straight, 1 triplet). */
class GranularTempoDelay : public TempoDelay
{
public:
    void bindInputs (const FilterWiring& wiring);

    /** The other channel's instance: its last output and whether its delay is near zero. */
    void setPartner (const GranularTempoDelay& partner) noexcept { other = &partner; }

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
    enum class Fader
    {
        normal,
        crossOnly,
        muted,
        normalToMuted,
        normalToCross,
        crossToMuted,
        crossToNormal,
        mutedToNormal,
        mutedToCross
    };

    double feedbackGain (bool latched) noexcept;
    void computeTargetDelay() noexcept;

    const double* lowDamp = &FilterWiring::unwiredInput;
    const double* highDamp = &FilterWiring::unwiredInput;
    const double* crossFeedback = &FilterWiring::unwiredInput;
    const GranularTempoDelay* other = this;

    GrainCrossfadeReader reader;
    double increment = 0.0;
    double targetDelay = 0.0;
    bool nearZero = false;
    bool restartPending = true;

    double twoOverOversampledRate = 2.0 / 44100.0;
    double high = 0.0, low = 0.0;
    double highState = 0.0, lowState = 0.0;
    double ownOutput = 0.0;

    Fader fader = Fader::muted;
    double fade = 0.0;
};
