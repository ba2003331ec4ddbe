#pragma once

/** The response of a modulation amount: inside +-0.25 it follows 16 a^3, which meets the straight line
    at the edges, so that small amounts can be set finely. The cross-modulation matrix uses its amounts
    as they are.
*/
constexpr double modulationAmountCurve (double amount) noexcept
{
    return (amount > -0.25 && amount < 0.25) ? 16.0 * amount * amount * amount : amount;
}

/** How the right channel of a stereo destination reads its modulation amount. */
enum class StereoMode
{
    mono = 0,      ///< the right channel uses the left amount
    linked = 1,    ///< the right channel uses the left amount, negated
    unlinked = 2   ///< the right channel uses its own amount
};

/** The stereo mode that a stereo-mode parameter's plain value (0, 1 or 2) selects; anything else is mono. */
constexpr StereoMode stereoModeFromPlain (double plain) noexcept
{
    const auto mode = (int) plain;
    return mode == 1 ? StereoMode::linked : (mode == 2 ? StereoMode::unlinked : StereoMode::mono);
}
