#pragma once

#include "dsp/modulators/ModulatorInputs.h"

#include <atomic>

/** Modulator kind 0: a knob, modulated by the other slots, optionally snapped to a scale or to a
    number of switch positions, and glided. */
class MetaKnobQuantize : public DSPCap
{
public:
    struct Settings
    {
        Setting quantize, glide;
    };

    /** `knobValue` (ramped) and `knobModulation` are the engine's results for this slot; `display`
        receives the output for the editor. */
    void bind (const Settings& settingsToRead, const double& knobValue, const double& knobModulation,
               std::atomic<double>& display) noexcept;
    void prepare (double newSampleRate) noexcept;

    double process() override;

    /** Maps a knob position v in -1..1 through the quantize setting q (0 "off", 1..24 scales, 25..29
        "switch 6" to "switch 2"). */
    static double quantize (double v, double q) noexcept;

private:
    Settings settings {};
    const double* value = nullptr;
    const double* modulation = nullptr;
    std::atomic<double>* displayValue = nullptr;
    double sampleRate = 44100.0;
    GlideCoefficient glideCache;
    double output = 0.0;
};
