/*
 * Checks how the popup layer opens, replaces, places and closes its content, and how components
 * find that layer. Popups close when the keyboard focus leaves them, so the tests use a real
 * window and wait for focus changes through the message loop. The time that guards against
 * reopening is read from a clock the fixture supplies, so a test moves `now` instead of sleeping.
 * Content objects count themselves in `alive`, which shows when the layer deletes what it was
 * given.
 */
#include "tests/support/MessageLoop.h"
#include "tests/ui/kit/KitFixture.h"
#include "ui/editor/popup/PopupDisplay.h"

namespace
{
/** A popup that counts how many of its kind are alive. */
struct Content : juce::Component
{
    explicit Content (int& aliveCount, int width = 200, int height = 100) : alive (aliveCount)
    {
        ++alive;
        setSize (width, height);
        addAndMakeVisible (inner);
        inner.setBounds (10, 10, 50, 20);
        // Gives the popup a focusable child, so that focus can move within it without leaving it.
        inner.setWantsKeyboardFocus (true);
    }

    ~Content() override { --alive; }

    // A reference to the fixture's counter, which has to outlive every content object because the
    // destructor writes to it.
    int& alive;
    juce::Component inner;
};

/** A main window: the popup layer over everything, and a button outside the popup. */
struct Window : juce::Component
{
    explicit Window (std::function<juce::int64()> clock) : popupDisplay (std::move (clock))
    {
        setOpaque (true);
        addAndMakeVisible (panel);
        panel.setBounds (100, 100, 300, 200);
        panel.addAndMakeVisible (button);
        button.setBounds (20, 30, 60, 20);
        button.setWantsKeyboardFocus (true);
        // Added after the panel, so it lies above it. Its bounds are set explicitly once the
        // window has its size.
        addAndMakeVisible (popupDisplay);
        setBounds (0, 0, 960, 514);
        popupDisplay.setBounds (getLocalBounds());
    }

    void paint (juce::Graphics& g) override { g.fillAll (juce::Colours::black); }

    juce::Component panel, button;
    PopupDisplay popupDisplay;
};

struct PopupTest : testing::Test
{
    KitParams kit;
    // `now` and `alive` are declared before the window, so they are destroyed after it: the clock
    // reads the one, and content deleted along with the window still decrements the other.
    juce::int64 now = 1'000'000;
    int alive = 0;
    std::unique_ptr<Window> window;
    PopupDisplay* display = nullptr;

    PopupTest()
    {
        window = std::make_unique<Window> ([this] { return now; });
        display = &window->popupDisplay;
        window->addToDesktop (0);
        window->setVisible (true);
        // Also asks for keyboard focus, which the focus changes in these tests build on.
        window->toFront (true);
    }

    ~PopupTest() override { window->removeFromDesktop(); }

    std::unique_ptr<Content> content (int width = 200, int height = 100)
    {
        return std::make_unique<Content> (alive, width, height);
    }

    // Stands in for a click by moving the focus to the button, which is what closes the popup. A
    // failed ASSERT leaves only this helper; the calling test continues.
    void clickOutside()
    {
        window->button.grabKeyboardFocus();
        ASSERT_TRUE (waitUntil ([&] { return window->button.hasKeyboardFocus (false); }));
    }
};
} // namespace

TEST_F (PopupTest, APopupClosedByAClickOutsideIsNotReopenedForAHundredMilliseconds)
{
    display->showPopupAt ("A", content(), { 10, 10 }, false);
    ASSERT_TRUE (display->isShowing());
    // The popup must hold the focus first, otherwise there would be no loss of focus to close it.
    ASSERT_TRUE (waitUntil ([&] { return display->getContent()->hasKeyboardFocus (true); }));

    clickOutside();
    EXPECT_FALSE (display->isShowing());
    EXPECT_EQ (display->getNumChildComponents(), 0);
    EXPECT_EQ (alive, 1) << "a closed popup's content is kept";

    // 50 ms is within the guard time of 100 ms, and the name is the same, so the popup is refused.
    now += 50;
    display->showPopupAt ("A", content(), { 10, 10 }, false);
    EXPECT_FALSE (display->isShowing()) << "the click on the opening button closes it";
    EXPECT_EQ (alive, 1) << "the refused content is deleted";

    display->showPopupAt ("B", content(), { 10, 10 }, false);
    EXPECT_TRUE (display->isShowing()) << "another popup opens at once";
    // Opening B deletes the kept content of A, so the count stays at 1.
    EXPECT_EQ (alive, 1);

    clickOutside();
    // 150 ms is past the guard time, so the same name may open again.
    now += 150;
    display->showPopupAt ("B", content(), { 10, 10 }, false);
    EXPECT_TRUE (display->isShowing());
}

TEST_F (PopupTest, ANewPopupReplacesTheShownOneAndFocusInsideKeepsItOpen)
{
    display->showPopupAt ("A", content(), { 10, 10 }, false);
    display->showPopupAt ("A", content(), { 10, 10 }, false);
    EXPECT_TRUE (display->isShowing()) << "no close came before: the same name is shown again";
    EXPECT_EQ (alive, 1);

    // The cast holds because the content shown was made by content().
    auto* shown = static_cast<Content*> (display->getContent());
    ASSERT_TRUE (waitUntil ([&] { return shown->hasKeyboardFocus (true); }));
    shown->inner.grabKeyboardFocus();
    ASSERT_TRUE (waitUntil ([&] { return shown->inner.hasKeyboardFocus (false); }))
        << (juce::Component::getCurrentlyFocusedComponent() == nullptr ? "nothing focused" : "other focused");
    EXPECT_TRUE (display->isShowing()) << "focus within the popup keeps it open";

    // Closing from code starts no guard time, unlike closing by loss of focus, so the clock need
    // not move before the next call.
    display->closePopup();
    EXPECT_FALSE (display->isShowing());
    display->showPopupAt ("A", content(), { 10, 10 }, false);
    EXPECT_TRUE (display->isShowing()) << "no guard time after closePopup";
}

TEST_F (PopupTest, PositionsAreConvertedFromTheTargetAndKeptInsideTheDisplay)
{
    display->showPopupAt ("A", content(), { -10, 500 }, false);
    // x is raised from -10 to 0, and y is lowered from 500 to 514 - 100 = 414, so that the 100
    // pixel high content just fits.
    EXPECT_EQ (display->getContent()->getPosition(), juce::Point<int> (0, 414));

    display->showPopup ("B", content(), { 5, 5 }, &window->button);
    // The point is relative to the button: panel (100, 100) plus button (20, 30) plus (5, 5) gives
    // (125, 135).
    EXPECT_EQ (display->getContent()->getPosition(), juce::Point<int> (125, 135));
    EXPECT_FALSE (display->getShadow().isShowing());

    display->showPopupAt ("FilterRouting", content(), { 532, 33 }, true);
    EXPECT_TRUE (display->getShadow().isShowing());
    EXPECT_EQ (display->getShadow().getBounds(), display->getContent()->getBounds() + juce::Point<int> (4, 4));
    // Child 0 is the rearmost one in a JUCE component.
    EXPECT_EQ (display->getChildComponent (0), &display->getShadow()) << "the shadow lies under the content";
}

TEST_F (PopupTest, ComponentsFindTheLayerOfTheirMainWindow)
{
    struct MainWindow : juce::Component, PopupDisplayLauncher
    {
    } mainWindow;
    juce::Component panel, deep;
    mainWindow.addAndMakeVisible (panel);
    panel.addAndMakeVisible (deep);

    EXPECT_EQ (findPopupDisplayLauncher (deep), &mainWindow);
    EXPECT_EQ (findPopupDisplayLauncher (mainWindow), nullptr) << "the search starts at the parent";
}

TEST_F (PopupTest, MisuseThrows)
{
    EXPECT_THROW (display->showPopup ("A", nullptr, {}, &window->button), std::runtime_error);
    // A hidden layer refuses the popup as well. The content passed in is still deleted when the
    // exception leaves, so the count returns to 0.
    display->setVisible (false);
    EXPECT_THROW (display->showPopup ("A", content(), {}, &window->button), std::runtime_error);
    EXPECT_EQ (alive, 0);
}
