#include "tests/core/params/ParamsFixture.h"
#include "tests/ui/kit/KitFixture.h"
#include "ui/modulation/ExpandingModUI.h"

namespace
{
struct Backdrop : juce::Component, juce::DragAndDropContainer
{
    void paint (juce::Graphics& g) override { g.fillAll (juce::Colour (0xff151522)); }
};

void save (juce::Component& component, float scale, const juce::File& file)
{
    const auto image = component.createComponentSnapshot (component.getLocalBounds(), true, scale);
    file.deleteFile();
    juce::FileOutputStream out (file);
    juce::PNGImageFormat().writeImageToStream (image, out);
}
} // namespace

/** Renders the row for looking at, when a folder is named in SONDREL_MODULATION_SHOTS_DIR. */
TEST (RowScreenshots, RowAtOneAndTwoTimes)
{
    const auto folder = juce::SystemStats::getEnvironmentVariable ("SONDREL_MODULATION_SHOTS_DIR", {});
    if (folder.isEmpty())
        GTEST_SKIP() << "no folder for screenshots";

    juce::SharedResourcePointer<MyLnF> lookAndFeel;
    juce::LookAndFeel::setDefaultLookAndFeel (&lookAndFeel.get());
    juce::SharedResourcePointer<MyModSlotSkin> skin;
    ParameterSet set;
    fillModulationSlotColours (set.params.colours, lookAndFeel.get());
    set.params.colours.zeroLineAlpha = 0.25f;
    set.params.colours.verticalGradients = true;
    for (int s = 0; s < 8; ++s)
    {
        auto& slot = set.params.modSlot[(size_t) s];
        slot.power->setValue (s == 2 ? 0.0f : 1.0f);
        slot.selectedModulator->setValue (slot.selectedModulator->normalise (s));
    }

    Backdrop backdrop;
    backdrop.setSize (960, 216);
    ExpandingModUI row (set.params, &skin.get());
    backdrop.addAndMakeVisible (row);
    row.setBounds (1, 1, 958, 214);

    const juce::File dir (folder);
    dir.createDirectory();
    for (const auto scale : { 1.0f, 2.0f })
        save (backdrop, scale, dir.getChildFile ("row-" + juce::String ((int) (scale * 100)) + ".png"));

    row.getPillar (0).getMenu().setPopupOpen (true);
    for (const auto scale : { 1.0f, 2.0f })
        save (backdrop, scale, dir.getChildFile ("popup-" + juce::String ((int) (scale * 100)) + ".png"));
    juce::LookAndFeel::setDefaultLookAndFeel (nullptr);
}
