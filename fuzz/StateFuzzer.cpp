// A saved state, as a host hands it back: any bytes restore something or nothing, and the processor keeps
// giving finite output and a state that it can read again.

#include "core/processor/SondrelAudioProcessor.h"
#include "fuzz/FuzzSupport.h"
#include "tests/support/MessageLoop.h"

#include <cmath>

namespace
{
constexpr int blockSize = 256;
SondrelAudioProcessor* processor = nullptr;

void requireFiniteBlock()
{
    juce::AudioBuffer<float> buffer (4, blockSize);
    for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
        for (int i = 0; i < blockSize; ++i)
            buffer.setSample (channel, i, std::sin (0.05f * (float) (i + 7 * channel)));

    juce::MidiBuffer midi;
    midi.addEvent (juce::MidiMessage::noteOn (1, 60, 0.8f), 10);
    processor->processBlock (buffer, midi);

    for (int channel = 0; channel < 2; ++channel)
        for (int i = 0; i < blockSize; ++i)
            fuzz::require (std::isfinite (buffer.getSample (channel, i)), "finite output");
}
} // namespace

extern "C" int LLVMFuzzerInitialize (int*, char***)
{
    fuzz::startUp();
    // Never freed: libFuzzer ends the process from inside a run.
    processor = new SondrelAudioProcessor();
    processor->setPlayConfigDetails (4, 2, 48000.0, blockSize);
    processor->prepareToPlay (48000.0, blockSize);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t* data, std::size_t size)
{
    processor->setStateInformation (data, (int) size);
    requireFiniteBlock();

    juce::MemoryBlock saved;
    processor->getStateInformation (saved);
    fuzz::require (saved.getSize() > 0, "a state to save");
    processor->setStateInformation (saved.getData(), (int) saved.getSize());
    requireFiniteBlock();

    deliverPendingMessages();
    return 0;
}
