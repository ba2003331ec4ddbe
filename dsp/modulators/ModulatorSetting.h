#pragma once

#include "core/params/KorParam.h"

/** A modulator reads each of its settings as the plain value of its parameter, at every sample. */
using Setting = const KorParam*;

inline double valueOf (Setting setting) noexcept
{
    return setting->plain();
}
