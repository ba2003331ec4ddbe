#pragma once

#include "ui/kit/Images.h"

#include <functional>
#include <memory>

/** The editor's one popup layer: a transparent component over the whole main window that shows at most
    one popup, places it inside itself, gives it the keyboard focus and closes it when the focus leaves
    it. A popup of the same name asked for within 100 ms of such a close is refused, so that a click on
    the button that opened a popup closes it rather than closing and reopening it. */
class PopupDisplay : public juce::Component
{
public:
    /** `clock` gives the wall-clock time in milliseconds; the system clock when empty. */
    explicit PopupDisplay (std::function<juce::int64()> clock = {});
    ~PopupDisplay() override;

    /** Shows `content` with its top-left corner at `position` in `target`'s coordinates, without the
        shadow. Throws std::runtime_error without a content or while the display is not visible. */
    void showPopup (const juce::String& name, std::unique_ptr<juce::Component> content, juce::Point<int> position,
                    juce::Component* target);
    /** Shows `content` at `position` in the display's own coordinates. */
    void showPopupAt (const juce::String& name, std::unique_ptr<juce::Component> content, juce::Point<int> position,
                      bool withShadow);
    /** Removes the popup; the content stays owned until the next one replaces it. */
    void closePopup();

    bool isShowing() const noexcept { return showing; }
    juce::String getPopupName() const { return popupName; }
    juce::Component* getContent() const noexcept { return content.get(); }
    ShadowEffect& getShadow() noexcept { return shadow; }

    void focusOfChildComponentChanged (FocusChangeType) override;

    /** How long after a close by focus loss a popup of the same name is refused. */
    static constexpr juce::int64 reopenGuardMs = 100;

private:
    void show (const juce::String& name, std::unique_ptr<juce::Component> newContent, juce::Point<int> position,
               bool withShadow);
    void removeAllChildrenLastFirst();

    std::function<juce::int64()> clock;
    std::unique_ptr<juce::Component> content;
    juce::String popupName;
    juce::int64 lastCloseTime = 0;
    bool showing = false;
    ShadowEffect shadow { 0.2f, 5.0f };
};

/** The base of the main window that carries the popup layer, found by any component inside it. */
class PopupDisplayLauncher
{
public:
    PopupDisplay popupDisplay;
};

/** The nearest ancestor of `component` that carries the popup layer, or null; a caller that finds none
    shows nothing. */
PopupDisplayLauncher* findPopupDisplayLauncher (juce::Component& component);
