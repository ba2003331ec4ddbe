#pragma once

#include "dsp/modulators/EnvelopeSegment.h"
#include "dsp/modulators/ModulatorInputs.h"

/** Modulator kind 2: an attack-decay-sustain-release envelope on the MIDI gate, scaled by velocity. */
class VelocityADSR : public DSPCap
{
public:
    struct Settings
    {
        Setting attack, decay, sustain, release, velocitySensitivity;
    };

    void bind (const Settings& settingsToRead, const ModulatorMidiState& midiState) noexcept;
    void prepare (double newSampleRate) noexcept;

    /** Restarts the attack from the current level at the next sample ("Always" retriggering). */
    void restart() noexcept { restartPending = true; }

    double process() override;

private:
    enum class Stage
    {
        idle,
        attack,
        decay,
        sustain,
        release
    };

    Settings settings {};
    const ModulatorMidiState* midi = nullptr;
    double sampleRate = 44100.0;
    Stage stage = Stage::idle;
    EnvelopeSegment segment;
    double level = 0.0;
    bool restartPending = false;
};
