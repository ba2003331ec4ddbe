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
    gG = g * G;
    G2 = G * G;
    G3 = G2 * G;
    G4 = G3 * G;
    cLP1 = g * G2;
    cLP2 = g * g * G3;
    cLP3 = g * g * g * G4;
    normLP = 1.0 / (1.0 + k * g * g * g * g * G4);
    feedbackG = k * G * normLP;
    feedbackC1 = k * cLP1 * normLP;
    feedbackC2 = k * cLP2 * normLP;
    feedbackC3 = k * cLP3 * normLP;
    stateWeight = 1.0 - gG;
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
    using namespace filtersteps;

    const auto strength = saturation * 0.148148148148;
    const auto x = ladderClip (*input * inGain) * inputCompensation;

    // The low-pass loop's latency is its whole cost: the fourth stage's state reaches the first stage of the next
    // sub-sample through the feedback, and each stage waits for the one before. So the feedback takes the fourth
    // state's product last, and a stage's integrator sum s + g (in - (g in + s) G) is formed as (1 - g G) s + g G in,
    // whose product with the state is ready before the input arrives. Both are the same to rounding.
    auto& L = lowStates;
    const auto earlierStates = feedbackC3 * L[0] + feedbackC2 * L[1] + feedbackC1 * L[2];
    auto stageInput = x * normLP - earlierStates - feedbackG * L[3];
    std::array<double, 5> low {};
    for (size_t n = 0; n < 4; ++n)
    {
        const auto sum = stateWeight * L[n] + gG * stageInput;
        const auto step = sum - L[n];
        const auto t = std::clamp (sum, -limit, limit);
        low[n] = t - (strength * t) * (t * t);
        L[n] = low[n] + step;
        stageInput = low[n];
    }

    const auto lowpass = pick (low, polesIndex, polesFraction);

    std::array<double, 4> band {};
    auto bandInput = -lowpass;
    for (size_t n = 0; n < 4; ++n)
    {
        band[n] = onePoleHighpass (bandInput, bandStates[n], g, G);
        bandInput = band[n];
    }

    auto& H = highStates;
    const auto highFeedback = G * H[3] + G2 * H[2] + G3 * H[1] + G4 * H[0];
    auto highInput = (x + k * highFeedback) * normHP;
    std::array<double, 4> high {};
    for (size_t n = 0; n < 4; ++n)
    {
        high[n] = (highInput - H[n]) * G;
        saturatingIntegrate (H[n], g * high[n], strength, limit);
        highInput = high[n];
    }

    // The band-pass of n poles: the low-pass tap through n one-pole high-passes, with gains 1, 1.5, 2 and 2.4.
    static constexpr std::array bandGains { 1.0, 1.5, 2.0, 2.4 };
    std::array<double, 5> rows {};
    for (size_t n = 0; n < 4; ++n)
        rows[n] = pick (std::array { low[n], bandGains[n] * band[n], high[n], 0.0 }, typeIndex, typeFraction);

    const auto y = ladderClip (pick (rows, polesIndex, polesFraction) * outDrive) * outGain;
    *output = y;
    return y;
}
