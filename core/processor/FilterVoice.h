#pragma once

#include "core/params/Params.h"
#include "core/processor/FilterRouting.h"
#include "core/processor/ModulationSignals.h"
#include "dsp/blocks/AudioMeter.h"
#include "dsp/blocks/delay/DelayMemoryPool.h"
#include "dsp/blocks/oversampling/OversamplingFilter.h"
#include "dsp/engine/FilterDSPContainer.h"
#include "dsp/engine/LinearSmoother.h"
#include "dsp/engine/modulation/ModulationSlotsX4.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <array>
#include <atomic>
#include <memory>

/** The engine of the effect: the synthesiser's one permanent voice.

    Per host-rate sample it reads input and side chain, runs the eight modulation slots, oversamples,
    runs the three filter slots in the chosen routing and order, mixes with the dry signal, applies the
    output level and clipping, and cross-fades by the power switch with the input delayed by the
    plug-in's latency of 7 samples.
*/
class FilterVoice : public juce::SynthesiserVoice
{
public:
    static constexpr int latencySamples = 7;
    static constexpr int slotCount = 3;
    static constexpr int maxSubSamples = FilterDSPContainer::maxSubSamples;

    explicit FilterVoice (Params&);
    ~FilterVoice() override;

    /** Host or message thread, under the synthesiser's lock. */
    void prepare (double sampleRate);

    /** Any thread: stores in the live values what a block of silence stores while nothing moves them, the
        slots' controls, the global wet and main out and running meta knobs' outputs as they stand, so that an
        editor shows its parameters until the first block publishes. */
    static void publishRestingValues (Params& params) noexcept;

    /** Any thread: re-reads slot `slot`'s filter type. The container builds it at its next block start;
        the slot's slider descriptors and resonance limit follow at once. True when the descriptors changed. */
    bool applyFilterType (int slot);

    /** Any thread, under the synthesiser's lock: fades the processed output out, clears every filter, delay
        and meter, and fades back in. */
    void clearTails() noexcept { tailClear = TailClear::fadingOut; }

    /** Asks the modulation engine to use the pitch detector range of its parameter at the next block. */
    void pitchDetectorRangeChanged();

    //==============================================================================
    bool canPlaySound (juce::SynthesiserSound*) override { return true; }
    bool isVoiceActive() const override { return false; }
    void startNote (int, float, juce::SynthesiserSound*, int) override {}
    void stopNote (float, bool) override {}
    void pitchWheelMoved (int) override {}
    void controllerMoved (int, int) override {}
    void aftertouchChanged (int) override {}
    void channelPressureChanged (int) override {}
    void renderNextBlock (juce::AudioBuffer<float>&, int startSample, int numSamples) override;
    using juce::SynthesiserVoice::renderNextBlock;

    const FilterDSPContainer& getSlot (int slot) const { return *slots[(size_t) slot]; }
    int getOversamplingFactor() const noexcept { return factor; }

private:
    enum class RoutingState
    {
        idle,
        fadingOut,
        rewiring,
        waitingForBuilds,
        fadingIn,
        startingUp
    };

    enum class TailClear
    {
        idle,
        fadingOut,
        clearing,
        fadingIn
    };

    /** 8 left then 8 right sub-samples. */
    using SubSamples = std::array<double, 2 * maxSubSamples>;

    void beginBlock();
    void endBlock();
    void renderSample (float* const* out, const std::array<const float*, 4>& in, int sample, bool stereo);
    void updateOversampling();
    void updateRouting();
    void rewire();
    void updatePassFlags();
    void runTailClear();
    void upsample (double inputLeft, double inputRight, double sendLeft, double sendRight);
    StereoSample downsample();

    Params& params;

    std::array<std::unique_ptr<DelayMemoryPool>, slotCount> pools;
    std::array<std::unique_ptr<FilterDSPContainer>, slotCount> slots;

    double sampleRate = 44100.0;
    int factor = 4;

    /** The anti-aliasing cascades: the input and the oscillator send on the way up, the mix on the way down.
        Each holds the cascades of all three factors. */
    struct AntiAliasing
    {
        StereoOversampler inputUp, sendUp, down;
    };
    std::unique_ptr<AntiAliasing> antiAliasing;

    ModulationSignals modulationSignals;
    std::unique_ptr<ModulationSlotsX4> modulation;

    double liveMainOutLeft = 0.0, liveMainOutRight = 0.0, liveWetLeft = 0.0, liveWetRight = 0.0;

    std::array<std::array<double, latencySamples>, 2> dryRing {};
    int dryPosition = 0;

    double powerStep = 20.0 / 44100.0, powerValue = 1.0;

    RoutingState routingState = RoutingState::startingUp;
    double routingGain = 0.0, routingStep = 33.333333333333336 / 44100.0;
    int currentRouting = -1, currentOrder = -1;
    std::array<int, slotCount> processingOrder { 0, 1, 2 };

    TailClear tailClear = TailClear::idle;
    double tailGain = 1.0, tailStep = 33.333333333333336 / 44100.0;

    int appliedQuality = -1;

    /** Per modulation slot: the smoothed amounts by which it moves Main Out and Wet, per channel. */
    struct GlobalAmount
    {
        std::array<LinearSmoother, 2> smoother;
        std::array<double, 2> sign { 1.0, 1.0 };
        std::array<int, 2> side { 0, 1 };
    };
    std::array<GlobalAmount, 8> mainOutAmounts, wetAmounts;

    SubSamples inputBuffer {}, dry {}, send {}, silence {}, mixed {};
    std::array<SubSamples, slotCount> slotOutputs {};
    std::array<bool, slotCount> passes {}, summed {};

    LinearSmoother wetSmoother, mainOutSmoother;
    int clippingStyle = 0;

    std::array<AudioMeter, 4> meters; // output left, right, side chain left, right
    bool panicWasHigh = false;

    /** The catalogue entry whose descriptors each slot's sliders show. */
    std::array<std::atomic<const void*>, slotCount> shownEntries {};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FilterVoice)
};
