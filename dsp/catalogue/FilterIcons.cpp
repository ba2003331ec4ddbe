/*
 * Answers a type number with the empty icon: null data and size 0.
 */
#include "dsp/catalogue/FilterIcons.h"

FilterIcon filterIconForType (int) noexcept
{
    return {};
}
