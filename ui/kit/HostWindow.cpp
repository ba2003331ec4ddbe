#include "ui/kit/HostWindow.h"

namespace
{
/** More take-backs than this within a second mean that something keeps moving the focus on purpose. */
constexpr int mostTakesPerSecond = 8;
} // namespace

bool takeFocusBack (juce::Component& component)
{
    if (! component.isShowing() || ! component.isEnabled() || component.isCurrentlyBlockedByAnotherModalComponent())
        return false;

    static juce::uint32 takesSince = 0;
    static int recentTakes = 0;
    const auto now = juce::Time::getMillisecondCounter();
    if (now - takesSince > 1000)
    {
        takesSince = now;
        recentTakes = 0;
    }
    if (++recentTakes > mostTakesPerSecond)
        return false;

    // The framework gives the X focus to our window again at the current time, which is later than the click's.
    component.grabKeyboardFocus();
    return component.hasKeyboardFocus (true);
}

bool takeFocusBackFromTheHost (juce::Component& component)
{
    return juce::Component::getCurrentlyFocusedComponent() == nullptr && hostWindowTookTheFocusFromAClick (component)
           && takeFocusBack (component);
}

#if JUCE_LINUX || JUCE_BSD
// Xlib's macros (None, Bool, KeyPress...) would clash with the framework's names: it comes last.
#include "ui/kit/XConnection.h"

namespace
{
bool holds (Display* display, ::Window ancestor, ::Window window)
{
    for (;;)
    {
        ::Window root = 0, parent = 0;
        ::Window* children = nullptr;
        unsigned int count = 0;
        if (XQueryTree (display, window, &root, &parent, &children, &count) == 0)
            return false;
        if (children != nullptr)
            XFree (children);

        if (parent == ancestor)
            return true;
        if (parent == 0 || parent == root)
            return false;
        window = parent;
    }
}
} // namespace

bool hostWindowTookTheFocusFromAClick (const juce::Component& component)
{
    const auto* peer = component.getPeer();
    if (peer == nullptr)
        return false;

    const XConnection connection;
    auto* display = connection.display;
    if (display == nullptr)
        return false;

    const auto window = reinterpret_cast<::Window> (peer->getNativeHandle());
    ::Window focus = 0;
    int revert = 0;
    XGetInputFocus (display, &focus, &revert);
    // The root or no window at all is nobody's window: the focus left the host.
    if (focus == None || focus == PointerRoot || focus == window || focus == DefaultRootWindow (display)
        || ! holds (display, focus, window))
        return false;

    ::Window root = 0, child = 0;
    int rootX = 0, rootY = 0, x = 0, y = 0;
    unsigned int buttons = 0;
    XWindowAttributes attributes;
    return XQueryPointer (display, window, &root, &child, &rootX, &rootY, &x, &y, &buttons) != 0
           && XGetWindowAttributes (display, window, &attributes) != 0 && x >= 0 && y >= 0 && x < attributes.width
           && y < attributes.height;
}

#else

bool hostWindowTookTheFocusFromAClick (const juce::Component&)
{
    return false;
}

#endif
