#pragma once

#include "dsp/blocks/AudioMeter.h"
#include "dsp/modulators/ModulatorInputs.h"
#include "dsp/modulators/PitchDetector.h"

#include <atomic>

/** Modulator kind 7: the pitch of an input, as a glided normalised frequency. One object serves
    every slot that selects it. */
class PitchDetectionMod : public DSPCap
{
public:
    struct Settings
    {
        Setting inputSource, glide;
    };

    /** The "Input Src." setting's values, in its order. */
    enum class Source
    {
        inputLeft,
        inputRight,
        sideChainLeft,
        sideChainRight,
        inputSum,
        sideChainSum
    };

    PitchDetectionMod() { pitchDetector.allocate (44100.0); }

    /** `detectedHz` receives the unglided frequency for the editor; `inputMeter` is fed the input's peak. */
    void bind (const Settings& settingsToRead, const ModulatorAudioInputs& audio, std::atomic<float>& detectedHz,
               AudioMeter& inputMeter) noexcept;

    /** Sizes the detector for every range at this rate and sets it up again with the current range. */
    void prepare (double newSampleRate);

    /** Asks for a range (0 "Low", 1 "Mid", 2 "Hi"); any thread. The next `applyRequestedRange` takes it. */
    void requestRange (int range) noexcept { requestedRange.store (range, std::memory_order_relaxed); }

    /** Sets the detector up for the requested range if it changed, and restarts the search from
        659.255 Hz; audio thread, allocates nothing. */
    void applyRequestedRange() noexcept;

    double process() override;

    const PitchDetector& detector() const noexcept { return pitchDetector; }

    /** The output before any detection: 659.255 Hz, which reads as MIDI note 76. */
    static constexpr double initialTwiceHz = 1318.51;

private:
    double selectedInput() noexcept;

    Settings settings {};
    ModulatorAudioInputs inputs;
    std::atomic<float>* detectedFrequency = nullptr;
    AudioMeter* meter = nullptr;
    PitchDetector pitchDetector;
    double sampleRate = 44100.0;
    SettingChoice sourceChoice;
    GlideCoefficient glideCache;
    double glided = 0.0;
    int currentRange = -1;
    std::atomic<int> requestedRange { 1 };
};
