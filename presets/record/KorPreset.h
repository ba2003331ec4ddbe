#pragma once

#include "presets/record/PresetParameters.h"

#include <nlohmann/json.hpp>

#include <ctime>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

/** A new preset identity: a random version-4 UUID as 32 lowercase hexadecimal digits. */
std::string makePresetId();

/** One preset in memory: normalised parameter values, meta-knob names and what the browser shows.

    A plain value. Copies never carry the corrupt mark: a copy of an unreadable record is a record
    like any other (it keeps the name "$corrupt$"), and assigning to a corrupt record keeps it corrupt.
*/
class KorPreset
{
public:
    /** A fresh record: new id, both dates now, written by this product and version. */
    explicit KorPreset (std::string name);

    KorPreset (const KorPreset& other);
    KorPreset& operator= (const KorPreset& other);
    ~KorPreset() = default;

    /** Takes id, name, tags, description, creation date, author and the editable flag from `other`. */
    void copyInfoFrom (const KorPreset& other);

    float getParameterValue (const std::string& parameterId, float defaultValue) const;
    std::string getMetadata (const std::string& key, const std::string& defaultValue) const;

    /** Keeps hyphens, digits and ASCII letters, at most 24 of them, lower-cased; the result may be empty. */
    void addTag (const std::string& tag);
    void setAuthor (std::string newAuthor);
    void markCorrupt();

    //==============================================================================
    /** The preset text's object; dump it with an indentation of 4. */
    nlohmann::ordered_json toJson() const;

    /** The quick test before any parsing: starts with "{" and mentions "name" and the product. */
    static bool isPresetText (std::string_view text);

    /** Reads a preset file's text (up to its first NUL). Never null; an unreadable text gives a corrupt record. */
    static std::unique_ptr<KorPreset> fromFileText (std::string_view text);

    /** Reads the preset part of a saved state, where every key is required. Never throws. */
    static KorPreset fromJson (const nlohmann::ordered_json& json);

    /** The first and last date that the file format accepts, in seconds since 1970. */
    static constexpr long long earliestDate = 0, latestDate = 32'536'799'999;

    static constexpr const char* productId = "Sondrel";
    static constexpr const char* productVersion = "1.0.1";
    static constexpr const char* corruptName = "$corrupt$";

    //==============================================================================
    std::string id;
    std::string name;
    PresetParameters parameters;
    std::unordered_map<std::string, std::string> metadata;
    std::unordered_set<std::string> tags;
    std::string description;
    std::tm dateCreated {};
    std::tm dateModified {};
    std::string softwareId;
    std::string softwareVersion;
    std::string author;
    bool editable = true;
    bool corrupt = false;

private:
    KorPreset() = default;
};

/** Local broken-down time of now. */
std::tm currentLocalTime();

/** Seconds since 1970 of a local broken-down time, or -1 when it has none. */
long long toSecondsSinceEpoch (const std::tm& localTime);

/** The local broken-down time of a count of seconds; false outside the range that the file format accepts. */
bool toLocalTime (long long secondsSinceEpoch, std::tm& result);
