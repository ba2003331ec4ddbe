// Draws the editor's artwork and writes it into resources/, with Resources.h naming every file and
// Assets.cmake listing them for the build. It also writes contact sheets at 100 % and 200 %, and a
// preview of the assembled window, into a folder of their own, to be looked at.
//
//     sondrel_artwork <resources folder> <sheet folder> <Roboto folder> <Apache licence file>

#include "Artwork.h"
#include "Canvas.h"
#include "Layout.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <iostream>

namespace
{
// One embedded file, from drawing to disk. The add functions append these, main writes the bytes,
// header() and assetList() print the names, and contactSheet() and preview() draw from the same
// records.
struct Output
{
    // The name becomes a C++ identifier in Resources.h and the first word of a line in
    // Assets.cmake, so it must be valid as both. The file is a path relative to the resources
    // folder, and the description ends up inside a doc comment.
    juce::String name, file, description;
    // Exactly what is written to disk. Paths and the title are decoded from here again when the
    // sheets are drawn.
    juce::MemoryBlock bytes;
    // Set by addPicture alone. It stays null for paths, the title and the font, and isValid() is
    // the test that tells them apart.
    juce::Image picture; // for the sheets
    // A picture 1920 pixels wide at scale 2 covers 960 logical pixels. It plays no part for
    // entries without a picture.
    float scale = 2.0f;  // image pixels per logical pixel
    // Marks entries whose bytes are a path stream, which contactSheet() may hand to pathOf().
    bool isPath = false;
};

// Filled by drawAll() and then addFont(), and only read afterwards. The order of insertion is the
// order in Resources.h, in Assets.cmake and on the contact sheet.
std::vector<Output> outputs;
// Kept apart from the outputs, so the licence is written beside the font but gets no Asset in
// Resources.h.
juce::String licenceText;

// Encodes the picture as PNG and keeps the unencoded image as well for the sheets. The scale
// changes no pixels: it is recorded for drawing, and its inverse goes into the description, so the
// default of 2 reads "drawn at scale 0.5" and the thumb's 8 reads "0.125".
void addPicture (const juce::String& name, const juce::String& file, const juce::String& description,
                 const juce::Image& picture, float scale = Layout::imageScale)
{
    juce::MemoryOutputStream stream;
    juce::PNGImageFormat().writeImageToStream (picture, stream);
    outputs.push_back ({ name, file,
                         description + ", PNG " + juce::String (picture.getWidth()) + " x "
                             + juce::String (picture.getHeight()) + ", drawn at scale " + juce::String (1.0f / scale),
                         stream.getMemoryBlock(), picture, scale });
}

// Stores the path in JUCE's binary path format, the one that loadPathFromData() reads back in
// pathOf().
void addPath (const juce::String& name, const juce::String& file, const juce::String& description,
              const juce::Path& path)
{
    juce::MemoryOutputStream stream;
    path.writePathToStream (stream);
    Output output { name, file, description + ", path stream", stream.getMemoryBlock(), {}, 1.0f, true };
    outputs.push_back (output);
}

// For files whose bytes are ready as they stand: the title and the font. They get neither a
// picture nor the path flag, so the loops over pictures and icons pass them by.
void addBytes (const juce::String& name, const juce::String& file, const juce::String& description,
               juce::MemoryBlock bytes)
{
    outputs.push_back ({ name, file, description, std::move (bytes), {}, 1.0f });
}

// Linear search by exact name; the first match wins. The reference points into the vector, so it
// holds only until the next add function runs. The callers draw the sheets, after the last one has
// been added.
const Output& find (const juce::String& name)
{
    for (const auto& output : outputs)
        if (output.name == name)
            return output;
    // A misspelt or renamed asset ends the run here, by way of the catch in main, instead of
    // leaving a gap in a sheet.
    throw std::runtime_error ("no asset " + name.toStdString());
}

// Decodes the stored bytes instead of keeping the drawn path, so the sheets show what the written
// file holds. Each call gives a fresh copy that the caller may transform.
juce::Path pathOf (const juce::String& name)
{
    juce::Path path;
    const auto& bytes = find (name).bytes;
    path.loadPathFromData (bytes.getData(), bytes.getSize());
    return path;
}

// Turns a failed condition into an exception, which main reports before returning 1. The message
// is built by the caller even when the condition holds.
void check (bool condition, const juce::String& what)
{
    if (! condition)
        throw std::runtime_error (what.toStdString());
}

/** The look-and-feel's placeholder for a colour slot that no palette sets: no picture may contain it. */
bool containsPlaceholder (const juce::Image& image)
{
    // Only an exact, fully opaque match counts. A pixel of nearly this colour, or one blended with
    // its surroundings, does not.
    const juce::Image::BitmapData data (image, juce::Image::BitmapData::readOnly);
    for (int y = 0; y < data.height; ++y)
        for (int x = 0; x < data.width; ++x)
            if (data.getPixelColour (x, y).getARGB() == 0xff8800ff)
                return true;
    return false;
}

// Draws every asset but the font and registers it. The names given here are repeated as literals
// in header(), contactSheet() and preview(), so a renamed asset has to be changed there too. The
// generated header would otherwise refer to something it does not declare, and find() would throw.
void drawAll()
{
    using namespace Artwork;
    addPicture ("mainBackground", "images/MainBackground.png", "Main window background", mainBackground());
    addPicture ("settingsBackground", "images/SettingsBackground.png", "Settings screen background",
                settingsBackground());
    addPicture ("chooserBackground", "images/ChooserBackground.png", "Filter chooser background", chooserBackground());
    addPicture ("bottomBar", "images/BottomBar.png",
                "Bottom bar background; its top 8 pixels are clear but for the knob wells", bottomBar());
    addPicture ("browserGlow", "images/BrowserGlow.png", "Glow under the preset controls while the browser is open",
                Artwork::browserGlow());
    const char* positions[] { "Left", "Middle", "Right" };
    for (int t = 0; t < 3; ++t)
        addPicture (juce::String ("tabStrip") + positions[t], juce::String ("images/TabStrip") + positions[t] + ".png",
                    juce::String ("Filter tab strip with the ") + juce::String (positions[t]).toLowerCase()
                        + " tab raised",
                    tabStrip (t));
    // The tab index picks both the face and its name: t = 1 gives tabFaceMiddle in
    // images/TabFaceMiddle.png.
    for (int t = 0; t < 3; ++t)
    {
        auto face = tabFace (t);
        // The tint is laid over the tab strip, so its strongest pixel is limited: an alpha of 47
        // passes and 48 stops the run before any file is written.
        check (Canvas::highestAlpha (face) <= 47, "a tab face is too strong");
        addPicture (
            juce::String ("tabFace") + positions[t], juce::String ("images/TabFace") + positions[t] + ".png",
            juce::String ("Tint of a powered, unselected ") + juce::String (positions[t]).toLowerCase() + " tab", face);
    }
    addPicture ("nameBox", "images/NameBox.png", "Name box of the selected tab", nameBox (false));
    addPicture ("nameBoxLit", "images/NameBoxLit.png", "Name box with its lower edge lit", nameBox (true));
    addPicture ("settingsCorner", "images/SettingsCorner.png", "Lit corner behind the settings button",
                settingsCorner());
    addPicture ("routingHover", "images/RoutingHover.png", "Routing button under the mouse", routingHover());
    addPicture ("sliderBackground", "images/SliderBackground.png", "Groove and seats of an algorithm slider",
                sliderBackground());
    addPicture ("sliderIdle", "images/SliderIdle.png", "An algorithm slider that the filter does not use",
                sliderIdle());
    addPicture ("bipolarScale", "images/BipolarScale.png", "Scale beside a bipolar slider", bipolarScale());
    // Stored much larger than the other pictures: at scale 8, the 34 x 27 logical pixels of the
    // thumb are 272 x 216 stored ones.
    addPicture ("sliderThumb", "images/SliderThumb.png", "Slider thumb", sliderThumb(), 8.0f);

    {
        int index = 0;
        // The position in the list becomes the name, schematic0 onwards. header() lists schematic0
        // to schematic5, so the number of schematics and that list have to change together.
        for (const auto& schematic : circuitSchematics())
        {
            addPicture ("schematic" + juce::String (index),
                        "images/schematics/Schematic" + juce::String (index) + ".png",
                        "Circuit schematic " + juce::String (index) + " in dark ink", schematic, 4.0f);
            ++index;
        }
    }

    const auto svg = wordmarkSvg();
    // The byte count comes from the UTF-8 form and leaves out the terminating null, so the file
    // ends with the last character of the SVG. The length in the description counts characters,
    // which can be fewer than the bytes.
    addBytes ("titleSvg", "images/Title.svg",
              "The title, SVG in outlines, " + juce::String (svg.length()) + " characters",
              juce::MemoryBlock (svg.toRawUTF8(), svg.getNumBytesAsUTF8()));

    // Cutting the four letters of "icon" off the name gives the file name: iconSave becomes
    // icons/Save.path. The loops below do the same with their own prefixes, so a name with a
    // prefix of another length would give a wrong file name.
    for (const auto& icon : lookAndFeelIcons())
        addPath (icon.name, "icons/" + juce::String (icon.name).substring (4) + ".path",
                 juce::String ("Icon: ") + icon.role, icon.path);
    addPath ("tabDragOutline", "icons/TabDragOutline.path", "Ring round a dragged or targeted tab's name box",
             tabDragOutline());

    for (const auto& icon : modulatorKindIcons())
        addPath (icon.name, "icons/modulation/" + juce::String (icon.name).substring (4) + ".path",
                 juce::String ("Modulator kind icon: ") + icon.role, icon.path);
    // The six letters of "source" are cut off and "Source" is put back with a capital: sourceNote
    // becomes SourceNote.path. This keeps the sources apart from the kinds in the same folder.
    for (const auto& icon : midiSourceIcons())
        addPath (icon.name, "icons/modulation/Source" + juce::String (icon.name).substring (6) + ".path",
                 juce::String ("MIDI and CV source icon: ") + icon.role, icon.path);
    addPath ("quaver", "icons/modulation/Quaver.path", "The MIDI toggle's quaver", quaver());

    for (const auto& path : amplifierPaths())
        addPath (path.name, "icons/amplifiers/" + juce::String (path.name).substring (3) + ".path",
                 juce::String ("Amplifier picture: ") + path.role, path.path);
    for (const auto& glyph : noteGlyphs())
        addPath (glyph.name, "icons/notes/" + juce::String (glyph.name).substring (4) + ".path",
                 juce::String ("Note glyph: ") + glyph.role, glyph.path);
}

// Registers the font after all the artwork, which makes it the last asset, and composes the
// licence notice that main writes next to it.
void addFont (const juce::File& robotoFolder, const juce::File& licence)
{
    juce::MemoryBlock font;
    // The font is embedded as it is read from disk, so a missing or unreadable file ends the run.
    check (robotoFolder.getChildFile ("Roboto-Regular.ttf").loadFileAsData (font), "cannot read Roboto-Regular.ttf");
    addBytes ("robotoRegular", "fonts/Roboto-Regular.ttf", "Roboto Regular, TrueType, the editor's typeface", font);

    juce::String text;
    text << "Roboto Regular (fonts/Roboto-Regular.ttf), unchanged.\n"
         << "Copyright 2015 Google Inc. Licensed under the Apache License, Version 2.0, which follows.\n\n"
         << licence.loadFileAsString();
    licenceText = text;
}

// Builds the text of Resources.h in three parts: the Asset type, one extern declaration for each
// output, and arrays of pointers that group the assets by index. It has to run after drawAll() and
// addFont(), or assets would be missing from the declarations.
juce::String header()
{
    juce::String h;
    h << "#pragma once\n\n"
      << "#include <array>\n\n"
      << "/** The editor's embedded files: its pictures, icons, title and typeface.\n"
      << "    Generated with the artwork by tools/artwork (make artwork); edit the generator, not this file. */\n"
      << "namespace Resources\n{\n"
      << "/** The bytes of one embedded file. */\nstruct Asset\n{\n    const unsigned char* data;\n    int "
         "size;\n};\n\n";
    // The declarations come before the groups because the arrays take the addresses of these
    // objects.
    for (const auto& output : outputs)
        h << "/** " << output.description << ". */\nextern const Asset " << output.name << ";\n";

    // Emits one array, its size taken from the list. For the tab strips the result is
    // std::array<const Asset*, 3> tabStrips { &tabStripLeft, &tabStripMiddle, &tabStripRight }.
    // The names are not compared with the outputs here, so a wrong one shows up only when the
    // generated header is compiled.
    auto group = [&h] (const char* comment, const char* name, std::initializer_list<const char*> names)
    {
        h << "\n/** " << comment << " */\ninline constexpr std::array<const Asset*, " << (int) names.size() << "> "
          << name << " {";
        juce::StringArray refs;
        for (auto n : names)
            refs.add (juce::String ("&") + n);
        h << " " << refs.joinIntoString (", ") << " };\n";
    };
    // The position in a group is the index its users see, so the order of the names matters in
    // this list and in those below.
    group ("The look-and-feel's icon list, in its order.", "lookAndFeelIcons",
           { "iconSave", "iconFolder", "iconFavourite", "iconPrevious", "iconNext", "iconUndo", "iconRedo",
             "iconDelete", "iconSearch", "iconInitialise" });
    group ("The modulator kinds' icons, in type order.", "modulatorKindIcons",
           { "kindMetaKnob", "kindFollower", "kindAdsr", "kindMidiCv", "kindSequencer", "kindRandom", "kindOscillator",
             "kindPitchDetect" });
    group ("The MIDI and CV sources' icons, sources 0 to 6 (the two inputs reuse 5 and 6).", "midiSourceIcons",
           { "sourceNote", "sourceVelocity", "sourcePitchWheel", "sourceModWheel", "sourceAftertouch",
             "sourceSidechainLeft", "sourceSidechainRight" });
    group ("The delay visuals' note glyphs in their order: double whole to hundred-twenty-eighth, fermata, triplet 3.",
           "noteGlyphs",
           { "noteDoubleWhole", "noteWhole", "noteHalf", "noteQuarter", "noteEighth", "noteSixteenth",
             "noteThirtySecond", "noteSixtyFourth", "noteHundredTwentyEighth", "noteFermata", "noteTriplet" });
    group ("The six circuit schematics, in their order.", "schematics",
           { "schematic0", "schematic1", "schematic2", "schematic3", "schematic4", "schematic5" });
    group ("The amplifiers' cabinet outlines, models 0 to 9.", "ampCabinets",
           { "ampCabinet0", "ampCabinet1", "ampCabinet2", "ampCabinet3", "ampCabinet4", "ampCabinet5", "ampCabinet6",
             "ampCabinet7", "ampCabinet8", "ampCabinet9" });
    group ("The amplifiers' fronts, models 0 to 9.", "ampFronts",
           { "ampFront0", "ampFront1", "ampFront2", "ampFront3", "ampFront4", "ampFront5", "ampFront6", "ampFront7",
             "ampFront8", "ampFront9" });
    group ("The tab strip for each selected tab, left to right.", "tabStrips",
           { "tabStripLeft", "tabStripMiddle", "tabStripRight" });
    group ("The powered-tab tint for each tab position, left to right.", "tabFaces",
           { "tabFaceLeft", "tabFaceMiddle", "tabFaceRight" });
    h << "} // namespace Resources\n";
    return h;
}

// Writes a CMake list in which names and files alternate, for example "iconSave icons/Save.path".
// CMake splits the list at white space, so neither part may contain a space.
juce::String assetList()
{
    juce::String list;
    list << "# Generated with the artwork by tools/artwork: each embedded file, after the name it has in Resources.h.\n"
         << "set(SONDREL_RESOURCE_FILES\n";
    for (const auto& output : outputs)
        list << "    " << output.name << " " << output.file << "\n";
    list << ")\n";
    return list;
}

// Leaves a file alone when it already holds these bytes, so its modification time stays and a
// build that depends on it has nothing to redo. A missing file fails to load and is therefore
// written.
void write (const juce::File& file, const juce::MemoryBlock& bytes)
{
    file.getParentDirectory().createDirectory();
    juce::MemoryBlock existing;
    if (file.loadFileAsData (existing) && existing == bytes)
        return;
    check (file.replaceWithData (bytes.getData(), bytes.getSize()), "cannot write " + file.getFullPathName());
}

// Text goes through the same comparison. It is stored as UTF-8 with its line feeds as they are, so
// the bytes do not depend on the platform.
void write (const juce::File& file, const juce::String& text)
{
    write (file, juce::MemoryBlock (text.toRawUTF8(), text.getNumBytesAsUTF8()));
}

// Sheets -------------------------------------------------------------------------------------------------

void label (juce::Graphics& g, const juce::String& text, float x, float y, float height = 11.0f)
{
    g.setColour (Palette::text);
    g.fillPath (Canvas::textOutline (text, height, x, y));
}

// A chequered ground that shows where a picture is transparent.
void checker (juce::Graphics& g, juce::Rectangle<float> area)
{
    g.setColour (juce::Colour (0xff1c2330));
    g.fillRect (area);
    g.setColour (juce::Colour (0xff232b3a));
    // Squares of 8 pixels, 16 apart; the odd rows start 8 further right. The intersection trims
    // the squares at the right and lower edges, so an area whose size is no multiple of 8 is not
    // overrun.
    for (float y = area.getY(); y < area.getBottom(); y += 8.0f)
        for (float x = area.getX() + (((int) ((y - area.getY()) / 8.0f)) % 2 == 0 ? 0.0f : 8.0f); x < area.getRight();
             x += 16.0f)
            g.fillRect (juce::Rectangle<float> (x, y, 8.0f, 8.0f).getIntersection (area));
}

/** Every picture at the given zoom (1 = as the editor shows it at 100 %), icons at their sizes. */
juce::Image contactSheet (float zoom)
{
    // The width grows with the zoom but the margins and gaps between pictures do not, so rows can
    // break differently on the two sheets. Two pictures of 960 logical pixels need 1964 pixels at
    // zoom 1, where 1940 are free, and so take two rows. At zoom 2 they need 3884 of 3900 and
    // share one.
    const int sheetWidth = (int) (1960 * zoom);
    // Lay out first, then draw.
    struct Placed
    {
        // Points into the outputs, which do not change while a sheet is drawn.
        const Output* output;
        juce::Rectangle<float> area;
    };
    std::vector<Placed> placed;
    float x = 20.0f, y = 40.0f, rowHeight = 0.0f;
    for (const auto& output : outputs)
    {
        if (! output.picture.isValid())
            continue;
        const auto w = (float) output.picture.getWidth() / output.scale * zoom;
        const auto h = (float) output.picture.getHeight() / output.scale * zoom;
        // Starts a new row when the picture would reach into the right margin. The 34 pixels added
        // below the tallest picture of the row leave room for the captions, which sit 14 pixels
        // under each picture.
        if (x + w > (float) sheetWidth - 20.0f)
        {
            x = 20.0f;
            y += rowHeight + 34.0f;
            rowHeight = 0.0f;
        }
        placed.push_back ({ &output, { x, y, w, h } });
        // A narrow picture still takes 150 pixels, so its caption has some room before the next
        // one begins.
        x += juce::jmax (w, 150.0f) + 24.0f;
        rowHeight = juce::jmax (rowHeight, h);
    }
    const auto iconsY = y + rowHeight + 40.0f;
    // The image needs its height before anything can be drawn, so everything below the pictures
    // gets a fixed 800 pixels times the zoom. Rows added there have to fit in it, or they are cut
    // off at the lower edge.
    const auto sheetHeight = (int) (iconsY + 800.0f * zoom);

    // The software image type draws with JUCE's own renderer into plain memory, not through the
    // platform's graphics.
    juce::Image sheet (juce::Image::RGB, sheetWidth, sheetHeight, true, juce::SoftwareImageType());
    juce::Graphics g (sheet);
    g.fillAll (Palette::editorBackdrop);
    g.setImageResamplingQuality (juce::Graphics::highResamplingQuality);
    label (g, "Artwork at " + juce::String ((int) (zoom * 100.0f)) + " %", 20.0f, 24.0f, 16.0f);
    for (const auto& p : placed)
    {
        checker (g, p.area);
        // From stored pixels to sheet pixels: at zoom 2 a picture of scale 2 is shown pixel for
        // pixel, and the thumb of scale 8 is reduced to a quarter.
        g.drawImageTransformed (
            p.output->picture,
            juce::AffineTransform::scale (zoom / p.output->scale).translated (p.area.getX(), p.area.getY()));
        label (g,
               p.output->name + "  " + juce::String (p.output->picture.getWidth()) + " x "
                   + juce::String (p.output->picture.getHeight()),
               p.area.getX(), p.area.getBottom() + 14.0f);
    }

    // Icons at the sizes the editor fills them, and larger, wrapping into rows.
    label (g, "Icons at 14, 20 and 40 pixels; undo and redo stretched to 14 x 8; the tab outline at 197 x 25", 20.0f,
           iconsY);
    float ix = 20.0f, iy = iconsY + 20.0f * zoom;
    for (const auto& output : outputs)
    {
        // What remains are the icons that fill a box on their own. The note glyphs, the amplifiers
        // and the tab outline need their own placing and are drawn further down.
        if (! output.isPath || output.name == "tabDragOutline" || output.name.startsWith ("note")
            || output.name.startsWith ("amp"))
            continue;
        // One icon in its three sizes takes 14 + 20 + 40 pixels and three gaps of 6, 92 in all.
        // Testing for 104 before the first size keeps the three together on one row.
        if (ix + 104.0f * zoom > (float) sheetWidth)
        {
            ix = 20.0f;
            iy += 50.0f * zoom;
        }
        const auto stretched = output.name == "iconUndo" || output.name == "iconRedo";
        for (const auto size : { 14.0f, 20.0f, 40.0f })
        {
            // Read afresh for each size, because the transform below changes the path itself.
            auto path = pathOf (output.name);
            const auto area =
                juce::Rectangle<float> (ix, iy, size * zoom, (stretched ? size * 8.0f / 14.0f : size) * zoom);
            // Stretching fills the area in both directions, which undo and redo need at 14 x 8.
            // The other icons keep their proportions and are centred in a square.
            path.applyTransform (stretched ? juce::RectanglePlacement (juce::RectanglePlacement::stretchToFit)
                                                 .getTransformToFit (path.getBounds(), area)
                                           : path.getTransformToScaleToFit (area, true));
            g.setColour (Palette::text);
            g.fillPath (path);
            ix += (size + 6.0f) * zoom;
        }
        ix += 18.0f * zoom;
    }
    // The note glyphs on their shared canvas, each with the dot and the triplet's 3 laid over it faintly,
    // as the delay visuals show them, at the size of the cutoff knob's visual and at twice that.
    iy += 56.0f * zoom;
    ix = 20.0f;
    for (const auto scale : { 0.45f, 0.9f })
    {
        for (const auto& output : outputs)
        {
            if (! output.name.startsWith ("note"))
                continue;
            // The glyphs are scaled about the canvas origin and not fitted to their bounds.
            // Fitting would move each one by a different amount and lose its place relative to the
            // dot and the triplet's 3.
            const auto transform = juce::AffineTransform::scale (scale * zoom).translated (ix, iy);
            g.setColour (Palette::text);
            g.fillPath (pathOf (output.name), transform);
            // The fermata and the 3 itself are shown plain, without the overlay.
            if (output.name != "noteTriplet" && output.name != "noteFermata")
            {
                g.setColour (Palette::accent.withAlpha (0.6f));
                g.fillEllipse (juce::Rectangle<float> (52.0f, 80.0f, 6.0f, 6.0f).transformedBy (transform));
                g.fillPath (pathOf ("noteTriplet"), transform);
            }
            ix += 62.0f * scale * zoom;
        }
        ix += 20.0f * zoom;
    }
    // Both sizes stand side by side on one line, so the step down is that of the larger: 112 x
    // 0.9, about 101 pixels at zoom 1.
    iy += 112.0f * 0.9f * zoom;

    // The ten amplifiers as the visual assembles them: front shifted by its offset, cabinet over it, at
    // 40 pixels and at 120.
    const juce::Point<float> offsets[] { { 5.0f, 21.0f }, { 4.6f, 31.55f }, { 7.0f, 33.0f }, { 5.0f, 17.0f },
                                         { 4.5f, 18.7f }, { 5.0f, 11.0f },  { 2.0f, 25.5f }, { 5.0f, 6.0f },
                                         { 2.0f, 21.5f }, { 0.0f, 15.0f } };
    ix = 20.0f;
    for (const auto box : { 40.0f, 120.0f })
    {
        // The index picks the cabinet, the front and the offset, so the table above needs an entry
        // for each model drawn.
        for (int m = 0; m < 10; ++m)
        {
            auto cabinet = pathOf ("ampCabinet" + juce::String (m));
            auto front = pathOf ("ampFront" + juce::String (m));
            // The front is shifted in the picture's own units, before any scaling. The fit is then
            // worked out from the cabinet alone and used for both, which keeps them aligned; a
            // front that reaches past its cabinet may leave the box.
            front.applyTransform (juce::AffineTransform::translation (offsets[m]));
            const auto fit =
                cabinet.getTransformToScaleToFit (juce::Rectangle<float> (ix, iy, box * zoom, box * zoom), true);
            g.setColour (Palette::accent.withAlpha (0.55f));
            g.fillPath (front, fit);
            g.setColour (Palette::text);
            g.fillPath (cabinet, fit);
            // The microphone appears once, on model 0 in the large size. It is placed 18 units
            // above the top centre of the shifted front, still in the picture's units, and only
            // then put through the same fit.
            if (m == 0 && box > 50.0f)
            {
                g.setColour (Palette::text.withAlpha (0.67f));
                g.fillPath (pathOf ("ampMicrophone"),
                            juce::AffineTransform::translation (front.getBounds().getCentreX(),
                                                                front.getBounds().getY() - 18.0f)
                                .followedBy (fit));
            }
            ix += (box + 12.0f) * zoom;
            if (ix > (float) sheetWidth - (box + 12.0f) * zoom)
            {
                ix = 20.0f;
                iy += (box + 12.0f) * zoom;
            }
        }
        ix = 20.0f;
        iy += (box + 16.0f) * zoom;
    }
    const auto outlineY = iy + 20.0f * zoom;
    auto outline = pathOf ("tabDragOutline");
    const auto box = juce::Rectangle<float> (20.0f, outlineY, 197.0f * zoom, 25.0f * zoom);
    // The path is drawn at 197 x 25 already, so at zoom 1 this stretch changes next to nothing; at
    // zoom 2 it doubles both sides.
    outline.applyTransform (
        juce::RectanglePlacement (juce::RectanglePlacement::stretchToFit).getTransformToFit (outline.getBounds(), box));
    g.setColour (Palette::accent);
    g.fillPath (outline);

    // The title, parsed back through the framework's SVG reader as the editor does.
    auto xml = juce::parseXML (juce::String::fromUTF8 ((const char*) find ("titleSvg").bytes.getData(),
                                                       (int) find ("titleSvg").bytes.getSize()));
    // Both checks end the run, so a title that the SVG reader cannot use is caught before the
    // window preview is drawn.
    check (xml != nullptr, "the title SVG does not parse");
    auto drawable = juce::Drawable::createFromSVG (*xml);
    check (drawable != nullptr, "the title SVG gives no drawable");
    // The same 139 x 34 pixels that preview() gives the title, here on a patch of panel colour.
    const auto titleArea = juce::Rectangle<float> (300.0f * zoom, outlineY, 139.0f * zoom, 34.0f * zoom);
    g.setColour (Palette::panelTop);
    g.fillRect (titleArea);
    // Shrinks the title if it is too large for the area but does not enlarge it. The second
    // drawing uses plain centring in a larger box, which does enlarge it and shows the outlines in
    // more detail.
    drawable->drawWithin (g, titleArea, juce::RectanglePlacement::onlyReduceInSize, 1.0f);
    drawable->drawWithin (g,
                          titleArea.translated (180.0f * zoom, -10.0f * zoom)
                              .withSizeKeepingCentre (520.0f * zoom, 62.0f * zoom)
                              .withX (titleArea.getRight() + 40.0f * zoom),
                          juce::RectanglePlacement::centred, 1.0f);
    return sheet;
}

/** The window as the editor assembles it, with rough stand-ins for the knobs, to see that wells, seats
    and pictures meet their widgets. */
juce::Image preview (float zoom)
{
    using namespace Layout;
    juce::Image image (juce::Image::RGB, (int) (width * zoom), (int) (height * zoom), true, juce::SoftwareImageType());
    juce::Graphics g (image);
    g.setImageResamplingQuality (juce::Graphics::highResamplingQuality);
    // From here on all coordinates are logical pixels, so the numbers from Layout can be used
    // directly at either zoom.
    g.addTransform (juce::AffineTransform::scale (zoom));
    // Brings a picture from its stored scale to logical size with its top left corner at x, y. The
    // zoom is already in the context and must not be applied again.
    auto draw = [&g] (const juce::String& name, float x, float y)
    {
        const auto& output = find (name);
        g.drawImageTransformed (output.picture, juce::AffineTransform::scale (1.0f / output.scale).translated (x, y));
    };
    // Later pictures cover earlier ones, so the background comes first and the strip, tints and
    // name box follow. The left tab is the selected one here, and the middle one stands for a
    // powered but unselected tab.
    draw ("mainBackground", 0, 0);
    draw ("tabStripLeft", 0, 0);
    draw ("tabFaceMiddle", tabs[1].x, 0);
    // The inset counts from the left edge of the tab: 36 + 16 puts the box at x 52.
    draw ("nameBox", tabs[0].x + tabs[0].inset, nameBoxY);
    draw ("settingsCorner", 0, 0);
    draw ("routingHover", routingButton.getX(), 0);

    // Parsed without checks: main draws the contact sheet first, and that throws if the title does
    // not parse or gives no drawable.
    auto xml = juce::parseXML (juce::String::fromUTF8 ((const char*) find ("titleSvg").bytes.getData(),
                                                       (int) find ("titleSvg").bytes.getSize()));
    auto drawable = juce::Drawable::createFromSVG (*xml);
    drawable->drawWithin (g, title.withTrimmedRight (1.0f).withTrimmedBottom (1.0f),
                          juce::RectanglePlacement::onlyReduceInSize, 1.0f);

    // Stand-ins for the knobs, with the radii the editor gives them: a ring with ticks and labels for the
    // two big ones, an upper half arc for the small ones.
    auto bigKnob =
        [&g] (juce::Point<float> c, float outer, float inner, float tickIn, float tickOut, float labels, float value)
    {
        // The stroke is as wide as the ring and centred between its two radii, so for the cutoff
        // knob a radius of 50.5 and a width of 7 fill the space from 47 to 54. Angles are in
        // radians, clockwise from the top.
        juce::Path ring;
        ring.addCentredArc (c.x, c.y, 0.5f * (outer + inner), 0.5f * (outer + inner), 0, -2.556f, 2.556f, true);
        g.setGradientFill (juce::ColourGradient (juce::Colour (0xff595e6e), c.x, c.y - outer, juce::Colour (0xff2f343f),
                                                 c.x, c.y + outer, false));
        g.strokePath (
            ring, juce::PathStrokeType (outer - inner, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
        // Eleven ticks from -135 to 135 degrees, 27 degrees apart. Every second one gets a label,
        // which gives 0, 2, 4, 6, 8 and 10. The ring runs 0.2 radians past the outer ticks at both
        // ends.
        for (int i = 0; i <= 10; ++i)
        {
            const auto a = -2.356f + 4.712f * (float) i / 10.0f;
            g.setColour (Palette::steel);
            g.drawLine ({ c.getPointOnCircumference (tickIn, a), c.getPointOnCircumference (tickOut, a) }, 1.0f);
            if (i % 2 == 0)
                label (g, juce::String (i), c.getPointOnCircumference (labels, a).x - 3.0f,
                       c.getPointOnCircumference (labels, a).y + 4.0f, 10.0f);
        }
        g.setColour (Palette::accent);
        // The pointer is a dot of 6 pixels just inside the ring, on the same scale as the ticks: a
        // value of 0.5 puts it at the top.
        g.fillEllipse (juce::Rectangle<float> (6, 6).withCentre (
            c.getPointOnCircumference (inner - 4.5f, -2.356f + 4.712f * value)));
    };
    auto smallKnob = [&g] (juce::Point<float> c, float r, float value)
    {
        // Two arcs over the upper half, the lit one on top. Drawn at r - 2 with a stroke of 4,
        // their outer edge lies exactly at r. A value of 0.5 lights the arc from the left to the
        // top, and 1 lights all of it.
        juce::Path arc, lit;
        arc.addCentredArc (c.x, c.y, r - 2.0f, r - 2.0f, 0, -1.5708f, 1.5708f, true);
        lit.addCentredArc (c.x, c.y, r - 2.0f, r - 2.0f, 0, -1.5708f, -1.5708f + 3.1416f * value, true);
        g.setColour (juce::Colour (0xff2f343f));
        g.strokePath (arc, juce::PathStrokeType (4.0f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
        g.setColour (Palette::accent);
        g.strokePath (lit, juce::PathStrokeType (4.0f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
    };
    // The radii are written out here and do not follow Layout. 54 and 35 repeat cutoffRadius and
    // resonanceRadius, and 63 and 42 the outer ends of the ticks, so a change there has to be made
    // here as well.
    bigKnob (cutoffCentre, 54, 47, 60, 63, 78, 0.7f);
    bigKnob (resonanceCentre, 35, 30, 40, 42, 54, 0.3f);
    smallKnob (wetCentre, smallKnobRadius, 1.0f);
    smallKnob (panCentre, smallKnobRadius, 0.5f);

    // Four sliders 74 pixels apart, starting at x 471. The last one shows the idle picture and the
    // second the bipolar scale. The small offsets added to x and y are the corners of the picture
    // rectangles in Layout.
    for (int k = 0; k < 4; ++k)
    {
        const auto x = algorithmSliderX + algorithmSliderWidth * (float) k, y = algorithmSliderY;
        if (k == 3)
        {
            draw ("sliderIdle", x, y + 10);
            continue;
        }
        draw ("sliderBackground", x + 8, y + 11);
        if (k == 1)
            draw ("bipolarScale", x + 3, y + 15);
        const auto value = k == 1 ? 0.5f : 0.3f + 0.4f * (float) k;
        // The value grows upwards, so it is taken off from the lower end of the travel. The second
        // slider, at 0.5, has its centre at 51 + 108.5 - 46.5 = 113, halfway up.
        const auto cy = y + sliderTravelBottom - (sliderTravelBottom - sliderTravelTop) * value;
        // The groove's centre is 8 + 19 = 27 pixels from the slider's left edge. Half the thumb's
        // size, 17 and 13.5, is taken off to get from the centre to the picture's corner; the
        // outline and the accent line below use the centre itself.
        draw ("sliderThumb", x + 8 + sliderCentreX - 17, cy - 13.5f);
        g.setColour (juce::Colours::black);
        g.drawRoundedRectangle (juce::Rectangle<float> (24, 17).withCentre ({ x + 8 + sliderCentreX, cy }), 4, 1);
        g.setColour (Palette::accent);
        g.fillRoundedRectangle (juce::Rectangle<float> (10, 2).withCentre ({ x + 8 + sliderCentreX, cy }), 1);
    }
    for (const auto gx : { inputGrooveX, outputGrooveX })
    {
        // Here the fraction counts from the top: 66.5 + 0.35 x 93 puts both thumbs at about y 99.
        const auto cy = grooveTop + 0.35f * (grooveBottom - grooveTop);
        draw ("sliderThumb", gx - 17, cy - 13.5f);
        g.setColour (juce::Colours::black);
        g.drawRoundedRectangle (juce::Rectangle<float> (24, 17).withCentre ({ gx, cy }), 4, 1);
    }

    // Drawn after the panels, because the knob wells in its top 8 pixels lie over the modulation
    // row: the bar starts at 514 - 53 = 461 and the row ends at 469.
    draw ("bottomBar", 0, (float) bottomBarTop);
    draw ("browserGlow", Layout::browserGlow.getX(), (float) bottomBarTop + Layout::browserGlow.getY());
    // The centres are in the bar's own pixels and have to be moved down by 461 to reach the
    // window's.
    smallKnob (barWetCentre.translated (0, (float) bottomBarTop), barKnobRadius, 0.5f);
    smallKnob (barMainOutCentre.translated (0, (float) bottomBarTop), barKnobRadius, 0.8f);

    auto fillIcon = [&g] (const juce::String& name, juce::Rectangle<float> area, bool stretch)
    {
        auto path = pathOf (name);
        path.applyTransform (stretch ? juce::RectanglePlacement (juce::RectanglePlacement::stretchToFit)
                                           .getTransformToFit (path.getBounds(), area)
                                     : path.getTransformToScaleToFit (area, true));
        g.setColour (Palette::text);
        g.fillPath (path);
    };
    // Level meters: the bars at their full-scale marks, and the legend.
    for (const auto& meter : { inputMeter, outputMeter })
        for (const auto bar : { 7.0f, 12.0f })
        {
            g.setColour (Palette::accent);
            g.fillRoundedRectangle (meter.getX() + bar, meter.getY() + 30.0f, 2.0f, meter.getHeight() - 30.0f, 1.0f);
        }
    // No colour is set here, as the accent from the loop above is still in force. These two bars
    // lie flat, 7 and 12 pixels below the top of the level meter.
    for (const auto bar : { 7.0f, 12.0f })
        g.fillRoundedRectangle (levelMeter.getX(), (float) bottomBarTop + levelMeter.getY() + bar, 70.0f, 2.0f, 1.0f);
    // The first entry names std::pair so that the type of the list can be deduced; the bare braces
    // after it take their type from there.
    for (const auto& [text, x] :
         { std::pair { "-inf", 790.0f }, { "-24", 830.0f }, { "-10", 868.0f }, { "0", 910.0f } })
        label (g, text, x, (float) bottomBarTop + 25.0f, 8.0f);
    label (g, "v1.0.1", 880.0f, (float) bottomBarTop + 48.0f, 10.0f);

    // One pixel off each side of the 16 x 10 button leaves 14 x 8, the smallest size on the
    // contact sheet.
    fillIcon ("iconUndo", undoButton.reduced (1), true);
    fillIcon ("iconRedo", redoButton.reduced (1), true);
    fillIcon ("iconInitialise",
              juce::Rectangle<float> (183, 8, 29, 45).reduced (7).translated (0, (float) bottomBarTop), false);
    label (g, "Init", 240, (float) bottomBarTop + 35.0f, 13.0f);
    return image;
}
} // namespace

// Draws everything into memory first, then writes the resources, then the sheets. It returns 0 on
// success, 1 when an exception was caught and 2 for a wrong number of arguments.
int main (int argc, char* argv[])
{
    if (argc != 5)
    {
        std::cerr << "usage: sondrel_artwork <resources folder> <sheet folder> <Roboto folder> <Apache licence file>\n";
        return 2;
    }
    try
    {
        // Sets up JUCE for drawing without an application object. It has to exist before the first
        // drawing and to outlive the last, so it stands at the top of the block.
        const juce::ScopedJuceInitialiser_GUI juce;
        // Resolves a relative argument against the working directory; an absolute one is taken as
        // it is. The juce::File constructor alone expects an absolute path.
        const juce::File resources (juce::File::getCurrentWorkingDirectory().getChildFile (argv[1]));
        const juce::File sheets (juce::File::getCurrentWorkingDirectory().getChildFile (argv[2]));
        const juce::File roboto (juce::File::getCurrentWorkingDirectory().getChildFile (argv[3]));
        // Has to come before drawAll() and the sheets, since Canvas turns text into outlines for
        // them.
        Canvas::setFontFolder (roboto);

        drawAll();
        addFont (roboto, juce::File::getCurrentWorkingDirectory().getChildFile (argv[4]));

        for (const auto& output : outputs)
        {
            // Entries without a picture skip the scan. A failure stops the loop, so Resources.h
            // and Assets.cmake are written only when every picture has passed.
            check (! output.picture.isValid() || ! containsPlaceholder (output.picture),
                   output.name + " holds the placeholder colour");
            write (resources.getChildFile (output.file), output.bytes);
        }
        write (resources.getChildFile ("fonts/LICENSE-Roboto.txt"), licenceText);
        write (resources.getChildFile ("Resources.h"), header());
        write (resources.getChildFile ("Assets.cmake"), assetList());

        sheets.createDirectory();
        for (const auto zoom : { 1.0f, 2.0f })
        {
            const auto suffix = juce::String ((int) (zoom * 100.0f));
            // The suffix is the zoom in per cent, so the two rounds give sheet-100.png and
            // sheet-200.png, each with its preview.
            juce::FileOutputStream sheet (sheets.getChildFile ("sheet-" + suffix + ".png"));
            // A FileOutputStream opens an existing file at its end. Without going back to the
            // start and cutting off the old content, the new PNG would be appended to the one from
            // the last run.
            sheet.setPosition (0);
            sheet.truncate();
            juce::PNGImageFormat().writeImageToStream (contactSheet (zoom), sheet);
            juce::FileOutputStream window (sheets.getChildFile ("preview-" + suffix + ".png"));
            window.setPosition (0);
            window.truncate();
            juce::PNGImageFormat().writeImageToStream (preview (zoom), window);
        }
        // One line for each asset, separated by tabs, printed once all files and sheets are done.
        for (const auto& output : outputs)
            std::cout << output.name << "\t" << output.file << "\t" << output.bytes.getSize() << " bytes\n";
    }
    catch (const std::exception& e)
    {
        std::cerr << "artwork: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
