#include "ui/browser/PresetBrowserTagsList.h"

PresetBrowserTagsList::PresetBrowserTagsList (KorPresetManager& managerToUse) : manager (managerToUse) {}

int PresetBrowserTagsList::layoutForWidth (int)
{
    return 20;
}

void PresetBrowserTagsList::paint (juce::Graphics& g)
{
    if (skin != nullptr)
        skin->drawTagsListBackground (g, getLocalBounds(), {});
}
