#pragma once

#include "ui/kit/KorSkinElement.h"
#include "ui/kit/ModSlotSkin.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace Modulator
{
/** The base of every modulator panel: a component that knows the modulation slot (0 to 7) it edits
    and finds the row's slot skin among its parents. Panels keep no state of their own: everything
    they show lives in parameters and live values, so a rebuilt panel shows what the old one did. */
class UI : public juce::Component, public KorSkinElement<ModSlotSkin>
{
public:
    explicit UI (int slot) : KorSkinElement<ModSlotSkin> (static_cast<juce::Component&> (*this)), slotIndex (slot) {}

    int getSlotIndex() const noexcept { return slotIndex; }

protected:
    const int slotIndex;
};
} // namespace Modulator
