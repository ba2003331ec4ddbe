/*
 * Turns the order parameter's value into a table row that says which slot each tab shows, and
 * swaps two tabs by writing another order.
 */
#include "ui/editor/FilterOrderMap.h"

#include <algorithm>
#include <cmath>

int FilterOrderMap::order() const noexcept
{
    const auto rounded = std::floor (filterOrder->plain() + 0.5);
    return std::isfinite (rounded) ? std::clamp (static_cast<int> (rounded), 0, numOrders - 1) : 0;
}

int FilterOrderMap::slotAt (int position) const noexcept
{
    return table[(size_t) order()][(size_t) std::clamp (position, 0, numPositions - 1)];
}

int FilterOrderMap::swappedOrder (int order, int a, int b) noexcept
{
    if (order < 0 || order >= numOrders || a == b || a < 0 || b < 0 || a >= numPositions || b >= numPositions)
        return -1;

    // Order 1 is { 0, 2, 1 }; exchanging positions 0 and 1 gives { 2, 0, 1 }, which is order 4.
    // The table holds all six permutations, so the search succeeds.
    auto row = table[(size_t) order];
    std::swap (row[(size_t) a], row[(size_t) b]);
    const auto found = std::find (table.begin(), table.end(), row);
    return static_cast<int> (found - table.begin());
}

void FilterOrderMap::swapTabs (int a, int b) const
{
    const auto next = swappedOrder (order(), a, b);
    if (next >= 0)
        filterOrder->setPlainValueAsGesture (static_cast<float> (next));
}
