// The shared preferences file and an instance's preferences: any text gives an object of preferences, and
// every setting reads as a value of its own type, whatever type the file gave it.

#include "core/processor/SondrelAudioProcessor.h"
#include "fuzz/FuzzSupport.h"
#include "tests/support/MessageLoop.h"

namespace
{
PluginPreferences* preferences = nullptr;
PresetBrowserState* browserState = nullptr;
} // namespace

extern "C" int LLVMFuzzerInitialize (int*, char***)
{
    fuzz::startUp();
    // Never freed: libFuzzer ends the process from inside a run.
    auto* processor = new SondrelAudioProcessor();
    preferences = &processor->getPreferences();
    browserState = &processor->getBrowserState();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t* data, std::size_t size)
{
    const auto file = fuzz::writeScratchFile (data, size, "json");
    const auto value = DefaultPluginPreferences::loadOrCreate (file, [] { return false; });
    fuzz::require (value.has_value() && value->is_object(), "preferences are an object");

    preferences->restoreFromState (*value);
    for (const auto* key : { "scale", "cpu-quality", "pitch-wheel-Up", "skin", "knobRotation", "version" })
    {
        juce::ignoreUnused (preferences->getInt ({ key, 100 }, 0, 200));
        juce::ignoreUnused (preferences->getBool ({ key, true }));
        juce::ignoreUnused (preferences->getString ({ key, "" }));
        juce::ignoreUnused (preferences->getJson ({ key, json() }));
    }
    browserState->load();
    fuzz::require (browserState->browserY >= 0 && browserState->browserY <= PresetBrowserState::highestBrowserY,
                   "the browser's top edge lies on the editor");
    fuzz::require (browserState->presetSize >= 0 && browserState->presetSize <= PresetBrowserState::highestPresetSize,
                   "a known row size");

    deliverPendingMessages();
    return 0;
}
