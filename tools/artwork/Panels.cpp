#include "Artwork.h"
#include "Canvas.h"
#include "Layout.h"

namespace Artwork
{
namespace
{
using namespace Layout;
using juce::Point;
using juce::Rectangle;

constexpr float tau = juce::MathConstants<float>::twoPi;

/** A thin arc of a knob's 270-degree sweep, open at the bottom, angles clockwise from straight up. */
void drawSweepArc (juce::Graphics& g, Point<float> centre, float radius, juce::Colour colour, float weight)
{
    juce::Path arc;
    arc.addCentredArc (centre.x, centre.y, radius, radius, 0.0f, -0.375f * tau, 0.375f * tau, true);
    g.setColour (colour);
    g.strokePath (arc, juce::PathStrokeType (weight, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
}

/** The recess of a big knob, and a hairline guide of its sweep between its ticks and its labels. */
void drawKnobWell (juce::Graphics& g, Point<float> centre, float wellRadius, float guideRadius)
{
    Canvas::drawRoundWell (g, centre, wellRadius);
    drawSweepArc (g, centre, guideRadius, Palette::raised, 1.0f);
}

void drawHeaderBand (juce::Graphics& g)
{
    g.setColour (Palette::band);
    g.fillRect (0.0f, 0.0f, (float) width, bandBottom + 2.0f);
}

/** The undo and redo seat and the bypass well, right of the tabs and the routing button. */
void drawHeaderButtons (juce::Graphics& g)
{
    const auto seat =
        Rectangle<float> (undoButton.getX() - 9.0f, 8.0f, redoButton.getRight() - undoButton.getX() + 18.0f, 22.0f);
    Canvas::drawSeat (g, seat, corner);
    Canvas::drawHairline (g, seat.getCentreX(), seat.getY() + 5.0f, seat.getCentreX(), seat.getBottom() - 5.0f,
                          Palette::raised);
    Canvas::drawRoundWell (g, bypassCentre, 14.5f);
}

void drawSettingsSeat (juce::Graphics& g)
{
    Canvas::drawRoundWell (g, settingsGear, 13.5f);
}

void drawPanelFrame (juce::Graphics& g, Rectangle<float> area)
{
    Canvas::drawPanel (g, area, corner + 1.0f);
}

void drawModulationRow (juce::Graphics& g)
{
    Canvas::drawPanel (g, modulationRow, corner + 1.0f, Palette::panelBottom, Palette::band);
}

/** Everything of the filter panel that lies under its widgets. */
void drawFilterPanelDetails (juce::Graphics& g)
{
    // Sections: the input column, the two big knobs, the algorithm sliders, the mix and output columns.
    Canvas::drawHairline (g, 118.5f, 46.0f, 118.5f, 238.0f, Palette::raised);
    Canvas::drawHairline (g, 777.5f, 46.0f, 777.5f, 238.0f, Palette::raised);
    g.setColour (Palette::band.withAlpha (0.45f));
    g.fillRoundedRectangle (algorithmPlate, corner);
    g.setColour (Palette::raised);
    g.drawRoundedRectangle (algorithmPlate.reduced (0.5f), corner - 0.5f, 1.0f);

    drawKnobWell (g, cutoffCentre, cutoffWellRadius, cutoffGuideRadius);
    drawKnobWell (g, resonanceCentre, resonanceWellRadius, resonanceGuideRadius);
    Canvas::drawRoundWell (g, wetCentre, smallKnobRadius + 3.0f);
    Canvas::drawRoundWell (g, panCentre, smallKnobRadius + 3.0f);

    for (const auto x : { inputGrooveX, outputGrooveX })
        Canvas::drawSlotWell (g, { x - 6.0f, grooveTop - 6.5f, 12.0f, grooveBottom - grooveTop + 13.0f }, 6.0f);
    // The level meters draw two 2-pixel bars at x 7 and 12 of their bounds, from y 7 (full scale, the clip
    // dots above it) down to their bottom: a slim well holds the pair.
    for (const auto& meter : { inputMeter, outputMeter })
        Canvas::drawSlotWell (g, { meter.getX() + 4.0f, meter.getY(), 13.0f, meter.getHeight() + 2.0f }, 3.0f);

    for (const auto& value : { inputValue, outputValue })
        Canvas::drawSeat (g, value.expanded (1.0f, 0.0f), 3.0f);
    for (const auto& seat : { cutoffSeat, resonanceSeat, filterInSeat, filterOutSeat })
        Canvas::drawSeat (g, seat, corner);

    const auto tuning = coarseFine.expanded (1.0f, 1.0f);
    Canvas::drawSeat (g, tuning, 3.0f);
    Canvas::drawHairline (g, tuning.getCentreX(), tuning.getY() + 3.0f, tuning.getCentreX(), tuning.getBottom() - 3.0f,
                          Palette::raised);

    for (const auto& [centre, radius] :
         { std::pair { panicCentre, 10.5f }, { phaseCentre, 13.0f }, { midSideCentre, 14.0f } })
    {
        g.setColour (Palette::band.withAlpha (0.7f));
        g.fillEllipse (Rectangle<float> (2.0f * radius, 2.0f * radius).withCentre (centre));
        g.setColour (Palette::raised);
        g.drawEllipse (Rectangle<float> (2.0f * radius, 2.0f * radius).withCentre (centre).reduced (0.5f), 1.0f);
    }
}

/** The raised tab of the selected slot: rounded above, flaring into the panel below. */
juce::Path raisedTab (int index, bool closed)
{
    const auto& tab = tabs[index];
    const auto x0 = tab.x + 2.0f, x1 = tab.x + tab.width - 2.0f, top = 3.0f, base = bandBottom, r = corner + 1.0f;
    juce::Path p;
    p.startNewSubPath (x0 - r, base);
    p.quadraticTo (x0, base, x0, base - r);
    p.lineTo (x0, top + r);
    p.quadraticTo (x0, top, x0 + r, top);
    p.lineTo (x1 - r, top);
    p.quadraticTo (x1, top, x1, top + r);
    p.lineTo (x1, base - r);
    p.quadraticTo (x1, base, x1 + r, base);
    if (closed)
    {
        p.lineTo (x1 + r, base + 2.0f);
        p.lineTo (x0 - r, base + 2.0f);
        p.closeSubPath();
    }
    return p;
}

/** Hairlines between the flat tabs; none beside the raised one, whose own edge stands there. */
void drawTabSeparators (juce::Graphics& g, int selectedTab)
{
    for (const auto between : { 1, 2 })
        if (between != selectedTab && between != selectedTab + 1)
            Canvas::drawHairline (g, tabs[between].x + 0.5f, 11.0f, tabs[between].x + 0.5f, 26.0f, Palette::raised);
}

void drawMain (juce::Graphics& g)
{
    g.fillAll (Palette::gap);
    drawHeaderBand (g);
    drawSettingsSeat (g);
    drawHeaderButtons (g);
    drawModulationRow (g);
    drawPanelFrame (g, filterPanel);
    drawFilterPanelDetails (g);
}

/** A glow: a shape filled in colour, blurred, in an image of the given logical size. */
juce::Image glow (int w, int h, float blurRadius, const Canvas::Drawing& shape)
{
    auto image = Canvas::render (w, h, imageScale, shape);
    Canvas::blur (image, juce::roundToInt (blurRadius * imageScale / 1.7f));
    return image;
}
} // namespace

juce::Image mainBackground()
{
    return Canvas::render (width, height, imageScale, drawMain);
}

juce::Image tabStrip (int selectedTab)
{
    auto full = Canvas::render (stripWidth + 8, stripHeight, imageScale,
                                [selectedTab] (juce::Graphics& g)
                                {
                                    // The strip lies over the top of the filter panel, whose widgets (the cutoff
                                    // scale's top label) reach up under it: below the raised tab's foot the strip
                                    // stays clear and the window's background shows through.
                                    g.reduceClipRegion (0, 0, stripWidth + 8, (int) bandBottom + 3);
                                    drawMain (g);
                                    // The raised tab takes the panel's colour, so that it runs into the panel without a
                                    // seam.
                                    g.setColour (Palette::panelTop);
                                    g.fillPath (raisedTab (selectedTab, true));
                                    g.setColour (Palette::line);
                                    g.strokePath (raisedTab (selectedTab, false), juce::PathStrokeType (1.0f));
                                    g.setColour (Palette::lineLight.withAlpha (0.5f));
                                    const auto& tab = tabs[selectedTab];
                                    g.fillRect (tab.x + 2.0f + corner + 1.0f, 4.0f,
                                                tab.width - 4.0f - 2.0f * (corner + 1.0f), 0.5f);
                                });
    return Canvas::crop (full, imageScale, { 0, 0, stripWidth, stripHeight });
}

juce::Image tabFace (int position)
{
    const auto w = juce::jmin (220.0f, tabs[position].width);
    return Canvas::render (220, 44, imageScale,
                           [w] (juce::Graphics& g)
                           {
                               const auto area = Rectangle<float> (3.0f, 4.0f, w - 6.0f, bandBottom - 4.0f);
                               juce::Path face;
                               face.addRoundedRectangle (area.getX(), area.getY(), area.getWidth(), area.getHeight(),
                                                         corner, corner, true, true, false, false);
                               g.setGradientFill (juce::ColourGradient (Palette::accent.withAlpha (0.0f), 0.0f,
                                                                        area.getY(), Palette::accent.withAlpha (0.09f),
                                                                        0.0f, area.getBottom(), false));
                               g.fillPath (face);
                               g.setColour (Palette::accent.withAlpha (0.09f));
                               g.fillRect (area.getX() + 4.0f, area.getBottom() - 1.0f, area.getWidth() - 8.0f, 1.0f);
                           });
}

juce::Image nameBox (bool lit)
{
    auto image = Canvas::render (
        196, 25, imageScale,
        [] (juce::Graphics& g)
        {
            const auto box = Rectangle<float> (0.0f, 0.0f, 196.0f, 25.0f).reduced (0.5f);
            g.setGradientFill (juce::ColourGradient (Palette::well, 0.0f, 0.0f, Palette::band, 0.0f, 25.0f, false));
            g.fillRoundedRectangle (box, corner);
            g.setGradientFill (
                juce::ColourGradient (Palette::well, 0.0f, 0.0f, Palette::lineLight, 0.0f, 25.0f, false));
            g.drawRoundedRectangle (box.reduced (0.5f), corner - 0.5f, 1.0f);
        });
    if (lit)
    {
        auto light = glow (196, 25, 2.5f,
                           [] (juce::Graphics& g)
                           {
                               g.setColour (Palette::accent.withAlpha (0.8f));
                               g.fillRoundedRectangle (14.0f, 22.5f, 168.0f, 1.5f, 0.75f);
                           });
        juce::Graphics g (image);
        g.drawImageAt (light, 0, 0);
        g.addTransform (juce::AffineTransform::scale (imageScale));
        g.setColour (Palette::accentLight.withAlpha (0.9f));
        g.fillRoundedRectangle (24.0f, 23.0f, 148.0f, 0.75f, 0.375f);
    }
    return image;
}

juce::Image settingsCorner()
{
    return Canvas::render (58, 38, imageScale,
                           [] (juce::Graphics& g)
                           {
                               juce::ColourGradient light (Palette::accent.withAlpha (0.22f), settingsGear.x,
                                                           settingsGear.y, Palette::accent.withAlpha (0.0f),
                                                           settingsGear.x + 27.0f, settingsGear.y, true);
                               light.addColour (0.55, Palette::accent.withAlpha (0.08f));
                               g.setGradientFill (light);
                               g.fillRect (0.0f, 0.0f, 58.0f, 38.0f);
                               g.setColour (Palette::accent.withAlpha (0.35f));
                               g.drawEllipse (Rectangle<float> (27.0f, 27.0f).withCentre (settingsGear), 0.75f);
                           });
}

juce::Image routingHover()
{
    auto image = Canvas::render (
        146, 36, imageScale,
        [] (juce::Graphics& g)
        {
            const auto box = Rectangle<float> (4.0f, 5.0f, 138.0f, 25.0f);
            g.setGradientFill (juce::ColourGradient (Palette::accent.withAlpha (0.02f), 0.0f, box.getY(),
                                                     Palette::accent.withAlpha (0.09f), 0.0f, box.getBottom(), false));
            g.fillRoundedRectangle (box, corner);
            g.setColour (Palette::accent.withAlpha (0.28f));
            g.drawRoundedRectangle (box.reduced (0.5f), corner - 0.5f, 1.0f);
        });
    auto light = glow (146, 36, 2.5f,
                       [] (juce::Graphics& g)
                       {
                           g.setColour (Palette::accent.withAlpha (0.55f));
                           g.fillRoundedRectangle (30.0f, 28.5f, 86.0f, 1.5f, 0.75f);
                       });
    juce::Graphics g (image);
    g.drawImageAt (light, 0, 0);
    return image;
}

juce::Image chooserBackground()
{
    auto full = Canvas::render (
        width, (int) filterPanel.getBottom() + 8, imageScale,
        [] (juce::Graphics& g)
        {
            g.fillAll (Palette::gap);
            drawHeaderBand (g);
            drawModulationRow (g);
            // The chooser opens under the raised tab: its panel shows no top edge, so the tab runs into it.
            drawPanelFrame (g, filterPanel.withTop (filterPanel.getY() - 8.0f));
            const auto top = bandBottom;
            const auto grid = chooserGrid.translated (0.0f, top).expanded (2.0f, 3.0f);
            const auto pane = Rectangle<float> (chooserPane.getX() - 3.0f, grid.getY(),
                                                (float) width - 4.0f - (chooserPane.getX() - 3.0f), grid.getHeight());
            for (const auto& plate : { grid, pane })
            {
                g.setColour (Palette::band.withAlpha (0.45f));
                g.fillRoundedRectangle (plate, corner);
                g.setColour (Palette::raised);
                g.drawRoundedRectangle (plate.reduced (0.5f), corner - 0.5f, 1.0f);
            }
            // Faint column rules between the grid's five columns of 148 pixels.
            for (int c = 1; c < 5; ++c)
            {
                const auto x = chooserGrid.getX() + 148.0f * (float) c + 0.5f;
                Canvas::drawHairline (g, x, grid.getY() + 8.0f, x, grid.getBottom() - 8.0f,
                                      Palette::raised.withAlpha (0.6f));
            }
            // The pane's header rule, under the icon, category and name.
            const auto ruleY = pane.getY() + 57.5f;
            Canvas::drawHairline (g, pane.getX() + 8.0f, ruleY, pane.getRight() - 8.0f, ruleY, Palette::raised);
        });
    return Canvas::crop (full, imageScale, { 0, (int) bandBottom, width, chooserHeight });
}

juce::Image settingsBackground()
{
    return Canvas::render (
        width, height, imageScale,
        [] (juce::Graphics& g)
        {
            g.fillAll (Palette::gap);
            drawHeaderBand (g);
            drawSettingsSeat (g);
            drawHeaderButtons (g);
            drawPanelFrame (g, { 0.0f, bandBottom, (float) width, (float) bottomBarTop - bandBottom - 4.0f });
            for (const auto& section : settingsSections)
            {
                const auto plate =
                    Rectangle<float> (section.x - 6.0f, settingsHeaderY - 8.0f, section.width + 12.0f, 380.0f);
                g.setColour (Palette::band.withAlpha (0.4f));
                g.fillRoundedRectangle (plate, corner);
                g.setColour (Palette::raised);
                g.drawRoundedRectangle (plate.reduced (0.5f), corner - 0.5f, 1.0f);
            }
        });
}

juce::Image bottomBar()
{
    return Canvas::render (
        width, 53, imageScale,
        [] (juce::Graphics& g)
        {
            // The bar proper starts below the overlap; only the knob wells reach up into it.
            const auto bar = Rectangle<float> (0.0f, barOverlap, (float) width, 53.0f - barOverlap);
            g.setColour (Palette::band);
            g.fillRect (bar);
            Canvas::drawHairline (g, 0.0f, barOverlap + 0.5f, (float) width, barOverlap + 0.5f, Palette::line);

            Canvas::drawSlotWell (g, presetDisplay, corner);
            for (const auto x : { 212.5f, 396.5f })
                Canvas::drawHairline (g, x, presetDisplay.getY() + 9.0f, x, presetDisplay.getBottom() - 9.0f,
                                      Palette::raised);

            Canvas::drawHairline (g, 466.5f, 16.0f, 466.5f, 47.0f, Palette::raised);
            Canvas::drawHairline (g, 776.5f, 16.0f, 776.5f, 47.0f, Palette::raised);
            for (const auto& centre : { barWetCentre, barMainOutCentre })
            {
                g.setColour (Palette::band);
                g.fillEllipse (Rectangle<float> (2.0f * (barKnobRadius + 5.0f), 2.0f * (barKnobRadius + 5.0f))
                                   .withCentre (centre));
                // The knob's centre lies 21 pixels above the window's edge: its well stops short of it.
                Canvas::drawArchWell (g, centre, barKnobRadius + 2.0f, 49.5f);
            }
            // The main meter's two bars lie at y 7 and 12 of its bounds, under its legend and over the status line.
            Canvas::drawSlotWell (
                g, { levelMeter.getX() - 3.0f, levelMeter.getY() + 4.0f, levelMeter.getWidth() + 2.0f, 13.0f }, 3.0f);
            Canvas::drawRoundWell (g, clipCentre, 15.5f);
        });
}

juce::Image browserGlow()
{
    // An upside-down trapezoid of light: brightest along its lower edge, narrowing towards it.
    const auto w = (int) Layout::browserGlow.getWidth(), h = 42; // stored 658 x 84; its component is 3 pixels taller
    juce::Image image (juce::Image::ARGB, w * 2, h * 2, true, juce::SoftwareImageType());
    const auto pw = (float) image.getWidth(), ph = (float) image.getHeight();
    for (int y = 0; y < image.getHeight(); ++y)
    {
        const auto v = ((float) y + 0.5f) / ph; // 0 at the top, 1 at the bottom
        const auto halfWidth = 0.5f * pw * (1.0f - 0.22f * v);
        const auto rise = std::pow (v, 2.2f);
        const auto edge = 46.0f;
        for (int x = 0; x < image.getWidth(); ++x)
        {
            const auto d = std::abs ((float) x + 0.5f - 0.5f * pw);
            const auto side = juce::jlimit (0.0f, 1.0f, (halfWidth - d) / edge);
            const auto alpha = 0.42f * rise * side * side * (3.0f - 2.0f * side);
            image.setPixelAt (x, y, Palette::accent.withAlpha (alpha));
        }
    }
    return image;
}
} // namespace Artwork
