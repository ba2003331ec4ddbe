#pragma once

#include "dsp/blocks/FilterBaseClass.h"
#include "dsp/blocks/oversampling/StereoDouble.h"
#include "dsp/blocks/zdf/ButterworthDampings.h"

#include <array>

/** A Butterworth cascade of poles / 2 saturating state-variable sections, morphing from low-pass (A = 0) through
    band-pass (0.5) to high-pass (1) in every section.

    Resonance r takes damping away from the last, least resonant section: at r = 1 it is undamped, above 1 its
    damping turns negative. The integrators' sums saturate on a cubic whose limit is its turning point, so that
    self-oscillation stays bounded; the saturation grows with the cutoff. */
template <int poles>
class ZFButterworth : public FilterBaseClass
{
public:
    static constexpr int numSections = poles / 2;

    double process() override;
    void reset() override;
    void updateCoefficients() override;

    /** Runs `count` sub-samples of two cascades in place, `left` in the left lanes of `signal` and `right` in the
        right: the same outputs as `process` on each. Writes neither cascade's output. */
    static void processLanes (ZFButterworth& left, ZFButterworth& right, StereoDouble* signal, int count) noexcept;

    /** input, output, cutoff, resonance, a = type (0 low-pass, 0.5 band-pass, 1 high-pass). */
    FilterWiring wiring;

private:
    struct Section
    {
        double s1 = 0.0, s2 = 0.0;
    };

    std::array<Section, numSections> sections;
    std::array<double, numSections> gPlusDamping {};
    std::array<double, numSections> inverseDenominator {};
    double g = 0.0;
    double saturationBase = 0.0;
    double limit = 0.0;
    double clampedResonance = 0.0;
    int typeIndex = 0;
    double weightLower = 1.0;
    double weightUpper = 0.0;
};

using ZFButterworth2 = ZFButterworth<2>;
using ZFButterworth4 = ZFButterworth<4>;
using ZFButterworth6 = ZFButterworth<6>;
using ZFButterworth8 = ZFButterworth<8>;
using ZFButterworth12 = ZFButterworth<12>;
using ZFButterworth16 = ZFButterworth<16>;

extern template class ZFButterworth<2>;
extern template class ZFButterworth<4>;
extern template class ZFButterworth<6>;
extern template class ZFButterworth<8>;
extern template class ZFButterworth<12>;
extern template class ZFButterworth<16>;
