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
        for (const auto scale : { 1, 2 })
        {
            const auto image = window->createComponentSnapshot (window->getLocalBounds(), true, (float) scale);
            juce::FileOutputStream stream (out.getChildFile (name + "-" + juce::String (scale * 100) + ".png"));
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
}
