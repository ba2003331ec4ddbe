#pragma once

#include "dsp/blocks/delay/DelayLine.h"
#include "dsp/blocks/sync/EaseSmoother.h"
#include "dsp/filters/delays/TempoDelay.h"

/** "Rovaraz": a tempo delay with four taps routed by eight patterns; the left and right instances run the same
    pattern from opposite sides and hand each other a value, and STEREO blends the two sides.

    Inputs: cutoff in its bipolar form = TIME (-1 two whole notes, 0 an eighth, +1 a 1/128 note), resonance =
    FEEDBACK (0 to 1.2), A = PATTERN, B = DAMP, C = STEREO (0 to 1), D = DIV (-1 dotted to 1 triplet). */
class PingPongDelay : public TempoDelay
{
public:
    /** 0 for the left instance, 1 for the right. */
    explicit PingPongDelay (int channelIndex);

    void bindInputs (const FilterWiring& wiring);
    void setPartner (const PingPongDelay& partner) noexcept { other = &partner; }

    double process() override;
    void reset() override;
    void updateCoefficients() override;
    void sampleRateChanged() override;
    void clearDelayMemory (bool playing) override;
    void attachDelayPool (DelayMemoryPool* pool) override;
    void reserveDelayMemory (double rate, int factor, double scale) override;
    void seatDelayLines() override;

private:
    double tapDelay() const noexcept;

    const int channel;
    const double* pattern = &FilterWiring::unwiredInput;
    const double* damp = &FilterWiring::unwiredInput;
    const double* stereo = &FilterWiring::unwiredInput;
    const PingPongDelay* other = this;

    DelayLine line;
    std::array<HeldLagrangeDelay, 4> tapWeights; // one per tap: the taps' delays hold while the tempo does
    EaseSmoother smoothedDelay;
    double delay = 0.0;
    bool restartPending = true;

    double dampingScale = 0.0, smootherStep = 0.0, oversampledRate = 44100.0;
    double d = 0.0;
    int patternIndex = 0;
    double patternFraction = 0.0;

    double fedBack = 0.0, damped = 0.0;
    double exposed = 0.0, secondTap = 0.0;
};
