/*
 * Runs the driven, soft-clipped input through two identical saturating resonators, one below and
 * one above the cutoff, and outputs the clipped difference of the two. updateCoefficients turns
 * the wired controls into one Band per resonator plus the gains and the poles position; process
 * and processPair only read these and advance the three states kept in each Band. bindInputs has
 * to come before both, as they follow the wired pointers. updateCoefficients has to come before
 * audio, since a fresh Band has a limit of 0, which clamps its sums to silence.
 */
#include "dsp/filters/multipeak/ContraryBPF.h"

#include "dsp/blocks/StereoShapers.h"
#include "dsp/blocks/Tables.h"

namespace
{
// With the values from setBand the slope 1 - 3 * strength * t * t reaches 0 just at the limit, so
// the curve is already flat where the clamp takes over. For a band cutoff of 0.5, strength is
// 0.148 and limit 1.5, and the result peaks at 1.5 * (1 - 0.333) = 1.
double shapedSum (double sum, double strength, double limit) noexcept
{
    const auto t = std::clamp (sum, -limit, limit);
    return t * (1.0 - strength * t * t);
}

// Blends two neighbouring entries. The index may be 0 to 3: the fifth entry is there so that index
// + 1 stays in range at the top position, where its weight is 0.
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
    // Factor and denominator solve each section's feedback within the sample, without a unit
    // delay. The first section is the second with its damping fixed at 1.
    band.firstFactor = g + 1.0;
    band.firstDenominator = g * g + g + 1.0;
    band.secondFactor = g + damping;
    band.secondDenominator = damping * g + g * g + 1.0;
    // Both follow the cutoff: at 0 the strength is 0 and the limit infinite, so sums pass
    // unshaped, while at 1 the limit is down to 1.06.
    band.strength = 2.0 * bandCutoff * 0.148148148148;
    band.limit = std::sqrt (1.0 / (2.0 * bandCutoff * 0.444444444444));
}

void ContraryBPF::updateCoefficients()
{
    const auto fc = *cutoff;
    const auto r = *resonance;

    // The exponent runs from 0.067 at spread 0 to 4 at spread 1. As a power of two that is an s of
    // about 1.05 to 16, so the bands stay slightly apart even at the lowest spread.
    const auto s = exp2Table (std::clamp (3.933333333334 * *spread + 0.066666666666, -10.0, 10.0));

    // Damping 2a: 1 at r = 0, 0 at r = 1, slightly negative above.
    const auto a = 0.5 - 0.5 * 6.0 * r / (5.0 * r + 1.0);
    setBand (lower, std::clamp (fc / s, 0.0, 1.0), 2.0 * a);
    setBand (upper, std::clamp (fc * s, 0.0, 1.0), 2.0 * a);

    // A POLES of 0.5 gives position 1.5, so index 1 and fraction 0.5: half the second choice and
    // half the third. POLES must stay within 0 to 1, or pick reads outside its five entries.
    const auto polesPosition = 3.0 * *polesAmount;
    polesIndex = static_cast<int> (polesPosition);
    polesFraction = polesPosition - polesIndex;

    // More resonance gets less input: the scale falls from 1 at r = 0 to 0.1 at r = 1.
    inputScale = 1.0 - 0.9 * r;

    const auto c = *driveAmount;
    // Full drive triples the input and multiplies the difference by 7, while outGain drops from 1
    // to 0.25 to hold the level back.
    inDrive = 2.0 * c + 1.0;
    outDrive = 6.0 * c + 1.0;
    outGain = 1.0 - 0.75 * 9.0 * c / (8.0 * c + 1.0);
}

void ContraryBPF::reset()
{
    // Only the states go to zero; the coefficients stay valid, so audio can continue without
    // another update.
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

    // Positions 0 and 1 feed the resonator directly, 2 and 3 through the first section. process
    // has to use the same order when it picks the outputs.
    const auto in = pick ({ x, x, m, m, 0.0 }, polesIndex, polesFraction);

    // The step is solved as if the filter were linear; the saturation comes afterwards, on the
    // sums that become the outputs and the states. That is what bounds the ringing once the
    // damping turns negative.
    const auto v = g * (in - band.low - band.secondFactor * band.band) / band.secondDenominator;
    const auto bp = shapedSum (band.band + v, band.strength, band.limit);
    // Trapezoidal update: without saturation this equals the old state plus 2 * v.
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

    // Even positions take the band-pass and odd ones the low-pass, matching the input choice in
    // runBand.
    const auto yLow = pick ({ low.bp, low.lp, low.bp, low.lp, 0.0 }, polesIndex, polesFraction);
    const auto yHigh = pick ({ high.bp, high.lp, high.bp, high.lp, 0.0 }, polesIndex, polesFraction);

    const auto y = rationalSoftClip ((yLow - yHigh) * outDrive) * outGain;
    *output = y;
    return y;
}

void ContraryBPF::processPair (ContraryBPF& l, ContraryBPF& r, const PairSubSamples& s) noexcept
{
    struct Lanes
    {
        StereoDouble g, strength, limit, lowerLimit, firstFactor, firstDenominator, secondFactor, secondDenominator;
        StereoDouble first, band, low;
    };
    const auto lanesOf = [] (const Band& a, const Band& b)
    {
        const auto limit = StereoDouble::of (a.limit, b.limit);
        return Lanes { StereoDouble::of (a.g, b.g),
                       StereoDouble::of (a.strength, b.strength),
                       limit,
                       -limit,
                       StereoDouble::of (a.firstFactor, b.firstFactor),
                       StereoDouble::of (a.firstDenominator, b.firstDenominator),
                       StereoDouble::of (a.secondFactor, b.secondFactor),
                       StereoDouble::of (a.secondDenominator, b.secondDenominator),
                       StereoDouble::of (a.first, b.first),
                       StereoDouble::of (a.band, b.band),
                       StereoDouble::of (a.low, b.low) };
    };
    // Only the three states go back, since the coefficients were not changed.
    const auto store = [] (const Lanes& lanes, Band& a, Band& b)
    {
        a.first = lanes.first.left();
        b.first = lanes.first.right();
        a.band = lanes.band.left();
        b.band = lanes.band.right();
        a.low = lanes.low.left();
        b.low = lanes.low.right();
    };

    const auto one = StereoDouble::both (1.0);
    const auto zero = StereoDouble::zero();
    // Each channel keeps its own POLES position, so the two lanes may pick different outputs.
    const lanes::PickLanes poles { l.polesIndex, r.polesIndex, StereoDouble::of (l.polesFraction, r.polesFraction) };
    const auto shapedSum = [one] (StereoDouble sum, const Lanes& band)
    {
        const auto t = StereoDouble::clamp (sum, band.lowerLimit, band.limit);
        return t * (one - band.strength * t * t);
    };
    // As runBand, for both channels.
    const auto runBand = [&] (Lanes& band, StereoDouble x)
    {
        const auto g = band.g;
        const auto v1 = g * (x - band.firstFactor * band.first) / band.firstDenominator;
        const auto m = shapedSum (band.first + v1, band);
        band.first = m + v1;

        const std::array<StereoDouble, 5> inputs { x, x, m, m, zero };
        const auto in = poles (inputs.data());

        const auto v = g * (in - band.low - band.secondFactor * band.band) / band.secondDenominator;
        const auto bp = shapedSum (band.band + v, band);
        band.band = bp + v;
        const auto lp = shapedSum (band.low + g * bp, band);
        band.low = lp + g * bp;

        const std::array<StereoDouble, 5> outputs { bp, lp, bp, lp, zero };
        return poles (outputs.data());
    };

    // Coefficients and states are copied once, so control changes take effect from the next call,
    // not between sub-samples.
    auto lower = lanesOf (l.lower, r.lower);
    auto upper = lanesOf (l.upper, r.upper);
    const auto inDrive = StereoDouble::of (l.inDrive, r.inDrive);
    const auto inputScale = StereoDouble::of (l.inputScale, r.inputScale);
    const auto outDrive = StereoDouble::of (l.outDrive, r.outDrive);
    const auto outGain = StereoDouble::of (l.outGain, r.outGain);
    const auto two = StereoDouble::both (2.0);

    auto y = zero;
    for (int j = 0; j < s.count; ++j)
    {
        const auto x = quinticSoftClip (s.input (j) * two * inDrive * inputScale);
        const auto yLow = runBand (lower, x);
        const auto yHigh = runBand (upper, x);
        y = rationalSoftClip ((yLow - yHigh) * outDrive) * outGain;
        s.write (j, y);
    }

    store (lower, l.lower, r.lower);
    store (upper, l.upper, r.upper);
    // With no sub-samples the outputs keep their last value instead of being overwritten by the
    // initial zero.
    if (s.count > 0)
    {
        *l.output = y.left();
        *r.output = y.right();
    }
}
