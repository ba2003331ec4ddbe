/*
 * Ties a control to one parameter and keeps a cached copy of its value and text for display. Drags
 * go through the replaceable gesture, wheel moves through the ScrollHandler, and double clicks and
 * typed text set the parameter directly as a complete gesture. Changes come back through update(),
 * which refreshes the cache and then calls valueChanged().
 */
#include "ui/kit/BasicControl.h"

KorTextEditor::KorTextEditor()
{
    setPopupMenuEnabled (false);
    setBorder ({ 0, 0, 0, 0 });
    setIndents (0, 0);
}

//==============================================================================
void ScrollHandler::setStepped (int coarseNum, int fineNum, int numSteps)
{
    stepped = true;
    // Steps are fractions of the range, and numSteps values have numSteps - 1 gaps: 5 values with
    // a coarse count of 1 give 0.25. A count of 1 would divide by zero, so the constructor calls
    // this only from 2 upwards.
    coarseStep = (float) coarseNum / (float) (numSteps - 1);
    fineStep = (float) fineNum / (float) (numSteps - 1);
}

void ScrollHandler::wheelMoved (const juce::MouseEvent& event, const juce::MouseWheelDetails& wheel, KorParam& param,
                                bool invert)
{
    const auto time = event.eventTime.toMilliseconds();
    // An event with the same time stamp as the last one is dropped, so one wheel move delivered
    // twice counts once.
    if (time == lastEventTime || event.mods.isRightButtonDown())
        return;
    lastEventTime = time;

    const auto length = param.getRange().lengthFloat;
    const auto step = event.mods.isShiftDown() ? fineStep : coarseStep;
    auto change = 0.0f;

    if (stepped)
    {
        // Stepped parameters move by one step per event, however far the wheel turned; continuous
        // ones scale with the distance.
        change = wheel.deltaY > 0.0f ? step : -step;
        if (wheel.isReversed)
            change = -change;
    }
    else
    {
        change = (wheel.isReversed ? -wheel.deltaY : wheel.deltaY) * step;
    }

    if (invert)
        change = -change;

    // Back from a fraction to plain units: a change of 0.25 on a range of length 4 moves a value
    // of 2 to 3.
    param.setPlainValueAsGesture (clampToRange (param, change * length + (float) param.plain()));
}

//==============================================================================
BasicControl::BasicControl (KorParam& boundParam) : param (boundParam), gesture (std::make_unique<CtrlGestVert>())
{
    setWantsKeyboardFocus (true);
    setRepaintsOnMouseActivity (true);

    valueText = param.getCurrentValueAsText();
    cachedValue = (float) param.plain();
    cachedNormalised = param.getValue();
    // Starts at the default, so a reset gesture before any change has a defined value to return
    // to.
    valueBeforeReset = (float) param.plainDefault();

    textEditor.addListener (this);
    textEditor.setJustification (juce::Justification::centred);
    textEditor.setBorder ({ 0, 0, 0, 0 });
    textEditor.setInputFilter (new juce::TextEditor::LengthAndCharacterRestriction (
                                   64, "-0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz#/. "),
                               true);

    getProperties().set ("pIndex", param.getParameterIndex());

    scrollHandler.fineStep = 0.01f;
    scrollHandler.stepped = false;
    if (param.getNumSteps() >= 2)
        scrollHandler.setStepped (1, 1, param.getNumSteps());
}

BasicControl::~BasicControl()
{
    // A control that goes away in mid-drag still closes its gesture.
    endGestures();
    gesture.reset();
    stopTimer();
}

void BasicControl::setGesture (std::unique_ptr<ControlGesture> newGesture)
{
    // The new gesture takes over the speed of the old one, so neither pointer may be null here.
    newGesture->setSpeed (gesture->getSpeed());
    gesture = std::move (newGesture);
}

void BasicControl::endGestures()
{
    gesture->end();
}

bool BasicControl::update (bool force)
{
    const auto value = (float) param.plain();
    // Skips the work when the value is unchanged; force refreshes the text even then.
    if (! force && value == cachedValue)
        return false;

    cachedValue = value;
    cachedNormalised = param.getValue();
    valueText = param.getCurrentValueAsText();
    // Called last, so that an override already sees the new cached value and text.
    valueChanged();
    return true;
}

float BasicControl::valueFromText (const juce::String& text)
{
    return param.getValueForText (text);
}

juce::String BasicControl::getValueText()
{
    return valueText;
}

void BasicControl::resized()
{
    gestureArea = getLocalBounds();
    textEditor.setBounds ((getWidth() - 40) / 2, (getHeight() - 20) / 2, 40, 20);
}

juce::Rectangle<int> BasicControl::getTextArea() const
{
    // Without an explicit text area the editor's bounds serve, which resized() sets even while the
    // editor is not shown.
    return textArea.value_or (textEditor.getBounds());
}

void BasicControl::mouseEnter (const juce::MouseEvent& event)
{
    mouseMove (event);
}

void BasicControl::mouseMove (const juce::MouseEvent& event)
{
    // 1 means over the text, 0 over the rest of the control and -1 outside; mouseDoubleClick()
    // relies on it.
    hoverState = getTextArea().contains (event.getPosition()) ? 1 : 0;
    repaint();
}

void BasicControl::mouseExit (const juce::MouseEvent&)
{
    hoverState = -1;
}

void BasicControl::mouseDown (const juce::MouseEvent& event)
{
    if (event.mods.isRightButtonDown())
        return;

    // An empty gesture area, as before the first resize, falls back to the whole control.
    const auto area = gestureArea.getWidth() < 1 || gestureArea.getHeight() < 1 ? getLocalBounds() : gestureArea;
    gesture->begin (event, param, area);
}

void BasicControl::mouseDrag (const juce::MouseEvent& event)
{
    if (event.mods.isRightButtonDown())
        return;

    gesture->drag (event, param, false);
}

void BasicControl::mouseUp (const juce::MouseEvent&)
{
    // Whatever button comes up last, the gesture that the press opened is closed, and only that one.
    endGestures();
}

void BasicControl::mouseDoubleClick (const juce::MouseEvent& event)
{
    // Off the text, a double click toggles between the default and the last other value: with
    // default 0.5 and value 0.7, the first stores 0.7 and sets 0.5, the second brings 0.7 back.
    if (hoverState == 0)
    {
        if (param.plain() == param.plainDefault())
        {
            param.setPlainValueAsGesture (valueBeforeReset);
        }
        else
        {
            valueBeforeReset = (float) param.plain();
            param.setPlainValueAsGesture ((float) param.plainDefault());
        }
        return;
    }

    if (getTextArea().contains (event.getPosition()))
        openEditor (getValueText());
}

void BasicControl::openEditor (const juce::String& text)
{
    textEditor.setVisible (true);
    addAndMakeVisible (textEditor);
    textEditor.setText (text, true);
    if (textEditor.isShowing()) // an editor can only be focused on screen
        textEditor.grabKeyboardFocus();
    // With everything selected, the first typed character replaces the old value.
    textEditor.selectAll();
    repaint();
}

void BasicControl::closeEditor()
{
    // Return, Escape and focus loss all end here, and removing the editor can itself cause a focus
    // loss; a second call finds no child to remove and only repaints.
    removeChildComponent (&textEditor);
    repaint();
}

void BasicControl::mouseWheelMove (const juce::MouseEvent& event, const juce::MouseWheelDetails& wheel)
{
    scrollHandler.wheelMoved (event, wheel, param, false);
}

float BasicControl::plainValueForText (const juce::String& text)
{
    const auto& range = param.getRange();
    // valueFromText() must give a fraction from 0 to 1: on a range from -12 with length 24, 0.25
    // becomes -6.
    return clampToRange (param, valueFromText (text) * range.lengthFloat + range.startFloat);
}

void BasicControl::textEditorReturnKeyPressed (juce::TextEditor& editor)
{
    const auto typed = editor.getText().retainCharacters (typedCharacters);
    // Text with no accepted character left leaves the parameter as it was.
    if (typed.isNotEmpty())
        param.setPlainValueAsGesture (plainValueForText (typed));

    closeEditor();
}

void BasicControl::textEditorEscapeKeyPressed (juce::TextEditor&)
{
    closeEditor();
}

void BasicControl::textEditorFocusLost (juce::TextEditor&)
{
    // Leaving the field discards what was typed; only Return applies it.
    closeEditor();
}

juce::String BasicControl::getTooltip()
{
    return param.getLabel();
}
