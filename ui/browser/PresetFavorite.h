#pragma once

#include "presets/manager/KorPresetManager.h"
#include "ui/browser/PresetBrowserSkin.h"
#include "ui/kit/KorSkinElement.h"

/** The heart that marks one preset as a favourite; a press toggles it. It asks the manager at every paint, so
    it always shows what is stored. */
class PresetFavorite : public juce::Component, public KorSkinElement<PresetBrowserSkin>
{
public:
    PresetFavorite (KorPresetManager& manager, std::string presetId, float inset);

    void setPresetId (const std::string& id);
    const std::string& getPresetId() const noexcept { return presetId; }

    void resized() override;
    void paint (juce::Graphics& g) override;
    void mouseDown (const juce::MouseEvent& event) override;

protected:
    void skinAvailable() override;

private:
    KorPresetManager* manager;
    std::string presetId;
    float inset;
    juce::Path star;
};
