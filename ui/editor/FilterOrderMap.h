#pragma once

#include "core/params/KorParam.h"

#include <array>

/** Which filter slot each of the three tab positions shows under the current " Filter Order". */
struct FilterOrderMap
{
    static constexpr int numOrders = 6;
    static constexpr int numPositions = 3;

    using Row = std::array<int, numPositions>;

    /** Row r: the slots at positions 0, 1 and 2 under order r. */
    static constexpr std::array<Row, numOrders> table {
        { { 0, 1, 2 }, { 0, 2, 1 }, { 1, 0, 2 }, { 1, 2, 0 }, { 2, 0, 1 }, { 2, 1, 0 } }
    };

    /** What the routing menu shows for each order. */
    static constexpr std::array<const char*, numOrders> orderNames { "123", "132", "213", "231", "312", "321" };

    /** The current order, 0 to 5. */
    int order() const noexcept;

    /** The slot shown at a tab position (0 to 2) under the current order. */
    int slotAt (int position) const noexcept;

    /** Exchanges the filters at two tab positions by choosing the order whose row has them exchanged; one gesture.
        A position paired with itself, or one outside 0 to 2, changes nothing. */
    void swapTabs (int a, int b) const;

    /** The order whose row is `order`'s row with positions a and b exchanged, or -1. */
    static int swappedOrder (int order, int a, int b) noexcept;

    KorParam* filterOrder = nullptr;
};
