#pragma once

#include "dsp/blocks/FilterBaseClass.h"
#include "dsp/blocks/evil/EvilSaturators.h"
#include "dsp/blocks/oversampling/StereoDouble.h"

/** Whether a cascade stage passes on the low-pass or the high-pass output of its sections. */
enum class StageMode
{
    lowpass,
    highpass
};

/** Chebyshev type-I cascade of `Poles` poles whose passband ripple follows the resonance: 0 is almost flat,
    1 leaves troughs 60 dB below the peaks. The passband edge sits at the cutoff (2f/fs_os). Its integrators
    saturate quadratically, more strongly as the cutoff rises. */
template <int Poles>
class ZFChebyshevStage : public FilterBaseClass
{
public:
    static constexpr int sectionCount = Poles / 2;

    ZFChebyshevStage();

    /** input, output, cutoff, resonance. */
    FilterWiring wiring;

    StageMode mode = StageMode::lowpass;

    /** 0.5 + 0.5 / inv: the input copy that a parallel path needs to meet the stage's DC level. */
    double comp = 1.0;

    double process() override;
    void reset() override;
    void updateCoefficients() override;

    /** Runs `count` sub-samples of two cascades in the same mode, `left` in the left lanes and `right` in the right,
        from `in` to `out`: the same outputs as `process` on each. Writes neither cascade's output. */
    static void processLanes (ZFChebyshevStage& left, ZFChebyshevStage& right, const StereoDouble* in,
                              StereoDouble* out, int count) noexcept;

private:
    struct Section
    {
        double stateFactor = 0.0; // d + g cL
        double lowFactor = 1.0;   // cL
        double inverseDenominator = 1.0;
        double s1 = 0.0, s2 = 0.0;
    };

    std::array<Section, sectionCount> sections {};
    double g = 0.0;
    double inputGain = 1.0;
    QuadraticSaturation saturation;
};

using ZFChebyshev4 = ZFChebyshevStage<4>;
using ZFChebyshev6 = ZFChebyshevStage<6>;
using ZFChebyshev8 = ZFChebyshevStage<8>;
using ZFChebyshev10 = ZFChebyshevStage<10>;
using ZFChebyshev12 = ZFChebyshevStage<12>;

/** A fixed, almost flat Chebyshev cascade (ripple depth 0.01) followed by one linear resonant section that adds
    a single peak of 2/k at the cutoff and is an all-pass at resonance 0. */
template <int Poles>
class ZFChebyshevResonantStage : public FilterBaseClass
{
public:
    static constexpr int sectionCount = Poles / 2;

    /** input, output, cutoff, resonance. */
    FilterWiring wiring;

    /** High-pass mode also needs sign +1; low-pass uses -1. */
    void setMode (StageMode newMode) noexcept;

    double process() override;
    void reset() override;
    void updateCoefficients() override;

    /** As ZFChebyshevStage::processLanes, for two stages in the same mode. */
    static void processLanes (ZFChebyshevResonantStage& left, ZFChebyshevResonantStage& right, const StereoDouble* in,
                              StereoDouble* out, int count) noexcept;

private:
    struct Section
    {
        double stateFactor = 0.0;
        double lowFactor = 1.0;
        double inverseDenominator = 1.0;
        double s1 = 0.0, s2 = 0.0;
    };

    StageMode mode = StageMode::lowpass;
    double sign = -1.0;
    std::array<Section, sectionCount> sections {};
    double g = 0.0;
    double resonantFactor = 0.0;
    double resonantInverseDenominator = 1.0;
    double r1 = 0.0, r2 = 0.0;
};

using ZFChebyshev6res = ZFChebyshevResonantStage<6>;
using ZFChebyshev12res = ZFChebyshevResonantStage<12>;
