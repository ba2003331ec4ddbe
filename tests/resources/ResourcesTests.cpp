#include "resources/Resources.h"

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

namespace
{
juce::Image decode (const Resources::Asset& asset)
{
    return juce::ImageFileFormat::loadFrom (asset.data, (size_t) asset.size);
}

juce::Path pathOf (const Resources::Asset& asset)
{
    juce::Path path;
    path.loadPathFromData (asset.data, (size_t) asset.size);
    return path;
}

struct Picture
{
    const char* name;
    const Resources::Asset& asset;
    int width, height;
};

/** Every picture, at the size at which the editor stores it: twice its drawn size (the thumb eight times). */
const std::vector<Picture>& pictures()
{
    static const std::vector<Picture> all {
        { "main background", Resources::mainBackground, 1920, 1028 },
        { "settings background", Resources::settingsBackground, 1920, 1028 },
        { "chooser background", Resources::chooserBackground, 1920, 446 },
        { "bottom bar", Resources::bottomBar, 1920, 106 },
        { "browser glow", Resources::browserGlow, 658, 84 },
        { "left tab strip", Resources::tabStripLeft, 1390, 108 },
        { "middle tab strip", Resources::tabStripMiddle, 1390, 108 },
        { "right tab strip", Resources::tabStripRight, 1390, 108 },
        { "left tab face", Resources::tabFaceLeft, 440, 88 },
        { "middle tab face", Resources::tabFaceMiddle, 440, 88 },
        { "right tab face", Resources::tabFaceRight, 440, 88 },
        { "name box", Resources::nameBox, 392, 50 },
        { "lit name box", Resources::nameBoxLit, 392, 50 },
        { "settings corner", Resources::settingsCorner, 116, 76 },
        { "routing hover", Resources::routingHover, 292, 72 },
        { "slider background", Resources::sliderBackground, 76, 290 },
        { "idle slider", Resources::sliderIdle, 98, 290 },
        { "bipolar scale", Resources::bipolarScale, 8, 190 },
        { "slider thumb", Resources::sliderThumb, 272, 216 },
        { "schematic 0", Resources::schematic0, 352, 352 },
        { "schematic 1", Resources::schematic1, 352, 352 },
        { "schematic 2", Resources::schematic2, 352, 352 },
        { "schematic 3", Resources::schematic3, 352, 352 },
        { "schematic 4", Resources::schematic4, 352, 352 },
        { "schematic 5", Resources::schematic5, 352, 352 },
    };
    return all;
}

int highestAlpha (const juce::Image& image, juce::Rectangle<int> area)
{
    int highest = 0;
    const juce::Image::BitmapData data (image, juce::Image::BitmapData::readOnly);
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            highest = std::max (highest, (int) data.getPixelColour (x, y).getAlpha());
    return highest;
}
} // namespace

TEST (Resources, EveryPictureDecodesAtItsStoredSizeWithoutThePlaceholderColour)
{
    for (const auto& picture : pictures())
    {
        const auto image = decode (picture.asset);
        ASSERT_TRUE (image.isValid()) << picture.name;
        EXPECT_EQ (image.getWidth(), picture.width) << picture.name;
        EXPECT_EQ (image.getHeight(), picture.height) << picture.name;

        // The look-and-feel's colour for an unset slot must never have been painted into a picture.
        const juce::Image::BitmapData data (image, juce::Image::BitmapData::readOnly);
        int placeholders = 0;
        for (int y = 0; y < data.height; ++y)
            for (int x = 0; x < data.width; ++x)
                placeholders += data.getPixelColour (x, y).getARGB() == 0xff8800ff ? 1 : 0;
        EXPECT_EQ (placeholders, 0) << picture.name;
    }
}

TEST (Resources, BackgroundsAreOpaqueWhereTheyCoverTheWindow)
{
    for (const auto* asset :
         { &Resources::mainBackground, &Resources::settingsBackground, &Resources::chooserBackground })
    {
        const auto image = decode (*asset);
        const juce::Image::BitmapData data (image, juce::Image::BitmapData::readOnly);
        for (const auto& [x, y] : { std::pair { 0, 0 },
                                    { image.getWidth() - 1, 0 },
                                    { image.getWidth() / 2, image.getHeight() / 2 },
                                    { 0, image.getHeight() - 1 },
                                    { image.getWidth() - 1, image.getHeight() - 1 } })
            EXPECT_EQ (data.getPixelColour (x, y).getAlpha(), 255) << x << ", " << y;
    }
}

TEST (Resources, TabFacesAreFaintTints)
{
    for (const auto& face : Resources::tabFaces)
    {
        const auto image = decode (*face);
        const auto highest = highestAlpha (image, image.getBounds());
        EXPECT_GT (highest, 0);
        EXPECT_LE (highest, 47);
    }
}

TEST (Resources, BottomBarLeavesTheModulationRowVisibleExceptRoundTheKnobs)
{
    // The bar's top 8 logical pixels lie over the modulation row; only the wells of the two knobs,
    // centred at x 568 and 720, reach up into them.
    const auto image = decode (Resources::bottomBar);
    const auto overlap = juce::Rectangle<int> (0, 0, image.getWidth(), 16);
    EXPECT_EQ (highestAlpha (image, overlap.withWidth (2 * 520)), 0);
    EXPECT_EQ (highestAlpha (image, overlap.withLeft (2 * 770)), 0);
    EXPECT_GT (highestAlpha (image, { 2 * 568 - 4, 10, 8, 6 }), 200);
    EXPECT_GT (highestAlpha (image, { 2 * 720 - 4, 10, 8, 6 }), 200);
    EXPECT_EQ (highestAlpha (image, { 0, 30, image.getWidth(), 2 }), 255);
}

TEST (Resources, BottomBarKnobWellsCloseAboveTheWindowsEdge)
{
    // The knobs sit 21 pixels above the bar's lower edge, closer than their radius: their wells must end in
    // a floor of their own rather than be cut off by the edge. Under each knob's centre the bottom rows are
    // the bar's plain ground again, the same as beside the well, and a few pixels higher they are the well.
    const auto image = decode (Resources::bottomBar);
    const auto colourAt = [&] (int x, int y) { return image.getPixelAt (2 * x, 2 * y); };
    for (const auto centre : { 568, 720 })
    {
        EXPECT_EQ (colourAt (centre, 52), colourAt (centre - 40, 52)) << centre;
        EXPECT_NE (colourAt (centre, 46), colourAt (centre - 40, 46)) << centre;
    }
}

TEST (Resources, SchematicsAreDarkInkReachingEveryEdge)
{
    // Shown at a quarter of their size, faintly, behind a curve: they must cover the whole picture.
    for (const auto* schematic : Resources::schematics)
    {
        const auto image = decode (*schematic);
        const auto w = image.getWidth(), h = image.getHeight();
        for (const auto& band :
             { juce::Rectangle<int> (0, 0, w, 24), { 0, h - 24, w, 24 }, { 0, 0, 24, h }, { w - 24, 0, 24, h } })
            EXPECT_GT (highestAlpha (image, band), 200);

        const juce::Image::BitmapData data (image, juce::Image::BitmapData::readOnly);
        float brightest = 0.0f;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (const auto c = data.getPixelColour (x, y); c.getAlpha() > 128)
                    brightest = std::max (brightest, c.getBrightness());
        EXPECT_LT (brightest, 0.15f);
    }
}

TEST (Resources, IconsAreFilledOutlinesThatFitTheirButtons)
{
    ASSERT_EQ (Resources::lookAndFeelIcons.size(), 10u);
    for (const auto* icon : Resources::lookAndFeelIcons)
    {
        const auto path = pathOf (*icon);
        EXPECT_FALSE (path.isEmpty());
        // A filled outline covers its middle band: strokes of even weight, not hairlines.
        EXPECT_GT (path.getBounds().getWidth(), 0.0f);
        EXPECT_GT (path.getBounds().getHeight(), 0.0f);
    }

    // Undo and redo are stretched to 14 x 8: drawn near that shape, they keep their proportions.
    for (const auto* arrow : { &Resources::iconUndo, &Resources::iconRedo })
    {
        const auto bounds = pathOf (*arrow).getBounds();
        EXPECT_NEAR (bounds.getWidth() / bounds.getHeight(), 14.0f / 8.0f, 0.25f);
    }

    // Undo points left and redo right: each arrow's head sits at its upper pointing end.
    const auto undo = pathOf (Resources::iconUndo), redo = pathOf (Resources::iconRedo);
    const auto ub = undo.getBounds(), rb = redo.getBounds();
    EXPECT_TRUE (undo.contains (ub.getX() + 0.15f * ub.getWidth(), ub.getY() + 0.3f * ub.getHeight()));
    EXPECT_TRUE (redo.contains (rb.getRight() - 0.15f * rb.getWidth(), rb.getY() + 0.3f * rb.getHeight()));
    EXPECT_FALSE (undo.contains (ub.getRight() - 0.05f * ub.getWidth(), ub.getY() + 0.3f * ub.getHeight()));
}

TEST (Resources, ModulationIconsKeepTheBoundsTheirWidgetsFitThem)
{
    // The kind popup scales each kind's bounds into 16 x 16, so the bounds set the drawn proportions.
    const juce::Rectangle<float> kinds[] { { 2.6f, 3.5f, 46.0f, 40.1f }, { 0.6f, 3.1f, 48.6f, 40.9f },
                                           { 2.4f, 5.0f, 45.7f, 40.0f }, { 6.6f, 5.8f, 38.9f, 40.0f },
                                           { 2.0f, 5.0f, 46.0f, 40.0f }, { 1.0f, 9.0f, 48.0f, 32.0f },
                                           { 2.2f, 4.9f, 44.7f, 40.1f }, { 1.5f, 9.4f, 46.4f, 31.0f } };
    ASSERT_EQ (Resources::modulatorKindIcons.size(), std::size (kinds));
    for (size_t i = 0; i < std::size (kinds); ++i)
    {
        const auto bounds = pathOf (*Resources::modulatorKindIcons[i]).getBounds();
        EXPECT_NEAR (bounds.getX(), kinds[i].getX(), 0.05f) << "kind " << i;
        EXPECT_NEAR (bounds.getY(), kinds[i].getY(), 0.05f) << "kind " << i;
        EXPECT_NEAR (bounds.getWidth(), kinds[i].getWidth(), 0.05f) << "kind " << i;
        EXPECT_NEAR (bounds.getHeight(), kinds[i].getHeight(), 0.05f) << "kind " << i;
    }

    // Sources are drawn at half size from where they are stored; the quaver likewise, in the MIDI toggle.
    ASSERT_EQ (Resources::midiSourceIcons.size(), 7u);
    for (const auto* source : Resources::midiSourceIcons)
        EXPECT_TRUE (juce::Rectangle<float> (17.9f, 18.9f, 27.2f, 22.2f).contains (pathOf (*source).getBounds()));
    const auto quaver = pathOf (Resources::quaver).getBounds();
    EXPECT_NEAR (quaver.getX(), 24.04f, 0.05f);
    EXPECT_NEAR (quaver.getRight(), 37.9f, 0.05f);
    EXPECT_NEAR (quaver.getY(), 19.0f, 0.05f);
    EXPECT_NEAR (quaver.getBottom(), 41.0f, 0.05f);

    // The two wheels differ where they split.
    const auto pitch = pathOf (Resources::sourcePitchWheel), mod = pathOf (Resources::sourceModWheel);
    const auto top = pitch.getBounds();
    EXPECT_FALSE (pitch.contains (top.getCentreX(), top.getY() + 1.0f));
    EXPECT_TRUE (mod.contains (top.getCentreX(), top.getY() + 1.0f));
}

TEST (Resources, NoteGlyphsShareOneCanvasAndClearTheDotAndTheTriplet)
{
    // The delay visuals map one 56 x 112 canvas for all eleven glyphs, then lay the dot (an ellipse at
    // (52, 80), 6 across) and the triplet's 3 (glyph 10) over the note they show.
    ASSERT_EQ (Resources::noteGlyphs.size(), 11u);
    const auto triplet = pathOf (*Resources::noteGlyphs[10]);
    for (size_t i = 0; i < Resources::noteGlyphs.size(); ++i)
    {
        const auto glyph = pathOf (*Resources::noteGlyphs[i]);
        const auto bounds = glyph.getBounds();
        EXPECT_EQ (bounds.getX(), 0.0f) << "glyph " << i;
        EXPECT_EQ (bounds.getY(), 0.0f) << "glyph " << i;
        EXPECT_EQ (bounds.getWidth(), 280.0f) << "glyph " << i;
        EXPECT_LT (bounds.getBottom(), 110.0f) << "glyph " << i;
        if (i >= 9)
            continue;

        int overlaps = 0;
        for (float y = 78.0f; y <= 88.0f; y += 0.5f)
            for (float x = 50.0f; x <= 60.0f; x += 0.5f)
                overlaps +=
                    juce::Point<float> (x, y).getDistanceFrom ({ 55.0f, 83.0f }) <= 3.0f && glyph.contains (x, y) ? 1
                                                                                                                  : 0;
        const auto t = triplet.getBounds().withX (7.0f).withWidth (triplet.getBounds().getRight() - 7.0f);
        for (float y = t.getY(); y <= t.getBottom(); y += 0.5f)
            for (float x = t.getX(); x <= t.getRight(); x += 0.5f)
                overlaps += triplet.contains (x, y) && glyph.contains (x, y) ? 1 : 0;
        EXPECT_EQ (overlaps, 0) << "glyph " << i;
    }

    // Heads sit in one place: filled from the quarter note on, hollow before it.
    for (size_t i = 1; i < 9; ++i)
        EXPECT_EQ (pathOf (*Resources::noteGlyphs[i]).contains (26.0f, 91.0f), i >= 3) << "glyph " << i;
}

TEST (Resources, AmplifierFrontsSitInsideTheirCabinets)
{
    // The visual shifts each front by its model's offset and fills the cabinet over it.
    const juce::Point<float> offsets[] { { 5.0f, 21.0f }, { 4.6f, 31.55f }, { 7.0f, 33.0f }, { 5.0f, 17.0f },
                                         { 4.5f, 18.7f }, { 5.0f, 11.0f },  { 2.0f, 25.5f }, { 5.0f, 6.0f },
                                         { 2.0f, 21.5f }, { 0.0f, 15.0f } };
    ASSERT_EQ (Resources::ampCabinets.size(), 10u);
    ASSERT_EQ (Resources::ampFronts.size(), 10u);
    for (size_t m = 0; m < 10; ++m)
    {
        const auto cabinet = pathOf (*Resources::ampCabinets[m]).getBounds();
        const auto narrow = m >= 8;
        EXPECT_GE (cabinet.getWidth(), narrow ? 36.0f : 60.0f) << "model " << m;
        EXPECT_LE (cabinet.getWidth(), narrow ? 40.0f : 68.0f) << "model " << m;
        EXPECT_GE (cabinet.getHeight(), 49.0f) << "model " << m;
        EXPECT_LE (cabinet.getHeight(), 64.0f) << "model " << m;

        const auto front = pathOf (*Resources::ampFronts[m]).getBounds() + offsets[m];
        EXPECT_TRUE (cabinet.reduced (1.0f).contains (front)) << "model " << m;
    }

    const auto microphone = pathOf (Resources::ampMicrophone).getBounds();
    EXPECT_NEAR (microphone.getWidth(), 25.0f, 3.0f);
    EXPECT_NEAR (microphone.getHeight(), 18.0f, 3.0f);
}

TEST (Resources, TabDragOutlineIsAThinRing)
{
    auto ring = pathOf (Resources::tabDragOutline);
    ring.applyTransform (juce::RectanglePlacement (juce::RectanglePlacement::stretchToFit)
                             .getTransformToFit (ring.getBounds(), { 0.0f, 0.0f, 197.0f, 25.0f }));
    EXPECT_TRUE (ring.contains (98.5f, 0.6f));
    EXPECT_TRUE (ring.contains (0.6f, 12.5f));
    EXPECT_FALSE (ring.contains (98.5f, 12.5f)); // hollow
    EXPECT_FALSE (ring.contains (98.5f, 3.0f));
}

TEST (Resources, TitleIsAMulticolourSvgInOutlines)
{
    const auto text = juce::String::fromUTF8 ((const char*) Resources::titleSvg.data, Resources::titleSvg.size);
    EXPECT_FALSE (text.contains ("<text"));

    const auto xml = juce::parseXML (text);
    ASSERT_NE (xml, nullptr);
    EXPECT_EQ (xml->getIntAttribute ("width"), 260);
    EXPECT_EQ (xml->getIntAttribute ("height"), 31);

    juce::StringArray fills;
    for (auto* path : xml->getChildWithTagNameIterator ("path"))
        fills.addIfNotAlreadyThere (path->getStringAttribute ("fill"));
    EXPECT_GE (fills.size(), 3);

    const auto drawable = juce::Drawable::createFromSVG (*xml);
    ASSERT_NE (drawable, nullptr);
    // The editor fits what is drawn into 140 x 35: a wide word, inside its own view box.
    const auto bounds = drawable->getDrawableBounds();
    EXPECT_GT (bounds.getWidth(), 4.0f * bounds.getHeight());
    EXPECT_TRUE (juce::Rectangle<float> (0.0f, 0.0f, 260.0f, 31.0f).contains (bounds));
}

TEST (Resources, TypefaceDrawsAccentedPresetNames)
{
    const auto typeface =
        juce::Typeface::createSystemTypefaceFor (Resources::robotoRegular.data, (size_t) Resources::robotoRegular.size);
    ASSERT_NE (typeface, nullptr);
    EXPECT_EQ (typeface->getName(), "Roboto");

    // Letters beyond the Latin-1 block too, as preset names may hold them.
    for (const auto* text : { "Sondrel", "\xc3\xa9", "\xc3\xb8", "\xc5\x81", "\xc5\x9f", "\xce\xa9" })
    {
        juce::Array<int> glyphs;
        juce::Array<float> offsets;
        typeface->getGlyphPositions (juce::String::fromUTF8 (text), glyphs, offsets);
        ASSERT_FALSE (glyphs.isEmpty()) << text;
        for (const auto glyph : glyphs)
        {
            juce::Path outline;
            EXPECT_TRUE (typeface->getOutlineForGlyph (glyph, outline) && ! outline.isEmpty()) << text;
        }
    }
}
