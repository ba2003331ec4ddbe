#pragma once

#include "ui/browser/PresetBrowserSkin.h"
#include "ui/kit/KorSkinElement.h"

/** A framework viewport that leaves every key to its parents, so that the browser's keys work while a pane
    has the focus. */
class ViewportNoKeys : public juce::Viewport
{
public:
    bool keyPressed (const juce::KeyPress&) override { return false; }
};

class PresetBrowserViewport;

/** The content of a side pane: it lays itself out for a width and says how tall it then is. */
class PresetBrowserViewportComponent : public juce::Component, public KorSkinElement<PresetBrowserSkin>
{
public:
    PresetBrowserViewportComponent() : KorSkinElement<PresetBrowserSkin> (static_cast<juce::Component&> (*this)) {}

    /** Places every child for this width; returns the height the content needs. */
    virtual int layoutForWidth (int width) = 0;

    /** Lays out again for the last width and tells the viewport when the height changed. */
    void relayout();

    int layoutWidth = 0;
    int layoutHeight = 0;
    PresetBrowserViewport* viewport = nullptr;
};

/** A side pane: scrolls its content vertically, never horizontally, and keeps the scroll position when the
    content is laid out again. */
class PresetBrowserViewport : public juce::Component, public KorSkinElement<PresetBrowserSkin>
{
public:
    explicit PresetBrowserViewport (PresetBrowserViewportComponent* content);

    void resized() override;
    void paint (juce::Graphics& g) override;
    void mouseWheelMove (const juce::MouseEvent& event, const juce::MouseWheelDetails& wheel) override;

    ViewportNoKeys& getInnerViewport() noexcept { return inner; }

protected:
    void skinAvailable() override;

private:
    PresetBrowserViewportComponent* content;
    ViewportNoKeys inner;
    juce::Colour backgroundColour { 0x00000000 };
};
