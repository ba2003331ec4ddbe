/*
 * Implements the chip that grows from a plus sign into a field for a new tag. Its width depends on
 * the editing flag and the text, so each change of either is reported to the listener, which can
 * ask getIdealWidth() again. Entered text goes to the listener trimmed and in lower case.
 */
#include "ui/browser/TagComponent.h"

int textWidth (const juce::String& text, float fontHeight)
{
    return (int) std::ceil (juce::Font (fontHeight).getStringWidthFloat (text));
}

AddTagEditor::AddTagEditor (juce::TextEditor::LengthAndCharacterRestriction& restriction, Listener& listenerToTell)
    : listener (listenerToTell)
{
    field.setJustification (juce::Justification::centredLeft);
    field.addListener (this);
    // The restriction is not taken over and must outlive the field.
    field.setInputFilter (&restriction, false);
    setWantsKeyboardFocus (true);
    setRepaintsOnMouseActivity (true);
}

int AddTagEditor::getIdealWidth()
{
    if (! editing)
        return 20;

    // The extra 30 covers the field's left margin of 8 and the round end of 20, with 2 to spare. A
    // text 50 wide asks for 80, and an empty field for 50.
    return std::max (20, textWidth (field.getText(), 14.0f)) + 30;
}

void AddTagEditor::resized()
{
    const auto w = (float) getWidth();
    const auto h = (float) getHeight();
    // At 80 by 20 the field runs from 8 to 60, and the round end fills 60 to 80.
    field.setBounds (8, 0, getWidth() - getHeight() - 8, getHeight());

    pill.clear();
    pill.addRoundedRectangle (0.0f, 0.0f, w, h, h / 2.0f);
    roundEnd.clear();
    roundEnd.addRoundedRectangle (w - h, 0.0f, h, h, h / 2.0f);

    // The plus keeps a margin of 3: a height of 20 gives arms of 14, from 3 to 17. Below a height
    // of 6 the size stops at 0 instead of turning negative.
    const auto s = std::max (h - 6.0f, 0.0f);
    juce::Path plus;
    plus.startNewSubPath (3.0f + s / 2.0f, 3.0f);
    plus.lineTo (3.0f + s / 2.0f, 3.0f + s);
    plus.startNewSubPath (3.0f, 3.0f + s / 2.0f);
    plus.lineTo (3.0f + s, 3.0f + s / 2.0f);

    const juce::PathStrokeType stroke (2.0f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded);
    plusSmall.clear();
    stroke.createStrokedPath (plusSmall, plus);
    plusRound.clear();
    stroke.createStrokedPath (plusRound, plus, juce::AffineTransform::translation (w - h, 0.0f));
}

void AddTagEditor::paint (juce::Graphics& g)
{
    // The colour is translucent, so the overlapping shapes below add up and the plus stands out on
    // the round end. Passing true counts the pointer over the field as over the chip.
    g.setColour (juce::Colour (isMouseOver (true) ? 0x20ffffffu : 0x10ffffffu));

    if (editing)
    {
        g.fillPath (pill);
        g.fillPath (roundEnd);
        g.fillPath (plusRound);
    }
    else
    {
        g.fillPath (plusSmall);
    }
}

// Opens the closed chip. On an open one it submits the text, or closes the chip if there is none.
void AddTagEditor::mouseUp (const juce::MouseEvent&)
{
    if (editing)
    {
        if (field.getText().isNotEmpty())
            submitTag (field.getText());
        else
            setEditing (false);
    }
    else
    {
        setEditing (true);
    }

    repaint();
}

// Switches between plus sign and field. The flag is set before the listener hears of it, so
// getIdealWidth() already answers for the new state.
void AddTagEditor::setEditing (bool shouldEdit)
{
    if (shouldEdit)
    {
        editing = true;
        // The field has to be on screen before it can take the focus.
        addAndMakeVisible (field);
        field.grabKeyboardFocus();
        listener.tagEditorSizeChanged();
        return;
    }

    editing = false;
    field.setText ({}, true);
    removeChildComponent (&field);
    listener.tagEditorSizeChanged();
}

// Turns " Warm Pad " into "warm pad"; blanks alone report nothing. The field is neither cleared
// nor closed here.
void AddTagEditor::submitTag (const juce::String& text)
{
    const auto tag = text.trim().toLowerCase();
    if (tag.isNotEmpty())
        listener.tagEntered (tag.toStdString());
}

void AddTagEditor::textEditorTextChanged (juce::TextEditor&)
{
    // False sends no change message, without which this handler would set itself off again.
    field.setText (field.getText().toLowerCase(), false);
    listener.tagEditorSizeChanged();
}

void AddTagEditor::textEditorReturnKeyPressed (juce::TextEditor&)
{
    if (field.getText().isNotEmpty())
        submitTag (field.getText());
}

void AddTagEditor::textEditorEscapeKeyPressed (juce::TextEditor&)
{
    setEditing (false);
}

void AddTagEditor::textEditorFocusLost (juce::TextEditor&)
{
    // A press on the round end takes the focus first; its release still submits.
    if (! (isMouseButtonDown() && isMouseOver (true)))
        setEditing (false);
}
