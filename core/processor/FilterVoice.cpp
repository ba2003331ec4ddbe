/*
 * Renders the effect one host-rate sample at a time, in place in the host's buffer. A block is
 * bracketed by beginBlock, which latches parameters into smoother targets and flags, and endBlock,
 * which publishes the values of the last sample for display; in between, renderSample carries each
 * sample from input to output. Changes that would click are spread over samples by two separate
 * state machines, one for routing and one for clearing tails, each with a gain of its own that
 * scales the processed signal but not the bypass signal. The slots and the modulation engine hold
 * raw pointers into this object's buffers, so wiring must precede rendering and the buffers must
 * stay where they are.
 */
#include "core/processor/FilterVoice.h"

#include "dsp/catalogue/FilterCatalogue.h"
#include "dsp/engine/ModulationAmount.h"
#include "dsp/modulators/MetaKnobQuantize.h"

#include <cmath>

namespace
{
constexpr auto relaxed = std::memory_order_relaxed;

// These are ramp speeds in gain per second, and dividing by the sample rate gives the step per
// sample. At 48000 Hz the fade step is 1/1440, so a full fade takes 1440 samples.
constexpr double fadePerSecond = 33.333333333333336; // 30 ms
constexpr double powerPerSecond = 20.0;              // 50 ms

/** The level law of Main Out: 0.75 gives unity, 1 gives +18 dB. */
constexpr double levelGain (double x) noexcept
{
    // The argument must not exceed 1, because the denominator reaches zero near 1.06; renderSample
    // clamps before calling. For x = 0.5 this gives 2 / 7, about -10.9 dB.
    const auto square = 8.0 * x * x;
    return square / (9.0 - square);
}

/** A smooth saturation that reaches 1 with zero slope at 7/6. */
double softClip (double x) noexcept
{
    // The polynomial turns back down beyond 7/6, so the clamp has to come first. At the limit the
    // seventh-power term equals y / 7, which leaves 6/7 of 7/6, that is 1. An input of 1.0 gives
    // about 0.943.
    const auto y = std::clamp (x, -1.16666666666, 1.16666666666);
    const auto y2 = y * y;
    return y - 0.05665279428 * y2 * y2 * y2 * y;
}

double clip (double x, int style) noexcept
{
    // Style 1 cuts hard at full scale and style 2 bends into it; 0 and all other values pass the
    // signal unlimited.
    switch (style)
    {
        case 1: return std::clamp (x, -1.0, 1.0);
        case 2: return softClip (x);
        default: return x;
    }
}

double finiteOrZero (float x) noexcept
{
    // A NaN or infinity let into recursive filters would stay in their state, so such a sample is
    // replaced by silence at the door.
    return std::isfinite (x) ? (double) x : 0.0;
}

/** The oversampling factor for a CPU quality at a sample rate; qualities outside 0 to 2 act as 1. */
int factorFor (int quality, double sampleRate) noexcept
{
    // Rows are qualities and columns are rate bands. Quality 2 gives 8 at 48000 Hz, 4 at 96000 and
    // 2 at 192000, which is 384 kHz inside each time.
    static constexpr int table[3][3] { { 2, 1, 1 }, { 4, 2, 1 }, { 8, 4, 2 } };
    const auto row = (quality >= 0 && quality <= 2) ? quality : 1;
    const auto column = sampleRate < 50000.0 ? 0 : (sampleRate < 100000.0 ? 1 : 2);
    return table[row][column];
}
} // namespace

//==============================================================================
FilterVoice::FilterVoice (Params& p) : params (p)
{
    antiAliasing = std::make_unique<AntiAliasing>();

    for (int k = 0; k < slotCount; ++k)
    {
        // The pools are declared before the slots and so are destroyed after them, which keeps the
        // slots' raw pool pointers valid for the whole life of a slot.
        pools[(size_t) k] = std::make_unique<DelayMemoryPool>();
        slots[(size_t) k] = std::make_unique<FilterDSPContainer> (k, params);
    }

    for (int k = 0; k < slotCount; ++k)
    {
        auto& slot = *slots[(size_t) k];
        // This wiring is provisional: it gives each slot valid buffers to read and write until the
        // first rewire connects the chosen routing.
        slot.setInputs (inputBuffer.data(), silence.data());
        slot.setOutput (slotOutputs[(size_t) k].data());
        slot.setModulation (modulationSignals.outputs.data(), modulationSignals.flags.data());
        slot.setDelayPool (pools[(size_t) k].get());
        pools[(size_t) k]->resize (44100.0, 4, 52);
        // No slot is summed into the mix until rewire has set these from a real routing.
        passes[(size_t) k] = summed[(size_t) k] = false;
        applyFilterType (k);
    }

    // The stored rate must already be above zero here, since the steps divide by it; prepare
    // computes them again from the host's rate.
    const auto initialRate = params.timing.sampleRate.load (relaxed);
    powerValue = 1.0;
    powerStep = powerPerSecond / initialRate;
    routingStep = tailStep = fadePerSecond / initialRate;

    auto& signals = modulationSignals;
    modulation = std::make_unique<ModulationSlotsX4> (params);
    ModulationSlotsX4::Wiring wiring;
    // The engine gets addresses rather than values, so renderSample only has to store the current
    // sample in these fields before it calls process.
    wiring.audio = { &signals.inputLeft,      &signals.inputRight, &signals.sideChainLeft,
                     &signals.sideChainRight, &signals.outputLeft, &signals.outputRight };
    wiring.outputs = signals.outputs.data();
    wiring.flags = signals.flags.data();
    wiring.sendLeft = &signals.sendLeft;
    wiring.sendRight = &signals.sendRight;
    modulation->setWiring (wiring);
    modulation->bindParameters();

    auto& live = params.voiceLive;
    meters[0].setTargets (&live.output[0].level, &live.output[0].clipped);
    meters[1].setTargets (&live.output[1].level, &live.output[1].clipped);
    meters[2].setTargets (&live.sideChain[0].level, &live.sideChain[0].clipped);
    meters[3].setTargets (&live.sideChain[1].level, &live.sideChain[1].clipped);
}

FilterVoice::~FilterVoice() = default;

//==============================================================================
void FilterVoice::prepare (double newSampleRate)
{
    sampleRate = newSampleRate;
    routingStep = tailStep = fadePerSecond / sampleRate;
    powerStep = powerPerSecond / sampleRate;

    modulation->prepare (sampleRate);

    // The slots get the factor that stands now. Clearing appliedQuality below makes
    // updateOversampling choose it again at the end of the next rendered sample and prepare the
    // slots once more.
    for (auto& slot : slots)
        slot->prepare (sampleRate, factor);

    const auto length = (int) (0.05 * sampleRate);
    for (auto* smoother : { &wetSmoother, &mainOutSmoother })
    {
        // Jumping first ends a ramp that was begun under the old length. The new length is 50 ms,
        // or 2400 samples at 48000 Hz.
        smoother->jumpToTarget();
        smoother->setLength (length);
    }
    for (auto* amounts : { &mainOutAmounts, &wetAmounts })
        for (auto& amount : *amounts)
            for (auto& smoother : amount.smoother)
            {
                smoother.jumpToTarget();
                smoother.setLength (length);
            }

    const auto blockSize = std::max (1, params.timing.maxBlockSize.load (relaxed));
    for (auto& meter : meters)
        meter.setUpdateRate (sampleRate / (double) blockSize);

    for (auto& ring : dryRing)
        ring.fill (0.0);
    dryPosition = 0;

    // The factor depends on the rate as well as on the quality, so it is chosen afresh.
    appliedQuality = -1;
}

bool FilterVoice::applyFilterType (int slot)
{
    auto& slotParameters = params.filter[(size_t) slot];
    // Adding a half before floor rounds to the nearest type, so 2.9999 selects 3 rather than 2.
    const auto type = (int) std::floor (slotParameters.selectedFilter->plain() + 0.5);
    slots[(size_t) slot]->requestType (type);

    // At once and by pointer into the catalogue, so that a restore that sets the resonance right after
    // the type keeps a resonance above 1.0, and so that this may run on the audio thread.
    const auto& entry = params.catalogue().entryForType (type);
    auto* resonance = slotParameters.resonance;
    slots[(size_t) slot]->setResonanceMaximum (entry.selfResonating ? resonance->getRange().end : 1.0);

    const auto sliders = slotParameters.sliders();
    for (size_t i = 0; i < sliders.size(); ++i)
        sliders[i]->setSliderRange (entry.sliders[i]);

    resonance->setSelfResonating (entry.selfResonating);
    // Entries are compared by address, so two types that share one entry count as unchanged. The
    // first call for a slot finds null and returns true.
    return shownEntries[(size_t) slot].exchange (&entry, relaxed) != &entry;
}

void FilterVoice::pitchDetectorRangeChanged()
{
    modulation->requestPitchDetectorRange ((int) params.pitchDetector.range->plain());
}

//==============================================================================
void FilterVoice::renderNextBlock (juce::AudioBuffer<float>& buffer, int startSample, int numSamples)
{
    const auto& live = params.voiceLive;
    const auto inputChannels = live.mainInputChannels.load (relaxed);
    const auto sideChainChannels = live.sideChainChannels.load (relaxed);
    const auto outputChannels = live.mainOutputChannels.load (relaxed);

    // The synthesiser may hand over one buffer in several pieces. With 512 samples split at 100,
    // the piece from 0 begins the block and the piece that reaches 512 ends it, so per-block work
    // happens once.
    if (startSample == 0)
        beginBlock();

    auto* const* data = buffer.getArrayOfWritePointers();
    const auto available = buffer.getNumChannels();

    // Channel map: 0 left input; then right input, side chain left and right.
    std::array<const float*, 4> in {};
    // A channel the buffer lacks becomes a null pointer, which renderSample reads as silence.
    auto channel = [data, available] (int index) -> const float* { return index < available ? data[index] : nullptr; };
    const auto sideChainMono = sideChainChannels == 1;
    // Channel 0 must exist. A mono input feeds both sides and the side chain follows at channel 1;
    // otherwise the side chain starts at channel 2. A stereo input with a mono side chain
    // therefore maps to 0, 1, 2, 2.
    in[0] = data[0];
    if (inputChannels == 1)
    {
        in[1] = data[0];
        in[2] = channel (1);
        in[3] = channel (sideChainMono ? 1 : 2);
    }
    else
    {
        in[1] = available > 1 ? data[1] : data[0];
        in[2] = channel (2);
        in[3] = channel (sideChainMono ? 2 : 3);
    }

    const auto stereo = outputChannels == 2 && available > 1;
    for (int i = startSample; i < startSample + numSamples; ++i)
        renderSample (data, in, i, stereo);

    if (startSample + numSamples == buffer.getNumSamples())
        endBlock();
}

void FilterVoice::beginBlock()
{
    const auto& global = params.global;
    // Only the rise from low to high starts a clear, so a panic parameter that is held high does
    // not fade the sound again in each block.
    const auto panic = std::clamp (global.panic->plain(), 0.0, 1.0) > 0.5;
    if (panic && ! panicWasHigh)
        tailClear = TailClear::fadingOut;
    panicWasHigh = panic;

    for (auto& slot : slots)
        slot->beginBlock();

    modulation->beginBlock();
    for (int slot = 0; slot < ModulationSlotsX4::slotCount; ++slot)
        modulation->updateSlotType (slot);

    wetSmoother.setTarget (global.wet->plain());
    mainOutSmoother.setTarget (global.mainOut->plain());
    clippingStyle = (int) (global.clippingStyle->plain() + 0.5);

    for (auto& meter : meters)
        meter.blockPeak = 0.0;

    // A stereo mode takes effect at a block start; the amounts of a slot that is off keep their sign and side.
    for (int k = 0; k < 8; ++k)
        if (modulationSignals.flags[(size_t) k] >= 0)
            for (auto [amount, destination] : { std::pair { &mainOutAmounts[(size_t) k], GlobalDestination::mainOut },
                                                std::pair { &wetAmounts[(size_t) k], GlobalDestination::wet } })
            {
                // With a left amount of 0.3, linked mode moves left by +0.3 and right by -0.3,
                // unlinked mode gives the right channel its own amount, and the remaining case
                // moves both by +0.3.
                const auto mode = global.stereoMode (destination, k)->mode();
                amount->sign = { 1.0, mode == StereoMode::linked ? -1.0 : 1.0 };
                amount->side = { 0, mode == StereoMode::unlinked ? 1 : 0 };
            }

    for (int k = 0; k < 8; ++k)
        for (size_t c = 0; c < 2; ++c)
            for (auto [amount, destination] : { std::pair { &mainOutAmounts[(size_t) k], GlobalDestination::mainOut },
                                                std::pair { &wetAmounts[(size_t) k], GlobalDestination::wet } })
            {
                // Targets are set for all eight slots, those that are off included, from the sign
                // and side last latched above.
                const auto side = amount->side[c] == 0 ? Side::left : Side::right;
                const auto value = modulationAmountCurve (global.amount (destination, k, side)->plain());
                amount->smoother[c].setTarget (value * amount->sign[c]);
            }
}

void FilterVoice::endBlock()
{
    for (auto& slot : slots)
        slot->publishDisplayValues();

    modulation->publishDisplayValues();

    for (auto& meter : meters)
        meter.process();

    // These are the smoothed, modulated and clamped values that the last renderSample call left
    // behind, not the parameters themselves.
    auto& live = params.voiceLive;
    live.mainOut[0].store (liveMainOutLeft, relaxed);
    live.mainOut[1].store (liveMainOutRight, relaxed);
    live.wet[0].store (liveWetLeft, relaxed);
    live.wet[1].store (liveWetRight, relaxed);
    params.livePublished.store (true, relaxed);
}

void FilterVoice::publishRestingValues (Params& params) noexcept
{
    // The forms in which the slots and the voice publish: unmodulated, through the same limits.
    auto unit = [] (const KorParam* parameter) { return std::clamp (parameter->plain(), 0.0, 1.0); };
    auto bipolar = [] (double value) { return (std::clamp (value, -1.0, 1.0) + 1.0) * 0.5; };

    for (size_t slot = 0; slot < (size_t) slotCount; ++slot)
    {
        const auto& p = params.filter[slot];
        const auto type = (int) std::floor (p.selectedFilter->plain() + 0.5);
        const auto& entry = params.catalogue().entryForType (type);
        const auto resonanceLimit = entry.selfResonating ? p.resonance->getRange().end : 1.0;
        auto& live = params.filterLive[slot];

        for (int ch = 0; ch < 2; ++ch)
        {
            live.value (Destination::inputGain, ch).store (unit (p.filterIn), relaxed);
            // The two mappings cancel within the range: a cutoff of 0.75 becomes 0.5 and then 0.75
            // again. Slider D starts out bipolar, so its centre 0 is stored as 0.5, while pan
            // keeps its -1 to 1 form.
            live.value (Destination::cutoff, ch).store (bipolar (2.0 * (p.cutoff->plain() - 0.5)), relaxed);
            live.value (Destination::resonance, ch)
                .store (std::clamp (p.resonance->plain(), 0.0, resonanceLimit), relaxed);
            live.value (Destination::sliderA, ch).store (unit (p.sliderA), relaxed);
            live.value (Destination::sliderB, ch).store (unit (p.sliderB), relaxed);
            live.value (Destination::sliderC, ch).store (unit (p.sliderC), relaxed);
            live.value (Destination::sliderD, ch).store (bipolar (p.sliderD->plain()), relaxed);
            live.value (Destination::outputGain, ch).store (unit (p.filterOut), relaxed);
            live.value (Destination::pan, ch).store (std::clamp (p.pan->plain(), -1.0, 1.0), relaxed);
            live.value (Destination::wet, ch).store (unit (p.wet), relaxed);
        }
    }

    auto& voice = params.voiceLive;
    for (size_t c = 0; c < 2; ++c)
    {
        voice.mainOut[c].store (unit (params.global.mainOut), relaxed);
        voice.wet[c].store (unit (params.global.wet), relaxed);
    }

    // A running meta knob's output, once its glide has arrived.
    for (size_t m = 0; m < params.modSlot.size(); ++m)
    {
        const auto& slot = params.modSlot[m];
        if (slot.power->plain() > 0.5
            && std::lround (slot.selectedModulator->plain()) == (long) ModulatorKind::metaKnob)
            params.modulationLive[m].metaKnobOutput.store (
                MetaKnobQuantize::quantize (std::clamp (slot.metaKnob.knob->plain(), -1.0, 1.0),
                                            slot.metaKnob.quantize->plain()),
                relaxed);
    }
}

//==============================================================================
void FilterVoice::renderSample (float* const* out, const std::array<const float*, 4>& in, int i, bool stereo)
{
    // 1. Input, side chain and their meters.
    const auto inputLeft = finiteOrZero (in[0][i]);
    const auto inputRight = finiteOrZero (in[1][i]);
    const auto sideLeft = in[2] != nullptr ? finiteOrZero (in[2][i]) : 0.0;
    const auto sideRight = in[3] != nullptr ? finiteOrZero (in[3][i]) : 0.0;
    meters[2].addSample (sideLeft);
    meters[3].addSample (sideRight);

    // 2. The modulation slots.
    auto& signals = modulationSignals;
    signals.inputLeft = inputLeft;
    signals.inputRight = inputRight;
    signals.sideChainLeft = sideLeft;
    signals.sideChainRight = sideRight;
    modulation->process();

    // 3. Their outputs on Main Out and Wet.
    double mainOutLeft = 0.0, mainOutRight = 0.0, wetLeftSum = 0.0, wetRightSum = 0.0;
    for (size_t k = 0; k < 8; ++k)
    {
        const auto value = signals.outputs[k];
        params.modulationLive[k].output.store ((float) value, relaxed);

        // Skipping a slot also halts its amount ramps; they go on from where they stopped once its
        // flag is no longer negative.
        if (signals.flags[k] < 0)
            continue;

        auto& mainOut = mainOutAmounts[k];
        auto& wet = wetAmounts[k];
        mainOutLeft += value * mainOut.smoother[0].next();
        mainOutRight += value * mainOut.smoother[1].next();
        wetLeftSum += value * wet.smoother[0].next();
        wetRightSum += value * wet.smoother[1].next();
    }

    // 4. Wet.
    const auto w = wetSmoother.next();
    // The sum is limited after modulation: a Wet of 0.8 with a slot value of 0.5 and an amount of
    // 0.6 reaches 1.1 and is held at 1.0.
    const auto wetLeft = std::clamp (w + wetLeftSum, 0.0, 1.0);
    const auto wetRight = std::clamp (w + wetRightSum, 0.0, 1.0);

    // 5, 6. Into the oversampled domain, through the routing fade.
    const auto sendLeft = signals.sendLeft;
    const auto sendRight = stereo ? signals.sendRight : sendLeft;
    upsample (inputLeft * routingGain, (stereo ? inputRight : inputLeft) * routingGain, sendLeft, sendRight);

    // 7. The slots, in processing order. A slot writes only its own output, so the outputs that are heard
    // are summed after the last slot has run, in the same order.
    std::array<const SubSamples*, slotCount> heard {};
    auto heardCount = 0;
    for (const auto k : processingOrder)
    {
        // Each slot reads its inputs through the pointers set by rewire, so running them in
        // processing order lets a later slot hear an earlier one within the same sample.
        slots[(size_t) k]->step (passes[(size_t) k]);
        if (summed[(size_t) k])
            heard[(size_t) heardCount++] = &slotOutputs[(size_t) k];
    }

    // 8. Wet mix against the upsampled input. Until the routing is first wired the slots are not heard, and
    // neither is the dry share of the mix: the Wet ramp starts from 0, so a new instance stays silent.
    const auto dryShare = currentRouting < 0 ? 0.0 : 1.0;
    for (int j = 0; j < factor; ++j)
    {
        const auto l = (size_t) j, r = (size_t) (maxSubSamples + j);
        double sumLeft = 0.0, sumRight = 0.0;
        for (int n = 0; n < heardCount; ++n)
        {
            sumLeft += (*heard[(size_t) n])[l];
            sumRight += (*heard[(size_t) n])[r];
        }
        mixed[l] = dryShare * (1.0 - wetLeft) * dry[l] + wetLeft * sumLeft;
        mixed[r] = dryShare * (1.0 - wetRight) * dry[r] + wetRight * sumRight;
    }

    // 9. Back to the host rate.
    const auto down = downsample();
    const auto downLeft = down.left, downRight = down.right;

    // 10, 11. Main Out.
    const auto m = mainOutSmoother.next();
    const auto gainLeft = std::clamp (m + mainOutLeft, 0.0, 1.0);
    const auto gainRight = std::clamp (m + mainOutRight, 0.0, 1.0);
    liveMainOutLeft = gainLeft;
    liveMainOutRight = gainRight;
    liveWetLeft = wetLeft;
    liveWetRight = wetRight;
    // Stored after the modulation slots have run, so a modulator that listens to the output hears
    // the previous sample. The signal is taken before Main Out, clipping and power.
    signals.outputLeft = downLeft;
    signals.outputRight = downRight;

    // 12. Power.
    const auto on = std::clamp (params.global.power->plain(), 0.0, 1.0) > 0.5;
    // The switch moves a linear 50 ms ramp. Processing goes on while the power is off, so the
    // filters are already running when it returns.
    powerValue = std::clamp (powerValue + (on ? powerStep : -powerStep), 0.0, 1.0);

    // 13, 14.
    const auto outputGainLeft = levelGain (gainLeft);
    const auto outputGainRight = levelGain (gainRight);
    // These three run once the sample has been filtered and downsampled. A factor or wiring that
    // changed earlier would leave the buffers of this sample half in one layout and half in the
    // other.
    updateOversampling();
    updateRouting();
    runTailClear();

    // 15. Output, cross-faded by power with the input of 7 samples ago.
    const auto processedGain = routingGain * tailGain;
    // Reading before writing is what makes the delay: the value stored at position 0 is read again
    // when the position comes back to 0, 7 samples later. Written first, the ring would return the
    // current input.
    const auto dryLeft = dryRing[0][(size_t) dryPosition];
    const auto dryRight = dryRing[1][(size_t) dryPosition];
    dryRing[0][(size_t) dryPosition] = inputLeft;
    dryRing[1][(size_t) dryPosition] = inputRight;
    dryPosition = dryPosition == latencySamples - 1 ? 0 : dryPosition + 1;

    if (stereo)
    {
        // Clipping comes before the fades, so a routing or tail fade lowers the level without
        // changing how hard the clipper is driven.
        const auto yLeft = clip (outputGainLeft * downLeft, clippingStyle);
        const auto yRight = clip (outputGainRight * downRight, clippingStyle);
        const auto outLeft = dryLeft * (1.0 - powerValue) + yLeft * processedGain * powerValue;
        const auto outRight = dryRight * (1.0 - powerValue) + yRight * processedGain * powerValue;
        meters[0].addSample (outLeft);
        meters[1].addSample (outRight);
        // The input pointers may refer to this same memory, for example when a mono input's side
        // chain sits in the right output channel. All inputs of sample i must be read before these
        // stores.
        out[0][i] = (float) outLeft;
        out[1][i] = (float) outRight;
    }
    else
    {
        // Mono output averages the two processed channels and takes its level from the left Main
        // Out gain; both output meters get the same value.
        const auto y = clip ((downLeft + downRight) * outputGainLeft * 0.5, clippingStyle);
        const auto mono = (dryLeft + dryRight) * 0.5 * (1.0 - powerValue) + y * processedGain * powerValue;
        meters[0].addSample (mono);
        meters[1].addSample (mono);
        out[0][i] = (float) mono;
    }
}

//==============================================================================
void FilterVoice::updateOversampling()
{
    // Checked at each sample, so the usual case must cost no more than one load and one
    // comparison.
    const auto quality = params.cpuQuality.load (relaxed);
    if (quality == appliedQuality)
        return;

    appliedQuality = quality;
    factor = factorFor (quality, sampleRate);

    auto& timing = params.timing;
    const auto tempo = timing.tempo.load (relaxed);
    const auto twoOverRate = 2.0 / sampleRate;
    timing.oversamplingFactor.store (factor, relaxed);
    timing.inverseOversampling.store (1.0 / factor, relaxed);
    timing.oversampledRate.store (factor * sampleRate, relaxed);
    timing.twoOverSampleRate.store (twoOverRate, relaxed);
    // The phase travels 2 per whole note. At 120 beats per minute and 48000 Hz a whole note lasts
    // 96000 samples, and the increment is 2 / 48000 * 0.5, about 0.0000208.
    timing.wholeNotePhaseIncrement.store (twoOverRate * (tempo / 240.0), relaxed);
    timing.samplesPerTwoBeats.store (sampleRate * 120.0 / tempo, relaxed);

    for (auto& slot : slots)
        slot->prepare (sampleRate, factor);
}

void FilterVoice::updatePassFlags()
{
    const auto u = processingOrder[0], v = processingOrder[1], w = processingOrder[2];
    // The routing thinks in positions while the flags are kept per slot. With the order 2, 0, 1
    // the first flag goes to slot 2.
    auto off = [this] (int slot) { return params.filter[(size_t) slot].power->plain() <= 0.5; };
    const auto flags =
        FilterRouting::passFlags (FilterRouting::routingFromIndex (currentRouting), { off (u), off (v), off (w) });
    passes[(size_t) u] = flags[0];
    passes[(size_t) v] = flags[1];
    passes[(size_t) w] = flags[2];
}

void FilterVoice::rewire()
{
    // Old sub-samples are wiped so that nothing from the previous routing reaches a newly
    // connected input.
    for (auto& buffer : slotOutputs)
        buffer.fill (0.0);
    silence.fill (0.0);

    // The order must be stored before the sources are resolved, because first and second mean the
    // outputs of the slots at those positions.
    processingOrder = FilterRouting::slotsOfOrder (currentOrder);
    const auto positions = FilterRouting::wiring (FilterRouting::routingFromIndex (currentRouting));

    auto source = [this] (FilterRouting::Source s) -> const double*
    {
        switch (s)
        {
            case FilterRouting::Source::input: return inputBuffer.data();
            case FilterRouting::Source::first: return slotOutputs[(size_t) processingOrder[0]].data();
            case FilterRouting::Source::second: return slotOutputs[(size_t) processingOrder[1]].data();
            case FilterRouting::Source::silence:
            default: return silence.data();
        }
    };

    summed.fill (false);
    for (size_t position = 0; position < 3; ++position)
    {
        const auto k = (size_t) processingOrder[position];
        auto& slot = *slots[k];
        slot.setModulation (modulationSignals.outputs.data(), modulationSignals.flags.data());
        slot.setOutput (slotOutputs[k].data());
        slot.setInputs (source (positions[position].a), source (positions[position].b));
        summed[k] = positions[position].heard;
    }
}

// Moves by at most one state per sample. A new routing or order is noticed only when idle, but the
// rewiring state takes the values current at that moment, so a change made during the fade-out is
// included.
void FilterVoice::updateRouting()
{
    const auto routing = (int) (params.global.filterRouting->plain() + 0.5);
    const auto order = (int) params.global.filterOrder->plain();

    switch (routingState)
    {
        case RoutingState::idle:
            updatePassFlags();
            if (order != currentOrder || routing != currentRouting)
                routingState = RoutingState::fadingOut;
            break;

        case RoutingState::fadingOut:
            routingGain -= routingStep;
            // Repeated steps seldom land exactly on zero, so the gain is pinned there before
            // anything is rewired. The same gain also scales the input, which lets the filters run
            // quiet during the fade.
            if (routingGain <= 0.0)
            {
                routingGain = 0.0;
                routingState = RoutingState::rewiring;
            }
            break;

        case RoutingState::rewiring:
            routingGain = 0.0;
            currentOrder = order;
            currentRouting = routing;
            rewire();
            updatePassFlags();
            routingState = RoutingState::waitingForBuilds;
            break;

        case RoutingState::waitingForBuilds:
            // The gain stays at zero until no slot is changing its filter, so a build that takes
            // many blocks simply lengthens the silence.
            if (std::none_of (slots.begin(), slots.end(), [] (const auto& slot) { return slot->isChangingFilter(); }))
                routingState = RoutingState::fadingIn;
            break;

        case RoutingState::fadingIn:
            routingGain += routingStep;
            if (routingGain >= 1.0)
            {
                routingGain = 1.0;
                routingState = RoutingState::idle;
            }
            break;

        case RoutingState::startingUp:
            // At 0.3 of the normal step this rise takes 100 ms. The stored routing and order are
            // still -1 afterwards, so idle then finds a difference and goes through the fade-out
            // to the first real wiring.
            routingGain += 0.3 * routingStep;
            if (routingGain >= 1.0)
            {
                routingGain = 1.0;
                routingState = RoutingState::idle;
            }
            break;
    }
}

void FilterVoice::runTailClear()
{
    // This runs independently of the routing fade, and the two gains are multiplied at the output.
    // A new request during the fade-in lowers the gain from where it stands, without a jump.
    switch (tailClear)
    {
        case TailClear::idle: break;

        case TailClear::fadingOut:
            tailGain -= tailStep;
            if (tailGain <= 0.0)
            {
                tailGain = 0.0;
                tailClear = TailClear::clearing;
            }
            break;

        case TailClear::clearing:
            // State is dropped only here, with the processed output at zero gain, because emptying
            // filters and delays while they are heard would cut the sound off abruptly.
            for (auto& slot : slots)
                slot->reset();
            antiAliasing->inputUp.reset();
            antiAliasing->sendUp.reset();
            antiAliasing->down.reset();
            for (auto& meter : meters)
                meter.blockPeak = 0.0;
            for (auto& ring : dryRing)
                ring.fill (0.0);
            dryPosition = 0;
            tailClear = TailClear::fadingIn;
            break;

        case TailClear::fadingIn:
            tailGain += tailStep;
            if (tailGain >= 1.0)
            {
                tailGain = 1.0;
                tailClear = TailClear::idle;
            }
            break;
    }
}

//==============================================================================
void FilterVoice::upsample (double inputLeft, double inputRight, double sendLeft, double sendRight)
{
    constexpr auto r = (size_t) maxSubSamples;

    if (factor == 1)
    {
        // Left sub-samples start at index 0 and right ones at maxSubSamples whatever the factor,
        // so at factor 1 only those two places are used. The dry copy leaves out the send, which
        // is thus heard only through the slots.
        dry[0] = inputLeft;
        dry[r] = inputRight;
        inputBuffer[0] = inputLeft + 0.5 * sendLeft;
        inputBuffer[r] = inputRight + 0.5 * sendRight;
        return;
    }

    // The send's cascade rests while no oscillator sends, at next to no cost.
    antiAliasing->inputUp.upsample (factor, inputLeft, inputRight, dry.data(), dry.data() + r);
    antiAliasing->sendUp.upsample (factor, 0.5 * sendLeft, 0.5 * sendRight, send.data(), send.data() + r);

    for (size_t j = 0; j < (size_t) factor; ++j)
    {
        inputBuffer[j] = dry[j] + send[j];
        inputBuffer[r + j] = dry[r + j] + send[r + j];
    }
}

StereoSample FilterVoice::downsample()
{
    // Reads the first factor sub-samples of each half of the mix, the same ones that the mixing
    // loop has just filled.
    return antiAliasing->down.downsample (factor, mixed.data(), mixed.data() + maxSubSamples);
}
