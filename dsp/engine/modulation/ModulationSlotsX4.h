#pragma once

#include "core/midi/MidiNoteTracker.h"
#include "dsp/blocks/AudioMeter.h"
#include "dsp/engine/LinearSmoother.h"
#include "dsp/modulators/EnvelopeFollowerAR.h"
#include "dsp/modulators/MetaKnobQuantize.h"
#include "dsp/modulators/MidiCvControl.h"
#include "dsp/modulators/MorphingClassicOsc.h"
#include "dsp/modulators/PitchDetectionMod.h"
#include "dsp/modulators/RandomGenerator.h"
#include "dsp/modulators/ShapeSequencerSmooth.h"
#include "dsp/modulators/VelocityADSR.h"

#include <array>
#include <cmath>

class Params;

/** The modulator kinds, as "Selected Modulator" numbers them; a slot whose power is off is `off`. */
enum class ModulatorKind
{
    off = -1,
    metaKnob = 0,
    follower = 1,
    envelope = 2,
    midiCv = 3,
    sequencer = 4,
    random = 5,
    oscillator = 6,
    pitchDetector = 7
};

/** Runs the eight modulation slots. Each slot that is on runs one of its modulators once per base-rate
    sample; the slots then scale each other's values through the cross-modulation matrix and move the
    rate, pitch, shape, phase, send and pan settings of each other's modulators. The eight values drive
    the filter slots; oscillators also send audio into the voice.

    The engine holds one modulator of each kind for every slot (one pitch detector for all), so that
    switching a slot's kind allocates nothing and keeps the other kinds' state. It also hears the note
    tracker's events and keeps the MIDI state that the modulators read.

    Calling order, all on the audio thread: once per block `beginBlock`, then `updateSlotType` for
    slots 0 to 7; per base-rate sample write the inputs, then `process`; after the host block's last
    sample `publishDisplayValues`. */
class ModulationSlotsX4 : public DSPCap, public MidiMonoPolyListener
{
public:
    static constexpr int slotCount = 8;

    /** Where the engine reads its audio and writes its results; the voice owns the storage. */
    struct Wiring
    {
        /** Input and side chain of the current sample (finite), and the voice's previous output. */
        ModulatorAudioInputs audio;
        double* outputs = nullptr;  ///< 8 slot values, after cross-modulation
        int* flags = nullptr;       ///< 8 slot kinds: -1 off, else 0 to 7
        double* sendLeft = nullptr; ///< the oscillators' audio, before the voice's factor 0.5
        double* sendRight = nullptr;
    };

    /** Registers with the note tracker in `params`, which must exist. */
    explicit ModulationSlotsX4 (Params& params);
    ~ModulationSlotsX4() override;

    /** Once, after `setWiring`: gives every modulator its parameters and state. */
    void setWiring (const Wiring& wiring) noexcept;
    void bindParameters();

    /** A new sample rate; waits for the oscillator's tables the first time (never call from the
        audio thread). */
    void prepare (double sampleRate);

    /** Block start: voice mode, tempo lock, amount targets, meters, pitch-detector range. */
    void beginBlock();
    /** Block start, per slot: takes a change of the slot's power or kind. */
    void updateSlotType (int slot);

    /** One base-rate sample: writes the eight outputs and the oscillator send; returns 0. */
    double process() override;

    /** End of the host block: the follower and pitch-detector meters. */
    void publishDisplayValues();

    /** "MG Pitch Detector Range" changed (any thread); the next block start applies it. */
    void requestPitchDetectorRange (int range) noexcept { pitchDetector.requestRange (range); }

    // MidiMonoPolyListener: one MIDI state for all slots; the voice index is ignored.
    void noteOn (int voice, int note, double velocity) override;
    void noteOff (int voice) override;
    void pitchWheelMoved (int value) override;
    void modWheelMoved (int value) override;
    void aftertouchChanged (int voice, int value) override;
    void channelPressureChanged (int value) override;
    void notesReset() override;

    const ModulatorMidiState& midiState() const noexcept { return midi; }
    ModulatorKind kindOf (int slot) const noexcept { return (ModulatorKind) wiring.flags[slot]; }

private:
    using Row = std::array<LinearSmoother, slotCount>;

    /** The amounts by which the other slots (index k) move one setting of this slot. */
    struct Bank
    {
        Row amounts;
        bool active = false; ///< some amount is not at rest at 0; refreshed at every retarget

        /** Some amount is on its way to a new target: every amount then advances sample by sample. At rest, an
            amount of 0 changes no product and no sum, so only the others are visited, in slot order. */
        bool ramping = false;
        int liveCount = 0;
        std::array<int, slotCount> live {};       ///< the slots whose amount rests away from 0
        std::array<double, slotCount> resting {}; ///< the amount at which each of them rests

        /** Notes whether any amount still ramps and, once none does, which of them rest away from 0. */
        void refresh() noexcept;
    };

    /** A slot's banks; each is read only while the slot runs the kind it belongs to, cross-modulation always. */
    enum BankIndex
    {
        crossModulation,
        metaKnobBank,
        sequencerRate,
        randomRate,
        oscillatorPitch,
        oscillatorPhase,
        oscillatorShape,
        oscillatorSend,
        oscillatorPan,
        bankCount
    };

    struct Slot
    {
        DSPCap* active = nullptr;

        MetaKnobQuantize metaKnob;
        EnvelopeFollowerAR follower;
        VelocityADSR envelope;
        MidiCvControl midiCv;
        ShapeSequencerSmooth sequencer;
        RandomGenerator random;
        MorphingClassicOsc oscillator;

        std::array<Bank, bankCount> banks;

        // Own base values, ramped without the amount curve.
        LinearSmoother knob, randomRateBase, coarse, phase, shape, send, panSend;
        /** The coarse tune last read and its pitch offset (in units of 5 octaves). */
        struct
        {
            double semitones = 0.0, offset = 0.0;
        } coarseInUse;

        // Results of the own-parameter modulation, read by the slot's modulator at the next sample.
        double knobValue = 0.0, knobModulation = 0.0;
        double rateModulation = 0.0;
        double effectiveRandomRate = 0.0;
        double pitchOffset = 0.0, sendLevel = 0.0, pan = 0.0, phaseShift = 0.0, shapePosition = 0.0;
    };

    void retargetBank (int slot, BankIndex bank);
    void rebuildCrossModulation() noexcept;
    void retargetOwnAmounts (int slot);
    double sumOfBank (Slot& slot, BankIndex bank);
    void lockToSongPosition (int slot, ModulatorKind kind, bool softly);
    double cyclesAtSongPosition (double increment) const noexcept;
    void publishNearestNote();
    double referenceFrequency() const noexcept;

    Params& params;
    Wiring wiring;

    // Where an engine that the voice has not wired yet reads and writes.
    std::array<int, slotCount> unwiredFlags {};
    std::array<double, slotCount> unwiredOutputs {};
    double unwiredSend = 0.0;
    const double unwiredSilence = 0.0;

    std::array<Slot, slotCount> slots;
    PitchDetectionMod pitchDetector;
    AudioMeter pitchDetectorMeter;

    /** The silent source of a switched-off slot. */
    struct Silence : DSPCap
    {
        double process() override { return 0.0; }
    } silence;

    ModulatorMidiState midi;
    double sampleRate = 44100.0;
    int lastVoiceMode = -1;
    /** The detector's last output and note 76's frequency, and the pitch value they give at this rate. */
    struct
    {
        double normalised = 0.0, reference = 0.0;
    } pitchInput;
    double pitchOctaves = std::log2 (1.0e-9);
    std::array<double, slotCount> values {};

    /** The resting cross-modulation amounts, `amount[k][j]` of slot k on slot j, and their magnitudes; 0 wherever
        slot j or k is off, j's bank is inactive or ramping, or k is j. A factor with an amount of 0 is exactly 1,
        so the slots are multiplied two at a time, each pair only through the sources that move it, in slot order. */
    struct CrossModulation
    {
        alignas (16) std::array<std::array<double, slotCount>, slotCount> amount {};
        alignas (16) std::array<std::array<double, slotCount>, slotCount> magnitude {};
        /** A slot k with some amount away from 0, and a bit for each pair of slots (0-1, 2-3, ...) that it moves. */
        struct Source
        {
            int slot = 0;
            unsigned pairs = 0;
        };
        std::array<Source, slotCount> sources {};
        int sourceCount = 0;
        bool stale = true;
    } cross;
    OscillatorWavetables::User wavetables;
};
