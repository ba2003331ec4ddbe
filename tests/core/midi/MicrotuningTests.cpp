/*
 * Checks a Microtuning from its chromatic start through scale files, stored state and resets, by
 * its root note, root frequency and table of ratios. Scale texts are written to files in the
 * user's home directory and read back through loadScale; stored state goes from writeState into
 * json and returns through readState. CountingTuning counts the tuningChanged calls, which tells
 * an ignored change from an applied one. The two sources fail differently: a file that cannot be
 * loaded gives the chromatic tuning, while a refused stored tuning leaves the current one in
 * place.
 */
#include "core/midi/Microtuning.h"
#include "tests/support/MessageLoop.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <future>

#if ! JUCE_WINDOWS
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace
{
// Counts retunes through the virtual hook, so the number can be checked straight after a call,
// without running the message loop.
struct CountingTuning : Microtuning
{
    void tuningChanged() override { ++retunes; }
    int retunes = 0;
};

// Replaces a file of the same name, so tests may reuse names. The null line ending keeps the
// text's own breaks, which the CRLF case depends on. EXPECT is used because gtest's ASSERT macros
// need a function that returns void.
juce::File writeScale (const juce::String& fileName, const juce::String& text)
{
    const auto file = juce::File::getSpecialLocation (juce::File::userHomeDirectory).getChildFile (fileName);
    EXPECT_TRUE (file.replaceWithText (text, false, false, nullptr));
    return file;
}

// The table holds ratios to the root frequency, not to note 0, and the note must be a valid index
// into it.
double frequencyOf (const Microtuning& tuning, int note)
{
    return tuning.getRootFrequency() * tuning.getRatios()[static_cast<size_t> (note)];
}

// An octave is 1200 cents, so 3/2 gives about 701.955.
double cents (double ratio)
{
    return 1200.0 * std::log2 (ratio);
}

// Checks one note on each side of the root: 60 is nine semitones below 69, 440 * 2^(-9/12) =
// 261.63, and 81 is an octave above, 880.
void expectChromatic (const Microtuning& tuning)
{
    EXPECT_EQ (tuning.getName(), "Chromatic");
    EXPECT_EQ (tuning.getDescription(), "12 Note Equal tempered scale");
    EXPECT_EQ (tuning.getRootNote(), 69);
    EXPECT_EQ (tuning.getRootFrequency(), 440.0);
    EXPECT_NEAR (frequencyOf (tuning, 60), 261.6255653, 1e-6);
    EXPECT_NEAR (frequencyOf (tuning, 81), 880.0, 1e-9);
}

// A Scala scale: lines that start with "!" are comments, then come the description, the number of
// pitches and the pitches. The unison is implied, and the last pitch is the period at which the
// scale repeats.
const juce::String fifthAndOctave = "! x.scl\nmy scale\n 2\n! pitches\n3/2\n2/1\n";
} // namespace

TEST (Microtuning, StartsChromaticWithoutRetuning)
{
    CountingTuning tuning;
    expectChromatic (tuning);
    EXPECT_EQ (tuning.retunes, 0);
    // 0.5 stands for the centre note, here 76, which is seven semitones above the 440 Hz root.
    EXPECT_DOUBLE_EQ (tuning.normalisedToFreq (0.5, 76, 5.0), 440.0 * std::exp2 (7.0 / 12.0));
    EXPECT_DOUBLE_EQ (tuning.noteToNormalised (76, 76, 5.0), 0.5);
    EXPECT_NEAR (tuning.freqToNormalised (tuning.normalisedToFreq (0.8, 76, 5.0), 76, 5.0), 0.8, 1e-12);
    // The range reaches five octaves to each side of the centre, so the two ends are ten octaves
    // apart: 2^10 = 1024.
    EXPECT_NEAR (tuning.normalisedToFreq (1.0, 76, 5.0) / tuning.normalisedToFreq (0.0, 76, 5.0), 1024.0, 1e-9);
}

TEST (Microtuning, AScaleFileIsRemappedOntoSemitones)
{
    CountingTuning tuning;
    auto changes = 0;
    // Declared after the counter it writes to, so the listener is destroyed first.
    const TypedListener<void> listener (tuning.changed, [&] { ++changes; });

    ASSERT_TRUE (tuning.loadScale (writeScale ("x.scl", fifthAndOctave), 60));
    EXPECT_EQ (tuning.getName(), "x");
    EXPECT_EQ (tuning.getDescription(), "my scale");
    EXPECT_EQ (tuning.getRootNote(), 60);
    EXPECT_EQ (tuning.retunes, 1);

    // Slots 1 to 3 hold the unison, 4 to 9 the fifth (|400 - 701.955| < 400), 10 to 12 the octave.
    const auto root = frequencyOf (tuning, 60);
    EXPECT_EQ (root, 440.0) << "the root frequency stays";
    for (int step = 1; step <= 24; ++step)
    {
        // Gives slots 1 to 12 rather than 0 to 11, so that step 12 still counts as the top of the
        // first octave. Step 16 is slot 4 of the second octave: 1.5 * 2 = 3.
        const auto withinOctave = (step - 1) % 12 + 1;
        const auto expected = (withinOctave <= 3 ? 1.0 : withinOctave <= 9 ? 1.5 : 2.0) * (step > 12 ? 2.0 : 1.0);
        EXPECT_NEAR (frequencyOf (tuning, 60 + step) / root, expected, 1e-12) << "root + " << step;
    }

    EXPECT_NEAR (frequencyOf (tuning, 59) / root, 1.0, 1e-12) << "one below the root is the octave below's top slot";
    // Note 52 is four semitones above 48, the root's lower octave, so it takes the fifth halved:
    // 1.5 / 2 = 0.75. Note 50 is only two above and takes the unison, 0.5.
    EXPECT_NEAR (frequencyOf (tuning, 52) / root, 0.75, 1e-12);
    EXPECT_NEAR (frequencyOf (tuning, 50) / root, 0.5, 1e-12);
    EXPECT_NEAR (frequencyOf (tuning, 48) / root, 0.5, 1e-12);

    // Unlike the hook, the change message is waited for rather than expected at once.
    ASSERT_TRUE (waitUntil ([&] { return changes == 1; }));
}

TEST (Microtuning, PitchLinesAreReadByTheirFirstWord)
{
    // Each file has one pitch besides the octave; its cents show at root + 1 when it lies near 100 cents.
    for (const auto& [pitch, expectedCents] : { std::pair { "100.0", 100.0 },
                                                { "90.5 cents", 90.5 },
                                                { "16/15", cents (16.0 / 15.0) },
                                                { "16/15 ! minor second.", cents (16.0 / 15.0) },
                                                { "-16/15", cents (16.0 / 15.0) },
                                                { "  1.25e2  ", 125.0 } })
    {
        CountingTuning tuning;
        // The count of 2 covers the tested pitch and the closing octave, which sets the period.
        ASSERT_TRUE (tuning.loadScale (writeScale ("pitch.scl", juce::String ("one pitch\n2\n") + pitch + "\n2/1"), 60))
            << pitch;
        EXPECT_NEAR (cents (tuning.getRatios()[61]), expectedCents, 1e-9) << pitch;
        EXPECT_NEAR (tuning.getRatios()[72], 2.0, 1e-12) << pitch;
    }
}

TEST (Microtuning, AGluedCommentEndsAPitchAndARatioMayHaveBlanksAroundItsSlash)
{
    // Each file is "d", a count, the pitch line and, for a count of 2, the octave; the note looked at is the
    // root plus `step`.
    struct Case
    {
        const char* pitch;
        // Step 12 looks at a lone octave; step 7 is where a fifth would land, which shows whether
        // the pitch was read as 3/2.
        int count, step;
        double ratio;
    };

    // In the last three cases the slash is commented out, absent or not followed by a number, so
    // the pitch is 3/1, about 1902 cents. Slot 7 at 700 cents is then nearer to the octave (500
    // away) than to the unison (700) or to 3/1 (1202), hence 2.0 instead of 1.5.
    for (const auto& [pitch, count, step, ratio] :
         { Case { "2/1!Low C3=131.4 c", 1, 12, 2.0 }, Case { "2/1!Low.C3=131.4", 1, 12, 2.0 },
           Case { "1200.0!x", 1, 12, 2.0 }, Case { "3 / 2", 2, 7, 1.5 }, Case { "3 /2 fifth", 2, 7, 1.5 },
           Case { "3/ 2", 2, 7, 1.5 }, Case { "3\t/\t2", 2, 7, 1.5 },
           // The ratio 3 lies beyond the octave, which then holds the seventh slot.
           Case { "3 ! / 2", 2, 7, 2.0 }, Case { "3 2", 2, 7, 2.0 }, Case { "3 /comment", 2, 7, 2.0 } })
    {
        CountingTuning tuning;
        // With a count of 1 the pitch line itself is the period.
        const auto text = "d\n" + juce::String (count) + "\n" + pitch + (count == 2 ? "\n2/1\n" : "\n");
        ASSERT_TRUE (tuning.loadScale (writeScale ("pitch.scl", text), 60)) << pitch;
        EXPECT_NEAR (tuning.getRatios()[static_cast<size_t> (60 + step)], ratio, 1e-12) << pitch;
    }

    CountingTuning bad;
    EXPECT_FALSE (bad.loadScale (writeScale ("bad.scl", "d\n1\n3 / 0\n"), 60));
}

#if ! JUCE_WINDOWS
// Opening a pipe for reading normally waits for a writer, and /dev/zero never ends, so a plain
// read of either would hang.
TEST (Microtuning, APipeOrADeviceFailsAtOnceAndChangesNothing)
{
    const auto home = juce::File::getSpecialLocation (juce::File::userHomeDirectory);
    const auto pipe = home.getChildFile ("pipe.scl");
    // mkfifo fails on an existing path, so the home directory must not hold a pipe.scl when the
    // test starts.
    ASSERT_EQ (mkfifo (pipe.getFullPathName().toRawUTF8(), 0600), 0);
    const auto zero = home.getChildFile ("zero.scl");
    // The link gives the device a .scl name, so that it is not refused merely for its extension.
    ASSERT_TRUE (juce::File ("/dev/zero").createSymbolicLink (zero, true));

    for (const auto& file : { pipe, zero })
    {
        TuningScale scale;
        scale.setDefault();
        scale.buildFrequencyTable (60);
        const auto before = scale;

        // Runs on its own thread so that a hang can be timed. The thread writes to the scale by
        // reference, so the scale is not looked at until get() has returned.
        auto loading = std::async (std::launch::async, [&] { return scale.loadFromFile (file); });
        const auto finished = loading.wait_for (std::chrono::seconds (5)) == std::future_status::ready;

        // With O_NONBLOCK the open returns at once even when nobody is reading the pipe; when a
        // reader is waiting, opening and closing the write end gives it an end of file.
        if (! finished) // let a reader stuck on the pipe see its end, so that the test fails rather than blocks
            ::close (::open (pipe.getFullPathName().toRawUTF8(), O_WRONLY | O_NONBLOCK));

        EXPECT_TRUE (finished) << file.getFileName();
        EXPECT_FALSE (loading.get()) << file.getFileName();
        // A TuningScale keeps its content when a load fails; the fall back to chromatic happens in
        // Microtuning::loadScale.
        EXPECT_EQ (scale.name, before.name);
        EXPECT_EQ (scale.degreeCount, before.degreeCount);
        EXPECT_EQ (scale.ratios, before.ratios);
    }

    CountingTuning tuning; // the tuning takes what any failed load gives
    EXPECT_FALSE (tuning.loadScale (pipe, 60));
    expectChromatic (tuning);
}
#endif

TEST (Microtuning, ValidFilesLoadWithOrWithoutAFinalLineBreak)
{
    // Also covers an upper-case extension, a leading comment line, a blank description, a whole
    // number as a ratio ("2" is 2/1) and a trailing point that marks cents ("1200.").
    for (const auto& [name, text] : { std::pair<const char*, juce::String> { "a.scl", fifthAndOctave },
                                      { "b.SCL", fifthAndOctave },
                                      { "c.scl", fifthAndOctave.trimEnd() },
                                      { "d.scl", "!\r\ncrlf\r\n2\r\n3/2\r\n2\r\n" },
                                      { "e.scl", "\n1\n1200.\n" } })
    {
        CountingTuning tuning;
        EXPECT_TRUE (tuning.loadScale (writeScale (name, text), 60)) << name;
        EXPECT_NEAR (tuning.getRatios()[72], 2.0, 1e-12) << name;
    }

    CountingTuning noDegrees;
    ASSERT_TRUE (noDegrees.loadScale (writeScale ("none.scl", "empty\n0"), 60));
    for (const auto ratio : noDegrees.getRatios())
        EXPECT_EQ (ratio, 1.0) << "no period: every note at the root frequency";
}

TEST (Microtuning, ABadFileGivesChromatic)
{
    // The pairs hold bare character pointers; the one into fifthAndOctave stays valid because that
    // string lives as long as the program. 1e400 is beyond the range of a double, and 12750 cents
    // is a period of more than 127 semitones.
    for (const auto& [name, text] : { std::pair { "count.scl", "d\n127\n" },
                                      { "negative.scl", "d\n-1\n100.\n" },
                                      { "few.scl", "d\n3\n100.\n200.\n" },
                                      { "gap.scl", "d\n2\n\n2/1\n" },
                                      { "zero.scl", "d\n1\n0/1\n" },
                                      { "divide.scl", "d\n1\n3/0\n" },
                                      { "huge.scl", "d\n1\n1e400\n" },
                                      { "period.scl", "d\n1\n12750.0\n" },
                                      { "empty.scl", "" },
                                      { "text.txt", fifthAndOctave.toRawUTF8() } })
    {
        CountingTuning tuning;
        // Starts from another scale and root frequency, so the chromatic values afterwards prove a
        // full reset, including the return from 300 to 440 Hz.
        ASSERT_TRUE (tuning.loadScale (writeScale ("good.scl", fifthAndOctave), 60));
        tuning.setRootFrequency (300.0);

        EXPECT_FALSE (tuning.loadScale (writeScale (name, text), 60)) << name;
        expectChromatic (tuning);
        // One each for the good load, the new root frequency and the failed load.
        EXPECT_EQ (tuning.retunes, 3) << "a failed load retunes too";
    }

    CountingTuning tuning;
    EXPECT_FALSE (tuning.loadScale (
        juce::File::getSpecialLocation (juce::File::userHomeDirectory).getChildFile ("missing.scl"), 60));
    expectChromatic (tuning);

    CountingTuning widest; // 127 semitones still fit the table
    EXPECT_TRUE (widest.loadScale (writeScale ("wide.scl", "d\n1\n12700.0\n"), 0));
}

TEST (Microtuning, StateKeepsTheTuningAndItsScale)
{
    CountingTuning tuning;
    ASSERT_TRUE (tuning.loadScale (writeScale ("x.scl", fifthAndOctave), 60));
    tuning.setRootFrequency (261.0);

    json state;
    tuning.writeState (state);
    EXPECT_EQ (state["Microtuning-Root-Note"], 60);
    // 261.0 is a whole number, yet it has to be stored as a float and not as an integer.
    EXPECT_TRUE (state["Microtuning-Root-Freq"].is_number_float());

    CountingTuning restored;
    restored.readState (state);
    EXPECT_EQ (restored.retunes, 1);
    EXPECT_EQ (restored.getName(), "x");
    EXPECT_EQ (restored.getDescription(), "my scale");
    EXPECT_EQ (restored.getRootFrequency(), 261.0);
    // Exact equality holds because the ratios are stored as raw doubles, not as decimal text.
    EXPECT_EQ (restored.getRatios(), tuning.getRatios());

    // A new root note keeps the restored scale, as it does for the one loaded from the file.
    tuning.setRootNote (64);
    // The restored tuning never loaded the file, so what it needs to lay the scale out from
    // another root came through the state.
    restored.setRootNote (64);
    for (int note = 0; note < Microtuning::numNotes; ++note)
        EXPECT_NEAR (restored.getRatios()[static_cast<size_t> (note)], tuning.getRatios()[static_cast<size_t> (note)],
                     1e-9)
            << note;
}

TEST (Microtuning, TheDefaultStateIsChromatic)
{
    CountingTuning tuning;
    json state;
    tuning.writeState (state);

    // The name comes first, so keys keep the order in which they were written; sorted keys would
    // put Microtuning-Description ahead of it.
    EXPECT_EQ (state.dump().substr (0, 20), R"({"Microtuning-Name":)");
    EXPECT_EQ (state["Microtuning-Root-Note"], 69);
    EXPECT_EQ (state["Microtuning-Root-Freq"].dump(), "440.0");
    EXPECT_TRUE (state["Microtuning-Midi-Table"].get<std::string>().starts_with ("2048."));
    // JUCE's encoding is the byte count, a point, then six bits per character. 128 notes of 16
    // bytes make 2048 bytes, and 16384 bits / 6 rounds up to 2731 characters after the five of
    // "2048.".
    EXPECT_EQ (state["Microtuning-Midi-Table"].get<std::string>().size(), 5u + 2731u);

    CountingTuning loaded;
    // Moves away from chromatic first, so that the check below can only pass through the stored
    // state.
    ASSERT_TRUE (loaded.loadScale (writeScale ("x.scl", fifthAndOctave), 60));
    loaded.readState (state);
    expectChromatic (loaded);

    loaded.setRootNote (60);
    EXPECT_NEAR (frequencyOf (loaded, 61) / frequencyOf (loaded, 60), std::exp2 (1.0 / 12.0), 1e-12)
        << "the restored equal temperament survives a new root";
}

TEST (Microtuning, AStoredTuningThatCannotSoundKeepsTheCurrentOne)
{
    CountingTuning source;
    json good;
    source.writeState (good);

    // Returns the good table with one note's ratio replaced. Each note takes 16 bytes with the
    // ratio in the last 8, so note 3's ratio starts at byte 3 * 16 + 8 = 56. The size stays right,
    // so the ratio is the only thing wrong; the note must be below 128 to stay inside the block.
    const auto tableWith = [&] (size_t note, double ratio)
    {
        juce::MemoryBlock block;
        block.fromBase64Encoding (good["Microtuning-Midi-Table"].get<std::string>());
        std::memcpy (static_cast<char*> (block.getData()) + note * 16 + 8, &ratio, 8);
        return block.toBase64Encoding().toStdString();
    };

    std::vector<std::pair<std::string, json>> broken;
    // Adds a copy of the good state with one key changed. A discarded json value means that the
    // key is removed, which leaves null free as an ordinary value.
    const auto variant = [&] (std::string what, const char* key, json value)
    {
        auto state = good;
        if (value.is_discarded())
            state.erase (key);
        else
            state[key] = std::move (value);
        broken.emplace_back (std::move (what), std::move (state));
    };

    variant ("no table", "Microtuning-Midi-Table", json (json::value_t::discarded));
    // Well formed, since 8 bytes need 11 characters, but far too small for 128 notes.
    variant ("short table", "Microtuning-Midi-Table", "8.AAAAAAAAAAA");
    // Claims two billion bytes with only four characters behind the point.
    variant ("huge claimed size", "Microtuning-Midi-Table", "2000000000.AAAA");
    variant ("table no text", "Microtuning-Midi-Table", 5);
    variant ("zero ratio", "Microtuning-Midi-Table", tableWith (3, 0.0));
    variant ("negative ratio", "Microtuning-Midi-Table", tableWith (3, -2.0));
    // NaN compares false with everything, so a plain "not above zero" test written as ratio <= 0
    // would let it through.
    variant ("NaN ratio", "Microtuning-Midi-Table", tableWith (100, std::nan ("")));
    variant ("root frequency zero", "Microtuning-Root-Freq", 0.0);
    variant ("root frequency text", "Microtuning-Root-Freq", "440");
    variant ("root note text", "Microtuning-Root-Note", "69");
    variant ("no description", "Microtuning-Description", json (json::value_t::discarded));

    for (const auto& [what, state] : broken)
    {
        CountingTuning tuning;
        ASSERT_TRUE (tuning.loadScale (writeScale ("x.scl", fifthAndOctave), 60));
        const auto before = tuning.getRatios();

        tuning.readState (state);
        // The broken states still name the tuning "Chromatic", so keeping "x" shows that no part
        // of a refused state is taken over. The single retune is the load's own.
        EXPECT_EQ (tuning.getName(), "x") << what;
        EXPECT_EQ (tuning.getRatios(), before) << what;
        EXPECT_EQ (tuning.retunes, 1) << what;
    }

    CountingTuning renamed; // a state without a table names the tuning and keeps its sound
    ASSERT_TRUE (renamed.loadScale (writeScale ("x.scl", fifthAndOctave), 60));
    const auto before = renamed.getRatios();
    auto noTable = good;
    noTable["Microtuning-Midi-Table"] = "";
    renamed.readState (noTable);
    EXPECT_EQ (renamed.getName(), "Chromatic");
    EXPECT_EQ (renamed.getRatios(), before);
    // The state's root note is 69, but 60 stays together with the ratios that were laid out from
    // it. The call still retunes, which makes two with the load.
    EXPECT_EQ (renamed.getRootNote(), 60);
    EXPECT_EQ (renamed.retunes, 2);

    CountingTuning untouched;
    // The nested braces make a json object with one key, CC5; the next state is not an object at
    // all.
    untouched.readState (json { { "CC5", 3 } });
    untouched.readState (json::array());
    EXPECT_EQ (untouched.retunes, 0) << "a state without a tuning changes nothing and tells nobody";

    auto outOfRange = good;
    // A whole number beyond the note range is limited to the last note, 127, whereas a root note
    // of the wrong type refuses the state.
    outOfRange["Microtuning-Root-Note"] = 300;
    untouched.readState (outOfRange);
    EXPECT_EQ (untouched.getRootNote(), 127);
}

TEST (Microtuning, ResetRetunesTheSoundToo)
{
    CountingTuning tuning;
    ASSERT_TRUE (tuning.loadScale (writeScale ("x.scl", fifthAndOctave), 60));

    tuning.resetAndRetune();
    expectChromatic (tuning);
    // One for the load and one for the reset.
    EXPECT_EQ (tuning.retunes, 2);

    // Neither NaN nor a negative frequency is taken, and the count below shows that no retune
    // follows either.
    tuning.setRootFrequency (std::nan (""));
    tuning.setRootFrequency (-5.0);
    EXPECT_EQ (tuning.getRootFrequency(), 440.0);
    EXPECT_EQ (tuning.retunes, 2);
}
