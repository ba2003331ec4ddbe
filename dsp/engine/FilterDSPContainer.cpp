/*
 * Runs one filter slot sample by sample and exchanges its filter pair while audio runs.
 * beginBlock() reads modes and targets and starts or checks a build, step() runs the power state
 * machine and then processes or bypasses a sample, and publishDisplayValues() hands levels and
 * values to the shared parameters. A builder thread in run() creates and frees filters and pool
 * memory under buildLock. The processing side only tries that lock, so it does not wait for a
 * build. advanceSwap() fades the old pair out, moves the new one in and fades it up, one state per
 * sample.
 */
#include "dsp/engine/FilterDSPContainer.h"

#include "dsp/blocks/BlankFilter.h"
#include "dsp/blocks/delay/DelayMemoryPool.h"
#include "dsp/blocks/oversampling/StereoDouble.h"
#include "dsp/engine/CutoffExponentTable.h"
#include "dsp/engine/ModulationAmount.h"
#include "dsp/engine/NoteReference.h"

#include <algorithm>
#include <cmath>

namespace
{
/** The level law of a slot's input and output: 0.75 gives unity, 1 gives +18 dB, 0 silence. */
constexpr double levelGain (double x) noexcept
{
    // At 0.75 the square is 4.5 and 4.5 / 4.5 gives 1; at 1 it is 8 and 8 / 1 gives 8, about +18
    // dB. The divisor reaches 0 near x = 1.06, so callers must clamp x to 0 to 1 first.
    const auto square = 8.0 * x * x;
    return square / (9.0 - square);
}

// A full ramp from 0 to 1 at this rate takes 1/20 s, which is 50 ms.
constexpr double powerRampPerSecond = 20.0;
constexpr double fadePerSecond = 33.333333333333336; // 30 ms
constexpr int poolSeconds = 52;
constexpr int smallestPoolSeconds = 128;

constexpr auto relaxed = std::memory_order_relaxed;

/** The size of a slot's delay pool halves for the rate and factor of a build. */
std::size_t poolSizeFor (double sampleRate, int factor) noexcept
{
    // Factors 1 and 2 give 52 and 104, both below 128, so they share one size and a change between
    // them needs no new memory. Factor 4 gives 208 and takes the size for its own factor.
    return factor * poolSeconds < smallestPoolSeconds ? DelayMemoryPool::sizeFor (sampleRate, 1, smallestPoolSeconds)
                                                      : DelayMemoryPool::sizeFor (sampleRate, factor, poolSeconds);
}

/** The destinations whose right channel may read its own amount; pan is mono. */
constexpr std::array<Destination, 9> stereoDestinations {
    Destination::cutoff,  Destination::resonance, Destination::sliderA,    Destination::sliderB, Destination::sliderC,
    Destination::sliderD, Destination::inputGain, Destination::outputGain, Destination::wet
};
} // namespace

FilterDSPContainer::FilterPair::FilterPair() = default;
// A move leaves the source pair's pointers null, and retire() relies on that to recognise a free
// place.
FilterDSPContainer::FilterPair::FilterPair (FilterPair&&) noexcept = default;
FilterDSPContainer::FilterPair& FilterDSPContainer::FilterPair::operator= (FilterPair&&) noexcept = default;
FilterDSPContainer::FilterPair::~FilterPair() = default;

//==============================================================================
FilterDSPContainer::FilterDSPContainer (int slotIndex, Params& p)
    : juce::Thread ("Viravor Create"), slot (slotIndex), params (p), slotParameters (p.filter[(size_t) slotIndex])
{
    bindParameters();

    auto& live = params.filterLive[(size_t) slot];
    for (int c = 0; c < 2; ++c)
    {
        // Meters 0 and 1 are the left and right input, 2 and 3 the left and right output;
        // processSample() uses the same order for the peaks.
        meters[(size_t) c].setTargets (&live.inputMeter[(size_t) c].level, &live.inputMeter[(size_t) c].clipped);
        meters[(size_t) c + 2].setTargets (&live.outputMeter[(size_t) c].level, &live.outputMeter[(size_t) c].clipped);
    }

    // At first each channel reads the amount of its own side with a positive sign;
    // readStereoModes() changes only the right channel's entries.
    for (auto& row : amountSide)
        for (int c = 0; c < 2; ++c)
            row[(size_t) c].fill (c);
    for (auto& row : amountSide)
        row[right][index (Destination::pan)] = 0;

    for (auto& row : amountSign)
        for (auto& channel : row)
            channel.fill (1.0);

    // The first call fills the 4096 entries, so it is made here rather than in the first processed
    // sample.
    CutoffExponentTable::get();

    const auto initialRate = params.timing.sampleRate.load (relaxed);
    fadeStep = fadePerSecond / initialRate;
    powerStep = passStep = midSideStep = powerRampPerSecond / initialRate;

    for (int c = 0; c < 2; ++c)
    {
        // A blank pair stands in until the first build arrives, because the processing code calls
        // both filters without testing for null.
        auto blank = std::make_unique<BlankFilter>();
        blank->input = &channels[(size_t) c].input;
        blank->output = &channels[(size_t) c].output;
        (c == left ? current.left : current.right) = std::move (blank);
    }
    current.request.type = 63;
    // The run function is instantiated for one filter type, so it must change together with the
    // pair it drives.
    current.run = &runPair<BlankFilter>;

    prepare (44100.0, 4);
    // The thread starts last, since run() uses members that the lines above set up.
    startThread (juce::Thread::Priority::normal);
}

FilterDSPContainer::~FilterDSPContainer()
{
    // A build is short, so it is finished rather than killed: a killed build leaks what it built.
    signalThreadShouldExit();
    // The builder may be asleep in wait (-1) and has to be woken to see the exit flag; the timeout
    // of -1 then waits for as long as the build takes.
    notify();
    stopThread (-1);
}

//==============================================================================
void FilterDSPContainer::bindParameters()
{
    // The mode parameters are looked up once here, so that readStereoModes() only follows pointers
    // at each block.
    for (int m = 0; m < modulationSlots; ++m)
        for (const auto d : stereoDestinations)
            stereoModes[(size_t) m][index (d)] = slotParameters.stereoMode (d, m);
}

double FilterDSPContainer::noteFrequency76() const noexcept
{
    return referenceNoteFrequency (params.noteTracker);
}

//==============================================================================
void FilterDSPContainer::readStereoModes()
{
    // A mode takes effect at a block start. The amounts of a slot that is off keep the sign and side they had.
    for (size_t m = 0; m < modulationSlots; ++m)
        for (const auto d : stereoDestinations)
        {
            const auto i = index (d);
            const auto mode = stereoModes[m][i]->mode();
            blockStereoModes[m][i] = mode;
            if (modulationFlags[m] < 0)
                continue;
            // Takes effect through the targets set next. With a left amount of 0.3 and a right
            // amount of 0.1, the right channel gets -0.3 when linked, 0.1 when unlinked and 0.3
            // otherwise.
            amountSign[m][right][i] = mode == StereoMode::linked ? -1.0 : 1.0;
            amountSide[m][right][i] = mode == StereoMode::unlinked ? 1 : 0;
        }
}

void FilterDSPContainer::findLiveAmounts()
{
    // An amount at rest at 0 adds an exact 0 to a sum (modulation values are finite), so it is left out; a slot
    // whose amounts all rest leaves the values alone. Only a new target wakes an amount, and every new target
    // comes through updateSmoothingTargets, which calls this again.
    for (size_t m = 0; m < modulationSlots; ++m)
    {
        const auto& smoothersOfSlot = amountSmoothers[m];
        auto& live = liveAmounts[m];
        live.pan = ! smoothersOfSlot[left][index (Destination::pan)].restsAtZero();
        live.count = 0;
        for (const auto d : stereoDestinations)
        {
            const auto i = index (d);
            // One side away from zero is enough to make the destination live, because a route
            // carries both channels.
            if (! (smoothersOfSlot[left][i].restsAtZero() && smoothersOfSlot[right][i].restsAtZero()))
                live.destinations[(size_t) live.count++] = i;
        }
    }
    // The routes are rebuilt by the next processSample(), so several calls within a block cost one
    // rebuild.
    routesStale = true;
}

void FilterDSPContainer::buildModulationRoutes()
{
    // The slots that are on, and their amounts that do not rest, as they stand until the next target or block.
    routesStale = false;
    routes.panCount = 0;
    routes.liveCount = 0;
    auto amountCount = 0;

    for (int m = 0; m < modulationSlots; ++m)
        if (modulationFlags[m] >= 0 && liveAmounts[(size_t) m].pan)
            routes.pan[(size_t) routes.panCount++] = { m, &amountSmoothers[(size_t) m][left][index (Destination::pan)],
                                                       nullptr, false };

    for (const auto d : stereoDestinations)
    {
        const auto i = index (d);
        auto& destination = routes.destinations[(size_t) routes.liveCount];
        // The entry is written provisionally: liveCount moves on only if an amount was found, else
        // the next destination overwrites it. With two cutoff amounts, none for resonance and one
        // for slider A, the entries are cutoff (first 0, count 2) and slider A (first 2, count 1).
        destination = { i, amountCount, 0 };

        for (int m = 0; m < modulationSlots; ++m)
        {
            const auto& live = liveAmounts[(size_t) m];
            if (modulationFlags[m] < 0
                || std::find (live.destinations.begin(), live.destinations.begin() + live.count, i)
                       == live.destinations.begin() + live.count)
                continue;

            auto& smoothersOfSlot = amountSmoothers[(size_t) m];
            routes.amounts[(size_t) amountCount++] = { m, &smoothersOfSlot[left][i], &smoothersOfSlot[right][i],
                                                       blockStereoModes[(size_t) m][i] == StereoMode::mono };
            ++destination.count;
        }

        if (destination.count > 0)
            ++routes.liveCount;
    }

    routes.modulated = routes.panCount > 0 || routes.liveCount > 0;

    // Only live destinations are written per sample; the others stay at 0.
    for (auto& channel : modulationSums)
        channel.fill (0.0);
}

// Reads the parameters as they stand and gives them to the smoothers as targets. The amounts
// depend on amountSide and amountSign, so readStereoModes() has to run first for a new mode to
// count.
void FilterDSPContainer::updateSmoothingTargets()
{
    const auto& p = slotParameters;
    auto& s = smoothers;
    s.input.setTarget (p.filterIn->plain());
    s.output.setTarget (p.filterOut->plain());
    s.pan.setTarget (p.pan->plain());
    s.cutoff.setTarget (p.cutoff->plain());
    s.resonance.setTarget (p.resonance->plain());
    s.a.setTarget (p.sliderA->plain());
    s.b.setTarget (p.sliderB->plain());
    s.c.setTarget (p.sliderC->plain());
    s.d.setTarget (p.sliderD->plain());
    s.phase.setTarget (p.phase->plain());
    s.wet.setTarget (p.wet->plain());

    for (int m = 0; m < modulationSlots; ++m)
    {
        auto& smoothersOfSlot = amountSmoothers[(size_t) m];
        smoothersOfSlot[left][index (Destination::pan)].setTarget (
            modulationAmountCurve (p.amount (Destination::pan, m, Side::left)->plain()));

        for (size_t c = 0; c < 2; ++c)
            for (const auto d : stereoDestinations)
            {
                // The side picks which parameter the channel follows, so a right channel that is
                // not unlinked follows the left parameter.
                const auto side = amountSide[(size_t) m][c][index (d)] == 0 ? Side::left : Side::right;
                const auto amount = modulationAmountCurve (p.amount (d, m, side)->plain());
                smoothersOfSlot[c][index (d)].setTarget (amount * amountSign[(size_t) m][c][index (d)]);
            }
    }

    findLiveAmounts();
}

//==============================================================================
void FilterDSPContainer::prepare (double newSampleRate, int globalFactor)
{
    // Compared before the members are overwritten below; afterwards the difference would be lost.
    const auto changed = globalFactor != current.oversampling.globalFactor || newSampleRate != sampleRate;

    current.oversampling.setGlobalFactor (globalFactor);
    sampleRate = newSampleRate;
    inverseSampleRate = 1.0 / sampleRate;
    // At least 1, because the meter rate below divides by it.
    blockSize = std::max (1, params.timing.maxBlockSize.load (relaxed));

    // 50 ms in samples: 2205 at 44100 Hz. Glides under way end at their targets before the new
    // length is set.
    const auto length = (int) (0.05 * sampleRate);
    auto prepareSmoother = [length] (LinearSmoother& smoother)
    {
        smoother.jumpToTarget();
        smoother.setLength (length);
    };
    for (auto* smoother :
         { &smoothers.input, &smoothers.output, &smoothers.pan, &smoothers.cutoff, &smoothers.resonance, &smoothers.a,
           &smoothers.b, &smoothers.c, &smoothers.d, &smoothers.phase, &smoothers.wet })
        prepareSmoother (*smoother);
    for (auto& row : amountSmoothers)
        for (auto& channel : row)
            for (auto& smoother : channel)
                prepareSmoother (smoother);

    midSideStep = powerStep = passStep = powerRampPerSecond / sampleRate;
    fadeStep = fadePerSecond / sampleRate;

    // The meters are processed once per publishDisplayValues(), so their rate is in blocks: 48000
    // Hz with blocks of 480 gives 100 per second.
    for (auto& meter : meters)
        meter.setUpdateRate (sampleRate / (double) blockSize);

    if (changed)
    {
        // The same type is built again for the new rate and factor at the next block start.
        updateSmoothingTargets();
        forceRebuild = true;
    }
    else
    {
        // With rate and factor unchanged the present pair stays, and only learns the block size
        // again.
        for (auto* filter : { current.left.get(), current.right.get() })
            if (filter != nullptr)
                filter->prepare (sampleRate, blockSize, current.oversampling.effectiveFactor);
    }
}

//==============================================================================
FilterDSPContainer::BuildRequest FilterDSPContainer::wantedBuild() const noexcept
{
    // Uses the type already adopted, not the newest request. A type chosen during a build
    // therefore does not spoil the result: that pair is swapped in first, and the next idle block
    // starts a build for the newer type.
    return { currentType, sampleRate, blockSize, current.oversampling.globalFactor };
}

// Call with buildLock held, as run() reads both members under it. The caller notifies the thread
// after releasing the lock.
void FilterDSPContainer::postBuild (const BuildRequest& wanted)
{
    request = wanted;
    requestPending = true;
}

// Call with buildLock held. The pair is only moved here, and its filters are destroyed by the
// builder thread on its next round.
void FilterDSPContainer::retire (FilterPair&& pair)
{
    for (auto& place : retired)
        if (place.left == nullptr && place.right == nullptr)
        {
            place = std::move (pair);
            return;
        }

    jassertfalse; // the builder empties the places before each build, so two are always enough
}

void FilterDSPContainer::beginBlock()
{
    current.left->syncToTransport();
    current.right->syncToTransport();

    const auto playing = params.timing.isPlaying.load (relaxed);
    // Acts only on a change of the play state. On a start the pool is flipped before the filters
    // clear their delay memory; on a stop they clear without a flip.
    if (playing != lastPlaying)
    {
        if (playing)
        {
            updateSmoothingTargets();
            delayPool->flip();
        }
        current.left->clearDelayMemory (playing);
        current.right->clearDelayMemory (playing);
        lastPlaying = playing;
    }

    if (swap == Swap::building)
    {
        // The builder holds the lock for a whole build, so a failed try means it is still busy,
        // and the next block looks again. The old pair plays on meanwhile.
        if (buildLock.tryEnter())
        {
            if (resultReady)
            {
                resultReady = false;

                // Rate, factor or block size may have changed while the build ran. Only a result
                // that matches the present settings is faded in; another is retired and built
                // again.
                if (result.request == wantedBuild())
                {
                    swap = Swap::fadingOut;
                }
                else
                {
                    retire (std::move (result));
                    postBuild (wantedBuild());
                }
            }
            // Also true for a request the builder has not picked up yet, which is then notified
            // again. The notify comes after the lock is released, so that the woken thread can
            // take it.
            const auto rebuild = requestPending;
            buildLock.exit();

            if (rebuild)
                notify();
        }
    }
    else if (swap == Swap::idle && (currentType != requestedType.load (std::memory_order_relaxed) || forceRebuild))
    {
        // If the lock is taken nothing has changed yet, so the condition still holds and the next
        // block tries again.
        if (buildLock.tryEnter())
        {
            forceRebuild = false;
            currentType = requestedType.load (std::memory_order_relaxed);
            postBuild (wantedBuild());
            swap = Swap::building;
            buildLock.exit();
            notify();
        }
    }

    // The order matters: modes set the side and sign that the targets use.
    readStereoModes();
    updateSmoothingTargets();

    // Amounts of a slot that is off have no route and so are not advanced per sample. They jump to
    // their targets, and a slot switched on later starts from its present amounts instead of a
    // stale glide.
    for (size_t m = 0; m < modulationSlots; ++m)
        if (modulationFlags[m] == -1)
            for (auto& channel : amountSmoothers[m])
                for (auto& smoother : channel)
                    smoother.jumpToTarget();
    // Needed again because a jump can bring an amount to rest at 0, which changes the live lists.
    findLiveAmounts();

    for (auto& meter : meters)
        meter.blockPeak = 0.0;
}

//==============================================================================
void FilterDSPContainer::run()
{
    while (! threadShouldExit())
    {
        {
            // Held through freeing, building and allocating, so the processing side never sees a
            // half-made result.
            const juce::ScopedLock sl (buildLock);

            for (auto& place : retired)
                place = FilterPair();
            retiredPoolMemory = {};

            if (requestPending)
            {
                const auto wanted = request;
                requestPending = false;
                result = createFilters (wanted);

                // The pool's memory for another rate or factor is made here, where allocating is allowed. Memory
                // made for a result that came too late is kept when it still fits, else freed first.
                const auto size = poolSizeFor (wanted.sampleRate, wanted.globalFactor);
                // An empty resultPoolMemory tells advanceSwap() that the pool keeps the memory it
                // has.
                if (size == delayPool->getSize())
                    resultPoolMemory = {};
                else if (size != resultPoolMemory.size)
                {
                    // Freed before the new allocation, so that the two blocks do not exist at the
                    // same time.
                    resultPoolMemory = {};
                    resultPoolMemory = DelayMemoryPool::allocate (size);
                }
                resultReady = true;
            }
        }

        // Waits outside the lock. A notify that came during the build stays signalled, so this
        // returns at once and the new request is not missed.
        wait (-1);
    }
}

// Moves the swap on by one sample. Both processSample() and processBypassed() call it, so a swap
// also completes while the slot is off.
void FilterDSPContainer::advanceSwap()
{
    switch (swap)
    {
        case Swap::idle:
        case Swap::building: break;

        case Swap::fadingOut:
            fade -= fadeStep;
            if (fade <= 0.0)
            {
                // Set to exactly 0, because processSample() tests for that value to leave the
                // filters alone.
                fade = 0.0;
                swap = Swap::swapping;
            }
            break;

        case Swap::swapping:
            // The old pair leaves for the builder thread, which frees it; if the builder holds the lock
            // for a moment, the slot stays silent one more sample.
            if (buildLock.tryEnter())
            {
                auto old = std::move (current);
                current = std::move (result);
                // prepare() may have set another factor after the result was accepted, so the
                // present one is carried over. It must be read before the old pair is retired.
                current.oversampling.setGlobalFactor (old.oversampling.globalFactor);
                retire (std::move (old));

                // The pool takes the memory made for the new pair; its old memory goes to the builder.
                poolExchanged = resultPoolMemory.size != 0;
                if (poolExchanged)
                {
                    delayPool->exchange (resultPoolMemory);
                    // The builder emptied retiredPoolMemory before it made this result, so the
                    // swap leaves resultPoolMemory empty and the next exchange cannot reuse old
                    // memory.
                    std::swap (resultPoolMemory, retiredPoolMemory);
                }
                buildLock.exit();
                // No build is asked for here; the thread is woken to free the old pair and the old
                // memory.
                notify();

                updateSmoothingTargets();
                swap = Swap::resizingPool;
            }
            break;

        case Swap::resizingPool:
            // A pool that took new memory spends one sample here, as it did when it was resized in place.
            if (poolExchanged)
            {
                poolExchanged = false;
                swap = Swap::reserving;
                break;
            }
            [[fallthrough]];

        case Swap::reserving:
            // The flip comes before both filters reserve, as they do so from the pool's new state.
            // The fade is still 0 here, so none of this is heard.
            delayPool->flip();
            current.left->reserveDelayMemory (sampleRate, current.oversampling.effectiveFactor, 1.0);
            current.right->reserveDelayMemory (sampleRate, current.oversampling.effectiveFactor, 1.0);
            swap = Swap::fadingIn;
            break;

        case Swap::fadingIn:
            fade += fadeStep;
            if (fade >= 1.0)
            {
                fade = 1.0;
                swap = Swap::idle;
            }
            break;
    }
}

//==============================================================================
void FilterDSPContainer::step (bool passes)
{
    // Ramps in every power state, so the pass-through level is already right when the slot is
    // switched off.
    passGain = std::clamp (passGain + (passes ? passStep : -passStep), 0.0, 1.0);
    const auto on = slotParameters.power->plain() > 0.5;

    switch (power)
    {
        case Power::on:
            if (! on)
                power = Power::fadingOut;
            break;

        case Power::fadingOut:
            if (on)
            {
                // The ramp turns round from where it stands, without a reset, because the filters
                // have been running all along.
                power = Power::fadingIn;
            }
            else
            {
                powerRamp -= powerStep;
                if (powerRamp <= 0.0)
                {
                    powerRamp = 0.0;
                    power = Power::off;
                }
            }
            break;

        case Power::off:
            if (! on)
            {
                // The ramp is 0 here, where processSample() would give the same pass-through sum
                // at full swap fade, so the change of path makes no jump.
                processBypassed();
                return;
            }
            power = Power::fadingIn;
            // The filters did not run while the slot was off, so their old state is cleared before
            // the ramp rises from 0.
            reset();
            break;

        case Power::fadingIn:
            if (on)
            {
                powerRamp += powerStep;
                if (powerRamp >= 1.0)
                {
                    powerRamp = 1.0;
                    power = Power::on;
                }
            }
            else
            {
                power = Power::fadingOut;
            }
            break;
    }

    processSample();
}

void FilterDSPContainer::processSample()
{
    showsControls = false;

    const auto polarity = smoothers.phase.next();

    // Modulation sums, per channel and destination; pan modulation is mono. Each sum runs over the slots in
    // their order, as a sum over all eight would, less the products with amounts at rest at 0.
    if (routesStale)
        buildModulationRoutes();

    const auto modulated = routes.modulated;
    const auto* const values = modulationOutputs;

    double panSum = 0.0;
    for (int k = 0; k < routes.panCount; ++k)
    {
        const auto& route = routes.pan[(size_t) k];
        panSum += route.left->next() * values[route.slot];
    }

    auto& sums = modulationSums;
    for (int n = 0; n < routes.liveCount; ++n)
    {
        const auto& destination = routes.destinations[(size_t) n];
        double sumLeft = 0.0, sumRight = 0.0;
        for (int k = destination.first; k < destination.first + destination.count; ++k)
        {
            const auto& route = routes.amounts[(size_t) k];
            const auto value = values[route.slot];
            const auto leftAmount = route.left->next();
            const auto rightAmount = route.right->next();
            sumLeft += value * leftAmount;
            sumRight += value * (route.mono ? leftAmount : rightAmount);
        }
        sums[left][destination.index] = sumLeft;
        sums[right][destination.index] = sumRight;
    }

    // Pan spans -1 to 1, twice the width of a 0 to 1 control, hence the factor 2. A pan of 0.5
    // gives gains of 0.5 left and 1 right; the centre leaves both at 1.
    const auto pan = std::clamp (smoothers.pan.next() + 2.0 * panSum, -1.0, 1.0);
    const std::array<double, 2> panGain { std::min (1.0 - pan, 1.0), std::min (1.0 + pan, 1.0) };
    display[left].pan = display[right].pan = pan;

    // The smoothers advance on each processed sample, also while a swap holds the values, so
    // glides keep their timing.
    const auto input = smoothers.input.next();
    const auto cutoff = smoothers.cutoff.next();
    const auto resonance = smoothers.resonance.next();
    const auto a = smoothers.a.next();
    const auto b = smoothers.b.next();
    const auto c = smoothers.c.next();
    const auto d = smoothers.d.next();
    const auto outputLevel = smoothers.output.next();
    const auto wet = smoothers.wet.next();

    // Twice the frequency over the oversampled rate, so 1 is half that rate. A reference of 440 Hz
    // at 48000 Hz and factor 4 would give 880 / 192000, about 0.0046.
    const auto frequencyScale =
        2.0 * inverseSampleRate * current.oversampling.inverseEffectiveFactor * noteFrequency76();
    const auto& exponent = CutoffExponentTable::get();
    const auto resonanceLimit = resonanceMaximum.load (relaxed);

    // Called before the state is tested, so the sample that enters fadingIn already computes fresh
    // values for the new pair while the fade is still 0.
    advanceSwap();

    // While a swap is under way the values hold still. At rest, unmodulated, they are what they were.
    const auto valuesMove = swap == Swap::idle || swap == Swap::fadingIn;
    const std::array<double, restingInputCount> inputs { input, cutoff,         resonance,     a, b, c, d, outputLevel,
                                                         wet,   resonanceLimit, frequencyScale };

    if (valuesMove && (modulated || inputs != lastInputs))
    {
        // The not-a-number entry also covers the end of modulation: with unchanged controls the
        // inputs would otherwise compare equal, and the last modulated values would stay.
        lastInputs = inputs;
        if (modulated)
            lastInputs[0] = std::numeric_limits<double>::quiet_NaN(); // never equal: compute again next sample

        for (size_t ch = 0; ch < 2; ++ch)
        {
            auto& values = channels[ch];
            auto& shown = display[ch];
            const auto& s = sums[ch];

            const auto x = std::clamp (input + s[index (Destination::inputGain)], 0.0, 1.0);
            values.inputGain = levelGain (x);
            shown.input = x;

            const auto y = std::clamp (outputLevel + s[index (Destination::outputGain)], 0.0, 1.0);
            values.outputGain = levelGain (y);
            shown.output = y;

            values.cutoffUnipolar = cutoff + s[index (Destination::cutoff)];
            values.cutoffBipolar = 2.0 * (values.cutoffUnipolar - 0.5);
            shown.cutoff = std::clamp (values.cutoffBipolar, -1.0, 1.0);
            // The control spans five octaves either way: 0.5 gives 0 octaves, 0.6 gives 1 and
            // doubles the frequency. Modulation may go past the control's ends, and the clamp
            // keeps it within the exponent table's -25 to 25.
            const auto octaves = std::clamp (5.0 * values.cutoffBipolar, -24.95, 24.95);
            values.cutoff = std::clamp (exponent.exp2 (octaves) * frequencyScale, 0.0, 1.0);

            // Modulation is scaled by the limit: with a limit of 0.8, a sum of 0.5 adds 0.4.
            values.resonance =
                std::clamp (resonance + resonanceLimit * s[index (Destination::resonance)], 0.0, resonanceLimit);
            values.a = std::clamp (a + s[index (Destination::sliderA)], 0.0, 1.0);
            values.b = std::clamp (b + s[index (Destination::sliderB)], 0.0, 1.0);
            values.c = std::clamp (c + s[index (Destination::sliderC)], 0.0, 1.0);
            // Slider D is bipolar, so its modulation is doubled like that of pan.
            values.d = std::clamp (d + 2.0 * s[index (Destination::sliderD)], -1.0, 1.0);
            values.wet = std::clamp (wet + s[index (Destination::wet)], 0.0, 1.0);

            shown.resonance = values.resonance;
            shown.a = values.a;
            shown.b = values.b;
            shown.c = values.c;
            shown.d = values.d;
            shown.wet = values.wet;
        }
    }

    // Runs after the values are written and before the sub-samples, so the whole sample uses one
    // set of values.
    current.left->updateCoefficients();
    current.right->updateCoefficients();

    // The sub-samples run in three passes: into the filters (input level, mid/side, swap fade), through both
    // filters at once, and out of them (wet, output level, mid/side, pan, power). The left and right channels of
    // the first and last pass share their instructions, one lane each; every lane computes what the scalar
    // formula of its channel does, in the same order.
    const auto factor = current.oversampling.effectiveFactor;
    const auto midSideOn = std::clamp (slotParameters.midSide->plain(), 0.0, 1.0) > 0.5;
    const auto blendStep = midSideOn ? midSideStep : -midSideStep;
    auto blend = midSideBlend;
    // An exact comparison works because the clamp ends the ramp at exactly 0 or 1.
    const auto blendSettled = blend == (midSideOn ? 1.0 : 0.0); // the clamp would hold it where it is
    auto& l = channels[left];
    auto& r = channels[right];
    const auto inputGain = StereoDouble::of (l.inputGain, r.inputGain);
    const auto wetGain = StereoDouble::of (l.wet, r.wet);
    const auto dryGain = StereoDouble::of (1.0 - l.wet, 1.0 - r.wet);
    const auto outputGain = StereoDouble::of (l.outputGain, r.outputGain);
    const auto panGains = StereoDouble::of (panGain[left], panGain[right]);
    const auto polarityBoth = StereoDouble::both (polarity);
    const auto half = StereoDouble::both (0.5);
    const auto swapFade = fade;
    const auto fadeBoth = StereoDouble::both (swapFade);
    const auto processed = StereoDouble::both (powerRamp);
    // Together with the line above this is the power crossfade: a ramp of 0.25 with full pass gain
    // mixes 0.75 of the dry input with 0.25 of the processed signal.
    const auto passed = StereoDouble::both ((1.0 - powerRamp) * passGain);
    const auto* const firstInput = inputA;
    const auto* const secondInput = inputB;
    auto* const out = output;
    // Starts from the peaks of the block so far, so the result is the maximum over the block, not
    // over one sample.
    auto inputPeak = StereoDouble::of (meters[0].blockPeak, meters[1].blockPeak);
    auto outputPeak = StereoDouble::of (meters[2].blockPeak, meters[3].blockPeak);

    std::array<StereoDouble, maxSubSamples> dry;
    std::array<double, maxSubSamples> blends;
    alignas (16) std::array<std::array<double, maxSubSamples>, 2> filterIn, filterOut;

    for (int j = 0; j < factor; ++j)
    {
        // The blend moves per sub-sample and is stored, so that the output pass decodes each one
        // with the blend it was encoded with.
        if (! blendSettled)
            blend = std::clamp (blend + blendStep, 0.0, 1.0);
        const auto w = StereoDouble::both (blend);
        const auto unblended = StereoDouble::both (1.0 - blend);
        blends[(size_t) j] = blend;

        const auto x = StereoDouble::of (firstInput[j], firstInput[maxSubSamples + j])
                       + StereoDouble::of (secondInput[j], secondInput[maxSubSamples + j]);
        // Taken before input gain, mid/side and fade, so the pass-through is free of the slot's
        // settings.
        dry[(size_t) j] = x;

        const auto a = x * inputGain;
        inputPeak = StereoDouble::greater (a.magnitude(), inputPeak);

        // (aL + aR, aL - aR) 0.5 w + (aL, aR) (1 - w)
        const auto sumAndDifference = a.leftInBoth() + a.rightAndNegated();
        // The half belongs to encoding only. With w = 1, inputs 1 and 0.5 become 0.75 and 0.25,
        // and the output pass restores 0.75 + 0.25 = 1 and 0.75 - 0.25 = 0.5.
        const auto in = (sumAndDifference * half * w + a * unblended) * fadeBoth;
        filterIn[left][(size_t) j] = in.left();
        filterIn[right][(size_t) j] = in.right();
    }

    // At fade 0 the pair may just have been exchanged, so it is not run. The held outputs fill the
    // buffers with defined values, which the fade then multiplies by 0.
    if (swapFade != 0.0)
    {
        PairSubSamples subSamples;
        subSamples.inputs = { &l.input, &r.input };
        subSamples.outputs = { &l.output, &r.output };
        subSamples.in = { filterIn[left].data(), filterIn[right].data() };
        subSamples.out = { filterOut[left].data(), filterOut[right].data() };
        subSamples.count = factor;
        current.run (*current.left, *current.right, subSamples);
    }
    else
    {
        for (int j = 0; j < factor; ++j)
        {
            filterOut[left][(size_t) j] = l.output;
            filterOut[right][(size_t) j] = r.output;
        }
    }
    // Leaves the last sub-sample as the channel's input, also when the filters were not run.
    l.input = filterIn[left][(size_t) factor - 1];
    r.input = filterIn[right][(size_t) factor - 1];

    for (int j = 0; j < factor; ++j)
    {
        const auto w = StereoDouble::both (blends[(size_t) j]);
        const auto unblended = StereoDouble::both (1.0 - blends[(size_t) j]);
        const auto in = StereoDouble::of (filterIn[left][(size_t) j], filterIn[right][(size_t) j]);
        const auto filtered = StereoDouble::of (filterOut[left][(size_t) j], filterOut[right][(size_t) j]);

        // Polarity applies to the filtered part only, so with a partly wet mix it changes how
        // filtered and dry signal add up.
        const auto y = (wetGain * filtered * polarityBoth + dryGain * in) * outputGain;

        // (yL + yR, yL - yR) w + (yL, yR) (1 - w)
        const auto z = ((y.leftInBoth() + y.rightAndNegated()) * w + y * unblended) * panGains;
        outputPeak = StereoDouble::greater (z.magnitude(), outputPeak);

        // The fade applies here a second time to the processed path, whose input was already
        // faded, but only once to the pass-through.
        const auto result = (passed * dry[(size_t) j] + processed * z) * fadeBoth;
        out[j] = result.left();
        out[maxSubSamples + j] = result.right();
    }

    midSideBlend = blend;
    meters[0].blockPeak = inputPeak.left();
    meters[1].blockPeak = inputPeak.right();
    meters[2].blockPeak = outputPeak.left();
    meters[3].blockPeak = outputPeak.right();

    const auto globalFactor = current.oversampling.globalFactor;
    // A pair that works at the base rate computes one value; it is repeated so that the output
    // still holds globalFactor sub-samples.
    if (current.oversampling.baseRateOnly && globalFactor > 1)
        for (int j = 1; j < globalFactor; ++j)
        {
            output[j] = output[0];
            output[maxSubSamples + j] = output[maxSubSamples];
        }
}

void FilterDSPContainer::processBypassed()
{
    // A switched-off slot shows its controls as they stand; only the last sample of a block is seen, so they
    // are read when the block's display values are published.
    bypassedCutoff = smoothers.cutoff.next();
    showsControls = true;

    advanceSwap();

    const auto pass = passGain;
    for (int j = 0; j < current.oversampling.globalFactor; ++j)
    {
        // Counts by the global factor, as no filter is involved, and leaves out the swap fade, so
        // a type change in a slot that is off makes no gap.
        output[j] = (inputA[j] + inputB[j]) * pass;
        output[maxSubSamples + j] = (inputA[maxSubSamples + j] + inputB[maxSubSamples + j]) * pass;
    }
}

void FilterDSPContainer::showControls()
{
    const auto& p = slotParameters;
    // Both channels show the same unmodulated controls.
    for (auto& shown : display)
    {
        shown.input = p.filterIn->plain();
        // The display keeps cutoff as -1 to 1, and publishDisplayValues() maps it back: 0.75
        // becomes 0.5 here and 0.75 again there.
        shown.cutoff = 2.0 * bypassedCutoff - 1.0;
        shown.resonance = p.resonance->plain();
        shown.a = p.sliderA->plain();
        shown.b = p.sliderB->plain();
        shown.c = p.sliderC->plain();
        shown.d = p.sliderD->plain();
        shown.output = p.filterOut->plain();
        shown.pan = p.pan->plain();
        shown.wet = p.wet->plain();
    }
}

//==============================================================================
void FilterDSPContainer::publishDisplayValues()
{
    // Must come before the loop, which publishes whatever the display holds.
    if (showsControls)
        showControls();

    auto& live = params.filterLive[(size_t) slot];

    for (int ch = 0; ch < 2; ++ch)
    {
        meters[(size_t) ch].process();
        meters[(size_t) ch + 2].process();

        const auto& shown = display[(size_t) ch];
        // The stores are relaxed and independent, so a reader may see values of two neighbouring
        // blocks side by side.
        live.value (Destination::inputGain, ch).store (shown.input, relaxed);
        live.value (Destination::cutoff, ch).store ((shown.cutoff + 1.0) * 0.5, relaxed);
        live.value (Destination::resonance, ch).store (shown.resonance, relaxed);
        live.value (Destination::sliderA, ch).store (shown.a, relaxed);
        live.value (Destination::sliderB, ch).store (shown.b, relaxed);
        live.value (Destination::sliderC, ch).store (shown.c, relaxed);
        // Slider D is published as 0 to 1 like cutoff, whereas pan keeps its -1 to 1.
        live.value (Destination::sliderD, ch).store ((shown.d + 1.0) * 0.5, relaxed);
        live.value (Destination::outputGain, ch).store (shown.output, relaxed);
        live.value (Destination::pan, ch).store (shown.pan, relaxed);
        live.value (Destination::wet, ch).store (shown.wet, relaxed);
    }
}

void FilterDSPContainer::reset()
{
    // Same order as in a swap: the pool is flipped first, then the filters are reset and their
    // delay memory cleared.
    delayPool->flip();
    updateSmoothingTargets();
    current.left->reset();
    current.right->reset();
    current.left->clearDelayMemory (true);
    current.right->clearDelayMemory (true);

    // Peaks gathered earlier in the block are dropped, so the meters show only what follows the
    // reset.
    for (auto& meter : meters)
        meter.blockPeak = 0.0;
}
