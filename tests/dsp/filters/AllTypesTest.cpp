/*
 * Runs every filter algorithm as a stereo pair and checks rules that hold for all of them: bounded
 * output, silence after a reset, sliders that act exactly where they are labelled, the amount of
 * delay memory reserved, and independence from what that memory held. The algorithms table drives
 * all tests but the memory one, which has its own list of delay times. Each render builds a new
 * PairRig, applies a Setting and feeds it a new Source. As a Source always starts from the same
 * state, two renders can be compared sample by sample.
 */
#include "tests/dsp/filters/PairRig.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace
{
struct TypeInfo
{
    int type;
    const char* name;
    double resonanceMaximum;
    std::array<bool, 4> labelled; ///< which of sliders A to D the catalogue labels
};

constexpr auto all = std::array { true, true, true, true };

// A row added here joins the tests that walk this table, and the parameterised suite takes its
// size from it. The labels are not only descriptive: the slider test requires each true slider to
// act and each false one to have no effect at all.
const std::vector<TypeInfo> algorithms {
    { 0, "Swiss Army Knife", 1.2, { true, true, true, false } },
    { 1, "Bread & Butter", 1.2, { true, true, true, false } },
    { 2, "Evil", 1.2, all },
    { 3, "Deep Cutter", 1.2, { true, true, true, false } },
    { 4, "Brick Wall", 1.0, { true, true, false, false } },
    { 6, "Equalize", 1.0, { true, false, false, true } },
    { 7, "Clear Glass", 1.0, { true, false, false, false } },
    { 8, "Ripples", 1.0, { true, true, true, false } },
    { 9, "Double-Slit", 1.0, all },
    { 10, "Dueling Bands", 1.2, { true, true, true, false } },
    { 12, "Vowel", 1.2, all },
    { 16, "Next Phase", 1.0, { true, true, false, true } },
    { 19, "Dodorozod", 1.0, all },
    { 24, "Flange", 1.2, { true, true, true, false } },
    { 25, "Dovizoz", 1.2, { true, true, false, false } },
    { 26, "Robo Comb", 1.0, all },
    { 27, "Strings", 1.0, all },
    { 32, "Decimate", 1.0, all },
    { 34, "Coils", 1.0, all },
    { 35, "Space", 1.0, all },
    { 36, "Vozivevor", 1.0, all },
    { 41, "Ruvivara", 1.2, all },
    { 42, "Rovaraz", 1.2, all },
    { 45, "VudIvade", 1.2, all },
    { 46, "yaleD opmeT", 1.2, all },
};

/** Unequal channels: noise on the left, a 220 Hz sine on the right, both loud. */
struct Source
{
    std::uint32_t noise = 12345;
    double phase = 0.0;

    std::pair<double, double> next (double rate)
    {
        // Unsigned arithmetic wraps at 2^32, which the generator relies on. Dividing by 2^32 gives
        // 0 up to but not including 1, which is then spread over -0.9 to 0.9.
        noise = noise * 1664525u + 1013904223u;
        const auto left = 0.9 * (static_cast<double> (noise) / 4294967296.0 * 2.0 - 1.0);
        phase += 2.0 * std::numbers::pi * 220.0 / rate;
        return { left, 0.8 * std::sin (phase) };
    }
};

void run (PairRig& rig, Source& source, double seconds)
{
    for (int n = 0; n < static_cast<int> (seconds * rig.sampleRate); ++n)
    {
        const auto [l, r] = source.next (rig.sampleRate);
        rig.runBaseSample (l, r);
    }
}

// Also rejects magnitudes of a million or more, so a filter that is running away fails before it
// reaches infinity.
bool allFinite (const PairRig& rig)
{
    const auto finite = [] (const std::vector<double>& v)
    { return std::all_of (v.begin(), v.end(), [] (double x) { return std::isfinite (x) && std::abs (x) < 1.0e6; }); };
    return finite (rig.leftOutputs) && finite (rig.rightOutputs);
}

// Gives 0 when `start` is at or past the end.
double peakFrom (const std::vector<double>& v, size_t start)
{
    double peak = 0.0;
    for (size_t i = start; i < v.size(); ++i)
        peak = std::max (peak, std::abs (v[i]));
    return peak;
}

/** The values of one setting of the controls: the cutoff control and the resonance as fractions of their ranges. */
struct Setting
{
    // The corner test takes d from -1 to 1 and the other five from 0 to 1.
    double cutoff, resonance, a, b, c, d;
};

void apply (PairRig& rig, const Setting& s, double resonanceMaximum)
{
    rig.setCutoffControl (s.cutoff);
    // Scaled by the type's own maximum, so a fraction of 1 is the top of the range whether that is
    // 1.0 or 1.2.
    rig.setAll (&PairRig::Channel::resonance, s.resonance * resonanceMaximum);
    rig.setAll (&PairRig::Channel::a, s.a);
    rig.setAll (&PairRig::Channel::b, s.b);
    rig.setAll (&PairRig::Channel::c, s.c);
    rig.setAll (&PairRig::Channel::d, s.d);
}
} // namespace

/** One type per test, so that a run of the tests spreads the types over the cores: under a sanitizer, all of
    them in one test would take minutes. */
class EachType : public ::testing::TestWithParam<size_t>
{
};

TEST_P (EachType, OutputStaysFiniteAtTheCornersOfTheControls)
{
    struct Rate
    {
        double sampleRate;
        int factor;
    };
    const auto& info = algorithms[GetParam()];
    for (const auto& [sampleRate, factor] : { Rate { 8000.0, 1 }, { 44100.0, 4 }, { 96000.0, 2 }, { 192000.0, 1 } })
        for (int corner = 0; corner < 64; ++corner)
        {
            // Six controls with two extremes each make 64 corners, one bit per control. Corner 37,
            // binary 100101, sets cutoff, a and d to 1 and resonance, b and c to 0.
            const auto bit = [corner] (int i) { return (corner >> i) & 1; };
            const Setting setting { (double) bit (0), (double) bit (1), (double) bit (2),
                                    (double) bit (3), (double) bit (4), bit (5) ? 1.0 : -1.0 };
            // A new pair for each corner, so that a failure belongs to this setting and not to
            // state left by the one before.
            PairRig rig (info.type, sampleRate, factor);
            apply (rig, setting, info.resonanceMaximum);
            Source source;
            run (rig, source, 0.03);
            ASSERT_TRUE (allFinite (rig))
                << info.name << " at " << sampleRate << " Hz x" << factor << ", corner " << corner;
        }
}

// The parameter is an index into the table, not a type number: index 5 is type 6.
INSTANTIATE_TEST_SUITE_P (EveryType, EachType, ::testing::Range<size_t> (0, algorithms.size()));

TEST (AllTypes, SilentAfterPanic)
{
    // Resonance below self-oscillation: a filter that oscillates by itself may well ring on.
    for (const auto& info : algorithms)
    {
        PairRig rig (info.type, 48000.0, 2);
        // Dividing by the maximum cancels the scaling in apply(), so every type gets a resonance
        // of exactly the same size, 0.8, whatever its range.
        apply (rig, { 0.6, 0.8 / info.resonanceMaximum, 0.3, 0.6, 0.5, 0.2 }, info.resonanceMaximum);
        Source source;
        run (rig, source, 0.3);
        rig.reset();

        // Drops what was rendered before the reset, so the level is judged only on the silent
        // second that follows.
        rig.leftOutputs.clear();
        rig.rightOutputs.clear();
        for (int n = 0; n < 48000; ++n)
            rig.runBaseSample (0.0, 0.0);

        // Taken as a share of the recorded size, so it marks the last tenth of that second however
        // many outputs a base sample adds. Any remaining tail has 0.9 s to die away.
        const auto lastTenth = rig.leftOutputs.size() * 9 / 10;
        EXPECT_LT (peakFrom (rig.leftOutputs, lastTenth), 1.0e-6) << info.name;
        EXPECT_LT (peakFrom (rig.rightOutputs, lastTenth), 1.0e-6) << info.name;
    }
}

TEST (AllTypes, EachLabelledSliderChangesTheOutputAndNoOtherDoes)
{
    const Setting base { 0.7, 0.7, 0.35, 0.35, 0.35, -0.3 };
    // Each value lies well away from its base: A to C go from 0.35 to 0.8, and D crosses zero from
    // -0.3 to 0.6.
    const std::array moved { 0.8, 0.8, 0.8, 0.6 };

    const auto render = [] (const TypeInfo& info, const Setting& setting)
    {
        PairRig rig (info.type, 48000.0, 2);
        apply (rig, setting, info.resonanceMaximum);
        Source source;
        run (rig, source, 0.4);
        auto outputs = rig.leftOutputs;
        // Both channels are joined, so a slider that acts on the right alone still counts.
        outputs.insert (outputs.end(), rig.rightOutputs.begin(), rig.rightOutputs.end());
        return outputs;
    };

    for (const auto& info : algorithms)
    {
        const auto reference = render (info, base);
        for (size_t slider = 0; slider < 4; ++slider)
        {
            auto setting = base;
            // The array holds pointers to the four sliders; [slider] picks one and [0] writes
            // through it into `setting`.
            std::array<double*, 4> { &setting.a, &setting.b, &setting.c, &setting.d }[slider][0] = moved[slider];
            const auto changed = render (info, setting);

            double difference = 0.0;
            for (size_t i = 0; i < reference.size(); ++i)
                difference = std::max (difference, std::abs (reference[i] - changed[i]));

            if (info.labelled[slider])
                EXPECT_GT (difference, 1.0e-6) << info.name << ": slider "
                                               << "ABCD"[slider] << " changes nothing";
            else
                EXPECT_EQ (difference, 0.0) << info.name << ": unlabelled slider "
                                            << "ABCD"[slider] << " acts";
        }
    }
}

TEST (AllTypes, EveryDelayLineFitsTheSlotsMemory)
{
    // Seconds of delay per line, as each algorithm reserves them; the reverb runs at the host rate.
    struct Lines
    {
        int type;
        std::vector<double> seconds;
    };
    // Type 35 is checked separately below, because its size does not grow with the factor.
    const std::vector<Lines> types {
        { 24, { 4.0 } },
        { 25, std::vector<double> (8, 2.0) },
        { 26, std::vector<double> (12, 1.5) },
        { 27, std::vector<double> (4, 4.0) },
        { 36, std::vector<double> (4, 1.0) },
        { 41, { 25.0 } },
        { 42, { 25.0 } },
        { 45, { 25.0 } },
        { 46, { 12.5, 12.5 } },
    };

    struct Rate
    {
        double sampleRate;
        int factor;
    };
    for (const auto& [sampleRate, factor] : { Rate { 8000.0, 1 }, { 44100.0, 2 }, { 48000.0, 4 }, { 192000.0, 8 } })
    {
        for (const auto& lines : types)
        {
            PairRig rig (lines.type, sampleRate, factor);
            std::size_t expected = 0;
            // Each line is truncated to whole samples and given 5 more, once per channel. Type 24
            // at 48000 Hz x4 needs 2 x (768000 + 5) = 1536010.
            for (const auto seconds : lines.seconds)
                expected += 2 * (static_cast<std::size_t> (factor * sampleRate * seconds) + 5);
            EXPECT_EQ (rig.getPool().getFill(), expected) << lines.type << " at " << sampleRate << " Hz x" << factor;
        }

        // The pre-delay and the 27 lines of each network, at the host rate.
        PairRig reverb (35, sampleRate, factor);
        // At 8000 Hz this is 184005 for the pre-delay and 27 x 12005 = 324135 for the lines,
        // 508140 for each of the two instances.
        const auto perInstance =
            static_cast<std::size_t> (sampleRate) * 23 + 5 + 27 * (static_cast<std::size_t> (sampleRate * 1.5) + 5);
        EXPECT_EQ (reverb.getPool().getFill(), 2 * perInstance) << "35 at " << sampleRate << " Hz x" << factor;
    }
}

TEST (AllTypes, RendersTheSameWhateverTheDelayMemoryHolds)
{
    // A line hears only what it wrote itself, so a pair seated in memory full of NaN, as memory of other filters
    // or never written may be, renders exactly what a pair seated in zeros renders; and a second fresh pair
    // renders the same again, so that no state is left unset.
    const Setting setting { 0.5, 0.7, 0.3, 0.6, 0.4, 0.5 };
    const auto render = [&] (const TypeInfo& info, bool poisoned)
    {
        PairRig rig (info.type);
        if (poisoned)
            rig.poisonDelayMemory();
        apply (rig, setting, info.resonanceMaximum);
        Source source;
        run (rig, source, 0.5);
        auto output = rig.leftOutputs;
        output.insert (output.end(), rig.rightOutputs.begin(), rig.rightOutputs.end());
        return output;
    };
    for (const auto& info : algorithms)
    {
        const auto first = render (info, false);
        EXPECT_EQ (first, render (info, false)) << info.name;
        // The comparison is exact, and NaN is unequal even to itself, so a single stray read that
        // reaches the output fails the test.
        EXPECT_EQ (first, render (info, true)) << info.name << " in poisoned memory";
    }
}
