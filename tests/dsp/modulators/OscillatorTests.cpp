/*
 * Tests the shared wavetables and the oscillator that plays them. The tables are built for the
 * process and reached through a User, whose waitUntilBuilt returns them once they are ready. The
 * Oscillator fixture binds its settings, modulation inputs and MIDI state, then prepares with
 * those tables and resets. Pitch is judged by counting zero crossings, the tables by single
 * harmonics and sample values.
 */
#include "dsp/modulators/MorphingClassicOsc.h"
#include "tests/dsp/modulators/ModulatorFixtures.h"

#include <gtest/gtest.h>

#include <complex>

TEST (OscillatorWavetables, AUserThatLeavesAtOnceDoesNotKeepTheNextFromItsTables)
{
    // The first users of the process, as a host's plug-in scan makes them: each stops the build it started.
    for (int i = 0; i < 10; ++i)
        const OscillatorWavetables::User leavesAtOnce;
    OscillatorWavetables::User user;
    const auto& tables = user.waitUntilBuilt();
    EXPECT_EQ (user.tablesIfBuilt(), &tables);
    // Compares the first sample of level 2 with the drawn shape, -1 at phase 0. Limiting the
    // harmonics must leave a sine as it was.
    EXPECT_NEAR (tables.table (2, 0)[0], OscillatorWavetables::drawnShape (0, 0.0), 1e-9)
        << "a sine keeps its one harmonic";
}

namespace
{
constexpr double rate = 48000.0;

const OscillatorWavetables& wavetables()
{
    // Static, so this user lives until the process ends: the returned reference stays valid and
    // later tests reuse the same build. The first caller waits for it.
    static OscillatorWavetables::User user;
    return user.waitUntilBuilt();
}

/** An oscillator at 48 kHz with the parameters' defaults: "MIDI" on, no note yet. */
struct Oscillator
{
    Oscillator()
        : fine (settings.make (-50.0, 50.0, 0.0)),
          partial (settings.make (0.0, 31.0, 0.0)),
          table (settings.make (0.0)),
          glide (settings.make (0.0)),
          midiSwitch (settings.make (1.0)),
          retrigger (settings.make (0.0, 2.0, 0.0))
    {
        // Passes the addresses of pitchOffset, shape and phase, so tests steer the oscillator by
        // writing to these fields. A copy of the fixture would still read the original's fields.
        oscillator.bind ({ fine, partial, table, glide, midiSwitch, retrigger }, { &pitchOffset, &shape, &phase },
                         midi);
        // Note 76 in equal temperament with A at 440 Hz: 440 × 2^(7/12).
        oscillator.setReferenceFrequency (659.2551138257398);
        oscillator.prepare (rate, &wavetables());
        oscillator.reset();
    }

    /** Frequency and peak over one second, after 50 ms of settling. */
    std::pair<double, double> measure()
    {
        FrequencyCounter counter;
        for (int i = 0; i < (int) (1.05 * rate); ++i)
        {
            const auto x = oscillator.process();
            // Skips the first 2400 samples. The index keeps running, which does no harm because
            // the frequency depends only on the distance between the first and last crossing.
            if (i >= (int) (0.05 * rate))
                counter.add (x, i);
        }
        return { counter.hz (rate), counter.peakLevel() };
    }

    Settings settings;
    KorParam *fine, *partial, *table, *glide, *midiSwitch, *retrigger;
    double pitchOffset = 0.0, shape = 0.0, phase = 0.5;
    ModulatorMidiState midi;
    MorphingClassicOsc oscillator;
};
} // namespace

TEST (Oscillator, AtRestPlaysASineAtTheReferencePitchOfFullScale)
{
    Oscillator oscillator;
    const auto [hz, peak] = oscillator.measure();
    EXPECT_NEAR (hz, 659.255, 0.05);
    EXPECT_NEAR (peak, 1.0, 0.01);
}

TEST (Oscillator, PitchFollowsOffsetFineTuningPartialAndNote)
{
    struct Case
    {
        double offset, fineCents, partialIndex, note, hz;
    };
    // An offset of 1 is 60 semitones, and the partial index counts from 0. The last case goes down
    // 0.4 × 60 = 24 semitones to 164.81 Hz and takes the third partial, 494.44 Hz.
    for (const auto& c : { Case { -12.0 / 60.0, 0.0, 0.0, 0.0, 329.628 }, Case { 0.0, 50.0, 0.0, 0.0, 678.573 },
                           Case { 0.0, 0.0, 1.0, 0.0, 1318.51 }, Case { 0.0, 0.0, 0.0, 0.1, 1318.51 },
                           Case { -0.4, 0.0, 2.0, 0.0, 494.441 } })
    {
        Oscillator oscillator;
        oscillator.pitchOffset = c.offset;
        Settings::set (oscillator.fine, c.fineCents);
        Settings::set (oscillator.partial, c.partialIndex);
        oscillator.midi.noteValue = c.note; // in tens of octaves: 0.1 is one octave above note 76
        // A ratio, so that the tolerance is the same interval at each pitch: 2e-4 is about a third
        // of a cent.
        EXPECT_NEAR (oscillator.measure().first / c.hz, 1.0, 2e-4) << c.hz;
    }
}

TEST (Oscillator, OneCyclePerNotePlaysOneCycleAfterEachNoteOn)
{
    Oscillator oscillator;
    Settings::set (oscillator.retrigger, 2.0);
    auto silentBefore = 0.0;
    for (int i = 0; i < 1000; ++i)
        silentBefore = std::max (silentBefore, std::abs (oscillator.oscillator.process()));
    // In this mode the oscillator has to wait for a note; the gate has been 0 so far.
    EXPECT_LT (silentBefore, 1e-6);

    oscillator.midi.gate = 1.0;
    // 48000 / 659.255 is 72.8, cut to 72. The rest of the cycle falls into the 200 samples that
    // are skipped below, together with the filter's tail.
    const auto cycle = (int) (rate / 659.255);
    auto during = 0.0, after = 0.0;
    for (int i = 0; i < cycle; ++i)
        during = std::max (during, std::abs (oscillator.oscillator.process()));
    for (int i = 0; i < 200; ++i)
        oscillator.oscillator.process(); // the anti-aliasing filter's tail
    for (int i = 0; i < 2000; ++i)
        after = std::max (after, std::abs (oscillator.oscillator.process()));
    EXPECT_GT (during, 0.9);
    EXPECT_LT (after, 1e-6);
}

TEST (Oscillator, NoiseRestartsTheSameSequenceOnEachNote)
{
    Oscillator oscillator;
    // Table 1 is the noise end of the table setting, and retrigger 1 restarts it at a note-on.
    Settings::set (oscillator.table, 1.0);
    Settings::set (oscillator.retrigger, 1.0);
    oscillator.shape = 0.5;

    // Plays 256 samples with the gate up and 256 with it down. The second half is needed: without
    // it the next call would see no rising gate and the noise would run on instead of restarting.
    const auto noteOfNoise = [&]
    {
        oscillator.midi.gate = 1.0;
        std::vector<double> out;
        for (int i = 0; i < 256; ++i)
            out.push_back (oscillator.oscillator.process());
        oscillator.midi.gate = 0.0;
        for (int i = 0; i < 256; ++i)
            oscillator.oscillator.process();
        return out;
    };
    const auto first = noteOfNoise();
    const auto second = noteOfNoise();
    // Rules out silence, which would make the comparison of the two notes pass trivially.
    EXPECT_GT (*std::max_element (first.begin(), first.end()), 0.01);
    // The anti-aliasing filter still rings from the previous note for a while.
    EXPECT_TRUE (std::equal (first.begin() + 200, first.end(), second.begin() + 200,
                             [] (double a, double b) { return std::abs (a - b) < 1e-6; }));
}

//==============================================================================
namespace
{
// One bin of a discrete Fourier transform. The factor 2 / length makes a sine of amplitude 1 read
// as 1, for harmonics above 0 and below half the table length.
double harmonicMagnitude (const double* table, int harmonic)
{
    std::complex<double> sum;
    for (int i = 0; i < OscillatorWavetables::tableLength; ++i)
        sum += table[i] * std::polar (1.0, -2.0 * std::numbers::pi * harmonic * i / OscillatorWavetables::tableLength);
    return std::abs (sum) * 2.0 / OscillatorWavetables::tableLength;
}
} // namespace

TEST (OscillatorWavetables, ShapesMorphFromSineThroughTriangleAndSawToSquareAndPulse)
{
    const auto shape = OscillatorWavetables::drawnShape;
    struct Case
    {
        int table;
        double phase, value;
    };
    // The saw, table 128, falls from 0 to almost -1, jumps to 1 at phase 0.5 and falls again.
    // Table 255 is 1 at 0.51 but back at -1 by 0.53, a narrow pulse.
    for (const auto& c :
         { Case { 0, 0.0, -1.0 }, Case { 0, 0.25, 0.0 }, Case { 0, 0.5, 1.0 }, Case { 64, 0.25, 0.0 },
           Case { 64, 0.75, 0.0 }, Case { 96, 0.25, -1.0 }, Case { 128, 0.0, 0.0 }, Case { 128, 0.499, -0.998 },
           Case { 128, 0.5, 1.0 }, Case { 128, 0.75, 0.5 }, Case { 160, 0.0, -0.5 }, Case { 160, 0.999, 0.501 },
           Case { 192, 0.25, -1.0 }, Case { 192, 0.75, 1.0 }, Case { 192, 0.995, -1.0 }, Case { 255, 0.51, 1.0 },
           Case { 255, 0.53, -1.0 } })
        EXPECT_NEAR (shape (c.table, c.phase), c.value, 1e-9) << c.table << " at " << c.phase;
}

TEST (OscillatorWavetables, TheUpperLevelsKeepOnlyTheirHarmonicsAndOvershootLikeATruncatedSeries)
{
    const auto& tables = wavetables();
    // Level 1 keeps harmonics up to 100, level 2 up to 10. The first ones dropped, 101 and 11, are
    // odd, where a square has energy, so a value near 0 shows that they were removed.
    for (const auto& [level, highest] : { std::pair { 1, 100 }, { 2, 10 } })
    {
        const auto* square = tables.table (level, 192);
        EXPECT_NEAR (harmonicMagnitude (square, 1), harmonicMagnitude (tables.table (0, 192), 1), 1e-9);
        EXPECT_LT (harmonicMagnitude (square, highest + 1), 1e-9) << level;
        const auto peak = *std::max_element (square, square + OscillatorWavetables::tableLength);
        // A truncated square series overshoots its level of 1 by about 18 % (the Gibbs effect). A
        // peak near 1 would mean that the harmonics were faded out rather than cut off.
        EXPECT_GT (peak, 1.12) << level;
        EXPECT_LT (peak, 1.22) << level;
    }
    // Compares addresses, not samples: index 256 has to return the very same table as 255.
    EXPECT_EQ (tables.table (0, 256), tables.table (0, 255)) << "the table above the last is the last";
}
