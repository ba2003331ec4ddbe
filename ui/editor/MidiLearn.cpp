/*
 * Runs a button that ties one parameter to a MIDI controller, by learning or by typing a number,
 * and the popup that frames it. A click or a typed number changes the MidiCCManager; its
 * learnTargetChanged() call posts an asynchronous update, whose handler lets syncWithManager()
 * bring the button back in line. setState() changes the state, the field's text and its mouse
 * handling together. The state also indexes the icons, labels and colours, where line colours
 * start at 0, those under the pointer at 3 and fills at 6.
 */
#include "ui/editor/MidiLearn.h"

#include "ui/kit/KorLnF.h"
#include "ui/kit/Outlines.h"

namespace
{
// Needs at least one point, as it reads the first unchecked. The path stays open, so a stroke
// leaves out the side between the last point and the first.
juce::Path openRect (std::initializer_list<juce::Point<float>> points)
{
    juce::Path path;
    auto point = points.begin();
    path.startNewSubPath (*point);
    for (++point; point != points.end(); ++point)
        path.lineTo (*point);
    return path;
}
} // namespace

//==============================================================================
LearnMidiCCButton::LearnMidiCCButton (KorParam& parameter, MidiCCManager& ccManager)
    : manager (ccManager), parameterIndex (parameter.getParameterIndex())
{
    setPaintingIsUnclipped (true);
    setWantsKeyboardFocus (true);
    setRepaintsOnMouseActivity (true);

    editor.setSelectAllWhenFocused (true);
    editor.setJustification (juce::Justification::centred);
    editor.setBorder ({ 0, 0, 0, 0 });
    editor.addListener (this);
    // The limit applies to typed text; setText() bypasses it, which lets setState() show "- -" or
    // "CC 118". The editor takes ownership of the filter.
    editor.setInputFilter (new juce::TextEditor::LengthAndCharacterRestriction (5, "Cc0123456789"), true);
    addAndMakeVisible (editor);

    syncWithManager (manager.getCCForParameter (parameterIndex), manager.getLearnTarget());
    // Reopened during a learn of this parameter: show the learn.
    if (state == idle && manager.getLearnTarget() == parameterIndex && parameterIndex >= 0)
        setState (learning);

    // The listener comes last: from here on the manager may call it.
    manager.addListener (this);
}

LearnMidiCCButton::~LearnMidiCCButton()
{
    // Unregistering comes before the cancel: a call from the manager in between could otherwise
    // post another update to an object being destroyed.
    manager.removeListener (this);
    cancelPendingUpdate();
    editor.removeListener (this);
}

// An existing mapping outranks a learn. An index of -1, which JUCE gives a parameter outside any
// processor, never counts as learning.
int LearnMidiCCButton::trueState() const
{
    if (currentCC >= 0)
        return mapped;
    return manager.getLearnTarget() == parameterIndex && parameterIndex >= 0 ? learning : idle;
}

void LearnMidiCCButton::setState (int newState)
{
    state = newState;
    editor.setColour (juce::TextEditor::textColourId, colours[(size_t) state]);
    // JUCE applies a new text colour only to text added later, so the old text is removed and
    // written again.
    editor.clear();
    if (state == learning)
    {
        editor.setText (juce::String (juce::CharPointer_UTF8 ("\xc2\xb7 \xc2\xb7 \xc2\xb7")), false);
        // During a learn the field lets clicks through to the button, where mouseDown() cancels
        // the learn.
        editor.setInterceptsMouseClicks (false, false);
    }
    else
    {
        editor.setText (state == mapped ? "CC " + juce::String (currentCC) : juce::String ("- -"), false);
        editor.setInterceptsMouseClicks (true, true);
    }
    repaint();
}

void LearnMidiCCButton::syncWithManager (int cc, int learnTarget)
{
    // Two separate changes are handled: the learn may have ended or moved to another parameter,
    // and the mapping may differ. When a learn ends with controller 7, the state first goes to
    // idle; then 7 differs from the stored -1 and it becomes mapped.
    if (state == learning && learnTarget != parameterIndex)
        setState (idle);
    if (cc == currentCC)
        return;
    currentCC = cc;
    setState (cc < 0 ? idle : mapped);
}

void LearnMidiCCButton::mouseDown (const juce::MouseEvent& event)
{
    if (event.mods.isRightButtonDown() || parameterIndex < 0)
        return;
    switch (state)
    {
        case learning:
            manager.setLearnTarget (MidiCCManager::noParameter);
            setState (idle);
            break;
        case mapped:
            manager.removeParameterMappings (parameterIndex);
            currentCC = -1;
            setState (idle);
            break;
        default:
            manager.setLearnTarget (parameterIndex);
            setState (learning);
            break;
    }
}

// Only stores the target and posts; the components are touched later, on the message thread.
// Several calls before then merge into one update, which sees the latest target.
void LearnMidiCCButton::learnTargetChanged (int learnTarget)
{
    pendingLearnTarget.store (learnTarget, std::memory_order_relaxed);
    triggerAsyncUpdate();
}

void LearnMidiCCButton::handleAsyncUpdate()
{
    syncWithManager (manager.getCCForParameter (parameterIndex), pendingLearnTarget.load (std::memory_order_relaxed));
    repaint();
}

void LearnMidiCCButton::textEditorReturnKeyPressed (juce::TextEditor&)
{
    const auto digits = editor.getText().retainCharacters ("1234567890");
    // Anything but digits is dropped, so "CC12" gives 12. Numbers from 1 to 118 except 64 are
    // accepted; an empty field counts as 0 and falls back to the true state, as does 120.
    const auto n = digits.isEmpty() ? 0 : digits.getIntValue();
    if (n >= 1 && n <= 118 && n != 64 && parameterIndex >= 0)
        manager.setCCMapping (parameterIndex, n);
    else
        setState (trueState()); // the field shows what holds, whatever was typed
    // JUCE expects a component to be showing when it grabs the focus. Taking it from the field
    // also leads to textEditorFocusLost().
    if (isShowing())
        grabKeyboardFocus();
}

void LearnMidiCCButton::textEditorEscapeKeyPressed (juce::TextEditor&)
{
    setState (trueState());
}

void LearnMidiCCButton::textEditorFocusLost (juce::TextEditor&)
{
    setState (trueState());
}

void LearnMidiCCButton::updateColours()
{
    const auto colourOf = [this] (int id)
    { return isColourSpecified (id) ? findColour (id) : getLookAndFeel().findColour (id); };
    colours[0] = colourOf (0x2002001);
    colours[1] = colourOf (0x2002002);
    colours[2] = colourOf (0x2002000);
    // Under the pointer the first and third states swap line colours, and the second keeps its
    // own.
    colours[3] = colours[2];
    colours[4] = colours[1];
    colours[5] = colours[0];
    colours[6] = colourOf (0x2002004);
    colours[7] = colourOf (0x2002005);
    colours[8] = colourOf (0x2002003);
}

void LearnMidiCCButton::buildShapes (float cornerRadius)
{
    const auto width = getWidth(), height = getHeight();
    const auto bottomHalf = height / 2, topHalf = height - bottomHalf;
    editor.setFont (juce::Font (13.0f));
    editor.setJustification (juce::Justification::centred);
    editor.setBounds (0, topHalf, width, bottomHalf);
    updateColours();

    // For the popup's 68 x 47 button, topHalf is 24 and s is 11, so the icon spans 6.5 to 17.5 and
    // its dot, 2.5 wide, is centred at x = 12.
    const auto s = std::max (0.0f, static_cast<float> (topHalf) - 13.0f);
    icons[0].clear();
    icons[0].addEllipse (6.5f, 6.5f, s, s);
    icons[0].addEllipse (6.5f + s / 2.0f - 1.25f, 7.5f, 2.5f, 2.5f);
    // Even-odd filling turns the small dot into a hole in the disc.
    icons[0].setUsingNonZeroWinding (false);
    icons[1].clear();
    icons[1].addEllipse (6.5f, 6.5f, s, s);
    const auto t = std::max (0.0f, s - 4.0f);
    juce::Path cross;
    cross.startNewSubPath (8.5f, 8.5f);
    cross.lineTo (8.5f + t, 8.5f + t);
    cross.startNewSubPath (8.5f + t, 8.5f);
    cross.lineTo (8.5f, 8.5f + t);
    icons[2] = strokedOutline (cross, 2.0f);

    const auto w = std::max (0.0f, static_cast<float> (width) - 1.0f),
               h = std::max (0.0f, static_cast<float> (topHalf) - 1.0f);
    // This shape is open at the bottom and the field's at the top, so the outlines draw no line
    // where the two halves meet.
    topShape = openRect ({ { 0.5f, 0.5f + h }, { 0.5f, 0.5f }, { 0.5f + w, 0.5f }, { 0.5f + w, 0.5f + h } })
                   .createPathWithRoundedCorners (cornerRadius);
    const auto e = editor.getBounds().toFloat();
    const auto ew = std::max (0.0f, e.getWidth() - 1.0f), eh = std::max (0.0f, e.getHeight() - 1.0f);
    editorShape = openRect ({ { e.getX() + 0.5f, e.getY() + 0.5f },
                              { e.getX() + 0.5f, e.getY() + 0.5f + eh },
                              { e.getX() + 0.5f + ew, e.getY() + 0.5f + eh },
                              { e.getX() + 0.5f + ew, e.getY() + 0.5f } })
                      .createPathWithRoundedCorners (cornerRadius);
    topOutline = strokedOutline (topShape, 1.0f);
    editorOutline = strokedOutline (editorShape, 1.0f);

    // The shapes above were measured from the first bounds; the field itself then sits one pixel
    // higher.
    editor.setBounds (0, topHalf - 1, width, bottomHalf);
    textArea = { topHalf - 2, 0, std::max (0, width - (topHalf - 2)), topHalf };
    // Writes the text again in the new font and colour, which discards anything typed but not
    // confirmed.
    setState (state);
}

void LearnMidiCCButton::resized()
{
    buildShapes (2.5f);
}

void LearnMidiCCButton::paint (juce::Graphics& g)
{
    const auto s = (size_t) state;
    g.setColour (colours[6 + s]);
    g.fillPath (topShape);
    g.setColour (colours[6 + s].darker (0.4f));
    g.fillPath (editorShape);
    g.setColour (colours[s]);
    g.fillPath (topOutline);
    g.setColour (colours[s].withBrightness (0.4f).withMultipliedSaturation (0.6f));
    g.fillPath (editorOutline);
    g.setColour (isMouseOverOrDragging() ? colours[3 + s] : colours[s]);
    g.fillPath (icons[s]);
    g.setFont (12.0f);
    g.drawText (labels[s], textArea, juce::Justification::centredLeft, true);
}

//==============================================================================
LearnMidiCCButtonV2::LearnMidiCCButtonV2 (KorParam& parameter, MidiCCManager& ccManager)
    : LearnMidiCCButton (parameter, ccManager)
{
}

void LearnMidiCCButtonV2::updateColours()
{
    colourSlots.refreshAll();
    colours[0] = colourSlots[56];
    colours[1] = colourSlots[60];
    colours[2] = colourSlots[0];
    colours[3] = colourSlots[0];
    colours[4] = colourSlots[60];
    colours[5] = colourSlots[56];
    colours[6] = colourSlots[102];
    colours[7] = colourSlots[60].withMultipliedBrightness (0.2f).withMultipliedSaturation (0.4f);
    colours[8] = colourSlots[31].brighter (0.05f);
}

void LearnMidiCCButtonV2::resized()
{
    auto* lookAndFeel = KorLnF::of (*this);
    buildShapes (lookAndFeel != nullptr ? lookAndFeel->getCornerRadius() : 5.0f);
}

void LearnMidiCCButtonV2::paint (juce::Graphics& g)
{
    const auto s = (size_t) state;
    g.setColour (colours[6 + s]);
    g.fillPath (topShape);
    g.setColour (colours[6 + s].darker (0.4f));
    g.fillPath (editorShape);
    g.setColour (colours[s].withBrightness (0.4f).withMultipliedSaturation (0.6f));
    g.fillPath (editorOutline);
    g.setColour (isMouseOverOrDragging() ? colours[3 + s] : colours[s]);
    // Unlike in the base class, the top outline follows the pointer too.
    g.fillPath (topOutline);
    g.fillPath (icons[s]);
    g.setFont (12.0f);
    g.drawText (labels[s], textArea, juce::Justification::centredLeft, true);
}

//==============================================================================
void MIDIccPopupBg::resized()
{
    gradient =
        juce::ColourGradient (topColour, 0.0f, 0.0f, bottomColour, 0.0f, static_cast<float> (getHeight()), false);
    // The bottom colour is reached at 84 % of the height and held from there: at about 64 for a
    // height of 76.
    gradient.addColour (0.84, bottomColour);
}

void MIDIccPopupBg::paint (juce::Graphics& g)
{
    const juce::Rectangle<float> area (0.5f, 0.5f, std::max (0.0f, static_cast<float> (getWidth()) - 1.0f),
                                       std::max (0.0f, static_cast<float> (getHeight()) - 1.0f));
    g.setGradientFill (gradient);
    g.fillRoundedRectangle (area, 5.0f);
    g.setColour (outlineColour);
    g.drawRoundedRectangle (area, 5.0f, 1.0f);
}

//==============================================================================
MIDIccPopup::MIDIccPopup (KorParam& parameter, MidiCCManager& ccManager) : button (parameter, ccManager)
{
    auto* lookAndFeel = dynamic_cast<KorLnF*> (&juce::LookAndFeel::getDefaultLookAndFeel());
    const juce::Font font (lookAndFeel != nullptr ? lookAndFeel->getDefaultTextSize() : 13.0f);
    const auto text = parameter.getLabel().toUpperCase();
    // Adds 50 to the text's width, with at least 100 in all: a text of 80.3 gives 81 + 50 = 131,
    // while one of 40 gives 90 and the popup is 100 wide.
    textWidth = static_cast<int> (std::ceil (font.getStringWidthFloat (text))) + 50;
    title.setText (text);
    setSize (std::max (textWidth, 100), 100);
    panel = { 12.0f, 12.0f, static_cast<float> (getWidth()) - 24.0f, 76.0f };

    addAndMakeVisible (shadow);
    addAndMakeVisible (background);
    addAndMakeVisible (title);
    addAndMakeVisible (button);
    resized(); // the size was set before the panel was known
}

void MIDIccPopup::resized()
{
    colourSlots.refreshAll();
    const auto w = getWidth(), h = getHeight();
    title.setBounds (0, 12, w, 20);
    background.topColour = colourSlots[90];
    background.bottomColour = colourSlots[96];
    background.outlineColour = colourSlots[114];
    background.setBounds (panel.toNearestInt());
    // JUCE calls resized() from setBounds() only when the size changes, yet the gradient has to be
    // rebuilt for the colours just set.
    background.resized();
    button.setBounds (w / 2 - 34, h - 12 - 55, 68, 47);
    shadow.setBounds (panel.translated (4.0f, 4.0f).toNearestInt());
}
