/*
 * Talks to the X server over a connection opened for each call, to edit a window's focus hints and
 * to hand the focus to a window nested inside it. The second function returns false until a nested
 * window is visible, so it can be called again. On other platforms it reports success at once,
 * which ends such retries.
 */
#include "tools/host/EditorFocus.h"

#if JUCE_LINUX
#include "ui/kit/XConnection.h"
#include <X11/Xutil.h>

namespace
{
/** The topmost child of `window` that can be seen and is more than a pixel wide (JUCE's 1 x 1 key
    window is not the editor), or 0. */
::Window visibleChild (Display* display, ::Window window)
{
    ::Window root = 0, parent = 0, found = 0;
    ::Window* children = nullptr;
    unsigned int count = 0;

    if (XQueryTree (display, window, &root, &parent, &children, &count) == 0)
        return 0;

    for (unsigned int i = 0; i < count; ++i) // bottom to top
    {
        XWindowAttributes attributes;
        // IsViewable needs the window and all its ancestors mapped. A later match replaces an
        // earlier one, which leaves the topmost.
        if (XGetWindowAttributes (display, children[i], &attributes) != 0 && attributes.map_state == IsViewable
            && attributes.width > 1)
            found = children[i];
    }

    if (children != nullptr)
        XFree (children);

    return found;
}
} // namespace

void leaveKeyboardFocusToTheEditor (juce::ComponentPeer& peer)
{
    const XConnection connection;
    if (connection.display == nullptr)
        return;

    const auto window = (::Window) peer.getNativeHandle();
    auto deleteWindow = XInternAtom (connection.display, "WM_DELETE_WINDOW", False);
    // This replaces the whole protocol list, so WM_TAKE_FOCUS drops out while close requests still
    // arrive as messages.
    XSetWMProtocols (connection.display, window, &deleteWindow, 1);

    auto* hints = XGetWMHints (connection.display, window);
    if (hints == nullptr)
        hints = XAllocWMHints();

    if (hints != nullptr)
    {
        // Other hints already set on the window are kept.
        hints->flags |= InputHint;
        hints->input = False;
        XSetWMHints (connection.display, window, hints);
        XFree (hints);
    }
}

bool giveKeyboardFocusToTheEditor (juce::ComponentPeer& peer)
{
    const XConnection connection;
    if (connection.display == nullptr)
        return false;

    const auto top = (::Window) peer.getNativeHandle();
    auto innermost = top;
    // Goes down one level at a time until a window has no visible child.
    while (const auto child = visibleChild (connection.display, innermost))
        innermost = child;

    if (innermost == top)
        return false;

    XSetInputFocus (connection.display, innermost, RevertToParent, CurrentTime);
    return true;
}

#else

void leaveKeyboardFocusToTheEditor (juce::ComponentPeer&) {}

bool giveKeyboardFocusToTheEditor (juce::ComponentPeer&)
{
    return true;
}

#endif
