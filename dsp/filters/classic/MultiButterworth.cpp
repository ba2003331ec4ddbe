#include "dsp/filters/classic/MultiButterworth.h"

#include "dsp/filters/common/FilterSteps.h"

MultiButterworth::MultiButterworth()
{
    for (auto* stage : stages)
        addChild (stage);

    variants.setStep (80.0 * inverseSampleRate);
}

void MultiButterworth::bindInputs (const FilterWiring& wiring)
{
    input = wiring.input;
    output = wiring.output;
    resonance = wiring.resonance;
    poles = wiring.b;
    driveAmount = wiring.c;

    // TYPE reaches the stages directly.
    const FilterWiring stageWiring { &stageInput, wiring.output, wiring.cutoff, &stageResonance, wiring.a };
    twoPoles.wiring = fourPoles.wiring = sixPoles.wiring = stageWiring;
    eightPoles.wiring = twelvePoles.wiring = sixteenPoles.wiring = stageWiring;
}

void MultiButterworth::sampleRateChanged()
{
    variants.setStep (80.0 * inverseSampleRate);
}

void MultiButterworth::reset()
{
    variants.settle();
    variants.setStep (80.0 * inverseSampleRate);
    requested = current = 0;

    for (auto* stage : stages)
        stage->reset();
}

void MultiButterworth::updateCoefficients()
{
    const auto r = *resonance;
    stageResonance = 4.0 * r / (3.0 * r + 1.0);

    // POLES 0, 0.2, ..., 1 select 2, 4, 6, 8, 12 and 16 poles.
    requested = static_cast<int> (5.0 * *poles + 0.5);
    if (variants.advance (requested != current))
        current = requested;

    stages[(size_t) current]->updateCoefficients();

    const auto c = *driveAmount;
    inGain = 2.0 * c + 1.0;
    outDrive = 5.0 * c + 1.0;
    outGain = 1.0 - 0.75 * 9.0 * c / (8.0 * c + 1.0);
}

double MultiButterworth::process()
{
    using filtersteps::septicSoftClip;

    stageInput = septicSoftClip (*input * inGain);
    const auto y = stages[(size_t) current]->process();
    const auto out = septicSoftClip (y * variants.getGain() * outDrive) * outGain;
    *output = out;
    return out;
}
