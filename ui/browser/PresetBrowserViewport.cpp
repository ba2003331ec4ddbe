/*
 * Fits a pane's content into a vertically scrolling viewport. A resize asks the content for its
 * height at the full width, and again at a narrower one if the scroll bar needs room; relayout()
 * joins that path when the content itself changes. Both sides share layoutWidth and layoutHeight,
 * which hold the content's last layout.
 */
#include "ui/browser/PresetBrowserViewport.h"

void PresetBrowserViewportComponent::relayout()
{
    const auto h = layoutForWidth (layoutWidth);

    // The new height is stored before resized() runs, which reuses it when the width is unchanged.
    if (h != layoutHeight)
    {
        layoutHeight = h;
        if (viewport != nullptr)
            viewport->resized();
    }
}

PresetBrowserViewport::PresetBrowserViewport (PresetBrowserViewportComponent* contentToShow)
    : KorSkinElement<PresetBrowserSkin> (static_cast<juce::Component&> (*this)), content (contentToShow)
{
    content->viewport = this;
    // False keeps the viewport from deleting the content, which stays with its owner.
    inner.setViewedComponent (content, false);
    inner.setScrollBarsShown (true, false);
    inner.setWantsKeyboardFocus (false);
    addAndMakeVisible (inner);
    setPaintingIsUnclipped (true);
}

void PresetBrowserViewport::resized()
{
    const auto w = getWidth();
    const auto h = getHeight();

    if (w < 1 || h < 1)
        return;

    // Changing the bounds below can move the view, so the position is put back last, when both
    // sizes are final.
    const auto viewY = inner.getViewPositionY();

    if (content->layoutWidth != w)
    {
        content->layoutWidth = w;
        content->layoutHeight = content->layoutForWidth (w);
    }

    auto contentWidth = w;

    // Too tall to fit: with a width of 200 and a bar of 8, the content is laid out again for 192.
    if (h < content->layoutHeight)
    {
        contentWidth = w - inner.getScrollBarThickness();
        if (content->layoutWidth != contentWidth)
        {
            content->layoutWidth = contentWidth;
            content->layoutHeight = content->layoutForWidth (contentWidth);
        }
    }

    content->setBounds (0, 0, contentWidth, std::max (h, content->layoutHeight));
    inner.setBounds (0, 0, w, h);
    inner.setViewPosition (0, viewY);
}

void PresetBrowserViewport::paint (juce::Graphics& g)
{
    // Painting is unclipped: fill the bounds, not the clip.
    g.setColour (backgroundColour);
    g.fillRect (getLocalBounds());
}

void PresetBrowserViewport::mouseWheelMove (const juce::MouseEvent& event, const juce::MouseWheelDetails& wheel)
{
    // Handing the event itself on would come back here through the parent chain without end.
    inner.useMouseWheelMoveIfNeeded (event.getEventRelativeTo (&inner), wheel);
}

void PresetBrowserViewport::skinAvailable()
{
    backgroundColour = skin->backgroundColour;
    inner.getVerticalScrollBar().setColour (juce::ScrollBar::thumbColourId, skin->scrollBarColour);
    repaint();
}
