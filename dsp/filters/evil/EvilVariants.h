#pragma once

#include "dsp/blocks/FilterBaseClass.h"
#include "dsp/blocks/TabledOnePole.h"
#include "dsp/blocks/evil/EvilFourPoleStages.h"
#include "dsp/blocks/evil/EvilOnePoleStages.h"
#include "dsp/filters/common/OnePole.h"

#include <cstdint>

/** The noise of the Evil variants: a 32-bit generator multiplied by 16807 with wrap-around, scaled to [-1, 1). */
struct EvilNoise
{
    double next() noexcept
    {
        state *= 16807u;
        return static_cast<double> (static_cast<std::int32_t> (state)) * 4.6566129e-10;
    }

    std::uint32_t state = 0;
};

/** What every variant of the Evil filter reads, and what they share: the TYPE morph and fixed-frequency gains. */
class EvilVariant : public FilterBaseClass
{
public:
    /** input x, cutoff fc, resonance r, a = TYPE, c = DRIVE, d = DAMAGE; the output is returned. */
    virtual void bindInputs (const FilterWiring& wiring);

protected:
    /** The gain of a one-pole at `hz`, kept inside the table at low rates. */
    double gainAt (double hz) const noexcept { return prewarp (std::min (hz * normalisingConstant, 1.0)); }

    void setTypeMorph (int taps) noexcept;

    /** TYPE over three taps (low-pass, band-pass, high-pass), the last repeated. */
    double morph (double t0, double t1, double t2) const noexcept;

    /** TYPE over four taps, the last repeated. */
    double morph (double t0, double t1, double t2, double t3) const noexcept;

    const double* input = &FilterWiring::unwiredInput;
    const double* cutoff = &FilterWiring::unwiredInput;
    const double* resonance = &FilterWiring::unwiredInput;
    const double* type = &FilterWiring::unwiredInput;
    const double* drive = &FilterWiring::unwiredInput;
    const double* damage = &FilterWiring::unwiredInput;

    int typeIndex = 0;
    double typeFraction = 0.0;
};

/** "Fizz": a four-integrator loop whose cutoff bends with its own band-pass, a soft drive path at 2.6 and 5 kHz. */
class EvilFilter1 : public EvilVariant
{
public:
    EvilFilter1();
    void bindInputs (const FilterWiring& wiring) override;

    double process() override;
    void reset() override;
    void updateCoefficients() override;
    void sampleRateChanged() override;

private:
    Evil1ZFSKAP2 stage;
    double stageInput = 0.0, stageResonance = 0.0;
    static constexpr double shape = 0.5;
    double gA = 0.0, gB = 0.0, k = 0.0;
    TrapezoidalOnePole driveLow1, driveLow2, driveLow3, driveLow4, clean1, clean2;
};

/** "Spit": a loop bent by noise and by the sign of its input, pre-filtered, with a cubic drive path. */
class EvilFilter2 : public EvilVariant
{
public:
    EvilFilter2();
    void bindInputs (const FilterWiring& wiring) override;

    double process() override;
    void reset() override;
    void updateCoefficients() override;
    void sampleRateChanged() override;

private:
    Evil2ZFSKAP2 stage;
    double stageInput = 0.0, stageResonance = 0.0, difference = 0.0;
    static constexpr double shape = 0.06;
    double gC = 0.0, gP = 0.0, gL = 0.0, cap = 0.0, k = 0.0;
    TrapezoidalOnePole pre1, pre2, driveLow1, driveLow2, driveLow3, clean1, clean2;
};

/** "Howl": a loop bent by its low-pass, with the pre-filtered low end injected between its integrators. */
class EvilFilter3 : public EvilVariant
{
public:
    EvilFilter3();
    void bindInputs (const FilterWiring& wiring) override;

    double process() override;
    void reset() override;
    void updateCoefficients() override;
    void sampleRateChanged() override;

private:
    Evil3ZFSK2P stage;
    double stageInput = 0.0, stageResonance = 0.0, auxiliary = 0.0;
    double gE = 0.0, gP = 0.0, k = 0.0;
    TrapezoidalOnePole pre1, pre2, driveLow1, driveLow2;
    TabledOnePole driveHigh1, driveHigh2;
};

/** "Glug": a loop whose cutoff follows a sub-octave of both channels' sum, with pre- and post-filters. */
class EvilFilter4 : public EvilVariant
{
public:
    EvilFilter4();
    void bindInputs (const FilterWiring& wiring) override;

    /** The other channel's input, whose sum with this one drives the sub-octave. */
    void setOtherInput (const double* other) noexcept { otherInput = other; }

    double process() override;
    void reset() override;
    void updateCoefficients() override;
    void sampleRateChanged() override;

private:
    const double* otherInput = &FilterWiring::unwiredInput;

    Evil4ZFSKAP2 stage;
    double stageInput = 0.0, stageResonance = 0.0, effectiveCutoff = 0.0;
    static constexpr double shape = 0.1647712;
    double gS = 0.0, gP = 0.0, k = 0.0;

    double previousSum = 0.0;
    double flipSign = -1.0;
    double sub = 0.0;
    double previousOutput = 0.0;
    TrapezoidalOnePole subLow, pre1, pre2, pre3, driveLow1, driveLow2, clean1, clean2, post1, post2;
};

/** "Phat": a loop with a noise-driven cutoff, resonance and dead zone, a bass boost in front and a post-filter. */
class EvilFilter5 : public EvilVariant
{
public:
    EvilFilter5();
    void bindInputs (const FilterWiring& wiring) override;

    double process() override;
    void reset() override;
    void updateCoefficients() override;
    void sampleRateChanged() override;

private:
    Evil5ZFSK2P stage;
    double stageInput = 0.0, stageResonance = 0.0, effectiveCutoff = 0.0;
    double gH = 0.0, gC = 0.0, gNPositive = 0.0, gNNegative = 0.0, gP = 0.0;

    EvilNoise noiseA, noiseB;
    double noiseCutoff = 0.0, noiseResonance = 0.0;
    TrapezoidalOnePole noiseLowA, noiseLowB, bassLow1, bassLow2, pre1, pre2, postA, postB, postC, driveLow1, driveLow2,
        driveLow3;
};

/** "Warp": two chains of six one-pole pairs, low-pass and high-pass, and a noisy quantiser bent by a sine. */
class EvilFilter6 : public EvilVariant
{
public:
    EvilFilter6();
    void bindInputs (const FilterWiring& wiring) override;

    double process() override;

    /** Runs `count` sub-samples of two instances, the chains of both in one pass, one lane each: `out[c][j]`
        receives what `process` of instance c returns for the input `in[c][j]`. */
    static void processLanes (EvilFilter6& left, EvilFilter6& right, const std::array<const double*, 2>& in,
                              const std::array<double*, 2>& out, int count) noexcept;
    void reset() override;
    void updateCoefficients() override;
    void sampleRateChanged() override;

private:
    static constexpr int chainLength = 6;

    /** What follows the chains: the morph, the smoothing, the quantiser and the sine. */
    double finish (double low, double high, double h6, double y6, double n) noexcept;

    std::array<Evil6ZFSK1PLP, chainLength> lowChain;
    std::array<Evil6ZFSK1PHP, chainLength> highChain;
    std::array<double, chainLength> lowInputs {}, highInputs {};
    std::array<double, chainLength> lowWritten {}, highWritten {};
    double resonantFeedback = 0.0;
    static constexpr double noFeedback = 0.0;

    double gN = 0.0, gW = 0.0, wide = 0.0, outGain = 1.0;
    EvilNoise noise;
    TrapezoidalOnePole noiseLow, smooth1, smooth2;
};
