/*
 * Pins down how a preset record behaves and how it is written to and read from JSON. Records are
 * made in code or from text, passed through toJson and back through one of two readers,
 * fromFileText for files and fromJson for a parsed state, and then compared. The two readers
 * differ on purpose in what they accept, so the tests give them similar input and expect different
 * answers. The last test covers parameter sets that share their IDs between records read one after
 * the other.
 */
#include "presets/record/KorPreset.h"

#include <gtest/gtest.h>
#include <juce_core/juce_core.h>

#include <regex>

namespace
{
// The text is put after the closing brace of "parameters", so it must start with a comma or be
// empty. Without the two dates the result counts as corrupt to fromFileText.
std::string withMembers (const std::string& members)
{
    return R"({"id": "abc", "name": "Pad", "softwareId": "Sondrel", "softwareVersion": "1.0.1", "parameters": {"a": 0.25})"
           + members + "}";
}

const std::string requiredDates = R"(, "dateCreated": 1700000000, "dateModified": 1700000001)";
} // namespace

TEST (KorPreset, TagsKeepOnlyLowerCaseLettersDigitsAndHyphensUpToTwentyFour)
{
    // Letters are lowered, not dropped, while spaces and punctuation go. The 30 letters of the
    // second case are cut after the 24th, "x". In the last case both bytes of each accented letter
    // go, which leaves "t" and "2" to join "lo-fi".
    for (const auto& [typed, stored] : std::initializer_list<std::pair<std::string, std::string>> {
             { "my presets", "mypresets" },
             { "abcdefghijklmnopqrstuvwxyzabcd", "abcdefghijklmnopqrstuvwx" },
             { "Deep Bass!", "deepbass" },
             { "!?.,", "" },
             { "Lo-Fi \xC3\xA9t\xC3\xA9 2", "lo-fit2" },
         })
    {
        KorPreset record ("x");
        record.addTag (typed);
        EXPECT_EQ (record.tags, std::unordered_set<std::string> { stored }) << typed;
    }
}

TEST (KorPreset, CopiesNeverCarryTheCorruptMark)
{
    // markCorrupt also sets the name to "$corrupt$". That name is ordinary data and travels with a
    // copy; the flag does not.
    KorPreset corrupt ("x");
    corrupt.markCorrupt();

    const KorPreset copy (corrupt);
    EXPECT_FALSE (copy.corrupt);
    EXPECT_EQ (copy.name, "$corrupt$");

    KorPreset good ("Lead");
    good.author = "Ann";
    // Assignment leaves the target's own flag alone: the record stays marked although name, author
    // and id now come from a good one. Code that reuses a marked record therefore cannot clear the
    // mark by assigning to it.
    corrupt = good;
    EXPECT_TRUE (corrupt.corrupt);
    EXPECT_EQ (corrupt.name, "Lead");
    EXPECT_EQ (corrupt.author, "Ann");
    EXPECT_EQ (corrupt.id, good.id);
}

TEST (KorPreset, CopyInfoFromLeavesTheSoundAndItsDates)
{
    KorPreset source ("Source");
    source.author = "Ann";
    source.tags = { "bass" };
    source.parameters["F1  Cutoff"] = 0.1f;
    // Set to differ from a new record's version, so the last check can tell that the version is
    // not copied with the rest.
    source.softwareVersion = "0.9";

    KorPreset target ("Target");
    target.parameters["F1  Cutoff"] = 0.7f;
    // 99 means 1999, a year that a date copied from the new source record would not show.
    target.dateModified.tm_year = 99;
    target.copyInfoFrom (source);

    EXPECT_EQ (target.id, source.id);
    EXPECT_EQ (target.name, "Source");
    EXPECT_EQ (target.author, "Ann");
    EXPECT_EQ (target.tags, source.tags);
    EXPECT_EQ (target.parameters.at ("F1  Cutoff"), 0.7f);
    EXPECT_EQ (target.dateModified.tm_year, 99);
    EXPECT_EQ (target.softwareVersion, "1.0.1");
}

TEST (KorPreset, IdsAreFreshVersionFourUuidsInLowerCaseHex)
{
    const KorPreset a ("Pad"), b ("Pad");
    EXPECT_NE (a.id, b.id);

    for (const auto& id : { a.id, b.id })
    {
        // An id has no hyphens, so the version digit of the UUID, the 13th hex digit, stands at
        // index 12.
        EXPECT_TRUE (std::regex_match (id, std::regex ("[0-9a-f]{32}"))) << id;
        EXPECT_EQ (id[12], '4') << id;
    }

    // A missing parameter or metadata key yields the fallback that the caller passes.
    EXPECT_EQ (a.getParameterValue ("absent", 0.3f), 0.3f);
    EXPECT_EQ (a.getMetadata ("knobName0", "Meta Knob"), "Meta Knob");
}

//==============================================================================
TEST (PresetFileFormat, WritesKeysInOrderAndParametersInByteOrder)
{
    KorPreset record ("Pad");
    // Given out of order on purpose. By bytes a space (0x20) comes before "F" (0x46) and that
    // before "a" (0x61), and "F1" comes before the longer name that begins with it.
    record.parameters = { { "F1  Cutoff", 0.75f }, { " Main Out", 0.5f }, { "F1", 0.0f }, { "a", 0.34f } };
    const auto json = record.toJson();

    std::vector<std::string> keys, parameterKeys;

    for (const auto& [key, value] : json.items())
        keys.push_back (key);

    for (const auto& [key, value] : json["parameters"].items())
        parameterKeys.push_back (key);

    EXPECT_EQ (keys, (std::vector<std::string> { "name", "id", "author", "description", "softwareId", "softwareVersion",
                                                 "dateCreated", "dateModified", "tags", "parameters", "metadata" }));
    EXPECT_EQ (parameterKeys, (std::vector<std::string> { " Main Out", "F1", "F1  Cutoff", "a" }));

    const auto text = json.dump (4);
    // The exact spelling counts here: a float is widened to double before it is written, so 0.34f
    // shows as 0.3400000035762787, which reads back to the same float. Zero keeps its ".0" and an
    // empty array stays on one line.
    EXPECT_NE (text.find ("\"F1  Cutoff\": 0.75,"), std::string::npos);
    EXPECT_NE (text.find ("\"F1\": 0.0,"), std::string::npos);
    EXPECT_NE (text.find ("\"a\": 0.3400000035762787"), std::string::npos);
    EXPECT_NE (text.find ("\"tags\": [],"), std::string::npos);
    EXPECT_EQ (text.front(), '{');
    EXPECT_EQ (text.back(), '}');
}

TEST (PresetFileFormat, WrittenTextReadsBackToTheSameRecordAndText)
{
    // The literal is split because a hex escape takes in as many hex digits as follow, and the "c"
    // of "cke" is one.
    KorPreset record ("Br\xC3\xBC"
                      "cke \"1\"");
    record.author = "Ann";
    record.description = "line\nbreak";
    record.tags = { "bass", "warm" };
    record.metadata["knobName0"] = "Drive";

    // Steps of 1/49 are mostly not exact in binary, so the comparison below fails if writing or
    // reading loses even the last bit.
    for (int i = 0; i < 50; ++i)
        record.parameters[juce::String ("P" + juce::String (i)).toStdString()] = static_cast<float> (i) / 49.0f;

    const auto text = record.toJson().dump (4);
    const auto read = KorPreset::fromFileText (text);

    ASSERT_FALSE (read->corrupt);
    EXPECT_EQ (read->name, record.name);
    EXPECT_EQ (read->id, record.id);
    EXPECT_EQ (read->author, "Ann");
    EXPECT_EQ (read->description, record.description);
    EXPECT_EQ (read->tags, record.tags);
    EXPECT_EQ (read->parameters, record.parameters);
    EXPECT_EQ (read->metadata, record.metadata);
    // Compared as seconds, the unit in the file, since two tm values for one moment can differ in
    // their fields.
    EXPECT_EQ (toSecondsSinceEpoch (read->dateCreated), toSecondsSinceEpoch (record.dateCreated));
    EXPECT_EQ (read->toJson()["parameters"].dump (4), record.toJson()["parameters"].dump (4));

    // The same text must also pass the state reader, which takes parsed JSON and not text.
    const auto fromState = KorPreset::fromJson (nlohmann::ordered_json::parse (text));
    EXPECT_FALSE (fromState.corrupt);
    EXPECT_EQ (fromState.parameters, record.parameters);
}

TEST (PresetFileFormat, LocalDatesSurviveTheRoundTripAndDatesAfter2038)
{
    // A tm counts years from 1900 and months from 0, so this is noon on 1 January 2024, local
    // time. A tm_isdst of -1 leaves it to the library to find out whether summer time applies; a
    // wrong fixed value could shift the hour.
    std::tm noon {};
    noon.tm_year = 124;
    noon.tm_mday = 1;
    noon.tm_hour = 12;
    noon.tm_isdst = -1;

    KorPreset record ("Dated");
    record.dateCreated = noon;
    record.dateModified.tm_year = 150; // 2050
    record.dateModified.tm_mday = 1;
    record.dateModified.tm_isdst = -1;

    const auto json = record.toJson();
    EXPECT_EQ (json["dateCreated"].get<long long>(), toSecondsSinceEpoch (noon));
    // 2147483647 is the largest signed 32-bit number and is reached in January 2038; a date in
    // 2050 needs the wider type.
    EXPECT_GT (json["dateModified"].get<long long>(), 2'147'483'647LL);

    const auto read = KorPreset::fromFileText (json.dump (4));
    ASSERT_FALSE (read->corrupt);
    EXPECT_EQ (read->dateCreated.tm_year, 124);
    EXPECT_EQ (read->dateCreated.tm_hour, 12);
    EXPECT_EQ (read->dateModified.tm_year, 150);
}

TEST (PresetFileFormat, FastReaderToleratesOptionalKeysAndAByteOrderMark)
{
    const auto minimal = withMembers (requiredDates);
    // The three bytes in front are the UTF-8 byte order mark, which must be skipped before the
    // opening brace is looked for.
    const auto read = KorPreset::fromFileText ("\xEF\xBB\xBF" + minimal);
    ASSERT_FALSE (read->corrupt);
    EXPECT_EQ (read->name, "Pad");
    EXPECT_TRUE (read->tags.empty());
    EXPECT_TRUE (read->author.empty());

    const auto twice =
        KorPreset::fromFileText (R"({"id": "i", "name": "n", "softwareId": "Sondrel", "softwareVersion": "v",
        "parameters": {"a": 0.25, "a": 0.75, "b": 3, "c": 18446744073709551615}, "dateCreated": 1, "dateModified": 2})");
    // Of a repeated key the first value stands, so "a" is 0.25 and not 0.75. Integers count as
    // parameter values, even 2^64 - 1, which no signed 64-bit number can hold.
    ASSERT_FALSE (twice->corrupt);
    EXPECT_EQ (twice->parameters.at ("a"), 0.25f);
    EXPECT_EQ (twice->parameters.at ("b"), 3.0f);

    // What follows a NUL is ignored. The NUL is added as a std::string of length one because a
    // literal would end at it.
    EXPECT_FALSE (KorPreset::fromFileText (minimal + std::string (1, '\0') + "garbage")->corrupt);
}

TEST (PresetFileFormat, FastReaderMarksWhatItCannotReadAsCorrupt)
{
    // Besides the dates, these are a tag list and a metadata value of the wrong type, a boolean
    // parameter, a byte that is not valid UTF-8, an array at the top and brackets nested 200 deep.
    // The deep one has to come back as a corrupt record like the others.
    for (const auto& text : {
             withMembers (R"(, "dateCreated": 1700000000)"),                     // no dateModified
             withMembers (R"(, "dateCreated": 1.5e9, "dateModified": 1)"),       // not an integer
             withMembers (R"(, "dateCreated": -1, "dateModified": 1)"),          // before 1970
             withMembers (R"(, "dateCreated": 32536800000, "dateModified": 1)"), // beyond the range
             withMembers (requiredDates + R"(, "tags": "bass")"),
             withMembers (requiredDates + R"(, "metadata": {"knobName0": 1})"),
             std::string (R"({"id": "i", "name": "n", "softwareId": "Sondrel", "softwareVersion": "v",
                 "parameters": {"a": true}, "dateCreated": 1, "dateModified": 2})"),
             std::string ("{\"name\": \"\xFF\", \"Sondrel\"}"),
             std::string ("[1, 2]"),
             std::string (200, '[') + std::string (200, ']'),
         })
    {
        const auto record = KorPreset::fromFileText (text);

        EXPECT_TRUE (record->corrupt) << text;
        EXPECT_EQ (record->name, "$corrupt$") << text;
    }

    // What could be read is kept in a corrupt record: the id and the parameters survive, and only
    // the name is replaced.
    const auto withoutDate = KorPreset::fromFileText (withMembers (R"(, "author": "Ann", "dateCreated": 1700000000)"));
    EXPECT_EQ (withoutDate->id, "abc");
    EXPECT_EQ (withoutDate->parameters.at ("a"), 0.25f);
}

TEST (PresetFileFormat, StateReaderIsLooserAboutNumbersAndStricterAboutKeys)
{
    // Starts from a written record because this reader needs keys that the file reader can do
    // without.
    auto state = nlohmann::ordered_json::parse (KorPreset ("S").toJson().dump());
    // Both values would make a file corrupt. Here true becomes 1.0 and 1.5e9 becomes the whole
    // number of seconds.
    state["parameters"]["flag"] = true;
    state["dateCreated"] = 1.5e9;

    const auto read = KorPreset::fromJson (state);
    ASSERT_FALSE (read.corrupt);
    EXPECT_EQ (read.parameters.at ("flag"), 1.0f);
    EXPECT_EQ (toSecondsSinceEpoch (read.dateCreated), 1'500'000'000);

    for (const auto& spoil :
         std::initializer_list<std::function<void (nlohmann::ordered_json&)>> {
             [] (auto& j) { j.erase ("author"); },
             [] (auto& j) { j["dateCreated"] = -1; },
             [] (auto& j) { j["tags"] = "bass"; },
             [] (auto& j) { j["parameters"] = 3; },
             [] (auto& j) { j = nlohmann::ordered_json::array(); },
         })
    {
        // Each change is made to a fresh copy, so one case cannot hide the result of the next.
        // Removing "author" is enough to fail here, while a file may lack it.
        auto copy = state;
        spoil (copy);
        const auto spoilt = KorPreset::fromJson (copy);
        EXPECT_TRUE (spoilt.corrupt) << copy.dump();
        EXPECT_EQ (spoilt.name, "$corrupt$");
    }
}

TEST (PresetFileFormat, AcceptanceTestLooksOnlyAtTheText)
{
    // The name may stand anywhere in the text, even in the description, but its case counts and
    // the first character must be the brace: one leading space is enough to refuse the text.
    EXPECT_TRUE (KorPreset::isPresetText (R"({"name": "x", "description": "for Sondrel"})"));
    EXPECT_FALSE (KorPreset::isPresetText ("{}"));
    EXPECT_FALSE (KorPreset::isPresetText (R"( {"name": "Sondrel"})"));
    EXPECT_FALSE (KorPreset::isPresetText (R"({"name": "sondrel"})"));
    EXPECT_FALSE (KorPreset::isPresetText (""));
}

TEST (PresetParameters, RecordsThatShareTheirParameterIdsStillChangeApart)
{
    const auto textWith = [] (const std::string& parameters)
    {
        return R"({"id": "i", "name": "n", "softwareId": "Sondrel", "softwareVersion": "v", "parameters": {)"
               + parameters + R"(}, "dateCreated": 1, "dateModified": 2})";
    };

    // Files read one after the other with the same IDs share them; each keeps its own values.
    const auto first = KorPreset::fromFileText (textWith (R"("a": 0.25, "b": 0.5, "c": 0.75)"));
    const auto second = KorPreset::fromFileText (textWith (R"("a": 1, "b": 0, "c": 0.5)"));
    EXPECT_EQ (first->parameters, (PresetParameters { { "a", 0.25f }, { "b", 0.5f }, { "c", 0.75f } }));
    // Listed in another order than in the text, as equality goes by ID and value and not by
    // position.
    EXPECT_EQ (second->parameters, (PresetParameters { { "c", 0.5f }, { "b", 0.0f }, { "a", 1.0f } }));

    // Same count, other IDs, another order or a repeated ID right after them: each read as it stands.
    for (const auto& [parameters, expected] : std::initializer_list<std::pair<std::string, PresetParameters>> {
             { R"("a": 0.1, "x": 0.2, "c": 0.3)", { { "a", 0.1f }, { "x", 0.2f }, { "c", 0.3f } } },
             { R"("c": 0.1, "b": 0.2, "a": 0.3)", { { "c", 0.1f }, { "b", 0.2f }, { "a", 0.3f } } },
             { R"("a": 0.1, "a": 0.2, "b": 0.3)", { { "a", 0.1f }, { "b", 0.3f } } },
             { R"("a": 0.1, "b": 0.2)", { { "a", 0.1f }, { "b", 0.2f } } },
         })
    {
        // Read again before each case so that the case directly follows a file with the IDs a, b
        // and c. Without it a case would be compared with the IDs of the case before. The third
        // case has three members but two parameters, because the second "a" is dropped.
        KorPreset::fromFileText (textWith (R"("a": 0, "b": 0, "c": 0)"));
        const auto read = KorPreset::fromFileText (textWith (parameters));
        ASSERT_FALSE (read->corrupt) << parameters;
        EXPECT_EQ (read->parameters, expected) << parameters;
    }

    // A copy changed, and given a new ID, leaves the record it was copied from as it was.
    auto copy = *second;
    // The first change alters a value under a known ID, the second adds an ID. Neither may reach
    // the records that were read with the same IDs.
    copy.parameters["a"] = 0.125f;
    copy.parameters["d"] = 0.375f;
    EXPECT_EQ (copy.parameters, (PresetParameters { { "a", 0.125f }, { "b", 0.0f }, { "c", 0.5f }, { "d", 0.375f } }));
    EXPECT_EQ (second->parameters, (PresetParameters { { "a", 1.0f }, { "b", 0.0f }, { "c", 0.5f } }));
    EXPECT_EQ (first->getParameterValue ("d", -1.0f), -1.0f);

    auto moved = std::move (copy.parameters);
    EXPECT_EQ (moved.size(), 4u);
    // A moved-from set must be empty in every respect: if it kept its IDs without their values, a
    // lookup could find an entry with nothing behind it.
    EXPECT_TRUE (copy.parameters.empty());
    EXPECT_EQ (copy.parameters.find ("a"), copy.parameters.end());
}
