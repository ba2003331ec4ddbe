/*
 * Feeds synthetic tones to the pitch detector and to the modulator around it. A bare detector is
 * allocated for a sample rate, then set up with a range, then given one sample per process call.
 * The modulator reads bound audio inputs instead and adds a glide, a displayed frequency and a
 * level meter. Both give pitch as a fraction of half the sample rate, so the tests multiply by
 * that to get hertz.
 */
#include "dsp/modulators/PitchDetectionMod.h"
#include "tests/dsp/modulators/ModulatorFixtures.h"

#include <gtest/gtest.h>

namespace
{
/** Feeds `seconds` of a sine to a detector set up for `range` and returns the detected frequency. */
double detectedHz (double hz, int range, double sampleRate = 48000.0, double seconds = 0.5)
{
    PitchDetector detector;
    detector.allocate (sampleRate);
    detector.setUp (sampleRate, PitchDetectorRange::table[(size_t) range]);
    auto output = 0.0;
    for (int i = 0; i < (int) (seconds * sampleRate); ++i)
        output = detector.process (0.5 * sineAt (hz, i, sampleRate));
    // At 48 kHz a tone of 440 Hz comes out as 440 / 24000, about 0.0183. This is the reading after
    // the last sample, when the detector has had the whole duration to settle.
    return output * sampleRate * 0.5;
}
} // namespace

TEST (PitchDetector, FindsTheFundamentalOfASineOnEachRange)
{
    struct Case
    {
        double hz;
        int range;
    };
    // 440 Hz appears on ranges 0 and 1, which have to agree where they overlap. The tolerance of
    // 0.2 % is 0.88 Hz at that pitch.
    for (const auto& c : { Case { 440.0, 1 }, Case { 220.0, 1 }, Case { 110.0, 0 }, Case { 440.0, 0 },
                           Case { 880.0, 2 }, Case { 1500.0, 2 } })
        EXPECT_NEAR (detectedHz (c.hz, c.range), c.hz, c.hz * 0.002) << c.hz << " Hz on range " << c.range;
}

TEST (PitchDetector, ReadsTheSameAtOtherSampleRates)
{
    for (const auto sampleRate : { 44100.0, 96000.0, 192000.0 })
        EXPECT_NEAR (detectedHz (440.0, 1, sampleRate), 440.0, 1.0) << sampleRate;
}

TEST (PitchDetector, StaysFiniteAtLowSampleRates)
{
    // At these rates only a finite reading of 0 or more is required, not an accurate one. The
    // isfinite check is needed beside the comparison, since infinity would pass that one.
    for (const auto sampleRate : { 8000.0, 11025.0, 16000.0 })
        for (int range = 0; range < 3; ++range)
        {
            for (const auto hz : { 100.0, 440.0, 1000.0 })
            {
                const auto detected = detectedHz (hz, range, sampleRate, 0.3);
                EXPECT_TRUE (std::isfinite (detected)) << sampleRate << " " << range << " " << hz;
                EXPECT_GE (detected, 0.0);
            }
        }
}

TEST (PitchDetector, SilenceFindsNothingAndTheModulatorHoldsItsStartingPitch)
{
    Settings settings;
    AudioInputs audio;
    std::atomic<float> shownHz { 0.0f };
    AudioMeter meter;
    PitchDetectionMod detector;
    detector.bind ({ settings.make (0.0, 5.0, 4.0), settings.make (0.0) }, audio.pointers(), shownHz, meter);
    detector.prepare (48000.0);

    auto output = 0.0;
    // The inputs stay at their initial 0 for half a second, so the pitch read below is the one the
    // modulator started with.
    for (int i = 0; i < 24000; ++i)
        output = detector.process();
    EXPECT_NEAR (output * 24000.0, 659.255, 0.01) << "glide 0 passes the starting pitch at once";
    EXPECT_NEAR (shownHz.load(), 659.255, 0.01);
    EXPECT_LE (detector.detector().bestCorrelation(), 0.5);
}

TEST (PitchDetector, TheModulatorGlidesAndARangeChangeRestartsFromTheStartingPitch)
{
    Settings settings;
    AudioInputs audio;
    std::atomic<float> shownHz { 0.0f };
    AudioMeter meter;
    PitchDetectionMod detector;
    auto* glide = settings.make (0.3);
    detector.bind ({ settings.make (0.0, 5.0, 0.0), glide }, audio.pointers(), shownHz, meter);
    detector.prepare (48000.0);

    for (int i = 0; i < 24000; ++i)
    {
        // Only the left input carries the tone, so the first setting at 0 has to select it for 220
        // Hz to be found.
        audio.inputLeft = 0.5 * sineAt (220.0, i, 48000.0);
        detector.process();
    }
    EXPECT_NEAR (shownHz.load(), 220.0, 0.5) << "the display is not glided";
    EXPECT_GT (meter.blockPeak, 0.49);

    // A range change takes two steps: the request alone only asks for it, and applyRequestedRange
    // carries it out. The detector is then read directly, without the glide, before it has
    // processed another sample.
    detector.requestRange (2);
    detector.applyRequestedRange();
    EXPECT_NEAR (detector.detector().output() * 24000.0, 659.255, 0.01);
}

TEST (PitchDetector, ReadsTheFundamentalOfRichTonesAndFollowsAChangeOfPitch)
{
    constexpr double sampleRate = 48000.0;
    PitchDetector detector;
    detector.allocate (sampleRate);
    detector.setUp (sampleRate, PitchDetectorRange::table[1]);

    // A sawtooth, with all harmonics, at 196 Hz; then a tone of three harmonics at 330 Hz.
    auto phase = 0.0;
    auto output = 0.0;
    for (int i = 0; i < (int) (0.5 * sampleRate); ++i)
    {
        phase += 196.0 / sampleRate;
        // Turns the growing phase into a ramp from -0.4 to 0.4 by dropping its whole cycles.
        output = detector.process (0.4 * (2.0 * (phase - std::floor (phase)) - 1.0));
    }
    EXPECT_NEAR (output * sampleRate * 0.5, 196.0, 0.5);

    // The same detector goes on without a new set-up, so it has to let go of 196 Hz by itself.
    for (int i = 0; i < (int) (0.5 * sampleRate); ++i)
        output = detector.process (0.3 * sineAt (330.0, i, sampleRate) + 0.2 * sineAt (660.0, i, sampleRate)
                                   + 0.1 * sineAt (990.0, i, sampleRate));
    EXPECT_NEAR (output * sampleRate * 0.5, 330.0, 0.7);
}

TEST (PitchDetector, ASetUpKeepsTheFiltersRunning)
{
    // A set-up in the middle of a tone (a host preparing again, a range change) redesigns the filters without
    // emptying them, so the band-limited ring and the tracking signal run on without a jolt: every score
    // after it stays as clean as the tone and the reading never leaves it.
    constexpr double sampleRate = 48000.0;
    // At 220 Hz these points lie about 0.14, 0.35 and 0.46 of the way through a cycle, so the
    // set-up meets the tone at different phases, a quarter of a second in.
    for (const auto at : { 12031, 12077, 12100 })
    {
        PitchDetector detector;
        detector.allocate (sampleRate);
        detector.setUp (sampleRate, PitchDetectorRange::table[1]);
        // Shared by both loops, so the sine continues without a phase jump; a break in the input
        // would look like a fault of the set-up.
        auto i = 0;
        for (; i < at; ++i)
            detector.process (0.5 * sineAt (220.0, i, sampleRate));

        detector.setUp (sampleRate, PitchDetectorRange::table[1]);
        auto lowestScore = 1.0, furthest = 0.0;
        for (; i < at + 4800; ++i)
        {
            const auto hz = detector.process (0.5 * sineAt (220.0, i, sampleRate)) * sampleRate * 0.5;
            // Only positive scores count, so samples where the detector reports 0 do not pull the
            // minimum down.
            if (detector.bestCorrelation() > 0.0)
                lowestScore = std::min (lowestScore, detector.bestCorrelation());
            // Tracks the largest error over all 4800 samples, so even a brief jump that recovers
            // is caught.
            furthest = std::max (furthest, std::abs (hz - 220.0));
        }
        EXPECT_GT (lowestScore, 0.9999) << "set up at " << at;
        EXPECT_LT (furthest, 0.05) << "set up at " << at;
    }
}
