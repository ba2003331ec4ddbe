/*
 * Checks copying and swapping of filter and modulation slots on a full ParameterSet. The tests
 * give the parameters distinct values, note what they expect, call one copy or swap on Params and
 * compare the results. The hard part is the matrix between modulation slots: a slot has a row of
 * amounts that move it and a column of amounts by which it moves others, and both have to follow
 * it. Slots are counted from 0 in calls but from 1 in variable names and messages.
 */
#include "tests/core/params/ParamsFixture.h"

#include <gtest/gtest.h>

namespace
{
// Lists a slot's parameters in a fixed order, so the same index in the lists of two slots means
// the same parameter. The tests compare by index and depend on this.
std::vector<KorParam*> parametersOfFilterSlot (const FilterSlotParams& slot)
{
    std::vector<KorParam*> all {
        slot.power,   slot.selectedFilter, slot.filterIn,  slot.cutoff,  slot.resonance, slot.sliderA, slot.sliderB,
        slot.sliderC, slot.sliderD,        slot.filterOut, slot.midSide, slot.pan,       slot.phase,   slot.wet
    };
    for (const auto& perSlot : slot.amounts)
        for (const auto& pair : perSlot)
            all.insert (all.end(), pair.begin(), pair.end());
    // Not every combination has a stereo mode, so null entries are left out.
    for (const auto& row : slot.stereoModes)
        for (auto* mode : row)
            if (mode != nullptr)
                all.push_back (mode);
    return all;
}

void scramble (const std::vector<KorParam*>& parameters, juce::Random& random)
{
    for (auto* parameter : parameters)
        if (parameter != nullptr) // the matrix has no entry for a slot by itself
            parameter->setValue (random.nextFloat());
}
} // namespace

class CopySwapTest : public testing::Test
{
protected:
    ParameterSet set;
    // Refers into set, which therefore has to be declared first.
    Params& params = set.params;
    // A fixed seed gives the same values on every run, so a failure can be repeated.
    juce::Random random { 42 };
};

TEST_F (CopySwapTest, CopyingAFilterSlotWritesAllItsParametersAsGestures)
{
    const auto source = parametersOfFilterSlot (params.filter[0]);
    const auto destination = parametersOfFilterSlot (params.filter[2]);
    // Fixes the size of the list, which the gesture counts below are compared with.
    ASSERT_EQ (source.size(), 246u);
    scramble (source, random);
    std::vector<float> before;
    for (auto* parameter : source)
        before.push_back (parameter->getValue());

    GestureLog log;
    for (auto* parameter : destination)
        parameter->addListener (&log);
    // The listeners come off right after the copy, because the log is local to the test while the
    // parameters belong to the fixture and live longer.
    params.copyFilter (0, 2);
    for (auto* parameter : destination)
        parameter->removeListener (&log);

    EXPECT_EQ (log.count ('b'), 246) << "one gesture per parameter, also for equal values";
    EXPECT_EQ (log.count ('e'), 246);
    for (size_t i = 0; i < source.size(); ++i)
    {
        EXPECT_FLOAT_EQ (source[i]->getValue(), before[i]) << "the source stays";
        EXPECT_NEAR (destination[i]->getValue(), source[i]->getValue(), 1e-6f) << destination[i]->getParameterID();
    }
    // The synthesiser is told the index of the filter slot that was written to, 2, and not that of
    // the source.
    EXPECT_EQ (set.synth.typeChanges.back(), 2);
}

TEST_F (CopySwapTest, CopyingAModulationSlotCarriesItsMatrixRowAndColumn)
{
    // The comma joins both calls into one statement, so the loop runs both for each slot.
    for (auto& slot : params.modSlot)
        scramble ({ slot.crossMod.begin(), slot.crossMod.end() }, random),
            scramble ({ slot.metaKnob.mod.begin(), slot.metaKnob.mod.end() }, random);
    // Reads how strongly driver moves owner. The two must differ, as the matrix has no entry for a
    // slot by itself.
    const auto crossMod = [this] (int owner, int driver)
    { return params.modSlot[(size_t) owner].crossMod[(size_t) driver]->getValue(); };
    const auto slot2By5 = crossMod (1, 4), slot5By2 = crossMod (4, 1);
    const auto slot3By2 = crossMod (2, 1), slot2By3 = crossMod (1, 2);
    params.setMetaKnobName (1, "Wobble");

    params.copyModulationSlot (1, 4);

    // Copying slot 2 onto 5 would turn the amounts between these two into amounts of a slot by
    // itself, so this pair keeps its values. With any third slot, 5 takes over what 2 had, in both
    // directions.
    EXPECT_FLOAT_EQ (crossMod (1, 4), slot2By5);
    EXPECT_FLOAT_EQ (crossMod (4, 1), slot5By2);
    EXPECT_FLOAT_EQ (crossMod (2, 4), slot3By2) << "slot 3 is now driven by slot 5 as it was by slot 2";
    EXPECT_FLOAT_EQ (crossMod (4, 2), slot2By3) << "slot 5 is driven by slot 3 as slot 2 was";
    EXPECT_EQ (params.getMetaKnobName (4), "Wobble");
}

TEST_F (CopySwapTest, CopyingCarriesTheSelfAmountEitherWay)
{
    // Runs from a lower to a higher index and back. The amount by which a slot moves its own meta
    // knob has to land on the destination's own entry, so [1][1] goes to [6][6] and not to [6][1].
    for (const auto& [source, destination] : { std::pair { 1, 6 }, { 6, 1 } })
    {
        auto& self = *params.modSlot[(size_t) source].metaKnob.mod[(size_t) source];
        self.setValue (0.9f);
        params.copyModulationSlot (source, destination);
        EXPECT_FLOAT_EQ (params.modSlot[(size_t) destination].metaKnob.mod[(size_t) destination]->getValue(), 0.9f)
            << source << " onto " << destination;
        // Slot 1 is the destination of the second round. At 0.1 it can reach 0.9 there just by
        // being copied to.
        self.setValue (0.1f);
    }
}

TEST_F (CopySwapTest, SwappingExchangesEverythingButTheGlobalAmounts)
{
    // These refer to places, not contents: after the swap, a is still slot 1 but holds what slot 4
    // had.
    auto& a = params.modSlot[1];
    auto& b = params.modSlot[4];
    for (auto& slot : params.modSlot)
        scramble ({ slot.crossMod.begin(), slot.crossMod.end() }, random);
    for (auto& slot : params.filter)
        scramble (parametersOfFilterSlot (slot), random);
    const auto crossMod = [this] (int owner, int driver)
    { return params.modSlot[(size_t) owner].crossMod[(size_t) driver]->getValue(); };
    const auto slot2By5 = crossMod (1, 4), slot3By2 = crossMod (2, 1), slot3By5 = crossMod (2, 4);
    const auto globalAmount = params.global.amount (GlobalDestination::mainOut, 1, Side::left)->getValue();
    a.follower.attack->setValue (0.1f);
    b.follower.attack->setValue (0.8f);
    params.setMetaKnobName (1, "Wobble");

    // Collects what one modulation slot does to all filters: left, right and, where there is one,
    // the stereo mode for each destination. The order is the same for both slots, so the lists can
    // be compared by index after the swap.
    const auto amountsOf = [this] (int modSlot)
    {
        std::vector<float> values;
        for (const auto& slot : params.filter)
            for (int d = 0; d < ParamCounts::destinations; ++d)
            {
                const auto destination = (Destination) d;
                for (const auto side : { Side::left, Side::right })
                    values.push_back (slot.amount (destination, modSlot, side)->getValue());
                if (auto* mode = slot.stereoMode (destination, modSlot))
                    values.push_back (mode->getValue());
            }
        return values;
    };
    const auto amountsOfA = amountsOf (1), amountsOfB = amountsOf (4);

    params.swapModulationSlots (1, 4);

    EXPECT_FLOAT_EQ (crossMod (1, 4), slot2By5) << "the pair between the two slots stays";
    // Seen from a third slot the two drivers trade places: slot 3 by 5 gets the value of slot 3 by
    // 2, and the other way round.
    EXPECT_FLOAT_EQ (crossMod (2, 4), slot3By2);
    EXPECT_FLOAT_EQ (crossMod (2, 1), slot3By5);
    EXPECT_FLOAT_EQ (a.follower.attack->getValue(), 0.8f);
    EXPECT_FLOAT_EQ (b.follower.attack->getValue(), 0.1f);
    EXPECT_EQ (params.getMetaKnobName (4), "Wobble");
    // Slot 5 was never renamed, so its default name moves to slot 2.
    EXPECT_EQ (params.getMetaKnobName (1), "Meta Knob");
    EXPECT_EQ (params.global.amount (GlobalDestination::mainOut, 1, Side::left)->getValue(), globalAmount);

    const auto swappedA = amountsOf (1), swappedB = amountsOf (4);
    for (size_t i = 0; i < swappedA.size(); ++i)
    {
        EXPECT_NEAR (swappedA[i], amountsOfB[i], 1e-6f) << i;
        EXPECT_NEAR (swappedB[i], amountsOfA[i], 1e-6f) << i;
    }
}

TEST_F (CopySwapTest, SwappingSequencersKeepsEachSlotsOwnSteps)
{
    auto& a = params.modSlot[0].sequencer;
    auto& b = params.modSlot[3].sequencer;
    // 0.1 stands for pattern 10 and 0.3 for pattern 30, which are expected the other way round
    // after the swap.
    a.pattern->setValue (0.1f);
    b.pattern->setValue (0.3f);
    a.steps[2]->setValue (0.111f);
    b.steps[7]->setValue (0.777f);
    a.shape->setValue (0.2f);

    // Read after both patterns are chosen and a step in each is edited, so these are the exact
    // steps held just before the swap.
    std::vector<float> stepsA, stepsB;
    for (size_t i = 0; i < a.steps.size(); ++i)
    {
        stepsA.push_back (a.steps[i]->getValue());
        stepsB.push_back (b.steps[i]->getValue());
    }
    const auto shapeB = b.shape->getValue();

    params.swapModulationSlots (0, 3);

    EXPECT_EQ (a.pattern->getCurrentPattern(), 30);
    EXPECT_EQ (b.pattern->getCurrentPattern(), 10);
    EXPECT_FLOAT_EQ (a.shape->getValue(), shapeB);
    EXPECT_FLOAT_EQ (b.shape->getValue(), 0.2f);
    // Compares all steps, so the edited ones, 0.111 and 0.777, have to move along with their
    // pattern numbers.
    for (size_t i = 0; i < a.steps.size(); ++i)
    {
        EXPECT_FLOAT_EQ (a.steps[i]->getValue(), stepsB[i]) << i;
        EXPECT_FLOAT_EQ (b.steps[i]->getValue(), stepsA[i]) << i;
    }
}

TEST_F (CopySwapTest, CopyingAModulationSlotLeavesItsFilterAndGlobalAmounts)
{
    auto* filterAmount = params.filter[0].amount (Destination::cutoff, 4, Side::left);
    auto* globalAmount = params.global.amount (GlobalDestination::wet, 4, Side::right);
    // The source slot gets a clearly different amount, so a copy that took filter amounts along
    // would turn the 0.2 into 0.9. Swapping does move these amounts, copying does not.
    params.filter[0].amount (Destination::cutoff, 1, Side::left)->setValue (0.9f);
    filterAmount->setValue (0.2f);
    globalAmount->setValue (0.3f);

    params.copyModulationSlot (1, 4);

    EXPECT_FLOAT_EQ (filterAmount->getValue(), 0.2f);
    EXPECT_FLOAT_EQ (globalAmount->getValue(), 0.3f);
}
