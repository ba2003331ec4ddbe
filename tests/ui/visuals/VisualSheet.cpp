#include "tests/ui/visuals/VisualTestSupport.h"

#include <gtest/gtest.h>

namespace
{
/** Settings across each control's range: cutoff, resonance, A, B, C, D. */
const std::vector<VisualInputs> sheetSettings {
    { 0.5f, 0.5f, 0.0f, 0.5f, 0.5f, 0.5f }, { 0.2f, 0.9f, 0.25f, 0.0f, 0.0f, 0.0f },
    { 0.8f, 0.3f, 0.5f, 1.0f, 1.0f, 1.0f }, { 0.5f, 1.2f, 0.75f, 0.3f, 0.7f, 0.2f },
    { 0.0f, 0.0f, 1.0f, 0.6f, 0.3f, 0.8f }, { 1.0f, 1.0f, 0.6f, 0.8f, 0.5f, 0.65f },
};
} // namespace

TEST (VisualSheet, RendersEveryTypeAtSeveralSettings)
{
    const auto folder = juce::SystemStats::getEnvironmentVariable ("SONDREL_VISUAL_SHEET_DIR", {});
    constexpr int cell = 88, label = 40, gap = 8;

    for (const auto scale : { 1, 2 })
    {
        const auto columns = (int) sheetSettings.size();
        const auto rows = (int) typesWithPictures.size();
        juce::Image sheet (juce::Image::ARGB, scale * (label + columns * (cell + gap)), scale * rows * (cell + gap),
                           true);

        {
            juce::Graphics g (sheet);
            g.addTransform (juce::AffineTransform::scale ((float) scale));
            g.fillAll (juce::Colour (0xff10141c));
            g.setFont (12.0f);

            for (int row = 0; row < rows; ++row)
            {
                const auto type = typesWithPictures[(size_t) row];
                const auto y = row * (cell + gap) + gap / 2;
                g.setColour (juce::Colours::grey);
                g.drawText (juce::String (type), 0, y, label - 4, cell, juce::Justification::centredRight);

                for (int column = 0; column < columns; ++column)
                {
                    const auto x = label + column * (cell + gap);
                    const auto image = renderType (type, sheetSettings[(size_t) column], (float) scale);
                    EXPECT_GT (coverageIn (image, image.getBounds()), 1.0) << "type " << type << ", setting " << column;

                    // The knob's dark well behind the picture, as on the panel.
                    g.setColour (juce::Colour (0xff070a10));
                    g.fillEllipse ((float) x, (float) y, (float) cell, (float) cell);
                    g.drawImageTransformed (
                        image, juce::AffineTransform::scale (1.0f / (float) scale).translated ((float) x, (float) y));
                }
            }
        }

        if (folder.isEmpty())
            continue;

        const auto file = juce::File (folder).getChildFile ("visual-sheet-" + juce::String (scale * 100) + ".png");
        file.deleteFile();
        juce::FileOutputStream out (file);
        ASSERT_TRUE (out.openedOk());
        ASSERT_TRUE (juce::PNGImageFormat().writeImageToStream (sheet, out));
    }
}
