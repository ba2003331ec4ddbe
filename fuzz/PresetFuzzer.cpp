// A preset file's text: whatever it holds gives a record, and a readable record survives being written
// and read again unchanged (but for the order of its tags and metadata, which have none).

#include "fuzz/FuzzSupport.h"
#include "presets/record/KorPreset.h"

#include <algorithm>
#include <cstdio>

namespace
{
/** The record's content whatever the order: the tags are a set and the metadata a map, written in no order. */
nlohmann::json contentOf (const nlohmann::ordered_json& json)
{
    auto content = nlohmann::json::parse (json.dump());
    auto& tags = content["tags"];
    std::sort (tags.begin(), tags.end());
    return content;
}
} // namespace

extern "C" int LLVMFuzzerInitialize (int*, char***)
{
    fuzz::startUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t* data, std::size_t size)
{
    const auto preset = KorPreset::fromFileText (fuzz::asText (data, size));
    fuzz::require (preset != nullptr, "a record for every text");

    if (! preset->corrupt)
    {
        const auto written = preset->toJson();
        const auto again = KorPreset::fromFileText (written.dump (4));
        if (again->corrupt)
            std::fprintf (stderr, "written:\n%s\n", written.dump (4).c_str());
        fuzz::require (! again->corrupt, "a written record reads back");
        const auto readBack = again->toJson();
        if (contentOf (readBack) != contentOf (written))
            std::fprintf (stderr, "written:\n%s\nread back:\n%s\n", written.dump (4).c_str(),
                          readBack.dump (4).c_str());
        fuzz::require (contentOf (readBack) == contentOf (written), "a written record reads back unchanged");
    }

    return 0;
}
