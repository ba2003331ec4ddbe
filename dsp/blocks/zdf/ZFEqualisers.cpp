/*
 * Equalises one band per class by solving a two-integrator section for its high-pass value,
 * integrating that twice and summing the three outputs with weights. The weights and the section's
 * feedback are chosen together so that the sum equals the input when the gain is flat.
 * updateCoefficients must follow a change of control, since process reads only the stored
 * coefficients and the input. The integrator states s1 and s2 link one sample to the next, so hp
 * has to be computed before they are advanced.
 */
#include "dsp/blocks/zdf/ZFEqualisers.h"
#include "dsp/blocks/zdf/TrapezoidalIntegrators.h"

#include <algorithm>
#include <cmath>

namespace
{
/** Keeps the cut of a bell finite: -120 dB is as deep as a gain of 0 needs to go. */
constexpr double deepestCut = 1.0e-6;
} // namespace

double shelfAmplitude (double gainControl) noexcept
{
    // A control of 1 gives 2^1.585, about 3, so the shelf gain is about 9; 0.5 gives exactly 1.
    return std::exp2 ((2.0 * gainControl - 1.0) * 1.585);
}

//==============================================================================
void ZFPeakingEq::updateCoefficients()
{
    g = prewarp (*wiring.cutoff);
    const auto gain = std::max (*wiring.resonance, deepestCut);
    const auto damping = std::max (*wiring.a, 0.0);

    // Boost: band weight k G over damping k. Cut: band weight k over damping k / G.
    const auto sectionDamping = gain >= 1.0 ? damping : damping / gain;
    // Since lp + hp = x - sectionDamping * bp, the output is x + (bandWeight - sectionDamping) *
    // bp. With k = 1, a gain of 4 gives weight 4 over damping 1, and a gain of 0.25 gives weight 1
    // over damping 4.
    bandWeight = gain >= 1.0 ? damping * gain : damping;
    gPlusDamping = g + sectionDamping;
    inverseDenominator = 1.0 / (1.0 + sectionDamping * g + g * g);
}

double ZFPeakingEq::process()
{
    const auto x = *wiring.input;
    const auto hp = (x - s2 - gPlusDamping * s1) * inverseDenominator;
    const auto [bp, lp] = integrateTwice (hp, g, s1, s2);

    *wiring.output = lp + hp + bandWeight * bp;
    return *wiring.output;
}

void ZFPeakingEq::processLanes (ZFPeakingEq& l, ZFPeakingEq& r, StereoDouble* signal, int count) noexcept
{
    // An empty block has no last sample to write to the outputs below.
    if (count < 1)
        return;

    const auto g = StereoDouble::of (l.g, r.g);
    const auto gPlusDamping = StereoDouble::of (l.gPlusDamping, r.gPlusDamping);
    const auto inverseDenominator = StereoDouble::of (l.inverseDenominator, r.inverseDenominator);
    const auto bandWeight = StereoDouble::of (l.bandWeight, r.bandWeight);
    auto s1 = StereoDouble::of (l.s1, r.s1);
    auto s2 = StereoDouble::of (l.s2, r.s2);

    for (int j = 0; j < count; ++j)
    {
        const auto hp = (signal[j] - s2 - gPlusDamping * s1) * inverseDenominator;
        const auto [bp, lp] = integrateTwice (hp, g, s1, s2);
        signal[j] = lp + hp + bandWeight * bp;
    }

    l.s1 = s1.left();
    r.s1 = s1.right();
    l.s2 = s2.left();
    r.s2 = s2.right();
    *l.wiring.output = signal[count - 1].left();
    *r.wiring.output = signal[count - 1].right();
}

void ZFPeakingEq::reset()
{
    s1 = s2 = 0.0;
}

//==============================================================================
namespace
{
struct ShelfShape
{
    double m, amplitude, k;
};

/** Above unity the section's frequency moves (m = 1 / A); below, the output weights scale (A' = A). */
ShelfShape shelfShape (double gainControl, double shape)
{
    // A control of 1 gives m of about 1/3 and amplitude 1; a control of 0 gives m = 1 and
    // amplitude of about 1/3. Shape 0 means a damping of the square root of 2, shape 1 none.
    const auto a = shelfAmplitude (gainControl);
    return { a >= 1.0 ? 1.0 / a : 1.0, a >= 1.0 ? 1.0 : a, (1.0 - shape) * 1.4142135623730951 };
}
} // namespace

void ZFLowShelfEq::updateCoefficients()
{
    g = prewarp (*wiring.cutoff);
    const auto shape = shelfShape (*wiring.resonance, *wiring.a);
    m = shape.m;
    amplitude = shape.amplitude;
    k = shape.k;
    // These terms solve x = hp + k * m * bp + m * m * lp. At DC only lp remains, so the gain is
    // (amplitude / m)^2; far above the cutoff hp = x and the gain is 1.
    feedback = m * (g * m + k);
    inverseDenominator = 1.0 / (1.0 + g * m * k + g * g * m * m);
}

double ZFLowShelfEq::process()
{
    const auto x = *wiring.input;
    const auto hp = (x - m * m * s2 - feedback * s1) * inverseDenominator;
    const auto v = g * hp;
    const auto bp = s1 + v;
    // Adding 2 * v equals bp + v, the trapezoidal state update; bp must be taken first because it
    // needs the old state.
    s1 += 2.0 * v;
    const auto w = g * bp;
    const auto lp = s2 + w;
    s2 += 2.0 * w;

    *wiring.output = amplitude * amplitude * lp + k * amplitude * bp + hp;
    return *wiring.output;
}

void ZFLowShelfEq::reset()
{
    s1 = s2 = 0.0;
}

//==============================================================================
void ZFHighShelfEq::updateCoefficients()
{
    g = prewarp (*wiring.cutoff);
    // The gain control comes from the A pointer here and the shape from resonance, the reverse of
    // the low shelf.
    const auto shape = shelfShape (*wiring.a, *wiring.resonance);
    m = shape.m;
    amplitude = shape.amplitude;
    k = shape.k;
    // These terms solve x = m * m * hp + k * m * bp + lp, so m scales the high end: the gain is 1
    // at DC and (amplitude / m)^2 at the top.
    feedback = k * m + g;
    inverseDenominator = 1.0 / (g * g + m * m + k * m * g);
}

double ZFHighShelfEq::process()
{
    const auto x = *wiring.input;
    const auto hp = (x - s2 - feedback * s1) * inverseDenominator;
    const auto v = g * hp;
    const auto bp = s1 + v;
    s1 += 2.0 * v;
    const auto w = g * bp;
    const auto lp = s2 + w;
    s2 += 2.0 * w;

    *wiring.output = lp + k * amplitude * bp + amplitude * amplitude * hp;
    return *wiring.output;
}

void ZFHighShelfEq::reset()
{
    s1 = s2 = 0.0;
}
