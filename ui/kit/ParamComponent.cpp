#include "ui/kit/ParamComponent.h"

#include <cmath>

float clampToRange (const KorParam& param, float plainValue) noexcept
{
    const auto& range = param.getRange();
    return plainValue > range.startFloat ? std::min (plainValue, range.endFloat) : range.startFloat;
}

int readIndex (const KorParam& param) noexcept
{
    const auto& range = param.getRange();
    const auto lowest = std::ceil (lowestOf (range));
    const auto highest = std::floor (highestOf (range));
    const auto rounded = std::floor (param.plain() + 0.5);

    if (! (rounded >= lowest)) // below, or not a number
        return (int) lowest;
    return (int) std::min (rounded, highest);
}

namespace
{
void pollWhileVisible (juce::Component& component, juce::Timer& timer, int rate)
{
    if (component.isVisible() && rate > 0)
        timer.startTimer (1000 / rate);
    else
        timer.stopTimer();
}
} // namespace

ParamComponent::ParamComponent() = default;

void ParamComponent::visibilityChanged()
{
    pollWhileVisible (*this, *this, refreshRate);
}

void ParamComponent::timerCallback()
{
    if (update (false))
        repaint();
}

TimerComponent::TimerComponent() = default;

void TimerComponent::visibilityChanged()
{
    pollWhileVisible (*this, *this, refreshRate);
}
