#pragma once

#include "presets/manager/KorPresetManager.h"
#include "presets/preferences/PresetBrowserState.h"
#include "ui/browser/PresetBrowserSkin.h"
#include "ui/kit/KorSkinElement.h"

/** The strip along the browser's top: save under a name, search, sort, row size, undo and redo. */
class PresetBrowserToolBar : public juce::Component, public KorSkinElement<PresetBrowserSkin>
{
public:
    PresetBrowserToolBar (KorPresetManager& manager, PresetBrowserState& state);

    void paint (juce::Graphics& g) override;

private:
    KorPresetManager& manager;
    PresetBrowserState& state;
};
