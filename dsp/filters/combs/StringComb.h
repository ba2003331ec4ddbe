#pragma once

#include "dsp/blocks/FilterBaseClass.h"
#include "dsp/blocks/delay/DelayLine.h"
#include "dsp/filters/common/OnePole.h"

/** "Strings": two plucked-string waveguides one period of the cutoff long, the second detuned, each read at a
    pick-up position. Each loop holds a dispersion all-pass, a damping low-pass and a DC high-pass, and the loop
    length is corrected for the delay these add.

    Inputs: cutoff is 2f/fs_os, resonance 0 to 1, A = POSITION, B = DAMP, C = TIMBRE (0 to 1), D = DETUNE
    (-1 to 1). */
class StringComb : public FilterBaseClass
{
public:
    StringComb();

    void bindInputs (const FilterWiring& wiring);

    /** +1 for the left instance, -1 for the right: the two detune in opposite directions. */
    void setChannelSign (double sign) noexcept { channelSign = sign; }

    double process() override;
    void reset() override;
    void updateCoefficients() override;
    void sampleRateChanged() override;
    void clearDelayMemory (bool playing) override;
    void attachDelayPool (DelayMemoryPool* pool) override;
    void reserveDelayMemory (double rate, int factor, double scale) override;
    void seatDelayLines() override;

private:
    struct String
    {
        DelayLine firstSegment, secondSegment;
        HeldLagrangeDelay firstWeights, secondWeights;
        double allpassGain = 0.0, highpassGain = 0.0;
        double firstDelay = 0.0, secondDelay = 0.0;
        TrapezoidalOnePole allpass, lowpass, highpass;
        double feedback = 0.0;
    };

    const double* input = nullptr;
    double* output = nullptr;
    const double* cutoff = nullptr;
    const double* resonance = nullptr;
    const double* position = nullptr;
    const double* damp = nullptr;
    const double* timbre = nullptr;
    const double* detune = nullptr;

    std::array<String, 2> strings;
    double channelSign = 1.0;
    double dampingScale = 0.0;
    double k = 0.0, J = 0.0, dampingGain = 0.0;
};
