/*
 * Turns one MIDI value or audio sample into a glided control value per sample. The three
 * continuous controllers pass through their own lag first, whichever source is selected, so that
 * switching to one finds it up to date. `bind` has to come before `process`, which reads through
 * its pointers.
 */
#include "dsp/modulators/MidiCvControl.h"

#include <algorithm>
#include <cmath>

void MidiCvControl::bind (const Settings& settingsToRead, const ModulatorMidiState& midiState,
                          const ModulatorAudioInputs& audio) noexcept
{
    settings = settingsToRead;
    midi = &midiState;
    inputs = audio;
}

void MidiCvControl::prepare (double newSampleRate) noexcept
{
    sampleRate = newSampleRate;
    // At 44100 Hz this is 1 / 2205 of the remaining distance per sample.
    smoothing = 1.0 / (0.05 * newSampleRate);
    keep = 1.0 - smoothing;
}

void MidiCvControl::setWheelRanges (double upOctaves, double downOctaves) noexcept
{
    wheelUp = upOctaves;
    wheelDown = downOctaves;
}

double MidiCvControl::process()
{
    // About 50 ms of lag on the controllers, so that their 7-bit steps do not click.
    wheel = smoothing * midi->pitchWheel + keep * wheel;
    modWheel = smoothing * midi->modWheel + keep * modWheel;
    pressure = smoothing * midi->pressure + keep * pressure;

    const auto sourceValue = [this]
    {
        switch ((Source) sourceChoice.of (valueOf (settings.source), 0, 8))
        {
            // The result is in octaves: a note 12 semitones above the reference has a `noteValue`
            // of 0.1 and gives 1. The bend's sign selects its range, so a wheel at -0.5 with 2
            // octaves down subtracts 1.
            case Source::note: return wheel * (wheel >= 0.0 ? wheelUp : wheelDown) + 10.0 * midi->noteValue;
            case Source::velocity: return midi->velocity;
            case Source::pitchWheel: return wheel;
            case Source::modWheel: return modWheel;
            case Source::aftertouch: return pressure;
            case Source::sideChainLeft: return *inputs.sideChainLeft;
            case Source::sideChainRight: return *inputs.sideChainRight;
            case Source::inputLeft: return *inputs.inputLeft;
            case Source::inputRight: return *inputs.inputRight;
        }
        return 0.0;
    }();

    const auto a = glideCache.of (valueOf (settings.glide), sampleRate);
    // A glide setting of 0 makes a = 1, which passes the source through unchanged.
    output = a * sourceValue + (1.0 - a) * output;
    return output;
}
