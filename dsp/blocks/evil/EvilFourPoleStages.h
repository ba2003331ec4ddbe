#pragma once

#include "dsp/blocks/FilterBaseClass.h"
#include "dsp/blocks/evil/EvilSaturators.h"

#include <cstdint>

// The Sallen-Key style stages of the Evil filter: four trapezoidal integrators in one zero-delay loop, each of
// which saturates on its own. Their owner wires the pointers, registers them as children, updates them once per
// base-rate sample and runs them once per sub-sample. Cutoffs are normalised, 2 f / fs_os.

/** The outputs of a four-integrator stage. Until the owner points them elsewhere they land in the stage. */
struct EvilStageOutputs
{
    double* lowPass = &lowPassCell;
    double* bandPass = &bandPassCell;
    double* highPass = &highPassCell;

private:
    double lowPassCell = 0.0, bandPassCell = 0.0, highPassCell = 0.0;
};

/** The loop with an input gain of 6 and alternating quintic and cubic integrators. */
class EvilSixCore : public FilterBaseClass
{
public:
    double process() override;
    void reset() override;

    const double* input = &FilterWiring::unwiredInput;
    const double* cutoff = &FilterWiring::unwiredInput;
    const double* resonance = &FilterWiring::unwiredInput;
    const double* shape = &FilterWiring::unwiredInput;
    EvilStageOutputs outputs;

protected:
    /** Sets the loop's coefficients for an effective cutoff, with the saturation scaled by `saturationCutoff`. */
    void setCoefficients (double effectiveCutoff, double saturationCutoff) noexcept;

    /** y1 - y3 of the last sub-sample. */
    double difference = 0.0;

private:
    double g = 0.0, inverseA0 = 1.0, a1 = 0.0, a2 = 0.0, a3 = 0.0;
    EvilSaturation saturation;
    double s1 = 0.0, s2 = 0.0, s3 = 0.0, s4 = 0.0;
};

/** Bends its cutoff by its own band-pass output through curve 7 (DAMAGE >= 0) or 26 (DAMAGE < 0). */
class Evil1ZFSKAP2 : public EvilSixCore
{
public:
    void updateCoefficients() override;

    const double* damage = &FilterWiring::unwiredInput;
};

/** Bends its cutoff by filtered noise and by the sign of its input, more the larger DAMAGE is. */
class Evil2ZFSKAP2 : public EvilSixCore
{
public:
    double process() override;
    void updateCoefficients() override;
    /** Sets the noise filter's corner to 100.1 Hz at the oversampled rate. */
    void sampleRateChanged() override;

    const double* damage = &FilterWiring::unwiredInput;
    /** Receives y1 - y3. */
    double* fourthOutput = &fourthCell;

private:
    std::uint32_t noiseState = 9342;
    double noiseGain = 0.0;
    double noiseLowPass = 0.0; ///< the one-pole's state
    double noise = 0.0;
    double fourthCell = 0.0;
};

/** Runs at the effective cutoff that its owner computes, saturating by that cutoff. */
class Evil4ZFSKAP2 : public EvilSixCore
{
public:
    void updateCoefficients() override;
};

/** The loop with an input gain of 4 and four quintic integrators; an injection w enters after the first and
    leaves after the second integrator. */
class EvilFourCore : public FilterBaseClass
{
public:
    double process() override;
    void reset() override;

    const double* input = &FilterWiring::unwiredInput;
    const double* cutoff = &FilterWiring::unwiredInput;
    const double* resonance = &FilterWiring::unwiredInput;
    EvilStageOutputs outputs;

protected:
    void setCoefficients (double effectiveCutoff, double k) noexcept;
    /** The value injected between the integrators in this sub-sample. */
    virtual double injection() noexcept { return 0.0; }

private:
    double g = 0.0, inverseB0 = 1.0, b1 = 0.0, b2 = 0.0, b3 = 0.0;
    EvilSaturation saturation;
    double s1 = 0.0, s2 = 0.0, s3 = 0.0, s4 = 0.0;
};

/** Bends its cutoff by its low-pass output through curve 23 (DAMAGE >= 0) or 4 (DAMAGE < 0), and injects its
    auxiliary input, shaped by curve 16, between the integrators. */
class Evil3ZFSK2P : public EvilFourCore
{
public:
    void updateCoefficients() override;

    const double* damage = &FilterWiring::unwiredInput;
    const double* auxiliary = &FilterWiring::unwiredInput;

private:
    double injection() noexcept override;

    double previousInjection = 0.0;
};

/** Runs at the effective cutoff and resonance that its owner computes. */
class Evil5ZFSK2P : public EvilFourCore
{
public:
    void updateCoefficients() override;
};
