#include "core/util/FileReplacer.h"

#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

namespace
{
std::filesystem::path pathOf (const juce::File& file)
{
    const auto* utf8 = file.getFullPathName().toRawUTF8();
    return std::filesystem::path (std::u8string (reinterpret_cast<const char8_t*> (utf8)));
}

/** Writes the content, flushed to the disk, and reads it back to compare. */
bool writeAndCheck (const juce::File& temporary, const void* data, size_t size)
{
    {
        juce::FileOutputStream out (temporary);

        if (! out.openedOk() || ! out.setPosition (0) || out.truncate().failed())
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

/** Moves the temporary file over the target. On Windows a rename over a file that another thread or program
    has open for reading fails until it is closed, so it is tried again for up to about a second. */
bool renameOver (const juce::File& temporary, const juce::File& file)
{
#if JUCE_WINDOWS
    constexpr int attempts = 40;
#else
    constexpr int attempts = 1;
#endif

    for (int attempt = 0; attempt < attempts; ++attempt)
    {
        if (attempt > 0)
            juce::Thread::sleep (25);

        std::error_code error;
        std::filesystem::rename (pathOf (temporary), pathOf (file), error);

        if (! error)
            return true;
    }

    return false;
}

/** Next to the file, so that the final step is a rename within one volume: the old file stays whole until the new
    one replaces it in one step (std::filesystem::rename replaces an existing file on every system). The name
    begins with only the first characters of the file's name, so that it fits the 255 bytes of a file name
    whatever the file's own name (a preset from a pack, or renamed by hand, may have a long one), and a long
    name does not make the temporary's path longer than the file's. */
juce::File temporaryFor (const juce::File& file)
{
    // 32 characters take at most 128 bytes: with the dot and the suffix, never more than 151.
    constexpr int maximumStemLength = 32;
    const auto suffix = "." + juce::String::toHexString (juce::Random::getSystemRandom().nextInt64()) + ".tmp";
    return file.getSiblingFile ("." + file.getFileName().substring (0, maximumStemLength) + suffix);
}

bool replace (const juce::File& file, const void* data, size_t size)
{
    if (file == juce::File() || file.isDirectory() || file.getParentDirectory().createDirectory().failed())
        return false;

    const auto temporary = temporaryFor (file);

    auto replaced = writeAndCheck (temporary, data, size);

    if (replaced)
        replaced = renameOver (temporary, file);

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
