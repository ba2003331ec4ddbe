/*
 * Turns a chosen input or output signal into a control value, one `process` call per sample. The
 * signal feeds a meter and a peak level, and the level's upward crossing of the threshold starts
 * an attack that runs straight into a release, without a sustain. A threshold of exactly 0 leads
 * to the follow stage instead, which smooths the signal itself. `bind` has to run before
 * `process`, since the settings start as null pointers.
 */
#include "dsp/modulators/EnvelopeFollowerAR.h"

#include <algorithm>
#include <cmath>

void EnvelopeFollowerAR::bind (const Settings& settingsToRead, const ModulatorAudioInputs& audio) noexcept
{
    settings = settingsToRead;
    inputs = audio;
}

void EnvelopeFollowerAR::prepare (double newSampleRate, int maxBlockSize) noexcept
{
    sampleRate = newSampleRate;
    meter.setUpdateRate (newSampleRate / maxBlockSize);
    releaseCoefficient = 1000.0 / (newSampleRate * 50.0);
    stage = Stage::idle;
    output = 0.0;
    previousLevel = 0.0;
}

double EnvelopeFollowerAR::selectedInput() noexcept
{
    // The choice is limited to 0..8, so the cast yields one of the listed sources.
    switch ((Source) sourceChoice.of (valueOf (settings.inputSource), 0, 8))
    {
        case Source::inputLeft: return *inputs.inputLeft;
        case Source::inputRight: return *inputs.inputRight;
        case Source::sideChainLeft: return *inputs.sideChainLeft;
        case Source::sideChainRight: return *inputs.sideChainRight;
        case Source::inputSum: return (*inputs.inputLeft + *inputs.inputRight) * 0.5;
        case Source::sideChainSum: return (*inputs.sideChainLeft + *inputs.sideChainRight) * 0.5;
        case Source::outputLeft: return *inputs.outputLeft;
        case Source::outputRight: return *inputs.outputRight;
        case Source::outputSum: return (*inputs.outputLeft + *inputs.outputRight) * 0.5;
    }
    return 0.0;
}

double EnvelopeFollowerAR::process()
{
    const auto x = selectedInput();
    meter.addSample (x);

    // Instant attack, release with 20 / fs.
    const auto magnitude = std::abs (x);
    level = magnitude < level ? (1.0 - releaseCoefficient) * level + releaseCoefficient * magnitude : magnitude;

    const auto threshold = valueOf (settings.threshold);
    const auto a = valueOf (settings.attack);
    const auto r = valueOf (settings.release);
    const auto attackCubed = a * a * a;
    const auto releaseCubed = r * r * r;
    // Cubing leaves more knob travel for short times: a setting of 0.5 gives 0.625 s, 1 gives 5 s.
    const auto attackTime = 5.0 * attackCubed;
    const auto releaseTime = 5.0 * releaseCubed;
    // True just on the sample that crosses: at a threshold of 0.5, levels of 0.4, 0.6 and 0.7 fire
    // at 0.6 alone.
    const auto risingCrossing = level > threshold && previousLevel <= threshold;

    switch (stage)
    {
        case Stage::idle:
            output = 0.0;
            if (threshold == 0.0)
            {
                stage = Stage::follow;
                followed = 0.0;
            }
            else if (risingCrossing)
            {
                stage = Stage::attack;
                segment.begin (0.0, 1.0);
            }
            break;

        case Stage::attack:
            // A zero attack time skips the segment, which would divide by it, and reaches 1 within
            // this sample.
            if (attackTime != 0.0)
                output = segment.next (attackTime * sampleRate);
            if (output >= 1.0 || threshold == 0.0 || attackTime == 0.0)
            {
                stage = Stage::release;
                output = 1.0;
                segment.begin (1.0, 0.0);
            }
            break;

        case Stage::release:
            if (releaseTime != 0.0)
                output = segment.next (releaseTime * sampleRate);
            if (risingCrossing)
            {
                // Restarts from the current output, not from 0, so a retrigger causes no jump.
                segment.begin (output, 1.0);
                stage = Stage::attack;
            }
            // Past its end the curve runs below 0, so the stage ends there and sets exactly 0.
            if (! (output > 0.0 && threshold != 0.0 && releaseTime != 0.0))
            {
                stage = Stage::idle;
                output = 0.0;
                segment.samplesDone = 0;
            }
            break;

        case Stage::follow:
        {
            // A level in 0..1 that saturates smoothly: 2|x| / (x² + 1).
            const auto s = std::abs (2.0 * x) / (x * x + 1.0);
            // A time setting of 0 makes the coefficient 1, so `followed` lands on s at once.
            const auto coefficient =
                s > followed ? 4.0 / (sampleRate * attackCubed + 4.0) : 0.5 / (sampleRate * releaseCubed + 0.5);
            followed += (s - followed) * coefficient;
            // A steady x of 0.5 gives s = 1 / 1.25 = 0.8 and settles at 1.2.
            output = 1.5 * followed;
            if (threshold != 0.0)
                stage = Stage::idle;
            break;
        }
    }

    previousLevel = level;
    return output;
}
