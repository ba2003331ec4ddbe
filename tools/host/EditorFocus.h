#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Keyboard focus for a plug-in's editor on X11, where the editor is a window of its own inside the
    host's window and takes the focus itself when a click lands in it. Both do nothing elsewhere. */

/** If the window manager may focus the host's window too, every click in the editor first moves the
    focus from the editor's window to the host's and back again, and the editor's framework then hands
    its focus back to whatever held it before the click: a text field never keeps it, and a popup
    that closes when it loses the focus closes. So the window manager is told never to focus the
    window of `peer` (the "no input" model: no input hint, no WM_TAKE_FOCUS). Call it before the
    window is shown. */
void leaveKeyboardFocusToTheEditor (juce::ComponentPeer& peer);

/** Gives the focus to the innermost window inside that of `peer`, the editor's, so that keys reach
    the editor before anything has been clicked. Returns false while that window cannot be seen yet. */
bool giveKeyboardFocusToTheEditor (juce::ComponentPeer& peer);
