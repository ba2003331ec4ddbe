#pragma once

#include "core/params/KorParam.h"
#include "core/params/KorParamControls.h"
#include "core/params/KorParamFilter.h"
#include "core/params/KorParamFilterAlgorithm.h"
#include "core/params/KorParamFrequencyWithTuning.h"
#include "core/params/KorParamMetaKnob.h"
#include "core/params/KorParamModulation.h"
#include "core/params/KorParamModulators.h"
#include "core/params/KorParamOscillator.h"
#include "core/params/KorParamRandom.h"
#include "core/params/KorParamSelector.h"
#include "core/params/KorParamSequencer.h"
#include "core/params/KorParamStereoMod.h"
#include "core/params/ModulationSlotColours.h"
#include "core/params/SynthMessenger.h"
#include "dsp/catalogue/FilterCatalogue.h"

#include <array>
#include <atomic>
#include <map>
#include <memory>
#include <vector>

class FilterCatalogue;
class KorParamUndo;
class MidiCCManager;
class MidiNoteTracker;
class Microtuning;

//==============================================================================
/** The channel of a stereo modulation amount. */
enum class Side
{
    left = 0,
    right = 1,
};

/** What a modulation slot can drive in a filter slot; also the kinds of a slot's live values. */
enum class Destination
{
    cutoff,
    resonance,
    sliderA,
    sliderB,
    sliderC,
    sliderD,
    inputGain,
    outputGain,
    pan,
    wet,
};

/** What a modulation slot can drive outside the filter slots. */
enum class GlobalDestination
{
    mainOut,
    wet,
};

namespace ParamCounts
{
constexpr int filterSlots = 3;
constexpr int modulationSlots = 8;
constexpr int destinations = 10;
constexpr int globalDestinations = 2;
constexpr int sides = 2;
constexpr int sliders = 4;
constexpr int sequencerSteps = 16;
constexpr int total = 1931;
} // namespace ParamCounts

//==============================================================================
/** The 246 parameters of one filter slot. */
struct FilterSlotParams
{
    KorParamOnOff* power = nullptr;
    KorParamFilterAlgorithm* selectedFilter = nullptr;
    KorParamFilterAmp18* filterIn = nullptr;
    KorParamFrequencyWithTuning* cutoff = nullptr;
    KorParamFilterRes* resonance = nullptr;
    KorParamFilter* sliderA = nullptr; ///< "F1  Type"
    KorParamFilter* sliderB = nullptr; ///< "F1  Poles"
    KorParamFilter* sliderC = nullptr; ///< "F1  Bandwidth"
    KorParamFilter* sliderD = nullptr; ///< "F1  Bipolar", -1 to 1
    KorParamFilterAmp18* filterOut = nullptr;
    KorParamOnOff* midSide = nullptr;
    KorParamPanning* pan = nullptr;
    KorParamPolarity* phase = nullptr;
    KorParamPercent* wet = nullptr;

    /** Sliders A to D, in the order of the catalogue's descriptors. */
    std::array<KorParamFilter*, ParamCounts::sliders> sliders() const { return { sliderA, sliderB, sliderC, sliderD }; }

    /** The amount with which a modulation slot (0 to 7) drives a destination on one side. */
    KorParam* amount (Destination destination, int modSlot, Side side) const
    {
        return amounts[(size_t) destination][(size_t) modSlot][(size_t) side];
    }

    /** The stereo mode of a destination's amount; null for pan, which has none. */
    KorParamStereoMod* stereoMode (Destination destination, int modSlot) const
    {
        return stereoModes[(size_t) destination][(size_t) modSlot];
    }

    using AmountPair = std::array<KorParam*, ParamCounts::sides>;
    std::array<std::array<AmountPair, ParamCounts::modulationSlots>, ParamCounts::destinations> amounts {};
    std::array<std::array<KorParamStereoMod*, ParamCounts::modulationSlots>, ParamCounts::destinations> stereoModes {};
};

/** The plug-in-wide controls, with the modulation of Main Out and Wet. */
struct GlobalParams
{
    KorParamSelector* filterRouting = nullptr; ///< 0 to 4
    KorParamSelector* filterOrder = nullptr;   ///< 0 to 5
    KorParamFilterAmp18* mainOut = nullptr;
    KorParamSelector* clippingStyle = nullptr; ///< 0 to 2
    KorParamPercent* wet = nullptr;
    KorParamOnOff* power = nullptr; ///< ".Power Btn"
    KorParamOnOff* voiceRetrig = nullptr;
    KorParamOnOff* voiceGlide = nullptr;
    KorParamWheel* wheelUp = nullptr;
    KorParamWheel* wheelDown = nullptr;
    KorParamPanic* panic = nullptr; ///< ".Panic"

    KorParam* amount (GlobalDestination destination, int modSlot, Side side) const
    {
        return amounts[(size_t) destination][(size_t) modSlot][(size_t) side];
    }

    KorParamStereoMod* stereoMode (GlobalDestination destination, int modSlot) const
    {
        return stereoModes[(size_t) destination][(size_t) modSlot];
    }

    using AmountPair = std::array<KorParam*, ParamCounts::sides>;
    std::array<std::array<AmountPair, ParamCounts::modulationSlots>, ParamCounts::globalDestinations> amounts {};
    std::array<std::array<KorParamStereoMod*, ParamCounts::modulationSlots>, ParamCounts::globalDestinations>
        stereoModes {};
};

/** The editor's own state, kept as parameters so that presets and the host state carry it. */
struct EditorParams
{
    KorParamSelector* selectedTab = nullptr;     ///< 0 to 2
    KorParamSelector* expandedModSlot = nullptr; ///< 0 to 7
};

/** The pitch detector, shared by all modulation slots. */
struct PitchDetectorParams
{
    KorParamPercent* glide = nullptr;
    KorParamPitchDetectorInput* input = nullptr;
    KorParamPitchDetectorRange* range = nullptr;
    KorParam* boost = nullptr; ///< 1 to 10
};

/** The 141 parameters of one modulation slot. A family indexed by another slot j is the amount with
    which slot j drives this one. */
struct ModulationSlotParams
{
    using PerSlot = std::array<KorParam*, ParamCounts::modulationSlots>;

    KorParamOnOff* power = nullptr;
    KorParamSelector* selectedModulator = nullptr; ///< the modulator kind, 0 to 7

    /** "Slot 1 Mod 2" is crossMod[1] of slot 0; null for the slot itself. */
    PerSlot crossMod {};

    struct MetaKnob
    {
        KorParamMetaKnob* knob = nullptr;
        KorParamMetaPolarity* polarity = nullptr;
        KorParamQuantize* quantize = nullptr;
        KorParamPercent* glide = nullptr;
        PerSlot mod {}; ///< "M1 Meta Knob Mod 1" to "Mod 8", the slot itself included
    } metaKnob;

    struct Follower
    {
        KorParamEnvTime* attack = nullptr;
        KorParamEnvTime* release = nullptr;
        KorParamFollowerThresh* threshold = nullptr;
        KorParamFollowerInput* input = nullptr;
    } follower;

    struct Envelope
    {
        KorParamEnvTime* attack = nullptr;
        KorParamEnvTime* decay = nullptr;
        KorParamPercent* sustain = nullptr;
        KorParamEnvTime* release = nullptr;
        KorParamPercent* velocitySensitivity = nullptr;
    } envelope;

    struct MidiCv
    {
        KorParamMidiSource* source = nullptr;
        KorParamPercent* glide = nullptr;
    } midi;

    struct Sequencer
    {
        KorParamShapeSequencer* pattern = nullptr;
        KorParamOnOff* sync = nullptr; ///< the tempo switch
        KorParamShapeSeqRate* rate = nullptr;
        KorParamSeqSwing* swing = nullptr;
        KorParamShapeSeqNSteps* length = nullptr;
        KorParamOnOff* unipolar = nullptr;
        KorParamShapeSeqShape* shape = nullptr;
        KorParamOnOff* retrig = nullptr;
        std::array<KorParamShapeSeqStep*, ParamCounts::sequencerSteps> steps {};
        PerSlot rateMod {};
    } sequencer;

    struct Oscillator
    {
        KorParamOscCoarse* coarse = nullptr;
        KorParamOscFine* fine = nullptr;
        KorParamSelector* partial = nullptr; ///< 0 to 31
        KorParamPhaseBiPolar* phase = nullptr;
        KorParamPercent* table = nullptr;
        KorParamPercent* shape = nullptr;
        KorParamPercent* formant = nullptr;
        KorParamPercent* glide = nullptr;
        KorParamSelector* retrigger = nullptr; ///< 0 to 2
        KorParamOnOff* midi = nullptr;
        KorParamPercent* send = nullptr;
        KorParamPanning* panSend = nullptr;
        PerSlot coarseMod {}, phaseMod {}, shapeMod {}, formantMod {}, sendMod {}, panSendMod {};
    } oscillator;

    struct Random
    {
        KorParamOnOff* retrig = nullptr;
        KorParamOnOff* sync = nullptr; ///< the tempo switch
        KorParamShapeSeqRate* rate = nullptr;
        KorParamPercent* glide = nullptr;
        KorParamRandomGenRhythm* rhythm = nullptr;
        KorParamRandomGenRhythmType* division = nullptr;
        KorParamRandomGenQuantize* quantize = nullptr;
        KorParamRandomGenRange* range = nullptr;
        KorParamOnOff* unipolar = nullptr;
        PerSlot rateMod {}; ///< plain `KorParam`s, -1 to 1
    } random;
};

//==============================================================================
/** A level meter's display value and clip light. The audio thread sets the clip flag; the editor
    clears it. */
struct MeterReading
{
    std::atomic<float> level { 0.0f };
    std::atomic<bool> clipped { false };
};

/** What a filter slot publishes once per block for the editor. */
struct FilterSlotLive
{
    /** The modulated value of a destination on one channel (0 left, 1 right). */
    std::atomic<double>& value (Destination kind, int channel) noexcept
    {
        return values[(size_t) kind][(size_t) channel];
    }
    const std::atomic<double>& value (Destination kind, int channel) const noexcept
    {
        return values[(size_t) kind][(size_t) channel];
    }

    std::array<std::array<std::atomic<double>, ParamCounts::sides>, ParamCounts::destinations> values {};
    std::array<MeterReading, 2> inputMeter, outputMeter; ///< left, right
};

/** What one modulation slot publishes. */
struct ModulationSlotLive
{
    std::atomic<float> output { 0.0f };            ///< the modulator's output, every sample
    std::atomic<double> metaKnobOutput { 0.0 };    ///< the meta knob's quantised, gliding value
    MeterReading follower;                         ///< the envelope follower's input level
    std::atomic<int> randomStepCount { 0 };        ///< random steps per cycle; 1 after construction
    std::atomic<float> sequencerPosition { 0.0f }; ///< for the editor's step display
    /** The 16 step values in plain units, mirrored by the step parameters for the sequencer. */
    std::array<std::atomic<double>, ParamCounts::sequencerSteps> sequencerSteps {};
};

/** The pitch detector's readings. */
struct PitchDetectorLive
{
    PitchDetectorLive() { meter.level.store (-0.5f, std::memory_order_relaxed); }

    MeterReading meter;
    std::atomic<float> detectedFrequency { 261.0f }; ///< Hz
    std::atomic<int> nearestNote { 60 };             ///< MIDI note
    std::atomic<int> nearestNoteCents { 0 };
    std::atomic<bool> gate { false };
};

/** The voice's meters and the modulated global values. */
struct VoiceLive
{
    std::array<MeterReading, 2> output;            ///< left, right
    std::array<MeterReading, 2> sideChain;         ///< left, right
    std::array<std::atomic<double>, 2> mainOut {}; ///< " Main Out" modulated, left and right
    std::array<std::atomic<double>, 2> wet {};     ///< " Wet" modulated and clamped to 0..1, left and right
    std::atomic<int> mainInputChannels { 4 }, mainOutputChannels { 2 }, sideChainChannels { 2 };
};

/** Sample rate, oversampling, tempo and transport. The processor and the voice write them once per block
    or on preparation; filters and modulators keep a pointer to this block and read the fields they need
    into locals. */
struct EngineTiming
{
    std::atomic<double> sampleRate { 44100.0 };
    std::atomic<int> oversamplingFactor { 1 };
    std::atomic<int> maxBlockSize { 128 };
    std::atomic<double> tempo { 120.0 }; ///< beats per minute
    std::atomic<bool> isPlaying { false }, playStarted { false }, playStopped { false }, positionJumped { false };
    std::atomic<double> wholeNotePosition { 0.0 };   ///< quarter-note position / 4
    std::atomic<double> quarterNotePosition { 0.0 }; ///< host position in quarter notes
    std::atomic<double> inverseOversampling { 1.0 };
    std::atomic<double> oversampledRate { 44100.0 };
    std::atomic<double> twoOverSampleRate { 2.0 / 44100.0 };
    std::atomic<double> wholeNotesPerSecond { 0.5 }; ///< tempo / 240
    /** twoOverSampleRate x wholeNotesPerSecond: the step of a phase that runs over 2 once per whole note. */
    std::atomic<double> wholeNotePhaseIncrement { 1.0 / 44100.0 };
    std::atomic<double> samplesPerTwoBeats { 44100.0 }; ///< sampleRate x 120 / tempo
};

//==============================================================================
/** What the parameter set hands to the parameters that call out of the parameter layer. */
struct ParameterServices
{
    SynthMessenger* synth = nullptr;        ///< for "Selected Filter" and "MG Pitch Detector Range"
    MidiCCManager* midiCCManager = nullptr; ///< for ".Panic"
    const Microtuning* tuning = nullptr;    ///< for the three cutoffs
    KorParamUndo* undo = nullptr;           ///< registered with every parameter when not null
};

/** The block that the engine and the editor share: every parameter by name, the engine's timing, the
    live values that the audio thread publishes, a few per-instance settings, the meta-knob names, the
    modulation-slot colours, the filter catalogue and the note tracker.

    Parameter values live inside the parameters (`KorParam::plain`). Every other field that crosses
    threads is a relaxed atomic, written by one party and read by the others. The texts are for the
    message thread only. */
class Params
{
public:
    Params();
    ~Params();

    /** Builds all 1,931 parameters and their 24 groups and hands the groups to the processor, whose
        flat list then holds them in host order; registers them with the undo recorder. The caller then
        hands `processor.getParameters()` to its preset manager. */
    void createParameters (juce::AudioProcessor& processor, const ParameterServices& services);

    // Parameters, by name.
    std::array<FilterSlotParams, ParamCounts::filterSlots> filter;
    GlobalParams global;
    EditorParams editor;
    std::array<ModulationSlotParams, ParamCounts::modulationSlots> modSlot;
    PitchDetectorParams pitchDetector;

    /** Every parameter in host order: a parameter's place here is its host index. */
    const std::vector<KorParam*>& inHostOrder() const noexcept { return hostOrder; }
    /** The parameter with this ID, or null; for the saved state and presets, not for the engine. */
    KorParam* findById (const juce::String& parameterId) const;

    // Live values, written by the audio thread.
    std::array<FilterSlotLive, ParamCounts::filterSlots> filterLive;
    std::array<ModulationSlotLive, ParamCounts::modulationSlots> modulationLive;
    PitchDetectorLive pitchDetectorLive;
    VoiceLive voiceLive;
    /** Raised by the first block that publishes the live values; until then they show the parameters. */
    std::atomic<bool> livePublished { false };

    EngineTiming timing;

    // Per-instance settings, from the preferences.
    std::atomic<bool> knobRotation { true };
    std::atomic<int> cpuQuality { 1 }; ///< 0 to 2

    /** The meta knobs' names (0 to 7). Any thread but the audio thread: a host may save or restore the state on
        a thread of its own while the editor reads them. */
    juce::String getMetaKnobName (int knob) const;
    void setMetaKnobName (int knob, const juce::String& name);

    // Editor data, message thread only.
    std::array<juce::String, ParamCounts::modulationSlots> modulationSlotNames; ///< the slots' short kind names
    ModulationSlotColours colours;

    /** The catalogue of filter types, built with the block. */
    const FilterCatalogue& catalogue() const noexcept { return *filterCatalogue; }

    /** Set by the synthesiser once it exists. */
    MidiNoteTracker* noteTracker = nullptr;

    /** Copies one filter slot's 246 parameters onto another (0 to 2), each as one gesture. */
    void copyFilter (int source, int destination);
    /** Copies one modulation slot's settings onto another (0 to 7), each as one gesture; the slots'
        filter and global amounts stay. */
    void copyModulationSlot (int source, int destination);
    /** Exchanges two modulation slots' settings, their filter amounts and stereo modes included. */
    void swapModulationSlots (int a, int b);

private:
    mutable juce::CriticalSection metaKnobNamesLock; // never held while another lock is taken
    std::array<juce::String, ParamCounts::modulationSlots> metaKnobNames;

    std::unique_ptr<FilterCatalogue> filterCatalogue;
    std::vector<KorParam*> hostOrder;
    std::map<juce::String, KorParam*> byId;

    JUCE_DECLARE_NON_COPYABLE (Params)
};
