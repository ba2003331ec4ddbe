#pragma once

#include "tools/host/HostedPlugin.h"

#include <juce_audio_devices/juce_audio_devices.h>

/** A window with the plug-in's editor, while the plug-in loops `source`: through the default audio
    device when there is one, else on a thread of its own at the same pace, heard by nobody. */
class PlayWindow : public juce::DocumentWindow, private juce::Timer
{
public:
    PlayWindow (HostedPlugin& plugin, juce::AudioBuffer<float> source, double sampleRate, int blockSize);
    ~PlayWindow() override;

    void closeButtonPressed() override { closed = true; }

    bool wasClosed() const { return closed; }

    /** Where the sound goes: the audio device's name, or a note that there is none. */
    juce::String destination() const { return sink; }

private:
    class Player;

    void timerCallback() override;

    HostedPlugin& plugin;
    juce::AudioDeviceManager devices;
    std::unique_ptr<Player> player;
    juce::String sink;
    bool closed = false;
    int focusAttempts = 0;
};
