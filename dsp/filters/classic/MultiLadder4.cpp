#include "dsp/filters/classic/MultiLadder4.h"

#include "dsp/filters/common/FilterSteps.h"

namespace
{
/** Clamp to +-2.5, then a quintic with zero slope there: Q(+-2.5) = +-2. */
double ladderClip (double x) noexcept
{
    const auto w = std::clamp (x, -2.5, 2.5);
    const auto w2 = w * w;
    return w - 0.00512 * w2 * w2 * w;
}

double pick (const std::array<double, 5>& values, int index, double fraction) noexcept
{
    return (1.0 - fraction) * values[(size_t) index] + fraction * values[(size_t) index + 1];
}

double pick (const std::array<double, 4>& values, int index, double fraction) noexcept
{
    return (1.0 - fraction) * values[(size_t) index] + fraction * values[(size_t) index + 1];
}
} // namespace

void MultiLadder4::bindInputs (const FilterWiring& wiring)
{
    input = wiring.input;
    output = wiring.output;
    cutoff = wiring.cutoff;
    resonance = wiring.resonance;
    type = wiring.a;
    poles = wiring.b;
    driveAmount = wiring.c;
}

void MultiLadder4::updateCoefficients()
{
    const auto fc = *cutoff;
    const auto r = *resonance;
    const auto b = *poles;
    const auto c = *driveAmount;

    k = (2.0 * r / (r + 1.0)) * 4.0;

    const auto typePosition = 2.0 * *type;
    typeIndex = static_cast<int> (typePosition);
    typeFraction = typePosition - typeIndex;
    const auto polesPosition = 3.0 * b;
    polesIndex = static_cast<int> (polesPosition);
    polesFraction = polesPosition - polesIndex;

    g = prewarp (fc);
    inputCompensation = 1.0 + k / 2.0;
    G = 1.0 / (1.0 + g);
    G2 = G * G;
    G3 = G2 * G;
    G4 = G3 * G;
    cLP1 = g * G2;
    cLP2 = g * g * G3;
    cLP3 = g * g * g * G4;
    normLP = 1.0 / (1.0 + k * g * g * g * g * G4);
    normHP = 1.0 / (1.0 + k * G4);

    // Saturation grows with the cutoff and falls with the pole count; at cutoff 0 there is none and no clamp.
    saturation = (1.0 / (6.9 * b + 0.906) - 0.094) * 36.17717 * fc;
    limit = 1.0 / (0.5 * saturation) + 0.3;

    inGain = 1.0 + 4.0 * c;
    outDrive = 1.0 + 2.0 * c;
    outGain = 1.0 - 0.75 * 9.0 * c / (8.0 * c + 1.0);
}

void MultiLadder4::reset()
{
    lowStates = {};
    highStates = {};
    bandStates = {};
}

double MultiLadder4::process()
{
    processChannels<1> ({ this });
    return *output;
}

void MultiLadder4::processPair (FilterBaseClass& right) noexcept
{
    processChannels<2> ({ this, static_cast<MultiLadder4*> (&right) });
}

template <size_t channels>
void MultiLadder4::processChannels (const std::array<MultiLadder4*, channels>& ladders) noexcept
{
    using namespace filtersteps;
    using Values = std::array<double, channels>;

    // Each step runs for every channel before the next one; only the instructions interleave.
    Values x {}, lowpass {}, y {};
    std::array<std::array<double, 5>, channels> low {};
    std::array<std::array<double, 4>, channels> band {}, high {};

    for (size_t ch = 0; ch < channels; ++ch)
    {
        const auto& f = *ladders[ch];
        x[ch] = ladderClip (*f.input * f.inGain) * f.inputCompensation;
    }

    for (size_t ch = 0; ch < channels; ++ch)
    {
        auto& f = *ladders[ch];
        const auto strength = f.saturation * 0.148148148148;
        auto& L = f.lowStates;
        const auto feedback = f.G * L[3] + f.cLP1 * L[2] + f.cLP2 * L[1] + f.cLP3 * L[0];
        auto stageInput = (x[ch] - f.k * feedback) * f.normLP;
        for (size_t n = 0; n < 4; ++n)
        {
            const auto linear = (f.g * stageInput + L[n]) * f.G;
            const auto step = f.g * (stageInput - linear);
            low[ch][n] = saturatingIntegrate (L[n], step, strength, f.limit);
            stageInput = low[ch][n];
        }
        lowpass[ch] = pick (low[ch], f.polesIndex, f.polesFraction);
    }

    for (size_t ch = 0; ch < channels; ++ch)
    {
        auto& f = *ladders[ch];
        auto bandInput = -lowpass[ch];
        for (size_t n = 0; n < 4; ++n)
        {
            band[ch][n] = onePoleHighpass (bandInput, f.bandStates[n], f.g, f.G);
            bandInput = band[ch][n];
        }
    }

    for (size_t ch = 0; ch < channels; ++ch)
    {
        auto& f = *ladders[ch];
        const auto strength = f.saturation * 0.148148148148;
        auto& H = f.highStates;
        const auto highFeedback = f.G * H[3] + f.G2 * H[2] + f.G3 * H[1] + f.G4 * H[0];
        auto highInput = (x[ch] + f.k * highFeedback) * f.normHP;
        for (size_t n = 0; n < 4; ++n)
        {
            high[ch][n] = (highInput - H[n]) * f.G;
            saturatingIntegrate (H[n], f.g * high[ch][n], strength, f.limit);
            highInput = high[ch][n];
        }
    }

    // The band-pass of n poles: the low-pass tap through n one-pole high-passes, with gains 1, 1.5, 2 and 2.4.
    static constexpr std::array bandGains { 1.0, 1.5, 2.0, 2.4 };
    for (size_t ch = 0; ch < channels; ++ch)
    {
        const auto& f = *ladders[ch];
        std::array<double, 5> rows {};
        for (size_t n = 0; n < 4; ++n)
            rows[n] = pick (std::array { low[ch][n], bandGains[n] * band[ch][n], high[ch][n], 0.0 }, f.typeIndex,
                            f.typeFraction);
        y[ch] = ladderClip (pick (rows, f.polesIndex, f.polesFraction) * f.outDrive) * f.outGain;
    }

    for (size_t ch = 0; ch < channels; ++ch)
        *ladders[ch]->output = y[ch];
}
