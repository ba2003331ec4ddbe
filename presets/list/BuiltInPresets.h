#pragma once

#include <string>

/** The two compiled-in Init texts. They differ only in the last digit of their id: "init" ends in "a", and the
    default record, which stands in for every unknown id, in "b". */
struct BuiltInPresets
{
    static std::string initText();
    static std::string defaultText();
};
