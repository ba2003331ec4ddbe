/*
 * Shows one popup at a time above the main window and closes it when the focus moves elsewhere.
 * Both public entry points end in show(), which replaces the content, gives it the focus and only
 * then marks it as showing. A close by focus loss records its time, and showPopupAt() compares
 * that with the next request for the same name.
 */
#include "ui/editor/popup/PopupDisplay.h"

#include "ui/kit/HostWindow.h"

#include <stdexcept>

PopupDisplay::PopupDisplay (std::function<juce::int64()> wallClock) : clock (std::move (wallClock))
{
    if (! clock)
        clock = [] { return juce::Time::currentTimeMillis(); };

    // Clicks beside the popup fall through to the window below, while the popup itself still
    // receives its own.
    setInterceptsMouseClicks (false, true);
}

PopupDisplay::~PopupDisplay()
{
    removeAllChildren();
}

void PopupDisplay::showPopup (const juce::String& name, std::unique_ptr<juce::Component> newContent,
                              juce::Point<int> position, juce::Component* target)
{
    if (newContent == nullptr)
        throw std::runtime_error ("Parent component of target popup component is nullptr! -> did you forget to "
                                  "instantiate a PopupDisplayLauncher?");
    if (! isVisible())
        throw std::runtime_error ("Component not visible! Did you forget to initialise PopupDisplayLauncher?");

    // The display covers the main window from its origin: add up the positions below the main window.
    const auto* window = getParentComponent();
    // A target at (10, 20) in a panel at (100, 50) of the window turns position (5, 0) into (115,
    // 70).
    for (auto* c = target; c != nullptr && c != window; c = c->getParentComponent())
        position += c->getPosition();

    showPopupAt (name, std::move (newContent), position, false);
}

void PopupDisplay::showPopupAt (const juce::String& name, std::unique_ptr<juce::Component> newContent,
                                juce::Point<int> position, bool withShadow)
{
    setAlwaysOnTop (true);
    toFront (false);

    const auto elapsed = clock() - lastCloseTime;

    // Keeps the popup inside the display: with 600 pixels of width and a 200-pixel popup the room
    // is 400, so x 450 becomes 400 and -5 becomes 0.
    const auto clampAxis = [] (int value, int room) { return value < 0 ? 0 : std::min (value, room); };
    if (newContent != nullptr)
        position = { clampAxis (position.x, getWidth() - newContent->getWidth()),
                     clampAxis (position.y, getHeight() - newContent->getHeight()) };

    // If a press closes the popup at 1000 ms and the button asks for the same name at 1040, the 40
    // ms elapsed refuse it; from 1101 on it is shown. Another name is never held back.
    if (name != popupName || elapsed > reopenGuardMs)
        show (name, std::move (newContent), position, withShadow);
    // Otherwise the request is dropped, and its content with it.
}

void PopupDisplay::removeAllChildrenLastFirst()
{
    for (auto i = getNumChildComponents(); --i >= 0;)
        removeChildComponent (i);
}

void PopupDisplay::show (const juce::String& name, std::unique_ptr<juce::Component> newContent,
                         juce::Point<int> position, bool withShadow)
{
    // Cleared before the removal, because taking out a focused child moves the focus and can call
    // focusOfChildComponentChanged(), which must not treat this as a close by the user.
    showing = false;
    removeAllChildrenLastFirst();

    content = std::move (newContent);
    if (content == nullptr)
        return;

    content->setTopLeftPosition (position);
    content->setWantsKeyboardFocus (true);
    content->setVisible (true);
    addChildComponent (*content);
    content->toFront (false);

    if (withShadow)
    {
        shadow.setVisible (true);
        // Index 0 puts the shadow behind the content.
        addChildComponent (shadow, 0);
        shadow.followComponent (*content);
    }

    // Grabbed while showing is still false, so focus changes on the way in cannot close the new
    // popup.
    content->grabKeyboardFocus();
    popupName = name;
    showing = true;
}

void PopupDisplay::closePopup()
{
    // Unlike a close by focus loss, this leaves lastCloseTime alone, so it does not start the
    // reopen guard.
    showing = false;
    removeAllChildrenLastFirst();
}

void PopupDisplay::focusOfChildComponentChanged (FocusChangeType)
{
    auto* focused = juce::Component::getCurrentlyFocusedComponent();
    if (content != nullptr && focused != nullptr && (focused == content.get() || content->isParentOf (focused)))
        return;

    if (! showing)
        return;

    // The host's window took the X focus for a click in ours, and with it the framework's focus: not a click
    // elsewhere.
    if (content != nullptr && takeFocusBackFromTheHost (*content))
        return;

    showing = false;
    lastCloseTime = clock();
    removeAllChildrenLastFirst();
}

PopupDisplayLauncher* findPopupDisplayLauncher (juce::Component& component)
{
    return component.findParentComponentOfClass<PopupDisplayLauncher>();
}
