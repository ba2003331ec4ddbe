#pragma once

#include "core/params/KorParam.h"

#include <algorithm>
#include <cmath>
#include <limits>

/** A modulator reads each of its settings as the plain value of its parameter, at every sample. */
using Setting = const KorParam*;

inline double valueOf (Setting setting) noexcept
{
    return setting->plain();
}

/** A setting's value rounded to the nearest whole number and limited to [lowest, highest], worked out again only
    when the value differs from the last one. */
class SettingChoice
{
public:
    int of (double value, int lowest, int highest) noexcept
    {
        if (! (value == lastValue))
        {
            lastValue = value;
            choice = std::clamp ((int) std::lround (value), lowest, highest);
        }
        return choice;
    }

private:
    double lastValue = std::numeric_limits<double>::quiet_NaN();
    int choice = 0;
};
