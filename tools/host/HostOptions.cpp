/*
 * Turns the argument list into a HostOptions and holds the help text. The parser makes one pass
 * that stores option values and collects the remaining words, then checks the number of those
 * words against the command and assigns them to the plug-in, input and output fields. File names
 * become full paths on the way, and files to be read are checked for existence at the end.
 * Mistakes are thrown as HostError, so a returned value is complete for its command, except for
 * help, which returns at once.
 */
#include "tools/host/HostOptions.h"

const char* const hostUsage = R"(usage: sondrel-host [COMMAND] [OPTIONS] PLUGIN [FILES]

Loads a VST3 (.vst3) or VST2 (.so, .dll) plug-in file through JUCE's hosting.

commands:
  play PLUGIN            open the editor while looping the test loop, or --input, through the audio
                         device (the default command); without a display, render the loop to a file
  render PLUGIN IN OUT   render the WAV file IN through the plug-in to the WAV file OUT
  info PLUGIN            print the plug-in's names, buses, latency, tail and parameters
  screenshot PLUGIN OUT  open the editor and save it as the PNG file OUT
  loop OUT               write the generated test loop to the WAV file OUT
  compare A B            compare two WAV files sample by sample; fails if they differ by more
                         than --tolerance

options:
  --input FILE           play: loop this WAV file instead of the test loop
  --output FILE          play without a display: where the loop is rendered (default sondrel-loop.wav)
  --state FILE           load a saved state (the bytes the plug-in wrote) before anything else;
                         a state saved through one format loads through the other
  --preset FILE          load a preset: .vstpreset for VST3, .fxp or .fxb for VST2
  --set NAME=VALUE       set a parameter by name: a number from 0 to 1 is a normalised value,
                         anything else is read by the parameter as text; may be repeated
  --bypass               switch the plug-in's bypass on
  --save-state FILE      after loading and rendering, write the plug-in's state to FILE
  --save-preset FILE     likewise, write a preset: .vstpreset for VST3, .fxp for VST2
  --rate HZ              sample rate (default 48000)
  --block SAMPLES        block size (default 512)
  --seconds N            play: stop after N seconds
  --settle N             render: first run N seconds of silence through the plug-in at the pace of
                         real time, so that filters built in the background are in place
  --tolerance X          compare: the largest difference allowed (default 0)
  --help                 show this text
)";

namespace
{
// The match is exact and case-sensitive. Help is missing here because it is reached only through
// its option.
HostCommand commandNamed (const juce::String& word)
{
    if (word == "play")
        return HostCommand::play;
    if (word == "render")
        return HostCommand::render;
    if (word == "info")
        return HostCommand::info;
    if (word == "screenshot")
        return HostCommand::screenshot;
    if (word == "loop")
        return HostCommand::writeLoop;
    if (word == "compare")
        return HostCommand::compare;
    throw HostError ("unknown command '" + word.toStdString() + "' (try --help)");
}

// A relative name is resolved against the working directory, while an absolute one is kept as it
// is. Empty text is refused because it names no file, and an empty juce::File means "not given"
// elsewhere.
juce::File fileArgument (const juce::String& text)
{
    if (text.isEmpty())
        throw HostError ("an empty file name was given");
    return juce::File::getCurrentWorkingDirectory().getChildFile (text);
}

double numberArgument (const juce::String& option, const juce::String& text, double low, double high)
{
    const auto trimmed = text.trim();
    // Only digits and points pass, so a sign, an exponent or a word is refused before conversion:
    // "-1", "1e3" and "nan" all throw.
    if (! trimmed.containsOnly ("0123456789.") || trimmed.isEmpty())
        throw HostError (option.toStdString() + " wants a number, not '" + text.toStdString() + "'");
    const auto value = trimmed.getDoubleValue();
    // Both limits are themselves allowed.
    if (value < low || value > high)
        throw HostError (option.toStdString() + " " + text.toStdString() + " is out of range");
    return value;
}
} // namespace

HostOptions parseHostOptions (const juce::StringArray& arguments)
{
    HostOptions options;
    juce::StringArray positional;
    bool commandGiven = false;

    for (int i = 0; i < arguments.size(); ++i)
    {
        const auto& argument = arguments[i];

        // Parsing stops here, so later arguments and the count of file names go unchecked. A
        // mistake earlier in the list still throws first.
        if (argument == "--help" || argument == "-h")
        {
            options.command = HostCommand::help;
            return options;
        }

        // The only option besides help without a value, so it must be handled before the branch
        // below, which takes the next argument for every other option.
        if (argument == "--bypass")
        {
            options.bypass = true;
            continue;
        }

        if (argument.startsWith ("--"))
        {
            if (i + 1 >= arguments.size())
                throw HostError (argument.toStdString() + " wants a value");
            // The value is taken whatever it looks like, even if it starts with dashes. Moving the
            // index here keeps the loop from reading it again as an argument.
            const auto& value = arguments[++i];

            if (argument == "--input")
                options.input = fileArgument (value);
            else if (argument == "--output")
                options.noDisplayOutput = fileArgument (value);
            else if (argument == "--state")
                options.state = fileArgument (value);
            else if (argument == "--preset")
                options.preset = fileArgument (value);
            else if (argument == "--save-state")
                options.saveState = fileArgument (value);
            else if (argument == "--save-preset")
                options.savePreset = fileArgument (value);
            else if (argument == "--rate")
                options.sampleRate = numberArgument (argument, value, 8000.0, 768000.0);
            else if (argument == "--block")
                options.blockSize = static_cast<int> (numberArgument (argument, value, 1.0, 16384.0));
            else if (argument == "--seconds")
                options.seconds = numberArgument (argument, value, 0.0, 1.0e6);
            else if (argument == "--settle")
                options.settleSeconds = numberArgument (argument, value, 0.0, 60.0);
            else if (argument == "--tolerance")
                options.tolerance = numberArgument (argument, value, 0.0, 2.0);
            else if (argument == "--set")
            {
                // Splits at the first equals sign, so "Mode=a=b" gives the name "Mode" and the
                // value "a=b". Without an equals sign the whole text would come back as the name,
                // hence the separate test. "Wet=" is accepted with an empty value.
                const auto name = value.upToFirstOccurrenceOf ("=", false, false);
                if (! value.contains ("=") || name.isEmpty())
                    throw HostError ("--set wants NAME=VALUE, not '" + value.toStdString() + "'");
                // Order and repeats are kept, so when a name is given twice the later value is
                // applied last.
                options.parameters.emplace_back (name, value.fromFirstOccurrenceOf ("=", false, false));
            }
            else
                throw HostError ("unknown option " + argument.toStdString() + " (try --help)");

            continue;
        }

        // The first free word is a command only if it has no point or slash. "synth.vst3"
        // therefore goes to the file names and the command stays play, whereas a bare "synth" is
        // looked up as a command and throws. Writing "./synth" makes it a path.
        if (! commandGiven && positional.isEmpty() && ! argument.containsAnyOf ("./\\"))
        {
            options.command = commandNamed (argument);
            commandGiven = true;
            continue;
        }

        positional.add (argument);
    }

    // The count must match exactly, which is what makes the fixed indexes into the list further
    // down valid.
    const auto wanted = [&] (int count, const char* what)
    {
        if (positional.size() != count)
            throw HostError (std::string ("expected ") + what + " (try --help)");
    };

    switch (options.command)
    {
        case HostCommand::play:
        case HostCommand::info: wanted (1, "one plug-in file"); break;
        case HostCommand::render: wanted (3, "a plug-in file, an input WAV file and an output WAV file"); break;
        case HostCommand::screenshot: wanted (2, "a plug-in file and an output PNG file"); break;
        case HostCommand::writeLoop: wanted (1, "one output WAV file"); break;
        case HostCommand::compare: wanted (2, "two WAV files"); break;
        case HostCommand::help: break;
    }

    // No plug-in is involved, so this returns before the first file name would be taken for one.
    if (options.command == HostCommand::writeLoop)
    {
        options.output = fileArgument (positional[0]);
        return options;
    }

    if (options.command == HostCommand::compare)
    {
        // Both files are read; the second one only borrows the output field.
        options.input = fileArgument (positional[0]);
        options.output = fileArgument (positional[1]);
        for (const auto& file : { options.input, options.output })
            if (! file.existsAsFile())
                throw HostError ("no such file: " + file.getFullPathName().toStdString());
        return options;
    }

    options.plugin = fileArgument (positional[0]);

    if (options.command == HostCommand::render)
    {
        options.input = fileArgument (positional[1]);
        options.output = fileArgument (positional[2]);
    }
    else if (options.command == HostCommand::screenshot)
        options.output = fileArgument (positional[1]);

    // An empty File means the option was absent. The default lands in the working directory.
    if (options.noDisplayOutput == juce::File())
        options.noDisplayOutput = fileArgument ("sondrel-loop.wav");

    // Empty entries were not given and are skipped. The test accepts directories too, because a
    // VST3 plug-in can be a bundle directory. Output and save files are left out since they need
    // not exist yet.
    for (const auto& file : { options.plugin, options.input, options.state, options.preset })
        if (file != juce::File() && ! file.exists())
            throw HostError ("no such file: " + file.getFullPathName().toStdString());

    return options;
}
