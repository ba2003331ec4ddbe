/*
 * Checks the gain of ZFPeakingShelf at single frequencies, first for its low-pass and high-pass
 * ends and the dry middle position, then for the bell that resonance raises at the cutoff. Each
 * case gets a new FilterRig, so no state carries over between them.
 */
#include "dsp/filters/classic/ZFPeakingShelf.h"
#include "tests/dsp/filters/FilterRig.h"

#include <gtest/gtest.h>

namespace
{
constexpr double f0 = 659.26;
}

TEST (ClearGlass, TwelveDecibelSlopesThatOpenAtTheEndsOfTheRange)
{
    struct Case
    {
        double type, cutoffHz, hz, expectedDb;
    };
    // For two poles the loss at four times the cutoff is 10 log10 (1 + 4^4) = 24.1 dB; the
    // high-pass loses the same at a quarter of it.
    for (const auto& [type, cutoffHz, hz, expectedDb] :
         { Case { 0.0, f0, f0, -3.01 },                                      // Butterworth low-pass
           Case { 0.0, f0, 4.0 * f0, -24.1 }, Case { 1.0, f0, f0, -3.01 },   // and high-pass
           Case { 1.0, f0, f0 / 4.0, -24.1 }, Case { 0.5, f0, 3000.0, 0.0 }, // PK: the dry input
           Case { 0.0, 24000.0, 10000.0, 0.0 },                              // open above 21 kHz
           Case { 1.0, 15.0, 40.0, 0.0 } })                                  // open below 20 Hz
    {
        FilterRig<ZFPeakingShelf> rig;
        rig.a = type;
        rig.setCutoffHz (cutoffHz);
        EXPECT_NEAR (rig.gainDbAt (hz), expectedDb, 0.3) << type << ", " << cutoffHz << " Hz, at " << hz << " Hz";
    }
}

TEST (ClearGlass, ResonanceIsABellAtTheCutoff)
{
    // Centre gain 2^(6B), B = r (r + 1) / 2: +36.1 dB at r = 1.
    for (const auto& [resonance, expectedDb] :
         { std::pair { 0.0, 0.0 }, { 0.5, 6.0 * 0.375 * 6.0206 }, { 1.0, 36.12 } })
    {
        // At r = 0.5, B is 0.375, so the gain is 2^2.25, or 13.5 dB.
        FilterRig<ZFPeakingShelf> rig;
        rig.a = 0.5;
        rig.resonance = resonance;
        rig.setCutoffHz (f0);
        // At r = 1 the gain is 64, so the 0.0001 input comes out at about 0.0064.
        EXPECT_NEAR (rig.gainDbAt (f0, 1.0e-4), expectedDb, 0.3) << resonance;
    }
}
