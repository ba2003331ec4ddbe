/*
 * Covers its parent with a veil, a message box and a slowly turning star. A 30 ms timer runs while
 * the cover has a parent, and each tick has the animation rebuild its star and repaint. The skin's
 * colours are handed on to the animation.
 */
#include "ui/browser/PresetBrowserLoading.h"

PresetBrowserLoadingAnim::PresetBrowserLoadingAnim()
{
    // Its paint fills the whole area, so JUCE need not redraw what lies behind it on each tick.
    setOpaque (true);
}

void PresetBrowserLoadingAnim::setColours (juce::Colour star, juce::Colour background)
{
    starColour = star;
    backgroundColour = background;
    const auto centre = getLocalBounds().toFloat().getCentre();
    gradient = juce::ColourGradient (background.withAlpha ((juce::uint8) 0), centre, background,
                                     centre.translated (-30.0f, 0.0f), true);
    // The gradient stays transparent up to half its radius, 15 of 30 pixels, then fades to the
    // background, which softens the star's tips.
    gradient.addColour (0.5, background.withAlpha ((juce::uint8) 0));
}

void PresetBrowserLoadingAnim::resized()
{
    const auto centre = getLocalBounds().toFloat().getCentre();
    circle.clear();
    circle.addEllipse (centre.x - 30.0f, centre.y - 30.0f, 60.0f, 60.0f);
    gradient.point1 = centre;
    gradient.point2 = centre.translated (-30.0f, 0.0f);
}

void PresetBrowserLoadingAnim::advance()
{
    const auto centre = getLocalBounds().toFloat().getCentre();
    struct Layer
    {
        float inner, outer, turnsPerPhase;
    };

    star.clear();

    // The factors turn neighbouring layers in opposite directions: at phase 0.1 the first stands
    // at 0.2 radians, the second at -0.2.
    for (const auto& layer : { Layer { 14, 30, 2 }, Layer { 10, 28, -2 }, Layer { 6, 26, 4 }, Layer { 2, 24, -4 } })
    {
        juce::Path one;
        one.addStar (centre, 24, layer.inner, layer.outer, layer.turnsPerPhase * phase);
        star.addPath (one.createPathWithRoundedCorners (1.0f));
    }

    phase += 0.0003f;
    // At pi, factors of 2 and 4 amount to whole turns, so going back to zero causes no visible
    // jump.
    if (phase > juce::MathConstants<float>::pi)
        phase = 0.0f;

    repaint();
}

void PresetBrowserLoadingAnim::paint (juce::Graphics& g)
{
    g.fillAll (backgroundColour);
    g.setColour (starColour);
    g.fillPath (star);
    g.setGradientFill (gradient);
    g.fillPath (circle);
}

//==============================================================================
PresetBrowserLoading::PresetBrowserLoading() : KorSkinElement<PresetBrowserSkin> (static_cast<juce::Component&> (*this))
{
    addAndMakeVisible (animation);
}

PresetBrowserLoading::~PresetBrowserLoading()
{
    stopTimer();
}

void PresetBrowserLoading::parentHierarchyChanged()
{
    // Removing the cover from its parent is thus enough to stop the ticks.
    if (getParentComponent() != nullptr)
        startTimer (30);
    else
        stopTimer();
}

void PresetBrowserLoading::timerCallback()
{
    animation.advance();
}

void PresetBrowserLoading::resized()
{
    const auto w = getWidth();
    const auto h = getHeight();

    if (w < 1)
        return;

    // Glyphs accumulate in the arrangement, so the old ones go first. At 400 by 300 the text's
    // baseline is at 120, the star starts at (160, 124) and the box at (70, 90).
    text.clear();
    text.addJustifiedText (juce::Font (20.0f), "LOADING PRESETS", 0.0f, (float) (h / 2 - 30), (float) w,
                           juce::Justification::centred);
    animation.setBounds (w / 2 - 40, h / 2 - 26, 80, 80);
    messageBox = juce::Rectangle<int> (w / 2 - 130, h / 2 - 60, 260, 120).toFloat();
}

void PresetBrowserLoading::paint (juce::Graphics& g)
{
    g.fillAll (veilColour.withAlpha ((juce::uint8) 0x80));
    g.setColour (veilColour);
    g.fillRoundedRectangle (messageBox, 5.0f);
    g.setColour (textColour);
    text.draw (g);
}

void PresetBrowserLoading::skinAvailable()
{
    veilColour = skin->backgroundColour;
    textColour = skin->textColour;
    animation.setColours (skin->textColour, skin->backgroundColour);
    repaint();
}
