#include "ui/kit/FocusKeepingTextEditor.h"

FocusKeepingTextEditor::FocusKeepingTextEditor() : juce::TextEditor ({}, 0) {}

FocusKeepingTextEditor::~FocusKeepingTextEditor()
{
    setHolding (false);
}

void FocusKeepingTextEditor::setHolding (bool shouldHold)
{
    if (holding == shouldHold)
        return;

    holding = shouldHold;
    // Only the field that holds the focus listens, so that a window of many fields costs nothing.
    if (holding)
        juce::Desktop::getInstance().addFocusChangeListener (this);
    else
        juce::Desktop::getInstance().removeFocusChangeListener (this);
}

void FocusKeepingTextEditor::focusGained (FocusChangeType cause)
{
    if (holding)
        return; // the repeat of a gain already told: the loss in between was not told either

    setHolding (true);
    juce::TextEditor::focusGained (cause);
}

void FocusKeepingTextEditor::focusLost (FocusChangeType cause)
{
    // The framework lost the focus with its window (it says "by a mouse click" then, and nothing inside took the
    // focus), and the host's window has it for a click in ours.
    if (cause == focusChangedByMouseClick && takeFocusBackFromTheHost (*this))
        return;

    setHolding (false);
    juce::TextEditor::focusLost (cause);
}

void FocusKeepingTextEditor::globalFocusChanged (juce::Component* focused)
{
    // Any loss that the framework tells has cleared `holding` before this runs: the focus went elsewhere silently.
    if (! holding || focused == this)
        return;

    // The framework hands its focus back to what held it before when our window gets the X focus back, and loses
    // it with the window when the host's window takes the X focus for a click in ours: take it again then.
    const auto* peer = getPeer();
    const bool windowHasFocus = peer != nullptr && peer->isFocused();
    if ((windowHasFocus || hostWindowTookTheFocusFromAClick (*this)) && takeFocusBack (*this))
        return;

    setHolding (false);
    if (isShowing()) // a field taken off the screen lost its focus with the framework's knowledge
        juce::TextEditor::focusLost (focusChangedDirectly);
}
