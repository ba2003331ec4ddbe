/*
 * Feeds one chosen input to the meter and the pitch detector on each sample, publishes the raw
 * frequency for other threads and returns a glided copy. `bind` must come before `process`, which
 * follows the pointers set there.
 */
#include "dsp/modulators/PitchDetectionMod.h"

#include <algorithm>
#include <cmath>

void PitchDetectionMod::bind (const Settings& settingsToRead, const ModulatorAudioInputs& audio,
                              std::atomic<float>& detectedHz, AudioMeter& inputMeter) noexcept
{
    settings = settingsToRead;
    inputs = audio;
    detectedFrequency = &detectedHz;
    meter = &inputMeter;
}

void PitchDetectionMod::prepare (double newSampleRate)
{
    sampleRate = newSampleRate;
    pitchDetector.allocate (newSampleRate);
    // The first call takes the requested range; later calls keep the current one, and a waiting
    // request stays for `applyRequestedRange`.
    if (currentRange < 0)
        applyRequestedRange();
    else
        pitchDetector.setUp (newSampleRate, PitchDetectorRange::table[(size_t) currentRange]);
    // The output is a fraction of half the sample rate, so the same start frequency needs a new
    // value at each rate.
    pitchDetector.setOutput (initialTwiceHz / newSampleRate);
}

void PitchDetectionMod::applyRequestedRange() noexcept
{
    const auto requested = std::clamp (requestedRange.load (std::memory_order_relaxed), 0, 2);
    if (requested == currentRange)
        return;
    currentRange = requested;
    pitchDetector.setUp (sampleRate, PitchDetectorRange::table[(size_t) requested]);
    pitchDetector.setOutput (initialTwiceHz / sampleRate);
}

double PitchDetectionMod::selectedInput() noexcept
{
    switch ((Source) sourceChoice.of (valueOf (settings.inputSource), 0, 5))
    {
        case Source::inputLeft: return *inputs.inputLeft;
        case Source::inputRight: return *inputs.inputRight;
        case Source::sideChainLeft: return *inputs.sideChainLeft;
        case Source::sideChainRight: return *inputs.sideChainRight;
        case Source::inputSum: return (*inputs.inputLeft + *inputs.inputRight) * 0.5;
        case Source::sideChainSum: return (*inputs.sideChainLeft + *inputs.sideChainRight) * 0.5;
    }
    return 0.0;
}

double PitchDetectionMod::process()
{
    const auto x = selectedInput();
    meter->addSample (x);

    const auto h = pitchDetector.process (x);
    // `h` is twice the frequency over the sample rate: 0.02 at 44100 Hz is 441 Hz.
    detectedFrequency->store ((float) (h * sampleRate * 0.5), std::memory_order_relaxed);

    const auto a = glideCache.of (valueOf (settings.glide), sampleRate);
    glided = (1.0 - a) * glided + a * h;
    return glided;
}
