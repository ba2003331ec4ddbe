#include "presets/list/BuiltInPresets.h"

#include <nlohmann/json.hpp>

namespace
{
std::string initTextWithId (const char* id)
{
    // Every parameter that the text leaves out starts at its initial value when the record is applied.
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
    text["metadata"] = nlohmann::ordered_json::object();

    for (int knob = 0; knob < 8; ++knob)
        text["metadata"]["knobName" + std::to_string (knob)] = "Meta Knob";

    return text.dump (4);
}
} // namespace

std::string BuiltInPresets::initText()
{
    return initTextWithId ("c9c26632967a48adb1f78dc3c733461a");
}

std::string BuiltInPresets::defaultText()
{
    return initTextWithId ("c9c26632967a48adb1f78dc3c733461b");
}
