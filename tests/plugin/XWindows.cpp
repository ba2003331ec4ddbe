/*
 * Asks the X server for a window's size and pixels; elsewhere than on Linux both functions return
 * empty results. Each call opens its own Connection, turns the id text into a window number and
 * gives up with an empty result as soon as the server refuses a request.
 */
#include "tests/plugin/XWindows.h"

#if JUCE_LINUX
// Xlib's macros clash with the framework's names: it comes after the framework's headers.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace
{
/** A window that has gone (its host ended) is an answer, not a reason to end the test program, as Xlib's own
    handler would. */
int ignoreError (Display*, XErrorEvent*)
{
    return 0;
}

// The error handler belongs to the whole process, so it is replaced only while a Connection lives.
// Connections must end in the reverse order of their making, or the wrong handler is put back.
struct Connection
{
    Connection() : display (XOpenDisplay (nullptr)), previous (XSetErrorHandler (ignoreError)) {}
    ~Connection()
    {
        // Closing still sends requests and can raise errors, so the old handler returns after it.
        if (display != nullptr)
            XCloseDisplay (display);
        XSetErrorHandler (previous);
    }

    Connection (const Connection&) = delete;
    Connection& operator= (const Connection&) = delete;

    Display* const display;
    int (*const previous) (Display*, XErrorEvent*);
};

::Window idOf (const juce::String& window)
{
    // "0x4000a3" becomes 4194467. Text without a number gives 0, which names no window, so the
    // calls then fail.
    return static_cast<::Window> (window.startsWithIgnoreCase ("0x") ? window.substring (2).getHexValue64()
                                                                     : window.getLargeIntValue());
}
} // namespace

juce::Point<int> windowSize (const juce::String& window)
{
    const Connection connection;
    XWindowAttributes attributes;
    if (connection.display == nullptr || XGetWindowAttributes (connection.display, idOf (window), &attributes) == 0)
        return {};
    return { attributes.width, attributes.height };
}

juce::Image grabWindow (const juce::String& window)
{
    const Connection connection;
    XWindowAttributes attributes;
    if (connection.display == nullptr || XGetWindowAttributes (connection.display, idOf (window), &attributes) == 0)
        return {};

    // The window can go between the two requests; the picture is then null.
    auto* picture = XGetImage (connection.display, idOf (window), 0, 0, static_cast<unsigned int> (attributes.width),
                               static_cast<unsigned int> (attributes.height), AllPlanes, ZPixmap);
    if (picture == nullptr)
        return {};

    juce::Image image (juce::Image::RGB, attributes.width, attributes.height, false);
    for (int y = 0; y < attributes.height; ++y)
        for (int x = 0; x < attributes.width; ++x)
        {
            // The casts keep the low byte: 0x123456 gives red 0x12, green 0x34 and blue 0x56.
            const auto pixel = XGetPixel (picture, x, y);
            image.setPixelAt (x, y,
                              juce::Colour (static_cast<juce::uint8> (pixel >> 16),
                                            static_cast<juce::uint8> (pixel >> 8), static_cast<juce::uint8> (pixel)));
        }
    XDestroyImage (picture);
    return image;
}

#else

juce::Point<int> windowSize (const juce::String&)
{
    return {};
}

juce::Image grabWindow (const juce::String&)
{
    return {};
}

#endif
