#pragma once

#include "dsp/modulators/ModulatorInputs.h"

/** Modulator kind 3: a MIDI value (note pitch with bend, velocity, wheels, pressure) or an input
    sample used as a control voltage, glided. */
class MidiCvControl : public DSPCap
{
public:
    struct Settings
    {
        Setting source, glide;
    };

    /** The "Source" setting's values, in its order. */
    enum class Source
    {
        note,
        velocity,
        pitchWheel,
        modWheel,
        aftertouch,
        sideChainLeft,
        sideChainRight,
        inputLeft,
        inputRight
    };

    void bind (const Settings& settingsToRead, const ModulatorMidiState& midiState,
               const ModulatorAudioInputs& audio) noexcept;
    void prepare (double newSampleRate) noexcept;

    /** Full pitch-wheel bend up and down, in octaves. */
    void setWheelRanges (double upOctaves, double downOctaves) noexcept;

    double process() override;

private:
    Settings settings {};
    const ModulatorMidiState* midi = nullptr;
    ModulatorAudioInputs inputs;
    double sampleRate = 44100.0;
    SettingChoice sourceChoice;
    GlideCoefficient glideCache;
    double wheelUp = 1.0, wheelDown = 1.0;
    double smoothing = 1.0 / 2205.0, keep = 0.999546485260771;
    double wheel = 0.0, modWheel = 0.0, pressure = 0.0;
    double output = 0.0;
};
