#include "core/params/KorParam.h"
#include "core/params/KorParamSelector.h"
#include "tests/core/params/ParamsFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
struct Recorder : KorParam::LockListener
{
    void lockChanged() override { ++calls; }
    int calls = 0;
};

/** A parameter whose side effect can be counted. */
struct CountingParam : KorParam
{
    CountingParam() : KorParam ("Counting", "", 0.0) {}
    void applyValue (float normalised) override
    {
        ++applied;
        KorParam::applyValue (normalised);
    }
    int applied = 0;
};
} // namespace

TEST (KorParam, ConvertsThroughItsRangeAndShowsTwoDecimals)
{
    KorParam bipolar ("Amount", "", KorParamRange (-1.0, 1.0), 0.0);
    EXPECT_FLOAT_EQ (bipolar.getValue(), 0.5f);
    EXPECT_EQ (bipolar.getText (0.75f, 0), "0.50");
    EXPECT_EQ (bipolar.getText (0.0f, 0), "-1.00");

    KorParam unit ("Unit", "", 0.5);
    EXPECT_EQ (unit.getText (0.5f, 3), "0.5");
    EXPECT_EQ (unit.getText (0.5f, -1), "0.50");
    EXPECT_FLOAT_EQ (unit.getValueForText ("2"), 2.0f) << "typed text is not clamped";
    EXPECT_FLOAT_EQ (bipolar.getValueForText ("abc"), 0.5f) << "no number reads as plain 0";
}

TEST (KorParam, ClampsOutsideValuesAndReplacesNonFiniteOnesByTheDefault)
{
    KorParam parameter ("Level", "", KorParamRange (-1.0, 1.0), 0.5);

    for (const auto& [sent, plainStored] : { std::pair { 1.5f, 1.0 },
                                             { -3.0f, -1.0 },
                                             { std::numeric_limits<float>::quiet_NaN(), 0.5 },
                                             { std::numeric_limits<float>::infinity(), 0.5 },
                                             { 0.25f, -0.5 } })
    {
        parameter.setValue (sent);
        EXPECT_DOUBLE_EQ (parameter.plain(), plainStored) << sent;
    }
}

TEST (KorParam, AGestureSetterSendsOneGestureOnlyForARealChange)
{
    TestProcessor processor;
    auto owned = std::make_unique<CountingParam>();
    auto& parameter = *owned;
    processor.addParameter (owned.release());
    GestureLog log;
    parameter.addListener (&log);

    parameter.setPlainValueAsGesture (0.0f);
    EXPECT_TRUE (log.events.empty());
    EXPECT_EQ (parameter.applied, 0);

    parameter.setPlainValueAsGesture (0.25f);
    ASSERT_EQ (log.events.size(), 3u);
    EXPECT_EQ (log.events[0].kind, 'b');
    EXPECT_EQ (log.events[1].kind, 'v');
    EXPECT_FLOAT_EQ (log.events[1].value, 0.25f);
    EXPECT_EQ (log.events[2].kind, 'e');
    EXPECT_EQ (parameter.applied, 1);

    log.events.clear();
    parameter.setPlainValueNotifyingHost (0.75f);
    EXPECT_EQ (parameter.applied, 1 + 1) << "the side effect runs once";
    EXPECT_EQ (log.count ('v'), 1);
    EXPECT_EQ (log.count ('b'), 0);

    log.events.clear();
    parameter.setPlainValueAsGesture (5.0f);
    EXPECT_FLOAT_EQ (log.events.at (1).value, 1.0f) << "the host hears a normalised value";
    EXPECT_DOUBLE_EQ (parameter.plain(), 1.0);
    parameter.removeListener (&log);
}

TEST (KorParam, NudgeStepsAndStopsAtTheEnds)
{
    TestProcessor processor;
    auto* owned = new KorParamSelector ("Routing", 3, 4, "Routing");
    processor.addParameter (owned);
    auto& selector = *owned;
    selector.nudge (1);
    EXPECT_DOUBLE_EQ (selector.plain(), 4.0);
    selector.nudge (1);
    EXPECT_DOUBLE_EQ (selector.plain(), 4.0);
    selector.nudge (-7);
    EXPECT_DOUBLE_EQ (selector.plain(), 0.0);
}

TEST (KorParam, StepCountDecidesDiscreteAndBoolean)
{
    for (const auto& [highest, discrete, boolean] :
         { std::tuple { 0, false, false }, { 1, true, true }, { 2, true, false }, { 63, true, false } })
    {
        KorParamSelector selector ("S", 0, highest, "");
        EXPECT_EQ (selector.getNumSteps(), highest + 1);
        EXPECT_EQ (selector.isDiscrete(), discrete) << highest;
        EXPECT_EQ (selector.isBoolean(), boolean) << highest;
    }

    KorParam continuous ("C", "", 0.0);
    EXPECT_FALSE (continuous.isDiscrete());
    EXPECT_FALSE (continuous.isBoolean());
}

TEST (KorParam, AnOverrideReplacesTheIdAndTheNameStays)
{
    KorParam plainId ("F1  Cutoff", "Cutoff", 0.5);
    KorParam overridden ("F1  Slider A", "Type", 0.0, "F1  Type");

    EXPECT_EQ (plainId.getParameterID(), "F1  Cutoff");
    EXPECT_EQ (overridden.getParameterID(), "F1  Type");
    EXPECT_EQ (overridden.getName (100), "F1  Slider A");
    EXPECT_EQ (overridden.getLabel(), "Type");
    EXPECT_EQ (overridden.getName (5), "F1  S");
}

TEST (KorParam, LockListenersHearEverySetLocked)
{
    KorParam parameter ("P", "", 0.0);
    Recorder first, second;
    parameter.addLockListener (&first);
    parameter.addLockListener (&second);

    parameter.setLocked (true);
    parameter.setLocked (true);
    EXPECT_TRUE (parameter.isLocked());
    EXPECT_EQ (first.calls, 2);
    EXPECT_EQ (second.calls, 2);

    parameter.removeLockListener (&second);
    parameter.setLocked (false);
    EXPECT_FALSE (parameter.isLocked());
    EXPECT_EQ (first.calls, 3);
    EXPECT_EQ (second.calls, 2);
}

TEST (FormatSignificant, KeepsFourCharactersOrThreeFromAHundred)
{
    for (const auto& [value, decimals, text] : { std::tuple { 12.345, 3, "12.3" },
                                                 { 5.0, 3, "5.00" },
                                                 { 0.5, 3, "0.50" },
                                                 { 0.123, 3, "0.12" },
                                                 { 123.4, 3, "123" },
                                                 { -50.0, 1, "-50.0" },
                                                 { -0.25, 3, "-0.25" },
                                                 { 0.0, 1, "0.00" },
                                                 { -123.4, 1, "-123" },
                                                 { 99.96, 1, "100" },
                                                 { -0.0001, 2, "0.00" } })
        EXPECT_EQ (formatSignificant (value, decimals), juce::String (text)) << value;

    EXPECT_EQ (formatSignificant (12.345f, 3), "12.3");
}

TEST (TextReading, ReadsTheLeadingNumberOrTheIntegerPrefix)
{
    EXPECT_DOUBLE_EQ (readNumber ("12abc"), 12.0);
    EXPECT_DOUBLE_EQ (readNumber ("  2.5 KHz"), 2.5);
    EXPECT_DOUBLE_EQ (readNumber ("-1e2"), -100.0);
    EXPECT_DOUBLE_EQ (readNumber ("abc"), 0.0);
    EXPECT_EQ (readNumber ("-inf"), -std::numeric_limits<double>::infinity());
    EXPECT_TRUE (std::isnan (readNumber ("nan")));

    EXPECT_EQ (readIntegerPrefix ("12.7"), 12);
    EXPECT_EQ (readIntegerPrefix (" -3x"), -3);
    EXPECT_EQ (readIntegerPrefix ("abc"), 0);
    EXPECT_EQ (readIntegerPrefix ("99999999999999"), std::numeric_limits<int>::max());
}
