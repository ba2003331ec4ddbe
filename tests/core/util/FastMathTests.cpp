/*
 * Holds the fast base-two exponential to a relative error and the fast logarithm to a one-sided
 * absolute error, against known values and the standard library, with zero as a special case.
 */
#include "core/util/FastMath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

TEST (FastMath, KnownPowersAndLogarithms)
{
    for (const auto& [x, expected] : { std::pair { 0.0, 1.0 },
                                       { -1.0, 0.5 },
                                       { 1.0, 2.0 },
                                       { 10.0, 1024.0 },
                                       { -1.5, 0.35355339059327373 },
                                       { 3.25, 9.513656920021768 } })
        EXPECT_NEAR (fastExp2 (x), expected, expected * 2e-5) << "2^" << x;

    for (const auto& [x, expected] :
         { std::pair { 1.0, 0.0 }, { 0.5, -1.0 }, { 8.0, 3.0 }, { 0.125, -3.0 }, { 1024.0, 10.0 } })
        EXPECT_EQ (fastLog2 (x), expected) << "log2 " << x << " is exact for a power of two";

    // The result may fall short of the true logarithm by less than 2^-20 but may not exceed it.
    EXPECT_LE (fastLog2 (10.0), std::log2 (10.0));
    EXPECT_GT (fastLog2 (10.0), std::log2 (10.0) - std::ldexp (1.0, -20));
}

TEST (FastMath, LogarithmOfZeroIsTheLowestExponentSoPowersStayPositive)
{
    EXPECT_EQ (fastLog2 (0.0), -1023.0);
    // -1023 / 3 is -341, so the power lies near 2^-341, which is tiny but still a positive double.
    EXPECT_NEAR (fastExp2 (fastLog2 (0.0) / 3.0), std::ldexp (1.0, -341), std::ldexp (1.0, -341) * 1e-5);
    EXPECT_GT (fastExp2 (fastLog2 (0.0) / 3.0), 0.0);
}

TEST (FastMath, AccurateAcrossTheRangeTheDspUses)
{
    auto worstExp = 0.0;
    for (auto x = -60.0; x <= 60.0; x += 0.001)
        worstExp = std::max (worstExp, std::abs (fastExp2 (x) / std::exp2 (x) - 1.0));

    EXPECT_LT (worstExp, 3e-5) << "relative error of 2^x";

    for (auto x = 1.0e-6; x < 1.0e6; x *= 1.0137)
    {
        // True minus fast, so a positive error means the fast result is too low; the 1e-12 leaves
        // room for rounding.
        const auto error = std::log2 (x) - fastLog2 (x);
        ASSERT_GE (error, -1e-12) << x;
        ASSERT_LT (error, std::ldexp (1.0, -20) + 1e-12) << x;
    }
}
