/*
 * Probes a nested all-pass phaser with sines through FilterRig and reads the gain: flat with no
 * feedback or depth, notched and peaked once the dry input is mixed in.
 */
#include "dsp/filters/phasers/NestedAllpassPhaser.h"
#include "tests/dsp/filters/FilterRig.h"

#include <gtest/gtest.h>

TEST (NestedAllpassPhaser, WithoutFeedbackOrDepthItIsAnAllpass)
{
    for (const auto& [nests, peaks, pinch] : { std::tuple { 0.0, 0.0, 0.5 }, { 1.0, 1.0, 0.9 }, { 0.4, 0.6, -0.9 } })
        for (const auto factor : { 1, 4 })
            for (const auto hz : { 100.0, 1200.0, 7000.0 })
            {
                FilterRig<NestedAllpassPhaser> rig (48000.0, factor);
                rig.setCutoffHz (800.0);
                rig.a = nests;
                rig.b = peaks;
                rig.d = pinch;
                EXPECT_NEAR (rig.gainDbAt (hz), 0.0, 0.05) << nests << ", " << peaks << ", " << pinch << " at " << hz;
            }
}

TEST (NestedAllpassPhaser, DepthMixesTheDryInputIntoNotches)
{
    // One outer all-pass (PEAKS 0) and its two nested ones: the dry and the inverted chain cancel at some frequencies.
    FilterRig<NestedAllpassPhaser> rig;
    rig.setCutoffHz (800.0);
    rig.c = 1.0;
    rig.d = 0.5;
    // Start values that fail when the sweep finds nothing: a response without cuts leaves deepest
    // at 0. Steps of 5 % make about 123 probes, each after a restart of the rig.
    double deepest = 0.0, highest = -100.0;
    for (double hz = 50.0; hz < 20000.0; hz *= 1.05)
    {
        rig.restart();
        const auto db = rig.gainDbAt (hz, 0.01, 0.1, 0.1);
        deepest = std::min (deepest, db);
        highest = std::max (highest, db);
    }
    EXPECT_LT (deepest, -20.0);
    EXPECT_GT (highest, 5.0);
}
