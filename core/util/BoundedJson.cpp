/*
 * Turns outside text into JSON only after checking its size and nesting, and reads single keys
 * from the result without throwing. The depth is counted on the raw text, so text nested too
 * deeply never reaches the parser. The readers look their key up through `valueAt`, the integer
 * ones by way of `wholeNumberAt`, and report a missing or unsuitable value as nothing, which
 * leaves the fallback to the caller.
 */
#include "core/util/BoundedJson.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <limits>

namespace
{
/** The deepest nesting of arrays and objects in the text, counting brackets outside strings. */
int nestingDepthOf (std::string_view text, int stopAbove)
{
    // Surplus closing brackets can take the depth below zero. The count after them is too low, but
    // the parser rejects such text at that point anyway.
    auto depth = 0;
    auto deepest = 0;
    auto inString = false;
    auto escaped = false;

    for (const auto c : text)
    {
        if (inString)
        {
            // A backslash covers exactly one following character: in "a\"[" the inner quote does
            // not end the string and the bracket is not counted.
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        }
        else if (c == '"')
        {
            inString = true;
        }
        else if (c == '[' || c == '{')
        {
            // `[{"a":[]}]` gives 3. With a limit of 64 the scan ends at the 65th open bracket, so
            // a result above the limit says only that it was exceeded.
            deepest = std::max (deepest, ++depth);

            if (deepest > stopAbove)
                break;
        }
        else if (c == ']' || c == '}')
        {
            --depth;
        }
    }

    return deepest;
}

// The pointer leads into `object` and holds only while that lives unchanged.
const json* valueAt (const json& object, std::string_view key)
{
    if (! object.is_object())
        return nullptr;

    const auto found = object.find (key);
    return found != object.end() ? &*found : nullptr;
}
/** A number or boolean as a whole number (floating-point values truncated toward zero), held as a double. */
std::optional<double> wholeNumberAt (const json& object, std::string_view key)
{
    const auto* value = valueAt (object, key);

    if (value == nullptr)
        return std::nullopt;

    if (value->is_boolean())
        return value->get<bool>() ? 1.0 : 0.0;

    // This test must precede the next one, which is also true for unsigned values: 2^63 read as
    // signed would turn negative.
    if (value->is_number_unsigned())
        return static_cast<double> (value->get<std::uint64_t>());

    if (value->is_number_integer())
        return static_cast<double> (value->get<std::int64_t>());

    if (value->is_number_float() && std::isfinite (value->get<double>()))
        return std::trunc (value->get<double>());

    return std::nullopt;
}
} // namespace

std::optional<json> parseBoundedJson (std::string_view text, JsonLimits limits)
{
    // A saved state ends in a NUL byte, and hosts may hand back more bytes than were written.
    text = text.substr (0, text.find ('\0'));

    while (! text.empty() && std::isspace (static_cast<unsigned char> (text.back())))
        text.remove_suffix (1);

    // The size is compared first, so oversized text is not scanned at all. Text of nothing but
    // white space is empty by now and gives nothing.
    if (text.empty() || text.size() > limits.maxBytes || nestingDepthOf (text, limits.maxDepth) > limits.maxDepth)
        return std::nullopt;

    try
    {
        auto parsed = json::parse (text.begin(), text.end(), nullptr, false);

        if (parsed.is_discarded())
            return std::nullopt;

        return parsed;
    }
    catch (...) // allocation failure; parse errors come back as a discarded value
    {
        return std::nullopt;
    }
}

std::optional<double> readJsonNumber (const json& object, std::string_view key)
{
    const auto* value = valueAt (object, key);

    // Booleans are not numbers here, unlike in `readJsonInteger`, which reads true as 1.
    if (value == nullptr || ! value->is_number())
        return std::nullopt;

    const auto number = value->get<double>();

    if (! std::isfinite (number))
        return std::nullopt;

    return number;
}

std::optional<int> readJsonInteger (const json& object, std::string_view key)
{
    const auto number = wholeNumberAt (object, key);

    // The range is checked on the double, because converting one that does not fit an int is
    // undefined: 3000000000 gives nothing.
    if (! number.has_value() || *number < std::numeric_limits<int>::min() || *number > std::numeric_limits<int>::max())
        return std::nullopt;

    return static_cast<int> (*number);
}

std::optional<double> readJsonNumber (const json& object, std::string_view key, double lowest, double highest)
{
    // A value outside the range is moved to its nearer end: 1.5 within 0 to 1 gives 1. `lowest`
    // must not exceed `highest`.
    if (const auto number = readJsonNumber (object, key))
        return std::clamp (*number, lowest, highest);

    return std::nullopt;
}

std::optional<int> readJsonInteger (const json& object, std::string_view key, int lowest, int highest)
{
    // Starts from the double, not from the overload above, so that 3000000000 within 0 to 200
    // gives 200 instead of nothing.
    if (const auto number = wholeNumberAt (object, key))
        return static_cast<int> (std::clamp (*number, double (lowest), double (highest)));

    return std::nullopt;
}

std::optional<bool> readJsonBool (const json& object, std::string_view key)
{
    if (const auto* value = valueAt (object, key); value != nullptr && value->is_boolean())
        return value->get<bool>();

    return std::nullopt;
}

std::optional<std::string> readJsonString (const json& object, std::string_view key)
{
    if (const auto* value = valueAt (object, key); value != nullptr && value->is_string())
        return value->get<std::string>();

    return std::nullopt;
}

// Returns no copy: the caller must keep `object` alive and unchanged while using the pointer.
const json* readJsonObject (const json& object, std::string_view key)
{
    if (const auto* value = valueAt (object, key); value != nullptr && value->is_object())
        return value;

    return nullptr;
}

std::string dumpJson (const json& value, int indent)
{
    try
    {
        // A negative indent writes everything on one line; the false keeps non-ASCII characters as
        // UTF-8 instead of escaping them.
        return value.dump (indent, ' ', false, json::error_handler_t::replace);
    }
    catch (...) // allocation failure
    {
        // No JSON value is written as empty text, so an empty result can only mean failure.
        return {};
    }
}
