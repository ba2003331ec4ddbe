// The one factory function that every format client calls.

#include "ui/editor/SondrelAudioProcessorEditor.h"

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new SondrelAudioProcessor (createSondrelEditor);
}
