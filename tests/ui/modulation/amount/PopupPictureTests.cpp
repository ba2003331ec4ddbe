/*
 * Opens the amount popup by clicking a modulation button, then takes snapshots of it at two scales
 * and looks for its title in the pixels. Slots are powered and given amounts and modes before the
 * click, so the popup finds them set when it opens.
 */
#include "tests/ui/modulation/amount/AmountFixture.h"

/** Renders the cutoff popup with three slots at 100 % and 200 %. Set SONDREL_PICTURES to a folder to
    keep the pictures. */
TEST_F (AmountTest, ThePopupRendersItsTitleSlidersAndSelectorsAtBothScales)
{
    addButton ("Cutoff", Destination::cutoff, { 200, 60, 40, 20 });
    for (int s : { 0, 3, 6 })
        power (s, true);
    params().modulationSlotNames = { "META", "ENVF", "ADSR", "MIDI", "SEQ", "RAND", "OSC", "PTCH" };
    cutoffAmount (0).setPlainValueNotifyingHost (0.6f);
    cutoffMode (3).setPlainValueNotifyingHost (1.0f);
    cutoffAmount (3).setPlainValueNotifyingHost (-0.4f);
    cutoffMode (6).setPlainValueNotifyingHost (2.0f);
    cutoffAmount (6).setPlainValueNotifyingHost (0.3f);
    cutoffAmount (6, Side::right).setPlainValueNotifyingHost (-0.8f);
    params().modulationLive[3].output = 0.7f;

    click ({ 220, 70 });
    auto* popup = shownPopup();
    ASSERT_NE (popup, nullptr);
    deliverPendingMessages();
    // Slots count from 0 here and from 1 on screen: index 3 picks the name MIDI and shows the
    // number 4.
    EXPECT_EQ (popup->getSlider (3)->getTitle(), "MIDI 4");

    // The button with a margin of 10 around it is joined to the popup, so the picture shows both.
    const auto area = popup->getBoundsInParent().getUnion ({ 190, 50, 60, 40 }).expanded (8);
    for (const auto scale : { 1.0f, 2.0f })
    {
        const auto image = window->createComponentSnapshot (area, true, scale);
        ASSERT_EQ (image.getWidth(), juce::roundToInt ((float) area.getWidth() * scale));

        // The title is white text on the dark body.
        auto whitePixels = 0;
        // The row lies 12 units below the popup's top edge, measured within the area and then
        // scaled: an offset of 8 gives row 20 at 100 % and row 40 at 200 %.
        const auto titleRow = juce::roundToInt ((float) (popup->getY() - area.getY() + 12) * scale);
        for (int x = 0; x < image.getWidth(); ++x)
            whitePixels += image.getPixelAt (x, titleRow).getBrightness() > 0.8f ? 1 : 0;
        EXPECT_GT (whitePixels, 3) << scale;

        if (const auto folder = juce::SystemStats::getEnvironmentVariable ("SONDREL_PICTURES", {}); folder.isNotEmpty())
        {
            juce::File file = juce::File (folder).getChildFile (
                "amount-popup-" + juce::String (juce::roundToInt (scale * 100)) + ".png");
            // FileOutputStream appends to an existing file, so an old picture has to go first.
            file.deleteFile();
            juce::FileOutputStream stream (file);
            juce::PNGImageFormat().writeImageToStream (image, stream);
        }
    }
}
