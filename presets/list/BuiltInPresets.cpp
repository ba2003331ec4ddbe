/*
 * Builds the two built-in presets as ordered JSON, filling the parameters from the table of
 * initial values. Both public functions go through one helper, so a change there reaches both
 * texts.
 */
#include "presets/list/BuiltInPresets.h"

#include "core/params/InitPresetValues.h"

#include <nlohmann/json.hpp>

#include <string>

namespace
{
nlohmann::ordered_json initJsonWithId (const char* id)
{
    nlohmann::ordered_json text;
    text["name"] = "Init";
    text["id"] = id;
    text["author"] = "Korvane Music";
    text["description"] = "This preset has all parameters reset to their initial values. This is a good place to "
                          "start your sound design journey. This preset cannot be edited.";
    text["softwareId"] = "Sondrel";
    text["softwareVersion"] = "0.6.0";
    text["dateCreated"] = 1703291174;
    text["dateModified"] = 1703295530;
    text["tags"] = nlohmann::ordered_json::array();
    text["parameters"] = nlohmann::ordered_json::object();

    // The values are in byte order already and unique: appended directly, without a keyed search each.
    auto& parameters = text["parameters"].get_ref<nlohmann::ordered_json::object_t&>();
    parameters.reserve (initPresetValues.size());

    // emplace_back does not look for an existing key, so an id listed twice in the table would
    // appear twice in the object.
    for (const auto& [parameterId, value] : initPresetValues)
        parameters.emplace_back (parameterId, static_cast<double> (value));

    // Added only once the parameters are complete: a new key can make the ordered object move its
    // elements, after which the `parameters` reference must not be used.
    text["metadata"] = nlohmann::ordered_json::object();

    for (int knob = 0; knob < 8; ++knob)
        text["metadata"]["knobName" + std::to_string (knob)] = "Meta Knob";

    return text;
}

constexpr const char* initId = "c9c26632967a48adb1f78dc3c733461a";
constexpr const char* defaultId = "c9c26632967a48adb1f78dc3c733461b";
} // namespace

nlohmann::ordered_json BuiltInPresets::initJson()
{
    return initJsonWithId (initId);
}

nlohmann::ordered_json BuiltInPresets::defaultJson()
{
    return initJsonWithId (defaultId);
}
