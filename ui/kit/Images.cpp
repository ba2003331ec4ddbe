/*
 * Keeps decoded pictures in one shared map and draws images through components that ignore the
 * mouse. A picture goes from its asset's bytes through `embeddedPicture` to a component's
 * constructor, setter or list, and is scaled only when painted. The two image components are
 * buffered, so a new image or index shows only after a repaint.
 */
#include "ui/kit/Images.h"

#include <atomic>
#include <map>

namespace
{
std::atomic<int> decodedPictures { 0 };

/** The decoded pictures, by the address of their bytes; freed when the framework shuts down. */
class EmbeddedPictures : private juce::DeletedAtShutdown
{
public:
    ~EmbeddedPictures() override { clearSingletonInstance(); }

    juce::Image get (const Resources::Asset& asset)
    {
        // A first request inserts a null image here, which the decoding below replaces in place.
        // If decoding fails, the entry stays null, so the next request tries again and counts
        // again.
        auto& image = pictures[asset.data];
        if (image.isNull())
        {
            image = juce::ImageFileFormat::loadFrom (asset.data, (size_t) asset.size);
            decodedPictures.fetch_add (1, std::memory_order_relaxed);
        }
        return image;
    }

    JUCE_DECLARE_SINGLETON_SINGLETHREADED_MINIMAL (EmbeddedPictures)

private:
    EmbeddedPictures() = default;

    std::map<const void*, juce::Image> pictures;
};

JUCE_IMPLEMENT_SINGLETON (EmbeddedPictures)

void drawScaled (juce::Graphics& g, const juce::Image& image, float scale)
{
    if (image.isValid())
        g.drawImageTransformed (image, juce::AffineTransform::scale (scale));
}
} // namespace

juce::Image embeddedPicture (const Resources::Asset& asset)
{
    return EmbeddedPictures::getInstance()->get (asset);
}

int embeddedPicturesDecoded() noexcept
{
    return decodedPictures.load (std::memory_order_relaxed);
}

ImageBinary::ImageBinary (juce::Image imageToShow, bool behind, float drawScale)
    : image (std::move (imageToShow)), scale (drawScale)
{
    setPaintingIsUnclipped (true);
    setBufferedToImage (true);
    setInterceptsMouseClicks (false, false);

    if (behind)
        toBack(); // without a parent this has no effect; the owner moves it once it is added
    setAlwaysOnTop (! behind);
}

void ImageBinary::setImage (juce::Image newImage)
{
    image = std::move (newImage);
}

void ImageBinary::paint (juce::Graphics& g)
{
    drawScaled (g, image, scale);
}

BgImage::BgImage (juce::Image background) : ImageBinary (std::move (background), true, 0.5f)
{
    setOpaque (false);
}

ImageSwitcher::ImageSwitcher (float drawScale) : scale (drawScale)
{
    setBufferedToImage (true);
    setPaintingIsUnclipped (true);
    setInterceptsMouseClicks (false, false);
    setAlwaysOnTop (false);
}

void ImageSwitcher::addImage (juce::Image image)
{
    images.push_back (std::move (image));
    hasImages = true;
}

void ImageSwitcher::paint (juce::Graphics& g)
{
    if (index >= 0 && (size_t) index < images.size())
        drawScaled (g, images[(size_t) index], scale);
}

ShadowEffect::ShadowEffect (float opacity, float radius) : alpha (opacity), cornerRadius (radius)
{
    setInterceptsMouseClicks (false, false);
}

void ShadowEffect::followComponent (const juce::Component& target)
{
    // The bounds are in the target's parent's coordinates, so the shadow has to share that parent
    // to line up.
    setBounds (target.getBounds() + offset);
}

void ShadowEffect::resized()
{
    // The shape is inset by 0.75 on each side: a 100 by 50 component gets a rectangle of 98.5 by
    // 48.5. The limit at 0 keeps a tiny component from giving a negative size.
    area = { 0.75f, 0.75f, std::max (0.0f, (float) getWidth() - 1.5f), std::max (0.0f, (float) getHeight() - 1.5f) };
    shape.clear();
    shape.addRoundedRectangle (area, cornerRadius);
}

void ShadowEffect::paint (juce::Graphics& g)
{
    g.setColour (juce::Colours::black.withAlpha (std::clamp (alpha, 0.0f, 1.0f)));
    g.fillPath (shape);
}
