/*
 * Checks the gain of MultiButterworth over its pole counts and response types, and the fade that
 * hides a change of pole count. The gain tests build a FilterRig, set the controls and measure
 * steady sines. The fade test feeds a constant instead, so that after settling the output follows
 * the fade gain directly.
 */
#include "dsp/filters/classic/MultiButterworth.h"
#include "tests/dsp/filters/FilterRig.h"

#include <gtest/gtest.h>

namespace
{
constexpr double f0 = 659.26;

double deepCutterDb (double poles, double hz)
{
    FilterRig<MultiButterworth> rig;
    rig.setCutoffHz (f0);
    rig.b = poles;
    return rig.gainDbAt (hz);
}
} // namespace

TEST (DeepCutter, EveryPoleCountIsAButterworthLowpass)
{
    // -3 dB at the cutoff; at 1.5 times the cutoff 10 log10 (1 + 1.5^(2n)), bent a little by the pre-warp.
    struct Case
    {
        double poles, atOneAndAHalfDb;
    };
    // The figures follow from the formula: 2 poles give 10 log10 (1 + 5.06) = 7.8 dB, 4 give 14.3,
    // and the last two rows fit 12 and 16 poles.
    for (const auto& [poles, atOneAndAHalfDb] :
         { Case { 0.0, -7.8 }, { 0.2, -14.3 }, { 0.4, -21.2 }, { 0.6, -28.2 }, { 0.8, -42.3 }, { 1.0, -56.4 } })
    {
        EXPECT_NEAR (deepCutterDb (poles, f0), -3.0, 0.3) << "POLES " << poles;
        EXPECT_NEAR (deepCutterDb (poles, 1.5 * f0), atOneAndAHalfDb, 0.3) << "POLES " << poles;
    }
}

TEST (DeepCutter, TypeMorphsToBandpassAndHighpass)
{
    // A two-pole high-pass mirrors the low-pass, so 1/1.5 of the cutoff has the same 7.8 dB loss
    // as 1.5 times it.
    for (const auto& [type, hz, expectedDb] :
         { std::tuple { 1.0, f0 / 1.5, -7.8 }, { 1.0, 4.0 * f0, 0.0 }, { 0.5, f0, 0.0 } })
    {
        FilterRig<MultiButterworth> rig;
        rig.setCutoffHz (f0);
        rig.a = type;
        EXPECT_NEAR (rig.gainDbAt (hz), expectedDb, 0.3) << "TYPE " << type << " at " << hz;
    }
}

TEST (DeepCutter, ChangingPolesFadesOutSwitchesAndFadesIn)
{
    FilterRig<MultiButterworth> rig;
    rig.setCutoffHz (f0);
    const auto dc = [] { return 0.01; };
    for (int n = 0; n < 4800; ++n)
        rig.runBaseSample (dc);

    // At 80/fs per base-rate sample: 600 samples out, one switching step, 600 samples in.
    rig.b = 1.0;
    std::vector<double> outputs;
    for (int n = 0; n < 1800; ++n)
        rig.runBaseSample (dc, &outputs);

    const auto silent = std::count (outputs.begin(), outputs.end(), 0.0);
    const auto firstSilent = std::find (outputs.begin(), outputs.end(), 0.0) - outputs.begin();
    // Index 299 is the 300th fade step: 1 - 300/600 = 0.5.
    EXPECT_NEAR (outputs[299], 0.01 * 0.5, 1.0e-4);
    EXPECT_NEAR (static_cast<double> (firstSilent), 600.0, 2.0);
    EXPECT_EQ (silent, 2); // the last fade-out step and the switch
    EXPECT_NEAR (outputs[firstSilent + 300], 0.01 * 0.5, 1.0e-3);
    EXPECT_NEAR (outputs[1799], 0.01, 1.0e-4);
}
