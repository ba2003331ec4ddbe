#pragma once

#include "ui/browser/PresetBrowserSkin.h"
#include "ui/kit/KorSkinElement.h"

/** The turning star of the loading cover. */
class PresetBrowserLoadingAnim : public juce::Component
{
public:
    PresetBrowserLoadingAnim();

    void setColours (juce::Colour star, juce::Colour background);
    /** One step of the turn: rebuilds the star and repaints. */
    void advance();

    void resized() override;
    void paint (juce::Graphics& g) override;

    float getPhase() const noexcept { return phase; }

private:
    juce::ColourGradient gradient;
    juce::Colour starColour, backgroundColour;
    juce::Path star, circle;
    float phase = 0.0f;
};

/** "LOADING PRESETS" over the panes until the shared list has finished its first scan. */
class PresetBrowserLoading : public juce::Component, public KorSkinElement<PresetBrowserSkin>, private juce::Timer
{
public:
    PresetBrowserLoading();
    ~PresetBrowserLoading() override;

    void resized() override;
    void paint (juce::Graphics& g) override;
    void parentHierarchyChanged() override;

    void stopAnimation() { stopTimer(); }

    PresetBrowserLoadingAnim animation;

protected:
    void skinAvailable() override;

private:
    void timerCallback() override;

    juce::GlyphArrangement text;
    juce::Colour veilColour { 0x00000000 }, textColour { 0x00000000 };
    juce::Rectangle<float> messageBox;
};
