#include "core/util/FileReplacer.h"

namespace
{
bool writeAndCheck (const juce::File& temporary, const void* data, size_t size)
{
    {
        juce::FileOutputStream out (temporary);

        if (! out.openedOk() || ! out.setPosition (0) || ! out.truncate().wasOk())
            return false;

        if (size > 0 && ! out.write (data, size))
            return false;

        out.flush();

        if (out.getStatus().failed())
            return false;
    }

    juce::MemoryBlock readBack;

    if (! temporary.loadFileAsData (readBack) || readBack.getSize() != size)
        return false;

    return size == 0 || std::memcmp (readBack.getData(), data, size) == 0;
}

bool replace (const juce::File& file, const void* data, size_t size)
{
    if (file == juce::File() || file.isDirectory() || ! file.getParentDirectory().createDirectory().wasOk())
        return false;

    // A name of our own next to the file, so that the final move stays on one volume and is a rename.
    const auto temporary =
        file.getSiblingFile ("." + file.getFileName() + "."
                             + juce::String::toHexString (juce::Random::getSystemRandom().nextInt64()) + ".tmp");

    const auto replaced = writeAndCheck (temporary, data, size) && temporary.moveFileTo (file);

    if (! replaced)
        temporary.deleteFile();

    return replaced;
}
} // namespace

bool replaceFileSafely (const juce::File& file, std::string_view content)
{
    return replace (file, content.data(), content.size());
}

bool replaceFileSafely (const juce::File& file, const juce::MemoryBlock& content)
{
    return replace (file, content.getData(), content.getSize());
}
