#pragma once

#include <nlohmann/json.hpp>

/** The two compiled-in Init texts, made from the parameter set's initial values. They differ only in the last digit
    of their id: "init" ends in "a", and the default record, which stands in for every unknown id, in "b". */
struct BuiltInPresets
{
    /** The texts as JSON values, built in order: parsing 1,931 keys into an insertion-ordered object would
        search it once per key. */
    static nlohmann::ordered_json initJson();
    static nlohmann::ordered_json defaultJson();
};
