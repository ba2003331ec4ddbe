#pragma once

#include "dsp/blocks/AudioMeter.h"
#include "dsp/modulators/EnvelopeSegment.h"
#include "dsp/modulators/ModulatorInputs.h"

/** Modulator kind 1: follows the level of an input or of the output. Above a threshold the level
    fires an attack-release envelope; with the threshold at 0 ("Follow") it follows the level itself. */
class EnvelopeFollowerAR : public DSPCap
{
public:
    struct Settings
    {
        Setting threshold, inputSource, attack, release;
    };

    /** The sources of the "Input" setting, in its order. */
    enum class Source
    {
        inputLeft,
        inputRight,
        sideChainLeft,
        sideChainRight,
        inputSum,
        sideChainSum,
        outputLeft,
        outputRight,
        outputSum
    };

    void bind (const Settings& settingsToRead, const ModulatorAudioInputs& audio) noexcept;
    void prepare (double newSampleRate, int maxBlockSize) noexcept;

    double process() override;

    /** The meter of the followed signal: the engine clears its peak at each block start and runs
        it at the block's end. */
    AudioMeter meter;

private:
    enum class Stage
    {
        idle,
        attack,
        release,
        follow
    };

    double selectedInput() noexcept;

    Settings settings {};
    ModulatorAudioInputs inputs;
    double sampleRate = 44100.0;
    SettingChoice sourceChoice;
    Stage stage = Stage::idle;
    EnvelopeSegment segment;
    double output = 0.0;
    double level = 0.0;
    double previousLevel = 0.0;
    double followed = 0.0;
    double releaseCoefficient = 20.0 / 44100.0;
};
