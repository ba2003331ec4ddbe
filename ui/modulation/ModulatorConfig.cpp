/*
 * Gives a modulator kind its names, number and fitted icon, and builds the amount button for one
 * destination of a slot.
 */
#include "ui/modulation/ModulatorConfig.h"

namespace Modulator
{
Config::Config (juce::String kindName, juce::String kindShortName, int number)
    : name (std::move (kindName)), shortName (std::move (kindShortName)), typeNumber (number)
{
}

std::vector<juce::Path> Config::createIconPaths (juce::Rectangle<float> area)
{
    auto path = icon();
    // A kind without an icon yields an empty list, not a list with an empty path.
    if (path.isEmpty())
        return {};
    path.applyTransform (path.getTransformToScaleToFit (area, true, juce::Justification::centred));
    return { path };
}

} // namespace Modulator

namespace Modulator
{
std::unique_ptr<ModulationButton>
SlotData::amountButton (const juce::String& name, const std::array<KorParam*, ModulationButton::numSlots>& amounts,
                        bool offerOwnSlot) const
{
    ModulationButton::PowerSwitches powers {};
    ModulationButton::LiveValues live {};
    for (size_t s = 0; s < powers.size(); ++s)
    {
        powers[s] = params.modSlot[s].power;
        live[s] = &params.modulationLive[s].output;
    }
    // For slot 2, "PITCH" becomes "PITCH3". The slot passed here is the one left out of the offer;
    // -1 leaves none out.
    return ModulationButton::mono (name + juce::String (slot + 1), amounts, powers, params.colours,
                                   params.modulationSlotNames, offerOwnSlot ? -1 : slot, live);
}
} // namespace Modulator
