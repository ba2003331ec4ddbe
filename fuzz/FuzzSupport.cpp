#include "fuzz/FuzzSupport.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace fuzz
{
void startUp()
{
    const auto home = juce::File::createTempFile ("fuzz-home");
    home.createDirectory();
    setenv ("HOME", home.getFullPathName().toRawUTF8(), 1);
    setenv ("XDG_CONFIG_HOME", home.getChildFile (".config").getFullPathName().toRawUTF8(), 1);

    // Lives for the whole run: libFuzzer ends the process without returning.
    static const auto juce = std::make_unique<juce::ScopedJuceInitialiser_GUI>();
}

juce::File writeScratchFile (const std::uint8_t* data, std::size_t size, const char* extension)
{
    const auto file = juce::File::getSpecialLocation (juce::File::userHomeDirectory)
                          .getChildFile ("scratch")
                          .withFileExtension (extension);
    file.replaceWithData (data, size);
    return file;
}

void require (bool condition, const char* what)
{
    if (! condition)
    {
        std::fprintf (stderr, "property failed: %s\n", what);
        std::abort();
    }
}
} // namespace fuzz
