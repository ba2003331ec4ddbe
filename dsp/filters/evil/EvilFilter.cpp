/*
 * Runs one of six filter variants at a time and scales its result with the gain of a switching
 * fade. The choice is made while coefficients are updated, and the processing calls then run that
 * same variant, so an update has to come before the first sample. Two channels share one pass only
 * if both are on the last variant.
 */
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
        // Only the running variant gets updates, so the new one has to be reset here and have its
        // coefficients computed below before its first sample.
        variants[(size_t) current]->reset();
    }

    variants[(size_t) current]->updateCoefficients();
}

void EvilFilter::processPair (EvilFilter& l, EvilFilter& r, const PairSubSamples& s) noexcept
{
    constexpr auto warp = 5;
    if (l.current != warp || r.current != warp)
    {
        for (int j = 0; j < s.count; ++j)
        {
            *s.inputs[0] = s.in[0][j];
            *s.inputs[1] = s.in[1][j];
            // Both inputs are written before either channel runs, because "Glug" in one channel
            // reads the other's.
            l.EvilFilter::process();
            r.EvilFilter::process();
            s.out[0][j] = *s.outputs[0];
            s.out[1][j] = *s.outputs[1];
        }
        return;
    }

    if (s.count < 1)
        return;

    EvilFilter6::processLanes (l.warp, r.warp, s.in, s.out, s.count);
    const auto gainL = l.fade.getGain(), gainR = r.fade.getGain();
    for (int j = 0; j < s.count; ++j)
    {
        s.out[0][j] *= gainL;
        s.out[1][j] *= gainR;
    }
    *l.output = s.out[0][s.count - 1];
    *r.output = s.out[1][s.count - 1];
}

double EvilFilter::process()
{
    const auto y = variants[(size_t) current]->process() * fade.getGain();
    *output = y;
    return y;
}
