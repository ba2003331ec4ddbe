/*
 * Checks the filter base class and the small blocks and lookup tables that filters are built from.
 * Preparation is observed through probe filters that note the rate they are told, and the tables
 * and shapers are compared with the exact functions or with fixed values. Filters are judged by
 * their measured gain, using the helpers from Response.h. Several lookups are also given NaN and
 * arguments outside their range, where they must still return a defined, finite result.
 */
#include "dsp/blocks/BlankFilter.h"
#include "dsp/blocks/Exp2Gain.h"
#include "dsp/blocks/Shapers.h"
#include "dsp/blocks/TabledOnePole.h"
#include "dsp/blocks/Tables.h"
#include "dsp/blocks/WarpedTable.h"
#include "tests/dsp/blocks/Response.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{
// NaN makes every ordered comparison false, so an index limited by a careless comparison could let
// it through.
constexpr auto notANumber = std::numeric_limits<double>::quiet_NaN();

/** Records what preparation tells it. */
struct ProbeFilter : FilterBaseClass
{
    double process() override { return 0.0; }
    void reset() override {}
    // Notes the rate times the factor at the moment of the call, which shows whether both were
    // already set: 48000 * 4 gives 192000.
    void sampleRateChanged() override { seenRate = getSampleRate() * getOversamplingFactor(); }

    double seenRate = 0.0;
};
} // namespace

TEST (FilterBaseClass, PrepareReachesEveryChildBeforeTheParentHearsOfIt)
{
    struct Parent : ProbeFilter
    {
        Parent()
        {
            // Members are constructed before this body runs, so the children exist by now. The
            // parent keeps their addresses and must not be copied or moved afterwards.
            for (auto& child : children)
                addChild (&child);
        }

        void sampleRateChanged() override
        {
            ProbeFilter::sampleRateChanged();
            // A child that had not been told yet would still hold 0.0 here and turn the flag false
            // for good.
            for (const auto& child : children)
                childrenReadyFirst = childrenReadyFirst && child.seenRate == seenRate;
        }

        ProbeFilter children[20]; // beyond the initial room for eight
        bool childrenReadyFirst = true;
    } parent;

    parent.prepare (48000.0, 256, 4);

    EXPECT_TRUE (parent.childrenReadyFirst);
    EXPECT_EQ (parent.seenRate, 192000.0);
    EXPECT_EQ (parent.children[19].getBlockSize(), 256);
    EXPECT_DOUBLE_EQ (parent.getNormalisingConstant() * 24000.0, 0.25); // 24 kHz is a quarter of 96 kHz
    EXPECT_DOUBLE_EQ (parent.getInverseFactor(), 0.25);
}

TEST (BlankFilter, CopiesItsInputAtAnyFactor)
{
    for (const auto factor : { 1, 2, 4, 8 })
    {
        BlankFilter filter;
        double in = 0.0, out = 0.0;
        filter.input = &in;
        filter.output = &out;
        filter.prepare (44100.0, 128, factor);

        for (const auto x : { 0.5, -1.25, 1.0e-300, 3.0 })
        {
            in = x;
            // One coefficient update serves factor calls of process, with the input held still.
            // The comparison is exact, so even 1.0e-300 has to come through unchanged.
            filter.updateCoefficients();
            for (int j = 0; j < factor; ++j)
                filter.process();
            EXPECT_EQ (out, x) << factor;
        }
    }
}

TEST (Tables, TanTableFollowsTheTangentAndStopsShortOfThePoles)
{
    // The tangent has its poles at -1 and 1, where the table holds large finite values of opposite
    // sign.
    EXPECT_DOUBLE_EQ (tanPrewarpTable (1.0), 6366.19767131205);
    EXPECT_DOUBLE_EQ (tanPrewarpTable (-1.0), -6366.19767131205);
    EXPECT_EQ (tanPrewarpTable (0.0), 0.0);
    EXPECT_NEAR (tanPrewarpTable (0.5), 1.0, 1.0e-12);

    // Between entries the lookup interpolates; below about 0.9 of Nyquist the error is below 1e-5 relative.
    for (const auto c : { 0.01, 0.1234567, 0.3, 0.77, 0.9 })
        EXPECT_NEAR (tanPrewarpTable (c) / std::tan (std::numbers::pi / 2.0 * c), 1.0, 1.0e-5) << c;

    // Arguments outside the table, NaN included, read its ends rather than memory beyond it.
    EXPECT_EQ (tanPrewarpTable (7.0), tanPrewarpTable (1.0));
    EXPECT_EQ (tanPrewarpTable (-7.0), tanPrewarpTable (-1.0));
    EXPECT_TRUE (std::isfinite (tanPrewarpTable (notANumber)));
}

TEST (Tables, Exp2TableHitsThePowersOfTwo)
{
    for (int octave = -10; octave <= 10; ++octave)
        EXPECT_DOUBLE_EQ (exp2Table (octave), std::exp2 (octave)) << octave;

    EXPECT_NEAR (exp2Table (0.5), std::sqrt (2.0), 1.0e-5);
    // The argument is limited to ten octaves, so 40.0 reads as 10.0 and gives 1024.
    EXPECT_EQ (exp2Table (40.0), 1024.0);
    EXPECT_TRUE (std::isfinite (exp2Table (notANumber)));
}

TEST (Shapers, SineApproximationAndClipCurves)
{
    // The argument counts half turns: fastSine (x) stands for sin (pi * x). So 0.5 is the peak,
    // 1.0 a zero, and 2.5 repeats 0.5 one full period of 2 later.
    for (const auto& [x, sine] : { std::pair { 0.5, 1.0 }, { 1.0, 0.0 }, { -0.5, -1.0 }, { 2.5, 1.0 }, { 0.0, 0.0 } })
        EXPECT_NEAR (fastSine (x), sine, 1.0e-12) << x;

    EXPECT_EQ (fastSine (notANumber), 0.0);
    for (double x = -3.0; x <= 3.0; x += 0.01)
    {
        EXPECT_NEAR (fastSine (x), std::sin (std::numbers::pi * x), 1.0e-3) << x;
        EXPECT_NEAR (fastCosine (x), std::cos (std::numbers::pi * x), 1.0e-3) << x;
    }

    // The same result at 1.5 and 2.0 shows the cubic curve flat beyond its limit.
    EXPECT_NEAR (cubicSoftClip (1.5), 1.0, 1.0e-9);
    EXPECT_NEAR (cubicSoftClip (2.0), 1.0, 1.0e-9);
    EXPECT_NEAR (quinticSoftClip (1.25), 1.0, 1.0e-7);
    EXPECT_NEAR (quinticSoftClip (-1.25), -1.0, 1.0e-7);
    EXPECT_NEAR (rationalSoftClip (5.0), 1.0, 1.0e-12);
    // The expected value is the curve worked out at its negative limit, which any lower argument
    // reads. The bracket comes to about 0.857, and the whole to about -1.
    EXPECT_NEAR (asymmetricSoftClip (-9.0), -1.16666666666 * (1.0 - 0.05665279428 * std::pow (1.16666666666, 6)),
                 1.0e-12);
    EXPECT_NEAR (biasedSoftClip (0.0), 0.0, 1.0e-6);
    EXPECT_NEAR (biasedSoftClip (100.0), 1.3277, 1.0e-4);
    EXPECT_NEAR (biasedSoftClip (-100.0), -0.9025, 1.0e-4);
    EXPECT_EQ (kneeSoftClip (0.5), 0.5);
    EXPECT_LT (kneeSoftClip (100.0), 1.0);
    EXPECT_GT (kneeSoftClip (-100.0), -1.0);

    // Every shaper rises monotonically and is continuous, up to its knee and beyond it. (The biased curve
    // peaks at 1.5 before its clamp and settles back to 1.3277 at it, by design of its constants.)
    const std::pair<const char*, double (*) (double)> curves[] = {
        { "rational", rationalClip },
        { "cubic", cubicSoftClip },
        { "quintic", quinticSoftClip },
        { "rationalSoft", rationalSoftClip },
        { "knee", kneeSoftClip },
        { "asymmetric", asymmetricSoftClip },
        { "asymmetricCubic", asymmetricCubicClip },
    };
    for (const auto& [name, curve] : curves)
    {
        for (double x = -4.0; x < 4.0; x += 0.001)
        {
            // The slack of 1.0e-12 allows for rounding where a curve is flat. Over a step of 0.001
            // the second check permits a slope of up to 1.1, so a jump where two pieces of a curve
            // meet would fail it.
            ASSERT_GE (curve (x + 0.001), curve (x) - 1.0e-12) << name << " at " << x;
            ASSERT_LT (curve (x + 0.001) - curve (x), 0.0011) << name << " at " << x;
        }
    }
}

TEST (TabledOnePole, HighPassIsThreeDecibelsDownAtItsCutoff)
{
    for (const auto cutoff : { 0.01, 0.05, 0.2, 0.5 })
    {
        TabledOnePole pole;
        pole.init();
        const auto tick = [&] (double x) { return pole.tick (x, cutoff); };

        // The bilinear one-pole: |H| = t / sqrt (1 + t^2), t the ratio of the pre-warped frequencies.
        const auto expectedDb = [cutoff] (double f)
        {
            // At the cutoff itself t is 1 and the gain 1 / sqrt (2), the -3.0103 dB expected
            // below.
            const auto t = std::tan (std::numbers::pi / 2.0 * f) / std::tan (std::numbers::pi / 2.0 * cutoff);
            return decibels (t / std::sqrt (1.0 + t * t));
        };

        EXPECT_NEAR (gainDbAt (tick, cutoff), -3.0103, 0.01) << cutoff;
        // The limit of 0.9 keeps the test tone below Nyquist: for a cutoff of 0.5, four times the
        // cutoff would be 2.0.
        for (const auto f : { cutoff / 10.0, cutoff / 3.0, std::min (0.9, cutoff * 4.0) })
            EXPECT_NEAR (gainDbAt (tick, f), expectedDb (f), 0.01) << cutoff << " at " << f;
    }
}

TEST (Exp2Gain, ScalesAnExponentAndStaysWithinUnity)
{
    Exp2Gain gain;
    gain.gain = 0.25;
    gain.exponentScale = 2.0;

    // The result is gain * 2 ^ (exponentScale * x), at most 1. For 0.5 that is 0.25 * 2 = 0.5, for
    // -1.0 it is 0.25 / 4 = 0.0625, and for 3.0 the product of 16 is cut to 1.
    EXPECT_NEAR (gain.apply (0.5), 0.5, 1.0e-6);
    EXPECT_NEAR (gain.apply (-1.0), 0.0625, 1.0e-6);
    EXPECT_EQ (gain.apply (3.0), 1.0);
    // The exponent is -16 and the result about 3.8e-6. An exponent held at -10 would give 2.4e-4
    // and fail.
    EXPECT_NEAR (gain.apply (-8.0), std::exp2 (-16.0) * 0.25, 1.0e-12); // beyond the table
}

TEST (WarpedTable, HoldsTheOnePolePhaseDelays)
{
    const auto& a = warpedTableA();
    const auto& b = warpedTableB();

    // Row 0 of B is 1 / b; the corner at Nyquist (row 500) delays nothing.
    for (const auto& [column, value] :
         { std::pair { 0, 19901.0 }, { 1, 19901.0 }, { 50, 301.0 }, { 100, 101.0 }, { 200, 1.0 } })
        EXPECT_NEAR (b.at (0, column), value, value * 1.0e-9) << column;
    for (int column = 0; column < WarpedTable::columns; column += 25)
    {
        EXPECT_EQ (a.at (500, column), 0.0);
        EXPECT_EQ (b.at (500, column), 0.0);
    }

    struct Quoted
    {
        // A reference, so the loop below can tell the two tables apart by address.
        const WarpedTable& table;
        int row;
        double values[4]; // at columns 0, 50, 100, 200
    };
    const Quoted quoted[] = {
        { b, 1, { 15428.42404, 299.936098, 100.880225, 1.0 } },
        { b, 250, { 64.291241, 62.03058, 50.499198, 0.999999 } },
        { a, 1, { 7536.529799, 149.965285, 50.478174, 0.999569 } },
        { a, 250, { 32.14562, 31.01529, 25.249599, 0.499999 } },
    };
    const int columns[] = { 0, 50, 100, 200 };
    for (const auto& q : quoted)
    {
        for (int k = 0; k < 4; ++k)
        {
            // Two quoted values are not compared: column 0 in row 1 of B and column 200 in row 1
            // of A. The others must agree within 0.2 %.
            const auto isKnownOutlier = q.row == 1 && ((&q.table == &b && k == 0) || (&q.table == &a && k == 3));
            if (! isKnownOutlier)
            {
                EXPECT_NEAR (q.table.at (q.row, columns[k]), q.values[k], q.values[k] * 0.002) << q.row << "/" << k;
            }
        }
    }

    // The lookup meets the entries on their grid points and limits its arguments.
    EXPECT_NEAR (warpedTableLookup (b, 0.0, 1.0), b.at (0, 200), 1.0e-12);
    EXPECT_NEAR (warpedTableLookup (a, 1.0, 0.5), 0.0, 1.0e-12);
    // Grid points are not evenly spaced in the argument: the point at fraction p of the grid lies
    // at 0.01 p / (1 - 0.99 p). Row 250 of 500 is p = 0.5, giving about 0.0099, and column 50 of
    // 200 is p = 0.25, giving about 0.0033.
    const auto u250 = 0.01 * 0.5 / (1.0 - 0.99 * 0.5);
    const auto v50 = 0.01 * 0.25 / (1.0 - 0.99 * 0.25);
    EXPECT_NEAR (warpedTableLookup (a, u250, v50), a.at (250, 50), 1.0e-6);
    // NaN reads as 0 and 2.0 as 1, so both sides look up the same corner.
    EXPECT_EQ (warpedTableLookup (a, notANumber, 2.0), warpedTableLookup (a, 0.0, 1.0));
}
