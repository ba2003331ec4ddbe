/*
 * Lays out filter pictures in labelled rows, one cell per setting, so they can be looked at side
 * by side. The tests build the rows and renderSheet does the rest: it renders each cell at two
 * scales, checks that something was drawn and, if a folder is named, writes one PNG per scale.
 * Without a folder the checks still run and the tests leave no files.
 */
#include "tests/ui/visuals/VisualTestSupport.h"

#include <gtest/gtest.h>

namespace
{
// One row of a sheet: the type, which is also its label, and the inputs of its cells from left to
// right. Rows may differ in length.
struct SheetRow
{
    int type;
    std::vector<VisualInputs> settings;
};

/** Renders rows of pictures on the panel's ground at 100 % and 200 %, checks that each draws
    something, and writes the sheets as PNG into $SONDREL_VISUAL_SHEET_DIR when that is set. */
void renderSheet (const std::vector<SheetRow>& rows, const juce::String& name)
{
    const auto folder = juce::SystemStats::getEnvironmentVariable ("SONDREL_VISUAL_SHEET_DIR", {});
    constexpr int cell = 88, label = 40, gap = 8;
    size_t columns = 0;

    for (const auto& row : rows)
        columns = std::max (columns, row.settings.size());

    for (const auto scale : { 1, 2 })
    {
        // Six settings at scale 1 need 40 + 6 * 96 = 616 pixels; the true at the end clears the
        // image first.
        juce::Image sheet (juce::Image::ARGB, scale * (label + (int) columns * (cell + gap)),
                           scale * (int) rows.size() * (cell + gap), true);

        {
            // The inner block ends the Graphics before the sheet is encoded, so its drawing is
            // complete by then.
            juce::Graphics g (sheet);
            // From here on the layout is in logical units, the same for both scales.
            g.addTransform (juce::AffineTransform::scale ((float) scale));
            g.fillAll (juce::Colour (0xff10141c));
            g.setFont (12.0f);

            for (size_t r = 0; r < rows.size(); ++r)
            {
                const auto& row = rows[r];
                const auto y = (int) r * (cell + gap) + gap / 2;
                g.setColour (juce::Colours::grey);
                g.drawText (juce::String (row.type), 0, y, label - 4, cell, juce::Justification::centredRight);

                for (size_t column = 0; column < row.settings.size(); ++column)
                {
                    const auto x = label + (int) column * (cell + gap);
                    const auto image = renderType (row.type, row.settings[column], (float) scale);
                    EXPECT_GT (coverageIn (image, image.getBounds()), 1.0)
                        << "type " << row.type << ", setting " << column;

                    // The knob's dark well behind the picture, as on the panel.
                    g.setColour (juce::Colour (0xff070a10));
                    g.fillEllipse ((float) x, (float) y, (float) cell, (float) cell);
                    // The picture was rendered at the sheet's scale, so shrinking it by that
                    // factor cancels the transform above and each of its pixels lands on one sheet
                    // pixel.
                    g.drawImageTransformed (
                        image, juce::AffineTransform::scale (1.0f / (float) scale).translated ((float) x, (float) y));
                }
            }
        }

        if (folder.isEmpty())
            continue;

        const auto file = juce::File (folder).getChildFile (name + "-" + juce::String (scale * 100) + ".png");
        file.deleteFile();
        juce::FileOutputStream out (file);
        // An ASSERT returns from this helper only, so the other scale is skipped but the calling
        // test goes on.
        ASSERT_TRUE (out.openedOk());
        ASSERT_TRUE (juce::PNGImageFormat().writeImageToStream (sheet, out));
    }
}
} // namespace

TEST (VisualSheet, RendersEveryTypeAtSeveralSettings)
{
    // Cutoff, resonance, A, B, C, D across each control's range.
    const std::vector<VisualInputs> settings {
        { 0.5f, 0.5f, 0.0f, 0.5f, 0.5f, 0.5f }, { 0.2f, 0.9f, 0.25f, 0.0f, 0.0f, 0.0f },
        { 0.8f, 0.3f, 0.5f, 1.0f, 1.0f, 1.0f }, { 0.5f, 1.2f, 0.75f, 0.3f, 0.7f, 0.2f },
        { 0.0f, 0.0f, 1.0f, 0.6f, 0.3f, 0.8f }, { 1.0f, 1.0f, 0.6f, 0.8f, 0.5f, 0.65f },
    };

    std::vector<SheetRow> rows;

    for (const auto type : typesWithPictures)
        rows.push_back ({ type, settings });

    renderSheet (rows, "visual-sheet");
}

TEST (VisualSheet, RendersEveryAmplifierWithTheMicrophoneAtBothEnds)
{
    std::vector<SheetRow> rows;

    for (const auto mic : { 0.0f, 1.0f })
    {
        // Each microphone position gets two rows of five models; both must exist before the loop
        // below fills them.
        rows.push_back ({ 36, {} });
        rows.push_back ({ 36, {} });

        for (int model = 0; model < 10; ++model)
            rows[rows.size() - 2 + (size_t) model / 5].settings.push_back (
                { 0.2f, 0.8f, (float) model / 9.0f, mic, 0.3f, 0.5f });
    }

    renderSheet (rows, "amplifier-sheet");
}

TEST (VisualSheet, RendersTheCircuitsAndTheNoteGlyphs)
{
    // The six circuits behind type 2 over POLES at full DAMAGE; the nine glyphs of type 41 over TIME.
    std::vector<SheetRow> rows { { 2, {} }, { 41, {} } };
    // Six positions from 0 to 1 in steps of a fifth, one for each circuit.
    for (int poles = 0; poles < 6; ++poles)
        rows[0].settings.push_back ({ 0.5f, 0.6f, 0.0f, (float) poles / 5.0f, 0.5f, 1.0f });
    // Nine positions in steps of an eighth, so time 4 gives 0.5 and the last one reaches 1.
    for (int time = 0; time < 9; ++time)
        rows[1].settings.push_back ({ (float) time / 8.0f, 0.6f, 0.0f, 0.5f, 0.5f, 0.5f });

    renderSheet (rows, "circuit-and-glyph-sheet");
}
