#pragma once

#include "dsp/blocks/FilterBaseClass.h"
#include "dsp/blocks/delay/DelayLine.h"

/** The feedback delay network of the "Space" reverb: three diffusers, then eight lines, each a first delay and a
    pair of nested all-pass delays, mixed by a damped Hadamard-like matrix. Line 4 is exchanged with the partner
    network of the other channel every sample. Runs at the host rate. */
class CrossFDNReverb : public FilterBaseClass
{
public:
    CrossFDNReverb();

    /** `size` is the cutoff (normalised frequency; lower is larger), `decay` the resonance, `damping` B,
        `diffusion` A and `detune` C; `partnerExchange` is the other network's exchanged line value. */
    void bindInputs (const double* input, double* output, const double* size, const double* decay,
                     const double* damping, const double* diffusion, const double* detune);
    void setPartner (const CrossFDNReverb& partner) noexcept { partnerExchange = &partner.exchange; }

    double process() override;
    void reset() override;
    void updateCoefficients() override;
    void sampleRateChanged() override;
    void clearDelayMemory (bool playing) override;
    void attachDelayPool (DelayMemoryPool* pool) override;
    void reserveDelayMemory (double rate, int factor, double scale) override;
    void seatDelayLines() override;

protected:
    static const std::array<double, 27> leftDelayFactors;
    static const std::array<double, 27> rightDelayFactors;

    /** The left network's factors; the right one's differ in a few lines. */
    const std::array<double, 27>* delayFactors = &leftDelayFactors;

private:
    static constexpr int lineCount = 8;

    struct Delay
    {
        DelayLine line;
        double pending = 0.0;
        HeldLagrangeDelay weights; // for a line read at a delay that holds while the size does
    };

    struct Modulator
    {
        double phase = 0.0;
        double increment = 0.0;
        double depth = 0.0;
        double smoothing = 0.0;
        std::array<double, 4> shaped {};
    };

    void advance (Modulator&, double skew, double amplitude) noexcept;
    void clearState() noexcept;

    const double* input = nullptr;
    double* output = nullptr;
    const double* size = nullptr;
    const double* decay = nullptr;
    const double* damping = nullptr;
    const double* diffusion = nullptr;
    const double* detune = nullptr;
    const double* partnerExchange = nullptr;

    double exchange = 0.0;

    std::array<Delay, 3> diffusers;
    std::array<Delay, lineCount> firstLines;
    std::array<Delay, lineCount> outerLines;
    std::array<Delay, lineCount> innerLines;

    std::array<double, 3> diffuserStates {};
    std::array<double, lineCount> firstStates {}, outerStates {};
    std::array<double, 4> lowpassStates {}, highpassStates {};
    std::array<double, lineCount> modulationValues {};
    std::array<double, lineCount> lineOutputs {}, feedback {};

    double sizeScale = 1.0, diffuserScale = 0.0;
    double allpass = -0.25;
    double outputGain = 1.0;
    double dampingFactor = 1.0;
    double highpassFactor = 2.0;
    double highpassFrequency = 0.0, dampingFrequency = 0.0;
    Modulator modulatorA, modulatorB;
};

/** The right channel's network: the same structure with a few different delay factors. */
class CrossFDNReverbR : public CrossFDNReverb
{
public:
    CrossFDNReverbR() { delayFactors = &rightDelayFactors; }
};
