#include "tests/support/TemporaryHome.h"

#include <cstdlib>

namespace
{
juce::File applicationDataFolder()
{
    return juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory);
}

#if JUCE_WINDOWS
// Windows does not take these folders from the environment, so the real data is set aside instead.
juce::File vendorFolder()
{
    return applicationDataFolder().getChildFile ("Korvane");
}

juce::File vendorFolderSetAside (const juce::File& home)
{
    return vendorFolder().getSiblingFile ("Korvane-" + home.getFileName());
}
#endif
} // namespace

TemporaryHome::TemporaryHome()
    : folder (
        juce::File::getSpecialLocation (juce::File::tempDirectory).getChildFile ("sondrel-" + juce::Uuid().toString()))
{
    folder.createDirectory();

#if JUCE_WINDOWS
    if (vendorFolder().exists() && ! vendorFolder().moveFileTo (vendorFolderSetAside (folder)))
        std::abort();
#else
    setenv ("HOME", folder.getFullPathName().toRawUTF8(), 1);
    unsetenv ("XDG_CONFIG_HOME");
    unsetenv ("XDG_DATA_HOME");
    applicationDataFolder().createDirectory();
#endif
}

TemporaryHome::~TemporaryHome()
{
#if JUCE_WINDOWS
    vendorFolder().deleteRecursively();
    vendorFolderSetAside (folder).moveFileTo (vendorFolder());
#endif

    folder.deleteRecursively();
}
