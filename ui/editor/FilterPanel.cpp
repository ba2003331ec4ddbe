/*
 * Builds and lays out the controls of one filter slot, and swaps the whole set when the selected
 * tab shows another slot. FiltersUI::update compares the shown slot with the last one and, on a
 * change, builds a new FilterContainer that is bound to that slot for its whole life. The
 * container wires each control to the slot's parameters and to its live values, which lie in the
 * shared Params, so those must outlive it. Its modulation buttons are registered with the shared
 * highlighter on construction and taken out again on destruction.
 */
#include "ui/editor/FilterPanel.h"

#include "resources/Resources.h"
#include "ui/editor/FilterMenu.h"
#include "ui/kit/Images.h"

namespace
{
juce::Image picture (const Resources::Asset& asset)
{
    return embeddedPicture (asset);
}

// Indexed in step with the slot's sliders() and with the button names in algorithmSlider: index 2
// is the third slider, sliderC and "Depth". Reordering one of the three alone would pair a slider
// with another one's modulation.
constexpr std::array<Destination, 4> sliderDestinations { Destination::sliderA, Destination::sliderB,
                                                          Destination::sliderC, Destination::sliderD };

/** What the amount button of one of the panel's own controls reads. Pan has no stereo modes, and the
    popups of pan and of the input level name the channels "L" and "R" whatever the mid/side switch. */
ModulationSources panelSources (Params& params, int slot, Destination destination)
{
    // A copy, so the fields cleared below change only what this one button reads.
    auto sources = filterModulationSources (params, slot, destination);
    if (destination == Destination::pan)
        sources.stereoModes = {};
    if (destination == Destination::pan || destination == Destination::inputGain)
        sources.midSide = nullptr;
    return sources;
}
} // namespace

//==============================================================================
MidSideToggleButton::MidSideToggleButton (KorParam& midSide) : BasicButton (midSide, false) {}

void MidSideToggleButton::resized()
{
    // Reads the colours that paint picks from by index, so this has to run before the first paint.
    colourSlots.refreshAll();
    caption = "M/S";
}

void MidSideToggleButton::paint (juce::Graphics& g)
{
    const auto on = cachedInt > 0;
    const auto over = isMouseOverOrDragging();
    // Slots 0 and 1 are the on and off colours, 2 and 3 the same pair under the pointer or during
    // a drag. Switched on with the pointer over it, the caption takes slot 2.
    g.setColour (colourSlots[on ? (over ? 2 : 0) : (over ? 3 : 1)]);
    g.setFont (10.0f);
    g.drawText (caption, getLocalBounds(), juce::Justification::centred, true);
}

//==============================================================================
SondrelFilterParameterSlider FilterContainer::algorithmSlider (FilterContainerArgs& args, int slot, int index)
{
    static const std::array<juce::String, 4> buttonNames { "Type", "Poles", "Depth", "Bipolar" };
    auto& params = *args.params;
    auto& slotParams = params.filter[(size_t) slot];
    auto& slotLive = params.filterLive[(size_t) slot];
    const auto destination = sliderDestinations[(size_t) index];
    // The braced return constructs the slider directly in the member being initialised, so the
    // component is neither copied nor moved.
    return { *slotParams.sliders()[(size_t) index],
             *slotParams.selectedFilter,
             &slotLive.value (destination, 0),
             &slotLive.value (destination, 1),
             buttonNames[(size_t) index],
             filterModulationSources (params, slot, destination),
             params.colours,
             params.modulationSlotNames,
             *args.highlighter,
             args.modSlotSkin };
}

// Members are initialised in the order the class declares them, not the order written here. The
// slot references p and live, and visualParams, therefore have to be declared ahead of the
// controls that are built from them.
FilterContainer::FilterContainer (int slotIndex, FilterContainerArgs args)
    : slot (slotIndex),
      highlighter (args.highlighter),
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
      sliderA (algorithmSlider (args, slotIndex, 0)),
      sliderB (algorithmSlider (args, slotIndex, 1)),
      sliderC (algorithmSlider (args, slotIndex, 2)),
      sliderD (algorithmSlider (args, slotIndex, 3)),
      inputSlider (*p.filterIn, &live.value (Destination::inputGain, 0), &live.value (Destination::inputGain, 1)),
      inputLegend (*p.filterIn, true),
      outputSlider (*p.filterOut, &live.value (Destination::outputGain, 0), &live.value (Destination::outputGain, 1)),
      outputLegend (*p.filterOut, false),
      inputMeter (&live.inputMeter[0].level, &live.inputMeter[1].level, &live.inputMeter[0].clipped,
                  &live.inputMeter[1].clipped),
      midiIndicator (args.midiEvents),
      cvMeter (&args.params->voiceLive.sideChain[0].level, &args.params->voiceLive.sideChain[1].level),
      outputMeter (&live.outputMeter[0].level, &live.outputMeter[1].level, &live.outputMeter[0].clipped,
                   &live.outputMeter[1].clipped),
      panKnob (*p.pan, &live.value (Destination::pan, 0), &live.value (Destination::pan, 1), &args.params->knobRotation,
               true),
      wetKnob (*p.wet, &live.value (Destination::wet, 0), &live.value (Destination::wet, 1), &args.params->knobRotation,
               false),
      phaseButton (*p.phase, true),
      midSideButton (*p.midSide),
      frequencyLabel (p.selectedFilter, &args.params->catalogue(), juce::Justification::centred),
      resonanceLabel (p.selectedFilter, &args.params->catalogue(), juce::Justification::centred),
      cutoffModButton ("Cutoff", panelSources (*args.params, slotIndex, Destination::cutoff), args.params->colours,
                       args.params->modulationSlotNames, false, -1),
      resonanceModButton ("Resonance", panelSources (*args.params, slotIndex, Destination::resonance),
                          args.params->colours, args.params->modulationSlotNames, false, -1),
      panModButton ("Pan", panelSources (*args.params, slotIndex, Destination::pan), args.params->colours,
                    args.params->modulationSlotNames, false, -1),
      filterInModButton ("Filter In", panelSources (*args.params, slotIndex, Destination::inputGain),
                         args.params->colours, args.params->modulationSlotNames, false, -1),
      filterOutModButton ("Filter Out", panelSources (*args.params, slotIndex, Destination::outputGain),
                          args.params->colours, args.params->modulationSlotNames, false, -1),
      wetModButton ("Filter Wet", panelSources (*args.params, slotIndex, Destination::wet), args.params->colours,
                    args.params->modulationSlotNames, false, -1)
{
    // Spares the clipping set-up when this component paints itself, which holds good only while
    // its own painting stays inside its bounds.
    setPaintingIsUnclipped (true);
    // Each text is read again once its suffix is set, so that the first one carries its unit as well.
    coarseTune.suffix = "s";
    coarseTune.update (true);
    fineTune.noteNamesAllowed = false;
    fineTune.setUnitText ("Cent");
    fineTune.suffix = "c";
    fineTune.update (true);

    // Both legends are constructed alike from their own parameter; this call is what sets the
    // second one apart.
    resonanceLegend.setResonanceMode();
    frequencyLabel.refreshText();
    resonanceLabel.refreshText();

    for (auto* button : getModulationButtons())
    {
        // Without a skin in the arguments a button keeps the one it was built with. The background
        // is switched off in either case.
        if (args.modSlotSkin != nullptr)
            button->setSkin (args.modSlotSkin);
        button->drawBackground = false;
    }

    // Bottom first.
    for (auto* child : std::initializer_list<juce::Component*> { &inputMeter,
                                                                 &midiIndicator,
                                                                 &cvMeter,
                                                                 &outputMeter,
                                                                 &phaseButton,
                                                                 &visuals,
                                                                 &cutoffKnob,
                                                                 &cutoffLegend,
                                                                 &resonanceKnob,
                                                                 &resonanceVisual,
                                                                 &resonanceLegend,
                                                                 &cutoffModButton,
                                                                 &resonanceModButton,
                                                                 &panModButton,
                                                                 &filterInModButton,
                                                                 &filterOutModButton,
                                                                 &wetModButton,
                                                                 &coarseTune,
                                                                 &fineTune,
                                                                 &midSideButton,
                                                                 &panKnob,
                                                                 &wetKnob,
                                                                 &dryWetLabel,
                                                                 &sliderA,
                                                                 &sliderB,
                                                                 &sliderC,
                                                                 &sliderD,
                                                                 &frequencyLabel,
                                                                 &resonanceLabel,
                                                                 &inputSlider,
                                                                 &inputLegend,
                                                                 &filterInLabel,
                                                                 &outputSlider,
                                                                 &outputLegend,
                                                                 &filterOutLabel,
                                                                 &panLabel })
        addAndMakeVisible (*child);

    // The highlighter now holds plain pointers to members of this container, so each one added
    // here has to be removed in the destructor.
    for (auto* button : getModulationButtons())
        highlighter->addButton (button);

    // A click on either meter clears every clip light of the editor: all three slots and the main output.
    for (auto* meter : { &inputMeter, &outputMeter })
        for (size_t channel = 0; channel < 2; ++channel)
        {
            // With three slots each meter receives 14 flags: for each of two channels, an input
            // and an output flag per slot, and one for the main output.
            for (auto& slotLive : args.params->filterLive)
            {
                meter->registerClipFlag (&slotLive.inputMeter[channel].clipped);
                meter->registerClipFlag (&slotLive.outputMeter[channel].clipped);
            }
            meter->registerClipFlag (&args.params->voiceLive.output[channel].clipped);
        }

    // Runs after all four sliders exist and gives each the same background and idle picture.
    for (auto* slider : sliders())
        slider->setImages (picture (Resources::sliderBackground), picture (Resources::sliderIdle));
}

FilterContainer::~FilterContainer()
{
    // Containers come and go with the shown slot while the highlighter stays, so buttons left
    // registered would leave it with dangling pointers. The highlighter must still be alive at
    // this point.
    for (auto* button : getModulationButtons())
        highlighter->removeButton (button);
}

void FilterContainer::resized()
{
    // The layout uses fixed coordinates and never reads the container's own size, so a larger
    // panel moves or scales nothing. Most neighbours are derived from the rectangles k, r, i and
    // o, and follow when one of those is changed.
    const auto k = juce::Rectangle<int> (133, 17, 176, 176);
    cutoffKnob.setBounds (k);
    frequencyLabel.setBounds (k.getX(), k.getBottom() + 8, k.getWidth(), 16);
    cutoffLegend.setBounds (k);
    // The two tuning texts meet at the knob's centre line: 133 + 88 = 221, so coarse spans 191 to
    // 221 and fine 221 to 251.
    coarseTune.setBounds (k.getX() + k.getWidth() / 2 - 30, 164, 30, 13);
    fineTune.setBounds (k.getX() + k.getWidth() / 2, 164, 30, 13);

    const auto r = juce::Rectangle<int> (325, 68, 126, 126);
    resonanceKnob.setBounds (r);
    // The knobs end at 193 and 194, so gaps of 8 and 7 put both labels at the same height, 201.
    resonanceLabel.setBounds (r.getX(), r.getBottom() + 7, r.getWidth(), 16);
    resonanceLegend.setBounds (r);
    // Insets the picture by 44 on each side, leaving an 88 by 88 square at (177, 61) in the middle
    // of the knob. The lower limit of 0 keeps the size from going negative if the knob is made
    // smaller than the insets.
    visuals.setBounds (k.getX() + 44, k.getY() + 44, std::max (0, k.getWidth() - 88), std::max (0, k.getHeight() - 88));
    resonanceVisual.setBounds (r.getX() + 42, r.getY() + 42, std::max (0, r.getWidth() - 84),
                               std::max (0, r.getHeight() - 84));

    panKnob.setBounds (797, 132, 48, 48);
    panLabel.setBounds (781, 185, 80, 16);
    wetKnob.setBounds (797, 48, 48, 48);
    // Both knobs, their labels and the phase button share the centre line x = 821. This label's
    // top works out as 48 + 24 - 44 = 28.
    dryWetLabel.setBounds (781, wetKnob.getY() + wetKnob.getHeight() / 2 - 44, 80, 16);
    phaseButton.setBounds (809, 102, 24, 24);
    midSideButton.setBounds (844, 101, 26, 26);

    // The input and output sides mirror each other about x = 480: the sliders span 55 to 91 and
    // 869 to 905, and each legend overlaps its slider by 2. Move both sides together to keep the
    // symmetry.
    const auto i = juce::Rectangle<int> (55, 23, 36, 160);
    inputSlider.setBounds (i);
    inputLegend.setBounds (i.getX() - 18, 33, 20, 104);
    filterInLabel.setBounds (i.getX() + i.getWidth() / 2 - 40, 185, 80, 16);
    const auto o = juce::Rectangle<int> (869, 23, 36, 160);
    outputSlider.setBounds (o);
    outputLegend.setBounds (o.getRight() - 2, 33, 20, 104);
    filterOutLabel.setBounds (o.getX() + o.getWidth() / 2 - 40, 185, 80, 16);

    // The sliders stand edge to edge at 471, 545, 619 and 693, and the last one ends at 767.
    for (int index = 0; index < 4; ++index)
        sliders()[(size_t) index]->setBounds (471 + 74 * index, 23, 74, 174);

    inputMeter.setBounds (1, 55, 21, 77);
    outputMeter.setBounds (938, 55, 21, 77);

    // Sets a button's bounds and its popup's offset together, so that neither is forgotten when a
    // button is moved.
    const auto place = [] (ModulationButton& button, juce::Rectangle<int> bounds, juce::Point<int> popupOffset)
    {
        button.setBounds (bounds);
        button.popupOffset = popupOffset;
    };
    // Read back from the knobs, so their setBounds calls above have to come first.
    const auto pan = panKnob.getBounds(), wet = wetKnob.getBounds();
    // The offsets 68 and 42 differ because the knobs do: 17 + 88 + 68 and 68 + 63 + 42 both give
    // 173, so the cutoff and resonance buttons line up.
    place (cutoffModButton, { k.getX() + k.getWidth() / 2 - 19, k.getY() + k.getHeight() / 2 + 68, 38, 24 }, { 0, 40 });
    place (resonanceModButton, { r.getX() + r.getWidth() / 2 - 19, r.getY() + r.getHeight() / 2 + 42, 38, 24 },
           { 0, 40 });
    place (filterInModButton, { i.getX() + i.getWidth() / 2 - 19, i.getY() + i.getHeight() / 2 + 53, 38, 20 },
           { 0, 33 });
    place (filterOutModButton, { o.getX() + o.getWidth() / 2 - 19, o.getY() + o.getHeight() / 2 + 53, 38, 20 },
           { 0, 33 });
    // Starts 1 below the knob's centre and is as wide as the knob, so it lies over the lower half:
    // 157 to 181 for a knob from 132 to 180. The wet button is placed the same way.
    place (panModButton, { pan.getX() + pan.getWidth() / 2 - 24, pan.getY() + pan.getHeight() / 2 + 1, 48, 24 },
           { 0, 0 });
    place (wetModButton, { wet.getX() + wet.getWidth() / 2 - 24, wet.getY() + wet.getHeight() / 2 + 1, 48, 24 },
           { 0, 52 });

    // Both small displays share one pair of colours: slot 0 is fully opaque, slot 1 has an alpha
    // of 0x22, about 13 percent.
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

// Rebuilds the panel only if forced or if the shown slot has changed, and returns whether it did.
// The slot depends on the tab and on the order: under order 3, { 1, 2, 0 }, going from tab 0 to
// tab 1 replaces slot 1 by slot 2. Exchanging the two tabs that are not selected leaves the slot
// alone, and the container stays.
bool FiltersUI::update (bool force)
{
    const auto s = shownSlot (*selectedTab, *orderMap);
    if (! force && s == lastSlot)
        return false;
    lastSlot = s;
    // The new container is complete before the old one goes, so for a moment the buttons of both
    // are registered with the highlighter.
    auto next = std::make_unique<FilterContainer> (s, args);
    // Detaches the old container while it still exists; the assignment below then destroys it,
    // which removes its buttons from the highlighter.
    removeAllChildren();
    container = std::move (next);
    addAndMakeVisible (*container);
    // A new container has no size yet, so this call is what triggers its layout.
    container->setBounds (getLocalBounds());
    return true;
}

void FiltersUI::resized()
{
    // There is no container until the first update that builds one; that update then takes over
    // the bounds set by then.
    if (container != nullptr)
        container->setBounds (getLocalBounds());
}
