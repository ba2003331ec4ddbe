/*
 * Declares the panel that picks a modulator's MIDI or CV source and sets its glide, in an expanded
 * and a compact form. One base class owns the controls of both forms; the two derived classes
 * inherit its constructor and differ in resized() alone. A control that one form has no use for
 * therefore still exists in it, and its layout has to account for that.
 */
#pragma once

#include "ui/kit/Labels.h"
#include "ui/modulation/ModControls.h"
#include "ui/modulation/ModulatorConfig.h"
#include "ui/modulation/ModulatorUI.h"

namespace MidiSourceIcons
{
/** The icon of a MIDI/CV source, 0 to 8; the CV inputs share the side-chain pictures. */
juce::Path forSource (int source);
} // namespace MidiSourceIcons

/** One source of the expanded MIDI/CV grid: icon and label; a press chooses it. */
class MidiCVSelectorButton : public BasicButton
{
public:
    MidiCVSelectorButton (KorParam& source, const juce::String& label, int sourceIndex);

    void resized() override;
    void paint (juce::Graphics&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;

    // The selection is not stored here but read from the cached parameter value, so buttons with
    // different indices on one parameter cannot both be selected once their caches agree.
    bool isSelected() const noexcept { return cachedInt == sourceIndex; }

    float insetX = 1.0f, insetY = 1.0f;
    juce::Colour buttonColour = juce::Colours::white;

private:
    int sourceIndex;
    bool hovered = false;
    juce::Colour selectedFill, normalFill, highlightFill, faint;
    juce::String label;
    juce::Path icon;
};

/** The compact form's source: title, the current source's icon and its name. A press steps it. */
class MidiCVCompactSelector : public ParamComponent
{
public:
    MidiCVCompactSelector (KorParam& source, ModulationSlotColours& colours, int slot, const juce::String& title);

    bool update (bool force) override;
    void resized() override;
    void paint (juce::Graphics&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    bool hitTest (int x, int y) override;

    const juce::String& getValueText() const noexcept { return valueText; }
    int getShownSource() const noexcept { return cachedInt; }

private:
    KorParam& source;
    // -1 lies outside the icon indices 0 to 8, so it must not be used to index icons.
    int cachedInt = -1;
    ModulationSlotColours& colours;
    int slot;
    juce::String title, valueText;
    std::array<juce::Path, 9> icons;
    bool hovered = false;
    juce::Rectangle<float> titleArea, iconArea, valueArea;
    juce::Path currentIcon;
    juce::Colour normal = juce::Colours::white, hover = juce::Colours::white;
};

/** A thin rule that fades out to the right. */
class MidiCVDivLine : public juce::Component
{
public:
    void resized() override;
    void paint (juce::Graphics&) override;

    juce::Colour from, to;

private:
    juce::Path path;
    juce::ColourGradient gradient;
};

namespace Modulator
{
class MidiUI_V2 : public UI
{
public:
    explicit MidiUI_V2 (const SlotData& data);

    std::array<std::unique_ptr<MidiCVSelectorButton>, 9> buttons;
    ModKnob glideKnob;
    ModTextSlider glideSlider;
    BasicLabel glideLabel { "Glide", 14.0f, juce::Justification::centred };
    BasicLabel cvLabel { "CV", 13.0f, juce::Justification::centredLeft };
    BasicLabel midiLabel { "MIDI", 13.0f, juce::Justification::centredLeft };
    MidiCVDivLine midiLine, cvLine;

protected:
    // Members are initialised in declaration order: this reference is bound before compactSelector
    // and arrows, which also take the colours, but after glideKnob and glideSlider, whose
    // initialisers therefore cannot go through it.
    ModulationSlotColours& colours;

public:
    MidiCVCompactSelector compactSelector;
    ModArrowButtons arrows;
};

class MidiUIExpanded_V2 : public MidiUI_V2
{
public:
    using MidiUI_V2::MidiUI_V2;
    void resized() override;
};

class MidiUICompact_V2 : public MidiUI_V2
{
public:
    using MidiUI_V2::MidiUI_V2;
    void resized() override;
};

// The caller owns the returned panel, which keeps a reference to its slot colours, so those must
// outlive it.
std::unique_ptr<juce::Component> createMidiPanel (const SlotData& data, bool expanded);
} // namespace Modulator
