#include "dsp/filters/classic/MultiSVF.h"

#include "dsp/blocks/Shapers.h"
#include "dsp/filters/common/FilterSteps.h"

void MultiSVF::bindInputs (const FilterWiring& wiring)
{
    input = wiring.input;
    output = wiring.output;
    cutoff = wiring.cutoff;
    resonance = wiring.resonance;
    type = wiring.a;
    poles = wiring.b;
    driveAmount = wiring.c;
}

void MultiSVF::updateCoefficients()
{
    const auto fc = *cutoff;
    const auto r = *resonance;

    g = prewarp (fc);
    saturationBase = 6.0 * fc;
    limit = std::sqrt (1.0 / (saturationBase * 0.444444444444));
    firstDenominator = (1.0 + g) * (1.0 + g);
    firstStateFactor = g + 2.0;

    // The second stage carries the resonance: damping 2b falls from 2 at r = 0 to 0 at r = 1, below 0 beyond.
    const auto b = 1.0 - 6.0 * r / (5.0 * r + 1.0);
    secondDenominator = 1.0 + 2.0 * b * g + g * g;
    secondStateFactor = 2.0 * b + g;

    const auto typePosition = 4.0 * *type;
    typeIndex = static_cast<int> (typePosition);
    typeFraction = typePosition - typeIndex;
    polesBlend = *poles;

    drive = *driveAmount;
    preGain = 1.0 + 31.0 * drive * drive;
    outGain = 1.0 - 0.87 * 7.5 * drive / (6.5 * drive + 1.0);
}

void MultiSVF::sampleRateChanged()
{
    // At the base rate on purpose: at factor N the corner sits at 60 N Hz.
    gDC = prewarp (120.0 * inverseSampleRate);
    GDC = 1.0 / (1.0 + gDC);
}

void MultiSVF::reset()
{
    s1 = s2 = s3 = s4 = 0.0;
    sA = sB = 0.0;
}

double MultiSVF::process()
{
    using namespace filtersteps;

    const auto strength = saturationBase * 0.148148148148;
    const auto x = asymmetricSoftClip (*input);

    const auto hp = (x - s2 - firstStateFactor * s1) / firstDenominator;
    const auto bp = saturatingIntegrate (s1, g * hp, strength, limit);
    const auto lp = saturatingIntegrate (s2, g * bp, strength, limit);

    const std::array firstShapes { lp, lp + hp, 2.0 * bp, hp - lp, hp, 0.0 };
    const auto first =
        (1.0 - typeFraction) * firstShapes[(size_t) typeIndex] + typeFraction * firstShapes[(size_t) typeIndex + 1];

    const auto secondInput = polesBlend * first + (1.0 - polesBlend) * x;

    const auto hp2 = (secondInput - s4 - secondStateFactor * s3) / secondDenominator;
    const auto bp2 = saturatingIntegrate (s3, g * hp2, strength, limit);
    const auto lp2 = saturatingIntegrate (s4, g * bp2, strength, limit);

    const std::array secondShapes { lp2, lp2 + hp2, bp2, hp2 - lp2, hp2, 0.0 };
    const auto second =
        (1.0 - typeFraction) * secondShapes[(size_t) typeIndex] + typeFraction * secondShapes[(size_t) typeIndex + 1];

    // Drive: take the low end out before the shaper and put a shaped low end back after it.
    const auto lowBefore = onePoleLowpass (second, sA, gDC, GDC);
    const auto shaped = biasedSoftClip ((second - 0.75 * drive * lowBefore) * preGain);
    const auto lowAfter = onePoleLowpass (shaped, sB, gDC, GDC);

    const auto y = (shaped + 2.0 * drive * lowAfter) * outGain;
    *output = y;
    return y;
}
