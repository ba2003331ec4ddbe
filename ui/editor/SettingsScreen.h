#pragma once

#include "core/midi/Microtuning.h"
#include "ui/editor/MicrotuningUi.h"
#include "ui/editor/PreferenceEditors.h"
#include "ui/kit/Images.h"

#include <array>
#include <string>

/** A section title with a bracket-shaped rule. */
class SettingsHeader : public juce::Component
{
public:
    explicit SettingsHeader (juce::String text);

    void resized() override;
    void paint (juce::Graphics&) override;

    juce::Colour textColour, lineColour;

private:
    juce::String text;
    juce::Path rule;
};

/** The settings: every preference editor, the tuning panel and the buttons that revert to or save the shared
    defaults, in four sections. It is built each time the settings open, and a click on a free spot closes it. */
class SettingsScreen : public juce::Component
{
public:
    SettingsScreen (PluginPreferences& preferences, Microtuning& microtuning, std::string defaultAuthorText);

    void resized() override;
    void mouseDown (const juce::MouseEvent&) override;

    PluginScalerPreferenceButton& getScaleButtons() noexcept { return scaleButtons; }
    MicrotuningUi& getMicrotuning() noexcept { return microtuningPanel; }

private:
    ImageBinary background;
    DefaultSizeLabel guiScaleLabel { "GUI SCALE" }, cpuLabel { "CPU / QUALITY" }, knobModeLabel { "KNOB MODE" },
        pitchWheelLabel { "PITCH WHEEL" };
    AlignedLabel upLabel { "UP", juce::Justification::centredRight },
        downLabel { "DOWN", juce::Justification::centredRight };
    KnobRotationPreferenceButton knobModeButtons;
    PluginScalerPreferenceButton scaleButtons;
    DSPQualityPreferenceButton qualityButtons;
    PreferencesTextSliderInt wheelUp, wheelDown;
    MicrotuningUi microtuningPanel;
    KorPresetSettings presetSettings;
    ResetPrefsToDefaultButton revertButton;
    SavePrefsAsDefaultButton saveButton;
    std::array<SettingsHeader, 4> headers { SettingsHeader ("GENERAL"), SettingsHeader ("TUNING"),
                                            SettingsHeader ("MIDI"), SettingsHeader ("PRESETS") };
    ColorSlotTable colourSlots { this };
};
