#include "dsp/filters/multipeak/ContraryBPF.h"

#include "dsp/blocks/Shapers.h"
#include "dsp/blocks/Tables.h"

namespace
{
double shapedSum (double sum, double strength, double limit) noexcept
{
    const auto t = std::clamp (sum, -limit, limit);
    return t * (1.0 - strength * t * t);
}

double pick (const std::array<double, 5>& values, int index, double fraction) noexcept
{
    return (1.0 - fraction) * values[(size_t) index] + fraction * values[(size_t) index + 1];
}
} // namespace

void ContraryBPF::bindInputs (const FilterWiring& wiring)
{
    input = wiring.input;
    output = wiring.output;
    cutoff = wiring.cutoff;
    resonance = wiring.resonance;
    polesAmount = wiring.a;
    spread = wiring.b;
    driveAmount = wiring.c;
}

void ContraryBPF::setBand (Band& band, double bandCutoff, double damping) const noexcept
{
    const auto g = prewarp (bandCutoff);
    band.g = g;
    band.firstFactor = g + 1.0;
    band.firstDenominator = g * g + g + 1.0;
    band.secondFactor = g + damping;
    band.secondDenominator = damping * g + g * g + 1.0;
    band.strength = 2.0 * bandCutoff * 0.148148148148;
    band.limit = std::sqrt (1.0 / (2.0 * bandCutoff * 0.444444444444));
}

void ContraryBPF::updateCoefficients()
{
    const auto fc = *cutoff;
    const auto r = *resonance;

    const auto s = exp2Table (std::clamp (3.933333333334 * *spread + 0.066666666666, -10.0, 10.0));

    // Damping 2a: 1 at r = 0, 0 at r = 1, slightly negative above.
    const auto a = 0.5 - 0.5 * 6.0 * r / (5.0 * r + 1.0);
    setBand (lower, std::clamp (fc / s, 0.0, 1.0), 2.0 * a);
    setBand (upper, std::clamp (fc * s, 0.0, 1.0), 2.0 * a);

    const auto polesPosition = 3.0 * *polesAmount;
    polesIndex = static_cast<int> (polesPosition);
    polesFraction = polesPosition - polesIndex;

    inputScale = 1.0 - 0.9 * r;

    const auto c = *driveAmount;
    inDrive = 2.0 * c + 1.0;
    outDrive = 6.0 * c + 1.0;
    outGain = 1.0 - 0.75 * 9.0 * c / (8.0 * c + 1.0);
}

void ContraryBPF::reset()
{
    for (auto* band : { &lower, &upper })
        band->first = band->band = band->low = 0.0;
}

ContraryBPF::BandOutputs ContraryBPF::runBand (Band& band, double x) const noexcept
{
    const auto g = band.g;

    // First section: only its band state, a first-order low-pass with DC gain 1 / (1 + g).
    const auto v1 = g * (x - band.firstFactor * band.first) / band.firstDenominator;
    const auto m = shapedSum (band.first + v1, band.strength, band.limit);
    band.first = m + v1;

    const auto in = pick ({ x, x, m, m, 0.0 }, polesIndex, polesFraction);

    const auto v = g * (in - band.low - band.secondFactor * band.band) / band.secondDenominator;
    const auto bp = shapedSum (band.band + v, band.strength, band.limit);
    band.band = bp + v;
    const auto lp = shapedSum (band.low + g * bp, band.strength, band.limit);
    band.low = lp + g * bp;

    return { m, bp, lp };
}

double ContraryBPF::process()
{
    const auto x = quinticSoftClip (*input * 2.0 * inDrive * inputScale);

    const auto low = runBand (lower, x);
    const auto high = runBand (upper, x);

    const auto yLow = pick ({ low.bp, low.lp, low.bp, low.lp, 0.0 }, polesIndex, polesFraction);
    const auto yHigh = pick ({ high.bp, high.lp, high.bp, high.lp, 0.0 }, polesIndex, polesFraction);

    const auto y = rationalSoftClip ((yLow - yHigh) * outDrive) * outGain;
    *output = y;
    return y;
}
