#include "ui/editor/FilterPanel.h"

#include "ui/editor/FilterMenu.h"

namespace
{
template <typename T>
T& as (KorParam* parameter)
{
    return *dynamic_cast<T*> (parameter);
}
} // namespace

//==============================================================================
MidSideToggleButton::MidSideToggleButton (KorParam& midSide) : BasicButton (midSide, false) {}

void MidSideToggleButton::resized()
{
    colourSlots.refreshAll();
    caption = "M/S";
}

void MidSideToggleButton::paint (juce::Graphics& g)
{
    const auto on = cachedInt > 0;
    const auto over = isMouseOverOrDragging();
    g.setColour (colourSlots[on ? (over ? 2 : 0) : (over ? 3 : 1)]);
    g.setFont (10.0f);
    g.drawText (caption, getLocalBounds(), juce::Justification::centred, true);
}

//==============================================================================
FilterContainer::FilterContainer (int slotIndex, FilterContainerArgs args)
    : slot (slotIndex),
      p (args.params->filter[(size_t) slotIndex]),
      live (args.params->filterLive[(size_t) slotIndex]),
      visualParams { { &live.value (Destination::cutoff, 0), &live.value (Destination::resonance, 0),
                       &live.value (Destination::sliderA, 0), &live.value (Destination::sliderB, 0),
                       &live.value (Destination::sliderC, 0), &live.value (Destination::sliderD, 0) } },
      cutoffKnob (*p.cutoff, args.params->catalogue(), *p.selectedFilter, &live.value (Destination::cutoff, 0),
                  &live.value (Destination::cutoff, 1), &args.params->knobRotation, *args.microtuning, false, false),
      coarseTune (*p.cutoff, 120.0f),
      fineTune (*p.cutoff, 12000.0f),
      visuals (p.selectedFilter, visualParams),
      resonanceKnob (*p.resonance, args.params->catalogue(), *p.selectedFilter, &live.value (Destination::resonance, 0),
                     &live.value (Destination::resonance, 1), &args.params->knobRotation, *args.microtuning, true,
                     true),
      resonanceVisual (&live.value (Destination::resonance, 0)),
      cutoffLegend (*p.cutoff, *p.selectedFilter, args.params->catalogue()),
      resonanceLegend (*p.resonance, *p.selectedFilter, args.params->catalogue()),
      inputSlider (*p.filterIn, &live.value (Destination::inputGain, 0), &live.value (Destination::inputGain, 1)),
      inputLegend (*p.filterIn, true),
      outputSlider (*p.filterOut, &live.value (Destination::outputGain, 0), &live.value (Destination::outputGain, 1)),
      outputLegend (*p.filterOut, false),
      midiIndicator (args.midiEvents),
      cvMeter (&args.params->voiceLive.sideChain[0].level, &args.params->voiceLive.sideChain[1].level),
      panKnob (*p.pan, &live.value (Destination::pan, 0), &live.value (Destination::pan, 1), &args.params->knobRotation,
               true),
      wetKnob (*p.wet, &live.value (Destination::wet, 0), &live.value (Destination::wet, 1), &args.params->knobRotation,
               false),
      phaseButton (*p.phase, true),
      midSideButton (*p.midSide),
      frequencyLabel (p.selectedFilter, &args.params->catalogue(), juce::Justification::centred),
      resonanceLabel (p.selectedFilter, &args.params->catalogue(), juce::Justification::centred)
{
    setPaintingIsUnclipped (true);
    coarseTune.suffix = "s";
    fineTune.noteNamesAllowed = false;
    fineTune.setUnitText ("Cent");
    fineTune.update (true);
    fineTune.suffix = "c";

    resonanceLegend.setResonanceMode();
    frequencyLabel.refreshText();
    resonanceLabel.refreshText();

    for (auto* child : std::initializer_list<juce::Component*> {
             &midiIndicator, &cvMeter,         &phaseButton,     &visuals,        &cutoffKnob,     &cutoffLegend,
             &resonanceKnob, &resonanceVisual, &resonanceLegend, &coarseTune,     &fineTune,       &midSideButton,
             &panKnob,       &wetKnob,         &dryWetLabel,     &frequencyLabel, &resonanceLabel, &inputSlider,
             &inputLegend,   &filterInLabel,   &outputSlider,    &outputLegend,   &filterOutLabel, &panLabel })
        addAndMakeVisible (*child);
}

void FilterContainer::resized()
{
    const auto k = juce::Rectangle<int> (133, 17, 176, 176);
    cutoffKnob.setBounds (k);
    frequencyLabel.setBounds (k.getX(), k.getBottom() + 8, k.getWidth(), 16);
    cutoffLegend.setBounds (k);
    coarseTune.setBounds (k.getX() + k.getWidth() / 2 - 30, 164, 30, 13);
    fineTune.setBounds (k.getX() + k.getWidth() / 2, 164, 30, 13);

    const auto r = juce::Rectangle<int> (325, 68, 126, 126);
    resonanceKnob.setBounds (r);
    resonanceLabel.setBounds (r.getX(), r.getBottom() + 7, r.getWidth(), 16);
    resonanceLegend.setBounds (r);
    visuals.setBounds (k.getX() + 44, k.getY() + 44, std::max (0, k.getWidth() - 88), std::max (0, k.getHeight() - 88));
    resonanceVisual.setBounds (r.getX() + 42, r.getY() + 42, std::max (0, r.getWidth() - 84),
                               std::max (0, r.getHeight() - 84));

    panKnob.setBounds (797, 132, 48, 48);
    panLabel.setBounds (781, 185, 80, 16);
    wetKnob.setBounds (797, 48, 48, 48);
    dryWetLabel.setBounds (781, wetKnob.getY() + wetKnob.getHeight() / 2 - 44, 80, 16);
    phaseButton.setBounds (809, 102, 24, 24);
    midSideButton.setBounds (844, 101, 26, 26);

    const auto i = juce::Rectangle<int> (55, 23, 36, 160);
    inputSlider.setBounds (i);
    inputLegend.setBounds (i.getX() - 18, 33, 20, 104);
    filterInLabel.setBounds (i.getX() + i.getWidth() / 2 - 40, 185, 80, 16);
    const auto o = juce::Rectangle<int> (869, 23, 36, 160);
    outputSlider.setBounds (o);
    outputLegend.setBounds (o.getRight() - 2, 33, 20, 104);
    filterOutLabel.setBounds (o.getX() + o.getWidth() / 2 - 40, 185, 80, 16);

    for (auto* display : std::initializer_list<juce::Component*> { &midiIndicator, &cvMeter })
    {
        display->setColour (ColorSlotTable::colourIdOf (0), juce::Colour (0xff4c8aa8));
        display->setColour (ColorSlotTable::colourIdOf (1), juce::Colour (0x22cbd1e1));
    }
    midiIndicator.setBounds (6, 147, 11, 7);
    cvMeter.setBounds (6, midiIndicator.getY() + 10, 11, 7);
}

//==============================================================================
FiltersUI::FiltersUI (FilterContainerArgs containerArgs, KorParam* tab, const FilterOrderMap* map)
    : args (containerArgs), selectedTab (tab), orderMap (map)
{
}

bool FiltersUI::update (bool force)
{
    const auto s = shownSlot (*selectedTab, *orderMap);
    if (! force && s == lastSlot)
        return false;
    lastSlot = s;
    auto next = std::make_unique<FilterContainer> (s, args);
    removeAllChildren();
    container = std::move (next);
    addAndMakeVisible (*container);
    container->setBounds (getLocalBounds());
    return true;
}

void FiltersUI::resized()
{
    if (container != nullptr)
        container->setBounds (getLocalBounds());
}
