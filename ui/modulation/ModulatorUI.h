#pragma once

#include "ui/kit/KorSkinElement.h"
#include "ui/kit/ModSlotSkin.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace Modulator
{
/** The base of every modulator panel: a component that knows the modulation slot (0 to 7) it edits
    and finds the row's slot skin among its parents. Panels keep no state of their own: everything
    they show lives in parameters and live values, so a rebuilt panel shows what the old one did.

    A form hides a child by giving it empty bounds. So that hidden children, and every child of a
    panel that has no room (its slot is off), stop polling, such children are also made invisible
    after every layout. */
class UI : public juce::Component, public KorSkinElement<ModSlotSkin>
{
public:
    explicit UI (int slot)
        : KorSkinElement<ModSlotSkin> (static_cast<juce::Component&> (*this)), slotIndex (slot), polling (*this)
    {
    }

    int getSlotIndex() const noexcept { return slotIndex; }

    /** Shows exactly the children that have room, while the panel itself has room. */
    void updateChildPolling()
    {
        const auto shown = isVisible() && ! getBounds().isEmpty();
        for (auto* child : getChildren())
            child->setVisible (shown && ! child->getBounds().isEmpty());
    }

    void childBoundsChanged (juce::Component*) override { updateChildPolling(); }

protected:
    const int slotIndex;

private:
    struct PollingGuard : juce::ComponentListener
    {
        explicit PollingGuard (UI& panel) : owner (panel) { owner.addComponentListener (this); }
        ~PollingGuard() override { owner.removeComponentListener (this); }
        void componentMovedOrResized (juce::Component&, bool, bool) override { owner.updateChildPolling(); }
        void componentVisibilityChanged (juce::Component&) override { owner.updateChildPolling(); }
        UI& owner;
    };
    PollingGuard polling;
};
} // namespace Modulator
