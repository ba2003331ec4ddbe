#pragma once

#include <string>

/** One preference: the member of the preferences object that holds it, and the value used while it cannot be read.
    T is int, bool, std::string or a JSON value. */
template <typename T>
struct PreferenceSetting
{
    std::string key;
    T defaultValue;
};
