#pragma once

#include "core/midi/MidiCCManager.h"
#include "core/params/KorParam.h"
#include "ui/kit/BasicControl.h"
#include "ui/kit/Images.h"
#include "ui/kit/Labels.h"

#include <array>
#include <atomic>

/** Ties a MIDI controller to one parameter: learn the next controller, type a number, or unmap. It follows
    every change of the controller manager; the manager's calls only store a value for the message thread. */
class LearnMidiCCButton : public juce::Component,
                          public juce::TooltipClient,
                          public juce::TextEditor::Listener,
                          public MidiCCManager::Listener,
                          public juce::AsyncUpdater
{
public:
    enum State
    {
        idle = 0,
        learning = 1,
        mapped = 2
    };

    LearnMidiCCButton (KorParam& parameter, MidiCCManager& manager);
    ~LearnMidiCCButton() override;

    void mouseDown (const juce::MouseEvent&) override;
    void resized() override;
    void paint (juce::Graphics&) override;
    juce::String getTooltip() override { return "Learn Midi CC"; }

    void textEditorReturnKeyPressed (juce::TextEditor&) override;
    void textEditorEscapeKeyPressed (juce::TextEditor&) override;
    void textEditorFocusLost (juce::TextEditor&) override;

    void learnTargetChanged (int learnTarget) override;
    void handleAsyncUpdate() override;

    int getState() const noexcept { return state; }
    juce::String getFieldText() const { return editor.getText(); }
    juce::String getActionText() const { return labels[(size_t) state]; }
    KorTextEditor& getEditor() noexcept { return editor; }

protected:
    virtual void updateColours();
    void setState (int newState);
    void syncWithManager (int cc, int learnTarget);
    /** The state that the manager's table and learn target say. */
    int trueState() const;
    void buildShapes (float cornerRadius);

    MidiCCManager& manager;
    int state = idle;
    const std::array<juce::String, 3> labels { " Learn", "  Rec", "Unmap" };
    std::array<juce::Colour, 9> colours { juce::Colour (0xff808080), juce::Colour (0xffff0000),
                                          juce::Colour (0xff008000) };
    int parameterIndex;
    int currentCC = -2;
    std::atomic<int> pendingLearnTarget { -1 };
    KorTextEditor editor;
    juce::Rectangle<int> textArea;
    std::array<juce::Path, 3> icons;
    juce::Path topShape, editorShape, topOutline, editorOutline;
};

/** The product's learn button, coloured from its colour slots. */
class LearnMidiCCButtonV2 : public LearnMidiCCButton
{
public:
    LearnMidiCCButtonV2 (KorParam& parameter, MidiCCManager& manager);

    void resized() override;
    void paint (juce::Graphics&) override;

protected:
    void updateColours() override;

private:
    ColorSlotTable colourSlots { this };
};

/** The dark panel behind the learn popup. */
class MIDIccPopupBg : public juce::Component
{
public:
    void resized() override;
    void paint (juce::Graphics&) override;

    juce::Colour topColour, bottomColour, outlineColour;

private:
    juce::ColourGradient gradient;
};

/** The popup of a right click on a parameter widget: its label and the learn button. */
class MIDIccPopup : public juce::Component
{
public:
    MIDIccPopup (KorParam& parameter, MidiCCManager& manager);

    void resized() override;

    LearnMidiCCButtonV2& getButton() noexcept { return button; }
    juce::Rectangle<float> getPanel() const noexcept { return panel; }

private:
    ColorSlotTable colourSlots { this };
    LearnMidiCCButtonV2 button;
    DefaultSizeLabel title { "" };
    juce::Rectangle<float> panel;
    int textWidth = 0;
    ShadowEffect shadow { 0.3f, 5.0f };
    MIDIccPopupBg background;
};
