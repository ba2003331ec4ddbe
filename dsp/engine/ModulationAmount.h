#pragma once

/** The response of a modulation amount: inside +-0.25 it follows 16 a^3, which meets the straight line
    at the edges, so that small amounts can be set finely. The cross-modulation matrix uses its amounts
    as they are.
*/
constexpr double modulationAmountCurve (double amount) noexcept
{
    return (amount > -0.25 && amount < 0.25) ? 16.0 * amount * amount * amount : amount;
}
