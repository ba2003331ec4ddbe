/*
 * Builds a left and a right filter for a numeric type, wires them to value slots inside the rig
 * and steps the two in lockstep. The filters are bound to addresses within `channels`, so a test
 * steers them by writing those values and reads the results from output vectors that grow with
 * each run. Work that needs the concrete filter type (wiring, partners, timing) is done during
 * construction; afterwards the pair is driven through the base class alone. Pairs with delay lines
 * share one memory pool, which is flipped before the lines are seated or cleared.
 */
#include "tests/dsp/filters/PairRig.h"

#include "dsp/filters/chebyshev/MultiChebyshev.h"
#include "dsp/filters/classic/MultiButterworth.h"
#include "dsp/filters/classic/MultiEq.h"
#include "dsp/filters/classic/MultiLadder4.h"
#include "dsp/filters/classic/MultiSVF.h"
#include "dsp/filters/classic/ZFPeakingShelf.h"
#include "dsp/filters/combs/HighpassComb.h"
#include "dsp/filters/combs/NestedComb.h"
#include "dsp/filters/combs/SpringComb.h"
#include "dsp/filters/combs/StableComb.h"
#include "dsp/filters/combs/StringComb.h"
#include "dsp/filters/delays/GranularTempoDelay.h"
#include "dsp/filters/delays/PingPongDelay.h"
#include "dsp/filters/delays/PitchDelay.h"
#include "dsp/filters/delays/ReverseDelay.h"
#include "dsp/filters/evil/EvilFilter.h"
#include "dsp/filters/multipeak/ContraryBPF.h"
#include "dsp/filters/multipeak/VowelFilter.h"
#include "dsp/filters/nonfilters/AmpEq.h"
#include "dsp/filters/nonfilters/MiniVantor.h"
#include "dsp/filters/nonfilters/ResonantDecimator.h"
#include "dsp/filters/phasers/MultiPhaser.h"
#include "dsp/filters/phasers/NestedAllpassPhaser.h"

#include "dsp/blocks/BlankFilter.h"

#include <algorithm>
#include <limits>

namespace
{
// Picks which of a channel's three cutoff fields a filter is bound to. The choice is fixed at
// construction, so a test must write the field its type reads: a new `cutoff` value alone does not
// reach a pair wired as bipolar.
enum class Cutoff
{
    normalised,
    unipolar,
    bipolar
};

// Hands out addresses, not values: later writes to the channel reach the filter without rebinding,
// and the channel must stay where it is for as long as the filter runs. The order of the pointers
// has to match the fields of FilterWiring.
FilterWiring wiringOf (PairRig::Channel& c, Cutoff cutoff = Cutoff::normalised)
{
    const auto* cut =
        cutoff == Cutoff::normalised ? &c.cutoff : (cutoff == Cutoff::unipolar ? &c.cutoffUnipolar : &c.cutoffBipolar);
    return { &c.in, &c.out, cut, &c.resonance, &c.a, &c.b, &c.c, &c.d };
}

// Creates two default-constructed instances, the first bound to channel 0 (left) and the second to
// channel 1 (right). Types whose two sides differ in class or constructor arguments cannot use it
// and are built by hand in the switch.
template <typename Filter>
std::pair<std::unique_ptr<Filter>, std::unique_ptr<Filter>> common (std::array<PairRig::Channel, 2>& channels,
                                                                    Cutoff cutoff = Cutoff::normalised)
{
    auto l = std::make_unique<Filter>();
    auto r = std::make_unique<Filter>();
    l->bindInputs (wiringOf (channels[0], cutoff));
    r->bindInputs (wiringOf (channels[1], cutoff));
    return { std::move (l), std::move (r) };
}

// The partner references outlive the returned pair because moving a unique_ptr hands over
// ownership and leaves the filter at its heap address.
template <typename Filter>
std::pair<std::unique_ptr<Filter>, std::unique_ptr<Filter>> partners (std::array<PairRig::Channel, 2>& channels,
                                                                      Cutoff cutoff = Cutoff::normalised)
{
    auto pair = common<Filter> (channels, cutoff);
    pair.first->setPartner (*pair.second);
    pair.second->setPartner (*pair.first);
    return pair;
}

template <typename Filter>
void timed (std::pair<std::unique_ptr<Filter>, std::unique_ptr<Filter>>& pair, const EngineTiming& timing)
{
    pair.first->setTiming (timing);
    pair.second->setTiming (timing);
}
} // namespace

// The order matters. Timing is filled first because some cases pass it to their filters, the pool
// is attached before `reset` and `prepare`, and the lines are seated once the pool has its size.
PairRig::PairRig (int type, double rate, int oversampling) : factor (oversampling), sampleRate (rate)
{
    timing.sampleRate = rate;
    timing.oversamplingFactor = oversampling;
    timing.oversampledRate = rate * oversampling;
    // Two beats last 120 / tempo seconds: at 120 bpm and 48000 Hz this gives 48000 samples. It is
    // computed once, so a later write to `timing.tempo` leaves it as it is.
    timing.samplesPerTwoBeats = rate * 120.0 / timing.tempo.load();

    auto usesPool = false;
    // Converts to base-class pointers, so calls specific to a filter type must come before it.
    const auto take = [this] (auto&& pair)
    {
        left = std::move (pair.first);
        right = std::move (pair.second);
    };

    switch (type)
    {
        case 0: take (common<MultiSVF> (channels)); break;
        case 1: take (common<MultiLadder4> (channels)); break;
        // Each side also reads the other side's input. That is why the run methods write both
        // inputs before they process either channel.
        case 2:
        {
            auto l = std::make_unique<EvilFilter>();
            auto r = std::make_unique<EvilFilter>();
            l->bindInputs (wiringOf (channels[0]), &channels[1].in);
            r->bindInputs (wiringOf (channels[1]), &channels[0].in);
            left = std::move (l);
            right = std::move (r);
            break;
        }
        case 3: take (common<MultiButterworth> (channels)); break;
        case 4: take (common<MultiExtremeChebyshev> (channels)); break;
        case 6: take (common<MultiEq> (channels)); break;
        case 7: take (common<ZFPeakingShelf> (channels)); break;
        case 8: take (common<MultiChebyshev> (channels)); break;
        case 9: take (common<MultiDoubleChebyshev> (channels)); break;
        case 10: take (common<ContraryBPF> (channels)); break;
        case 12: take (common<VowelFilter> (channels)); break;
        case 16: take (common<MultiPhaser> (channels)); break;
        case 19: take (common<NestedAllpassPhaser> (channels)); break;
        case 24:
            take (partners<StableComb> (channels));
            usesPool = true;
            break;
        case 25:
            take (common<HighpassComb> (channels));
            usesPool = true;
            break;
        case 26:
            take (common<NestedComb> (channels));
            usesPool = true;
            break;
        // The opposite signs let one setting act in opposite directions on the two channels.
        case 27:
        {
            auto pair = common<StringComb> (channels);
            pair.first->setChannelSign (1.0);
            pair.second->setChannelSign (-1.0);
            take (std::move (pair));
            usesPool = true;
            break;
        }
        case 32: take (common<ResonantDecimator> (channels)); break;
        case 34:
        {
            auto pair = common<SpringComb> (channels);
            pair.second->setRightChannel (true);
            take (std::move (pair));
            break;
        }
        // The sides are two different classes, so the helpers for a single type do not fit.
        case 35:
        {
            auto l = std::make_unique<MiniVantorLeft>();
            auto r = std::make_unique<MiniVantorRight>();
            l->bindInputs (wiringOf (channels[0]));
            r->bindInputs (wiringOf (channels[1]));
            l->setTiming (timing);
            r->setTiming (timing);
            l->setPartner (*r);
            r->setPartner (*l);
            left = std::move (l);
            right = std::move (r);
            // This pair runs once per base-rate sample whatever oversampling was asked for.
            // `factor` then governs `prepare`, the cutoff scaling and the number of outputs per
            // call, while `timing` keeps the requested oversampling.
            factor = 1;
            usesPool = true;
            break;
        }
        case 36:
        {
            auto pair = common<AmpEq> (channels, Cutoff::bipolar);
            pair.second->setDelayTimeOffset (4);
            take (std::move (pair));
            usesPool = true;
            break;
        }
        case 41:
        {
            auto pair = partners<GranularTempoDelay> (channels, Cutoff::unipolar);
            timed (pair, timing);
            take (std::move (pair));
            usesPool = true;
            break;
        }
        // The constructor takes the channel index, which `common` cannot pass, so the wiring,
        // partners and timing are spelled out here.
        case 42:
        {
            auto l = std::make_unique<PingPongDelay> (0);
            auto r = std::make_unique<PingPongDelay> (1);
            l->bindInputs (wiringOf (channels[0], Cutoff::bipolar));
            r->bindInputs (wiringOf (channels[1], Cutoff::bipolar));
            l->setPartner (*r);
            r->setPartner (*l);
            l->setTiming (timing);
            r->setTiming (timing);
            left = std::move (l);
            right = std::move (r);
            usesPool = true;
            break;
        }
        case 45:
        {
            auto pair = partners<PitchDelay> (channels, Cutoff::bipolar);
            timed (pair, timing);
            take (std::move (pair));
            usesPool = true;
            break;
        }
        case 46:
        {
            auto pair = common<ReverseDelay> (channels, Cutoff::bipolar);
            timed (pair, timing);
            take (std::move (pair));
            usesPool = true;
            break;
        }
        // Type numbers without a case, such as 5 or 11, get a blank pair that is bound to input
        // and output alone.
        default:
        {
            auto l = std::make_unique<BlankFilter>();
            auto r = std::make_unique<BlankFilter>();
            l->input = &channels[0].in;
            l->output = &channels[0].out;
            r->input = &channels[1].in;
            r->output = &channels[1].out;
            left = std::move (l);
            right = std::move (r);
            break;
        }
    }

    if (usesPool)
    {
        left->attachDelayPool (&pool);
        right->attachDelayPool (&pool);
    }

    // The pool has not been sized yet at this point, so these calls come before any delay line has
    // its memory.
    left->reset();
    right->reset();
    left->prepare (sampleRate, 128, factor);
    right->prepare (sampleRate, 128, factor);

    // As the slot does after a swap: size the pool for the global factor, then give the lines their lengths.
    if (oversampling * 52 < 128)
        pool.resize (sampleRate, 1, 128);
    else
        pool.resize (sampleRate, oversampling, 52);
    // Oversampling 1 and 2 give 52 and 104, below 128, and size the pool with (1, 128); 4 gives
    // 208 and uses (4, 52). The requested oversampling counts here, even where `factor` was set to
    // 1.
    seat();
}

// Both channels reserve from the same pool after a single flip, left first. A flip between the two
// calls would put them in different halves.
void PairRig::seat()
{
    pool.flip();
    left->reserveDelayMemory (sampleRate, factor, 1.0);
    right->reserveDelayMemory (sampleRate, factor, 1.0);
}

void PairRig::setCutoffControl (double control)
{
    const auto f76 = 659.2551138257398;
    for (auto& c : channels)
    {
        c.cutoffUnipolar = control;
        c.cutoffBipolar = 2.0 * (control - 0.5);
        c.cutoff = std::clamp (std::exp2 (5.0 * c.cutoffBipolar) * 2.0 * f76 / (sampleRate * factor), 0.0, 1.0);
    }
}

// Takes a pointer to member, as in `setAll (&Channel::a, 0.5)`. It writes that one field: setting
// `cutoff` this way does not update the unipolar and bipolar fields.
void PairRig::setAll (double Channel::*value, double v)
{
    for (auto& c : channels)
        c.*value = v;
}

// Appends `factor` outputs per channel, so an index into the output vectors counts sub-samples,
// not base-rate samples.
void PairRig::runBaseSample (double l, double r)
{
    left->updateCoefficients();
    right->updateCoefficients();
    for (int j = 0; j < factor; ++j)
    {
        channels[0].in = l;
        channels[1].in = r;
        left->process();
        right->process();
        leftOutputs.push_back (channels[0].out);
        rightOutputs.push_back (channels[1].out);
    }
}

// Keeps the channel values and the recorded outputs; a caller that wants to measure from here has
// to clear the vectors itself.
void PairRig::reset()
{
    pool.flip();
    left->reset();
    right->reset();
    left->clearDelayMemory (true);
    right->clearDelayMemory (true);
}

void PairRig::poisonDelayMemory()
{
    // Each pass flips to the other half and claims all of it, so two passes cover both. A null
    // claim is skipped.
    for (int half = 0; half < 2; ++half)
    {
        pool.flip();
        if (auto* memory = pool.claim (pool.getSize()))
            std::fill_n (memory, pool.getSize(), std::numeric_limits<double>::quiet_NaN());
    }
    // The last claim took a whole half, so the pool is flipped once more before the lines are
    // seated.
    pool.flip();
    left->seatDelayLines();
    right->seatDelayLines();
}

// `playStarted` is true just for the duration of this call, so the sync and the clearing see the
// start while later samples see `isPlaying` alone.
void PairRig::startPlaying()
{
    timing.isPlaying = true;
    timing.playStarted = true;
    left->syncToTransport();
    right->syncToTransport();
    pool.flip();
    left->clearDelayMemory (true);
    right->clearDelayMemory (true);
    timing.playStarted = false;
}
