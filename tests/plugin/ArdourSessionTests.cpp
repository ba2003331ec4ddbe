#include "tests/plugin/PluginRunner.h"

#include <gtest/gtest.h>

#include <map>

namespace
{
/** Debian's Ardour: its library folder (with the scanners), its Lua interpreter and its folder name. */
struct Ardour
{
    juce::File libraries;
    juce::File lua;
    juce::String name; // "ardour7": the name of its folders under ~/.config and ~/.cache

    static Ardour find()
    {
        auto folders = juce::File ("/usr/lib").findChildFiles (juce::File::findDirectories, false, "ardour*");
        folders.sort();
        for (int i = folders.size(); --i >= 0;)
        {
            const auto name = folders[i].getFileName();
            const juce::File lua ("/usr/bin/" + name + "-lua");
            if (folders[i].getChildFile ("ardour-vst3-scanner").existsAsFile() && lua.existsAsFile())
                return { folders[i], lua, name };
        }
        return {};
    }

    /** A command in the test's home only; a hung Ardour is stopped, with whatever it started. */
    juce::StringArray command (const juce::StringArray& arguments) const
    {
        juce::StringArray command { "timeout",
                                    "--kill-after=10",
                                    "120",
                                    "env",
                                    "-u",
                                    "XDG_CONFIG_HOME",
                                    "-u",
                                    "XDG_CACHE_HOME",
                                    "LD_LIBRARY_PATH=" + libraries.getFullPathName() };
        command.addArray (arguments);
        return command;
    }
};

/** The "key: value" lines that the session script writes. */
using Results = std::map<juce::String, juce::String>;

Results readResults (const juce::File& file)
{
    Results results;
    juce::StringArray lines;
    file.readLines (lines);
    for (const auto& line : lines)
        if (line.contains (": "))
            results[line.upToLastOccurrenceOf (": ", false, false)] = line.fromLastOccurrenceOf (": ", false, false);
    return results;
}

Results parametersOf (const Results& results)
{
    Results parameters;
    for (const auto& [key, value] : results)
        if (key.startsWith ("parameter "))
            parameters[key] = value;
    return parameters;
}

/** Lets Ardour's dummy backend be chosen: a fresh Ardour hides it. */
void showDummyBackend (const Ardour& ardour)
{
    const auto config = temporaryFile (".config/" + ardour.name + "/config");
    ASSERT_TRUE (config.getParentDirectory().createDirectory());
    ASSERT_TRUE (config.replaceWithText ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                         "<Ardour><Config><Option name=\"hide-dummy-backend\" value=\"0\"/></Config>"
                                         "</Ardour>\n"));
}

/** Copies the VST3 where Ardour looks for it and indexes it with Ardour's scanner. */
void installAndScan (const Ardour& ardour)
{
    const auto bundle = temporaryFile (".vst3/Sondrel.vst3");
    ASSERT_TRUE (juce::File (SONDREL_VST3).copyDirectoryTo (bundle));

    // Ardour trusts its index only when it is newer than the plug-in, in whole seconds.
    const auto copied = bundle.getChildFile ("Contents/x86_64-linux/Sondrel.so").getLastModificationTime();
    const auto deadline = juce::Time::getMillisecondCounter() + 5000;
    while (juce::Time::getCurrentTime() < copied + juce::RelativeTime::seconds (1.0)
           && juce::Time::getMillisecondCounter() < deadline)
        juce::Thread::sleep (20);

    const auto scan = runProgram (ardour.command (
        { ardour.libraries.getChildFile ("ardour-vst3-scanner").getFullPathName(), "-f", bundle.getFullPathName() }));
    ASSERT_EQ (scan.exitCode, 0) << scan.output;
    ASSERT_TRUE (scan.output.contains ("Found Plugin: Sondrel")) << scan.output;
}

Results runSession (const Ardour& ardour, const juce::String& phase, const juce::StringArray& settings = {})
{
    const auto results = temporaryFile (phase + ".results");
    juce::StringArray arguments { ardour.lua.getFullPathName(), SONDREL_ARDOUR_SCRIPT, results.getFullPathName(),
                                  temporaryFile ("session").getFullPathName(), phase };
    arguments.addArray (settings);
    const auto run = runProgram (ardour.command (arguments));
    EXPECT_EQ (run.exitCode, 0) << phase << "\n" << results.loadFileAsString() << run.output.getLastCharacters (2000);
    return readResults (results);
}
} // namespace

TEST (Ardour, KeepsTheVst3sValuesAndLatencyThroughASavedSession)
{
    const auto ardour = Ardour::find();
    ASSERT_TRUE (ardour.lua.existsAsFile()) << "Ardour's Lua interpreter was not found: install ardour";
    showDummyBackend (ardour);
    installAndScan (ardour);
    if (HasFatalFailure())
        return;

    // Normalised values: the main output at -21.4 dB, so that the tone shows the plug-in at work; a
    // filter type; cutoff and resonance; a half-wet mix.
    const std::map<juce::String, juce::String> settings {
        { " Main Out", "0.300000" },  { "F1 Selected Filter", "0.500000" },
        { "F1  Cutoff", "0.250000" }, { "F2  Resonance", "0.800000" },
        { " Wet", "0.500000" },
    };
    juce::StringArray settingArguments;
    for (const auto& [name, value] : settings)
        settingArguments.add (name + "=" + value);

    const auto made = runSession (ardour, "make", settingArguments);
    ASSERT_EQ (made.count ("done"), 1u) << made.size();
    const auto reopened = runSession (ardour, "reopen");
    ASSERT_EQ (reopened.count ("done"), 1u) << reopened.size();

    for (const auto* results : { &made, &reopened })
    {
        EXPECT_EQ (results->at ("latency"), "7");

        // The dummy backend's tone peaks at about -18 dBFS through the default sound; the main output
        // takes it well below that, once it is set and again once the session is reopened.
        const auto peak = results->at ("peak").getDoubleValue();
        EXPECT_LT (peak, -25.0);
        EXPECT_GT (peak, -60.0);
    }

    const auto before = parametersOf (made);
    EXPECT_GT (before.size(), 1900u);
    for (const auto& [name, value] : settings)
        EXPECT_EQ (before.at ("parameter " + name), value) << name;
    EXPECT_EQ (parametersOf (reopened), before);
}
