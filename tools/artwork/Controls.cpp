#include "Artwork.h"
#include "Canvas.h"
#include "Layout.h"

namespace Artwork
{
namespace
{
using namespace Layout;
using juce::Rectangle;

// The slider background is placed at the composite's (8, 11); the slider itself starts at x 8, y 0.
constexpr float backgroundX = 8.0f, backgroundY = 11.0f;
} // namespace

juce::Image sliderBackground()
{
    const auto w = Layout::sliderBackground.getWidth(), h = Layout::sliderBackground.getHeight();
    return Canvas::render (w, h, imageScale,
                           [] (juce::Graphics& g)
                           {
                               const auto cx = sliderCentreX; // the slider and the picture share their left edge
                               const auto top = sliderTravelTop - backgroundY,
                                          bottom = sliderTravelBottom - backgroundY;
                               Canvas::drawSlotWell (g, { cx - 6.0f, top - 6.0f, 12.0f, bottom - top + 12.0f }, 6.0f);

                               // Quiet ticks at the ends and the middle of the travel, on both sides of the groove.
                               for (const auto y : { top, 0.5f * (top + bottom), bottom })
                                   for (const auto x : { cx - 11.0f, cx + 8.0f })
                                       Canvas::drawHairline (g, x, y, x + 3.0f, y, Palette::lineStrong, 1.0f);

                               const auto value = sliderValue.translated (0.0f, -backgroundY).expanded (1.0f, 0.0f);
                               Canvas::drawSeat (g, value, 3.0f);
                               const auto button =
                                   sliderButton.translated (-backgroundX, -backgroundY).withTrimmedTop (1.0f);
                               Canvas::drawSeat (g, button, corner);
                           });
}

juce::Image sliderIdle()
{
    const auto w = Layout::sliderIdle.getWidth(), h = Layout::sliderIdle.getHeight();
    return Canvas::render (
        w, h, imageScale,
        [] (juce::Graphics& g)
        {
            // A slider that this filter does not use: the groove stays, empty and dimmed, and a blank plate
            // stands where the value and the modulation button would be.
            const auto offsetY = (float) (Layout::sliderBackground.getY() - Layout::sliderIdle.getY());
            const auto cx = backgroundX + sliderCentreX;
            const auto top = sliderTravelTop - (float) Layout::sliderIdle.getY();
            const auto bottom = sliderTravelBottom - (float) Layout::sliderIdle.getY();
            g.beginTransparencyLayer (0.55f);
            Canvas::drawSlotWell (g, { cx - 6.0f, top - 6.0f, 12.0f, bottom - top + 12.0f }, 6.0f);
            Canvas::drawSeat (g, sliderValue.translated (backgroundX, offsetY - backgroundY).expanded (1.0f, 0.0f),
                              3.0f);
            g.endTransparencyLayer();
            juce::Path dash;
            for (float y = top + 4.0f; y < bottom - 2.0f; y += 6.0f)
            {
                dash.startNewSubPath (cx, y);
                dash.lineTo (cx, y + 2.0f);
            }
            g.setColour (Palette::raised);
            g.strokePath (dash,
                          juce::PathStrokeType (2.0f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
            const auto button =
                sliderButton.translated (0.0f, -(float) Layout::sliderIdle.getY()).withTrimmedTop (1.0f);
            g.setColour (Palette::raised.withAlpha (0.5f));
            g.drawRoundedRectangle (button.reduced (0.5f), corner - 0.5f, 1.0f);
        });
}

juce::Image bipolarScale()
{
    const auto w = Layout::bipolarScale.getWidth(), h = Layout::bipolarScale.getHeight();
    return Canvas::render (
        w, h, imageScale,
        [w, h] (juce::Graphics& g)
        {
            // Eleven ticks over the travel, the centre and the ends full width: a bipolar slider's zero.
            const auto top = sliderTravelTop - (float) Layout::bipolarScale.getY();
            const auto bottom = sliderTravelBottom - (float) Layout::bipolarScale.getY();
            for (int i = 0; i <= 10; ++i)
            {
                const auto y = top + (bottom - top) * (float) i / 10.0f;
                const auto major = i == 0 || i == 5 || i == 10;
                g.setColour (i == 5 ? Palette::steel : (major ? Palette::muted : Palette::lineStrong));
                const auto length = major ? (float) w : 0.5f * (float) w;
                g.fillRoundedRectangle ((float) w - length, y - 0.5f, length, i == 5 ? 1.25f : 1.0f, 0.5f);
            }
            juce::ignoreUnused (h);
        });
}

juce::Image sliderThumb()
{
    // Stored at eight times its drawn size of 34 x 27 and shown at 1/8: only broad shapes survive.
    constexpr float scale = 8.0f;
    auto shadow = Canvas::render (
        thumbWidth, thumbHeight, scale,
        [] (juce::Graphics& g)
        {
            const auto cap = Rectangle<float> (thumbCapWidth, thumbCapHeight).withCentre ({ 17.0f, 14.5f });
            g.setColour (juce::Colours::black.withAlpha (0.75f));
            g.fillRoundedRectangle (cap.translated (0.0f, 1.5f).expanded (0.5f), thumbCapCorner + 0.5f);
        });
    Canvas::blur (shadow, (int) (2.0f * scale / 1.7f));

    auto body = Canvas::render (
        thumbWidth, thumbHeight, scale,
        [] (juce::Graphics& g)
        {
            const auto cap = Rectangle<float> (thumbCapWidth, thumbCapHeight).withCentre ({ 17.0f, 13.5f });
            g.setGradientFill (juce::ColourGradient (juce::Colour (0xff4f546f), 0.0f, cap.getY(),
                                                     juce::Colour (0xff2e3038), 0.0f, cap.getBottom(), false));
            g.fillRoundedRectangle (cap, thumbCapCorner);
            // A broad sheen on the upper half and a darker lower lip.
            g.setGradientFill (juce::ColourGradient (juce::Colours::white.withAlpha (0.10f), 0.0f, cap.getY(),
                                                     juce::Colours::white.withAlpha (0.0f), 0.0f, cap.getCentreY(),
                                                     false));
            g.fillRoundedRectangle (cap.withHeight (cap.getHeight() * 0.5f), thumbCapCorner);
            g.setColour (Palette::lineStrong.brighter (0.4f));
            g.drawRoundedRectangle (cap.reduced (1.0f), thumbCapCorner - 1.0f, 0.6f);
            // The groove for the lit pill.
            g.setColour (Palette::well.withAlpha (0.9f));
            g.fillRoundedRectangle (Rectangle<float> (20.0f, 3.0f).withCentre (cap.getCentre()), 1.5f);
        });

    juce::Graphics g (shadow);
    g.drawImageAt (body, 0, 0);
    return shadow;
}
} // namespace Artwork
