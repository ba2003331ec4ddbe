#include "core/processor/SondrelAudioProcessor.h"

SondrelAudioProcessor::SondrelAudioProcessor()
    : AudioProcessor (BusesProperties()
                          .withInput ("Input", juce::AudioChannelSet::stereo(), true)
                          .withOutput ("Output", juce::AudioChannelSet::stereo(), true)
                          .withInput ("SideChain", juce::AudioChannelSet::stereo(), true))
{
    setLatencySamples (latencySamples);
}

bool SondrelAudioProcessor::isBusesLayoutSupported (const BusesLayout& layouts) const
{
    const auto stereo = juce::AudioChannelSet::stereo();
    const auto sideChain = layouts.getChannelSet (true, 1);
    return layouts.getMainInputChannelSet() == stereo && layouts.getMainOutputChannelSet() == stereo
           && (sideChain == stereo || sideChain.isDisabled());
}

void SondrelAudioProcessor::prepareToPlay (double, int)
{
    for (auto& channel : history)
        channel.fill (0.0f);
}

void SondrelAudioProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    const juce::ScopedNoDenormals noDenormals;
    const auto samples = buffer.getNumSamples();
    const auto outputs = std::min (getTotalNumOutputChannels(), static_cast<int> (history.size()));

    for (int channel = 0; channel < outputs; ++channel)
    {
        auto* data = buffer.getWritePointer (channel);
        auto& delayed = history[static_cast<size_t> (channel)];

        for (int i = 0; i < samples; ++i)
        {
            const auto input = data[i];
            data[i] = delayed.front();
            std::rotate (delayed.begin(), delayed.begin() + 1, delayed.end());
            delayed.back() = input;
        }
    }

    for (int channel = outputs; channel < buffer.getNumChannels(); ++channel)
        buffer.clear (channel, 0, samples);
}

namespace
{
/** Stands in for the real editor: the design's size, and the product's name. */
class PlaceholderEditor : public juce::AudioProcessorEditor
{
public:
    explicit PlaceholderEditor (juce::AudioProcessor& processor) : AudioProcessorEditor (processor)
    {
        setSize (960, 514);
    }

    void paint (juce::Graphics& g) override
    {
        g.fillAll (juce::Colour (0xff10131a));
        g.setColour (juce::Colour (0xff4fd6e8));
        g.setFont (48.0f);
        g.drawText ("Sondrel", getLocalBounds(), juce::Justification::centred);
    }
};
} // namespace

juce::AudioProcessorEditor* SondrelAudioProcessor::createEditor()
{
    return new PlaceholderEditor (*this);
}

void SondrelAudioProcessor::getStateInformation (juce::MemoryBlock& destination)
{
    destination.replaceAll ("{}", 3); // An empty JSON object with its trailing NUL byte.
}

void SondrelAudioProcessor::setStateInformation (const void*, int) {}

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new SondrelAudioProcessor();
}
