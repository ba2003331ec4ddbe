#pragma once

#include "dsp/blocks/Exp2Gain.h"
#include "dsp/blocks/evil/EvilOnePoleStages.h"
#include "dsp/blocks/oversampling/OversamplingFilter.h"
#include "dsp/blocks/oversampling/StereoDouble.h"
#include "dsp/modulators/ModulatorInputs.h"
#include "dsp/modulators/OscillatorWavetables.h"

#include <cstdint>

/** Modulator kind 6: an oscillator, 8 times oversampled, that morphs through 256 wave shapes or plays
    filtered noise. It follows the note when "MIDI" is on, and can restart or play single cycles on
    note-ons. Its output is both a modulation value and audio that the engine sends into the voice. */
class MorphingClassicOsc : public DSPCap
{
public:
    struct Settings
    {
        Setting fine, partial, table, glide, midi, retrigger;
    };

    /** The engine's per-slot results that drive the oscillator. */
    struct Controls
    {
        const double* pitchOffset = nullptr; ///< in units of 5 octaves, -2..2
        const double* shape = nullptr;       ///< 0..1
        const double* phase = nullptr;       ///< 0..1, shifts the wave by -1..+1 cycles
    };

    /** The "Retrig" setting's modes. */
    enum class Retrigger
    {
        free,
        restartOnNote,
        oneCyclePerNote
    };

    static constexpr int oversampling = 8;

    MorphingClassicOsc();

    void bind (const Settings& settingsToRead, const Controls& engineControls,
               const ModulatorMidiState& midiState) noexcept;
    void prepare (double newSampleRate, const OscillatorWavetables* tablesToRead) noexcept;

    /** The pitch of a pitch offset of 0 with "MIDI" off (MIDI note 76 in equal temperament). */
    void setReferenceFrequency (double hz) noexcept;

    /** Full pitch-wheel bend up and down, in octaves. */
    void setWheelRanges (double upOctaves, double downOctaves) noexcept;

    /** When a slot selects the oscillator: silent one-shot, noise from its seed, pitch at its target. */
    void reset() noexcept;

    /** Sets the cycle position (0..1). */
    void setPhase (double cycles) noexcept { cyclePhase = cycles - std::floor (cycles); }

    /** The increment per sub-sample of the last sample, in half cycles: a cycle lasts 1 / (4 i) samples. */
    double incrementInUse() const noexcept { return increment; }

    double process() override;

private:
    double targetIncrementFor (double key) const noexcept;
    double readTables (double position, int level, int shapeBelow, double shapeFraction) const noexcept;
    /** The eight sub-samples at once: `out[i]` is `readTables (positions[i], ...)`, to the bit. */
    void readTables (const double* positions, double* out, int level, int shapeBelow,
                     double shapeFraction) const noexcept;
    double noiseSample (Retrigger mode, double shape);

    Settings settings {};
    Controls controls;
    const ModulatorMidiState* midi = nullptr;
    const OscillatorWavetables* tables = nullptr;

    double referenceHz = 659.2551138257398;
    double sampleRate = 44100.0;
    GlideCoefficient glideCache;
    Exp2Gain pitch; ///< 2^(5 x) times the increment of the reference pitch, limited to 1

    double wheel = 0.0, wheelUp = 1.0, wheelDown = 1.0;
    double wheelSmoothing = 1.0 / 2205.0;

    /** The 8 times cascade on the way down, run over the eight sub-samples section by section, two sections at
        a time (and resting while the oscillator is silent). */
    MonoOversamplingDecimator<oversampling> downsampler;

    double targetIncrement = 0.01, glidedIncrement = 0.01, increment = 0.01;
    /** The inputs of the last target worked out, and the target they give. */
    struct
    {
        double key = -1.0e300, offset = 0.0, fine = 0.0, gain = 0.0, increment = 0.0;
    } target;
    double mipThreshold1 = 0.125 * 0.01, mipThreshold2 = 0.125 * 0.1;

    double cyclePhase = 0.0;
    int previousGate = 0;
    bool noteOnEdge = false;
    bool oneShotRunning = false;
    int phaseOffset = 0; ///< in 1/720 cycles; seeds the noise

    std::int32_t noiseSeed = 2;
    double noiseInput = 0.0, noiseScratch = 0.0, noiseCutoff = 0.0, noiseResonance = 0.0;
    ZFSallenKey1PoleLPLinear noiseFilter;
};
