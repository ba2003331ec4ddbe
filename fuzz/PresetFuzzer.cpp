// A preset file's text: whatever it holds gives a record, and a readable record survives being written
// and read again unchanged (but for the order of its tags, which is none).

#include "fuzz/FuzzSupport.h"
#include "presets/record/KorPreset.h"

#include <algorithm>

namespace
{
/** The tags are a set, written in no particular order. */
nlohmann::ordered_json withSortedTags (nlohmann::ordered_json json)
{
    auto& tags = json["tags"];
    std::sort (tags.begin(), tags.end());
    return json;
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
        fuzz::require (! again->corrupt, "a written record reads back");
        fuzz::require (withSortedTags (again->toJson()) == withSortedTags (written),
                       "a written record reads back unchanged");
    }

    return 0;
}
