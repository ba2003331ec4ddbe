/*
 * Compares single pixels of the panic and settings buttons at rest and under the pointer. Each
 * test places its components in an opaque desktop window, takes a snapshot, moves the real mouse
 * pointer until the button reports it, then takes another. The shared look and feel becomes the
 * default before any component exists, and the default is cleared only after the inner scope has
 * destroyed them all. Both tests therefore need a desktop on which the pointer can be moved.
 */
#include "tests/ui/editor/EditorFixture.h"
#include "ui/editor/HeaderButtons.h"
#include "ui/kit/KorLnF.h"

namespace
{
/** The channel a third of the way to white, the result cut toward zero. */
int aThirdTowardsWhite (juce::uint8 channel)
{
    // Two thirds of the distance to 255 remain. Channel 100 gives 255 - 155 * 2 / 3 = 151.67, cut
    // to 151; channel 0 gives 85 and 255 stays 255.
    return (int) std::floor (255.0 - (255.0 - channel) * 2.0 / 3.0);
}
// An opaque component must fill its whole area itself. The black ground gives every snapshot a
// known backdrop, so no transparency gets into the compared pixels.
struct OpaqueWindow : juce::Component
{
    OpaqueWindow() { setOpaque (true); }
    void paint (juce::Graphics& g) override { g.fillAll (juce::Colours::black); }
};
} // namespace

TEST (HeaderButtons, TheHoveredPanicButtonLightensItsSquareAThirdOfTheWayToWhite)
{
    // The default look and feel is only pointed to, not owned, so this shared pointer must keep it
    // alive until the default is cleared at the end.
    juce::SharedResourcePointer<MyLnF> lookAndFeel;
    juce::LookAndFeel::setDefaultLookAndFeel (&lookAndFeel.get());
    {
        SondrelAudioProcessor processor;
        OpaqueWindow window;
        PanicButton panic (processor.getParams().global.panic);
        window.setSize (120, 120);
        window.addAndMakeVisible (panic);
        panic.setBounds (50, 50, 17, 17);
        window.addToDesktop (0);
        window.setVisible (true);

        const auto centre = [&]
        {
            // The square covers (6, 6) to (11, 11) of the button; its middle pixel is wholly inside.
            return window.createComponentSnapshot (panic.getBounds(), true, 1.0f).getPixelAt (8, 8);
        };
        // A snapshot paints the component anew when it is asked for, so the colour follows the
        // current hover state without waiting for a repaint.
        const auto unlit = centre();
        EXPECT_EQ (unlit, panic.findColour (ColorSlotTable::colourIdOf (1)));

        // The real pointer, since hovering is what the framework reports of it; the window manager may still be
        // placing the window, so point again until the button sees it.
        ASSERT_TRUE (waitUntil (
            [&]
            {
                juce::Desktop::setMousePosition (panic.localPointToGlobal (juce::Point<int> (8, 8)));
                return panic.isMouseOver();
            },
            std::chrono::seconds (20)));
        const auto hovered = centre();
        EXPECT_EQ (hovered.getRed(), aThirdTowardsWhite (unlit.getRed()));
        EXPECT_EQ (hovered.getGreen(), aThirdTowardsWhite (unlit.getGreen()));
        EXPECT_EQ (hovered.getBlue(), aThirdTowardsWhite (unlit.getBlue()));
        window.removeFromDesktop();
    }
    // The components are gone by now, so none is left using the look and feel when its shared
    // pointer is released.
    juce::LookAndFeel::setDefaultLookAndFeel (nullptr);
}

TEST (HeaderButtons, TheHoveredSettingsButtonPaintsItsGearInTheHoverColourAndLightsTheCorner)
{
    juce::SharedResourcePointer<MyLnF> lookAndFeel;
    juce::LookAndFeel::setDefaultLookAndFeel (&lookAndFeel.get());
    {
        OpaqueWindow window;
        SondrelSettingsButton settings;
        // The highlight takes a reference to the button and is declared after it, so it is
        // destroyed first.
        SettingsButtonHighlight corner (settings);
        window.setSize (120, 120);
        // The child added later lies on top. The highlight goes in first, so it stays behind the
        // gear, whose bounds lie wholly inside its own.
        window.addAndMakeVisible (corner);
        window.addAndMakeVisible (settings);
        corner.setBounds (41, 41, 55, 37);
        settings.setBounds (50, 48, 24, 24);
        window.addToDesktop (0);
        window.setVisible (true);

        // A pixel in the solid band of the gear, between its hole and its teeth.
        const auto gear = [&]
        { return window.createComponentSnapshot (settings.getBounds(), true, 1.0f).getPixelAt (12, 5); };
        EXPECT_EQ (gear(), settings.findColour (ColorSlotTable::colourIdOf (0)));

        ASSERT_TRUE (waitUntil (
            [&]
            {
                juce::Desktop::setMousePosition (settings.localPointToGlobal (juce::Point<int> (12, 12)));
                return settings.isMouseOver();
            },
            std::chrono::seconds (20)));
        EXPECT_EQ (gear(), settings.findColour (ColorSlotTable::colourIdOf (56)));
        // The highlight does not have to notice the pointer by itself; this update makes it read
        // the button's state, so it has to follow the hover wait.
        corner.update (false);
        EXPECT_TRUE (corner.isLit());

        // A click, then the pointer leaves: the gear returns to its normal colour.
        auto& component = static_cast<juce::Component&> (settings);
        component.mouseDown (juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), { 12.0f, 12.0f },
                                               juce::ModifierKeys::leftButtonModifier, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f,
                                               &settings, &settings, juce::Time::getCurrentTime(), { 12.0f, 12.0f },
                                               juce::Time::getCurrentTime(), 1, false));
        component.mouseUp (juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), { 12.0f, 12.0f }, {},
                                             1.0f, 0.0f, 0.0f, 0.0f, 0.0f, &settings, &settings,
                                             juce::Time::getCurrentTime(), { 12.0f, 12.0f },
                                             juce::Time::getCurrentTime(), 1, false));
        ASSERT_TRUE (waitUntil (
            [&]
            {
                // This point lies outside both the button and the highlight. It is set again on
                // each try, as the pointer may take a while to be reported as gone.
                juce::Desktop::setMousePosition (window.localPointToGlobal (juce::Point<int> (2, 2)));
                return ! settings.isMouseOver();
            },
            std::chrono::seconds (20)));
        EXPECT_EQ (gear(), settings.findColour (ColorSlotTable::colourIdOf (0)));
        window.removeFromDesktop();
    }
    juce::LookAndFeel::setDefaultLookAndFeel (nullptr);
}
