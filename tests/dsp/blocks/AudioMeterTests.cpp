/*
 * Drives AudioMeter block by block: a test sets blockPeak, calls process and reads the held value,
 * the display target and the clip flag. A higher peak is taken over at once, while a lower one is
 * approached by the release coefficient.
 */
#include "dsp/blocks/AudioMeter.h"

#include <gtest/gtest.h>

TEST (AudioMeter, RisesAtOnceAndFallsByItsReleasePerBlock)
{
    std::atomic<float> display { -1.0f };
    std::atomic<bool> clip { false };
    AudioMeter meter;
    meter.setTargets (&display, &clip);
    meter.setUpdateRate (48000.0 / 512.0);
    const auto c = meter.getReleaseCoefficient();
    // 48000 / 512 is 93.75 blocks a second, so each silent block takes off about 2.4 % of the held
    // value.
    EXPECT_DOUBLE_EQ (c, 1000.0 / (93.75 * 450.0));

    meter.blockPeak = 0.5;
    EXPECT_EQ (meter.process(), 0.5);
    EXPECT_EQ (display.load(), 0.5f);

    auto expected = 0.5;
    for (int block = 0; block < 50; ++block)
    {
        meter.blockPeak = 0.0;
        expected *= 1.0 - c;
        EXPECT_DOUBLE_EQ (meter.process(), expected) << block;
    }

    // About 450 ms to fall by a factor of e: the release time.
    AudioMeter fresh;
    fresh.setUpdateRate (1000.0);
    fresh.blockPeak = 1.0;
    fresh.process();
    fresh.blockPeak = 0.0;
    // Here the coefficient is 1 / 450, and (1 - 1 / 450) ^ 450 is about 0.3675, against 0.3679 for
    // 1 / e.
    for (int block = 0; block < 450; ++block)
        fresh.process();
    EXPECT_NEAR (fresh.getHeldValue(), std::exp (-1.0), 0.01);

    meter.addSample (-0.25);
    meter.addSample (0.125);
    EXPECT_EQ (meter.blockPeak, 0.25);
    EXPECT_FALSE (clip.load());
}

TEST (AudioMeter, OnlyPeaksAboveFullScaleClip)
{
    std::atomic<bool> clip { false };
    AudioMeter meter;
    meter.setTargets (nullptr, &clip);

    meter.blockPeak = 1.0;
    meter.process();
    EXPECT_FALSE (clip.load());

    meter.blockPeak = 1.0001;
    meter.process();
    EXPECT_TRUE (clip.load());

    meter.blockPeak = 0.0;
    meter.process();
    EXPECT_TRUE (clip.load()) << "only the editor clears the flag";
}

TEST (AudioMeter, ReleaseNeverOvershootsAtLowUpdateRates)
{
    AudioMeter meter;
    meter.setUpdateRate (1.0); // e.g. huge blocks at a low rate: 1000 / 450 would exceed 1
    // Unlimited, the coefficient would be 2.22 and a silent block would multiply the held value by
    // -1.22.
    EXPECT_EQ (meter.getReleaseCoefficient(), 1.0);

    meter.blockPeak = 0.8;
    meter.process();
    meter.blockPeak = 0.1;
    EXPECT_EQ (meter.process(), 0.1);
}
