#include "tools/host/PlayWindow.h"

#if JUCE_LINUX
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#endif

namespace
{
/** On X11 the plug-in's editor is a window of its own inside ours, and it takes the keyboard focus
    itself when a click lands in it. If the window manager may focus our window too, every click in
    the editor first moves the focus from the editor's window to ours and back again, and the editor's
    framework then hands its focus back to whatever held it before the click, so that a text field
    never keeps it. So the window manager is told not to focus this window at all (the "no input"
    model: no input hint, no WM_TAKE_FOCUS), and the editor keeps the focus that it takes. */
void leaveKeyboardFocusToTheEditor ([[maybe_unused]] juce::ComponentPeer* peer)
{
#if JUCE_LINUX
    if (peer == nullptr)
        return;

    auto* display = XOpenDisplay (nullptr);
    if (display == nullptr)
        return;

    const auto window = (::Window) peer->getNativeHandle();
    auto deleteWindow = XInternAtom (display, "WM_DELETE_WINDOW", False);
    XSetWMProtocols (display, window, &deleteWindow, 1);

    auto* hints = XGetWMHints (display, window);
    if (hints == nullptr)
        hints = XAllocWMHints();

    if (hints != nullptr)
    {
        hints->flags |= InputHint;
        hints->input = False;
        XSetWMHints (display, window, hints);
        XFree (hints);
    }

    XCloseDisplay (display);
#endif
}
} // namespace

/** Feeds the plug-in from the audio device, or from its own thread when there is no device. */
class PlayWindow::Player : public juce::AudioIODeviceCallback, private juce::Thread
{
public:
    Player (HostedPlugin& p, juce::AudioBuffer<float> s, double rate, int block)
        : juce::Thread ("sondrel-host audio"),
          plugin (p),
          source (std::move (s)),
          sampleRate (rate),
          blockSize (block),
          output (2, block)
    {
    }

    ~Player() override { stopThread (2000); }

    void runWithoutDevice() { startThread (juce::Thread::Priority::high); }

    void audioDeviceIOCallbackWithContext (const float* const*, int, float* const* outputs, int outputCount,
                                           int samples, const juce::AudioIODeviceCallbackContext&) override
    {
        for (int done = 0; done < samples;)
        {
            const auto count = std::min (blockSize, samples - done);
            output.setSize (2, count, false, false, true);
            plugin.process (source, position, true, output);

            for (int channel = 0; channel < outputCount; ++channel)
                if (outputs[channel] != nullptr)
                    juce::FloatVectorOperations::copy (outputs[channel] + done,
                                                       output.getReadPointer (std::min (channel, 1)), count);
            done += count;
        }
    }

    void audioDeviceAboutToStart (juce::AudioIODevice*) override {}
    void audioDeviceStopped() override {}

private:
    void run() override
    {
        const auto blockMs = 1000.0 * blockSize / sampleRate;
        auto next = juce::Time::getMillisecondCounterHiRes();

        while (! threadShouldExit())
        {
            plugin.process (source, position, true, output);
            next += blockMs;
            const auto wait = next - juce::Time::getMillisecondCounterHiRes();
            if (wait > 0)
                juce::Thread::sleep (static_cast<int> (wait));
        }
    }

    HostedPlugin& plugin;
    const juce::AudioBuffer<float> source;
    const double sampleRate;
    const int blockSize;
    juce::AudioBuffer<float> output;
    int position = 0;
};

PlayWindow::PlayWindow (HostedPlugin& p, juce::AudioBuffer<float> source, double sampleRate, int blockSize)
    : juce::DocumentWindow (p.description().name + " - sondrel-host", juce::Colours::black,
                            juce::DocumentWindow::closeButton | juce::DocumentWindow::minimiseButton),
      plugin (p)
{
    auto rate = sampleRate;
    auto block = blockSize;
    const auto error = devices.initialise (0, 2, nullptr, true);
    auto* device = devices.getCurrentAudioDevice();

    if (error.isEmpty() && device != nullptr)
    {
        rate = device->getCurrentSampleRate();
        block = device->getCurrentBufferSizeSamples();
        sink = device->getTypeName() + ": " + device->getName();
    }
    else
        sink = "no audio device (the loop runs unheard)";

    plugin.prepare (rate, block, true);
    player = std::make_unique<Player> (plugin, std::move (source), rate, block);

    if (device != nullptr && error.isEmpty())
        devices.addAudioCallback (player.get());
    else
        player->runWithoutDevice();

    setUsingNativeTitleBar (true);
    setResizable (false, false);

    if (auto* editor = plugin.instance().createEditorIfNeeded())
        setContentOwned (editor, true);
    else
    {
        auto* label = new juce::Label ({}, "This plug-in has no editor.");
        label->setSize (400, 100);
        setContentOwned (label, true);
    }

    leaveKeyboardFocusToTheEditor (getPeer());
    centreWithSize (getWidth(), getHeight());
    setVisible (true);
    toFront (true);

    if (auto* content = getContentComponent())
        content->grabKeyboardFocus();
}

PlayWindow::~PlayWindow()
{
    devices.removeAudioCallback (player.get());
    player.reset();
    clearContentComponent();
}
