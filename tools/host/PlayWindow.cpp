/*
 * Shows a plug-in's editor in a window while a loop of audio runs through the plug-in. The
 * constructor prepares the plug-in, then starts one of two drivers: the audio device's callback or
 * the Player's own thread. Both use the same position and output buffer without a lock, so they
 * must not run together. The destructor stops the sound before it removes the editor.
 */
#include "tools/host/PlayWindow.h"

#include "tools/host/EditorFocus.h"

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

    // Lets run() finish its block and see the exit flag, waiting up to two seconds; returns at
    // once if the device was the driver.
    ~Player() override { stopThread (2000); }

    void runWithoutDevice() { startThread (juce::Thread::Priority::high); }

    void audioDeviceIOCallbackWithContext (const float* const*, int, float* const* outputs, int outputCount,
                                           int samples, const juce::AudioIODeviceCallbackContext&) override
    {
        // The device may ask for more samples than the plug-in was prepared for: 1200 samples with
        // a block size of 512 become 512, 512 and 176.
        for (int done = 0; done < samples;)
        {
            const auto count = std::min (blockSize, samples - done);
            // count never exceeds the size allocated in the constructor, so this does not allocate
            // on the audio thread.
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
            // Deadlines add up from the start, so the fractions that whole-millisecond sleeps drop
            // do not pile up: 512 samples at 48000 Hz last 10.67 ms. A late block shortens or
            // skips the next wait.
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

    // Must come before either driver starts, as process() may run as soon as the callback is
    // added.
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

    if (auto* peer = getPeer())
        leaveKeyboardFocusToTheEditor (*peer);

    centreWithSize (getWidth(), getHeight());
    setVisible (true);
    toFront (true);

    if (auto* content = getContentComponent())
        content->grabKeyboardFocus();

    startTimer (50);
}

void PlayWindow::timerCallback()
{
    // The editor's window appears once the window manager has shown ours.
    auto* peer = getPeer();
    // A hundred failed tries, 50 ms apart, end the attempts after about five seconds.
    if (peer == nullptr || giveKeyboardFocusToTheEditor (*peer) || ++focusAttempts >= 100)
        stopTimer();
}

PlayWindow::~PlayWindow()
{
    // The device must let go of the player before it is deleted.
    devices.removeAudioCallback (player.get());
    player.reset();
    clearContentComponent();
}
