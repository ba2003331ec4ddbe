#pragma once

#include "presets/manager/KorPresetManager.h"
#include "ui/browser/PresetBrowserViewport.h"

/** The right drawer: the current preset's name, author, date, assignments, favourite, description and tags. */
class PresetBrowserInfo : public PresetBrowserViewportComponent
{
public:
    explicit PresetBrowserInfo (KorPresetManager& manager);

    int layoutForWidth (int width) override;
    void paint (juce::Graphics& g) override;

private:
    KorPresetManager& manager;
};
