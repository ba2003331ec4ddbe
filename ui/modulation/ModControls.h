#pragma once

#include "ui/kit/Buttons.h"
#include "ui/kit/Knobs.h"
#include "ui/kit/TextSliders.h"
#include "ui/modulation/SlotLook.h"

/** A value written by a modulator control: a stepped parameter takes the nearest of its steps, so
    that what the control shows is what the engine uses; a continuous one is only held in its range. */
float modControlValue (const KorParam& param, float plainValue) noexcept;

/** What a drag has added to a stepped parameter, carried from one mouse event to the next. The
    parameter itself only ever holds whole steps, so without this a slow drag, each of whose events
    moves less than half a step, would stay where it started. */
class SteppedDrag
{
public:
    void start (const KorParam& param) noexcept { value = (float) param.plain(); }

    /** After a gesture has moved `param` on from `before`: adds that move and writes the nearest step. */
    void follow (KorParam& param, float before);

private:
    float value = 0.0f;
};

/** A 270-degree ring knob in the slot's colours: a thin track, a value arc grown from the ring's
    origin and a small pointer. It has no text entry. */
class ModKnob : public BasicKnob
{
public:
    /** Where the value arc starts. */
    enum RingOrigin
    {
        fromMinimum = 0,
        fromMaximum = 1,
        fromCentre = 2
    };

    ModKnob (KorParam& param, ModulationSlotColours& colours, int slot, const std::atomic<bool>* knobRotationRound,
             int ringOrigin);

    void resized() override;
    void paint (juce::Graphics&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;

    bool dimmed = false;

    /** The pointer's tip position, in the knob's coordinates, for the current value. */
    juce::Point<float> pointerPosition() const noexcept;
    /** The value arc's start and end angles around the ring (radians from the ring's start). */
    juce::Range<float> valueArcAngles() const noexcept;

private:
    ModulationSlotColours& colours;
    const int slot;
    const int ringOrigin;
    SlotLook look;
    juce::Colour trackColour;
    SteppedDrag steppedDrag;
};

/** The parameter's label over its value text, in the slot's colours. */
class ModTextSlider : public TextSlider
{
public:
    ModTextSlider (KorParam& param, ModulationSlotColours& colours, int slot);

    void setLabel (const juce::String& text)
    {
        label = text;
        repaint();
    }
    const juce::String& getLabel() const noexcept { return label; }

    /** A click without a drag steps the value by one, wrapping to the start after the end. */
    void useClickGesture();
    /** The drag moves in whole steps of the parameter. */
    void useIncrementalGesture();
    void setDragSpeed (float speed) { gesture->setSpeed (speed); }

    void resized() override;
    void paint (juce::Graphics&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseDoubleClick (const juce::MouseEvent&) override;
    void textEditorReturnKeyPressed (juce::TextEditor&) override;

    bool dimmed = false;
    bool labelHidden = false;

    juce::Rectangle<int> getLabelArea() const noexcept { return labelArea; }
    juce::Rectangle<int> getEditorArea() const noexcept { return editorArea; }
    juce::Colour getNormalColour() const noexcept { return look.normalColour; }

protected:
    ModulationSlotColours& colours;
    const int slot;
    SlotLook look;
    juce::String label;
    juce::Rectangle<int> labelArea, editorArea;
    bool clickStepping = false;
    bool pressed = false;
    SteppedDrag steppedDrag;
};

/** A rate slider whose text is a tempo division while its tempo switch is on and hertz otherwise. */
class ModTextSliderTempoRate : public ModTextSlider
{
public:
    ModTextSliderTempoRate (KorParam& rate, KorParam& tempo, ModulationSlotColours& colours, int slot);

    bool update (bool force) override;

private:
    KorParam& tempo;
    bool tempoOn = false;
};

/** A stepping button that shows an icon and, optionally, a text, in the slot's colours: lit while the
    rounded value is 1 or more. */
class ModIconTextButton : public BasicButton
{
public:
    enum class Layout
    {
        iconLeft,
        iconAbove,
        iconRight
    };

    ModIconTextButton (KorParam& param, const juce::String& text, ModulationSlotColours& colours, int slot, float gap,
                       float iconSize);

    /** The icon in a 16-pixel box, as a filled path; it is centred on the icon area. */
    virtual juce::Path getIconPath() = 0;

    bool update (bool force) override;
    void resized() override;
    void paint (juce::Graphics&) override;

    void setTextShown (bool shown)
    {
        textShown = shown;
        resized();
    }
    void setLayout (Layout newLayout)
    {
        layout = newLayout;
        resized();
    }
    /** The space between the icon and the text. */
    void setGap (float newGap)
    {
        gap = newGap;
        resized();
    }

    juce::Rectangle<float> getIconArea() const noexcept { return iconArea; }
    juce::Rectangle<float> getTextArea() const noexcept { return textArea; }
    /** The colour the icon is filled with now. */
    juce::Colour currentColour() const noexcept;
    int getValueIndex() const noexcept { return cachedInt; }

protected:
    /** Fits the icon of the current value onto the icon area. */
    void placeIcon();

    ModulationSlotColours& colours;
    const int slot;
    juce::String text;
    float gap, iconSize;
    bool textShown = true;
    Layout layout = Layout::iconLeft;
    juce::Rectangle<float> iconArea, textArea;
    juce::Justification justification = juce::Justification::centredLeft;
    juce::Colour onColour = juce::Colours::white, onHighlightedColour = juce::Colours::white,
                 offColour = juce::Colours::white.withAlpha (SlotLook::dimAlpha);
    juce::Path icon;
};

/** Two small triangles that step a value by one, wrapping round: side by side (the left one raises
    the value) or stacked (the upper one raises it). */
class ModArrowButtons : public juce::Component
{
public:
    ModArrowButtons (KorParam& param, ModulationSlotColours& colours, int slot);

    void resized() override;
    void paint (juce::Graphics&) override;
    void mouseMove (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;

    void setHorizontal (bool isHorizontal)
    {
        horizontal = isHorizontal;
        resized();
    }

    /** −1 none, 0 the first (right or up) arrow, 1 the second (left or down). */
    int getHovered() const noexcept { return hovered; }

private:
    KorParam& param;
    ModulationSlotColours& colours;
    const int slot;
    bool horizontal = true;
    int hovered = -1;
    juce::Path first, second;
    juce::Colour bright, dim;
};
