#pragma once

#include "ui/kit/HostWindow.h"

/** A text editor that keeps the keyboard focus that a click or the code gave it, in a host that embeds the
    editor's window in a window of its own.

    There, every click moves the X focus from the editor's window to the host's (the window manager's click to
    focus) and often back again (the host's own doing). The framework takes the first move for a loss of focus, and
    on the second hands its focus to whatever held it before the first, without telling this field. So:
    - a loss while the host's window took the focus from a click in ours is not told: the field takes the focus
      back at once, and the gain that the framework repeats afterwards is not told either;
    - when the framework hands the focus elsewhere without telling this field, the field takes it back.
    A loss to anything else (another component, another window, another application) is told as usual. */
class FocusKeepingTextEditor : public juce::TextEditor, private juce::FocusChangeListener
{
public:
    FocusKeepingTextEditor();
    ~FocusKeepingTextEditor() override;

    void focusGained (FocusChangeType cause) override;
    void focusLost (FocusChangeType cause) override;

private:
    void globalFocusChanged (juce::Component* focused) override;

    void setHolding (bool shouldHold);

    bool holding = false; // a gain was told and no loss since

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FocusKeepingTextEditor)
};
