/*
 * Runs four saturating integrators in a feedback loop without a unit delay, in two variants, and
 * bends the cutoff for the stages built on them. A coefficient update prepares the closed solution
 * of the linear loop; processing uses it to find the loop input u, then passes u through the
 * integrators in turn and mixes the results. Some updates read an output or noise value that the
 * last processed sub-sample left behind, so updates and processing have to alternate.
 */
#include "dsp/blocks/evil/EvilFourPoleStages.h"

#include "dsp/blocks/evil/EvilCurves.h"

#include <algorithm>

void EvilSixCore::setCoefficients (double effectiveCutoff, double saturationCutoff) noexcept
{
    // c = 6 - 4 k and d = 4 - 4 k / (1 + shape), formed through the shape's half-sum as the design does.
    const auto k = *resonance;
    // The shape must not be -1, where h is 0. For k = 1 and shape = 1, h = -1 and l = 2, so c = 2
    // and d = 2.
    const auto h = -0.5 * *shape - 0.5;
    const auto l = -2.0 * k / h;
    const auto c = 2.0 * h * l + 6.0;
    const auto d = 4.0 - l;

    g = prewarp (effectiveCutoff);
    const auto g2 = g * g, g3 = g2 * g;
    // Putting y = s + g * (its input) for each integrator into u = 6 x - d y1 - c y2 - d y3 - y4
    // gives the divisor g^4 + d g^3 + c g^2 + d g + 1, and a1 to a3 as the weights of the states.
    inverseA0 = 1.0 / (g * (d * g2 + g3 + c * g + d) + 1.0);
    a1 = g * c + d + d * g2 + g3;
    a2 = g * d + c + g2;
    a3 = g + d;
    saturation.setScale (6.0 * saturationCutoff);
}

double EvilSixCore::process()
{
    // Solved as if no integrator saturated; the bending acts only on the sums below.
    const auto u = (6.0 * *input - (a1 * s1 + a2 * s2 + a3 * s3 + s4)) * inverseA0;
    const auto y1 = saturation.quintic (s1 + g * u);
    // Trapezoidal rule: the increment enters once in y1 and once more here, so without saturation
    // the state moves by 2 g u.
    s1 = y1 + g * u;
    const auto y2 = saturation.cubic (s2 + g * y1);
    s2 = y2 + g * y1;
    const auto y3 = saturation.quintic (s3 + g * y2);
    s3 = y3 + g * y2;
    const auto y4 = saturation.cubic (s4 + g * y3);
    s4 = y4 + g * y3;

    // With negligible saturation a constant input x settles at y4 = 6 x and the other terms at 0,
    // so the low-pass is 6 x / 3 * 0.5 = x.
    const auto lowPass = (y1 / 3.0 + y2 + y3 + y4 / 3.0) * 0.5;
    *outputs.lowPass = lowPass;
    *outputs.bandPass = (y1 / 3.0 + y2 + y3 / 3.0) * 0.5;
    *outputs.highPass = (u / 3.0 + y1 + y2 + y3 / 3.0) * 0.5;
    difference = y1 - y3;
    return lowPass;
}

void EvilSixCore::reset()
{
    s1 = s2 = s3 = s4 = 0.0;
}

//==============================================================================
void Evil1ZFSKAP2::updateCoefficients()
{
    const auto d = *damage;
    const auto bandPass = *outputs.bandPass; // of the previous sub-sample
    const auto& curve = d >= 0.0 ? evilCurve7 : evilCurve26;
    const auto bend = 50.0 * d * (0.3 * curve (d * bandPass) + 0.4 * bandPass);
    // The cap holds the cutoff below 1, half the oversampled rate. As the first argument it is
    // also what std::min returns if the bent cutoff is NaN. The saturation follows the unbent
    // cutoff.
    setCoefficients (std::min (0.99999, evilCutoffFactor (bend) * *cutoff), *cutoff);
}

//==============================================================================
void Evil2ZFSKAP2::sampleRateChanged()
{
    noiseGain = prewarp (100.1 * getNormalisingConstant());
}

void Evil2ZFSKAP2::updateCoefficients()
{
    const auto d = *damage;
    const auto jitter = 6.0 * d * d * d * noise;
    // With d = 1 and no noise, a negative input bends by 0.5 (factor 1.375), any other by -0.5
    // (factor 2/3).
    const auto bend = *input < 0.0 ? jitter + 0.5 * d : jitter - 0.5 * d;
    setCoefficients (std::min (0.99999, evilCutoffFactor (bend) * *cutoff), *cutoff);
}

double Evil2ZFSKAP2::process()
{
    // The product wraps at 32 bits, and an odd multiplier can never turn a nonzero state into 0.
    // Read as signed, it scales to about -1 to 1.
    noiseState *= 16807u;
    const auto white = static_cast<std::int32_t> (noiseState) * 4.6566129e-10;
    const auto v = noiseGain * (white - noiseLowPass) / (1.0 + noiseGain);
    noise = noiseLowPass + v;
    noiseLowPass += 2.0 * v;

    const auto lowPass = EvilSixCore::process();
    *fourthOutput = difference;
    return lowPass;
}

//==============================================================================
void Evil4ZFSKAP2::updateCoefficients()
{
    setCoefficients (*cutoff, *cutoff);
}

//==============================================================================
void EvilFourCore::setCoefficients (double effectiveCutoff, double k) noexcept
{
    g = prewarp (effectiveCutoff);
    const auto g2 = g * g, g3 = g2 * g;
    // The same solution as in the other loop, with d fixed at 4 and c = 6 - 4 k.
    b1 = g * (6.0 - 4.0 * k) + 4.0 + 4.0 * g2 + g3;
    b2 = 4.0 * g + 6.0 - 4.0 * k + g2;
    inverseB0 = 1.0 / (b1 * g + 1.0);
    b3 = g + 4.0;
    saturation.setScale (6.0 * effectiveCutoff);
}

double EvilFourCore::process()
{
    // Fetched once per sub-sample, because an override may advance its own state. The solution for
    // u leaves w out.
    const auto w = injection();
    const auto u = (4.0 * *input - (b1 * s1 + b2 * s2 + b3 * s3 + s4)) * inverseB0;
    const auto y1 = saturation.quintic (s1 + g * u);
    s1 = y1 + g * u;
    const auto y1Injected = y1 + w;
    const auto y2 = saturation.quintic (s2 + g * y1Injected);
    s2 = y2 + g * y1Injected;
    const auto y2Injected = y2 - w;
    const auto y3 = saturation.quintic (s3 + g * y2Injected);
    s3 = y3 + g * y2Injected;
    const auto y4 = saturation.quintic (s4 + g * y3);
    s4 = y4 + g * y3;

    const auto lowPass = (2.0 * y3 + y2Injected + y4) * 0.25;
    *outputs.lowPass = lowPass;
    *outputs.bandPass = (2.0 * y2Injected + y1Injected + y3) * 0.25;
    *outputs.highPass = (2.0 * y1Injected + u + y2Injected) * 0.25;
    return lowPass;
}

void EvilFourCore::reset()
{
    s1 = s2 = s3 = s4 = 0.0;
}

//==============================================================================
void Evil3ZFSK2P::updateCoefficients()
{
    const auto d = *damage;
    const auto lowPass = *outputs.lowPass; // of the previous sub-sample
    const auto& curve = d >= 0.0 ? evilCurve23 : evilCurve4;
    const auto bend = 2.0 * d * curve (0.5 * d * lowPass);
    setCoefficients (std::min (0.9999, evilCutoffFactor (bend) * *cutoff), *resonance);
}

double Evil3ZFSK2P::injection() noexcept
{
    const auto d = *damage;
    // The curve interpolates between fixed points, so raw stays bounded however large the
    // auxiliary input grows.
    const auto raw = evilCurve16 (1.25 * d * *auxiliary - 0.075 * d * previousInjection);
    previousInjection = raw;
    return d * raw;
}

//==============================================================================
void Evil5ZFSK2P::updateCoefficients()
{
    setCoefficients (*cutoff, *resonance);
}
