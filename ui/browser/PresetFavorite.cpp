/*
 * Draws one preset's favourite mark and toggles it on a press. The path comes from the skin and is
 * fitted to the bounds; the favourite state is not kept here but asked of the manager by preset
 * id.
 */
#include "ui/browser/PresetFavorite.h"

PresetFavorite::PresetFavorite (KorPresetManager& managerToUse, std::string id, float insetToUse)
    : KorSkinElement<PresetBrowserSkin> (static_cast<juce::Component&> (*this)),
      manager (&managerToUse),
      presetId (std::move (id)),
      inset (insetToUse)
{
    setPaintingIsUnclipped (true);
    setRepaintsOnMouseActivity (true);
}

void PresetFavorite::setPresetId (const std::string& id)
{
    presetId = id;
    repaint();
}

void PresetFavorite::skinAvailable()
{
    star = skin->favouriteIcon;
    // The size may have been set before the skin arrived, so the new path is fitted now.
    resized();
}

void PresetFavorite::resized()
{
    const auto area = getLocalBounds().toFloat().reduced (inset);

    // An empty area would scale the path to nothing, and no later resize could bring it back.
    if (star.isEmpty() || area.isEmpty())
        return;

    star.applyTransform (star.getTransformToScaleToFit (area, true));
}

void PresetFavorite::paint (juce::Graphics& g)
{
    if (skin != nullptr)
        skin->drawFavouriteStar (g, getLocalBounds(), star, manager->isFavorite (presetId), isMouseOver());
}

void PresetFavorite::mouseDown (const juce::MouseEvent&)
{
    if (manager->isFavorite (presetId))
        manager->removeFavorite (presetId);
    else
        manager->addFavorite (presetId);

    // A favourite filter and the tags list's counts follow at once.
    manager->presetFilter.refilter();
}
