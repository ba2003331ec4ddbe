#pragma once

#include "core/params/ModulationSlotColours.h"
#include "core/util/ParamUpdater.h"
#include "ui/kit/KorSkinElement.h"
#include "ui/kit/ModSlotSkin.h"
#include "ui/modulation/amount/ModulationSources.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>
#include <optional>
#include <vector>

/** The strip beside a modulatable control: one thin bar per modulation slot in the slot's colour, whose
    length and direction show how much and which way that slot drives the destination, or a dim
    three-stroke icon while no slot does. A click opens the modulation popup with one amount slider per
    powered slot. The stereo form's amounts are left/right pairs with a stereo mode per slot; the mono
    form has one amount per slot and never shows its own slot, since a slot does not modulate itself. */
class ModulationButton : public juce::Component, public KorSkinElement<ModSlotSkin>, public juce::TooltipClient
{
public:
    static constexpr int numSlots = ModulationSources::numSlots;

    /** What a source that no parameter backs reads. */
    static const std::atomic<double> unconnected;

    /** What the button knows of one slot, as last read from its parameters. Unconnected sources read 0. */
    struct SlotState
    {
        const std::atomic<double>* amountLeftSource = &unconnected;
        const std::atomic<double>* amountRightSource = &unconnected;
        const std::atomic<double>* powerSource = &unconnected;
        const std::atomic<double>* stereoModeSource = &unconnected;
        float amountLeft = 0.0f, amountRight = 0.0f;
        bool active = false;
        int mode = 0;
        juce::ColourGradient strongGradient, faintGradient, plainGradient;
        juce::Rectangle<float> slotTrack, valueBar;
    };

    /** The stereo form, for the filter and output destinations. `sources.amounts` holds left/right pairs. */
    static std::unique_ptr<ModulationButton> stereo (const juce::String& name, ModulationSources sources,
                                                     ModulationSlotColours& colours,
                                                     const std::array<juce::String, numSlots>& slotNames);

    /** The mono form, for destinations inside the modulation system; `amounts[s]` is slot s's amount,
        and `ownSlot` is never shown. */
    static std::unique_ptr<ModulationButton> mono (const juce::String& name,
                                                   const std::array<KorParam*, numSlots>& amounts,
                                                   std::optional<std::array<KorParam*, numSlots>> power,
                                                   ModulationSlotColours& colours,
                                                   const std::array<juce::String, numSlots>& slotNames, int ownSlot,
                                                   const std::array<const std::atomic<float>*, numSlots>& liveValues);

    using AmountPairs = std::array<std::array<KorParam*, 2>, numSlots>;
    using PowerSwitches = std::array<KorParam*, numSlots>;
    using LiveValues = std::array<const std::atomic<float>*, numSlots>;

    /** The stereo form with the arguments of the filter panel: the first `slotCount` slots are
        connected; `power` null counts every slot as powered; the int is not used by this form. */
    ModulationButton (const juce::String& name, const AmountPairs& amounts, int slotCount, const PowerSwitches* power,
                      ModulationSlotColours& colours, const std::array<juce::String, numSlots>& slotNames, int,
                      const std::array<KorParamStereoMod*, numSlots>& stereoModes, const LiveValues& liveValues,
                      KorParam* midSide);

    /** The mono form: `amounts[s]` is slot s's amount; `ownSlot` is never shown. */
    ModulationButton (const juce::String& name, const std::array<KorParam*, numSlots>& amounts, int slotCount,
                      const PowerSwitches* power, ModulationSlotColours& colours,
                      const std::array<juce::String, numSlots>& slotNames, int ownSlot, const LiveValues& liveValues);

    ModulationButton (const juce::String& name, ModulationSources sources, ModulationSlotColours& colours,
                      const std::array<juce::String, numSlots>& slotNames, bool isMono, int ownSlot);
    ~ModulationButton() override;

    void mouseDown (const juce::MouseEvent&) override;
    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    void resized() override;
    void visibilityChanged() override;
    void parentHierarchyChanged() override;
    juce::String getTooltip() override { return "Modulation"; }

    /** Renames the destination, which the popup takes as its name and title: a type slider's caption
        follows the slot's filter type. */
    void setDestinationName (const juce::String& newName);
    const juce::String& getDestinationName() const noexcept { return name; }

    /** Re-reads every slot and lays the bars out again; the updater runs it when a watched value moves. */
    void updateSlots();

    const SlotState& slotState (int slot) const noexcept { return slots[(size_t) slot]; }
    bool isAnyPowered() const noexcept { return anyPowered; }
    /** False while the button is hidden or has no room: then it does not poll its parameters. */
    bool isWatching() const noexcept { return updater != nullptr; }
    int getOwnSlot() const noexcept { return ownSlot; }
    bool isMono() const noexcept { return monoForm; }
    const juce::Path& getIcon() const noexcept { return icon; }

    /** Set by the mouse and by the modulation highlighter. */
    bool highlighted = false;

    // Set by the owner after construction or in its resized().
    std::optional<juce::Point<int>> popupPosition; ///< a fixed anchor in button coordinates
    juce::Point<int> popupOffset;                  ///< added to the anchor
    int popupPlacement = 1;                        ///< 0..4, see `popupOrigin`
    std::optional<juce::Colour> customColour;      ///< replaces the idle icon's colour
    bool rightAligned = false;                     ///< bars and icon at the right edge
    bool drawBackground = true;
    int barHeight = 12;

    /** Where a popup of size pw x ph opens, in button coordinates. */
    juce::Point<int> popupOrigin (int pw, int ph) const;

protected:
    void skinAvailable() override;

private:
    void layOut();
    /** Watches the parameters while the button has room and is shown, and re-reads them when it is shown
        again: a form that hides the button, or a slot that is off, leaves it idle. */
    void followShowing();

    std::vector<SlotState> slots;
    juce::String name;
    bool monoForm;
    ModulationSources sources;
    std::vector<const std::atomic<double>*> watched;
    std::unique_ptr<MultiParamUpdater<double>> updater;
    bool anyPowered = false;
    ModulationSlotColours& colours;
    const std::array<juce::String, numSlots>& slotNames;
    int ownSlot;
    juce::Path groupTrack, icon, background;

    JUCE_DECLARE_NON_COPYABLE (ModulationButton)
};
