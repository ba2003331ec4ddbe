#include "ui/editor/SondrelAudioProcessorEditor.h"

SondrelAudioProcessorEditor::SondrelAudioProcessorEditor (SondrelAudioProcessor& processor)
    : juce::AudioProcessorEditor (processor),
      scaler (processor.getPreferences(), *this, mainWindow),
      mainWindow (processor, processor)
{
    setOpaque (true);
    setWantsKeyboardFocus (true);
    addAndMakeVisible (mainWindow);
}

SondrelAudioProcessorEditor::~SondrelAudioProcessorEditor() = default;

void SondrelAudioProcessorEditor::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff111922));
}

juce::AudioProcessorEditor* createSondrelEditor (SondrelAudioProcessor& processor)
{
    return new SondrelAudioProcessorEditor (processor);
}
