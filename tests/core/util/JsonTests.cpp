/*
 * Checks reading JSON under limits on depth and size, fetching typed members from the result, and
 * dumping values back to text. Refusal is reported through an empty optional or a null pointer,
 * which the tests compare directly. Numeric reads have two modes: without bounds an
 * unrepresentable value is refused, with bounds it is clamped.
 */
#include "core/util/BoundedJson.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

TEST (BoundedJson, ParsesOurOwnTextsIncludingTheTrailingNul)
{
    const std::string state = "{\n    \"name\": \"Init\",\n    \"parameters\": { \"F1  Cutoff\": 0.5 }\n}\n";
    // The text ends at the first NUL, so the padding behind it must not count as trailing garbage.
    const auto parsed = parseBoundedJson (state + '\0' + "padding a host added");
    ASSERT_TRUE (parsed.has_value());
    EXPECT_EQ ((*parsed)["parameters"]["F1  Cutoff"], 0.5);
    EXPECT_EQ (parsed->begin().key(), "name") << "objects keep their order";
}

TEST (BoundedJson, RefusesBadTooDeepAndTooLongTexts)
{
    const auto nested = [] (int depth)
    { return std::string (size_t (depth), '[') + std::string (size_t (depth), ']'); };

    // The default limit is inclusive: 64 open brackets pass and 65 fail.
    EXPECT_TRUE (parseBoundedJson (nested (64)).has_value());
    EXPECT_FALSE (parseBoundedJson (nested (65)).has_value());
    EXPECT_FALSE (parseBoundedJson (nested (1000000)).has_value()) << "would exhaust the stack of a recursive reader";
    EXPECT_TRUE (parseBoundedJson ("[\"[[[[\"]", { .maxDepth = 1 }).has_value()) << "brackets in strings do not nest";
    // The JSON text is ["\"[["]: if the escaped quote ended the string, the two brackets after it
    // would count as nesting and exceed the depth of 1.
    EXPECT_TRUE (parseBoundedJson ("[\"\\\"[[\"]", { .maxDepth = 1 }).has_value())
        << "escaped quotes stay in the string";

    // The text is 7 bytes long, so a limit of 6 refuses it and a limit of 7 just admits it.
    EXPECT_FALSE (parseBoundedJson ("[1,2,3]", { .maxBytes = 6 }).has_value());
    EXPECT_TRUE (parseBoundedJson ("[1,2,3]", { .maxBytes = 7 }).has_value());

    // Two of these start with a complete value and still fail, because more text follows without a
    // NUL in between.
    for (const auto* bad : { "", "\0", "{", "{\"a\":}", "[1,]", "{} {}", "nul", "{\"a\": 1} x" })
        EXPECT_FALSE (parseBoundedJson (bad).has_value()) << bad;
}

TEST (BoundedJson, TypedReadsRefuseWrongTypesAndNonFiniteNumbers)
{
    const auto object = json::parse (R"({ "int": 14, "neg": -7, "float": 2.9, "huge": 1e300, "big": 9000000000,
                                          "yes": true, "text": "x", "list": [1], "object": { "a": 1 } })");

    EXPECT_EQ (readJsonInteger (object, "int"), 14);
    EXPECT_EQ (readJsonInteger (object, "neg"), -7);
    // Fractions are cut off, not rounded: 2.9 gives 2.
    EXPECT_EQ (readJsonInteger (object, "float"), 2);
    EXPECT_EQ (readJsonInteger (object, "yes"), 1);
    EXPECT_EQ (readJsonInteger (object, "huge"), std::nullopt);
    EXPECT_EQ (readJsonInteger (object, "big"), std::nullopt);
    EXPECT_EQ (readJsonInteger (object, "text"), std::nullopt);
    EXPECT_EQ (readJsonInteger (object, "missing"), std::nullopt);
    EXPECT_EQ (readJsonInteger (json::array ({ 1 }), "int"), std::nullopt);

    // With bounds, -7 becomes 0, 9000000000 becomes 127 and 1e300 becomes 2. The limits therefore
    // have to be applied before converting to an integer, since 1e300 fits no integer type.
    EXPECT_EQ (readJsonInteger (object, "neg", 0, 127), 0);
    EXPECT_EQ (readJsonInteger (object, "big", 0, 127), 127);
    EXPECT_EQ (readJsonInteger (object, "huge", 0, 2), 2);
    EXPECT_EQ (readJsonNumber (object, "float", 0.0, 1.0), 1.0);
    EXPECT_EQ (readJsonNumber (object, "int"), 14.0);
    EXPECT_EQ (readJsonNumber (object, "text"), std::nullopt);

    json nonFinite;
    nonFinite["nan"] = std::numeric_limits<double>::quiet_NaN();
    nonFinite["inf"] = std::numeric_limits<double>::infinity();
    EXPECT_EQ (readJsonNumber (nonFinite, "nan"), std::nullopt);
    // Bounds do not rescue infinity: it is refused, not clamped to 1.0.
    EXPECT_EQ (readJsonNumber (nonFinite, "inf", 0.0, 1.0), std::nullopt);
    EXPECT_EQ (readJsonInteger (nonFinite, "inf"), std::nullopt);

    EXPECT_EQ (readJsonBool (object, "yes"), true);
    // The conversion goes one way: true reads as the integer 1, but 14 does not read as a bool.
    EXPECT_EQ (readJsonBool (object, "int"), std::nullopt);
    EXPECT_EQ (readJsonString (object, "text"), "x");
    EXPECT_EQ (readJsonString (object, "int"), std::nullopt);
    EXPECT_NE (readJsonObject (object, "object"), nullptr);
    EXPECT_EQ (readJsonObject (object, "list"), nullptr);
}

TEST (BoundedJson, DumpingInvalidUtf8NeverThrows)
{
    json value;
    // The bytes ff and fe cannot occur in valid UTF-8, and the library's dump throws on such input
    // by default. The output must also parse again.
    value["name"] = std::string ("bad \xff\xfe text");
    std::string text;
    EXPECT_NO_THROW (text = dumpJson (value, 4));
    EXPECT_NE (text.find ("bad "), std::string::npos);
    EXPECT_TRUE (parseBoundedJson (text).has_value());
}
