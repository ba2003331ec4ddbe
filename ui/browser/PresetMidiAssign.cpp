/*
 * Lets the user tie a preset to a controller value or a note, by typing or by clicking an icon.
 * Both ways write to the manager only: presetId, cc and note are left alone, and the owner updates
 * them and calls refresh(). Leaving a field rewrites both fields from those values, so text that
 * was not entered disappears.
 */
#include "ui/browser/PresetMidiAssign.h"

#include "ui/browser/BrowserIconPaths.h"

#include <cstdlib>

PresetAssignButton::PresetAssignButton (const juce::String& name)
    : juce::Button (name), KorSkinElement<PresetBrowserSkin> (static_cast<juce::Component&> (*this))
{
    // A click must not flip the state by itself, because the state shows whether an assignment
    // exists.
    setClickingTogglesState (false);
}

void PresetAssignButton::paintButton (juce::Graphics& g, bool highlighted, bool)
{
    if (skin != nullptr)
        skin->drawAssignButton (g, icon, highlighted, getToggleState());
}

// Rebuilds the icon on each resize so that the translation does not add up. A button 20 wide
// shifts it by 5, and one offset serves both directions because the row makes its buttons square.
void PresetAssignCCButton::resized()
{
    const auto offset = getWidth() / 2.0f - 5.0f;
    icon = makeMidiCCIconPath();
    icon.applyTransform (juce::AffineTransform::translation (offset, offset));
}

void PresetAssignNoteButton::resized()
{
    auto keysPath = pianoKeysOutline();
    keysPath.applyTransform (juce::AffineTransform::translation (4.0f, 6.0f));
    // Rounding comes after the shift and yields a new path, leaving the source outline's corners
    // untouched.
    icon = keysPath.createPathWithRoundedCorners (1.0f);
}

//==============================================================================
PresetMidiAssign::PresetMidiAssign (KorPresetManager& managerToUse)
    : KorSkinElement<PresetBrowserSkin> (static_cast<juce::Component&> (*this)), manager (managerToUse)
{
    // True hands the new filter to the field, which deletes it. Three characters are enough for
    // 127.
    ccField.setInputFilter (new juce::TextEditor::LengthAndCharacterRestriction (3, "-0123456789"), true);
    // Four characters hold a name such as C#-1, and digits alone are accepted as well.
    noteField.setInputFilter (new juce::TextEditor::LengthAndCharacterRestriction (
                                  4, "-ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789#"),
                              true);

    ccButton.addListener (this);
    noteButton.addListener (this);

    for (auto* field : { &ccField, &noteField })
    {
        field->addListener (this);
        field->setSelectAllWhenFocused (true);
        field->setJustification (juce::Justification::centredLeft);
    }

    addAndMakeVisible (ccButton);
    addAndMakeVisible (ccField);
    addAndMakeVisible (noteButton);
    addAndMakeVisible (noteField);
    setWantsKeyboardFocus (true);
}

void PresetMidiAssign::refresh()
{
    ccField.setText (cc < 0 ? "--" : juce::String (cc), true);
    // The range test comes first, so only 0 to 127 reaches sharpNameOf().
    noteField.setText (note < 0 || note > 127 ? "--" : sharpNameOf (note), true);
}

// Sets two squares and two fields of 28 side by side. At a height of 20 the parts start at 0, 20,
// 48 and 68, and the row ends at 96.
void PresetMidiAssign::resized()
{
    const auto h = getHeight();
    ccButton.setBounds (0, 0, h, h);
    ccField.setBounds (h, 0, 28, h);
    noteButton.setBounds (h + 28, 0, h, h);
    noteField.setBounds (2 * h + 28, 0, 28, h);
}

// Enters the typed value for the current preset. Text that gives a value outside 0 to 127, or an
// empty field, removes the assignment: 64 assigns, while 200 or -5 removes.
void PresetMidiAssign::textEditorReturnKeyPressed (juce::TextEditor& field)
{
    const auto text = field.getText();

    if (&field == &ccField)
    {
        // Read as the C library reads a number: a leading sign and digits; no digits read as 0.
        const auto value = std::atol (text.toRawUTF8());
        if (text.isEmpty() || value < 0 || value > 127)
            manager.removePresetCCAssignment (presetId, true);
        else
            manager.assignPresetToCC (presetId, (int) value);
    }
    else
    {
        if (text.isEmpty())
        {
            manager.removePresetNoteAssignment (presetId, true);
        }
        else
        {
            // A note name is tried first, in upper case so that c#3 and C#3 read alike. A negative
            // result means the text is no name, and it is then read as a number.
            auto n = (long) noteNumberFromName (text.toUpperCase());

            if (n < 0)
            {
                // The filtered string is a temporary that lives until the end of this statement,
                // long enough for atol().
                n = std::atol (text.retainCharacters ("-0123456789").toRawUTF8());
                if (n < 0)
                {
                    manager.removePresetNoteAssignment (presetId, true);
                    grabKeyboardFocus();
                    return;
                }
            }

            if (n < 128)
                manager.assignPresetToNote (presetId, (int) n);
            else
                manager.removePresetNoteAssignment (presetId, true);
        }
    }

    // Taking the focus from the field leads to textEditorFocusLost(), which rewrites the text from
    // cc and note. The manager has to be called before that, so that an owner that follows it can
    // update them first.
    grabKeyboardFocus();
}

// Restores both fields, not just the one passed in, which only gets its caret moved.
void PresetMidiAssign::revert (juce::TextEditor& field)
{
    refresh();
    field.moveCaretToEnd();
}

void PresetMidiAssign::textEditorEscapeKeyPressed (juce::TextEditor& field)
{
    revert (field);
    grabKeyboardFocus();
}

void PresetMidiAssign::textEditorFocusLost (juce::TextEditor& field)
{
    revert (field);
    // Taking the focus back from a component just clicked would swallow that click's focus.
    if (! juce::Component::getCurrentlyFocusedComponent())
        grabKeyboardFocus();
}

// Acts as a switch: an existing assignment is removed, otherwise the preset gets the lowest free
// value. The manager is asked directly, so the result does not depend on cc and note being
// current.
void PresetMidiAssign::buttonClicked (juce::Button* button)
{
    const auto byController = button == &ccButton;
    const auto current = byController ? manager.getPresetCC (presetId) : manager.getPresetNote (presetId);

    if (current != -1)
    {
        if (byController)
            manager.removePresetCCAssignment (presetId, true);
        else
            manager.removePresetNoteAssignment (presetId, true);
        return;
    }

    const auto& taken = byController ? manager.ccToPreset : manager.noteToPreset;

    // With 0 and 1 taken the preset gets 2. If all 128 values are taken, the loop ends and nothing
    // changes.
    for (int value = 0; value < 128; ++value)
    {
        if (taken.contains (value))
            continue;

        if (byController)
            manager.assignPresetToCC (presetId, value);
        else
            manager.assignPresetToNote (presetId, value);
        return;
    }
}
