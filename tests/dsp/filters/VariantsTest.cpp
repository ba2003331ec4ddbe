/*
 * Checks that the settings of a stepped control give different outputs, and that some variants
 * behave in a specific way. expectAllDistinct renders the same input once per setting through
 * render, then compares the results pair by pair with largestDifference. The other tests drive a
 * PairRig directly to check which variant is selected, how samples are held, and how signal passes
 * between channels. The comparisons rely on repeatable input: two renders may differ through their
 * settings alone.
 */
#include "tests/dsp/filters/PairRig.h"
#include "tests/dsp/filters/Spectrum.h"

#include "dsp/filters/evil/EvilFilter.h"

#include <gtest/gtest.h>

#include <functional>

// Every variant that a control selects is its own sound.

namespace
{
using SetUp = std::function<void (PairRig&)>;

struct Rendered
{
    // Copies of the rig's outputs, which stay valid after the rig is destroyed.
    std::vector<double> left, right;
};

/** Noise on the left and a chord on the right for `seconds`, after `setUp`. */
Rendered render (int type, const SetUp& setUp, double seconds = 0.3, int factor = 2)
{
    PairRig rig (type, 48000.0, factor);
    rig.setCutoffControl (0.55);
    // Comes after the cutoff default, so a set-up may choose its own cutoff, as the Rovaraz
    // pattern test does.
    setUp (rig);
    // The fixed seed gives each render the same noise; with a varying one, two equal variants
    // would seem to differ.
    std::uint32_t noise = 99;
    for (int n = 0; n < static_cast<int> (seconds * rig.sampleRate); ++n)
    {
        // Unsigned arithmetic wraps modulo 2^32, which this generator relies on.
        noise = noise * 1664525u + 1013904223u;
        const auto t = n / rig.sampleRate;
        // Dividing by 2^32 gives 0 up to but not including 1, so the left input lies from -0.25 up
        // to just below 0.25.
        rig.runBaseSample (0.5 * (static_cast<double> (noise) / 4294967296.0 - 0.5),
                           0.3 * std::sin (2.0 * std::numbers::pi * 220.0 * t)
                               + 0.3 * std::sin (2.0 * std::numbers::pi * 330.0 * t));
    }
    return { rig.leftOutputs, rig.rightOutputs };
}

double largestDifference (const std::vector<double>& a, const std::vector<double>& b)
{
    // Compares up to the end of the shorter signal; if either is empty the result is 0, which
    // counts as no difference.
    double difference = 0.0;
    for (size_t i = 0; i < std::min (a.size(), b.size()); ++i)
        difference = std::max (difference, std::abs (a[i] - b[i]));
    return difference;
}

double peak (const std::vector<double>& v)
{
    // The distance from an equally long silence is the largest magnitude.
    return largestDifference (v, std::vector<double> (v.size(), 0.0));
}

/** Renders one setting per value of `values` and expects every two of them to differ audibly. */
void expectAllDistinct (int type, const std::vector<double>& values, const std::function<void (PairRig&, double)>& set,
                        const char* what, double threshold = 1.0e-3)
{
    std::vector<Rendered> renders;
    for (const auto v : values)
        renders.push_back (render (type, [&] (PairRig& rig) { set (rig, v); }));

    // Visits each pair once, so 20 settings make 190 comparisons. The two channels' differences
    // are added, so a variant that changes one side alone can still pass the threshold.
    for (size_t i = 0; i < renders.size(); ++i)
        for (size_t j = i + 1; j < renders.size(); ++j)
            EXPECT_GT (largestDifference (renders[i].left, renders[j].left)
                           + largestDifference (renders[i].right, renders[j].right),
                       threshold)
                << what << " " << values[i] << " and " << values[j] << " sound alike";
}

std::vector<double> steps (int count)
{
    // Evenly spaced from 0 to 1 with both ends included: 6 gives 0, 0.2, 0.4, 0.6, 0.8 and 1. A
    // count of 1 gives just 0, which avoids dividing by zero.
    std::vector<double> values;
    for (int i = 0; i < count; ++i)
        values.push_back (count > 1 ? i / static_cast<double> (count - 1) : 0.0);
    return values;
}
} // namespace

TEST (Variants, EvilHasSixVariantsEachBentBothWaysByDamage)
{
    // POLES 0.09 still selects the first variant, 0.1 the second.
    for (const auto& [poles, variant] : { std::pair { 0.09, 0 }, { 0.1, 1 }, { 0.5, 3 }, { 1.0, 5 } })
    {
        // The expected variants match rounding five times POLES: 0.09 gives 0.45 and so 0, 0.1
        // gives 0.5 and so 1, 0.5 gives 2.5 and so 3.
        PairRig rig (2);
        rig.setAll (&PairRig::Channel::b, poles);
        for (int n = 0; n < 2000; ++n)
            rig.runBaseSample (0.0, 0.0);
        // The cast to a reference throws if type 2 ever stops being an EvilFilter, so the test
        // cannot pass with another filter.
        EXPECT_EQ (dynamic_cast<EvilFilter&> (*rig.left).getCurrentVariant(), variant) << "POLES " << poles;
    }

    // expectAllDistinct takes one number per setting, so both controls are packed into it: six
    // POLES times three DAMAGE values make 18 settings.
    std::vector<double> settings;
    for (const auto poles : steps (6))
        for (const auto damage : { -0.8, 0.0, 0.8 })
            settings.push_back (10.0 * poles + damage);

    expectAllDistinct (
        2, settings,
        [] (PairRig& rig, double v)
        {
            // Unpacks the pair. DAMAGE shifts the scaled value by at most 0.4, less than half a
            // step, so rounding recovers POLES: 3.2 becomes 1.6, rounds to 2 and gives 0.4, which
            // leaves 3.2 - 4 = -0.8 for DAMAGE. A DAMAGE of 1 or more in size would break this.
            const auto poles = std::round (v / 10.0 * 5.0) / 5.0;
            rig.setAll (&PairRig::Channel::b, poles);
            rig.setAll (&PairRig::Channel::d, v - 10.0 * poles);
            rig.setAll (&PairRig::Channel::resonance, 0.6);
            rig.setAll (&PairRig::Channel::c, 0.3);
        },
        "Evil POLES x 10 + DAMAGE");
}

TEST (Variants, DecimateHasTenInterpolatorsAndSixCrushPositions)
{
    expectAllDistinct (
        32, steps (10), [] (PairRig& rig, double a) { rig.setAll (&PairRig::Channel::a, a); }, "INTRPL");

    // Crushing commutes with a plain hold: a filtered hold and a blending interpolator tell the places apart.
    expectAllDistinct (
        32, { -1.0, -0.6, -0.2, 0.2, 0.6, 1.0 },
        [] (PairRig& rig, double position)
        {
            // With ten interpolators in steps of 1/9 this is the fifth; 1/3 below is the second of
            // the four SMPL settings.
            rig.setAll (&PairRig::Channel::a, 4.0 / 9.0);
            rig.setAll (&PairRig::Channel::b, 1.0 / 3.0);
            rig.setAll (&PairRig::Channel::c, 0.8);
            rig.setAll (&PairRig::Channel::d, position);
        },
        "POS");

    expectAllDistinct (
        32, steps (4), [] (PairRig& rig, double sampling) { rig.setAll (&PairRig::Channel::b, sampling); }, "SMPL");
}

TEST (Variants, DecimateHoldsANewSampleEachTimeItsClockWraps)
{
    // At cutoff 0.5 the clock wraps on every second sub-sample ("Stp" shows the held sample).
    PairRig rig (32);
    rig.setAll (&PairRig::Channel::cutoff, 0.5);
    rig.setAll (&PairRig::Channel::a, 2.0 / 9.0);
    // The input rises with each sample, so a newly held value cannot equal the one before it.
    for (int n = 1; n <= 12; ++n)
        rig.runBaseSample (0.01 * n, 0.01 * n);

    const auto& out = rig.leftOutputs;
    // Walks the outputs in pairs: 2 and 3 must be equal, while 2 must differ from 1. A change of
    // the cutoff or of the clock's starting phase would shift the pairs.
    for (size_t i = 2; i + 1 < out.size(); i += 2)
    {
        EXPECT_EQ (out[i], out[i + 1]) << i;
        EXPECT_NE (out[i], out[i - 1]) << i;
    }
}

TEST (Variants, RoboCombHasTwentyTopologies)
{
    // The three other controls are the same in all 20 renders, so TYPE alone can cause a
    // difference.
    expectAllDistinct (
        26, steps (20),
        [] (PairRig& rig, double type)
        {
            rig.setAll (&PairRig::Channel::a, type);
            rig.setAll (&PairRig::Channel::resonance, 0.6);
            rig.setAll (&PairRig::Channel::c, 0.4);
            rig.setAll (&PairRig::Channel::d, 0.5);
        },
        "TYPE");
}

TEST (Variants, CoilsHasSixTypes)
{
    // This control runs from -1 to 1, so its six positions lie 0.4 apart instead of the 0.2 that
    // steps (6) gives.
    expectAllDistinct (
        34, { -1.0, -0.6, -0.2, 0.2, 0.6, 1.0 },
        [] (PairRig& rig, double type)
        {
            rig.setAll (&PairRig::Channel::resonance, 0.6);
            rig.setAll (&PairRig::Channel::d, type);
        },
        "TYPE");
}

TEST (Variants, DodorozodHasSixPeaksAndSixNests)
{
    expectAllDistinct (
        19, steps (6),
        [] (PairRig& rig, double peaks)
        {
            rig.setAll (&PairRig::Channel::b, peaks);
            rig.setAll (&PairRig::Channel::c, 0.5);
            rig.setAll (&PairRig::Channel::d, 0.6);
        },
        "PEAKS");
    // NESTS is swept with PEAKS left at the rig's default, and the other way round above, so each
    // control has to make a difference by itself.
    expectAllDistinct (
        19, steps (6),
        [] (PairRig& rig, double nests)
        {
            rig.setAll (&PairRig::Channel::a, nests);
            rig.setAll (&PairRig::Channel::c, 0.5);
            rig.setAll (&PairRig::Channel::d, 0.6);
        },
        "NESTS");
}

TEST (Variants, RovarazHasEightPatterns)
{
    expectAllDistinct (
        42, steps (8),
        [] (PairRig& rig, double pattern)
        {
            // Replaces the cutoff of 0.55 set by render. Echoes must arrive within the 0.3 s
            // render to tell patterns apart; at 0.5 and 120 bpm the second tap would come after
            // 500 ms.
            rig.setCutoffControl (0.95);
            rig.setAll (&PairRig::Channel::a, pattern);
            rig.setAll (&PairRig::Channel::resonance, 0.5);
        },
        "PATTERN");
}

TEST (Variants, VozivevorHasTenCabinets)
{
    expectAllDistinct (
        36, steps (10),
        [] (PairRig& rig, double model)
        {
            rig.setAll (&PairRig::Channel::a, model);
            rig.setAll (&PairRig::Channel::resonance, 0.8);
        },
        "MODEL");
}

TEST (Variants, VozivevorMicrophonesDifferBetweenChannels)
{
    PairRig rig (36);
    rig.setAll (&PairRig::Channel::b, 1.0);
    // Both channels get the same impulse at sample 10 and the same settings, so a difference has
    // to come from the channels themselves.
    for (int n = 0; n < 4800; ++n)
        rig.runBaseSample (n == 10 ? 0.5 : 0.0, n == 10 ? 0.5 : 0.0);
    EXPECT_GT (largestDifference (rig.leftOutputs, rig.rightOutputs), 1.0e-3);
}

TEST (Variants, CrossFeedbackCarriesOneChannelIntoTheOther)
{
    for (const auto type : { 24, 41, 45 })
    {
        const auto rightPeak = [type] (double cross)
        {
            PairRig rig (type, 48000.0, 1);
            rig.setCutoffControl (0.9);
            rig.setAll (&PairRig::Channel::resonance, 0.8);
            rig.setAll (&PairRig::Channel::c, cross);
            // The right input stays at zero throughout, so anything on the right has crossed over
            // from the left burst.
            for (int n = 0; n < 48000; ++n)
                rig.runBaseSample (n < 100 ? 0.5 : 0.0, 0.0);
            return peak (rig.rightOutputs);
        };
        // Exact on purpose: with no cross feedback, not even a tiny remainder may reach the right
        // output.
        EXPECT_EQ (rightPeak (0.0), 0.0) << "type " << type;
        EXPECT_GT (rightPeak (0.7), 1.0e-3) << "type " << type;
    }
}

TEST (Variants, RovarazStereoOneSwapsTheChannels)
{
    const auto run = [] (double stereo)
    {
        PairRig rig (42);
        rig.setCutoffControl (0.9);
        rig.setAll (&PairRig::Channel::resonance, 0.5);
        rig.setAll (&PairRig::Channel::c, stereo);
        for (int n = 0; n < 9600; ++n)
        {
            const auto x = n < 50 ? 0.5 : 0.0;
            rig.runBaseSample (x, x);
        }
        return Rendered { rig.leftOutputs, rig.rightOutputs };
    };

    // Pattern "LR": the left side hears the first tap, the right side the second.
    const auto straight = run (0.0);
    const auto swapped = run (1.0);
    // Swapping has to be exact, sample by sample, which also requires that two runs with the same
    // input repeat exactly.
    EXPECT_EQ (largestDifference (swapped.left, straight.right), 0.0);
    EXPECT_EQ (largestDifference (swapped.right, straight.left), 0.0);
    // Keeps the two checks above from passing on silence or on two equal channels, where a swap
    // would not show.
    EXPECT_GT (largestDifference (straight.left, straight.right), 1.0e-2);
}
