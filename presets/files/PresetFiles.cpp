#include "presets/files/PresetFiles.h"

#include "core/util/FileReplacer.h"
#include "core/util/TextFiles.h"

#include <simdjson.h>

#if JUCE_WINDOWS
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <shellapi.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

juce::File PresetFiles::dataFolder()
{
    return juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory)
        .getChildFile ("Korvane")
        .getChildFile ("Sondrel");
}

juce::String PresetFiles::makeLegalName (const juce::String& name)
{
    // File systems count a name in bytes (255 at most); a number, the extension and the temporary's decoration
    // of the safe replacement still have to fit behind it.
    constexpr int maximumLength = 100;
    constexpr size_t maximumBytes = 150;
    juce::String kept;

    for (auto c : name)
        if (c >= 0x20 && c != 0x7f && ! juce::String ("\"#@,;:<>*^|?\\/").containsChar (c))
            kept += juce::String::charToString (c);

    kept = kept.trimCharactersAtStart (" .~").substring (0, maximumLength);

    while (kept.getNumBytesAsUTF8() > maximumBytes)
        kept = kept.dropLastCharacters (1);

    kept = kept.trimCharactersAtEnd (" .");
    return kept.isEmpty() ? juce::String ("Preset") : kept;
}

namespace
{
bool isDeviceName (const juce::String& fileName)
{
    const auto stem = fileName.upToFirstOccurrenceOf (".", false, false).trimEnd().toUpperCase();

    for (auto* reserved : { "CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$" })
        if (stem == reserved)
            return true;

    return (stem.startsWith ("COM") || stem.startsWith ("LPT")) && stem.length() == 4
           && juce::CharacterFunctions::isDigit (stem[3]);
}

juce::File guardedChild (const juce::File& folder, juce::String fileName)
{
    if (isDeviceName (fileName))
        fileName = fileName.upToFirstOccurrenceOf (".", false, false) + "_"
                   + fileName.fromFirstOccurrenceOf (".", true, false);

    const auto child = folder.getChildFile (fileName);
    return child.getParentDirectory() == folder ? child : folder.getChildFile ("Preset");
}
} // namespace

juce::File PresetFiles::childForName (const juce::File& folder, const juce::String& name, const juce::String& extension)
{
    // As juce::File::withFileExtension does it: the part after the last dot gives way to the extension.
    const auto legal = makeLegalName (name);
    const auto lastDot = legal.lastIndexOfChar ('.');
    const auto stem = lastDot > 0 ? legal.substring (0, lastDot) : legal;
    return guardedChild (folder, stem + "." + extension.trimCharactersAtStart ("."));
}

juce::File PresetFiles::firstFreeNumbered (const juce::File& file)
{
    constexpr int numbersTried = 10000;

    if (! file.exists())
        return file;

    const auto folder = file.getParentDirectory();
    const auto stem = file.getFileNameWithoutExtension();
    const auto extension = file.getFileExtension();

    for (int number = 1; number <= numbersTried; ++number)
    {
        auto candidate = guardedChild (folder, stem + juce::String (number) + extension);

        if (! candidate.exists())
            return candidate;
    }

    for (;;)
    {
        auto candidate = guardedChild (folder, stem + "-" + juce::Uuid().toString() + extension);

        if (! candidate.exists())
            return candidate;
    }
}

std::optional<std::string> PresetFiles::readText (juce::InputStream& stream)
{
    return TextFiles::read (stream, maximumReadSize);
}

std::optional<std::string> PresetFiles::readText (const juce::File& file)
{
    return TextFiles::read (file, maximumReadSize);
}

std::optional<std::string> PresetFiles::readTextToMerge (const juce::File& file)
{
    return file.exists() ? readText (file) : std::optional<std::string> (std::string());
}

bool PresetFiles::moveToTrash (const juce::File& file)
{
    if (! file.exists())
        return true;

#if JUCE_LINUX || JUCE_BSD
    // The freedesktop trash: created when missing, with the record that lets a file manager restore the file.
    const auto* dataHome = std::getenv ("XDG_DATA_HOME");
    const auto trash = (dataHome != nullptr && *dataHome != 0 ? juce::File (dataHome) : juce::File ("~/.local/share"))
                           .getChildFile ("Trash");
    const auto files = trash.getChildFile ("files");
    const auto info = trash.getChildFile ("info");

    if (! files.createDirectory() || ! info.createDirectory())
        return false;

    // The record is named after the file in the trash with ".trashinfo" behind it, and a name already in the
    // trash gets a number: the stem is shortened so that both still fit in the 255 bytes of a file name.
    constexpr size_t maximumNameBytes = 255, decorationBytes = sizeof (".trashinfo") - 1 + sizeof (" (9999)") - 1;
    const auto extension = file.getFileExtension();
    auto stem = file.getFileNameWithoutExtension();

    while (stem.isNotEmpty()
           && stem.getNumBytesAsUTF8() + extension.getNumBytesAsUTF8() + decorationBytes > maximumNameBytes)
        stem = stem.dropLastCharacters (1);

    auto destination = files.getNonexistentChildFile (stem, extension);

    for (int attempt = 0; attempt < 100; ++attempt)
    {
        const auto record = info.getChildFile (destination.getFileName() + ".trashinfo");

        if (! record.exists() && ! destination.exists())
        {
            const auto path = juce::URL::addEscapeChars (file.getFullPathName(), false).replace ("%2F", "/");
            const auto text = "[Trash Info]\nPath=" + path
                              + "\nDeletionDate=" + juce::Time::getCurrentTime().formatted ("%Y-%m-%dT%H:%M:%S") + "\n";

            if (! replaceFileSafely (record, text.toStdString()))
                return false;

            if (file.moveFileTo (destination))
                return true;

            // Another file system: copy, check, and only then remove the original.
            if (file.existsAsFile() && file.copyFileTo (destination) && destination.getSize() == file.getSize()
                && file.deleteFile())
                return true;

            destination.deleteFile();
            record.deleteFile();
            return false;
        }

        destination = files.getChildFile (stem + "-" + juce::String (attempt) + extension);
    }

    return false;
#elif JUCE_WINDOWS
    // Without a recycle bin on its drive, the shell would delete the file for good: it stays instead.
    SHQUERYRBINFO information {};
    information.cbSize = sizeof (information);

    if (FAILED (SHQueryRecycleBinW (file.getFullPathName().toWideCharPointer(), &information)))
        return false;

    return file.moveToTrash();
#else
    return file.moveToTrash();
#endif
}

std::string PresetFiles::readPresetId (const juce::File& file)
{
    const auto text = readText (file);

    if (! text.has_value())
        return {};

    simdjson::dom::parser parser;
    std::string_view id;

    if (parser.parse (text->data(), text->size()).at_key ("id").get (id) != simdjson::SUCCESS)
        return {};

    return std::string (id);
}

//==============================================================================
DataFolderLock::DataFolderLock (const juce::File& folder, int timeoutMilliseconds)
{
#if JUCE_WINDOWS
    juce::ignoreUnused (folder);
    locked = lock.enter (timeoutMilliseconds);
#else
    // flock belongs to the open file, so it excludes other threads of this process as well as other processes.
    handle = ::open (folder.getChildFile (".lock").getFullPathName().toRawUTF8(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);

    if (handle < 0)
        return;

    const auto end = juce::Time::getMillisecondCounter() + static_cast<juce::uint32> (timeoutMilliseconds);

    while (! (locked = ::flock (handle, LOCK_EX | LOCK_NB) == 0) && juce::Time::getMillisecondCounter() < end)
        juce::Thread::sleep (2);
#endif
}

DataFolderLock::~DataFolderLock()
{
#if JUCE_WINDOWS
    if (locked)
        lock.exit();
#else
    if (handle >= 0)
        ::close (handle);
#endif
}
