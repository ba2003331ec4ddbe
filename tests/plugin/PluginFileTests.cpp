/*
 * Runs the built plug-in files from outside, through command-line programs, and judges them by
 * exit code, printed text and the files they leave. Most tests loop over builtPluginFiles(), hand
 * each format to runHost with a command such as info or render, and then search the output or read
 * back a WAV. The symbol and scanner tests use runProgram on nm and on Ardour's own scanners
 * instead. The SondrelHost tests turn to the host program itself: its options, error lines,
 * comparison and playing. Steps that depend on each other pass their results through temporary
 * files, so the earlier command's exit code is asserted before its file is used.
 */
#include "tests/plugin/PluginRunner.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <tuple>

namespace
{
// Takes the last folder in sorted order that really holds the VST3 scanner: with ardour7 and
// ardour8 present it returns ardour8, or ardour7 if the scanner is missing from the other. With no
// match it returns an empty File, whose isDirectory() is false, and the caller's assertion on that
// stops the scanner test with an explanation.
juce::File ardourLibraryFolder()
{
    auto folders = juce::File ("/usr/lib").findChildFiles (juce::File::findDirectories, false, "ardour*");
    folders.sort();
    // The decrement sits in the condition, so the walk starts at the last index and an empty list
    // is skipped altogether.
    for (int i = folders.size(); --i >= 0;)
        if (folders[i].getChildFile ("ardour-vst3-scanner").existsAsFile())
            return folders[i];
    return {};
}

/** Restores DISPLAY when it goes. */
struct WithoutDisplay
{
    WithoutDisplay()
    {
        // The value is copied into a string before unsetenv, because the pointer from getenv
        // refers to the environment itself and need not outlive a change to it.
        if (const auto* value = std::getenv ("DISPLAY"))
            saved = value;
        unsetenv ("DISPLAY");
    }

    ~WithoutDisplay()
    {
        // An empty string stands for a variable that was absent, or empty, beforehand; it is then
        // left unset.
        if (saved.isNotEmpty())
            setenv ("DISPLAY", saved.toRawUTF8(), 1);
    }

    juce::String saved;
};
} // namespace

TEST (PluginFiles, DeclareSondrelsNamesBusesLatencyAndTail)
{
    for (const auto& plugin : builtPluginFiles())
    {
        const auto info = runHost ({ "info", plugin.file.getFullPathName() });
        ASSERT_EQ (info.exitCode, 0) << plugin.format << "\n" << info.output;

        // The newline at the end of each expected text pins the end of the value, so a longer
        // value that merely begins the same way does not match.
        for (const auto* line :
             { "name: Sondrel\n", "manufacturer: Korvane Music\n", "latency: 7 samples\n", "tail: 36 s\n",
               "midi input: yes\n", "midi output: no\n", "editor: yes\n", "bypass: Off\n" })
            EXPECT_TRUE (info.output.contains (line)) << plugin.format << " lacks " << line;

        // Version, category and bus names are checked for the VST3 alone; the other format is
        // checked for its four-character ID.
        if (juce::String (plugin.format) == "VST3")
            for (const auto* line : { "version: 1.0.1\n", "category: Fx|Filter\n", "inputs: Input (2), SideChain (2)\n",
                                      "outputs: Output (2)\n" })
                EXPECT_TRUE (info.output.contains (line)) << plugin.format << " lacks " << line;
        else
            EXPECT_TRUE (info.output.contains ("unique id: SdRk\n")) << info.output.substring (0, 400);
    }
}

TEST (PluginFiles, ProcessTheInputIntoOutputOfTheSameLength)
{
    const auto input = temporaryFile ("loop.wav");
    ASSERT_EQ (runHost ({ "loop", input.getFullPathName() }).exitCode, 0);
    const auto dry = readWav (input);
    // Rules out an empty or very short loop, for which the equal lengths checked below would prove
    // little.
    ASSERT_GT (dry.getNumSamples(), 48000);

    for (const auto& plugin : builtPluginFiles())
    {
        const auto output = temporaryFile (juce::String (plugin.format) + ".wav");
        const auto render = runHost ({ "render", plugin.file.getFullPathName(), input.getFullPathName(),
                                       output.getFullPathName(), "--block", "480" });
        ASSERT_EQ (render.exitCode, 0) << plugin.format << "\n" << render.output;

        // The render must be neither longer nor shorter than its input, so the plug-in's latency
        // may not show up as extra samples at the end.
        const auto wet = readWav (output);
        EXPECT_EQ (wet.getNumSamples(), dry.getNumSamples()) << plugin.format;
        EXPECT_EQ (wet.getNumChannels(), 2) << plugin.format;
    }
}

TEST (PluginFiles, WhenBypassedDelayTheInputByTheLatency)
{
    const auto input = temporaryFile ("loop.wav");
    ASSERT_EQ (runHost ({ "loop", input.getFullPathName() }).exitCode, 0);
    const auto dry = readWav (input);

    for (const auto& plugin : builtPluginFiles())
    {
        const auto output = temporaryFile (juce::String (plugin.format) + ".wav");
        const auto render = runHost ({ "render", plugin.file.getFullPathName(), input.getFullPathName(),
                                       output.getFullPathName(), "--bypass", "--block", "480" });
        ASSERT_EQ (render.exitCode, 0) << plugin.format << "\n" << render.output;

        const auto wet = readWav (output);
        // The loops below index both buffers up to this shared length and read two channels of the
        // render, so these have to be assertions that end the test.
        ASSERT_EQ (wet.getNumSamples(), dry.getNumSamples()) << plugin.format;
        ASSERT_EQ (wet.getNumChannels(), 2) << plugin.format;

        constexpr int latency = 7;
        // Mismatches are summed and checked once for each format, since an expectation for each
        // sample could print many thousands of failures.
        int mismatches = 0;
        for (int channel = 0; channel < 2; ++channel)
        {
            // Nothing has come through the delay yet, so samples 0 to 6 must be exactly zero.
            for (int i = 0; i < latency; ++i)
                mismatches += wet.getSample (channel, i) != 0.0f ? 1 : 0;
            // Sample 7 of the render must equal sample 0 of the input, sample 8 must equal sample
            // 1, and so on. The comparison is exact, so bypass may not alter a single bit of the
            // sound's value. As the lengths are equal, the last 7 input samples have no
            // counterpart in the render and go unchecked.
            for (int i = latency; i < wet.getNumSamples(); ++i)
                mismatches += wet.getSample (channel, i) != dry.getSample (channel, i - latency) ? 1 : 0;
        }
        EXPECT_EQ (mismatches, 0) << plugin.format;
    }
}

TEST (PluginFiles, KeepTheirStateThroughASaveAndALoad)
{
    // The state carries the time of saving, so two saves differ in that; what must come back is every value.
    const auto parameterLines = [] (const juce::String& output)
    {
        juce::StringArray lines;
        for (const auto& line : juce::StringArray::fromLines (output))
            if (line.startsWith ("parameter: "))
                lines.add (line);
        return lines;
    };

    for (const auto& plugin : builtPluginFiles())
    {
        const auto state = temporaryFile ("saved.state");
        const auto saved = runHost ({ "info", plugin.file.getFullPathName(), "--set", "F1  Cutoff=0.25", "--set",
                                      "F2  Resonance=0.8", "--save-state", state.getFullPathName() });
        ASSERT_EQ (saved.exitCode, 0) << plugin.format << "\n" << saved.output;
        EXPECT_GT (state.getSize(), 0) << plugin.format;

        const auto reloaded = runHost ({ "info", plugin.file.getFullPathName(), "--state", state.getFullPathName() });
        ASSERT_EQ (reloaded.exitCode, 0) << plugin.format << "\n" << reloaded.output;

        const auto before = parameterLines (saved.output);
        // Two empty lists would be equal as well, so the count shows that parameters were really
        // printed.
        EXPECT_GT (before.size(), 1900) << plugin.format;
        // Proves that --set took effect before the save: 0.25 reads as 116.5Hz. Without this, a
        // run that ignored the setting could pass by comparing defaults with defaults.
        EXPECT_TRUE (before.contains ("parameter: F1  Cutoff = 116.5Hz")) << plugin.format;
        EXPECT_EQ (parameterLines (reloaded.output), before) << plugin.format;
    }
}

TEST (PluginFiles, RestoreAStateSavedThroughTheOtherFormat)
{
    // The VST3 adds parameters of its wrapper (its bypass, the MIDI controllers) and its host keeps
    // the leading blank of a name that the VST2's trims: the plug-in's own parameters, by trimmed
    // name, are what must come back.
    const auto parameterTexts = [] (const juce::String& output)
    {
        std::map<juce::String, juce::String> texts;
        // Splits at the first " = ": "parameter:  F1 Selected Filter = Deep Cutter" gives the key
        // "F1 Selected Filter" and the text "Deep Cutter". trim() removes blanks at the ends only,
        // so the double blank inside "M1  Selected Modulator" stays part of the key. Names that
        // are equal once trimmed share one entry, and the later line wins.
        for (const auto& line : juce::StringArray::fromLines (output))
            if (line.startsWith ("parameter: "))
                texts[line.fromFirstOccurrenceOf ("parameter: ", false, false)
                          .upToFirstOccurrenceOf (" = ", false, false)
                          .trim()] = line.fromFirstOccurrenceOf (" = ", false, false);
        return texts;
    };

    // Normalised values, which both formats take: two filter types, a modulator kind, a level,
    // cutoff, resonance and a modulation amount.
    const juce::StringArray settings {
        "F1 Selected Filter=0.04", "F2 Selected Filter=0.12", "M1  Selected Modulator=0.857143",
        "F1  Cutoff=0.25",         "F2  Resonance=0.8",       "F1  Cutoff Mod2 Left=0.8",
        "F3  Filter Out=0.3"
    };

    const auto files = builtPluginFiles();
    // Both directions are run, as each format has its own code path for writing and for reading a
    // state.
    for (const auto& [from, to] : { std::pair { files[0], files[1] }, std::pair { files[1], files[0] } })
    {
        const auto state = temporaryFile (juce::String (from.format) + ".state");
        juce::StringArray save { "info", from.file.getFullPathName(), "--save-state", state.getFullPathName() };
        for (const auto& setting : settings)
            save.addArray ({ "--set", setting });
        const auto saved = runHost (save);
        ASSERT_EQ (saved.exitCode, 0) << from.format << "\n" << saved.output;

        const auto loaded = runHost ({ "info", to.file.getFullPathName(), "--state", state.getFullPathName() });
        ASSERT_EQ (loaded.exitCode, 0) << to.format << "\n" << loaded.output;

        const auto before = parameterTexts (saved.output);
        const auto after = parameterTexts (loaded.output);
        // Picks the map that came from the VST2 file, whichever side of the transfer it was on.
        // Its names drive the comparison, so parameters that only the VST3 wrapper adds are never
        // looked up.
        const auto& vst2 = juce::String (from.format) == "VST2" ? before : after;
        EXPECT_GT (vst2.size(), 1900u);
        // These two check that the settings reached the saving plug-in; at() throws if the name is
        // absent, which also fails the test.
        EXPECT_EQ (before.at ("F1 Selected Filter"), "Deep Cutter");
        EXPECT_EQ (before.at ("M1  Selected Modulator"), "7");

        int differences = 0;
        for (const auto& [name, text] : vst2)
        {
            const auto savedText = before.find (name);
            const auto loadedText = after.find (name);
            // The checks for a missing name come first, so that neither end iterator is
            // dereferenced.
            if (savedText == before.end() || loadedText == after.end() || savedText->second != loadedText->second)
            {
                // Every difference is counted but only the first ten are described, which keeps a
                // wholesale failure among more than 1900 parameters readable. The total is
                // reported after the loop.
                if (++differences <= 10)
                    ADD_FAILURE() << from.format << " to " << to.format << ": '" << name << "' was "
                                  << (savedText == before.end() ? "missing" : savedText->second) << ", is "
                                  << (loadedText == after.end() ? "missing" : loadedText->second);
            }
        }
        EXPECT_EQ (differences, 0) << from.format << " to " << to.format;
    }
}

TEST (PluginFiles, SaveAndLoadPresetsOfTheirFormat)
{
    for (const auto& plugin : builtPluginFiles())
    {
        // The extension goes with the format, and the host is given no other hint of the preset's
        // kind here.
        const auto extension = juce::String (plugin.format) == "VST3" ? ".vstpreset" : ".fxp";
        const auto preset = temporaryFile (juce::String ("saved") + extension);
        const auto saved =
            runHost ({ "info", plugin.file.getFullPathName(), "--save-preset", preset.getFullPathName() });
        ASSERT_EQ (saved.exitCode, 0) << plugin.format << "\n" << saved.output;
        EXPECT_GT (preset.getSize(), 0) << plugin.format;

        // Loading is judged by the exit code alone; the values are not compared here.
        const auto loaded = runHost ({ "info", plugin.file.getFullPathName(), "--preset", preset.getFullPathName() });
        EXPECT_EQ (loaded.exitCode, 0) << plugin.format << "\n" << loaded.output;
    }
}

TEST (PluginFiles, ExportTheirEntryPoints)
{
    for (const auto& plugin : builtPluginFiles())
    {
        const auto symbols = runProgram ({ "nm", "-D", "--defined-only", plugin.binary.getFullPathName() });
        ASSERT_EQ (symbols.exitCode, 0) << symbols.output;
        // nm marks a global symbol in the code section with T. The blanks before the name and the
        // newline after it make the whole name match, so a longer symbol that contains it does not
        // count.
        EXPECT_TRUE (symbols.output.contains (juce::String (" T ") + plugin.entryPoint + "\n")) << plugin.format;
    }
}

TEST (PluginFiles, AreAcceptedByArdoursScannersWithTheirCodes)
{
    const auto ardour = ardourLibraryFolder();
    ASSERT_TRUE (ardour.isDirectory()) << "Ardour's scanners were not found in /usr/lib/ardour*: install ardour";

    // The VST3 class ID carries the manufacturer code "KRNz" and the plug-in code "SdRk" in hex; the
    // VST2 ID is "SdRk" as a number.
    const std::map<juce::String, std::pair<const char*, const char*>> expected {
        { "VST3", { "ardour-vst3-scanner", "uid=\"ABCDEF019182FAEB4B524E7A5364526B\"" } },
        { "VST2", { "ardour-vst-scanner", "id=\"1399083627\"" } },
    };

    for (const auto& plugin : builtPluginFiles())
    {
        // at() throws for a format that is not in the table, so a newly built format fails here
        // until its scanner and code are added.
        const auto& [scanner, code] = expected.at (plugin.format);
        // Going through env sets the library path for the scanner's process alone, and leaves the
        // test program's own environment as it was.
        const auto scan =
            runProgram ({ "env", "LD_LIBRARY_PATH=" + ardour.getFullPathName(),
                          ardour.getChildFile (scanner).getFullPathName(), "-f", "-v", plugin.file.getFullPathName() });
        EXPECT_EQ (scan.exitCode, 0) << plugin.format << "\n" << scan.output;
        EXPECT_TRUE (scan.output.contains ("name=\"Sondrel\"")) << scan.output;
        // The letters of "SdRk" are 53 64 52 6B in hex, and 0x5364526B is 1399083627 in decimal:
        // the VST2 number and the last eight digits of the VST3 ID are the same code.
        EXPECT_TRUE (scan.output.contains (code)) << scan.output;
    }
}

TEST (SondrelHost, SetsAParameterByName)
{
    const auto vst3 = builtPluginFiles().front().file.getFullPathName();
    // The run without --set is the baseline: it shows that Bypass starts as Off, so the On below
    // comes from the option.
    const auto before = runHost ({ "info", vst3 });
    const auto after = runHost ({ "info", vst3, "--set", "Bypass=1" });
    ASSERT_EQ (after.exitCode, 0) << after.output;
    EXPECT_TRUE (before.output.contains ("parameter: Bypass = Off\n"));
    EXPECT_TRUE (after.output.contains ("parameter: Bypass = On\n"));
}

TEST (SondrelHost, RejectsBadArgumentsWithOneClearLine)
{
    const auto vst3 = builtPluginFiles().front().file.getFullPathName();
    // One existing text file with a .wav name serves three cases: as a plug-in, as sound input and
    // as a preset. The "missing" paths are never created.
    const auto notAudio = temporaryFile ("notes.wav");
    ASSERT_TRUE (notAudio.replaceWithText ("not a sound"));
    const auto out = temporaryFile ("out.wav").getFullPathName();

    const std::vector<std::pair<juce::StringArray, const char*>> cases {
        { { "--bogus", vst3 }, "unknown option" },
        { { "dance", vst3 }, "unknown command" },
        { { "info", temporaryFile ("missing.vst3").getFullPathName() }, "no such file" },
        { { "info", notAudio.getFullPathName() }, "not a plug-in file" },
        { { "render", vst3, temporaryFile ("missing.wav").getFullPathName(), out }, "no such file" },
        { { "render", vst3, notAudio.getFullPathName(), out }, "not a WAV or AIFF file" },
        { { "render", vst3 }, "expected a plug-in file" },
        { { "info", vst3, "--set", "No Such Knob=1" }, "no parameter named 'No Such Knob'" },
        { { "info", vst3, "--rate", "fast" }, "--rate wants a number" },
        { { "info", vst3, "--preset", notAudio.getFullPathName() }, "takes no preset of the kind" },
    };

    for (const auto& [arguments, message] : cases)
    {
        const auto result = runHost (arguments);
        // Trimming drops the final line break, so any newline still present means that the message
        // ran to a second line.
        const auto text = result.output.trim();
        EXPECT_NE (result.exitCode, 0) << arguments.joinIntoString (" ");
        EXPECT_TRUE (text.startsWith ("sondrel-host: ") && text.contains (message) && ! text.contains ("\n"))
            << arguments.joinIntoString (" ") << "\n"
            << text;
    }
}

TEST (SondrelHost, ComparesWavFilesSampleBySampleWithinATolerance)
{
    const auto loop = temporaryFile ("loop.wav").getFullPathName();
    const auto delayed = temporaryFile ("delayed.wav").getFullPathName();
    const auto slower = temporaryFile ("slower.wav").getFullPathName();
    ASSERT_EQ (runHost ({ "loop", loop }).exitCode, 0);
    ASSERT_EQ (runHost ({ "loop", "--rate", "44100", slower }).exitCode, 0);
    const auto vst3 = builtPluginFiles().front().file.getFullPathName();
    // Bypass keeps the length and passes the samples unchanged, so this copy differs from the loop
    // by its delay alone and the comparison gets as far as the samples.
    ASSERT_EQ (runHost ({ "render", vst3, loop, delayed, "--bypass" }).exitCode, 0);

    // The bypassed copy lags by 7 samples: close to the loop only for a generous tolerance.
    const std::vector<std::tuple<juce::StringArray, int, const char*>> cases {
        { { "compare", loop, loop }, 0, "largest difference 0" },
        { { "compare", loop, delayed }, 2, "more than the tolerance 0" },
        { { "compare", loop, delayed, "--tolerance", "2" }, 0, "within the tolerance 2" },
        { { "compare", loop, slower }, 2, "differ in rate, channels or length" },
    };
    for (const auto& [arguments, exitCode, text] : cases)
    {
        const auto result = runHost (arguments);
        EXPECT_EQ (result.exitCode, exitCode) << arguments.joinIntoString (" ") << "\n" << result.output;
        EXPECT_TRUE (result.output.contains (text)) << arguments.joinIntoString (" ") << "\n" << result.output;
    }
}

TEST (SondrelHost, RendersTheLoopToAFileWhenThereIsNoDisplay)
{
    // Needs a name to live until the test ends; a temporary would put DISPLAY back before the host
    // starts and inherits the environment.
    const WithoutDisplay noDisplay;
    const auto output = temporaryFile ("played.wav");

    for (const auto& plugin : builtPluginFiles())
    {
        // Removes what the previous format wrote, so that the length check cannot pass on an old
        // file.
        output.deleteFile();
        const auto played = runHost ({ "play", plugin.file.getFullPathName(), "--output", output.getFullPathName() });
        ASSERT_EQ (played.exitCode, 0) << plugin.format << "\n" << played.output;
        EXPECT_TRUE (played.output.contains (output.getFullPathName())) << played.output;
        // 4 * 48000 is 192000 samples, four seconds at 48 kHz, so a file cut off just after the
        // start fails.
        EXPECT_GT (readWav (output).getNumSamples(), 4 * 48000) << plugin.format;
    }
}
