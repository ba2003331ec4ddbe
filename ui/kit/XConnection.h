#pragma once

// Xlib's macros (None, Bool, KeyPress...) clash with the framework's names: include this last, on Linux only.
#include <X11/Xlib.h>

/** A connection of our own to the X server: its requests are independent of the framework's, and closing it
    waits until the server has handled them. `display` is null when no server could be reached. */
struct XConnection
{
    XConnection() : display (XOpenDisplay (nullptr)) {}
    ~XConnection()
    {
        if (display != nullptr)
            XCloseDisplay (display);
    }

    XConnection (const XConnection&) = delete;
    XConnection& operator= (const XConnection&) = delete;

    Display* const display;
};
