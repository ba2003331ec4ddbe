/*
 * Blends a low-pass, the dry input and a high-pass by TYPE, then sends the result through a
 * resonant bell at the same cutoff. All three sections are linear and share g. updateCoefficients
 * must run before process, which advances every section on each sample so that no state goes stale
 * while TYPE moves.
 */
#include "dsp/filters/classic/ZFPeakingShelf.h"
#include "dsp/blocks/zdf/TrapezoidalIntegrators.h"

namespace
{
constexpr double sqrt2 = 1.4142135623730951;

struct SectionOutputs
{
    double lp, bp, hp;
};

/** Linear trapezoidal state-variable section: hp = (x - s2 - stateFactor s1) / denominator. */
SectionOutputs runSection (double x, double& s1, double& s2, double g, double stateFactor,
                           double inverseDenominator) noexcept
{
    // Uses the states from before this sample; integrateTwice then advances them.
    const auto hp = (x - s2 - stateFactor * s1) * inverseDenominator;
    const auto [bp, lp] = integrateTwice (hp, g, s1, s2);
    return { lp, bp, hp };
}
} // namespace

void ZFPeakingShelf::bindInputs (const FilterWiring& wiring)
{
    input = wiring.input;
    output = wiring.output;
    cutoff = wiring.cutoff;
    resonance = wiring.resonance;
    type = wiring.a;
}

void ZFPeakingShelf::updateCoefficients()
{
    const auto fc = *cutoff;
    const auto r = *resonance;
    g = prewarp (fc);

    // a F is the cutoff value of F Hz.
    const auto a = normalisingConstant;
    // 0 up to 19 kHz, 0.5 at 20 kHz and 1 from 21 kHz.
    const auto open = std::clamp ((std::clamp (fc, 19000.0 * a, 21000.0 * a) - 19000.0 * a) / (2000.0 * a), 0.0, 1.0);
    // 1 down at 20 Hz, 0.5 at 35 Hz and 0 from 50 Hz.
    const auto closed = 1.0 - std::clamp ((std::clamp (fc, 20.0 * a, 50.0 * a) - 20.0 * a) / (30.0 * a), 0.0, 1.0);

    upperStateFactor = sqrt2 + g;
    upperInverseDenominator = 1.0 / (1.0 + g * g + sqrt2 * g);
    // With open at 1 the weights rebuild lp + sqrt2 bp + hp, which is the input itself, so the
    // low-pass turns flat at the top of the range. The high-pass does the same at the bottom
    // through closed.
    upperBandWeight = sqrt2 * open;
    upperHighWeight = open * open;

    lowerStateFactor = g + sqrt2;
    lowerInverseDenominator = 1.0 / (g * g + 1.0 + sqrt2 * g);
    lowerLowWeight = closed * closed;
    lowerBandWeight = sqrt2 * closed;

    // Centre gain 2^(6B): up to 64 (+36.1 dB) at r = 1.
    const auto b = r * (r + 1.0) / 2.0;
    bellBandGain = std::exp2 (b);
    // The centre gain is band gain over damping: 2 / (1/32) = 64 at r = 1. At r = 0 both are 1 and
    // the bell passes its input unchanged.
    const auto damping = std::exp2 (-5.0 * b);
    bellStateFactor = g + damping;
    bellInverseDenominator = 1.0 / (g * g + 1.0 + g * damping);

    const auto typePosition = 2.0 * *type;
    typeIndex = static_cast<int> (typePosition);
    typeFraction = typePosition - typeIndex;
}

void ZFPeakingShelf::reset()
{
    upper1 = upper2 = lower1 = lower2 = bell1 = bell2 = 0.0;
}

double ZFPeakingShelf::process()
{
    const auto x = *input;

    const auto upper = runSection (x, upper1, upper2, g, upperStateFactor, upperInverseDenominator);
    const auto lower = runSection (x, lower1, lower2, g, lowerStateFactor, lowerInverseDenominator);

    // TYPE 0.5 selects the dry input, leaving just the bell. The last zero is read at TYPE 1.
    const std::array shapes { upper.lp + upperBandWeight * upper.bp + upperHighWeight * upper.hp, x,
                              lowerLowWeight * lower.lp + lowerBandWeight * lower.bp + lower.hp, 0.0 };
    const auto selected =
        (1.0 - typeFraction) * shapes[(size_t) typeIndex] + typeFraction * shapes[(size_t) typeIndex + 1];

    const auto bell = runSection (selected, bell1, bell2, g, bellStateFactor, bellInverseDenominator);
    const auto y = bell.lp + bell.hp + bellBandGain * bell.bp;
    *output = y;
    return y;
}
