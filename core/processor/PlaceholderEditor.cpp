// The processor's editor until the editor layer defines `createEditor` itself, in place of this file.

#include "core/processor/SondrelAudioProcessor.h"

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
