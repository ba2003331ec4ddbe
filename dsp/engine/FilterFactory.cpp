#include "dsp/engine/FilterDSPContainer.h"

#include "dsp/blocks/BlankFilter.h"
#include "dsp/filters/chebyshev/MultiChebyshev.h"
#include "dsp/filters/classic/MultiButterworth.h"
#include "dsp/filters/classic/MultiLadder4.h"
#include "dsp/filters/classic/MultiSVF.h"
#include "dsp/filters/classic/ZFPeakingShelf.h"
#include "dsp/filters/phasers/NestedAllpassPhaser.h"

namespace
{
/** A pair of one algorithm that keeps the common layout: input, output, cutoff, resonance, A to D. */
template <typename Filter>
void makeCommonPair (FilterDSPContainer::FilterPair& pair, const FilterWiring& left, const FilterWiring& right)
{
    auto l = std::make_unique<Filter>();
    auto r = std::make_unique<Filter>();
    l->bindInputs (left);
    r->bindInputs (right);
    pair.left = std::move (l);
    pair.right = std::move (r);
}

/** The slot's sliders as an algorithm receives them when it takes them in another order: the algorithm's
    first slider reads the slot's slider `first`, and so on (0 = A ... 3 = D). */
FilterWiring reordered (const FilterWiring& wiring, std::array<int, 4> order)
{
    const std::array<const double*, 4> sliders { wiring.a, wiring.b, wiring.c, wiring.d };
    auto result = wiring;
    result.a = sliders[(size_t) order[0]];
    result.b = sliders[(size_t) order[1]];
    result.c = sliders[(size_t) order[2]];
    result.d = sliders[(size_t) order[3]];
    return result;
}

constexpr int A = 0, B = 1, C = 2, D = 3;

void makeBlankPair (FilterDSPContainer::FilterPair& pair, const FilterWiring& left, const FilterWiring& right)
{
    auto l = std::make_unique<BlankFilter>();
    auto r = std::make_unique<BlankFilter>();
    l->input = left.input;
    l->output = left.output;
    r->input = right.input;
    r->output = right.output;
    pair.left = std::move (l);
    pair.right = std::move (r);
}
} // namespace

FilterDSPContainer::FilterPair FilterDSPContainer::createFilters (const BuildRequest& wanted)
{
    FilterPair pair;
    pair.request = wanted;
    pair.oversampling.baseRateOnly = false;
    pair.oversampling.setGlobalFactor (wanted.globalFactor);

    const auto left = wiringOf (FilterDSPContainer::left);
    const auto right = wiringOf (FilterDSPContainer::right);
    auto usesPool = false;

    switch (wanted.type)
    {
        case 0: makeCommonPair<MultiSVF> (pair, left, right); break;
        case 1: makeCommonPair<MultiLadder4> (pair, left, right); break;
        case 3: makeCommonPair<MultiButterworth> (pair, left, right); break;
        case 4: makeCommonPair<MultiExtremeChebyshev> (pair, left, right); break;
        case 7: makeCommonPair<ZFPeakingShelf> (pair, left, right); break;
        case 8: makeCommonPair<MultiChebyshev> (pair, left, right); break;
        case 9: makeCommonPair<MultiDoubleChebyshev> (pair, left, right); break;
        case 19:
            makeCommonPair<NestedAllpassPhaser> (pair, reordered (left, { D, B, A, C }),
                                                 reordered (right, { D, B, A, C }));
            break;
        default: makeBlankPair (pair, left, right); break;
    }

    if (usesPool)
    {
        pair.left->attachDelayPool (delayPool);
        pair.right->attachDelayPool (delayPool);
    }

    pair.left->reset();
    pair.right->reset();
    pair.left->prepare (wanted.sampleRate, wanted.blockSize, pair.oversampling.effectiveFactor);
    pair.right->prepare (wanted.sampleRate, wanted.blockSize, pair.oversampling.effectiveFactor);
    return pair;
}
