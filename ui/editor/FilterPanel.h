#pragma once

#include "core/midi/Microtuning.h"
#include "core/params/Params.h"
#include "core/processor/MidiEventMessenger.h"
#include "ui/editor/FilterOrderMap.h"
#include "ui/editor/FilterPanelDisplays.h"
#include "ui/kit/Knobs.h"
#include "ui/kit/Labels.h"
#include "ui/kit/filter/SondrelKnob.h"
#include "ui/kit/filter/SondrelSlider.h"
#include "ui/visuals/SondrelVisuals.h"

#include <memory>

class ModSlotSkin;

/** What every new filter panel is built from. */
struct FilterContainerArgs
{
    Params* params = nullptr;
    Microtuning* microtuning = nullptr;
    MidiEventMessenger* midiEvents = nullptr;
    ModSlotSkin* modSlotSkin = nullptr;
};

/** The slot's mid/side switch, captioned "M/S". */
class MidSideToggleButton : public BasicButton
{
public:
    explicit MidSideToggleButton (KorParam& midSide);

    void resized() override;
    void paint (juce::Graphics&) override;

private:
    juce::String caption;
};

/** The controls of one filter slot at their fixed places. */
class FilterContainer : public juce::Component
{
public:
    FilterContainer (int slot, FilterContainerArgs args);

    void resized() override;

    int getSlot() const noexcept { return slot; }
    SondrelKnob& getCutoffKnob() noexcept { return cutoffKnob; }

private:
    const int slot;
    FilterSlotParams& p;
    FilterSlotLive& live;
    FilterVisualParams visualParams;

    SondrelKnob cutoffKnob;
    SondrelCoarseTextSlider coarseTune;
    SondrelFineTextSlider fineTune;
    SondrelVisuals visuals;
    SondrelKnob resonanceKnob;
    ResonanceVisual resonanceVisual;
    SondrelRadialKnobLegend cutoffLegend, resonanceLegend;
    SondrelSlider inputSlider;
    SondrelSliderLegend inputLegend;
    SondrelSlider outputSlider;
    SondrelSliderLegend outputLegend;
    MidiIndicator midiIndicator;
    MiniCVMeter cvMeter;
    SondrelSimpleKnob panKnob, wetKnob;
    SondrelPhaseButton phaseButton;
    MidSideToggleButton midSideButton;
    SondrelFrequencyLabel frequencyLabel;
    SondrelResonanceLabel resonanceLabel;
    DefaultSizeLabel filterInLabel { "FILTER IN" }, filterOutLabel { "FILTER OUT" }, panLabel { "PAN" },
        dryWetLabel { "DRY/WET" };
};

/** Holds the panel of the slot shown in the selected tab, and builds a new one when that slot changes. */
class FiltersUI : public ParamComponent
{
public:
    FiltersUI (FilterContainerArgs args, KorParam* selectedTab, const FilterOrderMap* orderMap);

    bool update (bool force) override;
    void resized() override;

    FilterContainer* getContainer() const noexcept { return container.get(); }

private:
    FilterContainerArgs args;
    int lastSlot = -1;
    std::unique_ptr<FilterContainer> container;
    KorParam* selectedTab;
    const FilterOrderMap* orderMap;
};
