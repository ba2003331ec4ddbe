#pragma once

#include "ui/modulation/ModControls.h"
#include "ui/modulation/ModulatorConfig.h"
#include "ui/modulation/ModulatorUI.h"

/** The meta knob's large knob: a 270-degree ring whose value arc starts where the polarity puts the
    knob's rest (the start, the end or the middle of the track), with a small inner arc and dot for the
    live output that glide and cross-modulation carry away from the knob. */
class MetaKnobKnob : public BasicKnob
{
public:
    MetaKnobKnob (KorParam& knob, KorParam& polarity, const std::atomic<double>* liveOutput, int slot,
                  const std::atomic<bool>* knobRotationRound, ModulationSlotColours& colours);

    bool update (bool force) override;
    void resized() override;
    void paint (juce::Graphics&) override;
    void valueChanged() override;

    /** The position 0 to 1 along the track of a plain value under the current polarity. */
    float positionOf (float plain) const noexcept;
    bool drawsValueArc() const noexcept { return ! valueArc.isEmpty(); }
    juce::Rectangle<float> pointerBounds() const { return pointer.getBounds(); }

    float arcGapDegrees = 6.0f;
    float strokeWidth = 2.0f;

private:
    int slot;
    SlotLook look;
    ModulationSlotColours& colours;
    juce::Colour trackColour;
    KorParam& polarity;
    int cachedPolarity = 0;
    const std::atomic<double>* liveOutput;
    float cachedLive = 0.0f;
    static constexpr float startAngles[3] = { 0.0f, 4.712389f, 2.3561945f };
    juce::Path valueArc, track, pointer, liveDot, liveArc;
};

/** The three polarity pictures: a wave over a base line with a plus (positive), under one with a
    minus (negative), or about a centre line with both (bipolar). */
class MetaKnobPolaritySelector : public BasicControl
{
public:
    MetaKnobPolaritySelector (KorParam& polarity, ModulationSlotColours& colours, int slot);

protected:
    void buildIcons (juce::Point<float> offset);

    std::array<juce::Path, 3> icons;
    int slot;
    ModulationSlotColours& colours;
    juce::Colour normal, hover;
};

/** The icon of the current polarity alone; a click steps to the next polarity. */
class MetaKnobPolaritySelectorCompact : public MetaKnobPolaritySelector
{
public:
    using MetaKnobPolaritySelector::MetaKnobPolaritySelector;

    void paint (juce::Graphics&) override;
    void resized() override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseMove (const juce::MouseEvent&) override {}
    void mouseEnter (const juce::MouseEvent&) override {}
    void mouseExit (const juce::MouseEvent&) override {}
    void mouseDown (const juce::MouseEvent&) override {}
    void mouseDrag (const juce::MouseEvent&) override {}
    void mouseDoubleClick (const juce::MouseEvent&) override {}
};

/** The slot's meta-knob name; a double click edits it. */
class MetaKnobLabel : public TimerComponent, public juce::TextEditor::Listener, public juce::TooltipClient
{
public:
    /** Shows and edits the name of meta knob `slot`, read and written through the parameter block's accessor. */
    MetaKnobLabel (Params& params, ModulationSlotColours& colours, int slot);

    void paint (juce::Graphics&) override;
    void resized() override;
    void mouseDoubleClick (const juce::MouseEvent&) override;
    void timerCallback() override;
    void textEditorReturnKeyPressed (juce::TextEditor&) override;
    void textEditorEscapeKeyPressed (juce::TextEditor&) override;
    void textEditorFocusLost (juce::TextEditor&) override;
    juce::String getTooltip() override { return "Double click to change name"; }

    bool isEditing() const noexcept { return editor.getParentComponent() == this; }
    const juce::String& shownName() const noexcept { return cachedName; }

    /** What a typed name becomes: allowed characters only, trimmed, at most 32 characters. */
    static juce::String cleanName (const juce::String& typed);

private:
    void closeEditor();

    Params& params;
    juce::String cachedName;
    KorTextEditor editor;
    int slot;
    juce::Colour textColour = juce::Colours::white, hoverColour = juce::Colours::white;
    ModulationSlotColours& colours;
};

namespace Modulator
{
/** The meta knob's panel: the knob with its live output, the polarity, the editable name, quantize
    with its arrows, and glide. */
class MetaKnobUI : public UI
{
public:
    MetaKnobUI (const SlotData& data);

    MetaKnobKnob knob;
    MetaKnobPolaritySelectorCompact polarity;
    MetaKnobLabel nameLabel;
    ModTextSlider quantize;
    ModArrowButtons quantizeArrows;
    ModTextSlider glide;
    /** Modulates the knob from the other slots. */
    std::unique_ptr<ModulationButton> crossMod;

protected:
    void placeQuantize (juce::Rectangle<int> slider);
};

class MetaKnobUIExpanded : public MetaKnobUI
{
public:
    using MetaKnobUI::MetaKnobUI;
    void resized() override;
};

class MetaKnobUICompact : public MetaKnobUI
{
public:
    using MetaKnobUI::MetaKnobUI;
    void resized() override;
};

std::unique_ptr<juce::Component> createMetaKnobPanel (const SlotData& data, bool expanded);
} // namespace Modulator
