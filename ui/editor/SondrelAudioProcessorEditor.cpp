/*
 * Wraps the main window for the host, fills the area behind it and restores keyboard focus. Both
 * focus callbacks lead to one check, and only for changes caused by a mouse click, so focus moved
 * by the keyboard or by code is left alone.
 */
#include "ui/editor/SondrelAudioProcessorEditor.h"

#include "ui/kit/HostWindow.h"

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
    // The colour has full alpha, which setOpaque (true) in the constructor requires.
    g.fillAll (juce::Colour (0xff111922));
}

void SondrelAudioProcessorEditor::focusLost (FocusChangeType cause)
{
    if (cause == focusChangedByMouseClick)
        keepTheFocusFromTheHost();
}

void SondrelAudioProcessorEditor::focusOfChildComponentChanged (FocusChangeType cause)
{
    if (cause == focusChangedByMouseClick)
        keepTheFocusFromTheHost();
}

void SondrelAudioProcessorEditor::keepTheFocusFromTheHost()
{
    // The framework keeps what lost the focus with the window, to give it back when the window gets it again.
    auto* peer = getPeer();
    // If some component holds the focus now, it was not lost to the host.
    if (peer == nullptr || juce::Component::getCurrentlyFocusedComponent() != nullptr)
        return;

    // A null last passes neither test, so it is never dereferenced.
    if (auto* last = peer->getLastFocusedSubcomponent(); last == this || isParentOf (last))
        takeFocusBackFromTheHost (*last);
}

juce::AudioProcessorEditor* createSondrelEditor (SondrelAudioProcessor& processor)
{
    return new SondrelAudioProcessorEditor (processor);
}
