/*
 * Declares the pieces of the editor's bottom strip and the bar that owns them. The status line and
 * the clipping button keep prepared glyphs and paths as members, filled on layout and read on
 * paint. The bar holds its two modulation buttons by unique_ptr and its other child components by
 * value, but merely points at the processor, the browser state and the highlighter, which
 * therefore have to outlive it.
 */
#pragma once

#include "core/processor/SondrelAudioProcessor.h"
#include "core/util/TypedBroadcaster.h"
#include "ui/browser/PresetButtons.h"
#include "ui/kit/Buttons.h"
#include "ui/kit/Images.h"
#include "ui/kit/Knobs.h"
#include "ui/kit/Labels.h"
#include "ui/kit/ModSlotSkin.h"
#include "ui/kit/ProductButtons.h"
#include "ui/modulation/amount/LevelMeters.h"
#include "ui/modulation/amount/ModulationButton.h"
#include "ui/modulation/amount/ModulationHighlighter.h"

/** The version line of the bottom bar; it shows the build stamp while the settings are open. */
class StatusBar : public BaseColoredComponent
{
public:
    StatusBar (int justification, float fontHeight);

    /* Passing false drops the stamp again. */
    void showBuildDate (bool show);
    juce::String getShownText() const { return versionText + buildInfo; }

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    float fontHeight;
    juce::Colour textColour;
    int justification;
    /* Holds positioned text, so a change to versionText or buildInfo needs a new layout. */
    juce::GlyphArrangement glyphs;
    juce::String versionText;
    /* Either empty or the stamp with its leading comma, ready to be appended to versionText. */
    juce::String buildInfo;
};

/** Steps the output's clipping style: none, hard, soft. */
class SondrelClipButton : public BasicButton
{
public:
    explicit SondrelClipButton (KorParam* param);

    void resized() override;
    void paint (juce::Graphics&) override;

    /* The index is not clamped: style must be 0, 1 or 2. */
    const juce::Path& getIcon (int style) const { return icons[(size_t) style]; }
    /* Clamps the inherited cachedInt so that it cannot index past icons: 5 gives 2, -1 gives 0. */
    int getShownStyle() const noexcept { return juce::jlimit (0, 2, cachedInt); }

private:
    std::array<juce::Path, 3> icons;
    juce::Path disc;
    juce::ColourGradient discGradient;
};

/** The strip along the bottom of the editor: the preset controls, the dry/wet and output knobs with their
    modulation and locks, the output meter, the version line and the clipping style. */
class BottomUIBar : public juce::Component, public juce::Button::Listener
{
public:
    /* The skin may be null, in which case setSkin() is not called. The meter and the knobs are
       given pointers into params. */
    BottomUIBar (Params& params, SondrelAudioProcessor& processor, ModulationHighlighter& highlighter,
                 ModSlotSkin* skin);
    ~BottomUIBar() override;

    void resized() override;
    void buttonClicked (juce::Button*) override;

    StatusBar& getStatusBar() noexcept { return statusBar; }
    SondrelPresetBrowseButton& getBrowseButton() noexcept { return browseButton; }
    SondrelPresetTransportButton& getPreviousButton() noexcept { return previousButton; }
    SondrelPresetTransportButton& getNextButton() noexcept { return nextButton; }
    PresetInitButton& getInitButton() noexcept { return initButton; }
    SondrelClipButton& getClipButton() noexcept { return clipButton; }
    SondrelLevelMeterMain& getLevelMeter() noexcept { return levelMeter; }
    ModulationButton& getDryWetModulation() noexcept { return *dryWetModulation; }
    ModulationButton& getMainOutModulation() noexcept { return *mainOutModulation; }
    SondrelSimpleKnob& getDryWetKnob() noexcept { return dryWetKnob; }
    SondrelSimpleKnob& getMainOutKnob() noexcept { return mainOutKnob; }
    const ImageBinary& getBrowserGlow() const noexcept { return browserGlow; }

private:
    SondrelAudioProcessor* processor;
    PresetBrowserState* browserState;
    ModulationHighlighter* highlighter;
    /* Counted by JUCE: the shared list lives as long as some such pointer exists. */
    juce::SharedResourcePointer<KorPresetList> presetList;
    ImageBinary browserGlow;
    SondrelLevelMeterMain levelMeter;
    BasicMeterLegend meterLegend;
    ImageBinary background;
    StatusBar statusBar;
    SondrelSimpleKnob mainOutKnob;
    SondrelSimpleKnob dryWetKnob;
    DefaultSizeLabel dryWetLabel { "DRY/WET" };
    DefaultSizeLabel mainOutLabel { "MAIN OUT" };
    /* The accessors and resized() dereference both buttons unchecked, so neither may be released
       while the bar lives. */
    std::unique_ptr<ModulationButton> mainOutModulation;
    std::unique_ptr<ModulationButton> dryWetModulation;
    PresetLockButton mainOutLock;
    PresetLockButton dryWetLock;
    SondrelClipButton clipButton;
    SondrelPresetTransportButton nextButton { false };
    SondrelPresetTransportButton previousButton { true };
    SondrelPresetBrowseButton browseButton;
    PresetInitButton initButton { "Initialize Preset" };
    /* Its callback moves browserGlow; declared last, it is destroyed before the glow. */
    std::unique_ptr<TypedListener<bool>> browserOpenListener;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BottomUIBar)
};
