#pragma once

#include <array>

/** How the three filter slots are wired: five routings, each in six orders.

    With u, v, w the first, second and third slot of the order:

    | routing | shape         | u reads | v reads | w reads | heard   |
    |---------|---------------|---------|---------|---------|---------|
    | 0       | u > v > w     | input   | u       | v       | w       |
    | 1       | u, v, w       | input   | input   | input   | u, v, w |
    | 2       | u > (v, w)    | input   | u       | u       | v, w    |
    | 3       | (u, v) > w    | input   | input   | u + v   | w       |
    | 4       | (u > v), w    | input   | u       | input   | v, w    |
*/
namespace FilterRouting
{
enum class Routing
{
    serial = 0,
    parallel = 1,
    serialIntoParallel = 2,
    parallelIntoSerial = 3,
    serialBesideSingle = 4
};

/** Any value other than 1 to 4 is wired as serial. */
constexpr Routing routingFromIndex (int index) noexcept
{
    return (index >= 1 && index <= 4) ? (Routing) index : Routing::serial;
}

/** The slot indices u, v, w of each order. */
constexpr std::array<std::array<int, 3>, 6> orders {
    { { 0, 1, 2 }, { 0, 2, 1 }, { 1, 0, 2 }, { 1, 2, 0 }, { 2, 0, 1 }, { 2, 1, 0 } }
};

constexpr std::array<int, 3> slotsOfOrder (int order) noexcept
{
    return orders[(size_t) ((order >= 0 && order < 6) ? order : 0)];
}

/** What a slot reads: the voice's input, nothing, or the output of the slot at a position of the order. */
enum class Source
{
    input,
    silence,
    first,
    second
};

struct Position
{
    Source a, b;
    bool heard;
};

/** The wiring of the positions u, v, w of the order. */
constexpr std::array<Position, 3> wiring (Routing routing) noexcept
{
    using S = Source;
    switch (routing)
    {
        case Routing::parallel:
            return {
                { { S::input, S::silence, true }, { S::input, S::silence, true }, { S::input, S::silence, true } }
            };
        case Routing::serialIntoParallel:
            return {
                { { S::input, S::silence, false }, { S::first, S::silence, true }, { S::first, S::silence, true } }
            };
        case Routing::parallelIntoSerial:
            return {
                { { S::input, S::silence, false }, { S::input, S::silence, false }, { S::first, S::second, true } }
            };
        case Routing::serialBesideSingle:
            return {
                { { S::input, S::silence, false }, { S::first, S::silence, true }, { S::input, S::silence, true } }
            };
        case Routing::serial:
        default:
            return {
                { { S::input, S::silence, false }, { S::first, S::silence, false }, { S::second, S::silence, true } }
            };
    }
}

/** Whether a switched-off slot at positions u, v, w hands its input on. In series every slot passes; in the
    parallel shapes a switched-off branch passes only while no other path to the output is processing. */
constexpr std::array<bool, 3> passFlags (Routing routing, std::array<bool, 3> off) noexcept
{
    const auto [u, v, w] = off;
    switch (routing)
    {
        case Routing::parallel: return { u && v && w, false, false };
        case Routing::serialIntoParallel: return { true, v && w, false };
        case Routing::parallelIntoSerial: return { false, u && v, true };
        case Routing::serialBesideSingle:
        {
            const auto serialPasses = ! (u && v && ! w);
            return { serialPasses, serialPasses, false };
        }
        case Routing::serial:
        default: return { true, true, true };
    }
}
} // namespace FilterRouting
