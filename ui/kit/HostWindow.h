#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// Keyboard focus in a host that embeds the editor's X window in a window of its own. Under a click-to-focus
// window manager, every click in the editor moves the X focus to the host's top-level window (and the host may
// move it back). The framework takes that for a loss of focus: nothing in the editor keeps it, and what closes
// when it loses the focus closes. These let a component keep the focus that the click gave it.

/** True when the X input focus sits on a window that holds `component`'s window (the host's), while the pointer
    is over `component`'s window: what a click-to-focus window manager leaves after a click in an embedded editor.
    False on other systems. */
bool hostWindowTookTheFocusFromAClick (const juce::Component& component);

/** Gives the keyboard focus to `component` again, which also gives the X focus back to its window. False if it
    cannot have it, or if the focus has been taken back too often of late (something moves it on purpose). */
bool takeFocusBack (juce::Component& component);

/** When nothing has the focus because the host's window took it for a click in ours, gives it back to
    `component` and returns true. Call it where `component` is told that it lost the focus. */
bool takeFocusBackFromTheHost (juce::Component& component);
