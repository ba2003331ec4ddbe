#include "dsp/engine/FilterDSPContainer.h"

#include "dsp/blocks/BlankFilter.h"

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
