/*
 * Shows either a working slider set or an idle picture, and swaps between them as the filter type
 * or the parameter's descriptor changes. The constructor and later refreshes go through update(),
 * which compares both with cached copies, empties the component and adds the children that now
 * apply. For a slider in use it then calls resized(), which places the children and rebuilds the
 * caption glyphs that paint() draws. The inUse flag set there also steers setImages() and paint().
 */
#include "ui/kit/filter/SondrelFilterParameterSlider.h"

#include "resources/Resources.h"
#include "ui/kit/Images.h"
#include "ui/kit/KorLnF.h"

#include <cmath>

SondrelFilterParameterSlider::SondrelFilterParameterSlider (
    KorParamFilter& parameter, KorParam& type, const std::atomic<double>* liveA, const std::atomic<double>* liveB,
    const juce::String& buttonName, const ModulationSources& sources, ModulationSlotColours& colours,
    const std::array<juce::String, ModulationSources::numSlots>& slotNames, ModulationHighlighter& highlighterToUse,
    ModSlotSkin* skin)
    : param (&parameter),
      filterType (&type),
      slider (parameter, liveA, liveB),
      legend (parameter, false),
      modButton (buttonName, sources.amounts, ModulationSources::numSlots,
                 sources.power.has_value() ? &*sources.power : nullptr, colours, slotNames, 0, sources.stereoModes,
                 sources.liveValues, sources.midSide),
      highlighter (highlighterToUse),
      idlePicture ({}, true, 0.5f),
      sliderBackground ({}, true, 0.5f),
      bipolarScale (embeddedPicture (Resources::bipolarScale), true, 0.5f)
{
    if (skin != nullptr)
        modButton.setSkin (skin);
    highlighter.addButton (&modButton);

    setPaintingIsUnclipped (true);
    update (true);
}

SondrelFilterParameterSlider::~SondrelFilterParameterSlider()
{
    // A destructor's body runs before the members are destroyed, so modButton is still whole when
    // the highlighter gives up its address.
    highlighter.removeButton (&modButton);
}

void SondrelFilterParameterSlider::setImages (juce::Image background, juce::Image idle)
{
    sliderBackground.setImage (std::move (background));
    idlePicture.setImage (std::move (idle));
    hasImages = true;
    // While the slider is in use the picture is no child; update() sets these same bounds when it
    // adds it.
    if (! inUse)
        idlePicture.setBounds (0, 10, 49, 145);
    sliderBackground.repaint();
    idlePicture.repaint();
}

bool SondrelFilterParameterSlider::update (bool force)
{
    // Type and descriptor usually change in two steps (the parameter first, the engine's new descriptor
    // after it); each step is followed on its own.
    const auto type = static_cast<int> (std::floor (filterType->plain() + 0.5));
    // The address identifies the descriptor, so new figures are noticed only when they come in
    // another object.
    const auto* descriptor = &param->getSliderRange();
    if (! force && type == cachedType && descriptor == cachedDescriptor)
        return false;

    cachedType = type;
    cachedDescriptor = descriptor;
    removeAllChildren();

    // A negative step count means the type does not use the parameter: -1 gives the idle picture,
    // 0 or 1 a slider that is not stepped, 2 or more a stepped one.
    inUse = descriptor->steps >= 0;
    stepped = descriptor->steps > 1;
    bipolar = descriptor->range.start < 0.0;
    setInterceptsMouseClicks (inUse, inUse);

    if (! inUse)
    {
        addAndMakeVisible (idlePicture);
        if (hasImages)
            idlePicture.setBounds (0, 10, 49, 145);
        repaint();
        return true;
    }

    addAndMakeVisible (sliderBackground);
    sliderBackground.setBounds (8, 11, 38, 145);
    addAndMakeVisible (slider);
    addAndMakeVisible (legend);
    slider.setStepMode (descriptor->steps, bipolar);
    addAndMakeVisible (modButton);
    if (bipolar)
    {
        addAndMakeVisible (bipolarScale);
        // This puts the scale behind sliderBackground, although it was added later.
        bipolarScale.toBack();
    }
    legend.rebuildEntries();
    legend.resized();
    for (auto* onTop : std::initializer_list<juce::Component*> { &slider, &legend, &modButton })
        onTop->setAlwaysOnTop (true);

    resized();
    slider.update (true);
    slider.repaint();
    repaint();
    return true;
}

void SondrelFilterParameterSlider::resized()
{
    // The constructor's update() gets here before any size is set; the layout then waits for the
    // first real resize.
    if (getHeight() <= 0)
        return;

    colourSlots.refreshAll();
    if (auto* lookAndFeel = KorLnF::of (*this))
        captionFontHeight = lookAndFeel->getDefaultTextSize();

    sliderBounds = { 8, 0, 38, 160 };
    slider.setBounds (sliderBounds);
    legendBounds = { sliderBounds.getRight() - 4, 9, 32, 106 };
    legend.setBounds (legendBounds);
    legend.resized();
    buttonBounds = { sliderBounds.getCentreX() - 16, 143 - 10, 32, 20 };
    modButton.setBounds (buttonBounds);
    modButton.popupOffset = { 0, 28 };
    // Centred on the slider, not on the component: the slider's centre is x = 27, so a width of 80
    // puts the left edge at -13.
    captionArea = { sliderBounds.getCentreX() - getWidth() / 2, 158, getWidth(), 16 };
    bipolarScale.setBounds (3, 15, 4, 95);

    caption = param->getLabel();
    modButton.setDestinationName (caption);
    captionGlyphs.clear();
    captionGlyphs.addFittedText (juce::Font (captionFontHeight), caption, (float) captionArea.getX(),
                                 (float) captionArea.getY(), (float) captionArea.getWidth(),
                                 (float) captionArea.getHeight(), juce::Justification::centred, 1, 0.0f);
}

void SondrelFilterParameterSlider::paint (juce::Graphics& g)
{
    if (! inUse)
        return;
    g.setColour (colourSlots[126]);
    captionGlyphs.draw (g);
}
