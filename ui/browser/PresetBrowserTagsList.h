#pragma once

#include "presets/manager/KorPresetManager.h"
#include "ui/browser/PresetBrowserViewport.h"

/** The left drawer: the favourite and MIDI filters, the pinned tags and every tag with its count. */
class PresetBrowserTagsList : public PresetBrowserViewportComponent
{
public:
    explicit PresetBrowserTagsList (KorPresetManager& manager);

    int layoutForWidth (int width) override;
    void paint (juce::Graphics& g) override;

private:
    KorPresetManager& manager;
};
