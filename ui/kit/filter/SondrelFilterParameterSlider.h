#pragma once

#include "ui/kit/Images.h"
#include "ui/kit/filter/SondrelSlider.h"
#include "ui/modulation/amount/ModulationButton.h"
#include "ui/modulation/amount/ModulationHighlighter.h"

/** One of the four sliders of a filter slot whose meaning follows the filter type: the slider, its legend,
    its amount button and its caption while the type uses it, a picture of an idle slider while it does not.
    It follows every new descriptor that the engine hands the parameter: steps, bipolarity (a range that
    starts below 0), scale texts and caption. */
class SondrelFilterParameterSlider : public ParamComponent
{
public:
    /** `sources`, `colours` and `slotNames` are what the stereo amount button is built from. The button
        is registered with `highlighter` for as long as this lives; `skin` may be null. */
    SondrelFilterParameterSlider (KorParamFilter& param, KorParam& filterType, const std::atomic<double>* liveA,
                                  const std::atomic<double>* liveB, const juce::String& buttonName,
                                  const ModulationSources& sources, ModulationSlotColours& colours,
                                  const std::array<juce::String, ModulationSources::numSlots>& slotNames,
                                  ModulationHighlighter& highlighter, ModSlotSkin* skin);
    ~SondrelFilterParameterSlider() override;

    /** The groove and seats behind the slider (76 x 290) and the picture of an unused slider (98 x 290),
        both drawn at half size. */
    void setImages (juce::Image sliderBackground, juce::Image idlePicture);

    bool update (bool force) override;
    void resized() override;
    void paint (juce::Graphics&) override;

    bool isInUse() const noexcept { return inUse; }
    bool isBipolar() const noexcept { return bipolar; }
    bool isStepped() const noexcept { return stepped; }
    const juce::String& getCaption() const noexcept { return caption; }
    SondrelSlider& getSlider() noexcept { return slider; }
    SondrelSliderLegend& getLegend() noexcept { return legend; }
    ModulationButton& getModulationButton() noexcept { return modButton; }
    const ImageBinary& getIdlePicture() const noexcept { return idlePicture; }
    const ImageBinary& getBipolarScale() const noexcept { return bipolarScale; }

private:
    KorParamFilter* param;
    KorParam* filterType;
    const SliderRange* cachedDescriptor = nullptr; ///< the descriptor last seen; a new one arrives whole
    int cachedType = -1;
    SondrelSlider slider;
    SondrelSliderLegend legend;
    ModulationButton modButton;
    ModulationHighlighter& highlighter;
    juce::Rectangle<int> sliderBounds, legendBounds, buttonBounds, captionArea;
    float captionFontHeight = 1.0f;
    juce::String caption;
    juce::GlyphArrangement captionGlyphs;
    bool inUse = true, stepped = false, bipolar = false;
    bool hasImages = false;
    ImageBinary idlePicture, sliderBackground, bipolarScale;

    JUCE_DECLARE_NON_COPYABLE (SondrelFilterParameterSlider)
};
