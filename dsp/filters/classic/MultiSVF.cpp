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
    processChannels<1> ({ this });
    return *output;
}

void MultiSVF::processPair (FilterBaseClass& right) noexcept
{
    processChannels<2> ({ this, static_cast<MultiSVF*> (&right) });
}

template <size_t channels>
void MultiSVF::processChannels (const std::array<MultiSVF*, channels>& filters) noexcept
{
    using namespace filtersteps;

    // Each step runs for every channel before the next one; only the instructions interleave.
    std::array<double, channels> x {}, first {}, second {}, y {};

    for (size_t ch = 0; ch < channels; ++ch)
    {
        auto& f = *filters[ch];
        const auto strength = f.saturationBase * 0.148148148148;
        x[ch] = asymmetricSoftClip (*f.input);

        const auto hp = (x[ch] - f.s2 - f.firstStateFactor * f.s1) / f.firstDenominator;
        const auto bp = saturatingIntegrate (f.s1, f.g * hp, strength, f.limit);
        const auto lp = saturatingIntegrate (f.s2, f.g * bp, strength, f.limit);

        const std::array firstShapes { lp, lp + hp, 2.0 * bp, hp - lp, hp, 0.0 };
        first[ch] = (1.0 - f.typeFraction) * firstShapes[(size_t) f.typeIndex]
                    + f.typeFraction * firstShapes[(size_t) f.typeIndex + 1];
    }

    for (size_t ch = 0; ch < channels; ++ch)
    {
        auto& f = *filters[ch];
        const auto strength = f.saturationBase * 0.148148148148;
        const auto secondInput = f.polesBlend * first[ch] + (1.0 - f.polesBlend) * x[ch];

        const auto hp2 = (secondInput - f.s4 - f.secondStateFactor * f.s3) / f.secondDenominator;
        const auto bp2 = saturatingIntegrate (f.s3, f.g * hp2, strength, f.limit);
        const auto lp2 = saturatingIntegrate (f.s4, f.g * bp2, strength, f.limit);

        const std::array secondShapes { lp2, lp2 + hp2, bp2, hp2 - lp2, hp2, 0.0 };
        second[ch] = (1.0 - f.typeFraction) * secondShapes[(size_t) f.typeIndex]
                     + f.typeFraction * secondShapes[(size_t) f.typeIndex + 1];
    }

    // Drive: take the low end out before the shaper and put a shaped low end back after it.
    for (size_t ch = 0; ch < channels; ++ch)
    {
        auto& f = *filters[ch];
        const auto lowBefore = onePoleLowpass (second[ch], f.sA, f.gDC, f.GDC);
        const auto shaped = biasedSoftClip ((second[ch] - 0.75 * f.drive * lowBefore) * f.preGain);
        const auto lowAfter = onePoleLowpass (shaped, f.sB, f.gDC, f.GDC);
        y[ch] = (shaped + 2.0 * f.drive * lowAfter) * f.outGain;
    }

    for (size_t ch = 0; ch < channels; ++ch)
        *filters[ch]->output = y[ch];
}
