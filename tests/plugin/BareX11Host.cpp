// bare-x11-host: opens a VST2 plug-in's editor the way a plain host does, in a top-level window made with
// XCreateSimpleWindow, and gives the plug-in nothing but its entry points: no keyboard focus is set, no
// window hint is changed, and the editor is idled from a timer. The window manager handles the window
// like any other. The tests drive it with xdotool.
//
//     bare-x11-host PLUGIN.so [--seconds N] [--keep-size | --hold-child]
//
// The host agrees to every size the editor asks for and resizes its own window to it. With --keep-size it leaves
// its own window as it is, as some hosts do until the user resizes it. With --hold-child it also puts the
// plug-in's window back to the size that it had when it was opened, as a host does that lays out the child window
// by a size it recorded once. The window is named "bare-x11-host".

#include <pluginterfaces/vst2.x/aeffect.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <dlfcn.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

namespace
{
struct Host
{
    Display* display = nullptr;
    ::Window window = 0;
    bool keepSize = false;
    bool holdChild = false;
    int childWidth = 0, childHeight = 0; // the plug-in's window when the editor was opened
    int width = 0, height = 0;           // of our window, as last seen
    bool layOutChild = false;            // in the pass of the loop after our window changed its size
};

Host host;

/** The plug-in's window: the first child of ours. */
::Window childOf (::Window window)
{
    ::Window root = 0, parent = 0, child = 0;
    ::Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree (host.display, window, &root, &parent, &children, &count) != 0 && count > 0)
        child = children[0];
    if (children != nullptr)
        XFree (children);
    return child;
}

VstIntPtr hostCallback (AEffect*, int opcode, int index, VstIntPtr value, void* const ptr, float)
{
    switch (opcode)
    {
        case audioMasterVersion: return 2400;

        case audioMasterCanDo:
            return ptr != nullptr && std::strcmp (static_cast<const char*> (ptr), "sizeWindow") == 0 ? 1 : 0;

        case audioMasterSizeWindow:
            std::printf ("asked for %d x %d\n", index, static_cast<int> (value));
            std::fflush (stdout);
            if (! host.keepSize && index > 0 && value > 0)
            {
                XResizeWindow (host.display, host.window, static_cast<unsigned int> (index),
                               static_cast<unsigned int> (value));
                XFlush (host.display);
            }
            return 1;

        default: return 0;
    }
}

using EntryPoint = AEffect* (*) (audioMasterCallback);

VstIntPtr dispatch (AEffect* effect, int opcode, int index = 0, VstIntPtr value = 0, void* ptr = nullptr, float opt = 0)
{
    return effect->dispatcher (effect, opcode, index, value, ptr, opt);
}
} // namespace

int main (int argc, char** argv)
{
    if (argc < 2)
    {
        std::fprintf (stderr, "usage: bare-x11-host PLUGIN.so [--seconds N] [--keep-size | --hold-child]\n");
        return 2;
    }

    double seconds = 60.0;
    for (int i = 2; i < argc; ++i)
    {
        const std::string argument = argv[i];
        if (argument == "--seconds" && i + 1 < argc)
            seconds = std::stod (argv[++i]);
        else if (argument == "--keep-size")
            host.keepSize = true;
        else if (argument == "--hold-child")
            host.holdChild = true;
    }

    void* library = dlopen (argv[1], RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr)
    {
        std::fprintf (stderr, "cannot load %s: %s\n", argv[1], dlerror());
        return 1;
    }

    const auto entry = reinterpret_cast<EntryPoint> (dlsym (library, "VSTPluginMain"));
    AEffect* effect = entry != nullptr ? entry (&hostCallback) : nullptr;
    if (effect == nullptr)
    {
        std::fprintf (stderr, "no plug-in in %s\n", argv[1]);
        return 1;
    }

    host.display = XOpenDisplay (nullptr);
    if (host.display == nullptr)
    {
        std::fprintf (stderr, "no X display\n");
        return 1;
    }

    dispatch (effect, effOpen);
    dispatch (effect, effSetSampleRate, 0, 0, nullptr, 48000.0f);
    dispatch (effect, effSetBlockSize, 0, 512);
    dispatch (effect, effMainsChanged, 0, 1);

    ERect* rect = nullptr;
    dispatch (effect, effEditGetRect, 0, 0, &rect);
    const int width = rect != nullptr ? rect->right - rect->left : 400;
    const int height = rect != nullptr ? rect->bottom - rect->top : 300;

    const auto screen = DefaultScreen (host.display);
    host.window = XCreateSimpleWindow (host.display, RootWindow (host.display, screen), 0, 0,
                                       static_cast<unsigned int> (width), static_cast<unsigned int> (height), 0,
                                       BlackPixel (host.display, screen), WhitePixel (host.display, screen));
    XStoreName (host.display, host.window, "bare-x11-host");
    auto deleteWindow = XInternAtom (host.display, "WM_DELETE_WINDOW", False);
    XSetWMProtocols (host.display, host.window, &deleteWindow, 1);
    XSelectInput (host.display, host.window, StructureNotifyMask);
    XMapWindow (host.display, host.window);

    for (XEvent event; XNextEvent (host.display, &event) == 0;)
        if (event.type == MapNotify)
            break;

    host.childWidth = host.width = width;
    host.childHeight = host.height = height;
    dispatch (effect, effEditOpen, 0, 0, reinterpret_cast<void*> (host.window));
    std::printf ("editor open in 0x%lx\n", host.window);
    std::fflush (stdout);

    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double> (seconds);
    for (bool open = true; open && std::chrono::steady_clock::now() < end;)
    {
        while (XPending (host.display) > 0)
        {
            XEvent event;
            XNextEvent (host.display, &event);
            if (event.type == ClientMessage && static_cast<Atom> (event.xclient.data.l[0]) == deleteWindow)
                open = false;
            if (event.type == ConfigureNotify && event.xconfigure.window == host.window
                && (event.xconfigure.width != host.width || event.xconfigure.height != host.height))
            {
                host.width = event.xconfigure.width;
                host.height = event.xconfigure.height;
                host.layOutChild = host.holdChild;
            }
        }

        if (const auto child = childOf (host.window); host.layOutChild && child != 0)
        {
            XResizeWindow (host.display, child, static_cast<unsigned int> (host.childWidth),
                           static_cast<unsigned int> (host.childHeight));
            XFlush (host.display);
        }
        host.layOutChild = false;

        dispatch (effect, effEditIdle);
        std::this_thread::sleep_for (std::chrono::milliseconds (15)); // a host's idle timer
    }

    dispatch (effect, effEditClose);
    dispatch (effect, effMainsChanged, 0, 0);
    dispatch (effect, effClose);
    XDestroyWindow (host.display, host.window);
    XCloseDisplay (host.display);
    return 0;
}
