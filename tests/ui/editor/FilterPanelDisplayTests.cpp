/*
 * Checks the small read-outs around the filter panels: captions, the resonance glow, the MIDI
 * light and the side-chain meter. The tests feed them through a parameter, an atomic or a MIDI
 * message and then read back the resulting text, colour or level. Most drive the refresh by hand
 * through timerCallback or update, so the result does not depend on a running timer. The two MIDI
 * tests need components that are showing on the desktop and wait for the light with a time limit.
 */
#include "tests/ui/editor/EditorFixture.h"
#include "ui/editor/FilterPanelDisplays.h"

namespace
{
struct Displays : EditorProcessor, ::testing::Test
{
    Params& params() { return processor.getParams(); }
    // Looks the type up by its menu name, so the tests need no fixed ids; an unknown name gives
    // -1.
    int typeNamed (const juce::String& name)
    {
        for (const auto& entry : params().catalogue().menuEntries)
            if (entry.name == name)
                return entry.typeId;
        return -1;
    }
};

/** A messenger of the test's own, with a lock of its own. */
struct Messenger : MidiEventMessenger
{
    Messenger() : MidiEventMessenger (lock) {}
    juce::CriticalSection lock;
};
} // namespace

TEST_F (Displays, CaptionsFollowTheAlgorithmWithinOneTick)
{
    auto& type = *params().filter[0].selectedFilter;
    const auto equalize = typeNamed ("Equalize");
    // Stops here if the catalogue has no such entry, because -1 would otherwise go on into
    // normalise.
    ASSERT_GE (equalize, 0);
    type.setValueNotifyingHost (type.normalise (typeNamed ("Swiss Army Knife")));
    SondrelFrequencyLabel frequency (&type, &params().catalogue(), 36);
    SondrelResonanceLabel resonance (&type, &params().catalogue(), 36);
    frequency.refreshText();
    resonance.refreshText();
    EXPECT_EQ (frequency.getText(), "CUTOFF");
    EXPECT_EQ (resonance.getText(), "RESONANCE");
    // The labels keep their old text until the next tick; calling timerCallback directly stands
    // for that one tick.
    type.setValueNotifyingHost (type.normalise (equalize));
    frequency.timerCallback();
    resonance.timerCallback();
    EXPECT_EQ (frequency.getText(), "FREQUENCY");
    EXPECT_EQ (resonance.getText(), "Q");
}

TEST_F (Displays, TheGlowIsClearAtNoResonanceOpaqueAtOneAndHotAbove)
{
    std::atomic<double> live { 0.0 };
    ResonanceVisual glow (&live);
    glow.setSize (42, 42);
    const auto& inner = glow.getInnerGlow();
    // No update has run yet: setting the size alone must already build a gradient, here with alpha
    // 0 for the live value 0.0.
    EXPECT_EQ (inner.getColour (0).getAlpha(), 0);
    live = 1.0;
    glow.update (false);
    EXPECT_EQ (inner.getColour (0).getAlpha(), 255);
    live = 1.1;
    glow.update (false);
    // Stop 2 is the outer one checked for the hot state: at 1.1 it has to be almost opaque as
    // well.
    const auto edge = inner.getColour (2);
    EXPECT_GT (edge.getAlpha(), 250);
    // With a height of 0 no gradient is built, so the colour count stays 0.
    ResonanceVisual zeroHeight (&live);
    zeroHeight.setSize (42, 0); // ignored
    EXPECT_EQ (zeroHeight.getInnerGlow().getNumColours(), 0);
}

TEST_F (Displays, TheMidiIndicatorLightsOnMidiAndFadesOut)
{
    Messenger messenger;
    MidiIndicator indicator (&messenger);
    indicator.setSize (11, 7);
    indicator.setOpaque (false);
    indicator.addToDesktop (0);
    indicator.setVisible (true);
    indicator.midiMessageReceived (juce::MidiMessage::noteOn (1, 60, 0.5f)); // as the audio thread would
    ASSERT_TRUE (waitUntil ([&] { return indicator.getLevel() > 0.9f; }));
    // The level reaching 0 is not enough: the timer must have stopped too, so that an idle
    // indicator does no work.
    ASSERT_TRUE (waitUntil ([&] { return indicator.getLevel() <= 0.0f && ! indicator.isTimerRunning(); },
                            std::chrono::seconds (5)));
}

TEST_F (Displays, TheMidiIndicatorLightsInAWindowThatTheHostShowsOnlyAfterAttachingIt)
{
    // As the plug-in clients attach an editor: the hidden wrapper goes onto the desktop, then it is shown.
    juce::Component wrapper;
    MainWindow window (processor, processor);
    window.setBounds (0, 0, 960, 514);
    wrapper.setSize (960, 514);
    wrapper.addAndMakeVisible (window);
    // The order matters: the wrapper is hidden when it gets its peer and becomes visible only
    // afterwards, so the indicator must cope with not showing at first.
    wrapper.setVisible (false);
    wrapper.addToDesktop (0);
    wrapper.setVisible (true);

    MidiIndicator* indicator = nullptr;
    std::vector<juce::Component*> pending { &window };
    // Walks the component tree depth first, with the vector as a stack, until a component of the
    // right type turns up.
    while (! pending.empty() && indicator == nullptr)
    {
        auto* component = pending.back();
        pending.pop_back();
        indicator = dynamic_cast<MidiIndicator*> (component);
        for (auto* child : component->getChildren())
            pending.push_back (child);
    }
    ASSERT_NE (indicator, nullptr);
    ASSERT_TRUE (indicator->isShowing());
    indicator->midiMessageReceived (juce::MidiMessage::noteOn (1, 60, 0.5f)); // as the audio thread would
    EXPECT_TRUE (waitUntil ([&] { return indicator->getLevel() > 0.9f; }));
    wrapper.removeFromDesktop();
}

TEST_F (Displays, TheSideChainMeterLightsTheSideThatCarriesSignal)
{
    std::atomic<float> left { 0.0f }, right { 0.0f };
    MiniCVMeter meter (&left, &right);
    // The expectations below take colour slot 0 as the lit side and slot 1 as the unlit one.
    meter.setColour (ColorSlotTable::colourIdOf (0), juce::Colour (0xff4c8aa8));
    meter.setColour (ColorSlotTable::colourIdOf (1), juce::Colour (0x22cbd1e1));
    meter.setSize (11, 7);
    meter.timerCallback();
    EXPECT_EQ (meter.leftColour(), juce::Colour (0x22cbd1e1));
    left = 1.0f;
    meter.timerCallback();
    EXPECT_EQ (meter.leftColour(), juce::Colour (0xff4c8aa8));
    EXPECT_EQ (meter.rightColour(), juce::Colour (0x22cbd1e1));
}
