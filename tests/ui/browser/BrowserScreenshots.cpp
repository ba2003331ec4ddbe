/*
 * Puts the browser into three states in turn (no presets, a dozen, two thousand) and saves each as
 * PNG pictures at single and double scale. It drives the window with clicks and hovers, so that
 * selected, favourite and hovered rows show as a user would see them. With the two thousand
 * presets it also prints how long opening, a search keystroke and the separate rebuilds take; it
 * asserts nothing. TearDown() closes one state before open() builds the next, and presets are
 * written before open() so that the browser starts with them.
 */
#include "tests/ui/browser/BrowserFixture.h"

/** Pictures of the browser for a person to look at: written only when SONDREL_SCREENSHOTS names a folder. */
TEST_F (BrowserTest, Screenshots)
{
    const auto folder = juce::SystemStats::getEnvironmentVariable ("SONDREL_SCREENSHOTS", {});
    if (folder.isEmpty())
        GTEST_SKIP() << "set SONDREL_SCREENSHOTS to a folder to write them";

    const juce::File out (folder);
    out.createDirectory();

    const auto shoot = [&] (const juce::String& name)
    {
        settle();
        // One call writes two files: the name "browser-empty" gives browser-empty-100.png and
        // browser-empty-200.png.
        for (const auto scale : { 1, 2 })
        {
            const auto image = window->createComponentSnapshot (window->getLocalBounds(), true, (float) scale);
            juce::FileOutputStream stream (out.getChildFile (name + "-" + juce::String (scale * 100) + ".png"));
            // JUCE opens an existing file for appending, so without the rewind and truncate a
            // second run would add its picture after the old one.
            stream.setPosition (0);
            stream.truncate();
            juce::PNGImageFormat().writeImageToStream (image, stream);
        }
    };

    open();
    shoot ("browser-empty");
    TearDown();

    writePresets (dozenNames());
    open();
    input->click (centreOf (*rowNamed ("Deep Space")));
    input->click (centreOf (*rowNamed ("Glass Bells")), WindowInput::left | WindowInput::ctrl);
    processor->addFavorite (rowNamed ("Airy Pad")->getPreset().id);
    input->move (centreOf (*rowNamed ("Ice Ladder")));

    for (const auto size : { 0, 1, 2 })
    {
        state->presetSize = size;
        browser().presetList.rebuild();
        shoot ("browser-dozen-size" + juce::String (size));
    }

    state->presetSize = 1;
    browser().presetList.rebuild();
    input->click (centreOf (*rowNamed ("Bass Growl")), WindowInput::right);
    shoot ("browser-popup");
    TearDown();

    // A large library: the time to open the browser and to answer one search keystroke, drawing included.
    presetsFolder().deleteRecursively();
    std::vector<std::string> many;
    // The numbers run from 1000 to 2999, all four digits long, so names sort in number order.
    // Every seventh, 286 in all, ends in an accented word.
    for (int i = 0; i < 2000; ++i)
        many.push_back ("Library " + std::to_string (1000 + i) + (i % 7 == 0 ? " Évasion" : ""));
    writePresets (many);
    open();
    // Opened once and hidden again, so the first timing covers showing a browser that is already
    // built.
    state->setOpen (false);
    settle();

    const auto paintWindow = [&] { return window->createComponentSnapshot (window->getLocalBounds(), true, 1.0f); };
    auto started = juce::Time::getMillisecondCounterHiRes();
    state->setOpen (true);
    settle();
    paintWindow();
    std::cout << "opening with 2000 presets: " << juce::Time::getMillisecondCounterHiRes() - started << " ms\n";

    input->click (centreOf (browser().toolbar.searchField));
    started = juce::Time::getMillisecondCounterHiRes();
    input->type ("7");
    paintWindow();
    std::cout << "one search keystroke: " << juce::Time::getMillisecondCounterHiRes() - started << " ms, "
              << rows().size() << " rows\n";
    input->key (juce::KeyPress (juce::KeyPress::escapeKey));
    settle();

    started = juce::Time::getMillisecondCounterHiRes();
    processor->presetFilter.refilter();
    const auto filtered = juce::Time::getMillisecondCounterHiRes();
    browser().presetList.rebuild();
    const auto listed = juce::Time::getMillisecondCounterHiRes();
    browser().tagsList.rebuild();
    const auto tagged = juce::Time::getMillisecondCounterHiRes();
    paintWindow();
    std::cout << "refilter " << filtered - started << " ms, rows " << listed - filtered << " ms, tags "
              << tagged - listed << " ms, drawing " << juce::Time::getMillisecondCounterHiRes() - tagged << " ms\n";
    deliverPendingMessages();

    for (const auto size : { 0, 1, 2 })
    {
        state->presetSize = size;
        browser().presetList.rebuild();
        shoot ("browser-2000-size" + juce::String (size));
    }
}
