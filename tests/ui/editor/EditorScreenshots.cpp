// Renders the editor's main view at 50, 100 and 200 %. With SONDREL_EDITOR_SHOTS_DIR set, the pictures are
// written there as main-50.png, main-100.png and main-200.png, to be looked at.

#include "tests/ui/editor/EditorFixture.h"
#include "ui/editor/FilterPanelDisplays.h"
#include "ui/modulation/amount/LevelMeters.h"

#include <cstring>
#include <functional>

namespace
{
struct Shown : EditorProcessor, ::testing::Test
{
    void write (const juce::Image& image, const juce::String& name)
    {
        // With the variable unset this is empty and nothing is written, while the checks in the
        // tests still run.
        const auto folder = juce::SystemStats::getEnvironmentVariable ("SONDREL_EDITOR_SHOTS_DIR", {});
        if (folder.isEmpty())
            return;
        juce::File (folder).createDirectory();
        const auto file = juce::File (folder).getChildFile (name);
        // A FileOutputStream on an existing file appends to it, so the old picture has to go first
        // or the new PNG would follow its bytes.
        file.deleteFile();
        juce::FileOutputStream stream (file);
        juce::PNGImageFormat().writeImageToStream (image, stream);
    }
};
} // namespace

TEST_F (Shown, TheMainViewCoversItsWholeAreaAtEveryScale)
{
    SondrelAudioProcessorEditor editor (processor);
    for (const auto factor : { 0.5f, 1.0f, 2.0f })
    {
        // The area is in unscaled units and the factor multiplies the picture: 960 by 514 becomes
        // 480 by 257 at 0.5 and 1920 by 1028 at 2.0.
        const auto image = editor.getMainWindow().createComponentSnapshot ({ 0, 0, 960, 514 }, true, factor);
        EXPECT_EQ (image.getWidth(), juce::roundToInt (960 * factor));
        // The opaque window leaves no pixel unpainted.
        const juce::Image::BitmapData pixels (image, juce::Image::BitmapData::readOnly);
        int transparent = 0;
        // Samples one pixel in seven both ways, 69 columns by 37 rows at 0.5, so a strip thinner
        // than seven pixels can fall between the samples.
        for (int y = 0; y < image.getHeight(); y += 7)
            for (int x = 0; x < image.getWidth(); x += 7)
                transparent += pixels.getPixelColour (x, y).getAlpha() < 255 ? 1 : 0;
        EXPECT_EQ (transparent, 0) << factor;
        write (image, "main-" + juce::String (juce::roundToInt (factor * 100)) + ".png");
    }
}

TEST_F (Shown, TheFilterChooserOpensOverThePanel)
{
    SondrelAudioProcessorEditor editor (processor);
    auto& chooser = editor.getMainWindow().getFilterChooser();
    chooser.setOpen (true);
    // The open panel takes rows 33 to 255 over the full width; closing it below has to leave empty
    // bounds.
    EXPECT_EQ (chooser.getBounds(), juce::Rectangle<int> (0, 33, 960, 223));
    for (const auto factor : { 1.0f, 2.0f })
        write (editor.getMainWindow().createComponentSnapshot ({ 0, 0, 960, 514 }, true, factor),
               "chooser-" + juce::String (juce::roundToInt (factor * 100)) + ".png");
    chooser.setOpen (false);
    EXPECT_TRUE (chooser.getBounds().isEmpty());
}

TEST_F (Shown, TheRoutingMenuOpensUnderItsButton)
{
    SondrelAudioProcessorEditor editor (processor);
    auto& window = editor.getMainWindow();
    // The menu is handed over as a unique_ptr, so the test gives up ownership and keeps no pointer
    // to it.
    window.popupDisplay.showPopupAt (
        "FilterRouting", std::make_unique<FilterRoutingMenu> (processor.getParams().global.filterRouting, 1),
        { 532, 33 }, true);
    ASSERT_TRUE (window.popupDisplay.isShowing());
    for (const auto factor : { 1.0f, 2.0f })
        write (window.createComponentSnapshot ({ 0, 0, 960, 514 }, true, factor),
               "routing-" + juce::String (juce::roundToInt (factor * 100)) + ".png");
}

TEST_F (Shown, TheSettingsCoverTheWindowBelowTheHeader)
{
    SondrelAudioProcessorEditor editor (processor);
    auto& window = editor.getMainWindow();
    window.openSettings();
    ASSERT_TRUE (window.settingsShowing());
    for (const auto factor : { 0.5f, 1.0f, 2.0f })
        write (window.createComponentSnapshot ({ 0, 0, 960, 514 }, true, factor),
               "settings-" + juce::String (juce::roundToInt (factor * 100)) + ".png");
}

TEST_F (Shown, TheMidiLearnPopupOpensUnderTheClick)
{
    SondrelAudioProcessorEditor editor (processor);
    auto& window = editor.getMainWindow();
    auto& parameter = *processor.getParams().filter[0].cutoff;
    window.popupDisplay.showPopupAt ("MidiCC", std::make_unique<MIDIccPopup> (parameter, processor), { 170, 110 },
                                     false);
    ASSERT_TRUE (window.popupDisplay.isShowing());
    for (const auto factor : { 0.5f, 1.0f, 2.0f })
        write (window.createComponentSnapshot ({ 0, 0, 960, 514 }, true, factor),
               "midi-" + juce::String (juce::roundToInt (factor * 100)) + ".png");
}

TEST_F (Shown, EveryFilterDescriptionEndsAboveTheListsOfItsPane)
{
    SondrelAudioProcessorEditor editor (processor);
    auto& chooser = editor.getMainWindow().getFilterChooser();
    auto& pane = chooser.getInfoPane();
    auto& type = *processor.getParams().filter[0].selectedFilter;
    chooser.setOpen (true);
    ASSERT_GT (pane.getWidth(), 0);

    // Seven columns by four rows give room for 28 panes; a 29th menu entry would land below the
    // sheet's edge, so the rows have to grow with the menu.
    juce::Image sheet (juce::Image::ARGB, 7 * pane.getWidth(), 4 * pane.getHeight(), true);
    juce::Graphics g (sheet);
    int shown = 0, setSmaller = 0;

    for (const auto& entry : processor.getParams().catalogue().menuEntries)
    {
        // The setter takes a value from 0 to 1, hence the type id goes through normalise.
        type.setValueNotifyingHost (type.normalise (entry.typeId));
        pane.update (false);
        const auto& lines = pane.getDescriptionLines();
        ASSERT_GT (lines.getNumGlyphs(), 0) << entry.name;
        // A count of -1 takes in all glyphs from the first on, so this is the bottom of the whole
        // laid-out text.
        EXPECT_LE (lines.getBoundingBox (0, -1, true).getBottom(), pane.getDescriptionRoomBottom()) << entry.name;
        setSmaller += lines.getBoundingBox (0, 1, true).getHeight() < 12.0f ? 1 : 0;

        // Fills the sheet row by row: the tenth entry, with shown at 9, lands in column 2 of row
        // 1, both counted from 0.
        g.drawImageAt (pane.createComponentSnapshot (pane.getLocalBounds()), (shown % 7) * pane.getWidth(),
                       (shown / 7) * pane.getHeight());
        ++shown;
    }
    // Only the few longest descriptions give up the regular size.
    EXPECT_GT (setSmaller, 0);
    EXPECT_LT (setSmaller, 4);
    write (sheet, "descriptions.png");
}

namespace
{
/** The main view once it has stopped changing: two pictures a tenth of a second apart that are the same. */
juce::Image settledPicture (SondrelAudioProcessorEditor& editor)
{
    auto& window = editor.getMainWindow();
    juce::Image last;
    juce::Image picture;
    const auto settled = waitUntil (
        [&]
        {
            // Running the message loop lets timers and pending updates act between two pictures;
            // without it the second could match the first merely because nothing had a chance to
            // change.
            juce::MessageManager::getInstance()->runDispatchLoopUntil (100);
            picture = window.createComponentSnapshot (window.getLocalBounds(), true, 1.0f);
            // The first pass has nothing to compare with, so settling takes at least two.
            const auto same = last.isValid() &&
                              [&]
            {
                const juce::Image::BitmapData a (picture, juce::Image::BitmapData::readOnly);
                const juce::Image::BitmapData b (last, juce::Image::BitmapData::readOnly);
                // Rows are compared one at a time over their pixel bytes alone, as the line stride
                // may include padding. Both pictures must have one size, so the window may not be
                // resized meanwhile.
                for (int y = 0; y < picture.getHeight(); ++y)
                    if (std::memcmp (a.getLinePointer (y), b.getLinePointer (y), (size_t) (a.pixelStride * a.width))
                        != 0)
                        return false;
                return true;
            }();
            // Assigning an Image shares its pixels, but the next pass puts a new snapshot into
            // picture, so last keeps the older one.
            last = picture;
            return same;
        });
    // A non-fatal check, since a function that returns an image cannot use ASSERT; the caller then
    // goes on with the latest picture.
    EXPECT_TRUE (settled) << "the main view kept changing";
    return picture;
}

/** Where the level meters are, in the main view: they show the signal, not the parameters. */
juce::RectangleList<int> meterAreas (juce::Component& window)
{
    juce::RectangleList<int> areas;
    std::function<void (juce::Component&)> visit = [&] (juce::Component& c)
    {
        // A component's bounds are relative to its parent, so they are converted from there into
        // the window's coordinates, which are those of the picture.
        if (dynamic_cast<StereoMeter*> (&c) != nullptr || dynamic_cast<MiniCVMeter*> (&c) != nullptr)
            areas.add (window.getLocalArea (c.getParentComponent(), c.getBounds()));
        for (auto* child : c.getChildren())
            visit (*child);
    };
    visit (window);
    return areas;
}
} // namespace

TEST_F (Shown, BeforeTheFirstBlockTheViewShowsWhatASecondOfSilenceShows)
{
    // A host prepares the plug-in and opens its editor, and sends no block until play is pressed.
    processor.setPlayConfigDetails (4, 2, 48000.0, 512);
    processor.prepareToPlay (48000.0, 512);
    // Values of a reopened project, away from the defaults.
    auto& params = processor.getParams();
    // The first pair spells out its type, from which the braced ones after it take theirs. The
    // floats are normalised positions from 0 to 1, not plain values.
    for (auto [parameter, value] : { std::pair<KorParam*, float> { params.filter[0].cutoff, 0.35f },
                                     { params.filter[0].wet, 0.6f },
                                     { params.filter[0].filterIn, 0.4f },
                                     { params.global.wet, 0.7f },
                                     { params.global.mainOut, 0.5f } })
        parameter->setValueNotifyingHost (value);
    // A meta knob in the first modulation slot, which shows its output beside the knob.
    params.modSlot[0].power->setValueNotifyingHost (1.0f);
    params.modSlot[0].selectedModulator->setValueNotifyingHost (0.0f);
    params.modSlot[0].metaKnob.knob->setValueNotifyingHost (0.8f);
    SondrelAudioProcessorEditor editor (processor);
    editor.setVisible (true);
    // Settled before any block is processed, or changes still under way in the editor would show
    // up as differences.
    const auto before = settledPicture (editor);

    juce::AudioBuffer<float> buffer (4, 512);
    juce::MidiBuffer midi;
    // A second of silence, at the pace of real time, so that the filters built in the background are in place.
    const auto start = juce::Time::getMillisecondCounterHiRes();
    int blocks = 0;
    ASSERT_TRUE (waitUntil (
        [&]
        {
            // processBlock leaves its output in the same buffer, which would otherwise become the
            // next block's input.
            buffer.clear();
            processor.processBlock (buffer, midi);
            // 94 blocks of 512 samples are 48128, just over a second at 48000 Hz. The clock is
            // checked as well because blocks can run faster than real time, while the background
            // work needs real time.
            return ++blocks >= 94 && juce::Time::getMillisecondCounterHiRes() - start > 1000.0;
        }));
    const auto after = settledPicture (editor);
    write (before, "before-first-block.png");
    write (after, "after-silence.png");

    // Fatal, as the loop below reads both pictures with the size of the first.
    ASSERT_EQ (before.getBounds(), after.getBounds());
    const auto meters = meterAreas (editor.getMainWindow());
    EXPECT_FALSE (meters.isEmpty());

    const juce::Image::BitmapData a (before, juce::Image::BitmapData::readOnly);
    const juce::Image::BitmapData b (after, juce::Image::BitmapData::readOnly);
    // Holds one unmerged rectangle per differing pixel, so that the rectangle count in the message
    // is the pixel count and the bounds show where to look.
    juce::RectangleList<int> differing;
    for (int y = 0; y < before.getHeight(); ++y)
        for (int x = 0; x < before.getWidth(); ++x)
            if (a.getPixelColour (x, y) != b.getPixelColour (x, y) && ! meters.containsPoint ({ x, y }))
                differing.addWithoutMerging ({ x, y, 1, 1 });
    EXPECT_TRUE (differing.isEmpty()) << differing.getNumRectangles() << " pixels differ, within "
                                      << differing.getBounds().toString();
}
