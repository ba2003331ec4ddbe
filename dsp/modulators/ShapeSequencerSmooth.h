#pragma once

#include "dsp/modulators/ModulatorInputs.h"
#include "dsp/modulators/TempoPhase.h"

#include <atomic>

/** Modulator kind 4: a step sequencer of up to 16 steps with swing, whose shape morphs from gliding
    between steps, through holding them, to letting each step decay. */
class ShapeSequencerSmooth : public DSPCap
{
public:
    struct Settings
    {
        Setting length, rate, shape, unipolar, swing, sync, retrigger;
    };

    /** `steps` are the slot's 16 step values (-1 to 1), `rateModulation` the engine's sum for this
        slot, `wholeNoteIncrement` the timing block's phase increment of one whole note. */
    void bind (const Settings& settingsToRead, const std::atomic<double>* steps, const double& rateModulation,
               const std::atomic<double>& wholeNoteIncrement) noexcept;
    void prepare (double newSampleRate) noexcept;

    /** A note-on with "Retrig" on: back to the first step, silent. */
    void restart() noexcept;

    double process() override;

    /** The increment the current settings ask for, per sample. */
    double targetIncrement() const noexcept;

    TempoPhase phase;

private:
    Settings settings {};
    const std::atomic<double>* stepValues = nullptr;
    const double* modulation = nullptr;
    const std::atomic<double>* wholeNotePhaseIncrement = nullptr;
    double rateFactor = 1.0;
    double phaseCopy = -1.0;
    double outputCoefficient = 600.0 / 44100.0;
    double shaped = 0.0;
    double output = 0.0;
    /** The rate's exponential factor for the last modulation it was worked out for. */
    mutable struct
    {
        double modulation = 0.0, factor = 1.0;
    } rateCurve;
};
