#include "core/util/TextFiles.h"

#include <filesystem>
#include <system_error>

namespace
{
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

std::optional<std::string> TextFiles::read (juce::InputStream& stream, juce::int64 limit)
{
    std::string bytes;
    char buffer[65536];

    for (;;)
    {
        // Never more than one byte past the limit, whatever the stream claims to hold.
        const auto wanted = std::min<juce::int64> (static_cast<juce::int64> (sizeof (buffer)),
                                                   limit + 1 - static_cast<juce::int64> (bytes.size()));
        const auto count = stream.read (buffer, static_cast<int> (wanted));

        if (count < 0)
            return std::nullopt;

        if (count == 0)
            break;

        bytes.append (buffer, static_cast<size_t> (count));

        if (static_cast<juce::int64> (bytes.size()) > limit)
            return std::nullopt;
    }

    return decode (std::move (bytes));
}

std::optional<std::string> TextFiles::read (const juce::File& file, juce::int64 limit)
{
    if (! isRegularFile (file))
        return std::nullopt;

    juce::FileInputStream stream (file);

    if (! stream.openedOk() || stream.getTotalLength() > limit)
        return std::nullopt;

    // The reported size is only a hint: the file may grow while it is read.
    return read (stream, limit);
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
        if (juce::CharPointer_UTF8::isValidString (bytes.data(), static_cast<int> (bytes.size())))
            return bytes;
    }

    return juce::String::createStringFromData (bytes.data(), static_cast<int> (bytes.size())).toStdString();
}
