#pragma once

#include "core/util/ParamUpdater.h"
#include "ui/kit/KorSkinElement.h"
#include "ui/kit/ModSlotSkin.h"
#include "ui/modulation/ModulationMenu.h"
#include "ui/modulation/amount/ModulationButton.h"
#include "ui/modulation/amount/ModulationHighlighter.h"

namespace Modulation
{
/** Holds the panel of the slot's current kind; it gives the panel its whole area, or none while the
    kind popup covers it. */
class ModUIContainer : public juce::Component
{
public:
    void resized() override;

    void setContent (std::unique_ptr<juce::Component> newContent);
    juce::Component* getContent() const noexcept { return content.get(); }
    void setContentHidden (bool hidden);

private:
    const bool hideWhilePopup = true;
    std::unique_ptr<juce::Component> content;
    bool contentHidden = false;
};

/** The strip at the foot of a collapsed pillar that expands it. */
class SlotExpandButton : public juce::Button, public KorSkinElement<ModSlotSkin>
{
public:
    explicit SlotExpandButton (int slotIndex);

    void paintButton (juce::Graphics&, bool highlighted, bool down) override;
    void resized() override;

private:
    void skinAvailable() override;

    juce::ColourGradient hoverGradient;
    juce::Path background, icon;
    int slotIndex;
    juce::Colour downColour, overColour, normalColour;
};

/** What a slot needs whatever its shape: the header and kind popup, the panel container, the kinds,
    and the drop target that copies or swaps a slot dragged onto it. */
class SlotBase : public juce::Component, public KorSkinElement<ModSlotSkin>, public juce::DragAndDropTarget
{
public:
    SlotBase (int index, std::array<KorParam*, 8> powerParameters, KorParam& typeParameter,
              ModulationSlotColours& colours, std::array<juce::String, 8>& slotNames,
              ModulationHighlighter& highlighter);
    ~SlotBase() override;

    /** The panel of the current kind in the slot's present shape. */
    virtual std::unique_ptr<juce::Component> createModulatorUI() = 0;
    void rebuildModulatorUI();

    void resized() override;

    bool isInterestedInDragSource (const SourceDetails&) override;
    void itemDragEnter (const SourceDetails&) override;
    void itemDragExit (const SourceDetails&) override;
    void itemDropped (const SourceDetails&) override;

    ModulatorKinds& getKinds() noexcept { return kinds; }
    ModulationMenu& getMenu() noexcept { return menu; }
    ModulationMenuPopup& getPopup() noexcept { return popup; }
    ModUIContainer& getContainer() noexcept { return container; }
    /** Takes the button through which the other slots modulate this one, shows it while the slot is on,
        and lets the highlighter light it while another slot that drives it is hovered. */
    void setCrossModButton (std::unique_ptr<ModulationButton> button);
    ModulationButton* getCrossModButton() noexcept { return crossMod.get(); }
    int getSlotIndex() const noexcept { return slotIndex; }
    int getCurrentKind() const noexcept { return currentKind; }
    bool isDragOver() const noexcept { return dragOver; }

protected:
    std::unique_ptr<ModulationButton> crossMod;
    static int sourceIndexOf (const SourceDetails&);
    bool isOn() const noexcept { return ownPower->plain() > 0.5; }

    int slotCount;
    int slotIndex;
    ModulationHighlighter& highlighter;
    std::array<KorParam*, 8> powerParameters;
    KorParam* ownPower;
    KorParam* typeParameter;
    ModulatorKinds kinds;
    ModulationMenuPopup popup;
    ModulationMenu menu;
    ModUIContainer container;
    ModulationSlotColours& colours;
    bool dragOver = false;
    int currentKind = 0;
    std::array<juce::String, 8>& slotNames;
    ParamUpdater<double> powerWatcher;
    ParamUpdater<double> typeWatcher;
};

/** One slot of the expanding row: expanded, with the kind's full panel, or collapsed to a narrow
    pillar with the compact panel and an expand strip at its foot. */
class ExpandingPillarSlot : public SlotBase, public juce::Button::Listener
{
public:
    ExpandingPillarSlot (int index, std::array<KorParam*, 8> powerParameters, KorParam& typeParameter,
                         ModulationSlotColours& colours, std::array<juce::String, 8>& slotNames,
                         ModulationHighlighter& highlighter, KorParam* expandedSlotParameter);
    ~ExpandingPillarSlot() override;

    std::unique_ptr<juce::Component> createModulatorUI() override;

    void mouseDown (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    void resized() override;
    void buttonClicked (juce::Button*) override;

    bool expanded = false;

    SlotExpandButton& getExpandButton() noexcept { return expandButton; }

private:
    void skinAvailable() override;

    SlotExpandButton expandButton;
    KorParam* expandedSlotParameter;
    juce::Colour dragOverFill, dragOverOutline;
    juce::Rectangle<float> innerBounds, fullBounds, headerBounds, contentBounds, footBounds;
    juce::Path backgroundPath, outlinePath, framePath;
    juce::ColourGradient expandedGradient;
};
} // namespace Modulation
