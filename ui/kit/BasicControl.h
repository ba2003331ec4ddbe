#pragma once

#include "ui/kit/ControlGesture.h"
#include "ui/kit/FocusKeepingTextEditor.h"
#include "ui/kit/ParamComponent.h"

#include <memory>
#include <optional>

/** The kit's in-place text editor: no border, no indents, no right-click menu. */
class KorTextEditor : public FocusKeepingTextEditor
{
public:
    KorTextEditor();
};

/** A control's mouse wheel: continuous, a fraction of the range per unit of wheel movement, or stepped,
    a whole number of steps per wheel event. */
class ScrollHandler
{
public:
    virtual ~ScrollHandler() = default;

    /** One wheel event moves coarseNum steps, fineNum with Shift, of a range of numSteps positions. */
    virtual void setStepped (int coarseNum, int fineNum, int numSteps);

    /** Writes the new value as one gesture; an event seen before, or with the right button down, is ignored. */
    void wheelMoved (const juce::MouseEvent& event, const juce::MouseWheelDetails& wheel, KorParam& param, bool invert);

    bool stepped = false;
    float fineStep = 0.02f;
    float coarseStep = 0.2f;

private:
    juce::int64 lastEventTime = 0;
};

/** The base of every continuous control: a knob, a slider, a text slider.

    It binds one parameter and gives every control the same hand: a vertical drag through an
    exchangeable gesture, the wheel, a double-click on the body that resets to the default and back,
    a double-click on the value text that opens a small editor for typing a value, a hover state that
    tells the text from the body, and the parameter's label as tooltip. It paints nothing itself. */
class BasicControl : public ParamComponent, public juce::TextEditor::Listener, public juce::TooltipClient
{
public:
    explicit BasicControl (KorParam& param);
    ~BasicControl() override;

    bool update (bool force) override;

    /** The normalised value that a typed text stands for. */
    virtual float valueFromText (const juce::String& text);
    virtual juce::String getValueText();
    /** Called after every change that `update` finds. */
    virtual void valueChanged() {}

    /** Replaces the drag gesture, keeping its speed; a drag in progress on the old one is ended. */
    void setGesture (std::unique_ptr<ControlGesture> newGesture);

    void resized() override;
    void mouseEnter (const juce::MouseEvent&) override;
    void mouseMove (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseDoubleClick (const juce::MouseEvent&) override;
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;

    void textEditorReturnKeyPressed (juce::TextEditor&) override;
    void textEditorEscapeKeyPressed (juce::TextEditor&) override;
    void textEditorFocusLost (juce::TextEditor&) override;

    juce::String getTooltip() override;

    KorParam& getParam() const noexcept { return param; }
    int getHoverState() const noexcept { return hoverState; }
    bool isEditorShowing() const noexcept { return textEditor.getParentComponent() == this; }

protected:
    /** Ends the change gestures of every drag gesture the control owns. */
    virtual void endGestures();
    /** Opens the text editor with `text`, focused and all selected. */
    void openEditor (const juce::String& text);
    void closeEditor();
    juce::Rectangle<int> getTextArea() const;
    /** The range fraction of a typed text, as a plain value held within the range. */
    float plainValueForText (const juce::String& text);

    float cachedValue = 0.0f;
    float cachedNormalised = 0.0f;
    float valueBeforeReset = 0.0f;
    std::optional<juce::Rectangle<int>> textArea;
    KorParam& param;
    KorTextEditor textEditor;
    int hoverState = -1;
    juce::String valueText;
    std::unique_ptr<ControlGesture> gesture;
    juce::Rectangle<int> gestureArea;
    ScrollHandler scrollHandler;

    /** What typed text may keep: digits, letters, the sign, the point, '#', '/' and the blank. */
    static constexpr const char* typedCharacters =
        "/-#01234567890.abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ ";
};

/** A plain control; the base of the selector and threshold sliders. */
class BasicSlider : public BasicControl
{
public:
    using BasicControl::BasicControl;
};
