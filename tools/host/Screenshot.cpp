/*
 * Copies a window's pixels into an RGB image, in one of three ways chosen at compile time. On X11
 * it asks the server for the window's contents, on Windows it copies the screen area under the
 * client rectangle, and elsewhere JUCE paints the component afresh. The first two need a native
 * peer and a size above zero, and give back a null image without them.
 */
#include "tools/host/Screenshot.h"

#if JUCE_LINUX || JUCE_BSD
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace
{
// Counts the zero bits below a colour mask, so 0xff0000 gives 16 and 0xff gives 0. An empty mask
// gives 0; without that test the loop would never end.
int shiftOf (unsigned long mask)
{
    int shift = 0;
    while (mask != 0 && (mask & 1) == 0)
    {
        mask >>= 1;
        ++shift;
    }
    return shift;
}
} // namespace

juce::Image captureWindow (juce::Component& window)
{
    auto* peer = window.getPeer();
    if (peer == nullptr)
        return {};

    // A connection of its own, closed again below. Window ids are valid across the whole X server,
    // so the handle from JUCE's connection works here too.
    auto* display = XOpenDisplay (nullptr);
    if (display == nullptr)
        return {};

    const auto handle = static_cast<::Window> (reinterpret_cast<juce::pointer_sized_uint> (peer->getNativeHandle()));
    XSync (display, False);

    juce::Image result;
    XWindowAttributes attributes {};

    if (XGetWindowAttributes (display, handle, &attributes) != 0 && attributes.width > 0 && attributes.height > 0)
    {
        if (auto* image = XGetImage (display, handle, 0, 0, static_cast<unsigned> (attributes.width),
                                     static_cast<unsigned> (attributes.height), AllPlanes, ZPixmap))
        {
            result = juce::Image (juce::Image::RGB, attributes.width, attributes.height, false);
            const juce::Image::BitmapData pixels (result, juce::Image::BitmapData::writeOnly);
            // The masks hold for the whole image, so the shifts are worked out once. With a green
            // mask of 0x00ff00, the pixel 0x336699 gives 0x6600, shifted by 8 to 0x66.
            const auto shifts =
                std::array { shiftOf (image->red_mask), shiftOf (image->green_mask), shiftOf (image->blue_mask) };

            for (int y = 0; y < attributes.height; ++y)
                for (int x = 0; x < attributes.width; ++x)
                {
                    const auto pixel = XGetPixel (image, x, y);
                    pixels.setPixelColour (
                        x, y,
                        juce::Colour (static_cast<juce::uint8> ((pixel & image->red_mask) >> shifts[0]),
                                      static_cast<juce::uint8> ((pixel & image->green_mask) >> shifts[1]),
                                      static_cast<juce::uint8> ((pixel & image->blue_mask) >> shifts[2])));
                }

            XDestroyImage (image);
        }
    }

    XCloseDisplay (display);
    return result;
}

#elif JUCE_WINDOWS
#include <windows.h>

juce::Image captureWindow (juce::Component& window)
{
    auto* peer = window.getPeer();
    if (peer == nullptr)
        return {};

    // The screen, not the window's own device context, so that the plug-in's child windows are included.
    auto* handle = static_cast<HWND> (peer->getNativeHandle());
    RECT client {};
    GetClientRect (handle, &client);
    // The client rectangle starts at 0, 0 in its own coordinates, while the copy below needs its
    // place on the screen.
    POINT origin { 0, 0 };
    ClientToScreen (handle, &origin);
    const auto width = static_cast<int> (client.right - client.left);
    const auto height = static_cast<int> (client.bottom - client.top);
    if (width <= 0 || height <= 0)
        return {};

    auto* screen = GetDC (nullptr);
    auto* memory = CreateCompatibleDC (screen);
    auto* bitmap = CreateCompatibleBitmap (screen, width, height);
    auto* previous = SelectObject (memory, bitmap);
    BitBlt (memory, 0, 0, width, height, screen, origin.x, origin.y, SRCCOPY | CAPTUREBLT);
    // GetDIBits needs a bitmap that is not selected into a device context, and DeleteObject cannot
    // free one that is.
    SelectObject (memory, previous);

    BITMAPINFO info {};
    info.bmiHeader.biSize = sizeof (info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height; // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    // Rows of 32-bit pixels need no padding, so width * height values hold the image exactly.
    std::vector<juce::uint32> rows (static_cast<size_t> (width * height));
    GetDIBits (memory, bitmap, 0, static_cast<UINT> (height), rows.data(), &info, DIB_RGB_COLORS);

    DeleteObject (bitmap);
    DeleteDC (memory);
    ReleaseDC (nullptr, screen);

    juce::Image result (juce::Image::RGB, width, height, false);
    const juce::Image::BitmapData pixels (result, juce::Image::BitmapData::writeOnly);
    // Each value is 0x00RRGGBB with no meaningful alpha, so the top byte is set to opaque:
    // 0x00336699 becomes 0xff336699.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels.setPixelColour (x, y, juce::Colour (0xff000000 | rows[static_cast<size_t> (y * width + x)]));
    return result;
}

#else
juce::Image captureWindow (juce::Component& window)
{
    return window.createComponentSnapshot (window.getLocalBounds());
}
#endif
