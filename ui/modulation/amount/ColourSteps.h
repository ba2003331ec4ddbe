#pragma once

#include <juce_graphics/juce_graphics.h>

/** The look's darker and lighter shades: exact fractions of each of red, green and blue, the result
    truncated to a whole step, alpha kept. */
namespace ColourSteps
{
/** Each of red, green and blue times num / den. */
inline juce::Colour darkened (juce::Colour c, int num, int den) noexcept
{
    const auto scale = [=] (juce::uint8 v) { return (juce::uint8) (v * num / den); };
    return juce::Colour (scale (c.getRed()), scale (c.getGreen()), scale (c.getBlue()), c.getAlpha());
}

/** Each of red, green and blue moved towards white: 255 - (255 - v) x num / den. */
inline juce::Colour lightened (juce::Colour c, int num, int den) noexcept
{
    // The truncated result is 255 less the subtracted share rounded up.
    const auto lift = [=] (juce::uint8 v) { return (juce::uint8) (255 - ((255 - v) * num + den - 1) / den); };
    return juce::Colour (lift (c.getRed()), lift (c.getGreen()), lift (c.getBlue()), c.getAlpha());
}
} // namespace ColourSteps
