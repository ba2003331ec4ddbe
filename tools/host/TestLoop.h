#pragma once

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_core/juce_core.h>

/** Two bars at 120 BPM in stereo: a sawtooth bass line, a kick and hi-hats, so that a filter has
    something to work on. The loop is seamless: its end runs into its start. */
juce::AudioBuffer<float> makeTestLoop (double sampleRate);

/** Reads a WAV or AIFF file. Throws HostError, naming the file, if it cannot. */
juce::AudioBuffer<float> readAudioFile (const juce::File& file, double& sampleRate);

/** Writes a 32-bit float WAV file, replacing any file there. Throws HostError if it cannot. */
void writeWavFile (const juce::File& file, const juce::AudioBuffer<float>& audio, double sampleRate);
