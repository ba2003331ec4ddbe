#pragma once

#include "tests/presets/TestPresetProcessor.h"
#include "ui/browser/PresetBrowser.h"
#include "ui/browser/PresetBrowserLook.h"
#include "ui/editor/popup/PopupDisplay.h"
#include "ui/kit/KorLnF.h"

#include <functional>
#include <gtest/gtest.h>

/** The part of the main window that the browser relies on: a desktop window of the design size that starts
    drags and carries the popup layer, with the browser where the main window puts it. */
class BrowserWindow : public juce::Component, public juce::DragAndDropContainer, public PopupDisplayLauncher
{
public:
    BrowserWindow (KorPresetManager& manager, PresetBrowserState& state)
        : browser (manager, state, &skin), state (state)
    {
        setLookAndFeel (&lookAndFeel);
        setOpaque (true);
        addAndMakeVisible (browser);
        addChildComponent (popupDisplay);
        popupDisplay.setAlwaysOnTop (true);
        setBounds (40, 40, 960, 514);
        addToDesktop (juce::ComponentPeer::windowIsTemporary);
        setVisible (true);
        popupDisplay.setVisible (true);
        layOut();
    }

    ~BrowserWindow() override
    {
        removeFromDesktop();
        setLookAndFeel (nullptr);
    }

    /** As the main window does: the browser spans from the state's top edge to the bottom bar, while open. */
    void layOut()
    {
        browser.setVisible (state.open);
        browser.setBounds (0, state.browserY, getWidth(), getHeight() - 46 - state.browserY);
    }

    void resized() override { popupDisplay.setBounds (getLocalBounds()); }
    void paint (juce::Graphics& g) override { g.fillAll (juce::Colour (0xff151522)); }

    MyLnF lookAndFeel;
    MyPresetBrowserSkin skin;
    PresetBrowser browser;
    PresetBrowserState& state;
    TypedListener<void> stateListener { state.changed, [this] { layOut(); } };
    TypedListener<bool> openListener { state.openChanged, [this] (bool) { layOut(); } };
};

/** Real input for a window: mouse and keys go through its peer, and so through the framework's hit testing,
    enter and exit, drags and focus. Positions are in window coordinates. */
class WindowInput
{
public:
    explicit WindowInput (juce::Component& windowToDrive) : window (windowToDrive) {}

    static constexpr int left = juce::ModifierKeys::leftButtonModifier;
    static constexpr int right = juce::ModifierKeys::rightButtonModifier;
    static constexpr int shift = juce::ModifierKeys::shiftModifier;
    static constexpr int ctrl = juce::ModifierKeys::ctrlModifier;
    static constexpr int alt = juce::ModifierKeys::altModifier;

    void move (juce::Point<int> at, int keys = 0) { send (at, keys, 20); }

    void press (juce::Point<int> at, int buttonAndKeys = left)
    {
        send (at, buttonAndKeys & ~buttons, 1000); // far from the last click: never a double click
        send (at, buttonAndKeys, 5);
        down = at;
    }

    void dragTo (juce::Point<int> at, int buttonAndKeys = left) { send (at, buttonAndKeys, 5); }

    void release (juce::Point<int> at, int keys = 0) { send (at, keys & ~buttons, 5); }

    void click (juce::Point<int> at, int buttonAndKeys = left)
    {
        press (at, buttonAndKeys);
        release (at, buttonAndKeys);
        deliverPendingMessages();
    }

    void drag (juce::Point<int> from, juce::Point<int> to, int buttonAndKeys = left, int steps = 6)
    {
        press (from, buttonAndKeys);
        for (int i = 1; i <= steps; ++i)
            dragTo (from + (to - from) * i / steps, buttonAndKeys);
        release (to, buttonAndKeys);
        deliverPendingMessages();
    }

    /** The key goes to the component that has the keyboard focus, and up its parents until one takes it. */
    bool key (const juce::KeyPress& keyPress)
    {
        juce::ModifierKeys::currentModifiers = keyPress.getModifiers();
        auto* peer = window.getPeer();
        const auto handled =
            peer != nullptr && peer->handleKeyPress (keyPress.getKeyCode(), keyPress.getTextCharacter());
        juce::ModifierKeys::currentModifiers = {};
        deliverPendingMessages();
        return handled;
    }

    void type (const juce::String& text)
    {
        for (auto c : text)
            key (juce::KeyPress (c, {}, c));
    }

private:
    static constexpr int buttons = juce::ModifierKeys::allMouseButtonModifiers;

    void send (juce::Point<int> at, int mods, int advanceMs)
    {
        time += advanceMs;
        juce::ModifierKeys::currentModifiers = juce::ModifierKeys (mods);
        if (auto* peer = window.getPeer())
            peer->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, at.toFloat(),
                                    juce::ModifierKeys (mods), juce::MouseInputSource::defaultPressure,
                                    juce::MouseInputSource::defaultOrientation, time);
    }

    juce::Component& window;
    juce::Point<int> down;
    juce::int64 time = juce::Time::currentTimeMillis();
};

/** A processor with presets on disk, its preferences, a browser state and an open browser in a window. */
class BrowserTest : public ::testing::Test
{
protected:
    /** Writes presets named as given before the list reads the folder; each gets its own author and date. */
    void writePresets (const std::vector<std::string>& names)
    {
        for (size_t i = 0; i < names.size(); ++i)
        {
            auto record = makePreset (names[i], 0.1f * (float) (i % 10));
            record.author = i % 2 == 0 ? "Mara Quint" : "Ödön Ferency";
            record.description = "A slow pad that opens as the envelope rises, with a hint of noise.";
            record.dateModified.tm_mon = (int) i % 12;
            record.dateModified.tm_mday = 1 + (int) i;
            const char* kinds[] = { "pad", "bass", "lead", "fx" };
            record.addTag (kinds[i % 4]);
            if (i % 3 == 0)
                record.addTag ("warm");
            writePresetFile (presetsFolder().getChildFile (PresetFiles::makeLegalName (names[i]) + ".preset"), record);
        }
    }

    /** Builds the processor, the state and the window; `beforeBuild` may change the state the browser starts from. */
    void open (int rowSize = 1, const std::function<void (PresetBrowserState&)>& beforeBuild = {})
    {
        processor = std::make_unique<TestPresetProcessor>();
        waitUntilLoaded (*processor->presetList);
        preferences = std::make_unique<PluginPreferences>();
        ASSERT_TRUE (waitUntil ([&] { return ! PluginPreferences::isEmpty (preferences->defaults->getShared()); }));
        deliverPendingMessages();
        state = std::make_unique<PresetBrowserState> (*preferences, processor->presetFilter);
        state->presetSize = rowSize;
        state->setOpen (true);
        if (beforeBuild)
            beforeBuild (*state);
        window = std::make_unique<BrowserWindow> (*processor, *state);
        input = std::make_unique<WindowInput> (*window);
        settle();
    }

    /** Lets every broadcast land and lays the window out again, as the main window does on the state's change. */
    void settle()
    {
        deliverPendingMessages();
        window->layOut();
        deliverPendingMessages();
    }

    void TearDown() override
    {
        input.reset();
        window.reset();
        state.reset();
        preferences.reset();
        if (processor != nullptr)
            waitForJobs (*processor->presetList);
        processor.reset();
    }

    PresetBrowser& browser() { return window->browser; }
    const std::vector<std::unique_ptr<PresetBtn>>& rows() { return browser().presetList.getRows(); }

    PresetBtn* rowNamed (const std::string& name)
    {
        for (auto& row : rows())
            if (row->getPreset().name == name)
                return row.get();
        return nullptr;
    }

    /** The centre of a component, in window coordinates. */
    juce::Point<int> centreOf (juce::Component& component)
    {
        return window->getLocalPoint (&component, component.getLocalBounds().getCentre());
    }

    static std::vector<std::string> dozenNames()
    {
        return { "Airy Pad",        "Bass Growl",
                 "Comb Shimmer",    "Deep Space",
                 "Évolution lente", "Formant Choir",
                 "Glass Bells",     "Harsh Decimator with a very long name that will not fit",
                 "Ice Ladder",      "Jet Phaser",
                 "Kick Thump",      "Lunar Vowel" };
    }

    std::unique_ptr<TestPresetProcessor> processor;
    std::unique_ptr<PluginPreferences> preferences;
    std::unique_ptr<PresetBrowserState> state;
    std::unique_ptr<BrowserWindow> window;
    std::unique_ptr<WindowInput> input;
};
