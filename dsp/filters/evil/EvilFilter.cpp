#include "dsp/filters/evil/EvilFilter.h"

EvilFilter::EvilFilter()
{
    for (auto* variant : variants)
    {
        addChild (variant);
        variant->reset();
    }
    fade.setStep (80.0 * inverseSampleRate);
}

void EvilFilter::bindInputs (const FilterWiring& wiring, const double* otherInput)
{
    output = wiring.output;
    poles = wiring.b;
    for (auto* variant : variants)
        variant->bindInputs (wiring);
    glug.setOtherInput (otherInput);
}

void EvilFilter::sampleRateChanged()
{
    fade.setStep (80.0 * inverseSampleRate);
}

void EvilFilter::reset()
{
    for (auto* variant : variants)
        variant->reset();
}

void EvilFilter::updateCoefficients()
{
    // POLES 0 to 1 in six steps; the index taken is the one of the very call that switches.
    const auto wanted = static_cast<int> (5.0 * *poles + 0.5);
    if (fade.advance (wanted != current))
    {
        current = wanted;
        variants[(size_t) current]->reset();
    }

    variants[(size_t) current]->updateCoefficients();
}

double EvilFilter::process()
{
    const auto y = variants[(size_t) current]->process() * fade.getGain();
    *output = y;
    return y;
}
