#pragma once

#include "ui/editor/MainWindow.h"
#include "ui/editor/PluginScaler.h"

/** The host's editor window: a thin frame around the main window, which the scaler scales. */
class SondrelAudioProcessorEditor : public juce::AudioProcessorEditor
{
public:
    explicit SondrelAudioProcessorEditor (SondrelAudioProcessor& processor);
    ~SondrelAudioProcessorEditor() override;

    void paint (juce::Graphics&) override;
    void focusLost (FocusChangeType cause) override;
    void focusOfChildComponentChanged (FocusChangeType cause) override;

    MainWindow& getMainWindow() noexcept { return mainWindow; }
    PluginScaler& getScaler() noexcept { return scaler; }

private:
    /** When the framework lost its focus with our window because the host's window took the X focus for a click in
        ours, gives it back to what had it, so that keys reach the editor after any click in it. */
    void keepTheFocusFromTheHost();

    PluginScaler scaler;
    MainWindow mainWindow;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SondrelAudioProcessorEditor)
};

/** What the processor's `createEditor` returns. */
juce::AudioProcessorEditor* createSondrelEditor (SondrelAudioProcessor& processor);
