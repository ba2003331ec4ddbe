/*
 * Builds the left and right filter of a slot for one build request and returns them ready to run.
 * `createFilters` picks the classes by type number; small helpers create both instances, tie them
 * to the channel values through `wiringOf` and choose the runner for their class. The steps common
 * to the types follow the switch: oversampling factor, delay pool, reset and prepare. The filters
 * hold pointers into the container's `channels`, so a pair works only while its container exists
 * and stays in place.
 */
#include "dsp/engine/FilterDSPContainer.h"

#include "dsp/blocks/BlankFilter.h"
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

namespace
{
using FilterPair = FilterDSPContainer::FilterPair;
using Wiring = std::array<FilterWiring, 2>;

/** The cutoff that an algorithm reads: the normalised frequency, or the control value itself. */
enum class CutoffForm
{
    frequency,
    unipolar,
    // Twice the distance from the middle: a control plus modulation of 0.75 reads as 0.5 here, and
    // 0.25 as -0.5.
    bipolar
};

/** Builds the left instance, then the right, and wires each to its channel's values. */
template <typename Filter>
void makePair (FilterPair& pair, const Wiring& wiring)
{
    auto left = std::make_unique<Filter>();
    auto right = std::make_unique<Filter>();
    // The wiring goes in while the concrete type is still known; once moved into the pair, the
    // instances are reached through the base class.
    left->bindInputs (wiring[0]);
    right->bindInputs (wiring[1]);
    pair.left = std::move (left);
    pair.right = std::move (right);
    // The runner is instantiated for this class, so it must be replaced whenever the pair holds
    // another one.
    pair.run = &runPair<Filter>;
}

/** Ties the two instances of a pair that reads each other's state: the left reads the right and the reverse. */
template <typename Filter>
void partners (FilterPair& pair)
{
    // The casts are unchecked: `Filter` has to be the class that the pair was built with, and both
    // instances must exist already, so this comes after `makePair`.
    auto& left = static_cast<Filter&> (*pair.left);
    auto& right = static_cast<Filter&> (*pair.right);
    // Both instances live on the heap, so moving or returning the pair leaves the addresses
    // exchanged here valid.
    left.setPartner (right);
    right.setPartner (left);
}

/** A tempo delay, which follows the host's tempo and transport. */
template <typename Delay>
void makeTempoDelay (FilterPair& pair, const Wiring& wiring, const EngineTiming& timing)
{
    makePair<Delay> (pair, wiring);
    static_cast<Delay&> (*pair.left).setTiming (timing);
    static_cast<Delay&> (*pair.right).setTiming (timing);
}

// A blank filter is given only the input and output of its channel, so the cutoff form of the
// wiring has no effect on it.
void makeBlankPair (FilterPair& pair, const Wiring& wiring)
{
    auto left = std::make_unique<BlankFilter>();
    auto right = std::make_unique<BlankFilter>();
    left->input = wiring[0].input;
    left->output = wiring[0].output;
    right->input = wiring[1].input;
    right->output = wiring[1].output;
    pair.left = std::move (left);
    pair.right = std::move (right);
    pair.run = &runPair<BlankFilter>;
}
} // namespace

// Hands out addresses, not values: a filter sees each new control value without being wired again.
// Only the cutoff pointer depends on the form.
FilterWiring FilterDSPContainer::wiringOf (int channel, int form) const noexcept
{
    const auto& values = channels[(size_t) channel];
    FilterWiring wiring;
    wiring.input = &values.input;
    // The method is const but a filter writes its result to this field, so the const has to be
    // dropped here.
    wiring.output = const_cast<double*> (&values.output);
    // A form that is neither unipolar nor bipolar ends at the normalised frequency.
    wiring.cutoff = form == (int) CutoffForm::unipolar  ? &values.cutoffUnipolar
                    : form == (int) CutoffForm::bipolar ? &values.cutoffBipolar
                                                        : &values.cutoff;
    wiring.resonance = &values.resonance;
    wiring.a = &values.a;
    wiring.b = &values.b;
    wiring.c = &values.c;
    wiring.d = &values.d;
    return wiring;
}

FilterDSPContainer::FilterPair FilterDSPContainer::createFilters (const BuildRequest& wanted)
{
    FilterPair pair;
    // The pair carries its request along, so that the container can later tell what the current
    // pair was built for.
    pair.request = wanted;
    // This has to be settled before `setGlobalFactor` below, which derives the effective factor
    // from it; a case that needs the host rate sets it to true.
    pair.oversampling.baseRateOnly = false;

    auto wiring = [this] (CutoffForm form) {
        return Wiring { wiringOf (left, (int) form), wiringOf (right, (int) form) };
    };
    const auto frequency = wiring (CutoffForm::frequency);
    const auto& timing = params.timing;
    // The pool is the default: a case whose filters do without it must clear this flag, otherwise
    // they get it attached after the switch.
    auto usesPool = true;

    // Numbers without a case of their own, such as 5 or the default type 63, end in the blank
    // pair.
    switch (wanted.type)
    {
        case 0:
            makePair<MultiSVF> (pair, frequency);
            usesPool = false;
            break;
        case 1:
            makePair<MultiLadder4> (pair, frequency);
            usesPool = false;
            break;
        case 3:
            makePair<MultiButterworth> (pair, frequency);
            usesPool = false;
            break;
        case 4:
            makePair<MultiExtremeChebyshev> (pair, frequency);
            usesPool = false;
            break;
        case 6:
            makePair<MultiEq> (pair, frequency);
            usesPool = false;
            break;
        case 7:
            makePair<ZFPeakingShelf> (pair, frequency);
            usesPool = false;
            break;
        case 8:
            makePair<MultiChebyshev> (pair, frequency);
            usesPool = false;
            break;
        case 9:
            makePair<MultiDoubleChebyshev> (pair, frequency);
            usesPool = false;
            break;
        case 10:
            makePair<ContraryBPF> (pair, frequency);
            usesPool = false;
            break;
        case 12:
            makePair<VowelFilter> (pair, frequency);
            usesPool = false;
            break;
        case 16:
            makePair<MultiPhaser> (pair, frequency);
            usesPool = false;
            break;
        case 19:
            makePair<NestedAllpassPhaser> (pair, frequency);
            usesPool = false;
            break;
        case 32:
            makePair<ResonantDecimator> (pair, frequency);
            usesPool = false;
            break;

        case 2:
        {
            // "Glug" hears the other channel's input too.
            auto l = std::make_unique<EvilFilter>();
            auto r = std::make_unique<EvilFilter>();
            // The extra pointer is crossed: the left instance gets the right channel's input and
            // the right instance the left one's.
            l->bindInputs (frequency[0], &channels[right].input);
            r->bindInputs (frequency[1], &channels[left].input);
            pair.left = std::move (l);
            pair.right = std::move (r);
            pair.run = &runPair<EvilFilter>;
            usesPool = false;
            break;
        }

        case 24:
            makePair<StableComb> (pair, frequency);
            partners<StableComb> (pair);
            break;
        case 25: makePair<HighpassComb> (pair, frequency); break;
        case 26: makePair<NestedComb> (pair, frequency); break;
        case 27:
            makePair<StringComb> (pair, frequency);
            // The two channels differ only in this sign, so left and right must not be exchanged.
            static_cast<StringComb&> (*pair.left).setChannelSign (1.0);
            static_cast<StringComb&> (*pair.right).setChannelSign (-1.0);
            break;
        case 34:
            makePair<SpringComb> (pair, frequency);
            static_cast<SpringComb&> (*pair.left).setRightChannel (false);
            static_cast<SpringComb&> (*pair.right).setRightChannel (true);
            // Unlike types 24 to 27 this comb runs without the pool, so the flag is cleared here.
            usesPool = false;
            break;

        case 35:
        {
            // The reverb runs at the host rate, whatever the slot's factor.
            pair.oversampling.baseRateOnly = true;
            // Left and right are different classes, so neither `makePair` nor `partners` fits. No
            // runner is chosen either: the pair keeps its default, `runPairOneByOne`.
            auto l = std::make_unique<MiniVantorLeft>();
            auto r = std::make_unique<MiniVantorRight>();
            l->bindInputs (frequency[0]);
            r->bindInputs (frequency[1]);
            l->setTiming (timing);
            r->setTiming (timing);
            l->setPartner (*r);
            r->setPartner (*l);
            pair.left = std::move (l);
            pair.right = std::move (r);
            break;
        }

        case 36:
        {
            // The right instance uses the second four microphone delays of each model.
            const auto bipolar = wiring (CutoffForm::bipolar);
            auto l = std::make_unique<AmpEq>();
            auto r = std::make_unique<AmpEq>();
            l->attachDelayPool (delayPool);
            r->attachDelayPool (delayPool);
            l->bindInputs (bipolar[0]);
            r->bindInputs (bipolar[1]);
            // Only the right instance is shifted; the left keeps the offset it was constructed
            // with.
            r->setDelayTimeOffset (4);
            pair.left = std::move (l);
            pair.right = std::move (r);
            pair.run = &runPair<AmpEq>;
            break;
        }

        case 41:
            makeTempoDelay<GranularTempoDelay> (pair, wiring (CutoffForm::unipolar), timing);
            partners<GranularTempoDelay> (pair);
            break;
        case 42:
        {
            const auto bipolar = wiring (CutoffForm::bipolar);
            // The constructor takes the channel number, which `makePair` cannot pass on, so the
            // pair is assembled by hand and its runner set explicitly.
            auto l = std::make_unique<PingPongDelay> (0);
            auto r = std::make_unique<PingPongDelay> (1);
            l->bindInputs (bipolar[0]);
            r->bindInputs (bipolar[1]);
            l->setTiming (timing);
            r->setTiming (timing);
            pair.left = std::move (l);
            pair.right = std::move (r);
            pair.run = &runPair<PingPongDelay>;
            partners<PingPongDelay> (pair);
            break;
        }
        case 45:
            makeTempoDelay<PitchDelay> (pair, wiring (CutoffForm::bipolar), timing);
            partners<PitchDelay> (pair);
            break;
        case 46: makeTempoDelay<ReverseDelay> (pair, wiring (CutoffForm::bipolar), timing); break;

        default:
            makeBlankPair (pair, frequency);
            usesPool = false;
            break;
    }

    // Must follow the switch, which may have set `baseRateOnly`. A global factor of 4 gives an
    // effective factor of 4 and an inverse of 0.25; for type 35 it gives 1 and 1.0.
    pair.oversampling.setGlobalFactor (wanted.globalFactor);

    if (usesPool)
    {
        // The pool is attached before reset and prepare, so that it is already in place when they
        // run.
        pair.left->attachDelayPool (delayPool);
        pair.right->attachDelayPool (delayPool);
    }

    pair.left->reset();
    pair.right->reset();
    // Filters are prepared with the factor they really run at: type 35 gets 1 even in a slot whose
    // global factor is 4.
    pair.left->prepare (wanted.sampleRate, wanted.blockSize, pair.oversampling.effectiveFactor);
    pair.right->prepare (wanted.sampleRate, wanted.blockSize, pair.oversampling.effectiveFactor);
    return pair;
}
