/*
 * Runs an envelope as a state machine, one stage case per sample, then scales its level by
 * velocity. The gate and a pending restart choose the transitions, and a newly chosen stage first
 * acts on the next sample. Each ramp starts from the level reached, so retriggering in mid-release
 * continues without a jump. `bind` must come before `process`, which reads the MIDI state through
 * a pointer.
 */
#include "dsp/modulators/VelocityADSR.h"

void VelocityADSR::bind (const Settings& settingsToRead, const ModulatorMidiState& midiState) noexcept
{
    settings = settingsToRead;
    midi = &midiState;
}

void VelocityADSR::prepare (double newSampleRate) noexcept
{
    sampleRate = newSampleRate;
    // The old level needs no reset here, as the idle stage zeroes it on the next sample.
    stage = Stage::idle;
}

double VelocityADSR::process()
{
    // A gate of exactly 0.5 is neither high nor low and triggers no change.
    const auto gateHigh = midi->gate > 0.5;
    const auto gateLow = midi->gate < 0.5;
    const auto cubedSeconds = [this] (Setting s)
    {
        // Cubing gives fine control of short times: 0.5 yields an eighth of the longest. A setting
        // of 0 stays exactly 0, which the stages test for to skip their ramp.
        const auto v = valueOf (s);
        return v * v * v * midi->adsrTimeScale;
    };
    const auto attackTime = cubedSeconds (settings.attack);
    const auto decayTime = cubedSeconds (settings.decay);
    const auto releaseTime = cubedSeconds (settings.release);
    const auto sustainLevel = valueOf (settings.sustain);

    // The checks of each stage run in order; a later one overrides an earlier one.
    switch (stage)
    {
        case Stage::idle:
            level = 0.0;
            if (gateHigh)
            {
                segment.begin (0.0, 1.0);
                stage = Stage::attack;
            }
            break;

        case Stage::attack:
            if (attackTime != 0.0)
                level = segment.next (attackTime * sampleRate);
            if (gateLow)
            {
                stage = Stage::release;
                segment.begin (level, 0.0);
            }
            // This overrides the release chosen above, so with an attack time of 0 even a gate
            // already low again reaches level 1; the decay stage then sees the low gate.
            if (level >= 1.0 || attackTime == 0.0)
            {
                stage = Stage::decay;
                level = 1.0;
                segment.begin (1.0, sustainLevel);
            }
            break;

        case Stage::decay:
        {
            const auto lengthSamples = decayTime * sampleRate;
            if (decayTime != 0.0)
                level = segment.next (lengthSamples);
            if (gateLow)
            {
                stage = Stage::release;
                segment.begin (level, 0.0);
            }
            if (restartPending)
            {
                segment.begin (level, 1.0);
                stage = Stage::attack;
            }
            // Leaving at the segment's end as well as at the sustain level keeps a sustain lowered
            // during the decay from holding the envelope above it.
            if (level <= sustainLevel || decayTime == 0.0
                || (stage == Stage::decay && segment.hasEnded (lengthSamples)))
            {
                // The end-of-segment test above requires the decay stage because a release or
                // restart has already begun a new segment by then.
                stage = Stage::sustain;
                level = sustainLevel;
            }
            break;
        }

        case Stage::sustain:
            // The level follows the sustain setting directly, so moving it is heard while the note
            // is held.
            level = sustainLevel;
            if (gateLow)
            {
                segment.begin (sustainLevel, 0.0);
                stage = Stage::release;
            }
            if (restartPending)
            {
                segment.begin (sustainLevel, 1.0);
                stage = Stage::attack;
            }
            break;

        case Stage::release:
            if (releaseTime != 0.0)
                level = segment.next (releaseTime * sampleRate);
            if (gateHigh || restartPending)
            {
                segment.begin (level, 1.0);
                stage = Stage::attack;
            }
            // With a release time of 0 this also overrides a new attack; the idle stage starts it
            // from 0 on the next sample if the gate is high.
            if (! (level > 0.0 && releaseTime != 0.0))
            {
                stage = Stage::idle;
                level = 0.0;
            }
            break;
    }

    // Cleared whatever the stage, so a request during the attack lapses instead of firing later.
    restartPending = false;
    const auto sensitivity = valueOf (settings.velocitySensitivity);
    // Sensitivity blends between full level and velocity: velocity 0.5 at sensitivity 0.4 gives a
    // factor of 0.2 + 1 - 0.4 = 0.8.
    return level * (midi->velocity * sensitivity + 1.0 - sensitivity);
}
