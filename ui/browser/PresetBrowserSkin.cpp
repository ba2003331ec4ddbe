/*
 * Paints the preset browser and decides where the parts of a preset row go. The base class sets
 * its colours on construction; the derived one then changes the tool bar's and builds the icon
 * paths. The drawing methods work from their arguments and these colours and icons, and the tool
 * bar also keeps its tab shapes from the first paint. For a row, layoutPresetRow() fills in the
 * areas that come back to drawPresetRow() later, so the two have to agree on what a row size
 * shows.
 */
#include "ui/browser/PresetBrowserSkin.h"

#include "ui/browser/BrowserIconPaths.h"

namespace
{
juce::Rectangle<float> toFloat (juce::Rectangle<int> r)
{
    return r.toFloat();
}

/** A rectangle with its size kept from going negative. */
juce::Rectangle<float> nonNegative (float x, float y, float w, float h)
{
    // Insets can exceed a tiny component: a width of 3 less 4 becomes 0 here instead of -1.
    return { x, y, std::max (0.0f, w), std::max (0.0f, h) };
}

juce::Path roundedCopy (const juce::Path& path, float radius)
{
    return path.createPathWithRoundedCorners (radius);
}

juce::Path closedTriangle (juce::Point<float> a, juce::Point<float> b, juce::Point<float> c)
{
    juce::Path triangle;
    triangle.startNewSubPath (a);
    triangle.lineTo (b);
    triangle.lineTo (c);
    triangle.closeSubPath();
    return triangle;
}
} // namespace

PresetBrowserSkin::PresetBrowserSkin()
{
    setDefaultColours();
}

void PresetBrowserSkin::setDefaultColours()
{
    favouriteColour = juce::Colour (0xfffc676f);
    favouriteOutlineColour = juce::Colour (0xffff979f);
    textColour = juce::Colour (0xffd2e2ff);
    // The faint and dim text colours are the text colour at alpha 0x2b and 0x8a, about 17 and 54
    // percent, so they take on some of whatever lies below.
    textFaintColour = juce::Colour (0x2bd2e2ff);
    textDimColour = juce::Colour (0x8ad2e2ff);
    backgroundColour = juce::Colour (0xff0e0e13);
    toolBarColour = juce::Colour (0xff111119);
    rowColour = juce::Colour (0xff1b1c26);
    // A copy of the value: rowColour has to be set before it, and a skin that changes rowColour
    // later must set this one too. The same goes for drawerArrowColour and textColour.
    scrollBarColour = rowColour;
    accentColour = juce::Colour (0xff61edfc);
    rowSelectedColour = juce::Colour (0xff2d3140);
    chipColour = juce::Colour (0x1fc9d2ff);
    chipHighlightColour = juce::Colour (0x3dc9d2ff);
    rowFlashColour = juce::Colour (0xffd2e2ff);
    drawerColour = juce::Colour (0xff3e4257);
    drawerArrowColour = textColour;
    // The end points are fixed, not fitted to a panel: the blend runs from the origin to 150, 80
    // and stays at the second colour beyond.
    panelGradient =
        juce::ColourGradient (juce::Colour (0xff1e202c), 0.0f, 0.0f, juce::Colour (0xff14141b), 150.0f, 80.0f, false);
    panelInnerGradient =
        juce::ColourGradient (juce::Colour (0xff292c3a), 0.0f, 0.0f, juce::Colour (0xff20222d), 150.0f, 80.0f, false);
}

juce::Colour PresetBrowserSkin::getRowColour (size_t index) const
{
    return index == 0 ? rowColour : rowSelectedColour;
}

juce::Colour PresetBrowserSkin::darkened (juce::Colour colour)
{
    // The channels are cut to whole numbers, so 97 gives 69; the alpha is kept.
    const auto shade = [] (juce::uint8 c) { return (juce::uint8) (c / 1.4); };
    return juce::Colour (shade (colour.getRed()), shade (colour.getGreen()), shade (colour.getBlue()),
                         colour.getAlpha());
}

juce::Colour PresetBrowserSkin::brightened (juce::Colour colour)
{
    // Shrinks the distance to white rather than scaling the channel, so 0 also gets lighter and
    // 255 stays put: 97 is 158 short of 255, 158 / 1.4 is 112.9, and the result is 142.
    const auto lift = [] (juce::uint8 c) { return (juce::uint8) (255 - (255 - c) / 1.4); };
    return juce::Colour (lift (colour.getRed()), lift (colour.getGreen()), lift (colour.getBlue()), colour.getAlpha());
}

//==============================================================================
void PresetBrowserSkin::createButtonSizeIcons()
{
    struct Grid
    {
        std::initializer_list<float> xs, ys;
        float w, h;
    };

    // Sixteen, nine and four bars, in the order of the row sizes. The icons share one coordinate
    // space, starting at x 3, 32 and 61 and spanning y 6 to 17, so drawButtonSizeSelector() fills
    // them side by side without moving the origin. There must be an entry here for each element of
    // buttonSizeIcons.
    const Grid grids[] = { { { 3, 9, 15, 21 }, { 6, 9, 12, 15 }, 5, 2 },
                           { { 32, 40, 48 }, { 6, 10, 14 }, 7, 3 },
                           { { 61, 73 }, { 6, 12 }, 11, 5 } };

    for (size_t i = 0; i < buttonSizeIcons.size(); ++i)
    {
        auto& icon = buttonSizeIcons[i];
        icon.clear();

        for (auto y : grids[i].ys)
            for (auto x : grids[i].xs)
                icon.addRoundedRectangle (x, y, grids[i].w, grids[i].h, 1.0f, 1.0f, true, true, true, true);
    }
}

void PresetBrowserSkin::createSortArrowIcons()
{
    // Index 0 points down and index 1 up, as drawSorter() expects. Both are equilateral, 10 wide
    // and 8.66 high before rounding, and span the same heights, so switching the direction does
    // not make the arrow jump.
    sortArrowIcons[0] =
        roundedCopy (closedTriangle ({ 1.0f, 7.169873f }, { 11.0f, 7.169873f }, { 6.0f, 15.830127f }), 2.0f);
    sortArrowIcons[1] =
        roundedCopy (closedTriangle ({ 1.0f, 15.830127f }, { 11.0f, 15.830127f }, { 6.0f, 7.169873f }), 2.0f);
}

void PresetBrowserSkin::createFavouriteIcon()
{
    favouriteIcon = makeFavouriteIconPath();
}

void PresetBrowserSkin::createMidiCCIcon()
{
    midiCCIcon = makeMidiCCIconPath();
}

juce::Path pianoKeysOutline()
{
    using Key = std::initializer_list<juce::Point<float>>;
    // Three white keys, 7 units high and cut back above y 4: the gaps from x 2 to 5 and 6 to 9
    // stand for the black keys.
    const Key keys[] = { { { 0, 0 }, { 0, 7 }, { 3, 7 }, { 3, 4 }, { 2, 4 }, { 2, 0 } },
                         { { 5, 0 }, { 5, 4 }, { 4, 4 }, { 4, 7 }, { 7, 7 }, { 7, 4 }, { 6, 4 }, { 6, 0 } },
                         { { 9, 0 }, { 9, 4 }, { 8, 4 }, { 8, 7 }, { 11, 7 }, { 11, 0 } } };

    juce::Path outline;
    for (const auto& key : keys)
    {
        outline.startNewSubPath (*key.begin());
        for (auto it = key.begin() + 1; it != key.end(); ++it)
            outline.lineTo (*it);
        outline.closeSubPath();
    }
    return outline;
}

void PresetBrowserSkin::createMidiNoteIcon()
{
    midiNoteIcon = roundedCopy (pianoKeysOutline(), 1.0f);
}

void PresetBrowserSkin::createFileDropIcon()
{
    juce::Path plus;
    plus.startNewSubPath (10.0f, 25.0f);
    plus.lineTo (40.0f, 25.0f);
    plus.startNewSubPath (25.0f, 10.0f);
    plus.lineTo (25.0f, 40.0f);

    fileDropIcon.clear();
    juce::PathStrokeType (4.0f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded)
        .createStrokedPath (fileDropIcon, plus);
    fileDropIcon.addEllipse (0.0f, 0.0f, 50.0f, 50.0f);
    // Even-odd filling, set last because createStrokedPath() switches its target to non-zero
    // winding. The disc alone counts once and is filled, a bar over it makes two and stays open,
    // and the small square where the bars cross makes three and is filled again.
    fileDropIcon.setUsingNonZeroWinding (false);
}

//==============================================================================
void PresetBrowserSkin::drawFileDragOverlay (juce::Graphics& g, juce::Rectangle<int> area)
{
    const auto centre = area.toFloat().getCentre();
    // Solid in the centre and clear at the corners, as the radius reaches from the centre to a
    // corner; what lies below shows through towards the edges.
    g.setGradientFill (juce::ColourGradient (backgroundColour, centre, backgroundColour.withAlpha ((juce::uint8) 0),
                                             { (float) (area.getX() + area.getWidth()), (float) area.getY() }, true));
    g.fillRect (area);

    // Moved as a copy, so the stored icon stays at the origin. An area of 400 by 300 puts the 50
    // pixel icon at 175, 125; the position of the area is not added, so it is expected to start at
    // 0, 0.
    auto icon = fileDropIcon;
    const auto iconBounds = icon.getBounds();
    icon.applyTransform (juce::AffineTransform::translation ((area.getWidth() - iconBounds.getWidth()) / 2.0f,
                                                             (area.getHeight() - iconBounds.getHeight()) / 2.0f));
    g.setColour (textColour);
    g.fillPath (icon);
}

void PresetBrowserSkin::drawToolBarBackground (juce::Graphics& g, juce::Rectangle<int> area, juce::Rectangle<int>,
                                               juce::Rectangle<int>)
{
    g.setColour (toolBarColour);
    g.fillRect (area);
}

void PresetBrowserSkin::drawTagsListBackground (juce::Graphics& g, juce::Rectangle<int> area,
                                                juce::Rectangle<int> pinnedArea)
{
    g.setGradientFill (panelGradient);
    g.fillRect (area);
    g.setGradientFill (panelInnerGradient);
    // The inner panel starts under the pinned tags but keeps the full height: with 40 pixels of
    // pinned tags it ends 40 below the area, and its lower rounded corners fall outside.
    g.fillRoundedRectangle (
        juce::Rectangle<int> (area.getX(), pinnedArea.getBottom(), area.getWidth(), area.getHeight()).toFloat(), 5.0f);
}

void PresetBrowserSkin::drawTagFilterButton (juce::Graphics& g, juce::Path mark, juce::Rectangle<int> bounds,
                                             juce::Rectangle<float> countArea, const juce::String& tag,
                                             const juce::String& countText, float count, int hoverState, bool included,
                                             bool excluded)
{
    const auto corner = bounds.getHeight() / 2.0f;
    // A negative hoverState gives the resting colour; 1 also swaps the count for the mark further
    // down.
    g.setColour (hoverState < 0 ? chipColour : chipHighlightColour);
    g.fillRoundedRectangle (toFloat (bounds), corner);

    const auto blue = juce::Colour (0xff0000ff);
    // The count shifts the hue from blue, 0.667, by a hundredth per unit: 20 gives 0.867, and 40
    // would give 1.067, which wraps to 0.067. fmod() keeps the sign, so a negative result is
    // lifted by one turn.
    auto hue = std::fmod (blue.getHue() + count * 0.01f, 1.0f);
    if (hue < 0.0f)
        hue += 1.0f;
    g.setColour (juce::Colour (hue, blue.getSaturation(), blue.getBrightness(), (juce::uint8) 0x33));
    g.fillRoundedRectangle (countArea, corner);

    const auto outline =
        nonNegative (bounds.getX() + 0.5f, bounds.getY() + 0.5f, bounds.getWidth() - 1.0f, bounds.getHeight() - 1.0f);
    if (included || excluded)
    {
        g.setColour (included ? textColour : favouriteColour);
        g.drawRoundedRectangle (outline, corner, 1.0f);
    }

    g.setFont (juce::Font (14.0f));
    g.setColour (textColour);
    const juce::Rectangle<int> textArea (bounds.getX() + 8, bounds.getY(), std::max (0, bounds.getWidth() - 16),
                                         bounds.getHeight());
    g.drawText (tag, textArea, juce::Justification::centredLeft, true);

    // The mark replaces the count and is filled where the caller placed it.
    if (hoverState == 1)
    {
        g.setColour (favouriteColour);
        g.fillPath (mark);
    }
    else
    {
        g.drawText (countText, textArea, juce::Justification::centredRight, true);
    }
}

void PresetBrowserSkin::drawInfoPane (juce::Graphics& g, juce::Rectangle<int> area, bool highlighted,
                                      juce::Rectangle<int> section)
{
    g.setGradientFill (panelGradient);
    g.fillRect (area);

    const auto top = (float) section.getY();
    const auto right = (float) section.getWidth();
    const auto b = (float) section.getBottom();

    juce::Path tab;
    // The shape runs from x 0 to the section's width, so the section is taken to start at the left
    // edge.
    tab.startNewSubPath (0.0f, top);
    tab.quadraticTo (0.0f, top - 5.0f, 5.0f, top - 5.0f);
    tab.lineTo (right - 5.0f, top - 5.0f);
    tab.quadraticTo (right, top - 5.0f, right, top);
    tab.lineTo (right, b + 15.0f);
    // The sides go down to b + 15 but the bottom edge lies at b + 10: the curves bend outwards,
    // which gives the part of the pane below the look of rounded top corners.
    tab.quadraticTo (right, b + 10.0f, right - 5.0f, b + 10.0f);
    tab.lineTo (5.0f, b + 10.0f);
    tab.quadraticTo (0.0f, b + 10.0f, 0.0f, b + 15.0f);
    tab.closeSubPath();

    g.setGradientFill (panelInnerGradient);
    g.fillPath (tab);

    if (highlighted)
    {
        g.setColour (juce::Colour (0x09ffffff));
        g.fillRect (area);
    }
}

void PresetBrowserSkin::drawPresetTag (juce::Graphics& g, juce::Path icon, juce::Rectangle<int> bounds,
                                       const juce::String& text, int hoverState)
{
    g.setColour (hoverState < 0 ? chipColour : chipHighlightColour);
    g.fillRoundedRectangle (toFloat (bounds), bounds.getHeight() / 2.0f);
    g.setColour (hoverState > 0 ? favouriteColour : textFaintColour);
    g.fillPath (icon);
    g.setColour (textColour);
    // The text box starts at 8, 0 and not at the position of bounds, so bounds has to be local to
    // the component.
    g.drawText (text, juce::Rectangle<int> (8, 0, bounds.getWidth() - 16, bounds.getHeight()),
                juce::Justification::centredLeft, true);
}

void PresetBrowserSkin::drawIconPair (juce::Graphics& g, bool active, bool withBackground, juce::Path a, juce::Path b,
                                      juce::Path c, juce::Path d)
{
    // With a background, a and b form the base and c goes on top; without one, d alone is drawn.
    if (withBackground)
    {
        g.setColour (chipColour);
        g.fillPath (a);
        g.fillPath (b);
    }

    g.setColour (active ? textColour : textFaintColour);
    g.fillPath (withBackground ? c : d);
}

void PresetBrowserSkin::drawAssignButton (juce::Graphics& g, juce::Path icon, bool highlighted, bool assigned)
{
    if (assigned)
        g.setColour (highlighted ? brightened (accentColour) : accentColour);
    else
        g.setColour (highlighted ? textColour : textDimColour);

    g.fillPath (icon);
}

void PresetBrowserSkin::drawPresetListBackground (juce::Graphics& g, juce::Rectangle<int> area)
{
    g.setColour (backgroundColour);
    g.fillRect (area);
}

void PresetBrowserSkin::layoutPresetRow (juce::Rectangle<int> bounds, int rowSize, juce::Component& star,
                                         juce::Rectangle<int>& nameArea, juce::Rectangle<int>& authorArea,
                                         juce::Rectangle<int>& dateArea, juce::Rectangle<int>& descriptionArea)
{
    const auto w = bounds.getWidth();
    const auto h = bounds.getHeight();
    // The star takes the 30 pixels at the top right, and the name, 9 from the left and w - 39
    // wide, ends where it begins: in a row of 200 both meet at 170.
    star.setBounds (w - 30, 0, 30, 30);

    switch (rowSize)
    {
        case 1:
        case 2:
            nameArea = { 9, 4, w - 39, rowSize == 1 ? 20 : 25 };
            // Author and date share the bottom line without overlapping: at 200 the author spans 9
            // to 116 and the date 116 to 191.
            authorArea = { 9, h - 20, w - 93, 15 };
            dateArea = { w - 84, h - 20, 75, 15 };
            descriptionArea = rowSize == 1 ? juce::Rectangle<int>() : juce::Rectangle<int> (9, 25, w - 18, h - 49);
            break;
        default:
            nameArea = { 9, 4, w - 39, h - 8 };
            authorArea = dateArea = descriptionArea = {};
            break;
    }
}

void PresetBrowserSkin::drawPresetRow (juce::Graphics& g, juce::Rectangle<int> bounds, int rowSize, juce::uint8 hover,
                                       bool current, size_t rowColourIndex, const juce::String& name,
                                       juce::Rectangle<int> nameArea, const juce::String& author,
                                       juce::Rectangle<int> authorArea, const juce::String& date,
                                       juce::Rectangle<int> dateArea, const juce::String& description,
                                       juce::Rectangle<int> descriptionArea)
{
    const auto rowColourNow = getRowColour (rowColourIndex);
    const auto r =
        nonNegative (bounds.getX() + 2.0f, bounds.getY() + 2.0f, bounds.getWidth() - 4.0f, bounds.getHeight() - 4.0f);
    g.setColour (rowColourNow);
    g.fillRoundedRectangle (r, 5.0f);

    if (hover != 0)
    {
        // The hover value counts tenths of the way to the flash colour, so the 1 that a row passes
        // gives a slight lift.
        g.setColour (rowColourNow.interpolatedWith (rowFlashColour, hover * 0.1f));
        g.drawRoundedRectangle (
            nonNegative (r.getX() + 1.5f, r.getY() + 1.5f, r.getWidth() - 3.0f, r.getHeight() - 3.0f), 4.0f, 3.0f);
    }

    if (current)
    {
        g.setColour (textColour);
        g.drawRoundedRectangle (
            nonNegative (r.getX() + 0.5f, r.getY() + 0.5f, r.getWidth() - 1.0f, r.getHeight() - 1.0f), 5.0f, 1.0f);
    }

    // Heights of 14, 18 and 22 for the sizes 0 to 2. The fonts below are made from the current one
    // with withHeight(), so they stay bold as well.
    g.setFont (juce::Font (14.0f + 4.0f * (float) rowSize).boldened());
    g.setColour (textColour);
    g.drawText (name, nameArea, rowSize < 1 ? juce::Justification::centredLeft : juce::Justification::topLeft, true);

    if (rowSize > 0)
    {
        // The date is never cut: where the whole of it does not fit its area in the font at hand, the row shows
        // the day without the time, which the info pane still shows.
        const auto dateFont = g.getCurrentFont().withHeight (12.0f);
        // Rounded up plus one pixel to spare: in an area of 75 a date of 73.6 needs 75 and fits,
        // while 74.3 needs 76 and does not. The measuring font must stay the one the date is drawn
        // in.
        const auto fits = std::ceil (dateFont.getStringWidthFloat (date)) + 1.0f <= (float) dateArea.getWidth();
        const auto shownDate = fits ? date : date.upToLastOccurrenceOf (" ", false, false);

        g.setFont (g.getCurrentFont().withHeight (14.0f));
        g.setColour (textDimColour);
        g.drawText (author, authorArea, juce::Justification::bottomLeft, true);
        g.setFont (g.getCurrentFont().withHeight (12.0f));
        g.setColour (textFaintColour);
        g.drawText (shownDate, dateArea.toFloat().translated (0.0f, -0.5f), juce::Justification::bottomRight, true);
    }

    if (rowSize > 1)
    {
        g.setFont (g.getCurrentFont().withHeight (14.0f));
        g.setColour (textDimColour);
        g.drawFittedText (description, descriptionArea, juce::Justification::topLeft, 3, 0.0f);
    }
}

void PresetBrowserSkin::drawDragImage (juce::Graphics& g, juce::StringArray names)
{
    const auto clip = g.getClipBounds();
    // The fade runs over 560 pixels, the image height that PresetBtn uses, so a name lower down is
    // fainter: at y 280, half way, the alpha of 0x80 is down to 0x40.
    const juce::ColourGradient box (rowSelectedColour.withAlpha ((juce::uint8) 0x80), 0.0f, 0.0f,
                                    rowSelectedColour.withAlpha ((juce::uint8) 0), 0.0f, 560.0f, false);
    const juce::ColourGradient text (textColour.withAlpha ((juce::uint8) 0x80), 0.0f, 0.0f,
                                     textColour.withAlpha ((juce::uint8) 0), 0.0f, 560.0f, false);
    // The drag image is shown at half size, so 28 appears as 14, the height of a compact row's
    // name.
    g.setFont (28.0f);

    for (int i = 0; i < names.size(); ++i)
    {
        g.setGradientFill (box);
        g.fillRoundedRectangle (juce::Rectangle<int> (clip.getX(), 56 * i + 2, clip.getWidth(), 52).toFloat(), 10.0f);
        g.setGradientFill (text);
        g.drawText (names[i], juce::Rectangle<int> (clip.getX() + 10, 56 * i, std::max (0, clip.getWidth() - 20), 56),
                    juce::Justification::centredLeft, true);
    }
}

void PresetBrowserSkin::drawToolbarIconButton (juce::Graphics& g, juce::Rectangle<int> bounds, juce::Path icon,
                                               bool down, bool over, bool enabled)
{
    if (! enabled)
        g.setColour (textDimColour);
    else
        g.setColour (over && ! down ? accentColour : textColour);

    const auto iconBounds = icon.getBounds();
    const auto dx = (int) ((bounds.getWidth() - iconBounds.getWidth()) / 2.0f);
    const auto dy = (int) ((bounds.getHeight() - iconBounds.getHeight()) / 2.0f);
    // setOrigin() takes whole pixels, hence the casts: an icon 11 wide in a button of 30 moves by
    // 9. The second call undoes the first, so the caller's context is left as it was. The offset
    // uses sizes alone, so bounds and the icon are expected to start at 0, 0.
    g.setOrigin (dx, dy);
    g.fillPath (icon);
    g.setOrigin (-dx, -dy);
}

void PresetBrowserSkin::drawButtonSizeSelector (juce::Graphics& g, juce::Rectangle<int>, int rowSize,
                                                int highlightedIndex, bool)
{
    for (int i = 0; i < (int) buttonSizeIcons.size(); ++i)
    {
        g.setColour (i == highlightedIndex ? textColour : i == rowSize ? textDimColour : textFaintColour);
        g.fillPath (buttonSizeIcons[(size_t) i]);
    }
}

void PresetBrowserSkin::drawSorter (juce::Graphics& g, juce::Rectangle<int> textArea, juce::Rectangle<int>,
                                    const juce::String& text, bool ascending, int hoverZone, bool)
{
    g.setColour (hoverZone == 0 ? textColour : textDimColour);
    g.drawText (text, textArea, juce::Justification::centredLeft, true);

    // Puts the origin back when the method ends; the arrow has its own small margin, so it can
    // start right at the end of the text.
    juce::Graphics::ScopedSaveState saved (g);
    g.setOrigin (textArea.getRight(), 0);
    g.setColour (hoverZone == 1 ? textColour : textDimColour);
    g.fillPath (sortArrowIcons[ascending ? 1 : 0]);
}

void PresetBrowserSkin::drawFavouriteStar (juce::Graphics& g, juce::Rectangle<int>, juce::Path icon, bool favourite,
                                           bool mouseOver)
{
    g.setColour (favourite ? favouriteColour : textFaintColour);
    g.fillPath (icon);

    if (mouseOver)
    {
        g.setColour (favouriteOutlineColour);
        g.strokePath (icon, juce::PathStrokeType (1.0f, juce::PathStrokeType::curved, juce::PathStrokeType::butt));
    }
}

//==============================================================================
MyPresetBrowserSkin::MyPresetBrowserSkin()
{
    toolBarColour = juce::Colour (0xff171721);
    toolBarGlowGradient =
        juce::ColourGradient (juce::Colour (0x33c8ccff), 0.0f, 0.0f, juce::Colour (0x00c8ccff), 960.0f, 0.0f, false);
    toolBarShadowGradient =
        juce::ColourGradient (juce::Colour (0x00050508), 0.0f, 28.0f, juce::Colour (0x80050508), 0.0f, 36.0f, false);
    // Half way the alpha is 0x26, not the 0x40 of a straight ramp, so the shadow sets in gently.
    toolBarShadowGradient.addColour (0.5, juce::Colour (0x26050508));
    toolBarTabGradient =
        juce::ColourGradient (juce::Colour (0xff61667a), 0.0f, 0.0f, juce::Colour (0xff282a34), 0.0f, 21.0f, false);

    // The base constructor sets colours alone, so the icon paths stay empty until these run.
    createButtonSizeIcons();
    createSortArrowIcons();
    createFavouriteIcon();
    createMidiNoteIcon();
    createMidiCCIcon();
    createFileDropIcon();
}

void MyPresetBrowserSkin::drawToolBarBackground (juce::Graphics& g, juce::Rectangle<int> area,
                                                 juce::Rectangle<int> nameBox, juce::Rectangle<int> searchBox)
{
    const auto h = (float) area.getHeight();

    // Built on the first paint, when the height is known, and kept: the bar is taken to have the
    // same height from then on. toolBarTabs[0] serves as the flag for both tabs.
    if (toolBarTabs[0].isEmpty())
    {
        const auto tab = [h] (float from, float to, float closeAt)
        {
            juce::Path edge;
            edge.startNewSubPath (from, 0.0f);
            edge.lineTo (to, 0.0f);
            edge.lineTo (to + 20.0f, h);
            edge.lineTo (to + 30.0f, h);
            // Rounded while the path is still open, so the bends along the slanted right edge get
            // curves; the corners on the left, added by closing, stay sharp. For an end at 392 the
            // slant runs to 412 at the bottom and the foot to 422.
            auto rounded = edge.createPathWithRoundedCorners (5.0f);
            rounded.lineTo (closeAt, h);
            rounded.closeSubPath();
            return rounded;
        };

        toolBarTabs[1] = tab (0.0f, 392.0f, 0.0f);
        toolBarTabs[0] = tab (392.0f, 790.0f, 392.0f);
    }

    g.setColour (backgroundColour);
    g.fillRect (area);

    g.setColour (toolBarColour);
    // Painted first, because the slanted edge of the other tab reaches past 392 and has to cover
    // the start of this one.
    g.fillPath (toolBarTabs[0]);
    g.setGradientFill (toolBarTabGradient);
    g.fillPath (toolBarTabs[1]);

    // The boxes are filled twice: solid here, then again at alpha 0xcc after the glow and shadow,
    // which leaves about a fifth of that shading on them.
    g.setColour (backgroundColour);
    g.fillRoundedRectangle (nameBox.toFloat(), 5.0f);
    g.fillRoundedRectangle (searchBox.toFloat(), 5.0f);

    g.setGradientFill (toolBarGlowGradient);
    g.fillRect (nonNegative ((float) area.getX(), (float) area.getY(), (float) area.getWidth(), 0.55f * h));
    g.setGradientFill (toolBarShadowGradient);
    g.fillRect (nonNegative ((float) area.getX(), 18.0f, (float) area.getWidth(), (float) (area.getBottom() - 18)));

    g.setColour (juce::Colour (0xff050508));
    g.fillRect (nonNegative ((float) area.getX(), h - 1.0f, (float) area.getWidth(), (float) (area.getY() + 1)));
    g.fillRect (juce::Rectangle<int> (area.getX(), area.getY(), area.getWidth(), 1));

    g.setColour (backgroundColour.withAlpha ((juce::uint8) 0xcc));
    g.fillRoundedRectangle (nameBox.toFloat(), 5.0f);
    g.fillRoundedRectangle (searchBox.toFloat(), 5.0f);
}
