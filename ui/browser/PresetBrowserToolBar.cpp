#include "ui/browser/PresetBrowserToolBar.h"

PresetBrowserToolBar::PresetBrowserToolBar (KorPresetManager& managerToUse, PresetBrowserState& stateToUse)
    : KorSkinElement<PresetBrowserSkin> (static_cast<juce::Component&> (*this)),
      manager (managerToUse),
      state (stateToUse)
{
}

void PresetBrowserToolBar::paint (juce::Graphics& g)
{
    if (skin != nullptr)
        skin->drawToolBarBackground (g, getLocalBounds(), {}, {});
}
