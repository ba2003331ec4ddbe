#pragma once

#include <juce_core/juce_core.h>

#include <optional>
#include <string>
#include <string_view>

/** Where the plug-in keeps its files, and the careful ways in which it reads and replaces them. */
struct PresetFiles
{
    /** "Korvane/Sondrel" in the user's application-data folder. */
    static juce::File dataFolder();

    /** The largest file or archive entry that is read. */
    static constexpr juce::int64 maximumReadSize = 16 * 1024 * 1024;

    /** A name made safe to be one file name: without separators, reserved characters, control characters,
        leading dots or tildes and trailing dots or blanks, at most 100 characters. Never empty ("Preset"). */
    static juce::String makeLegalName (const juce::String& name);

    /** The file for a name directly inside `folder`: the legal name with its last extension replaced by
        `extension` (so "Lead 1.5" gives "Lead 1.preset"), never a device name such as "CON". */
    static juce::File childForName (const juce::File& folder, const juce::String& name, const juce::String& extension);

    /** The first of `file`, then its stem followed by 1, 2, 3 and so on, at which nothing exists yet. Always ends. */
    static juce::File firstFreeNumbered (const juce::File& file);

    /** The file's text, read as TextFiles reads it (UTF-8, or decoded as the framework decodes other text);
        nothing when it is missing, not a regular file, too large or unreadable. */
    static std::optional<std::string> readText (const juce::File& file);

    /** For a merge into a shared file: empty text when there is no file yet, nothing when it cannot be read. */
    static std::optional<std::string> readTextToMerge (const juce::File& file);

    /** Reads a stream's text to its end; nothing when it holds more than the limit or fails. */
    static std::optional<std::string> readText (juce::InputStream& stream);

    /** Moves a file to the system's recycle bin. A missing file counts as done. Never deletes. */
    static bool moveToTrash (const juce::File& file);

    /** The id written in a preset file, read quickly; empty when the file holds none. */
    static std::string readPresetId (const juce::File& file);
};

/** Excludes other processes and other copies of the plug-in from the data folder's shared files while it lives.

    A favourite, a pin or the browser layout is merged into what is on disk under this lock, so that two hosts
    (or two plug-in formats in one host) lose none of each other's changes.
*/
class DataFolderLock
{
public:
    explicit DataFolderLock (const juce::File& folder, int timeoutMilliseconds = 5000);
    ~DataFolderLock();

    bool isLocked() const noexcept { return locked; }

private:
#if JUCE_WINDOWS
    juce::InterProcessLock lock { "Korvane-Sondrel-data" };
#else
    int handle = -1;
#endif
    bool locked = false;

    JUCE_DECLARE_NON_COPYABLE (DataFolderLock)
};
