#pragma once

/** An icon: a path in `juce::Path::loadPathFromData` form, drawn within x 0 to 36 and y 0 to 22. */
struct FilterIcon
{
    const unsigned char* data = nullptr;
    int size = 0;
};

/** The icon of a filter type number 0 to 63; numbers without an algorithm repeat a neighbour's icon. */
FilterIcon filterIconForType (int typeId) noexcept;
