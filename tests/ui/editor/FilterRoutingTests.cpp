/*
 * Tests the choice of filter routing, from the button in the window through its popup menu to the
 * small diagrams. A press goes straight to the component's mouse handlers, and its effect is read
 * from the routing parameter. The button and the menu are brought into line with the parameter by
 * update, which the tests call themselves.
 */
#include "tests/ui/editor/EditorFixture.h"

namespace
{
struct Routing : EditorProcessor, ::testing::Test
{
    Routing()
    {
        window.setBounds (0, 0, 960, 514);
        window.setVisible (true);
    }

    Params& params() { return processor.getParams(); }
    void set (KorParam& parameter, double plain) { parameter.setValueNotifyingHost (parameter.normalise (plain)); }
    // The plain value is a floating-point number; rounding makes it comparable with a mode number.
    int routing() { return juce::roundToInt (params().global.filterRouting->plain()); }

    // The position is local to the component, and move, press and release follow in the order of a
    // real click. No peer takes part, so the window need not be on the desktop.
    void press (juce::Component& component, juce::Point<float> at,
                juce::ModifierKeys mods = juce::ModifierKeys::leftButtonModifier)
    {
        auto source = juce::Desktop::getInstance().getMainMouseSource();
        const auto now = juce::Time::getCurrentTime();
        const juce::MouseEvent event (source, at, mods, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, &component, &component, now, at,
                                      now, 1, false);
        component.mouseMove (event);
        component.mouseDown (event);
        component.mouseUp (event);
    }

    MainWindow window { processor, processor };
    // Bound to the window's button, so it has to be declared after the window.
    FilterRoutingButton& button = window.getRoutingButton();
};
} // namespace

TEST_F (Routing, TheChevronsStepTheModeAndWrap)
{
    const auto area = button.getDiagramArea();
    // Both points lie 15 px outside the diagram, one on either side, where the chevrons take the
    // click.
    const juce::Point<float> left (area.getX() - 15.0f, 18.0f), right (area.getRight() + 15.0f, 18.0f);
    // There are five modes, 0 to 4: a step left from 0 wraps to 4, and a step right from 4 wraps
    // to 0.
    for (const auto& [from, at, to] : { std::tuple { 0, left, 4 }, { 4, right, 0 }, { 2, left, 1 }, { 2, right, 3 } })
    {
        set (*params().global.filterRouting, from);
        button.update (false);
        press (button, at);
        EXPECT_EQ (routing(), to) << from;
    }
    set (*params().global.filterRouting, 2);
    // A press with the right button on a chevron must leave the mode alone.
    press (button, left, juce::ModifierKeys::rightButtonModifier);
    EXPECT_EQ (routing(), 2);
}

TEST_F (Routing, TheDiagramOpensOneMenuWhoseTilesChooseTheMode)
{
    set (*params().global.filterRouting, 0);
    button.update (false);
    const juce::Point<float> diagram (button.getDiagramArea().getCentre());
    press (button, diagram);
    ASSERT_TRUE (window.popupDisplay.isShowing());
    EXPECT_EQ (window.popupDisplay.getPopupName(), "FilterRouting");
    auto* menu = dynamic_cast<FilterRoutingMenu*> (window.popupDisplay.getContent());
    ASSERT_NE (menu, nullptr);
    EXPECT_EQ (menu->getBounds(), juce::Rectangle<int> (532, 33, 362, 62));
    // Tiles are 72 px wide inside a border of 1 px: tile 2 starts at 1 + 2 x 72 = 145, and five of
    // them need 5 x 72 + 2 = 362.
    EXPECT_EQ (menu->getOption (2).getBounds(), juce::Rectangle<int> (145, 1, 72, 60));

    button.update (false);
    press (button, diagram);
    EXPECT_EQ (window.popupDisplay.getContent(), menu); // no second menu

    press (menu->getOption (2), { 10.0f, 10.0f });
    EXPECT_EQ (routing(), 2);
    // The menu stays open after a choice and marks the chosen tile once it has been updated from
    // the parameter.
    menu->update (false);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ (menu->getOption (i).selected, i == 2) << i;
}

TEST (RoutingDiagrams, DigitsSitInTheirCirclesInTheOrdersSequence)
{
    RoutingDiagrams diagrams;
    // Mode 0 with order "132": the middle circle holds a 3, whose glyph differs from the 2 of order "123".
    const auto a = diagrams.pathFor (0, 0).getBounds();
    const auto b = diagrams.pathFor (0, 1).getBounds();
    EXPECT_EQ (a, b); // same circles and lines bound both
    EXPECT_NE (diagrams.pathFor (0, 0).toString(), diagrams.pathFor (0, 1).toString());
    // Asking again for the same mode and order must give the same path.
    EXPECT_EQ (diagrams.pathFor (0, 1).toString(), diagrams.pathFor (0, 1).toString());
    for (int mode = 0; mode < RoutingDiagrams::numModes; ++mode)
    {
        const auto bounds = diagrams.pathFor (mode, 0).getBounds();
        EXPECT_NEAR (bounds.getX(), 1.5f, 0.6f) << mode;      // the input arrowhead
        EXPECT_NEAR (bounds.getRight(), 62.5f, 0.6f) << mode; // the output arrowhead
    }
}
