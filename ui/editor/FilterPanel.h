/*
 * Keeps the editing panel of one filter slot on screen and swaps it when another slot comes into
 * view. FiltersUI stores the construction arguments and owns one FilterContainer at a time, which
 * is tied to its slot for life. The container holds its knobs, sliders, meters and labels by
 * value, so they are built and destroyed with it, and its getters lend references into that
 * storage. A caller must therefore fetch the container and its parts again after a slot change.
 */
#pragma once

#include "core/midi/Microtuning.h"
#include "core/params/Params.h"
#include "core/processor/MidiEventMessenger.h"
#include "ui/editor/FilterOrderMap.h"
#include "ui/editor/FilterPanelDisplays.h"
#include "ui/kit/Knobs.h"
#include "ui/kit/Labels.h"
#include "ui/kit/filter/SondrelFilterParameterSlider.h"
#include "ui/kit/filter/SondrelKnob.h"
#include "ui/kit/filter/SondrelSlider.h"
#include "ui/modulation/amount/LevelMeters.h"
#include "ui/modulation/amount/ModulationButton.h"
#include "ui/modulation/amount/ModulationHighlighter.h"
#include "ui/visuals/SondrelVisuals.h"

#include <memory>

class ModSlotSkin;

/** What every new filter panel is built from. */
struct FilterContainerArgs
{
    /* Plain pointers, null until the creator fills them in. Copying the struct copies the
       addresses, not the objects behind them. */
    Params* params = nullptr;
    ModulationHighlighter* highlighter = nullptr;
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
    ~FilterContainer() override;

    void resized() override;

    int getSlot() const noexcept { return slot; }
    SondrelKnob& getCutoffKnob() noexcept { return cutoffKnob; }
    SondrelCoarseTextSlider& getCoarseTune() noexcept { return coarseTune; }
    SondrelFineTextSlider& getFineTune() noexcept { return fineTune; }
    /* The index must be 0 to 3, standing for sliderA to sliderD. */
    SondrelFilterParameterSlider& getSlider (int index) noexcept { return *sliders()[(size_t) index]; }
    SondrelLevelMeter& getInputMeter() noexcept { return inputMeter; }
    SondrelLevelMeter& getOutputMeter() noexcept { return outputMeter; }

    /** The six amount buttons of the panel's own controls, in the order cutoff, resonance, pan, filter in,
        filter out, dry/wet. */
    std::array<ModulationButton*, 6> getModulationButtons() noexcept
    {
        return { &cutoffModButton,   &resonanceModButton, &panModButton,
                 &filterInModButton, &filterOutModButton, &wetModButton };
    }

private:
    /* Gathers the separately named members so that getSlider() can reach them by number. */
    std::array<SondrelFilterParameterSlider*, 4> sliders() noexcept
    {
        return { &sliderA, &sliderB, &sliderC, &sliderD };
    }
    /* Static, so it can run in the member initialisers, before the container is complete, and
       works from its arguments alone. */
    static SondrelFilterParameterSlider algorithmSlider (FilterContainerArgs& args, int slot, int index);

    /* Const, and the references below cannot be rebound either, so showing another slot takes a
       new container. Members are initialised in the order declared here, which makes these ready
       before the controls that follow. */
    const int slot;
    ModulationHighlighter* highlighter;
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
    SondrelFilterParameterSlider sliderA, sliderB, sliderC, sliderD;
    SondrelSlider inputSlider;
    SondrelSliderLegend inputLegend;
    SondrelSlider outputSlider;
    SondrelSliderLegend outputLegend;
    SondrelLevelMeter inputMeter;
    MidiIndicator midiIndicator;
    MiniCVMeter cvMeter;
    SondrelLevelMeter outputMeter;
    SondrelSimpleKnob panKnob, wetKnob;
    SondrelPhaseButton phaseButton;
    MidSideToggleButton midSideButton;
    /* These two take their captions from the catalogue entry of the current filter type and need
       refreshText() once after construction. The labels below them have fixed captions. */
    SondrelFrequencyLabel frequencyLabel;
    SondrelResonanceLabel resonanceLabel;
    DefaultSizeLabel filterInLabel { "FILTER IN" }, filterOutLabel { "FILTER OUT" }, panLabel { "PAN" },
        dryWetLabel { "DRY/WET" };
    ModulationButton cutoffModButton, resonanceModButton, panModButton, filterInModButton, filterOutModButton,
        wetModButton;
};

/** Holds the panel of the slot shown in the selected tab, and builds a new one when that slot changes. */
class FiltersUI : public ParamComponent
{
public:
    FiltersUI (FilterContainerArgs args, KorParam* selectedTab, const FilterOrderMap* orderMap);

    bool update (bool force) override;
    void resized() override;

    /* Null while no panel has been built. Ownership stays here, and the pointer dangles once the
       panel is replaced. */
    FilterContainer* getContainer() const noexcept { return container.get(); }

private:
    FilterContainerArgs args;
    /* Minus one is no slot index, so it cannot match the first slot to be shown. */
    int lastSlot = -1;
    std::unique_ptr<FilterContainer> container;
    KorParam* selectedTab;
    const FilterOrderMap* orderMap;
};
