/*
 * Synthesises a test loop sample by sample, and moves audio between files and float buffers. The
 * loop depends on nothing but the sample rate, so two runs at one rate can be compared. File
 * errors are thrown as HostError, and the reader sets the caller's sample rate only once it has
 * read the file.
 */
#include "tools/host/TestLoop.h"

#include "tools/host/HostOptions.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include <cmath>
#include <numbers>

juce::AudioBuffer<float> makeTestLoop (double sampleRate)
{
    constexpr double beatsPerSecond = 2.0;
    constexpr int beats = 8;
    constexpr std::array bassNotes { 36, 36, 48, 36, 39, 41, 43, 46 }; // MIDI notes, one per beat

    const auto length = static_cast<int> (std::round (beats / beatsPerSecond * sampleRate));
    juce::AudioBuffer<float> loop (2, length);
    juce::Random noise (2026);
    double phase = 0.0;

    for (int i = 0; i < length; ++i)
    {
        // At 48000 Hz, sample 36000 is beat 1.5: beatIndex is 1, sinceBeat 0.25 s and sinceEighth
        // 0, the start of a hi-hat. The last sample lies just below beat 8, which keeps beatIndex
        // inside bassNotes.
        const auto beat = static_cast<double> (i) / sampleRate * beatsPerSecond;
        const auto beatIndex = static_cast<size_t> (beat);
        const auto sinceBeat = (beat - std::floor (beat)) / beatsPerSecond; // seconds
        const auto sinceEighth = std::fmod (beat * 2.0, 1.0) / (2.0 * beatsPerSecond);

        const auto frequency = 440.0 * std::exp2 ((bassNotes[beatIndex] - 69) / 12.0);
        // The phase carries on across notes, so a change of pitch causes no jump in the sawtooth.
        // Note 36 is 33 semitones below 440 Hz, about 65.4 Hz.
        phase = std::fmod (phase + frequency / sampleRate, 1.0);
        const auto bass = 0.25 * (2.0 * phase - 1.0) * std::exp (-3.0 * sinceBeat);

        // The slope of this phase is the pitch, which drops from 170 Hz at the beat towards 50 Hz.
        const auto kickPhase = 2.0 * std::numbers::pi * (50.0 * sinceBeat + 4.0 * (1.0 - std::exp (-30.0 * sinceBeat)));
        const auto kick = beatIndex % 2 == 0 ? 0.5 * std::sin (kickPhase) * std::exp (-12.0 * sinceBeat) : 0.0;

        const auto hat = 0.08 * (2.0 * noise.nextDouble() - 1.0) * std::exp (-60.0 * sinceEighth);

        // The hi-hat leans to the right, and its two weights average 1. The peaks add up to at
        // most 0.25 + 0.5 + 0.112, below full scale.
        loop.setSample (0, i, static_cast<float> (bass + kick + 0.6 * hat));
        loop.setSample (1, i, static_cast<float> (bass + kick + 1.4 * hat));
    }

    // Fade the last millisecond so that the loop joins without a click.
    const auto fade = std::min (length, static_cast<int> (sampleRate / 1000.0));
    loop.applyGainRamp (length - fade, fade, 1.0f, 0.0f);
    return loop;
}

juce::AudioBuffer<float> readAudioFile (const juce::File& file, double& sampleRate)
{
    juce::AudioFormatManager formats;
    formats.registerBasicFormats();
    const std::unique_ptr<juce::AudioFormatReader> reader (formats.createReaderFor (file));

    if (reader == nullptr)
        throw HostError ("not a WAV or AIFF file: " + file.getFullPathName().toStdString());
    // Checked before the casts to int below, which a longer file would overflow.
    if (reader->lengthInSamples > std::numeric_limits<int>::max() || reader->numChannels == 0)
        throw HostError ("cannot read this audio file: " + file.getFullPathName().toStdString());

    juce::AudioBuffer<float> audio (static_cast<int> (reader->numChannels), static_cast<int> (reader->lengthInSamples));
    reader->read (&audio, 0, audio.getNumSamples(), 0, true, true);
    sampleRate = reader->sampleRate;
    return audio;
}

void writeWavFile (const juce::File& file, const juce::AudioBuffer<float>& audio, double sampleRate)
{
    file.getParentDirectory().createDirectory();
    // An output stream on an existing file would append to it.
    file.deleteFile();
    auto stream = file.createOutputStream();

    if (stream == nullptr)
        throw HostError ("cannot write " + file.getFullPathName().toStdString());

    juce::WavAudioFormat wav;
    std::unique_ptr<juce::AudioFormatWriter> writer (
        wav.createWriterFor (stream.get(), sampleRate, static_cast<unsigned int> (audio.getNumChannels()), 32, {}, 0));

    if (writer == nullptr)
        throw HostError ("cannot write a WAV file with these settings: " + file.getFullPathName().toStdString());

    // The writer now deletes the stream, so the unique_ptr must give it up. Had createWriterFor
    // failed, the stream would still be ours to delete.
    [[maybe_unused]] auto* ownedByWriter = stream.release();

    if (! writer->writeFromAudioSampleBuffer (audio, 0, audio.getNumSamples()) || ! writer->flush())
        throw HostError ("could not finish writing " + file.getFullPathName().toStdString());
}
