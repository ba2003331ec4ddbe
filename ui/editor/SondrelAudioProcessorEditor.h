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

    MainWindow& getMainWindow() noexcept { return mainWindow; }
    PluginScaler& getScaler() noexcept { return scaler; }

private:
    PluginScaler scaler;
    MainWindow mainWindow;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SondrelAudioProcessorEditor)
};

/** What the processor's `createEditor` returns. */
juce::AudioProcessorEditor* createSondrelEditor (SondrelAudioProcessor& processor);
