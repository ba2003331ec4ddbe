#pragma once

#include "ui/kit/BasicControl.h"
#include "ui/kit/Labels.h"

#include <unordered_set>

/** A control that shows its parameter's label over its value text. A drag of 200 pixels sweeps the
    whole range, whatever the slider's height. */
class TextSlider : public BasicControl
{
public:
    explicit TextSlider (KorParam& param);

    void resized() override;
    void paint (juce::Graphics&) override;
    void mouseDoubleClick (const juce::MouseEvent&) override;

    juce::Colour captionColour = juce::Colours::white;

protected:
    juce::Rectangle<int> nameArea;
};

/** The cutoff's coarse shift: the parameter, 0 to 1 centred on 0.5, shown as a whole number of units
    (`scale` units over the whole range), or as a note name. Two pixels of drag are one unit, with
    either button; a right-button press flips the note-name display when its release comes. */
class CoarseTextSlider : public ParamComponent, public juce::TextEditor::Listener
{
public:
    CoarseTextSlider (KorParam& param, float scale);
    ~CoarseTextSlider() override;

    bool update (bool force) override;
    /** The plain value `delta` units away from `value`, held within the range. */
    virtual float offsetValue (float value, float delta);

    void resized() override;
    void paint (juce::Graphics&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseDoubleClick (const juce::MouseEvent&) override;
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;

    void textEditorReturnKeyPressed (juce::TextEditor&) override;
    void textEditorEscapeKeyPressed (juce::TextEditor&) override;
    void textEditorFocusLost (juce::TextEditor&) override;

    const juce::String& getValueText() const noexcept { return valueText; }
    int getDisplayedValue() const noexcept { return displayedValue; }
    bool isEditorShowing() const noexcept { return textEditor.getParentComponent() == this; }

    void setUnitText (const juce::String& text) { unitLabel.setText (text); }

    juce::String suffix;
    bool noteNamesAllowed = true;
    bool showNoteNames = false;

protected:
    void beginGesture();
    void endGesture();
    void dragTo (const juce::MouseEvent& event);
    juce::String textOfValue() const;
    void closeEditor();

    KorParam& param;
    int displayedValue = 0;
    juce::String valueText;
    float valueAtMouseDown = 0.0f;
    juce::Colour textColour, hoverTextColour;
    float fontHeight = 10.0f;
    KorTextEditor textEditor;
    SecondarySizeLabel unitLabel { "Semi" };
    float scale;
    bool gestureOpen = false;
};

/** The cutoff's fine shift: the cents left over after the nearest whole semitone, -50 to +50. A click
    alone snaps the value to the grid of 1 / `scale`. */
class FineTextSlider : public CoarseTextSlider
{
public:
    using CoarseTextSlider::CoarseTextSlider;

    bool update (bool force) override;
    float offsetValue (float value, float delta) override;
    void mouseDown (const juce::MouseEvent&) override;

private:
    float cachedSemitones = std::numeric_limits<float>::quiet_NaN();
};

/** A text slider for a value that is no host parameter: a root note, a root frequency, a preference.
    The owner sets the range and the sensitivity and listens for changes. */
class NonParamTextSlider : public juce::Component, public juce::TextEditor::Listener
{
public:
    class Listener
    {
    public:
        virtual ~Listener() = default;
        virtual void valueChanged (NonParamTextSlider* slider) = 0;
    };

    NonParamTextSlider();

    virtual juce::String textFromValue();
    virtual float valueFromText (const juce::String& text);
    virtual void valueChanged() {}

    void setRange (double minimum, double maximum);
    /** Holds the value within the range; `notify` tells the hook and the listeners. Repaints. */
    void setValue (float newValue, bool notify);
    float getValue() const noexcept { return value; }

    void addListener (Listener* listener) { listeners.insert (listener); }
    void removeListener (Listener* listener) { listeners.erase (listener); }

    void resized() override;
    void paint (juce::Graphics&) override;
    void mouseEnter (const juce::MouseEvent&) override;
    void mouseMove (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseDoubleClick (const juce::MouseEvent&) override;

    void textEditorReturnKeyPressed (juce::TextEditor&) override;
    void textEditorEscapeKeyPressed (juce::TextEditor&) override;
    void textEditorFocusLost (juce::TextEditor&) override;

    bool isEditorShowing() const noexcept { return textEditor.getParentComponent() == this; }

    /** Value per pixel of vertical drag. */
    float sensitivity = 0.01f;

protected:
    void closeEditor();

    float value = 0.0f;
    float valueAtMouseDown = 0.0f;
    int mouseDownY = 0;
    float centreX = 0.0f;
    FocusKeepingTextEditor textEditor;
    int hoverState = -1;
    juce::Colour textColour, hoverTextColour, outlineColour, backgroundColour, dimArrowColour;
    juce::Path outlinePath, backgroundPath;
    double minimum = 0.0, maximum = 1.0, length = 1.0;
    float minimumFloat = 0.0f, maximumFloat = 1.0f, lengthFloat = 1.0f;
    ColorSlotTable colourSlots { this };
    std::unordered_set<Listener*> listeners;
};

/** A `NonParamTextSlider` with up and down arrows at its right end, which step the value by one. */
class NonParamTextSliderWithArrows : public NonParamTextSlider
{
public:
    void resized() override;
    void paint (juce::Graphics&) override;
    void mouseEnter (const juce::MouseEvent&) override;
    void mouseMove (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseDoubleClick (const juce::MouseEvent&) override;

private:
    struct Arrow
    {
        juce::Path triangle;
        juce::Rectangle<int> area;
    };

    Arrow upArrow, downArrow;
};
