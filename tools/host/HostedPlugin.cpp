/*
 * Loads one plug-in file through JUCE, applies the command line's settings to it, runs audio
 * through it and reads or writes its state. The constructor leaves the instance created but not
 * prepared; prepare must run before process, settle or render, because it activates the plug-in
 * and sizes the shared scratch buffer. settle and render cut their signal into blocks and pass
 * each to process, which does the channel routing. The state functions branch on the format: VST2
 * hands over its chunk directly, VST3 goes through JUCE's XML wrapping.
 */
#include "tools/host/HostedPlugin.h"

namespace
{
// On Windows a bundle "Foo.vst3" becomes "Foo.vst3/Contents/x86_64-win/Foo.vst3". A single-file
// plug-in is returned unchanged.
juce::File fileThatJuceLoads (const juce::File& file)
{
#if JUCE_WINDOWS
    // JUCE's Windows host wants the module inside a VST3 bundle, not the bundle itself.
    if (file.isDirectory() && file.hasFileExtension ("vst3"))
        return file.getChildFile ("Contents/x86_64-win").getChildFile (file.getFileName());
#endif
    return file;
}

// Gives text such as "Main (2), Aux (1)", or an empty string if there are no buses in that
// direction.
juce::String channelsOf (juce::AudioProcessor& processor, bool isInput)
{
    juce::StringArray buses;

    for (int i = 0; i < processor.getBusCount (isInput); ++i)
    {
        const auto* bus = processor.getBus (isInput, i);
        buses.add (bus->getName() + " (" + juce::String (bus->getNumberOfChannels()) + ")");
    }

    return buses.joinIntoString (", ");
}

/** Where JUCE's VST3 host keeps the component's state. */
const char* const vst3ComponentState = "IComponent";

// Takes the highest byte first, so 0x41626364 becomes "Abcd". The mask also drops the sign bits
// that shifting a negative code brings in.
juce::String fourCharacterCode (int code)
{
    juce::String text;
    for (int shift = 24; shift >= 0; shift -= 8)
        text += static_cast<char> ((code >> shift) & 0xff);
    return text;
}
} // namespace

HostedPlugin::HostedPlugin (const juce::File& file, double sampleRate, int block) : blockSize (block)
{
    const auto path = fileThatJuceLoads (file).getFullPathName();
    juce::OwnedArray<juce::PluginDescription> types;

    if (file.hasFileExtension ("vst3"))
    {
        // The format manager takes ownership in addFormat, and the raw pointer stays usable for
        // the scan. Only the format that the extension calls for is registered.
        auto* vst3 = new juce::VST3PluginFormat();
        formats.addFormat (vst3);
        vst3->findAllTypesForFile (types, path);
    }
    else if (file.hasFileExtension ("so;dll"))
    {
        auto* vst2 = new juce::VSTPluginFormat();
        formats.addFormat (vst2);
        vst2->findAllTypesForFile (types, path);
    }
    else
        throw HostError ("not a plug-in file (.vst3, .so or .dll): " + file.getFullPathName().toStdString());

    if (types.isEmpty())
        throw HostError ("no plug-in could be loaded from " + file.getFullPathName().toStdString());

    // If the file holds several plug-ins, the first one found is used. The description is copied
    // because the list is local.
    type = *types.getFirst();
    juce::String error;
    plugin = formats.createPluginInstance (type, sampleRate, blockSize, error);

    if (plugin == nullptr)
        throw HostError ("could not create the plug-in in " + file.getFullPathName().toStdString() + ": "
                         + error.toStdString());

    // Also turns on buses that are off by default, such as a side-chain, so that they count in the
    // channel totals that prepare and process use. The layout has to be settled before the plug-in
    // is prepared.
    plugin->enableAllBuses();
}

HostedPlugin::~HostedPlugin()
{
    // Releasing pairs with prepareToPlay, so it is skipped for an instance that was never
    // prepared.
    if (plugin != nullptr && prepared)
        plugin->releaseResources();
}

// Later steps override earlier ones: state, preset, bypass, then named parameters. A parameter set
// by name therefore wins over the value the state or preset gave it.
void HostedPlugin::applyOptions (const HostOptions& options)
{
    if (options.state != juce::File())
    {
        juce::MemoryBlock state;
        if (! options.state.loadFileAsData (state))
            throw HostError ("cannot read " + options.state.getFullPathName().toStdString());
        setOwnState (state);
    }

    if (options.preset != juce::File())
    {
        juce::MemoryBlock preset;
        if (! options.preset.loadFileAsData (preset))
            throw HostError ("cannot read " + options.preset.getFullPathName().toStdString());

        bool loaded = false;
        if (options.preset.hasFileExtension ("vstpreset") && type.pluginFormatName == "VST3")
        {
            // getExtensions calls the visitor back only with the interfaces the plug-in has. If no
            // VST3 client is offered, loaded stays false and the error below is thrown. The
            // visitor keeps a reference to the preset bytes, which outlive it.
            struct PresetLoader : juce::ExtensionsVisitor
            {
                explicit PresetLoader (const juce::MemoryBlock& p) : data (p) {}
                void visitVST3Client (const VST3Client& client) override { loaded = client.setPreset (data); }
                const juce::MemoryBlock& data;
                bool loaded = false;
            } loader (preset);
            plugin->getExtensions (loader);
            loaded = loader.loaded;
        }
        else if (options.preset.hasFileExtension ("fxp;fxb") && type.pluginFormatName == "VST")
            loaded = juce::VSTPluginFormat::loadFromFXBFile (plugin.get(), preset.getData(), preset.getSize());
        else
            throw HostError ("a " + type.pluginFormatName.toStdString() + " plug-in takes no preset of the kind "
                             + options.preset.getFileName().toStdString()
                             + " (VST3 takes .vstpreset, VST2 takes .fxp or .fxb)");

        if (! loaded)
            throw HostError ("the plug-in did not accept the preset " + options.preset.getFullPathName().toStdString());
    }

    if (options.bypass)
    {
        auto* bypass = plugin->getBypassParameter();
        if (bypass == nullptr)
            throw HostError ("this plug-in has no bypass");
        bypass->setValueNotifyingHost (1.0f);
    }

    for (const auto& [name, text] : options.parameters)
    {
        auto& parameter = parameterNamed (name);
        const auto trimmed = text.trim();
        // "0.5" is used directly as a normalised value. "440" is above 1 and "-6 dB" has other
        // characters, so the parameter converts both from text. "1" counts as normalised, meaning
        // the top of the range.
        const auto isNumber = trimmed.isNotEmpty() && trimmed.containsOnly ("0123456789.");
        const auto value =
            isNumber && trimmed.getDoubleValue() <= 1.0 ? trimmed.getFloatValue() : parameter.getValueForText (text);
        // The clamp covers values converted from text, which may fall outside the normalised
        // range.
        parameter.setValueNotifyingHost (juce::jlimit (0.0f, 1.0f, value));
    }
}

// Tries an exact match over all parameters first, then one ignoring case, then one ignoring outer
// spaces too. Separate passes keep a loose match early in the list from hiding an exact one later.
// The length of 1024 keeps names from being cut short.
juce::AudioProcessorParameter& HostedPlugin::parameterNamed (const juce::String& name)
{
    const auto& parameters = plugin->getParameters();

    for (auto* parameter : parameters)
        if (parameter->getName (1024) == name)
            return *parameter;

    for (auto* parameter : parameters)
        if (parameter->getName (1024).equalsIgnoreCase (name))
            return *parameter;

    // JUCE's VST2 host trims the names, so " Wet" of the VST3 is "Wet" there.
    for (auto* parameter : parameters)
        if (parameter->getName (1024).trim().equalsIgnoreCase (name.trim()))
            return *parameter;

    throw HostError ("the plug-in has no parameter named '" + name.toStdString() + "' (sondrel-host info lists them)");
}

void HostedPlugin::prepare (double sampleRate, int block, bool realtime)
{
    // A second call releases the earlier setup first, so each prepareToPlay has its matching
    // release.
    if (prepared)
        plugin->releaseResources();

    blockSize = block;
    // Set before prepareToPlay, so the plug-in can already consult the mode while it prepares.
    plugin->setNonRealtime (! realtime);
    plugin->setRateAndBufferSizeDetails (sampleRate, blockSize);
    plugin->prepareToPlay (sampleRate, blockSize);
    // The plug-in works in place, so the buffer must hold the larger side: four inputs and two
    // outputs need four channels.
    scratch.setSize (std::max (plugin->getTotalNumInputChannels(), plugin->getTotalNumOutputChannels()), blockSize);
    midi.ensureSize (256);
    prepared = true;
}

void HostedPlugin::process (const juce::AudioBuffer<float>& source, int& position, bool loop,
                            juce::AudioBuffer<float>& output)
{
    const auto samples = output.getNumSamples();
    jassert (samples <= blockSize);
    // Shrinks or regrows within the memory already allocated, so a short last block causes no new
    // allocation. Clearing then makes unfed channels and the part after the source's end silent.
    scratch.setSize (scratch.getNumChannels(), samples, false, false, true);
    scratch.clear();

    const auto inputs = plugin->getTotalNumInputChannels();
    const auto sourceChannels = source.getNumChannels();
    const auto length = source.getNumSamples();

    // With an empty source the count would stay 0 and a looping read would never finish, hence the
    // test on length.
    for (int done = 0; done < samples && length > 0;)
    {
        if (position >= length)
        {
            if (! loop)
                break;
            position = 0;
        }

        // Copies up to the end of the block or of the source, whichever comes first. With 1000
        // source samples, position 900 and a 512-sample block, the first pass copies 100, then the
        // position wraps to 0 and the second copies 412.
        const auto count = std::min (samples - done, length - position);

        for (int channel = 0; channel < inputs; ++channel)
        {
            // A mono source feeds both main channels; other channels are taken in order.
            const auto from = sourceChannels == 1 ? (channel < 2 ? 0 : -1) : channel;
            // Inputs without a matching source channel stay silent, so a stereo source leaves a
            // side-chain on channels 2 and 3 empty.
            if (from >= 0 && from < sourceChannels)
                scratch.copyFrom (channel, done, source, from, position, count);
        }

        done += count;
        position += count;
    }

    // The buffer is passed in both directions, so events the plug-in left in it last time must not
    // come back as input.
    midi.clear();
    plugin->processBlock (scratch, midi);

    for (int channel = 0; channel < output.getNumChannels(); ++channel)
    {
        // The output may have more channels than the plug-in, for example the one channel that
        // render allocates for a plug-in with none. Clearing those removes old samples.
        if (channel < plugin->getTotalNumOutputChannels())
            output.copyFrom (channel, 0, scratch, channel, 0, samples);
        else
            output.clear (channel, 0, samples);
    }
}

void HostedPlugin::settle (double seconds, double sampleRate)
{
    juce::AudioBuffer<float> silence (1, blockSize);
    silence.clear();
    juce::AudioBuffer<float> output (std::max (1, plugin->getTotalNumOutputChannels()), blockSize);
    // Rounds up to whole blocks: 1 second at 48000 Hz in blocks of 512 is 93.75, so 94 blocks run.
    const auto blocks = static_cast<int> (std::ceil (seconds * sampleRate / blockSize));
    const auto start = juce::Time::getMillisecondCounterHiRes();

    for (int block = 0; block < blocks; ++block)
    {
        // Starts at 0 for each block, so the one silent buffer serves them all.
        int position = 0;
        process (silence, position, false, output);

        // Due times count from the common start, not from the previous block, so sleep errors do
        // not add up. A block that finishes late is followed at once by the next until the
        // schedule is met again.
        const auto due = start + 1000.0 * (block + 1) * blockSize / sampleRate;
        const auto now = juce::Time::getMillisecondCounterHiRes();
        if (due > now)
            juce::Thread::sleep (static_cast<int> (due - now));
    }
}

// The result ends with the input and is not shifted, so the plug-in's latency stays in it and a
// tail past the end is not rendered.
juce::AudioBuffer<float> HostedPlugin::render (const juce::AudioBuffer<float>& input)
{
    juce::AudioBuffer<float> result (std::max (1, plugin->getTotalNumOutputChannels()), input.getNumSamples());
    juce::AudioBuffer<float> block (result.getNumChannels(), blockSize);
    int position = 0;

    for (int start = 0; start < input.getNumSamples(); start += blockSize)
    {
        // The last block may be short: 1200 samples in blocks of 512 run as 512, 512 and 176.
        const auto count = std::min (blockSize, input.getNumSamples() - start);
        block.setSize (block.getNumChannels(), count, false, false, true);
        process (input, position, false, block);

        for (int channel = 0; channel < result.getNumChannels(); ++channel)
            result.copyFrom (channel, start, block, channel, 0, count);
    }

    return result;
}

juce::String HostedPlugin::describe()
{
    juce::StringArray lines;
    lines.add ("name: " + type.name);
    lines.add ("manufacturer: " + type.manufacturerName);
    lines.add ("version: " + type.version);
    lines.add ("format: " + type.pluginFormatName);
    lines.add ("category: " + type.category);
    lines.add ("file: " + type.fileOrIdentifier);
    // A VST2 id is four packed characters, readable as text; the other format's id is shown as a
    // hexadecimal number.
    if (type.pluginFormatName == "VST")
        lines.add ("unique id: " + fourCharacterCode (type.uniqueId));
    else
        lines.add ("unique id: " + juce::String::toHexString (type.uniqueId));
    lines.add ("inputs: " + channelsOf (*plugin, true));
    lines.add ("outputs: " + channelsOf (*plugin, false));
    lines.add ("latency: " + juce::String (plugin->getLatencySamples()) + " samples");
    lines.add ("tail: " + juce::String (plugin->getTailLengthSeconds()) + " s");
    lines.add (juce::String ("midi input: ") + (plugin->acceptsMidi() ? "yes" : "no"));
    lines.add (juce::String ("midi output: ") + (plugin->producesMidi() ? "yes" : "no"));
    lines.add (juce::String ("editor: ") + (plugin->hasEditor() ? "yes" : "no"));
    if (auto* bypass = plugin->getBypassParameter())
        lines.add ("bypass: " + bypass->getCurrentValueAsText());
    else
        lines.add ("bypass: none");

    const auto& parameters = plugin->getParameters();
    lines.add ("parameters: " + juce::String (parameters.size()));
    for (auto* parameter : parameters)
        lines.add ("parameter: " + parameter->getName (1024) + " = " + parameter->getCurrentValueAsText());

    return lines.joinIntoString ("\n");
}

juce::MemoryBlock HostedPlugin::ownState()
{
    juce::MemoryBlock state;

    if (type.pluginFormatName == "VST")
    {
        // The last argument asks for the whole bank instead of the current program alone, and
        // setOwnState passes the same value so that both sides agree.
        if (! juce::VSTPluginFormat::getChunkData (plugin.get(), state, false))
            throw HostError ("the plug-in gave no state");
        return state;
    }

    // JUCE keeps a VST3's component and controller states, in base 64, in one XML element.
    juce::MemoryBlock wrapped;
    plugin->getStateInformation (wrapped);
    const auto xml = juce::AudioProcessor::getXmlFromBinary (wrapped.getData(), static_cast<int> (wrapped.getSize()));
    const auto* component = xml != nullptr ? xml->getChildByName (vst3ComponentState) : nullptr;
    if (component == nullptr || ! state.fromBase64Encoding (component->getAllSubText()))
        throw HostError ("the plug-in gave no state");

    // JUCE's VST3 wrapper appends a block of its own after the processor's bytes, ending it with the
    // block's size and a name; it reads the processor's bytes with or without that block.
    const juce::String trailerName ("JUCEPrivateData");
    const auto nameSize = static_cast<size_t> (trailerName.getNumBytesAsUTF8());
    const auto* bytes = static_cast<const char*> (state.getData());
    const auto size = state.getSize();
    // The trailer is at least 31 bytes: 15 for the name and two 8-byte integers. Shorter data
    // cannot hold one and is returned whole.
    if (size >= nameSize + 2 * sizeof (juce::int64)
        && juce::String::fromUTF8 (bytes + size - nameSize, static_cast<int> (nameSize)) == trailerName)
    {
        const auto blockSize = static_cast<juce::uint64> (
            juce::ByteOrder::littleEndianInt64 (bytes + size - nameSize - sizeof (juce::int64)));
        // With 200 bytes and a stored size of 40, the trailer is 15 + 16 + 40 = 71 bytes, which
        // leaves 129.
        const auto trailerSize = nameSize + 2 * sizeof (juce::int64) + blockSize;
        // The first test guards the sum, which could wrap round for a huge stored size and look
        // small. If the sizes do not fit, the state is left as it was.
        if (blockSize <= size && trailerSize <= size)
            state.setSize (size - trailerSize);
    }
    return state;
}

// The reverse of ownState. For VST3 it rebuilds the XML around the component's bytes alone.
// setStateInformation returns nothing, so only the VST2 branch can report a refusal.
void HostedPlugin::setOwnState (const juce::MemoryBlock& state)
{
    if (type.pluginFormatName == "VST")
    {
        if (! juce::VSTPluginFormat::setChunkData (plugin.get(), state.getData(), static_cast<int> (state.getSize()),
                                                   false))
            throw HostError ("the plug-in did not accept the state");
        return;
    }

    juce::XmlElement xml ("VST3PluginState");
    xml.createNewChildElement (vst3ComponentState)->addTextElement (state.toBase64Encoding());
    juce::MemoryBlock wrapped;
    juce::AudioProcessor::copyXmlToBinary (xml, wrapped);
    plugin->setStateInformation (wrapped.getData(), static_cast<int> (wrapped.getSize()));
}

void HostedPlugin::saveState (const juce::File& file)
{
    const auto state = ownState();
    // Creates missing parent directories, so a path into a new directory works.
    file.getParentDirectory().createDirectory();
    if (! file.replaceWithData (state.getData(), state.getSize()))
        throw HostError ("cannot write " + file.getFullPathName().toStdString());
}

void HostedPlugin::savePreset (const juce::File& file)
{
    juce::MemoryBlock preset;

    if (type.pluginFormatName == "VST3")
    {
        // The mirror of the loader in applyOptions: data stays empty if no VST3 client is offered,
        // and the check for an empty preset then reports it.
        struct PresetSaver : juce::ExtensionsVisitor
        {
            void visitVST3Client (const VST3Client& client) override { data = client.getPreset(); }
            juce::MemoryBlock data;
        } saver;
        plugin->getExtensions (saver);
        preset = saver.data;
    }
    else if (! juce::VSTPluginFormat::saveToFXBFile (plugin.get(), preset, false))
        preset.reset();

    if (preset.isEmpty())
        throw HostError ("the plug-in gave no preset");

    file.getParentDirectory().createDirectory();
    if (! file.replaceWithData (preset.getData(), preset.getSize()))
        throw HostError ("cannot write " + file.getFullPathName().toStdString());
}
