#pragma once

#include "ui/modulation/ModulationSlot.h"

/** What the pillars and headers ask of the row they sit in. */
class ModulationUiBase
{
public:
    virtual ~ModulationUiBase() = default;
    virtual void expandSlot (int slot) = 0;
    virtual void copySlot (int from, int to) = 0;
    virtual void swapSlots (int a, int b) = 0;
};

/** The row of the eight modulation slots, one of them expanded to 258 px, the others sharing what is
    left. Which slot is expanded is the parameter " Expanded Modslot", so it is saved, restored and undone
    with everything else; the row follows the parameter. */
class ExpandingModUI : public juce::Component, public KorSkinElement<ModSlotSkin>, public ModulationUiBase
{
public:
    /** Every pillar registers its X-Mod button with `highlighter` and lets it follow the pointer. */
    ExpandingModUI (Params& params, ModulationHighlighter& highlighter, ModSlotSkin* skin);
    ~ExpandingModUI() override;

    void resized() override;

    void setExpandedSlot (int index);
    void applyLayout();

    void expandSlot (int slot) override;
    void copySlot (int from, int to) override;
    void swapSlots (int a, int b) override;

    Modulation::ExpandingPillarSlot& getPillar (int slot) { return *pillars[(size_t) slot]; }
    int getExpandedIndex() const noexcept { return expandedIndex; }

    static constexpr float expandedWidth = 258.0f;

private:
    Params* params;
    KorParam* expandedParam;
    ParamUpdater<double> expandedWatcher;
    std::vector<std::unique_ptr<Modulation::ExpandingPillarSlot>> pillars;
    std::vector<std::vector<juce::Rectangle<float>>> layouts;
    int expandedIndex = 0;
    juce::Rectangle<float> fullBounds;
    float collapsedWidth = 1.0f;
};
