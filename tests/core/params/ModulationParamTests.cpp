#include "core/params/SequencerPatternTable.h"
#include "tests/core/params/ParamsFixture.h"
#include "tests/support/MessageLoop.h"

#include <gtest/gtest.h>

#include <set>
#include <thread>

class ModulationParamTest : public testing::Test
{
protected:
    ParameterSet set;
    Params& params = set.params;
    ModulationSlotParams& slot = set.params.modSlot[0];
};

TEST_F (ModulationParamTest, AmountsShowTheCurvedValueInTheirDestinationsUnits)
{
    // Type 0's cutoff amounts count semitones of a 120-semitone span.
    auto& cutoffAmount = *params.filter[0].amount (Destination::cutoff, 0, Side::left);
    ASSERT_EQ (params.catalogue().entryForType (0).cutoffModulationSpan, 120);
    EXPECT_EQ (cutoffAmount.getText (cutoffAmount.normalise (0.5), 0), "60.0");
    EXPECT_EQ (cutoffAmount.getText (cutoffAmount.normalise (0.1), 0), "1.92");
    EXPECT_FLOAT_EQ (cutoffAmount.getValueForText ("-60"), 0.25f);
    EXPECT_NEAR (cutoffAmount.denormalise (cutoffAmount.getValueForText ("1.92")), 0.1, 1e-6);

    auto& resonanceAmount = *params.filter[0].amount (Destination::resonance, 0, Side::left);
    EXPECT_EQ (resonanceAmount.getText (1.0f, 0), "10.0");
    params.filter[0].resonance->setSelfResonating (true);
    EXPECT_EQ (resonanceAmount.getText (1.0f, 0), "12.0");

    auto& crossMod = *slot.crossMod[1];
    EXPECT_EQ (crossMod.getText (crossMod.normalise (-0.2), 0), "-12.8");
    EXPECT_FLOAT_EQ (crossMod.getValueForText ("12.8"), 0.6f);
    EXPECT_DOUBLE_EQ (modulationCurve (0.25), 0.25);
    EXPECT_DOUBLE_EQ (modulationCurve (-0.1), 16.0 * -0.001);

    auto& seqRateAmount = *slot.sequencer.rateMod[0];
    EXPECT_EQ (seqRateAmount.getText (1.0f, 0), "25.0");
    slot.sequencer.sync->setValue (0.0f);
    EXPECT_EQ (seqRateAmount.getText (1.0f, 0), "120");

    auto& coarseAmount = *slot.oscillator.coarseMod[3];
    EXPECT_EQ (coarseAmount.getText (0.0f, 0), "-120");
}

TEST_F (ModulationParamTest, AUsersChangeToUnlinkedMirrorsTheLeftAmountIntoTheRight)
{
    auto& mode = *params.filter[0].stereoMode (Destination::cutoff, 0);
    auto& left = *params.filter[0].amount (Destination::cutoff, 0, Side::left);
    auto& right = *params.filter[0].amount (Destination::cutoff, 0, Side::right);
    left.setValue (left.normalise (0.4));
    right.setValue (right.normalise (0.1));

    mode.setPlainValueAsGesture (1.0f);
    EXPECT_EQ (mode.mode(), StereoMode::linked);
    EXPECT_NEAR (right.plain(), 0.1, 1e-6) << "linked leaves the right amount alone";

    mode.setPlainValueAsGesture (2.0f);
    EXPECT_EQ (mode.mode(), StereoMode::unlinked);
    EXPECT_NEAR (right.plain(), -0.4, 1e-6);

    right.setValue (right.normalise (0.7));
    mode.beginChangeGesture();
    mode.setValue (1.0f);
    mode.endChangeGesture();
    EXPECT_NEAR (right.plain(), 0.7, 1e-6) << "unlinked again keeps the right amount";

    mode.setPlainValueAsGesture (0.0f);
    EXPECT_NEAR (right.plain(), 0.7, 1e-6);

    EXPECT_EQ (mode.getText (0.0f, 0), "Mono") << "the text names its argument, not the current value";
    EXPECT_EQ (mode.getText (0.5f, 0), "Stereo (linked)");
    EXPECT_EQ (mode.getText (1.0f, 0), "Stereo (unlinked)");
    EXPECT_EQ (mode.getNumSteps(), 3);
}

TEST_F (ModulationParamTest, AutomationIntoUnlinkedMirrorsAndALoadBringsItsOwnRightAmount)
{
    auto& mode = *params.filter[2].stereoMode (Destination::wet, 5);
    auto& left = *params.filter[2].amount (Destination::wet, 5, Side::left);
    auto& right = *params.filter[2].amount (Destination::wet, 5, Side::right);
    left.setValue (left.normalise (0.4));
    right.setValue (right.normalise (0.1));

    // A host replays linked, then unlinked, without a gesture.
    mode.setValue (0.5f);
    mode.setValue (1.0f);
    EXPECT_NEAR (right.plain(), -0.4, 1e-6);
    right.setValue (right.normalise (0.7));
    mode.setValue (1.0f);
    EXPECT_NEAR (right.plain(), 0.7, 1e-6) << "unlinked again keeps the right amount";

    // A load writes the mode before the amounts, in host order.
    mode.setValue (0.0f);
    mode.setValue (1.0f);
    left.setValue (0.8f);
    right.setValue (0.6f);
    EXPECT_EQ (mode.mode(), StereoMode::unlinked);
    EXPECT_FLOAT_EQ (right.getValue(), 0.6f);
}

TEST_F (ModulationParamTest, TheHostHearsOfAMirroredRightAmountAtTheNextTick)
{
    auto& mode = *params.global.stereoMode (GlobalDestination::wet, 3);
    auto* right = params.global.amount (GlobalDestination::wet, 3, Side::right);
    params.global.amount (GlobalDestination::wet, 3, Side::left)->setValue (0.8f);
    GestureLog log;
    right->addListener (&log);

    mode.setPlainValueAsGesture (2.0f);
    EXPECT_TRUE (log.events.empty()) << "set silently";
    EXPECT_TRUE (waitUntil ([&] { return log.count ('v') == 1; }));
    EXPECT_NEAR (log.events.front().value, 0.2f, 1e-6f);
    right->removeListener (&log);
}

TEST_F (ModulationParamTest, PolarityMovesTheMetaKnobsRangeAndKeepsItsPosition)
{
    auto& knob = *slot.metaKnob.knob;
    knob.setValue (0.75f);
    EXPECT_DOUBLE_EQ (knob.plain(), 0.75);

    for (const auto& [polarity, plain] : { std::pair { 1.0f, 0.5 }, { 0.5f, -0.25 }, { 0.0f, 0.75 } })
    {
        slot.metaKnob.polarity->setValue (polarity);
        EXPECT_DOUBLE_EQ (knob.plain(), plain) << polarity;
        EXPECT_FLOAT_EQ (knob.getValue(), 0.75f);
    }

    slot.metaKnob.polarity->setValue (1.0f);
    EXPECT_EQ (knob.getText (0.25f, 0), "-50.00");
    EXPECT_FLOAT_EQ (knob.getValueForText ("-50"), 0.25f);
}

TEST_F (ModulationParamTest, APatternLoadsItsOwnRowIntoStepsAndShape)
{
    auto& pattern = *slot.sequencer.pattern;
    const auto& steps = slot.sequencer.steps;

    pattern.setValue (0.01f);
    EXPECT_DOUBLE_EQ (steps[0]->plain(), 1.0);
    EXPECT_DOUBLE_EQ (steps[8]->plain(), -1.0);
    EXPECT_DOUBLE_EQ (params.modulationLive[0].sequencerSteps[8].load(), -1.0) << "the sequencer reads the mirror";

    // n x 100 in float falls just below 53 and 59.
    for (const auto number : { 53, 59, 99 })
    {
        pattern.setValue ((float) number / 100.0f);
        EXPECT_EQ (pattern.getCurrentPattern(), number);
        EXPECT_EQ (pattern.getCurrentValueAsText(), juce::String (number));
        const auto& row = SequencerPatternTable::rows[(size_t) number];
        for (size_t i = 0; i < steps.size(); ++i)
            EXPECT_FLOAT_EQ (steps[i]->getValue(), (float) row[i]) << number << " step " << i;
        EXPECT_FLOAT_EQ (slot.sequencer.shape->getValue(), (float) row[SequencerPatternTable::shapeColumn]);
    }

    steps[3]->setValue (0.123f);
    pattern.setValue (0.99f);
    EXPECT_FLOAT_EQ (steps[3]->getValue(), 0.123f) << "setting the current pattern changes no step";

    pattern.setValue (1.0f);
    EXPECT_EQ (pattern.getCurrentValueAsText(), "random");
    EXPECT_FLOAT_EQ (pattern.getValueForText ("random"), 1.0f);
    EXPECT_FLOAT_EQ (pattern.getValueForText ("53"), 0.531f);
    EXPECT_EQ (pattern.getText (pattern.getValueForText ("53"), 0), "53");
}

TEST (SequencerPatternTable, HoldsAHundredDistinctPatternsInRange)
{
    std::set<std::vector<double>> distinct;
    std::set<double> shapes;
    for (const auto& row : SequencerPatternTable::rows)
    {
        for (const auto value : row)
        {
            EXPECT_GE (value, 0.0);
            EXPECT_LE (value, 1.0);
        }
        distinct.insert ({ row.begin(), row.end() });
        shapes.insert (row[SequencerPatternTable::shapeColumn]);
    }

    EXPECT_EQ (distinct.size(), 100u);
    EXPECT_EQ (shapes, (std::set<double> { 0.0, 0.25, 0.375, 0.4, 0.5, 0.625, 0.7, 0.75, 0.8, 0.85, 1.0 }));

    const auto& rows = SequencerPatternTable::rows;
    EXPECT_NEAR (rows[1][0], 1.0, 1e-9);
    EXPECT_NEAR (rows[10][2], 0.75, 1e-9);
    EXPECT_NEAR (rows[20][15], 1.0, 1e-9);
    EXPECT_NEAR (rows[20][1], 1.0 / 15.0, 1e-7);
    EXPECT_EQ (std::count (rows[30].begin(), rows[30].begin() + 16, 1.0), 14);
    EXPECT_NEAR (rows[99][2], 0.776802, 1e-9);
}

TEST_F (ModulationParamTest, RatesShowTempoDivisionsOrHertz)
{
    auto& rate = *slot.sequencer.rate;

    EXPECT_FLOAT_EQ (rate.getValueForText ("1/4"), 14.0f / 26.0f);
    EXPECT_FLOAT_EQ (rate.getValueForText ("0.25"), 14.0f / 26.0f);
    EXPECT_FLOAT_EQ (rate.getValueForText ("7"), 3.0f / 26.0f);
    EXPECT_FLOAT_EQ (rate.getValueForText ("30"), 0.0f);
    EXPECT_FLOAT_EQ (rate.getValueForText ("0"), 0.0f);
    EXPECT_EQ (rate.getText (14.0f / 26.0f, 0), "1/4");
    EXPECT_EQ (rate.getText (1.0f, 0), "1/64");

    slot.sequencer.sync->setValue (0.0f);
    EXPECT_FLOAT_EQ (rate.getValueForText ("220"), 1.0f);
    EXPECT_EQ (rate.getText (1.0f, 0), "220 Hz");
    EXPECT_EQ (rate.getText (0.5f, 0), "13.7 Hz");
    EXPECT_FLOAT_EQ (rate.getValueForText ("-5"), 0.0f);
}

TEST_F (ModulationParamTest, TimesAndThresholdsReadBackWhatTheyShow)
{
    auto& attack = *slot.envelope.attack;
    EXPECT_EQ (attack.getText (0.5f, 0), "625 ms");
    EXPECT_EQ (attack.getText (1.0f, 0), "5.00 s");
    EXPECT_FLOAT_EQ (attack.getValueForText ("5000"), 1.0f);
    EXPECT_FLOAT_EQ (attack.getValueForText ("-3"), 0.0f);
    EXPECT_NEAR (attack.getValueForText ("625"), 0.5f, 1e-4f);
    EXPECT_EQ (attack.getText (attack.getValueForText ("1.50 s"), 0), "1.50 s");

    auto& threshold = *slot.follower.threshold;
    EXPECT_EQ (threshold.getText (0.0f, 0), "Follow");
    EXPECT_EQ (threshold.getText (0.5f, 0), "-6.02 dB");
    EXPECT_FLOAT_EQ (threshold.getValueForText ("Follow"), 0.0f);
    EXPECT_NEAR (threshold.getValueForText ("-6.02 dB"), 0.5f, 1e-3f);
    EXPECT_FLOAT_EQ (threshold.getValueForText ("-120"), 0.0f);
}

TEST_F (ModulationParamTest, ChoicesShowNamesAndReadThemBack)
{
    auto& quantize = *slot.random.quantize;
    EXPECT_EQ (quantize.getText (7.0f / 24.0f, 0), "maj pent");
    EXPECT_FLOAT_EQ (quantize.getValueForText ("Maj Pent"), 7.0f / 24.0f);
    EXPECT_FLOAT_EQ (quantize.getValueForText ("3"), 3.0f / 24.0f);

    auto& metaQuantize = *slot.metaKnob.quantize;
    EXPECT_EQ (metaQuantize.getText (1.0f, 0), "switch 2");
    EXPECT_FLOAT_EQ (metaQuantize.getValueForText ("Octaves"), 24.0f / 29.0f);
    EXPECT_FLOAT_EQ (metaQuantize.getValueForText ("nothing"), 0.0f);

    EXPECT_EQ (slot.random.division->getText (0.5f, 0), "sub+tup");
    EXPECT_EQ (slot.random.rhythm->getText (0.5f, 0), "4.00");
    EXPECT_EQ (slot.random.range->getText (0.15f, 0), "1.50oct");
    EXPECT_EQ (slot.sequencer.swing->getText (0.0f, 0), "-90 %");
    EXPECT_EQ (slot.sequencer.length->getText (0.0f, 0), "1");
    EXPECT_FLOAT_EQ (slot.sequencer.length->getValueForText ("16"), 1.0f);
}

TEST_F (ModulationParamTest, TuningHoldsWholeSteps)
{
    auto& coarse = *slot.oscillator.coarse;
    EXPECT_EQ (coarse.getNumSteps(), 120);
    EXPECT_EQ (coarse.getText (0.0f, 0), "-60");
    EXPECT_EQ (coarse.getText (1.0f, 0), "60");
    coarse.setValue (0.504f);
    EXPECT_DOUBLE_EQ (coarse.plain(), 0.0);
    EXPECT_FLOAT_EQ (coarse.getValueForText ("60"), 1.0f);

    auto& phase = *slot.oscillator.phase;
    EXPECT_EQ (phase.getText (0.625f, 0), juce::String (juce::CharPointer_UTF8 ("90.0\xc2\xb0")));
    EXPECT_FLOAT_EQ (phase.getValueForText ("-360"), 0.0f);
}

TEST_F (ModulationParamTest, TheShapeTextNamesABankAndAPosition)
{
    auto& shape = *slot.sequencer.shape;
    EXPECT_EQ (shape.getText (0.0f, 0), "A 0");
    EXPECT_EQ (shape.getText (0.3425f, 0), "B 37");
    EXPECT_EQ (shape.getText (1.0f, 0), "D 100");
    EXPECT_FLOAT_EQ (shape.getValueForText ("b 37"), 137.0f / 400.0f);
    EXPECT_FLOAT_EQ (shape.getValueForText ("37"), 7.0f / 400.0f) << "the first character is taken as the bank";
}

TEST_F (ModulationParamTest, TheHostHearsOfAPatternsStepsAtTheNextTick)
{
    auto& lastStep = *slot.sequencer.steps[15];
    GestureLog log;
    lastStep.addListener (&log);
    slot.sequencer.shape->addListener (&log);

    slot.sequencer.pattern->setValue (0.2f);
    EXPECT_TRUE (log.events.empty()) << "set silently";
    ASSERT_TRUE (waitUntil ([&] { return log.count ('v') == 2; }));
    EXPECT_FLOAT_EQ (log.events[0].value, lastStep.getValue());
    EXPECT_FLOAT_EQ (log.events[1].value, slot.sequencer.shape->getValue()) << "the shape after the steps";

    lastStep.removeListener (&log);
    slot.sequencer.shape->removeListener (&log);
}

TEST_F (ModulationParamTest, MetaParametersMayBeAutomatedWhileTheEditorReads)
{
    // Host automation arrives on the audio thread while the editor polls; every value crosses whole.
    auto& knob = *slot.metaKnob.knob;
    auto& mode = *params.filter[0].stereoMode (Destination::cutoff, 0);
    std::atomic<bool> done { false };

    std::thread automation (
        [&]
        {
            for (int i = 0; i < 2000; ++i)
            {
                slot.metaKnob.polarity->setValue ((float) (i % 3) * 0.5f);
                slot.sequencer.pattern->setValue ((float) (i % 100) / 100.0f);
                mode.setValue ((float) (i % 3) * 0.5f);
            }
            done = true;
        });

    while (! done)
    {
        const auto position = knob.getValue();
        EXPECT_GE (position, -1e-6f);
        EXPECT_LE (position, 1.0f + 1e-6f);
        EXPECT_FALSE (knob.getText (position, 0).isEmpty());
        EXPECT_LE (std::abs (params.modulationLive[0].sequencerSteps[3].load()), 1.0);
    }

    automation.join();
}
