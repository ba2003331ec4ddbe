#include "core/util/TextFiles.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace
{
/** True when no byte has its top bit set, tested a word at a time: most files are plain ASCII. */
bool isAscii (const std::string& bytes)
{
    std::uint64_t seen = 0;
    size_t i = 0;

    for (; i + sizeof (seen) <= bytes.size(); i += sizeof (seen))
    {
        std::uint64_t word;
        std::memcpy (&word, bytes.data() + i, sizeof (word));
        seen |= word;
    }

    for (; i < bytes.size(); ++i)
        seen |= static_cast<unsigned char> (bytes[i]);

    return (seen & 0x8080808080808080ULL) == 0;
}

bool startsWith (const std::string& bytes, std::string_view prefix)
{
    return bytes.size() >= prefix.size() && std::string_view (bytes).substr (0, prefix.size()) == prefix;
}
} // namespace

bool TextFiles::isRegularFile (const juce::File& file)
{
    if (file == juce::File())
        return false;

    const auto* utf8 = file.getFullPathName().toRawUTF8();
    std::error_code error;
    return std::filesystem::is_regular_file (
               std::filesystem::path (std::u8string (reinterpret_cast<const char8_t*> (utf8))), error)
           && ! error;
}

namespace
{
/** Reads to the end, never more than one byte past the limit, whatever the stream claims to hold. The first
    read asks for the expected size and one byte more, so a file of the size it reports takes one read. */
std::optional<std::string> readBytes (juce::InputStream& stream, juce::int64 limit, juce::int64 expected)
{
    constexpr juce::int64 chunk = 65536;
    std::string bytes;
    auto wanted = std::clamp<juce::int64> (expected + 1, 1, limit + 1);

    for (;;)
    {
        const auto start = bytes.size();
        bytes.resize (start + static_cast<size_t> (wanted));
        const auto count = stream.read (bytes.data() + start, static_cast<int> (wanted));
        bytes.resize (start + static_cast<size_t> (std::max (count, 0)));

        if (count < 0)
            return std::nullopt;

        if (static_cast<juce::int64> (bytes.size()) > limit)
            return std::nullopt;

        if (count == 0)
            return bytes;

        wanted = std::min (chunk, limit + 1 - static_cast<juce::int64> (bytes.size()));
    }
}
} // namespace

std::optional<std::string> TextFiles::read (juce::InputStream& stream, juce::int64 limit)
{
    // A stream's length, where it knows one, is a claim too: it only sizes the first read.
    auto bytes = readBytes (stream, limit, std::max<juce::int64> (stream.getTotalLength(), 65535));
    return bytes.has_value() ? std::optional (decode (std::move (*bytes))) : std::nullopt;
}

std::optional<std::string> TextFiles::read (const juce::File& file, juce::int64 limit)
{
    if (! isRegularFile (file))
        return std::nullopt;

    juce::FileInputStream stream (file);

    if (! stream.openedOk() || stream.getTotalLength() > limit)
        return std::nullopt;

    // The reported size is only a hint: the file may grow while it is read.
    auto bytes = readBytes (stream, limit, stream.getTotalLength());
    return bytes.has_value() ? std::optional (decode (std::move (*bytes))) : std::nullopt;
}

std::string TextFiles::decode (std::string bytes)
{
    const auto isUtf16 = startsWith (bytes, "\xFF\xFE") || startsWith (bytes, "\xFE\xFF");

    if (! isUtf16)
    {
        if (startsWith (bytes, "\xEF\xBB\xBF"))
            bytes.erase (0, 3);

        // The framework's text ends at the first NUL, as do preset texts and archive entries.
        if (const auto end = bytes.find ('\0'); end != std::string::npos)
            bytes.resize (end);

        // The common case, kept as it is: the scan reads thousands of files.
        if (isAscii (bytes) || juce::CharPointer_UTF8::isValidString (bytes.data(), static_cast<int> (bytes.size())))
            return bytes;
    }

    return juce::String::createStringFromData (bytes.data(), static_cast<int> (bytes.size())).toStdString();
}
