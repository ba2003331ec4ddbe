/*
 * Builds, copies and edits preset records in memory and converts their dates. A date is held as
 * local broken-down time and turned into a count of seconds only at the edges, and the range test
 * in the conversion back is the one both text readers rely on. Tags typed by a user pass through a
 * filter that leaves a small alphabet.
 */
#include "presets/record/KorPreset.h"

#include <juce_core/juce_core.h>

std::string makePresetId()
{
    // juce::Uuid::toString gives the 16 bytes as 32 lowercase hexadecimal digits.
    return juce::Uuid().toString().toStdString();
}

std::tm currentLocalTime()
{
    std::tm result {};
    toLocalTime (static_cast<long long> (std::time (nullptr)), result);
    return result;
}

long long toSecondsSinceEpoch (const std::tm& localTime)
{
    // mktime normalises the fields it is given, so it works on a copy.
    auto copy = localTime;
    return static_cast<long long> (std::mktime (&copy));
}

bool toLocalTime (long long secondsSinceEpoch, std::tm& result)
{
    // Tested before the conversion, so a refused count leaves `result` as it was.
    if (secondsSinceEpoch < KorPreset::earliestDate || secondsSinceEpoch > KorPreset::latestDate)
        return false;

    const auto seconds = static_cast<std::time_t> (secondsSinceEpoch);
#if JUCE_WINDOWS
    // Takes its arguments in the opposite order to localtime_r and reports success with 0.
    return localtime_s (&result, &seconds) == 0;
#else
    return localtime_r (&seconds, &result) != nullptr;
#endif
}

//==============================================================================
KorPreset::KorPreset (std::string newName)
    : id (makePresetId()),
      name (std::move (newName)),
      dateCreated (currentLocalTime()),
      dateModified (dateCreated),
      softwareId (productId),
      softwareVersion (productVersion)
{
}

// Declaring the copy operations leaves the class without implicit moves, so std::move on a record
// copies it too.
KorPreset::KorPreset (const KorPreset& other)
    : id (other.id),
      name (other.name),
      parameters (other.parameters),
      metadata (other.metadata),
      tags (other.tags),
      description (other.description),
      dateCreated (other.dateCreated),
      dateModified (other.dateModified),
      softwareId (other.softwareId),
      softwareVersion (other.softwareVersion),
      author (other.author),
      editable (other.editable),
      corrupt (false)
{
}

KorPreset& KorPreset::operator= (const KorPreset& other)
{
    if (this != &other)
    {
        id = other.id;
        name = other.name;
        parameters = other.parameters;
        metadata = other.metadata;
        tags = other.tags;
        description = other.description;
        dateCreated = other.dateCreated;
        dateModified = other.dateModified;
        softwareId = other.softwareId;
        softwareVersion = other.softwareVersion;
        author = other.author;
        editable = other.editable;
    }

    return *this;
}

// Parameters, metadata, the modification date and the software fields stay this record's own.
void KorPreset::copyInfoFrom (const KorPreset& other)
{
    id = other.id;
    name = other.name;
    tags = other.tags;
    description = other.description;
    dateCreated = other.dateCreated;
    author = other.author;
    editable = other.editable;
}

float KorPreset::getParameterValue (const std::string& parameterId, float defaultValue) const
{
    const auto found = parameters.find (parameterId);
    return found != parameters.end() ? found->second : defaultValue;
}

std::string KorPreset::getMetadata (const std::string& key, const std::string& defaultValue) const
{
    const auto found = metadata.find (key);
    return found != metadata.end() ? found->second : defaultValue;
}

void KorPreset::addTag (const std::string& tag)
{
    constexpr size_t maximumLength = 24;
    std::string kept;

    // Other characters are dropped, not replaced: "Lo-Fi Keys!" becomes "lo-fikeys".
    for (const auto c : tag)
    {
        // ASCII by hand: a host may have changed the C library's locale.
        const auto isLetter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');

        if (isLetter || (c >= '0' && c <= '9') || c == '-')
            kept.push_back (c >= 'A' && c <= 'Z' ? static_cast<char> (c - 'A' + 'a') : c);

        // Counts the characters kept, not those read, so dropped ones do not use up the limit.
        if (kept.size() == maximumLength)
            break;
    }

    // The set ignores a tag it already holds, so "Bass" and "bass" end up as one.
    tags.insert (std::move (kept));
}

void KorPreset::setAuthor (std::string newAuthor)
{
    author = std::move (newAuthor);
}

// Only the mark and the name change; whatever a reader stored before it failed stays in the other
// fields.
void KorPreset::markCorrupt()
{
    corrupt = true;
    name = corruptName;
}
