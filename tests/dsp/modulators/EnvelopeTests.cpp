/*
 * Steps two modulators sample by sample at 48 kHz and compares their levels with values worked out
 * from the parameter laws. Each fixture owns the settings, the inputs and the modulator, and binds
 * them together before it calls prepare. Tests then change a gate, a velocity or a setting
 * directly, and the next process call must react to it. State carries over between run calls, so
 * consecutive runs in one test form a single timeline.
 */
#include "dsp/modulators/EnvelopeFollowerAR.h"
#include "dsp/modulators/VelocityADSR.h"
#include "tests/dsp/modulators/ModulatorFixtures.h"

#include <gtest/gtest.h>

namespace
{
constexpr double rate = 48000.0;

/** An envelope at 48 kHz with its own MIDI state; times are the parameters' 0..1 positions. */
struct Envelope
{
    // With sensitivity and velocity both at 1 the output is the unscaled envelope, so tests can
    // compare it with attack and sustain levels directly.
    explicit Envelope (double attack = 0.5, double decay = 0.5, double sustain = 0.5, double release = 0.3)
        : a (settings.make (attack)),
          d (settings.make (decay)),
          s (settings.make (sustain)),
          r (settings.make (release)),
          velocitySensitivity (settings.make (1.0))
    {
        adsr.bind ({ a, d, s, r, velocitySensitivity }, midi);
        adsr.prepare (rate);
        midi.velocity = 1.0;
    }

    /** Runs `samples` samples and returns the last value. */
    double run (int samples)
    {
        auto value = 0.0;
        for (int i = 0; i < samples; ++i)
            value = adsr.process();
        return value;
    }

    // Must stay declared before the pointers: members are initialised in declaration order, and
    // the pointers come from settings.make. The deque behind it keeps earlier pointers valid as
    // more settings are added.
    Settings settings;
    KorParam *a, *d, *s, *r, *velocitySensitivity;
    ModulatorMidiState midi;
    VelocityADSR adsr;
};

int samplesAt (double seconds)
{
    // Rounds to the nearest sample, so 0.3125 s gives exactly 15000 even if the product falls a
    // hair below.
    return (int) std::lround (seconds * rate);
}
} // namespace

TEST (Envelope, AttackOfHalfRisesThreeQuartersInHalfItsTimeAndPeaksAt625Milliseconds)
{
    // Attack 0.5 is 0.5³ × 5 s = 625 ms; the segment law gives 3p / (2p + 1) = 0.75 at p = 0.5.
    Envelope envelope;
    envelope.midi.gate = 1.0;
    envelope.run (1); // the sample that sees the gate starts the attack at 0

    EXPECT_NEAR (envelope.run (samplesAt (0.3125)), 0.75, 1e-4);
    EXPECT_NEAR (envelope.run (samplesAt (0.3125)), 1.0, 1e-4);
}

TEST (Envelope, ZeroAttackReachesFullOnTheSampleAfterTheGate)
{
    Envelope envelope (0.0, 0.5, 1.0);
    envelope.midi.gate = 1.0;
    EXPECT_EQ (envelope.run (1), 0.0);
    EXPECT_EQ (envelope.run (1), 1.0);
    EXPECT_EQ (envelope.run (samplesAt (1.0)), 1.0) << "sustain 1 holds the peak";
}

TEST (Envelope, DecaysToSustainAndReleasesToSilence)
{
    Envelope envelope (0.0, 0.5, 0.25, 0.3);
    envelope.midi.gate = 1.0;
    // 0.7 s is 33600 samples, beyond the 30000 that a decay of 0.5 takes, so the level has come to
    // rest on the sustain.
    EXPECT_NEAR (envelope.run (samplesAt (0.7)), 0.25, 1e-12);

    envelope.midi.gate = 0.0;
    // Release 0.3 is 0.3³ × 5 s = 135 ms, or 6480 samples, plus 4 to spare. The comparison is
    // exact: the release has to end at 0, not just approach it.
    EXPECT_EQ (envelope.run (samplesAt (0.3 * 0.3 * 0.3 * 5.0) + 4), 0.0);
}

TEST (Envelope, ReleaseStartsFromTheLevelReachedAndANewNoteRestartsFromThere)
{
    Envelope envelope;
    envelope.midi.gate = 1.0;
    // 4800 of the 30000 attack samples put p near 0.16, and 3p / (2p + 1) gives about 0.36, well
    // inside the two bounds below.
    const auto reached = envelope.run (samplesAt (0.1));
    ASSERT_GT (reached, 0.2);
    ASSERT_LT (reached, 0.9);

    envelope.midi.gate = 0.0;
    const auto released = envelope.run (1);
    EXPECT_NEAR (released, reached, 1e-3) << "no jump when the key is let go during the attack";
    const auto falling = envelope.run (samplesAt (0.02));
    EXPECT_LT (falling, released);

    envelope.midi.gate = 1.0;
    EXPECT_NEAR (envelope.run (2), falling, 2e-3) << "the attack restarts from the current level, not from 0";
}

TEST (Envelope, LoweringTheSustainDuringTheDecayStillEndsTheDecay)
{
    Envelope envelope (0.0, 0.5, 0.9);
    envelope.midi.gate = 1.0;
    envelope.run (samplesAt (0.05));

    // Moves the target 50 ms into the decay, while the level is still on its way to the old
    // sustain of 0.9.
    Settings::set (envelope.s, 0.1);
    envelope.run (samplesAt (0.7)); // longer than the 625 ms decay
    EXPECT_NEAR (envelope.run (1), 0.1, 1e-7);
}

TEST (Envelope, AlwaysRetriggerRestartsTheAttackFromTheSustain)
{
    Envelope envelope (0.5, 0.0, 0.5);
    envelope.midi.gate = 1.0;
    // Decay 0 drops to the sustain right after the 625 ms attack, so 0.7 s is enough to rest at
    // 0.5.
    EXPECT_NEAR (envelope.run (samplesAt (0.7)), 0.5, 1e-12);

    // The gate stays at 1, so only this call can start the new attack; no new note is involved.
    envelope.adsr.restart();
    envelope.run (1);
    const auto rising = envelope.run (samplesAt (0.1));
    EXPECT_GT (rising, 0.6);
    EXPECT_LT (rising, 1.0);
}

TEST (Envelope, VelocitySensitivityScalesTheLevel)
{
    // Expected level is sustain × (1 - sensitivity × (1 - velocity)). For sensitivity 0.5 and
    // velocity 0 that is 0.5 × 0.5 = 0.25.
    for (const auto& [sensitivity, velocity, expected] :
         { std::tuple { 0.0, 0.5, 0.5 }, { 1.0, 0.5, 0.25 }, { 1.0, 1.0, 0.5 }, { 0.5, 0.0, 0.25 } })
    {
        Envelope envelope (0.0, 0.0, 0.5);
        Settings::set (envelope.velocitySensitivity, sensitivity);
        envelope.midi.velocity = velocity;
        envelope.midi.gate = 1.0;
        EXPECT_NEAR (envelope.run (10), expected, 1e-6) << sensitivity << " " << velocity;
    }
}

//==============================================================================
namespace
{
struct Follower
{
    // Threshold 0 is used for follow mode; the tests with a threshold above 0 expect one attack
    // and release per crossing. The follower holds the addresses of this object's audio fields, so
    // a Follower must not be copied or moved.
    explicit Follower (double threshold, double attack = 0.2, double release = 0.5)
        : thresholdSetting (settings.make (threshold))
    {
        follower.bind (
            { thresholdSetting, settings.make (0.0, 8.0, 0.0), settings.make (attack), settings.make (release) },
            audio.pointers());
        follower.prepare (rate, 128);
    }

    double run (double input, int samples)
    {
        auto value = 0.0;
        for (int i = 0; i < samples; ++i)
        {
            // Fills all six inputs, so the result does not depend on which source the follower
            // reads.
            audio.setAll (input);
            value = follower.process();
        }
        return value;
    }

    Settings settings;
    KorParam* thresholdSetting;
    AudioInputs audio;
    EnvelopeFollowerAR follower;
};
} // namespace

TEST (EnvelopeFollower, FollowModeSettlesAtOneAndAHalfForAFullScaleInputAndDecaysInSilence)
{
    // Both signs must settle at the same level, which shows that the input is rectified.
    for (const auto level : { 1.0, -1.0 })
    {
        Follower follower (0.0);
        EXPECT_NEAR (follower.run (level, samplesAt (2.0)), 1.5, 1e-6) << level;
        const auto decayed = follower.run (0.0, samplesAt (0.2));
        EXPECT_LT (decayed, 1.5);
        EXPECT_GT (decayed, 0.0);
    }
}

TEST (EnvelopeFollower, ALevelAboveTheThresholdFiresOnceUntilItFallsBelow)
{
    Follower follower (0.5, 0.2, 0.2); // 40 ms attack, 40 ms release
    EXPECT_EQ (follower.run (0.1, 100), 0.0);

    const auto peak = follower.run (0.9, samplesAt (0.04) + 2);
    EXPECT_NEAR (peak, 1.0, 0.01);
    // 0.1 s is longer than the 40 ms release, so the output is exactly 0 again although the input
    // never dropped.
    EXPECT_EQ (follower.run (0.9, samplesAt (0.1)), 0.0) << "a level that stays above fires only once";

    // The silence has to last long enough for the measured level to sink below 0.5; without it the
    // next loud stretch would not count as a crossing.
    follower.run (0.0, samplesAt (0.5));
    follower.run (0.9, samplesAt (0.02));
    EXPECT_GT (follower.run (0.9, 1), 0.5) << "after falling below the threshold it fires again";
}

TEST (EnvelopeFollower, ZeroAttackGivesOneSampleOfFullLevel)
{
    Follower follower (0.5, 0.0, 0.2);
    follower.run (0.9, 1); // the crossing starts the attack
    EXPECT_EQ (follower.run (0.9, 1), 1.0);
    EXPECT_LT (follower.run (0.9, 2), 1.0) << "the release has begun";
}
