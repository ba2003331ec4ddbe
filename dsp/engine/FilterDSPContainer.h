#pragma once

#include "core/params/Params.h"
#include "dsp/blocks/AudioMeter.h"
#include "dsp/blocks/FilterBaseClass.h"
#include "dsp/blocks/delay/DelayMemoryPool.h"
#include "dsp/engine/LinearSmoother.h"

#include <juce_core/juce_core.h>

#include <array>
#include <atomic>
#include <limits>
#include <memory>

/** One filter slot: its left and right filter, the slot's levels, mid/side, wet/dry, polarity and pan,
    and the modulation of all of them by the eight modulation slots.

    The voice hands it 1 to 8 sub-samples per host-rate sample in two input buffers and takes them back
    from its output buffer; each buffer holds 8 left then 8 right sub-samples.

    A change of filter type is built on the slot's own builder thread and cross-faded in: 30 ms out,
    30 ms in. The audio thread only ever tries the build lock, so it never waits for a build. A build
    request carries type, rate, block size and factor; a result that no longer matches what the slot
    wants is built again, and filters that leave the slot die on the builder thread. The builder also
    makes the delay pool's memory when a request's rate and factor need another size; the audio thread
    exchanges it for the old memory, which goes back to the builder to be freed.
*/
class FilterDSPContainer : private juce::Thread
{
public:
    static constexpr int maxSubSamples = 8;
    static constexpr int modulationSlots = 8;

    /** Power of the slot, ramped by 20/fs per sample. */
    enum class Power
    {
        on,
        fadingOut,
        off,
        fadingIn
    };

    /** Where a change of filter is; only `idle` and `fadingIn` let the slot's values move. */
    enum class Swap
    {
        idle,
        building,
        fadingOut,
        swapping,
        resizingPool,
        reserving,
        fadingIn
    };

    FilterDSPContainer (int slotIndex, Params& params);
    ~FilterDSPContainer() override;

    //==============================================================================
    // Wiring, set by the voice

    void setInputs (const double* first, const double* second) noexcept
    {
        inputA = first;
        inputB = second;
    }
    void setOutput (double* buffer) noexcept { output = buffer; }
    void setModulation (const double* slotOutputs, const int* slotFlags) noexcept
    {
        modulationOutputs = slotOutputs;
        modulationFlags = slotFlags;
    }
    void setDelayPool (DelayMemoryPool* pool) noexcept { delayPool = pool; }

    /** Any thread: the type that the next block start builds, if it is not the current one. */
    void requestType (int type) noexcept { requestedType.store (type, std::memory_order_relaxed); }
    int getRequestedType() const noexcept { return requestedType.load (std::memory_order_relaxed); }
    int getCurrentType() const noexcept { return currentType; }

    /** Any thread: 1.2 while the slot's type self-resonates, else 1.0. */
    void setResonanceMaximum (double maximum) noexcept { resonanceMaximum.store (maximum, std::memory_order_relaxed); }

    //==============================================================================
    // Audio thread, or a host thread that holds the synthesiser's lock

    void prepare (double sampleRate, int globalFactor);
    void beginBlock();

    /** One host-rate sample through the slot, its power and pass ramps included. `passes` says whether a
        switched-off slot hands its input on in the current routing. */
    void step (bool passes);

    void processSample();
    void processBypassed();
    void publishDisplayValues();
    void reset();

    Swap getSwapState() const noexcept { return swap; }
    bool isChangingFilter() const noexcept { return swap != Swap::idle; }
    /** True once the slot runs a pair of the requested type, built for the current rate and factor. */
    bool isUpToDate() const noexcept
    {
        return swap == Swap::idle && ! forceRebuild && currentType == requestedType.load (std::memory_order_relaxed);
    }
    Power getPowerState() const noexcept { return power; }
    int getEffectiveFactor() const noexcept { return current.oversampling.effectiveFactor; }
    int getGlobalFactor() const noexcept { return current.oversampling.globalFactor; }

    /** What a filter reads of its channel. The filters hold pointers to these fields. */
    struct ChannelValues
    {
        double input = 0.0, output = 0.0;
        double cutoff = 0.2;         ///< normalised frequency, 1 = Nyquist of the rate the filter runs at
        double cutoffUnipolar = 0.2; ///< cutoff control plus modulation, not limited
        double cutoffBipolar = 0.2;  ///< 2 (unipolar - 0.5), not limited
        double resonance = 0.0;      ///< 0 to the resonance maximum
        double a = 0.0, b = 0.0, c = 0.0;
        double d = 0.0; ///< bipolar, -1 to 1
        double wet = 0.0;
        double inputGain = 0.0, outputGain = 0.0;
    };

    /** What the filters of a channel read now (0 left, 1 right). */
    const ChannelValues& getChannelValues (int channel) const noexcept { return channels[(size_t) channel]; }

    /** How a pair runs: the global factor, the factor it really runs at and whether it runs unoversampled. */
    struct Oversampling
    {
        int globalFactor = 4;
        int effectiveFactor = 4;
        double inverseEffectiveFactor = 0.25;
        bool baseRateOnly = false;

        void setGlobalFactor (int factor) noexcept
        {
            globalFactor = factor;
            effectiveFactor = baseRateOnly ? 1 : factor;
            inverseEffectiveFactor = 1.0 / (double) effectiveFactor;
        }
    };

    /** What the factory needs to build a pair, and what it gives back. */
    struct BuildRequest
    {
        int type = 63;
        double sampleRate = 44100.0;
        int blockSize = 128;
        int globalFactor = 4;

        bool operator== (const BuildRequest&) const = default;
    };

    struct FilterPair
    {
        std::unique_ptr<FilterBaseClass> left, right;
        /** How the container runs the sub-samples of both; the factory picks the runner of the pair's class. */
        PairRunner run = &runPairOneByOne;
        Oversampling oversampling;
        BuildRequest request;

        FilterPair();
        FilterPair (FilterPair&&) noexcept;
        FilterPair& operator= (FilterPair&&) noexcept;
        ~FilterPair();
    };

    /** What the current pair was built for. */
    const BuildRequest& getCurrentBuild() const noexcept { return current.request; }

    /** Builds the pair for a request; also the factory of the tests. Runs on the builder thread. */
    FilterPair createFilters (const BuildRequest& request);

private:
    static constexpr int destinationCount = ParamCounts::destinations;
    static constexpr size_t index (Destination d) noexcept { return (size_t) d; }

    static constexpr int left = 0, right = 1;

    void run() override;
    void bindParameters();
    void readStereoModes();
    void findLiveAmounts();
    void buildModulationRoutes();
    void updateSmoothingTargets();
    void advanceSwap();
    void showControls();
    BuildRequest wantedBuild() const noexcept;
    void postBuild (const BuildRequest&);
    void retire (FilterPair&&);
    /** A channel's values as the factory wires them; `cutoffForm` picks the cutoff an algorithm reads. */
    FilterWiring wiringOf (int channel, int cutoffForm) const noexcept;
    double noteFrequency76() const noexcept;

    //==============================================================================
    const int slot;
    Params& params;

    const double* inputA = nullptr;
    const double* inputB = nullptr;
    double* output = nullptr;
    const double* modulationOutputs = nullptr;
    const int* modulationFlags = nullptr;
    DelayMemoryPool* delayPool = nullptr;

    // The slot's parameters, read as plain values, and the stereo modes of its amounts (null for pan).
    FilterSlotParams& slotParameters;
    std::array<std::array<const KorParamStereoMod*, destinationCount>, modulationSlots> stereoModes {};

    FilterPair current;
    std::array<ChannelValues, 2> channels;

    double sampleRate = 44100.0, inverseSampleRate = 1.0 / 44100.0;
    int blockSize = 128;
    int currentType = 63;
    std::atomic<int> requestedType { 63 };
    std::atomic<double> resonanceMaximum { 1.0 };

    // Routing and power, driven through `step`.
    double passGain = 1.0, passStep = 20.0 / 44100.0;
    Power power = Power::off;
    double powerRamp = 0.0, powerStep = 20.0 / 44100.0;

    std::array<AudioMeter, 4> meters; // input left, input right, output left, output right

    // Smoothers of the slot's controls and of every modulation amount.
    struct Smoothers
    {
        LinearSmoother input, output, pan, cutoff, resonance, a, b, c, d, phase, wet;
    } smoothers;
    // Pan modulation is mono: it uses only the left smoother, sign and side.
    std::array<std::array<std::array<LinearSmoother, destinationCount>, 2>, modulationSlots> amountSmoothers;
    std::array<std::array<std::array<double, destinationCount>, 2>, modulationSlots> amountSign {};
    std::array<std::array<std::array<int, destinationCount>, 2>, modulationSlots> amountSide {};
    /** The amounts of each modulation slot that do not rest at 0: the pan amount and the other destinations. */
    struct LiveAmounts
    {
        bool pan = false;
        int count = 0;
        std::array<size_t, destinationCount> destinations {};
    };
    std::array<LiveAmounts, modulationSlots> liveAmounts {};

    /** The products that make up the modulation sums, grouped by destination, slots in order. They hold while
        the live amounts, the slots' flags and the stereo modes do: they are found again after each of those
        may have changed. */
    struct ModulationRoutes
    {
        struct Amount
        {
            int slot = 0;
            LinearSmoother* left = nullptr;
            LinearSmoother* right = nullptr;
            bool mono = false; ///< the right channel reads the left amount
        };
        struct Destination
        {
            size_t index = 0;
            int first = 0, count = 0;
        };

        std::array<Amount, modulationSlots> pan {};
        int panCount = 0;
        std::array<Amount, modulationSlots * destinationCount> amounts {};
        std::array<Destination, destinationCount> destinations {};
        int liveCount = 0; ///< destinations with at least one live amount
        bool modulated = false;
    };
    ModulationRoutes routes;
    bool routesStale = true;
    /** The modulation sums of the current sample, per channel and destination: 0 where no amount is live. */
    std::array<std::array<double, destinationCount>, 2> modulationSums {};

    /** The stereo modes as the block start found them. */
    std::array<std::array<StereoMode, destinationCount>, modulationSlots> blockStereoModes {};

    struct Display
    {
        double input = 0, cutoff = 0, resonance = 0, a = 0, b = 0, c = 0, d = 0, output = 0, pan = 0, wet = 0;
    };
    std::array<Display, 2> display;
    bool showsControls = false; ///< the last sample was bypassed: the display shows the plain controls
    double bypassedCutoff = 0.0;

    // What the builder thread shares: both threads touch these only while holding the build lock.
    juce::CriticalSection buildLock;
    BuildRequest request;
    bool requestPending = false;
    bool resultReady = false;
    FilterPair result;
    std::array<FilterPair, 2> retired;         ///< filters that left the slot, freed by the builder
    DelayMemoryPool::Memory resultPoolMemory;  ///< the pool's memory for `result`, empty when the size holds
    DelayMemoryPool::Memory retiredPoolMemory; ///< the pool's memory before the last swap, freed by the builder
    bool poolExchanged = false;                ///< the last swap gave the pool new memory

    // The audio thread's side of a change of filter.
    Swap swap = Swap::idle;
    double fade = 1.0, fadeStep = 33.333333333333336 / 44100.0;
    bool forceRebuild = false;
    bool lastPlaying = false;

    double midSideBlend = 0.0, midSideStep = 20.0 / 44100.0;

    /** What the slot's values were last computed from, while no modulation moved them; NaN forces a computation. */
    static constexpr size_t restingInputCount = 11;
    std::array<double, restingInputCount> lastInputs { std::numeric_limits<double>::quiet_NaN() };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FilterDSPContainer)
};
