#pragma once

#include "dsp/modulators/ModulatorInputs.h"
#include "dsp/modulators/TempoPhase.h"

#include <atomic>
#include <cstdint>

/** Modulator kind 5: new random values at a rate, with a random number of steps per cycle, optional
    scale quantisation and glide. */
class RandomGenerator : public DSPCap
{
public:
    struct Settings
    {
        Setting glide, rhythm, division, quantize, range, unipolar, sync, retrigger;
    };

    /** Each generator draws from its own sequence, seeded apart from every other one in the process. */
    RandomGenerator();

    /** `effectiveRate` is the engine's modulated rate for this slot (0..1); `stepCountDisplay`
        receives the number of steps of the current cycle for the editor. */
    void bind (const Settings& settingsToRead, const double& effectiveRate, std::atomic<int>& stepCountDisplay,
               const std::atomic<double>& wholeNoteIncrement) noexcept;
    void prepare (double newSampleRate) noexcept;

    /** A note-on with "Retrig" on: a new value at once and the cycle from its start. */
    void restart() noexcept;

    double process() override;

    double targetIncrement() const noexcept;

    TempoPhase phase;

    /** A 15-bit linear congruential generator, one per random generator. */
    class Source
    {
    public:
        explicit Source (std::uint32_t seed) noexcept : state (seed) {}

        /** 0 to 32767. */
        int nextInt() noexcept
        {
            state = state * 1103515245u + 12345u;
            return (int) ((state >> 16) & 0x7fffu);
        }

        /** 0 to 1, both included. */
        double next() noexcept { return nextInt() / 32767.0; }

    private:
        std::uint32_t state;
    };

private:
    Settings settings {};
    const double* rate = nullptr;
    std::atomic<int>* stepCountCell = nullptr;
    const std::atomic<double>* wholeNotePhaseIncrement = nullptr;
    Source random;
    double rateFactor = 1.0;
    double sampleRate = 44100.0;
    GlideCoefficient glideCache;
    double phaseCopy = -1.0;
    double subStepPhase = 1.0;
    int stepCount = 1;
    bool restartPending = false;
    double target = 0.0;
    double output = 0.0;
};
