#include "dsp/filters/combs/StableComb.h"

#include "dsp/blocks/Shapers.h"
#include "dsp/blocks/sync/DelayCorrection.h"
#include "dsp/filters/combs/CombMaths.h"

using namespace combmaths;

StableComb::StableComb()
{
    prepareDelayCorrectionTable();
    partnerDelayed = &exposedDelayed;
}

void StableComb::bindInputs (const FilterWiring& wiring)
{
    input = wiring.input;
    output = wiring.output;
    cutoff = wiring.cutoff;
    resonance = wiring.resonance;
    type = wiring.a;
    damp = wiring.b;
    crossFeedback = wiring.c;
}

void StableComb::sampleRateChanged()
{
    // 2 F0 / fs_os with F0 = 20 kHz.
    dampingScale = 20000.0 * normalisingConstant;
}

void StableComb::reset()
{
    sampleRateChanged();
}

void StableComb::updateCoefficients()
{
    const auto fc = *cutoff;
    const auto r = *resonance;
    k = 4.0 * r / (3.0 * r + 1.0);
    d = dampingCoefficient (dampingScale, -5.0 * *damp);
    length = std::max (0.0, 2.0 / fc - 1.0 - delayCorrectionLookup (d, fc));
    gH = prewarp (fc / 8.0);
}

double StableComb::process()
{
    const auto x = *input;
    const auto c = *crossFeedback;
    const auto ty = *type;

    const auto w = quinticSoftClip (k * feedback + x);
    line.write (w);
    const auto half = line.read (length / 2.0);
    const auto delayed = line.read (length);
    exposedDelayed = delayed;

    damped = (c * *partnerDelayed + (1.0 - c) * delayed) * (1.0 - d) + d * damped;
    const auto lowpass = lowPole.lowPass (damped, gH);
    feedback = damped - (k / 2.0) * lowpass;

    const auto y = ((w - ty * half) * (1.0 - c) + (delayed - ty * half)) * (1.0 - 0.5 * (1.0 - c));
    const auto out = y / exp2Clamped (ty);
    *output = out;
    return out;
}

void StableComb::clearDelayMemory (bool playing)
{
    if (playing)
        seatDelayLines();
}

void StableComb::attachDelayPool (DelayMemoryPool* pool)
{
    line.setPool (pool);
}

void StableComb::reserveDelayMemory (double rate, int factor, [[maybe_unused]] double scale)
{
    line.setLength (static_cast<int> (factor * rate * 4.0));
}

void StableComb::seatDelayLines()
{
    line.seat();
    feedback = damped = lowPole.state = 0.0;
    exposedDelayed = 0.0;
}
