/*
 * Feeds one scaled input to sixteen parallel feedback combs and takes the difference of each pair
 * across the two banks. The eight differences are then mixed with gliding signs and stereo weights
 * and soft-clipped. updateCoefficients advances the glides and prepares every delay, so it must
 * run before process reads them.
 */
#include "dsp/filters/combs/SpringComb.h"

#include "dsp/blocks/Shapers.h"
#include "dsp/filters/combs/CombMaths.h"

using namespace combmaths;

void SpringComb::bindInputs (const FilterWiring& wiring)
{
    input = wiring.input;
    output = wiring.output;
    cutoff = wiring.cutoff;
    resonance = wiring.resonance;
    twist = wiring.a;
    damp = wiring.b;
    stereo = wiring.c;
    type = wiring.d;
}

void SpringComb::sampleRateChanged()
{
    // The sign glides take 100 ms at the base rate; the damping corner is 2 F0 / fs_os with F0 = 22 kHz.
    signStep = 10.0 * inverseSampleRate;
    dampingScale = 22000.0 * normalisingConstant;
}

void SpringComb::reset()
{
    sampleRateChanged();
}

void SpringComb::updateCoefficients()
{
    // TYPE steps "-8", "-6", "-4", "3", "5", "7".
    const auto t = static_cast<int> (2.5 * *type + 3.0);
    // TYPE -1, 0 and 1 give t = 0, 3 and 5. A negative sign goes with half a period and a positive
    // one with a whole period, so both tune the comb to the cutoff; midway through a glide the
    // sign is 0 and the feedback drops out.
    const auto lengthSign = signs[0].next (t < 3 ? -1.0 : 1.0, signStep);
    signs[1].next (t == 2 || t == 3 ? -1.0 : 1.0, signStep);
    signs[2].next (t >= 1 && t <= 4 ? -1.0 : 1.0, signStep);

    const auto r = *resonance;
    k = 8.0 * r / (7.0 * r + 1.0);
    d = dampingCoefficient (dampingScale, -5.0 * *damp);

    const auto tw = *twist;
    // Falls from 4 at TWIST 0 to 1 at TWIST 1, making up for the small differences between combs
    // of nearly equal length.
    inputGain = 1.0 / (0.75 * tw * tw + 0.25);
    // STEREO 0 gives both channels 0.5; STEREO 1 gives the left 1 and the right 0.
    stereoWeight = 0.5 * *stereo + 0.5;
    if (rightChannel)
        stereoWeight = 1.0 - stereoWeight;

    // Half or whole periods of the cutoff, each comb a ratio rho longer than the last.
    auto length = (0.5 * lengthSign + 1.5) / *cutoff - 1.0;
    // TWIST 1 makes rho 1.151, so the sixteenth comb, at rho^15, is about 8.2 times as long as the
    // first. Bank 0 takes the even powers and bank 1 the odd ones.
    const auto rho = 0.15 * tw * tw + 1.001;
    for (size_t i = 0; i < (size_t) combsPerBank; ++i)
    {
        delays[0][i] = banks[0][i].delayFor (length);
        delays[1][i] = banks[1][i].delayFor (length * rho);
        length *= rho * rho;
    }
}

double SpringComb::process()
{
    const auto lengthSign = signs[0].value;
    // Resonance turns the drive down as the loops build up: at 1 only 0.05 of the input remains.
    const auto v = (1.0 - 0.95 * *resonance) * *input * inputGain;
    std::array<double, combsPerBank> pairs {};

    for (size_t i = 0; i < (size_t) combsPerBank; ++i)
    {
        std::array<double, 2> delayed {};
        for (size_t j = 0; j < 2; ++j)
        {
            auto& buffer = banks[j][i];
            const auto written = v + lengthSign * feedback[j][i];
            buffer.active[buffer.writePosition] = written;
            buffer.writePosition = buffer.writePosition + 1 < buffer.length ? buffer.writePosition + 1 : 0;
            // The newest sample is repeated in the slot the next call will overwrite, so the read
            // that follows finds it at the write position.
            buffer.active[buffer.writePosition] = written;
            buffer.dirty = true;

            delayed[j] = buffer.read (delays[j][i]);
            damped[j][i] = d * damped[j][i] + (1.0 - d) * delayed[j];
            feedback[j][i] = k * quinticSoftClip (damped[j][i]);
        }
        // Whatever both combs of a pair have in common cancels here.
        pairs[i] = delayed[0] - delayed[1];
    }

    const auto s2 = signs[1].value;
    const auto s3 = signs[2].value;
    const auto a = stereoWeight;
    const auto out = quinticSoftClip (0.5
                                      * (a * (pairs[1] + s2 * pairs[3] + pairs[5] + s3 * pairs[7])
                                         + (1.0 - a) * (pairs[0] + s2 * pairs[2] + pairs[4] + s3 * pairs[6])));
    *output = out;
    return out;
}

void SpringComb::clearDelayMemory (bool playing)
{
    if (! playing)
        return;

    for (auto& bank : banks)
        for (auto& buffer : bank)
            buffer.swap();

    // The sign glides keep their values, so clearing the memory does not restart a TYPE change.
    damped = {};
    feedback = {};
}
