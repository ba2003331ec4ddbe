#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

/** The JSON value of everything the plug-in writes: objects keep the order in which keys were added. */
using json = nlohmann::ordered_json;

/** How much outside JSON text is read at most. */
struct JsonLimits
{
    /** Bytes of text. A preset or a saved state is a few hundred kilobytes. */
    std::size_t maxBytes = 16 * 1024 * 1024;

    /** Arrays and objects open at once. Our own texts need four. */
    int maxDepth = 64;
};

/**
    Parses JSON text that comes from outside (a saved state, a preset, the preferences). Text that is longer or
    nests deeper than the limits, or that does not parse, gives nothing; no exception leaves. The text ends at
    its first NUL byte, if any (a saved state ends in one); anything but white space after the value is an error.
*/
std::optional<json> parseBoundedJson (std::string_view text, JsonLimits limits = {});

/**
    Checked reads of one key of a JSON object. Each gives nothing when the value is not an object, lacks the key
    or holds a value of another type; numbers must be finite. They never throw.
*/
std::optional<double> readJsonNumber (const json& object, std::string_view key);

/** An integral value, or a floating-point one truncated toward zero; booleans count as 1 and 0. */
std::optional<int> readJsonInteger (const json& object, std::string_view key);

/** A number as above, limited to lowest..highest. */
std::optional<double> readJsonNumber (const json& object, std::string_view key, double lowest, double highest);
std::optional<int> readJsonInteger (const json& object, std::string_view key, int lowest, int highest);

std::optional<bool> readJsonBool (const json& object, std::string_view key);
std::optional<std::string> readJsonString (const json& object, std::string_view key);

/** The value under key if it is an object, else nullptr. */
const json* readJsonObject (const json& object, std::string_view key);

/** Writes JSON text without ever throwing: text that is not valid UTF-8 is written with replacement characters. */
std::string dumpJson (const json& value, int indent = -1);
