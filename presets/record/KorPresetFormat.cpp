// The preset text: its writer and its two readers.

#include "presets/record/KorPreset.h"

#include <juce_core/juce_core.h>
#include <simdjson.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <vector>

namespace
{
/** A parameter value from a file, narrowed to float: a number beyond float's range is held at the largest
    float, so that the record can be written out again (JSON has no infinity). */
float toParameterValue (double number)
{
    // The clamp runs in double, before the narrowing, because converting a double outside float's
    // range is undefined. 1e300 becomes about 3.4e38.
    constexpr auto largest = static_cast<double> (std::numeric_limits<float>::max());
    return static_cast<float> (std::clamp (number, -largest, largest));
}

// Serves twice: as the largest capacity of the parser and in the test that refuses a longer text
// before parsing.
constexpr size_t maximumTextSize = 16 * 1024 * 1024;
constexpr size_t maximumNesting = 64;

std::string_view upToFirstNul (std::string_view text)
{
    // Without a NUL, find gives npos and substr returns the whole text.
    return text.substr (0, text.find ('\0'));
}
} // namespace

//==============================================================================
nlohmann::ordered_json KorPreset::toJson() const
{
    // Sorted by name, so the parameters come out in the same order however they were added. The
    // names are views, copied only when the members are built below.
    std::vector<std::pair<std::string_view, float>> sorted (parameters.begin(), parameters.end());
    // std::string_view compares as unsigned bytes, with a proper prefix first.
    std::sort (sorted.begin(), sorted.end(), [] (const auto& a, const auto& b) { return a.first < b.first; });

    // The keys are unique, so they are appended directly: a keyed insert into an insertion-ordered object
    // searches it first, which would make writing a preset quadratic in its parameters.
    auto parameterObject = nlohmann::ordered_json::object();
    auto& parameterMembers = parameterObject.get_ref<nlohmann::ordered_json::object_t&>();
    parameterMembers.reserve (sorted.size());

    // Each float fits a double exactly, so a value survives writing and reading: 0.1f is written
    // as 0.10000000149011612 and narrows back to the same float.
    for (const auto& [parameterId, value] : sorted)
        parameterMembers.emplace_back (std::string (parameterId), static_cast<double> (value));

    // Tags and metadata come from unordered containers, so unlike the parameters their order in
    // the text may differ between equal records.
    auto tagArray = nlohmann::ordered_json::array();

    for (const auto& tag : tags)
        tagArray.push_back (tag);

    auto metadataObject = nlohmann::ordered_json::object();
    auto& metadataMembers = metadataObject.get_ref<nlohmann::ordered_json::object_t&>();

    for (const auto& [key, value] : metadata)
        metadataMembers.emplace_back (key, value);

    // An ordered_json keeps its members as they were first assigned, so this sequence is the
    // layout of the text.
    nlohmann::ordered_json result;
    result["name"] = name;
    result["id"] = id;
    result["author"] = author;
    result["description"] = description;
    result["softwareId"] = softwareId;
    result["softwareVersion"] = softwareVersion;
    result["dateCreated"] = static_cast<std::int64_t> (toSecondsSinceEpoch (dateCreated));
    result["dateModified"] = static_cast<std::int64_t> (toSecondsSinceEpoch (dateModified));
    result["tags"] = std::move (tagArray);
    result["parameters"] = std::move (parameterObject);
    result["metadata"] = std::move (metadataObject);
    return result;
}

bool KorPreset::isPresetText (std::string_view text)
{
    // Searches for bare substrings, so a pass does not promise that the text parses. The first
    // character must be the brace itself; leading white space is refused.
    return ! text.empty() && text.front() == '{' && text.find ("name") != std::string_view::npos
           && text.find (productId) != std::string_view::npos;
}

//==============================================================================
namespace
{
/** Reads one preset object from simdjson's DOM; false as soon as something is missing or mistyped. */
class FileTextReader
{
public:
    explicit FileTextReader (KorPreset& target) : record (target) {}

    bool read (simdjson::dom::element root)
    {
        simdjson::dom::object object;

        if (root.get (object) != simdjson::SUCCESS)
            return false;

        // The chain stops at the first failure, leaving the fields read so far in the record for
        // the caller to mark. Metadata, tags, description and author may be missing and then keep
        // what the target had; the other members must be there.
        return readText (object, "id", record.id, true) && readText (object, "name", record.name, true)
               && readText (object, "softwareId", record.softwareId, true)
               && readText (object, "softwareVersion", record.softwareVersion, true) && readParameters (object)
               && readMetadata (object) && readTags (object)
               && readText (object, "description", record.description, false)
               && readDate (object, "dateCreated", record.dateCreated)
               && readDate (object, "dateModified", record.dateModified)
               && readText (object, "author", record.author, false);
    }

private:
    static bool readText (simdjson::dom::object object, const char* key, std::string& field, bool required)
    {
        simdjson::dom::element value;

        // Only absence is forgiven for an optional member: one that is present but not text, null
        // included, fails below.
        if (object.at_key (key).get (value) != simdjson::SUCCESS)
            return ! required;

        std::string_view text;

        if (value.get (text) != simdjson::SUCCESS)
            return false;

        // The view points into the parser's buffers, which the next parse on this thread reuses,
        // so the text is copied.
        field.assign (text);
        return true;
    }

    bool readParameters (simdjson::dom::object object)
    {
        simdjson::dom::object values;

        if (object.at_key ("parameters").get (values) != simdjson::SUCCESS)
            return false;

        // The member count lets the reader try the names of the last preset read on this thread.
        // Its destructor completes the map, also when a mistyped value returns early.
        PresetParameters::Reader reader (record.parameters, values.size());

        for (const auto [key, value] : values)
        {
            double number = 0.0;

            // The type decides which getter is called, so each value_unsafe reads a result known
            // to be good. Booleans end in the default case and fail the text, whereas fromJson
            // takes them as 1 or 0.
            switch (value.type())
            {
                case simdjson::dom::element_type::DOUBLE: number = value.get_double().value_unsafe(); break;
                case simdjson::dom::element_type::INT64:
                    number = static_cast<double> (value.get_int64().value_unsafe());
                    break;
                case simdjson::dom::element_type::UINT64:
                    number = static_cast<double> (value.get_uint64().value_unsafe());
                    break;
                default: return false;
            }

            // The first of two equal names wins: {"a": 1, "a": 2} gives a = 1.
            reader.add (key, toParameterValue (number));
        }

        return true;
    }

    bool readMetadata (simdjson::dom::object object)
    {
        simdjson::dom::element element;

        // A missing member leaves the metadata empty; one that is present must be an object
        // holding only text.
        if (object.at_key ("metadata").get (element) != simdjson::SUCCESS)
            return true;

        simdjson::dom::object values;

        if (element.get (values) != simdjson::SUCCESS)
            return false;

        for (const auto [key, value] : values)
        {
            std::string_view text;

            if (value.get (text) != simdjson::SUCCESS)
                return false;

            // As with the parameters, the first of two equal keys is kept.
            record.metadata.emplace (std::string (key), std::string (text));
        }

        return true;
    }

    bool readTags (simdjson::dom::object object)
    {
        simdjson::dom::element element;

        if (object.at_key ("tags").get (element) != simdjson::SUCCESS)
            return true;

        simdjson::dom::array values;

        if (element.get (values) != simdjson::SUCCESS)
            return false;

        for (const auto value : values)
        {
            std::string_view text;

            if (value.get (text) != simdjson::SUCCESS)
                return false;

            // Stored as written, without the lower-casing and length limit of addTag; repeated
            // tags collapse in the set.
            record.tags.emplace (text);
        }

        return true;
    }

    static bool readDate (simdjson::dom::object object, const char* key, std::tm& field)
    {
        simdjson::dom::element value;

        if (object.at_key (key).get (value) != simdjson::SUCCESS)
            return false;

        long long seconds = 0;

        // Only integers are dates here: 1700000000.0 arrives as a double and is refused, while
        // fromJson accepts it.
        if (value.type() == simdjson::dom::element_type::INT64)
            seconds = value.get_int64().value_unsafe();
        else if (value.type() == simdjson::dom::element_type::UINT64)
            seconds = value.get_uint64().value_unsafe() > static_cast<std::uint64_t> (KorPreset::latestDate)
                          ? -1
                          : static_cast<long long> (value.get_uint64().value_unsafe());
        else
            return false;

        return toLocalTime (seconds, field);
    }

    KorPreset& record;
};

// The parsed elements live in this parser and end with the next parse on the same thread, so a
// caller has to copy what it keeps before then.
simdjson::dom::parser& threadParser()
{
    // One parser per thread keeps its buffers between the files of a scan.
    thread_local simdjson::dom::parser parser (maximumTextSize);
    // Being thread_local, this runs once per thread, ahead of its first parse, and sets the
    // nesting limit. The 4096 bytes are only a starting capacity, which simdjson raises for longer
    // texts.
    thread_local const bool allocated = parser.allocate (4096, maximumNesting) == simdjson::SUCCESS;
    juce::ignoreUnused (allocated);
    return parser;
}
} // namespace

std::unique_ptr<KorPreset> KorPreset::fromFileText (std::string_view text)
{
    // The private default constructor is out of make_unique's reach, so the record starts as a
    // fresh one with an empty name.
    auto record = std::make_unique<KorPreset> (std::string());
    text = upToFirstNul (text);

    // Skips a UTF-8 byte order mark, which is not part of the JSON.
    if (text.size() > 2 && text.substr (0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix (3);

    simdjson::dom::element root;

    // The size test comes first, so an oversized text never reaches the parser. Given a pointer
    // and a length, simdjson sees to the padding it needs, so the caller's buffer needs none.
    if (text.size() > maximumTextSize || threadParser().parse (text.data(), text.size()).get (root) != simdjson::SUCCESS
        || ! FileTextReader (*record).read (root))
        record->markCorrupt();

    return record;
}

//==============================================================================
namespace
{
using Json = nlohmann::ordered_json;

const Json& member (const Json& object, const char* key)
{
    // Throws for a missing key and for a value that is not an object; fromJson turns both into a
    // corrupt record.
    return object.at (key);
}

std::string textOf (const Json& value)
{
    // Throws unless the value is a JSON string; numbers are not converted.
    return value.get<std::string>();
}

std::tm dateOf (const Json& value)
{
    if (! value.is_number())
        throw std::invalid_argument ("date");

    long long seconds = 0;

    // An unsigned value is held at the largest long long before the cast. 18446744073709551615
    // thus stays a huge positive count, which toLocalTime refuses, instead of wrapping to -1.
    if (value.is_number_integer())
        seconds = value.is_number_unsigned() ? static_cast<long long> (
                      std::min<std::uint64_t> (value.get<std::uint64_t>(), std::numeric_limits<long long>::max()))
                                             : value.get<long long>();
    else
    {
        const auto fractional = value.get<double>();

        // Casting a double beyond long long's range is undefined, and 1e18 is well inside it. The
        // negated test also catches NaN, for which both comparisons are false.
        if (! (fractional >= -1.0e18 && fractional <= 1.0e18)) // NaN included
            throw std::invalid_argument ("date");

        // 1700000000.9 becomes 1700000000, and -0.5 becomes 0, which is still accepted.
        seconds = static_cast<long long> (fractional); // toward zero
    }

    std::tm result {};

    if (! toLocalTime (seconds, result))
        throw std::invalid_argument ("date");

    return result;
}
} // namespace

KorPreset KorPreset::fromJson (const nlohmann::ordered_json& json)
{
    // The private constructor makes no id and no dates, so whatever is not reached before a
    // failure stays empty.
    KorPreset record;

    try
    {
        record.id = textOf (member (json, "id"));
        record.name = textOf (member (json, "name"));

        {
            const auto& source = member (json, "parameters");

            if (! source.is_object())
                throw std::invalid_argument ("parameters");

            // Filled apart from the record, so a bad value half-way leaves the record without
            // parameters rather than with some of them.
            PresetParameters values;

            {
                // The inner block ends the reader before `values` is moved away: its destructor
                // still works on that map, trimming shared names and remembering them for the next
                // reading.
                PresetParameters::Reader reader (values, source.size());

                for (const auto& [key, value] : source.items())
                {
                    // Booleans are accepted as 1 or 0 here; null, text, arrays and objects throw.
                    if (value.is_boolean())
                        reader.add (key, value.get<bool>() ? 1.0f : 0.0f);
                    else if (value.is_number())
                        reader.add (key, toParameterValue (value.get<double>()));
                    else
                        throw std::invalid_argument ("parameter");
                }
            }

            record.parameters = std::move (values);
        }

        {
            const auto& source = member (json, "metadata");

            if (! source.is_object())
                throw std::invalid_argument ("metadata");

            // Built apart like the parameters, so one entry that is not text leaves the metadata
            // empty.
            std::unordered_map<std::string, std::string> values;

            for (const auto& [key, value] : source.items())
                values.emplace (key, textOf (value));

            record.metadata = std::move (values);
        }

        {
            const auto& source = member (json, "tags");

            if (! source.is_array())
                throw std::invalid_argument ("tags");

            std::unordered_set<std::string> values;

            for (const auto& value : source)
                values.insert (textOf (value));

            record.tags = std::move (values);
        }

        record.description = textOf (member (json, "description"));
        record.dateCreated = dateOf (member (json, "dateCreated"));
        record.dateModified = dateOf (member (json, "dateModified"));
        record.softwareId = textOf (member (json, "softwareId"));
        record.softwareVersion = textOf (member (json, "softwareVersion"));
        record.author = textOf (member (json, "author"));
    }
    catch (const std::exception&)
    {
        record.markCorrupt();
    }

    return record;
}
