#include "ui/browser/PresetBrowserInfo.h"

PresetBrowserInfo::PresetBrowserInfo (KorPresetManager& managerToUse) : manager (managerToUse) {}

int PresetBrowserInfo::layoutForWidth (int)
{
    return 20;
}

void PresetBrowserInfo::paint (juce::Graphics& g)
{
    if (skin != nullptr)
        skin->drawInfoPane (g, getLocalBounds(), false, {});
}
