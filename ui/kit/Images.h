#pragma once

#include "resources/Resources.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <vector>

/** A compiled-in picture, decoded the first time any instance asks for it and kept while the framework
    lives, so that opening another editor, or the same one again, decodes nothing. (The framework's own image
    cache lets a picture go a few seconds after its last user.) Message thread. */
juce::Image embeddedPicture (const Resources::Asset& asset);

/** How many compiled-in pictures have been decoded so far in this process. */
int embeddedPicturesDecoded() noexcept;

/** Draws one compiled-in image at a fixed scale; the images are stored at twice the design size. */
class ImageBinary : public juce::Component
{
public:
    /** `behind` puts it behind its siblings once it has a parent; otherwise it stays on top of them. */
    ImageBinary (juce::Image image, bool behind, float scale);

    /** Replaces the image; the owner repaints. */
    void setImage (juce::Image newImage);

    void paint (juce::Graphics&) override;

protected:
    juce::Image image;
    float scale;
};

/** The main window's background picture. */
class BgImage : public ImageBinary
{
public:
    explicit BgImage (juce::Image image);
};

/** Shows one of several images, chosen by `index`. */
class ImageSwitcher : public juce::Component
{
public:
    explicit ImageSwitcher (float scale = 0.5f);

    void addImage (juce::Image image);
    bool hasAnyImage() const noexcept { return hasImages; }

    /** Set by the owner, who repaints; an index outside the list draws nothing. */
    int index = 0;

    void paint (juce::Graphics&) override;

private:
    std::vector<juce::Image> images;
    bool hasImages = false;
    float scale;
};

/** The soft shadow under a popup: a translucent black rounded rectangle, 4 pixels down and right. */
class ShadowEffect : public juce::Component
{
public:
    ShadowEffect (float alpha, float cornerRadius);

    /** Takes the target's bounds, moved by the offset. */
    void followComponent (const juce::Component& target);

    void resized() override;
    void paint (juce::Graphics&) override;

private:
    float alpha;
    float cornerRadius;
    juce::Point<int> offset { 4, 4 };
    juce::Rectangle<float> area;
    juce::Path shape;
};
