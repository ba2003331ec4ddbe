/*
 * Drives the level meters from shared level and clip values and checks what they show. The meters
 * are built on pointers into the live parameters; a test stores a value there, waits until the
 * meter has caught up, then reads its positions, clip light or pixels. A click runs the other way,
 * from the meter back to the flags. The level-to-position mappings need no window, and the
 * gradient's dark end is read through a derived probe.
 */
#include "tests/ui/modulation/amount/AmountFixture.h"
#include "ui/modulation/amount/LevelMeters.h"

TEST (LevelMeter, PositionsFollowTheSquareRootLawAndHoldAtFullScale)
{
    // Levels 1 and 2 both map to 1, so a level over full scale must not push the bar past its end.
    for (const auto& [level, position] :
         { std::pair { 1.0f, 1.0f }, { 2.0f, 1.0f }, { 0.316f, 0.693f }, { 0.063f, 0.345f }, { 0.0f, 0.0f } })
        EXPECT_NEAR (SondrelLevelMeter::position (level), position, 0.002) << level;

    // The plain meter: one eighth per halving, 0 at full scale, 1 from 2^-8 down.
    for (const auto& [level, position] :
         { std::pair { 1.0f, 0.0f }, { 0.5f, 0.125f }, { 0.25f, 0.25f }, { 1.0f / 256.0f, 1.0f }, { 0.0f, 1.0f } })
        EXPECT_NEAR (StereoMeter::logPosition (level), position, 0.002) << level;
}

TEST_F (AmountTest, MetersFollowLevelsAndClipFlagsAndAClickClearsEveryRegisteredFlag)
{
    auto& input = params().filterLive[0].inputMeter;
    auto& output = params().voiceLive.output;
    SondrelLevelMeter meter (&input[0].level, &input[1].level, &input[0].clipped, &input[1].clipped);
    // The output flag is not one of the two that the meter shows; registering it only makes a
    // click clear it as well.
    meter.registerClipFlag (&output[0].clipped);
    meter.setBounds (100, 100, 20, 69);
    window->panel.addAndMakeVisible (meter);

    input[0].level = 0.316f;
    input[1].level = 0.0001f; // at the floor: empty
    ASSERT_TRUE (waitUntil ([&] { return meter.getLeftPosition() > 0.69f; }));
    // Exact equality is intended: a level this low has to give precisely 0, not a sliver of bar.
    EXPECT_EQ (meter.getRightPosition(), 0.0f);

    input[1].level = 3.0f;
    input[1].clipped = true;
    output[0].clipped = true;
    ASSERT_TRUE (waitUntil ([&] { return meter.isRightClipShown(); }));
    EXPECT_EQ (meter.getRightPosition(), 1.0f);

    // The point lies inside the meter, which covers x 100 to 119 and y 100 to 168. The flags are
    // checked straight after the click, the light after a wait, as it follows the flag later.
    click ({ 110, 130 });
    EXPECT_FALSE (input[1].clipped.load());
    EXPECT_FALSE (output[0].clipped.load()) << "a further registered flag is cleared too";
    ASSERT_TRUE (waitUntil ([&] { return ! meter.isRightClipShown(); }));

    // The engine clips again: the light comes back.
    input[1].clipped = true;
    ASSERT_TRUE (waitUntil ([&] { return meter.isRightClipShown(); }));
    // The panel does not own the meter, which lives on this test's stack, so it is taken out
    // before it goes out of scope.
    window->panel.removeChildComponent (&meter);
}

TEST_F (AmountTest, TheBottomBarLegendSpacesItsLabelsInEqualCells)
{
    BasicMeterLegend legend ({ "-inf", "-24", "-10", "0" }, 8.0f);
    legend.setBounds (0, 0, 200, 12);
    // Four labels share 200 pixels, so each cell is 50 wide and cell 2 starts at x = 100.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ (legend.getCell (i), juce::Rectangle<int> (50 * i, 0, 50, 12)) << i;
}

TEST_F (AmountTest, FullScaleFillsTheBarToItsEndAndSilenceLeavesOnlyTheTrack)
{
    auto& live = params().voiceLive.output;
    SondrelLevelMeter vertical (&live[0].level, &live[1].level, &live[0].clipped, &live[1].clipped);
    SondrelLevelMeterMain horizontal (&live[0].level, &live[1].level, &live[0].clipped, &live[1].clipped);
    vertical.setBounds (100, 100, 20, 69);
    horizontal.setBounds (200, 100, 150, 20);
    window->panel.addAndMakeVisible (vertical);
    window->panel.addAndMakeVisible (horizontal);

    // Pixels just inside each bar's far end: the top of the vertical one, the right of the horizontal one.
    const auto ends = [&]
    {
        // At scale 1 a snapshot pixel equals a window coordinate, so the meters' bounds can be
        // used directly to pick pixels.
        const auto image = window->createComponentSnapshot (window->getLocalBounds(), true, 1.0f);
        return std::pair { image.getPixelAt (100 + 7, 100 + 8).getBrightness(),
                           image.getPixelAt (200 + 150 - 9, 100 + 7).getBrightness() };
    };

    live[0].level = 0.0f;
    live[1].level = 0.0f;
    ASSERT_TRUE (
        waitUntil ([&] { return vertical.getLeftPosition() == 0.0f && horizontal.getLeftPosition() == 0.0f; }));
    const auto silent = ends();

    // The right level stays at 0, so the sampled pixels must lie on the left channel's bar.
    live[0].level = 1.0f;
    ASSERT_TRUE (
        waitUntil ([&] { return vertical.getLeftPosition() == 1.0f && horizontal.getLeftPosition() == 1.0f; }));
    const auto full = ends();

    EXPECT_GT (full.first, silent.first + 0.2f);
    EXPECT_GT (full.second, silent.second + 0.2f);
    window->panel.removeAllChildren();
}

namespace
{
/** The bar gradient's dark end, which the meter works out from its first colour slot. */
template <typename Meter>
struct ShadeProbe : Meter
{
    using Meter::Meter;
    juce::Colour darkEnd() const
    {
        const auto& g = this->gradient;
        // A gradient running rightwards has its dark end first; one whose points share the same x,
        // as in an upright bar, has it last.
        return g.getColour (g.point1.x < g.point2.x ? 0 : g.getNumColours() - 1);
    }
};
} // namespace

TEST_F (AmountTest, TheBarsDarkEndIsTheFirstColourDividedBy1Point4AndTruncated)
{
    auto& live = params().voiceLive.output;
    ShadeProbe<SondrelLevelMeter> vertical (&live[0].level, &live[1].level, &live[0].clipped, &live[1].clipped);
    ShadeProbe<SondrelLevelMeterMain> horizontal (&live[0].level, &live[1].level, &live[0].clipped, &live[1].clipped);
    // 4 / 1.4 = 2.86 and 139 / 1.4 = 99.3: truncated 2 and 99; a rounding would give 3.
    const juce::Colour first (0xff048b04);
    for (auto* meter : std::initializer_list<SondrelLevelMeter*> { &vertical, &horizontal })
    {
        meter->setColour (0x9901001, first);
        meter->setBounds (0, 0, 20, 69);
        // setBounds calls resized by itself only when the size changes; the direct call does not
        // depend on that.
        meter->resized();
    }
    // 99 is 0x63, hence 0xff026302; the alpha is not divided.
    EXPECT_EQ (vertical.darkEnd(), juce::Colour (0xff026302));
    EXPECT_EQ (horizontal.darkEnd(), juce::Colour (0xff026302));
}
