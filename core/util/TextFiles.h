#pragma once

#include <juce_core/juce_core.h>

#include <optional>
#include <string>
#include <string_view>

/**
    Reading a user's text file as the framework's loadFileAsString reads it, but safely: only a regular file (or a
    link to one) is opened, so a named pipe or a device never blocks or floods the reader, and never more than
    the limit plus one byte is read, whatever size the file reports.

    The text is decoded as the framework decodes it: UTF-16 when it starts with a byte-order mark, otherwise
    UTF-8 (a UTF-8 byte-order mark dropped), and the whole text as Windows-1252 when it is not valid UTF-8.
    The text ends at its first NUL character; the result is always UTF-8.
*/
namespace TextFiles
{
/** True for a regular file, or a link that leads to one. */
bool isRegularFile (const juce::File& file);

/** The file's text; nothing when it is not a regular file, cannot be read or holds more than `limit` bytes. */
std::optional<std::string> read (const juce::File& file, juce::int64 limit);

/** The stream's text, read to its end; nothing when it holds more than `limit` bytes or a read fails. */
std::optional<std::string> read (juce::InputStream& stream, juce::int64 limit);

/** Decodes bytes as the framework's file reading does, into UTF-8. */
std::string decode (std::string bytes);
} // namespace TextFiles
