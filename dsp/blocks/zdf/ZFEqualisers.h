#pragma once

#include "dsp/blocks/FilterBaseClass.h"

// The three linear equaliser bands: state-variable sections with trapezoidal integrators whose feedback is
// solved without a unit delay. Each reads its frequency as the normalised cutoff 2 f / fs_os.

/** A bell of linear centre gain G (resonance pointer) and bandwidth damping k (A pointer). Boosts widen the band
    weight, cuts deepen the damping, so that a boost and the cut of the same size mirror each other. */
class ZFPeakingEq : public FilterBaseClass
{
public:
    double process() override;

    /** Runs `count` sub-samples of two sections in place, `left` in the left lanes of `signal` and `right` in the
        right: the same outputs as `process` on each, the last of which each section writes to its output. */
    static void processLanes (ZFPeakingEq& left, ZFPeakingEq& right, StereoDouble* signal, int count) noexcept;
    void reset() override;
    void updateCoefficients() override;

    /** input, output, cutoff = frequency, resonance = linear centre gain, a = bandwidth damping. */
    FilterWiring wiring;

private:
    double g = 0.0, gPlusDamping = 0.0, inverseDenominator = 1.0, bandWeight = 0.0;
    double s1 = 0.0, s2 = 0.0;
};

/** A low shelf: gain control c in [0, 1] (resonance pointer; 0.5 is flat, 1 is +19.08 dB, 0 is -19.08 dB) and
    shape q (A pointer). */
class ZFLowShelfEq : public FilterBaseClass
{
public:
    double process() override;
    void reset() override;
    void updateCoefficients() override;

    /** input, output, cutoff = frequency, resonance = gain control, a = shape. */
    FilterWiring wiring;

private:
    double g = 0.0, m = 1.0, amplitude = 1.0, k = 0.0;
    double feedback = 0.0, inverseDenominator = 1.0;
    double s1 = 0.0, s2 = 0.0;
};

/** A high shelf: shape q (resonance pointer) and gain control c in [0, 1] (A pointer; 0.5 is flat). */
class ZFHighShelfEq : public FilterBaseClass
{
public:
    double process() override;
    void reset() override;
    void updateCoefficients() override;

    /** input, output, cutoff = frequency, resonance = shape, a = gain control. */
    FilterWiring wiring;

private:
    double g = 0.0, m = 1.0, amplitude = 1.0, k = 0.0;
    double feedback = 0.0, inverseDenominator = 1.0;
    double s1 = 0.0, s2 = 0.0;
};

/** The shelf gain of a gain control c in [0, 1]: A = 2^((2c - 1) * 1.585), the shelf being A^2. */
double shelfAmplitude (double gainControl) noexcept;
