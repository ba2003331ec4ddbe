#include "fuzz/FuzzSupport.h"

#include <cstdio>
#include <cstdlib>

namespace fuzz
{
void startUp()
{
    const auto home = juce::File::createTempFile ("fuzz-home");
    home.createDirectory();
    setenv ("HOME", home.getFullPathName().toRawUTF8(), 1);
    setenv ("XDG_CONFIG_HOME", home.getChildFile (".config").getFullPathName().toRawUTF8(), 1);

    // Never destroyed: libFuzzer ends the process through exit(), and JUCE's own statics may already be gone by
    // the time a static initialiser would shut it down.
    static const auto* juce = new juce::ScopedJuceInitialiser_GUI();
    juce::ignoreUnused (juce);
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
