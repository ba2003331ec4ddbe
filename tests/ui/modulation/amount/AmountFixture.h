/*
 * Provides the window, the parameters and the input helpers for tests of the modulation amount
 * controls. Helpers such as click() and drag() send raw events to the window's native peer, so hit
 * testing, hover and double-click detection run in JUCE itself. All events share one simulated
 * clock that only moves forward, and the gaps put between them decide what counts as a double
 * click. Buttons added through the fixture belong to it and are refreshed before every click.
 */
#pragma once

#include "tests/core/params/ParamsFixture.h"
#include "tests/support/MessageLoop.h"
#include "ui/editor/popup/PopupDisplay.h"
#include "ui/kit/KorLnF.h"
#include "ui/kit/KorSkinElement.h"
#include "ui/kit/ModSlotSkin.h"
#include "ui/modulation/amount/ModulationButton.h"
#include "ui/modulation/amount/ModulationPopup.h"

#include <gtest/gtest.h>

/** A main window in miniature: it carries the popup layer and the modulation skin, and holds whatever
    the test puts in its panel. */
struct AmountWindow : juce::Component, PopupDisplayLauncher, KorSkinElement<ModSlotSkin>
{
    AmountWindow() : KorSkinElement<ModSlotSkin> (static_cast<juce::Component&> (*this))
    {
        // paint() fills the whole area, which an opaque component must do.
        setOpaque (true);
        setSkin (&skin.get());
        addAndMakeVisible (panel);
        // Added after the panel, so popups lie above everything in it.
        addAndMakeVisible (popupDisplay);
        // Comes last, because it triggers resized(), which lays out both children.
        setBounds (0, 0, 960, 514);
    }

    void resized() override
    {
        panel.setBounds (getLocalBounds());
        popupDisplay.setBounds (getLocalBounds());
    }

    void paint (juce::Graphics& g) override { g.fillAll (juce::Colour (0xff151522)); }

    juce::SharedResourcePointer<MyModSlotSkin> skin;
    juce::Component panel;
};

/** The whole parameter set, the product's look-and-feel and colours, and a window on the desktop that
    receives mouse events through its peer, as the system delivers them. */
struct AmountTest : testing::Test
{
    // The parameter set reads its time from the member now, which stands still unless a test
    // changes it. That member must stay declared before set, so that it has a value when set is
    // constructed.
    AmountTest() : set ([this] { return now; })
    {
        juce::LookAndFeel::setDefaultLookAndFeel (&lookAndFeel.get());
        fillModulationSlotColours (params().colours, lookAndFeel.get());
        params().colours.zeroLineAlpha = 0.25f;
        params().colours.verticalGradients = true;

        window = std::make_unique<AmountWindow>();
        // Being on the desktop gives the window a peer, and without one the input helpers have
        // nothing to send to.
        window->addToDesktop (0);
        window->setVisible (true);
        window->toFront (true);
        for (auto* p : set.processor.getParameters())
            p->addListener (&log);
    }

    ~AmountTest() override
    {
        for (auto* p : set.processor.getParameters())
            p->removeListener (&log);
        window->popupDisplay.closePopup();
        window->removeFromDesktop();
        // The window goes before the buttons vector. JUCE parents do not delete their children, so
        // the buttons stay owned by the vector alone.
        window.reset();
        // Cleared while lookAndFeel is still held, so JUCE never keeps a pointer to a destroyed
        // default.
        juce::LookAndFeel::setDefaultLookAndFeel (nullptr);
    }

    Params& params() { return set.params; }

    void power (int slot, bool on)
    {
        params().modSlot[(size_t) slot].power->setPlainValueNotifyingHost (on ? 1.0f : 0.0f);
    }

    KorParam& cutoffAmount (int slot, Side side = Side::left)
    {
        return *params().filter[0].amount (Destination::cutoff, slot, side);
    }

    KorParamStereoMod& cutoffMode (int slot) { return *params().filter[0].stereoMode (Destination::cutoff, slot); }

    /** A stereo button on filter 1's destination, placed in the window's panel. */
    ModulationButton& addButton (const juce::String& name, Destination destination, juce::Rectangle<int> bounds)
    {
        auto button = ModulationButton::stereo (name, filterModulationSources (params(), 0, destination),
                                                params().colours, params().modulationSlotNames);
        button->setBounds (bounds);
        window->panel.addAndMakeVisible (*button);
        // The vector holds pointers, so the returned reference stays valid when later buttons make
        // it grow.
        buttons.push_back (std::move (button));
        return *buttons.back();
    }

    // Mouse input through the window's peer, in window coordinates.
    void send (juce::Point<int> at, juce::ModifierKeys mods)
    {
        // Every event gets a later time than the one before it, 20 ms apart unless a helper adds
        // more.
        time += 20;
        // Moves, presses, drags and releases all use this call. JUCE tells them apart by whether
        // the modifiers contain a mouse button and whether one was down before.
        window->getPeer()->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, at.toFloat(), mods,
                                             juce::MouseInputSource::defaultPressure, 0.0f, time);
    }

    void moveTo (juce::Point<int> at, juce::ModifierKeys held = {}) { send (at, held); }

    /** What the buttons' watchers read at their next tick; a user's click never comes sooner. */
    void settle()
    {
        for (auto& b : buttons)
            b->updateSlots();
    }

    void click (juce::Point<int> at, juce::ModifierKeys held = {})
    {
        settle();
        time += 1000; // never a double click
        // The pointer arrives with no button held first, so the target sees the hover before the
        // press.
        moveTo (at, held);
        send (at, held.withFlags (juce::ModifierKeys::leftButtonModifier));
        send (at, held);
    }

    void doubleClick (juce::Point<int> at)
    {
        // The second press follows 40 ms after the first, 20 ms after the release, so JUCE joins
        // them into a double click.
        click (at);
        send (at, juce::ModifierKeys::leftButtonModifier);
        send (at, {});
    }

    void drag (juce::Point<int> from, juce::Point<int> to, juce::ModifierKeys held = {}, int steps = 6)
    {
        time += 1000;
        moveTo (from, held);
        const auto down = held.withFlags (juce::ModifierKeys::leftButtonModifier);
        send (from, down);
        // Multiplying before dividing makes the last move land exactly on the target. For 20 px in
        // 6 steps, 20 * 6 / 6 is 20, while dividing first would stop at 3 * 6 = 18.
        for (int i = 1; i <= steps; ++i)
            send (from + (to - from) * i / steps, down);
        send (to, held);
    }

    void wheel (juce::Point<int> at, float deltaY, juce::ModifierKeys held = {})
    {
        moveTo (at, held);
        time += 50;
        // The wheel call takes no modifiers, so they are set globally for its duration and cleared
        // afterwards, or later events would still see them.
        juce::ModifierKeys::currentModifiers = held;
        window->getPeer()->handleMouseWheel (juce::MouseInputSource::InputSourceType::mouse, at.toFloat(), time,
                                             { 0.0f, deltaY, false, false, false });
        juce::ModifierKeys::currentModifiers = {};
    }

    juce::Point<int> inWindow (juce::Component& c, juce::Point<int> local) const
    {
        return window->getLocalPoint (&c, local);
    }

    ModulationPopup* shownPopup() const
    {
        // Null when nothing is showing, and also when the content is some other kind of popup.
        return window->popupDisplay.isShowing() ? dynamic_cast<ModulationPopup*> (window->popupDisplay.getContent())
                                                : nullptr;
    }

    juce::int64 now = 1'000'000;
    juce::int64 time = 10'000'000;
    juce::SharedResourcePointer<MyLnF> lookAndFeel;
    ParameterSet set;
    GestureLog log;
    std::unique_ptr<AmountWindow> window;
    std::vector<std::unique_ptr<ModulationButton>> buttons;
};
