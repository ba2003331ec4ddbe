/*
 * Checks the knob quantiser with its glide, and the MIDI/CV source with its lag. The knob,
 * modulation, MIDI state and audio inputs are plain variables handed over in bind, so a later
 * assignment shows up in the next process call. Both modulators need bind and prepare before the
 * first sample.
 */
#include "dsp/modulators/MetaKnobQuantize.h"
#include "dsp/modulators/MidiCvControl.h"
#include "tests/dsp/modulators/ModulatorFixtures.h"

#include <gtest/gtest.h>

TEST (MetaKnob, QuantisesToScalesAndSwitchPositions)
{
    struct Case
    {
        double knob, quantize, expected;
        const char* what;
    };
    // (knob + 1) × 10 counts octaves, so this knob, about 0.0967, lies 11.6 semitones above a
    // root. Quantize 4 expects 11 semitones, about 0.0917; quantize 13 expects 12, which is 0.1.
    const auto below = (10.0 + 11.6 / 12.0) / 10.0 - 1.0; // just below an octave boundary
    for (const auto& c : {
             Case { 0.37, 29, 1.0, "switch 2: the upper half" },
             Case { 0.0, 29, 1.0, "switch 2: the middle rounds up" },
             Case { -0.1, 29, -1.0, "switch 2: the lower half" },
             Case { 0.1, 25, 0.2, "switch 6" },
             Case { 0.0, 4, 0.0, "major: the root" },
             Case { below, 4, (11.0 / 12.0 + 10.0) / 10.0 - 1.0, "major: degree 11, not the next root" },
             Case { below, 13, 0.1, "in pent: entry 11 is the next root" },
             Case { 0.123, 0, 0.123, "off" },
         })
        EXPECT_NEAR (MetaKnobQuantize::quantize (c.knob, c.quantize), c.expected, 1e-12) << c.what;
}

TEST (MetaKnob, ModulationIsAddedAndLimitedBeforeTheGlide)
{
    Settings settings;
    auto* glide = settings.make (0.0);
    double knob = 0.5, modulation = 0.8;
    std::atomic<double> shown { 0.0 };
    MetaKnobQuantize metaKnob;
    metaKnob.bind ({ settings.make (0.0, 29.0, 0.0), glide }, knob, modulation, shown);
    metaKnob.prepare (48000.0);

    // 0.5 + 0.8 = 1.3 is limited to 1, and glide 0 passes it at once.
    EXPECT_EQ (metaKnob.process(), 1.0);
    EXPECT_EQ (shown.load(), 1.0);

    Settings::set (glide, 1.0); // a = 1 / (fs + 1)
    knob = 0.0;
    modulation = 0.0;
    // The target is now 0, and one step of the glide covers 1 / 48001 of the distance from 1.
    EXPECT_NEAR (metaKnob.process(), 1.0 - 1.0 / 48001.0, 1e-12);
}

TEST (MidiCv, TheNoteSourceIsThePitchInOctavesFromNote76PlusTheBend)
{
    Settings settings;
    AudioInputs audio;
    ModulatorMidiState midi;
    MidiCvControl control;
    control.bind ({ settings.make (0.0, 8.0, 0.0), settings.make (0.0) }, midi, audio.pointers());
    control.prepare (48000.0);
    control.setWheelRanges (200.0 / 1200.0, 1.0);

    midi.noteValue = 0.1; // note 88 in equal temperament
    EXPECT_NEAR (control.process(), 1.0, 1e-12);

    // The highest 14-bit wheel value, 16383 / 8192 - 1, is just short of 1, so the full bend stays
    // slightly under 200 cents.
    midi.pitchWheel = 16383 * 0.0001220703125 - 1.0;
    auto value = 0.0;
    for (int i = 0; i < 48000; ++i)
        value = control.process();
    EXPECT_NEAR (value, 1.0 + 200.0 / 1200.0 * (16383.0 / 8192.0 - 1.0), 1e-6);
}

TEST (MidiCv, ControllersLagByAboutFiftyMilliseconds)
{
    Settings settings;
    AudioInputs audio;
    ModulatorMidiState midi;
    MidiCvControl control;
    control.bind ({ settings.make (0.0, 8.0, 3.0), settings.make (0.0) }, midi, audio.pointers()); // "Mod Wheel"
    control.prepare (48000.0);

    midi.modWheel = 1.0;
    auto value = 0.0;
    // 2400 samples are 50 ms, one time constant, after which a one-pole lag has covered 1 - 1/e,
    // about 0.632.
    for (int i = 0; i < 2400; ++i)
        value = control.process();
    EXPECT_NEAR (value, 1.0 - std::exp (-1.0), 0.01);
}
