#pragma once

#include "ui/kit/BasicControl.h"
#include "ui/modulation/ModulatorConfig.h"

using ModulatorKinds = std::vector<std::unique_ptr<Modulator::Config>>;

/** The kind chooser of one slot: a two-column grid of the kinds, each with its icon and name. It is a
    child of the slot that is open while it has bounds; choosing a kind also switches the slot on. */
class ModulationMenuPopup : public ParamComponent
{
public:
    ModulationMenuPopup (KorParam& type, KorParam* power, const ModulatorKinds& kinds, ModulationSlotColours& colours,
                         int slotIndex);

    bool update (bool force) override;
    void resized() override;
    void paint (juce::Graphics&) override;
    void mouseMove (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void focusLost (FocusChangeType) override;

    /** Set by the pillar's layout: where the popup opens, and the grid's rows. */
    juce::Rectangle<int> targetArea;
    int rows = 4, fullRows = 4;
    bool shown = false;

    const std::vector<juce::Rectangle<float>>& getCells() const noexcept { return cells; }
    int getHoverIndex() const noexcept { return hoverIndex; }

protected:
    virtual void rebuildSelectionOutline();

private:
    int cellAt (juce::Point<float> position) const;
    void close();

    KorParam& type;
    int selectedKind = -1;
    KorParam* power;
    const ModulatorKinds& kinds;
    ModulationSlotColours& colours;
    int slotIndex;
    std::vector<juce::Rectangle<float>> cells;
    std::vector<std::vector<juce::Path>> icons;
    juce::Path selectionOutline;
    juce::ColourGradient dimFill, brightFill, outlineFill, highlightFill, cellFill, iconStrokeFill;
    int hoverIndex = -1;
};

/** A slot's header: a power circle with the slot number, the kind's name (or "OFF") and a small arrow.
    The circle switches the slot, the name opens the kind popup, the wheel steps the kind, and a drag
    carries the slot onto another to swap or, with Alt, copy the two. */
class ModulationMenu : public ParamComponent
{
public:
    ModulationMenu (KorParam& type, KorParam* power, const ModulatorKinds& kinds, ModulationSlotColours& colours,
                    int slotIndex);

    bool update (bool force) override;
    void resized() override;
    void paint (juce::Graphics&) override;
    void mouseMove (const juce::MouseEvent&) override;
    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;
    void modifierKeysChanged (const juce::ModifierKeys&) override;

    void setPopupOpen (bool open);
    bool isPopupOpen() const noexcept { return popupOpen; }

    /** The text the header shows now. */
    juce::String currentText() const;

    bool expanded = false;

private:
    KorParam& type;
    int currentKind = 0;
    KorParam* power;
    bool powered = false;
    const ModulatorKinds& kinds;
    ModulationSlotColours& colours;
    int slotIndex;
    juce::Path powerIcon, arrow, circle, ring;
    juce::String numberText;
    int circleExtent = 0;
    juce::Colour onColour, onHoverColour, offColour, offHoverColour;
    bool popupOpen = false;
    int hoverPart = -1;
    ScrollHandler wheel;
    DragHandler dragHandler { *this, 8 };
    bool dragging = false;
};
