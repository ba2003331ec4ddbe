/*
 * Runs the random generator for whole seconds and judges the values statistically, since the
 * sequences are not known in advance. The fixture binds the settings together with a rate, a step
 * count and a whole-note increment, then prepares. Tests change settings first and then mostly
 * call restart, so that the run begins under the new ones. The step count flows the other way: the
 * generator writes it and tests read it after processing.
 */
#include "dsp/modulators/RandomGenerator.h"
#include "tests/dsp/modulators/ModulatorFixtures.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace
{
constexpr double rate = 48000.0;

/** A free-running generator at 48 kHz, quick enough to give many values. */
struct Random
{
    Random()
        : glide (settings.make (0.0)),
          rhythm (settings.make (0.0)),
          division (settings.make (0.0, 4.0, 0.0)),
          quantize (settings.make (0.0, 24.0, 0.0)),
          range (settings.make (1.0)),
          unipolar (settings.make (0.0)),
          sync (settings.make (0.0)),
          retrigger (settings.make (0.0))
    {
        generator.bind ({ glide, rhythm, division, quantize, range, unipolar, sync, retrigger }, effectiveRate,
                        stepCount, wholeNoteIncrement);
        generator.prepare (rate);
    }

    std::vector<double> values (int samples)
    {
        std::vector<double> out;
        for (int i = 0; i < samples; ++i)
            out.push_back (generator.process());
        return out;
    }

    Settings settings;
    KorParam *glide, *rhythm, *division, *quantize, *range, *unipolar, *sync, *retrigger;
    double effectiveRate = 0.6;
    std::atomic<int> stepCount { 1 };
    // One whole note per second, as the increment for a single sample.
    std::atomic<double> wholeNoteIncrement { 1.0 / rate };
    RandomGenerator generator;
};

int changesIn (const std::vector<double>& values)
{
    auto changes = 0;
    // Exact comparison suits glide 0, where a value is held unchanged until the next draw.
    for (size_t i = 1; i < values.size(); ++i)
        changes += values[i] != values[i - 1] ? 1 : 0;
    return changes;
}
} // namespace

TEST (RandomGenerator, TwoGeneratorsGiveDifferentSequences)
{
    // Both have the same settings and restart alike, so only their random sources can make them
    // differ.
    Random a, b;
    a.generator.restart();
    b.generator.restart();
    const auto first = a.values ((int) rate), second = b.values ((int) rate);
    ASSERT_GT (changesIn (first), 10);
    EXPECT_NE (first, second);
}

TEST (RandomGenerator, QuantisedToOctavesEveryValueIsAWholeOctaveOfTheTenOctaveRange)
{
    Random random;
    Settings::set (random.quantize, 24.0); // "octaves"
    random.generator.restart();
    auto distinct = std::set<double>();
    for (const auto value : random.values ((int) rate))
    {
        // x snaps to -1, -0.8, ... 1; the output is half of it.
        EXPECT_NEAR (value * 10.0, std::round (value * 10.0), 1e-9) << value;
        EXPECT_LE (std::abs (value), 0.5);
        // Rounded, so that tiny floating-point differences do not count as separate octaves.
        distinct.insert (std::round (value * 10.0));
    }
    EXPECT_GT (distinct.size(), 3u);
}

TEST (RandomGenerator, WithoutRhythmEachCycleDrawsOneValueAndUnipolarStaysPositive)
{
    Random random;
    Settings::set (random.unipolar, 1.0);
    random.generator.restart();
    // 0.6⁴ × 0.01 × 44100 / 48000 is about 0.00119 per sample. A cycle spans 2, hence about 1680
    // samples, and 20 cycles take about 33594.
    const auto increment = 0.6 * 0.6 * 0.6 * 0.6 * 0.01 * 44100.0 / rate;
    const auto cycles = 20;
    const auto values = random.values ((int) (cycles * 2.0 / increment));
    // The margins allow for a draw at either end of the run.
    EXPECT_LE (changesIn (values), cycles + 1);
    EXPECT_GE (changesIn (values), cycles - 2);
    for (const auto value : values)
    {
        EXPECT_GE (value, 0.0);
        EXPECT_LE (value, 1.0);
    }
    EXPECT_EQ (random.stepCount.load(), 1);
}

TEST (RandomGenerator, APrimeRhythmChoosesTheStepsOfACycleFromItsRow)
{
    Random random;
    Settings::set (random.rhythm, 1.0);
    Settings::set (random.division, 4.0); // "prime"
    std::set<int> counts;
    for (int i = 0; i < (int) (4.0 * rate); ++i)
    {
        random.generator.process();
        counts.insert (random.stepCount.load());
    }
    // The row may contain 1 besides the primes up to 17. Requiring more than three different
    // counts below shows that the choice really varies.
    for (const auto count : counts)
        EXPECT_TRUE (std::set<int> ({ 1, 2, 3, 5, 7, 11, 13, 17 }).contains (count)) << count;
    EXPECT_GT (counts.size(), 3u);
}
