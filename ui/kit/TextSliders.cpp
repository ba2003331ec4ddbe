/*
 * Lets numbers be changed by mouse or typed into a text editor, which replaces the drawn value
 * while it is open. The coarse and fine sliders work on a parameter's plain value, with 0.5 shown
 * as zero: update turns it into text, offsetValue turns moved units back into a clamped value, and
 * a gesture brackets a drag. The sliders without a parameter hold a value of their own, which
 * setValue clamps, reports and repaints. Drags are measured from the value at the press, so
 * mouseDown must record it first.
 */
#include "ui/kit/TextSliders.h"

#include "ui/kit/KorColourIds.h"
#include "ui/kit/KorLnF.h"

#include <cmath>

namespace
{
/** What typed text keeps, the same for every text slider, so that note names with a sharp survive. */
constexpr const char* typedCharacters = "/-#01234567890.abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ ";

const juce::StringArray noteNames { "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B" };
} // namespace

//==============================================================================
TextSlider::TextSlider (KorParam& boundParam) : BasicControl (boundParam)
{
    textEditor.setColour (juce::TextEditor::textColourId, juce::Colours::white);
    textEditor.setColour (juce::TextEditor::highlightColourId, juce::Colours::white);
    textEditor.setColour (juce::CaretComponent::caretColourId, juce::Colours::white);
}

void TextSlider::resized()
{
    const auto w = getWidth();
    const auto h = getHeight();
    textEditor.setBounds (0, h / 2, w, h / 2);
    textEditor.setFont (juce::Font (12.0f));
    textEditor.setBorder ({ 0, 0, 0, 0 });
    nameArea = { 0, 0, w, h / 2 };
    gestureArea = { 0, -100, w, 200 };
}

void TextSlider::paint (juce::Graphics& g)
{
    g.setColour (juce::Colour (0xff008080).withAlpha ((juce::uint8) 0x1a));
    g.fillRect (getLocalBounds());

    g.setFont (12.0f);
    g.setColour (isMouseOver() ? captionColour.withMultipliedSaturation (0.6f) : captionColour);
    g.drawText (param.getLabel(), nameArea, juce::Justification::centred, true);

    if (! isEditorShowing())
        g.drawText (getValueText(), textEditor.getBounds(), juce::Justification::centred, true);
}

void TextSlider::mouseDoubleClick (const juce::MouseEvent&)
{
    openEditor (
        getValueText().retainCharacters ("/-01234567890.abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ "));
}

//==============================================================================
CoarseTextSlider::CoarseTextSlider (KorParam& boundParam, float unitsOverRange)
    : param (boundParam), scale (unitsOverRange)
{
    textEditor.addListener (this);
    textEditor.setSelectAllWhenFocused (true);
    addAndMakeVisible (unitLabel);
    setRepaintsOnMouseActivity (true);
    // A virtual call in a constructor runs this class's own version, even while a subclass is
    // being built; it fills the text before the first paint.
    update (true);
}

CoarseTextSlider::~CoarseTextSlider()
{
    // Closes a gesture that a missing mouse-up left open, so the host sees an end for each begin.
    endGesture();
}

void CoarseTextSlider::beginGesture()
{
    endGesture();
    param.beginChangeGesture();
    gestureOpen = true;
}

void CoarseTextSlider::endGesture()
{
    if (gestureOpen)
        param.endChangeGesture();
    gestureOpen = false;
}

bool CoarseTextSlider::update (bool force)
{
    // Rounds to the nearest whole unit, with 0.5 as the zero point: at a scale of 48, a plain
    // value of 0.75 gives 0.25 * 48 = 12. The shown number is compared rather than the parameter,
    // so a change too small to see causes no repaint.
    const auto shown = (int) std::floor (((float) param.plain() - 0.5f) * scale + 0.5f);
    if (! force && shown == displayedValue)
        return false;

    displayedValue = shown;
    valueText = textOfValue();
    return true;
}

juce::String CoarseTextSlider::textOfValue() const
{
    if (noteNamesAllowed && showNoteNames)
    {
        // A displayed value of -40 gives note 60, which reads C2: 60 % 12 = 0 picks C and 60 / 12
        // - 3 = 2 is the octave. Notes at 0 and below have an empty text.
        const auto note = displayedValue + 100;
        if (note <= 0)
            return {};
        return noteNames[note % 12] + juce::String (note / 12 - 3);
    }

    return juce::String (displayedValue) + suffix;
}

float CoarseTextSlider::offsetValue (float value, float delta)
{
    return clampToRange (param, value + delta / scale);
}

void CoarseTextSlider::resized()
{
    auto* lookAndFeel = KorLnF::of (*this);
    textColour = isColourSpecified (KorColourIds::textSliderText)
                     ? findColour (KorColourIds::textSliderText)
                     : getLookAndFeel().findColour (KorColourIds::textSliderText);
    hoverTextColour = lookAndFeel != nullptr ? lookAndFeel->deriveColour (textColour) : textColour.brighter();
    fontHeight = lookAndFeel != nullptr ? lookAndFeel->getSecondaryTextSize() : 10.0f;

    const auto w = getWidth();
    const auto h = getHeight();
    textEditor.setBounds (0, 0, w, std::max (0, h / 2));
    textEditor.setFont (juce::Font (fontHeight));
    textEditor.setJustification (juce::Justification::centred);
    unitLabel.setBounds (0, h / 2, w, std::max (0, h - h / 2));
}

void CoarseTextSlider::paint (juce::Graphics& g)
{
    if (isEditorShowing())
        return;

    g.setColour (isMouseOver() ? hoverTextColour : textColour);
    g.setFont (fontHeight);
    g.drawText (valueText, textEditor.getBounds(), juce::Justification::centred, true);
}

void CoarseTextSlider::mouseDown (const juce::MouseEvent&)
{
    beginGesture();
    valueAtMouseDown = (float) param.plain();
    repaint();
}

void CoarseTextSlider::dragTo (const juce::MouseEvent& event)
{
    const auto pixels = juce::roundToInt (event.position.y - event.mouseDownPosition.y);
    // Two pixels make one unit, and integer division drops the remainder: 7 pixels up is -7 / -2 =
    // 3 units. Starting from the value at the press rather than the current one keeps rounding
    // from adding up over a drag.
    param.setPlainValueNotifyingHost (offsetValue (valueAtMouseDown, (float) (pixels / -2)));
    repaint();
}

void CoarseTextSlider::mouseDrag (const juce::MouseEvent& event)
{
    if (gestureOpen)
        dragTo (event);
}

void CoarseTextSlider::mouseUp (const juce::MouseEvent& event)
{
    endGesture();

    if (event.mods.isRightButtonDown() && noteNamesAllowed)
    {
        showNoteNames = ! showNoteNames;
        // Rebuilt here because update compares only the number, which a switch between names and
        // units leaves the same.
        valueText = textOfValue();
    }
    repaint();
}

void CoarseTextSlider::mouseDoubleClick (const juce::MouseEvent&)
{
    textEditor.setVisible (true);
    addAndMakeVisible (textEditor);
    textEditor.setText (valueText, true);
    if (textEditor.isShowing()) // an editor can only be focused on screen
        textEditor.grabKeyboardFocus();
    repaint();
}

void CoarseTextSlider::mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails& wheel)
{
    const auto direction = wheel.deltaY > 0.0f ? 1.0f : wheel.deltaY < 0.0f ? -1.0f : 0.0f;
    param.setPlainValueAsGesture (offsetValue ((float) param.plain(), direction));
}

void CoarseTextSlider::textEditorReturnKeyPressed (juce::TextEditor& editor)
{
    const auto text = editor.getText();

    if (text.isNotEmpty())
    {
        const auto first = juce::CharacterFunctions::toLowerCase (text[0]);
        float target;

        if (noteNamesAllowed && juce::String ("abcdefg").containsChar (first))
        {
            // The parameter reads note names itself.
            target = clampToRange (param, (float) param.denormalise (param.getValueForText (text)));
        }
        else
        {
            // The typed number is applied as a difference from the one shown, so the coarse slider
            // keeps the fraction that its display rounds away: with 12 shown, typing 15 moves by 3
            // units. Subtracting as doubles keeps a very large number from overflowing.
            const auto units = (double) readIntegerPrefix (text) - (double) displayedValue;
            target = offsetValue ((float) param.plain(), (float) units);
        }

        param.setPlainValueAsGesture (target);
    }

    closeEditor();
}

void CoarseTextSlider::closeEditor()
{
    removeChildComponent (&textEditor);
    repaint();
}

void CoarseTextSlider::textEditorEscapeKeyPressed (juce::TextEditor&)
{
    closeEditor();
}

void CoarseTextSlider::textEditorFocusLost (juce::TextEditor&)
{
    closeEditor();
}

//==============================================================================
bool FineTextSlider::update (bool force)
{
    const auto semitones = ((float) param.plain() - 0.5f) * 120.0f;
    if (! force && semitones == cachedSemitones)
        return false;

    cachedSemitones = semitones;
    // The distance from the nearest semitone in hundredths: 12.25 semitones gives 25, while 0.5
    // counts from 1 and gives -50.
    displayedValue = (int) std::lround ((semitones - std::floor (semitones + 0.5f)) * 100.0f); // half away from zero
    valueText = juce::String (displayedValue) + suffix;
    return true;
}

float FineTextSlider::offsetValue (float value, float delta)
{
    // Snaps to multiples of 1 / scale. At a scale of 100, 0.503 plus 2 units is 52.3; adding 0.5
    // and truncating gives 52, so 0.52. A delta of 0 snaps too, here to 0.5.
    const auto onGrid = (float) (int) ((delta / scale + value) * scale + 0.5f) / scale;
    return clampToRange (param, onGrid);
}

void FineTextSlider::mouseDown (const juce::MouseEvent& event)
{
    beginGesture();
    valueAtMouseDown = (float) param.plain();
    // No distance has been covered yet, so this writes the pressed value with a delta of 0, inside
    // the gesture that was just opened.
    dragTo (event);
}

//==============================================================================
NonParamTextSlider::NonParamTextSlider()
{
    setWantsKeyboardFocus (true);
    setRepaintsOnMouseActivity (true);
    textEditor.addListener (this);
    textEditor.setJustification (juce::Justification::centred);
    textEditor.setBorder ({ 0, 0, 0, 0 });
    textEditor.setIndents (0, 0);
}

juce::String NonParamTextSlider::textFromValue()
{
    return juce::String (value);
}

float NonParamTextSlider::valueFromText (const juce::String&)
{
    // Ignores the text: with this version, whatever is typed ends as 0 held to the range.
    return 0.0f;
}

void NonParamTextSlider::setRange (double newMinimum, double newMaximum)
{
    // The current value is left alone, so one outside the new range stays until the next setValue
    // clamps it.
    minimum = newMinimum;
    maximum = newMaximum;
    length = maximum - minimum;
    minimumFloat = (float) minimum;
    maximumFloat = (float) maximum;
    lengthFloat = (float) length;
}

void NonParamTextSlider::setValue (float newValue, bool notify)
{
    // Tests for above the minimum so that a value that is not a number, for which the comparison
    // fails, becomes the minimum.
    value = newValue > minimumFloat ? std::min (newValue, maximumFloat) : minimumFloat;

    if (notify)
    {
        valueChanged();
        for (auto* listener : listeners)
            listener->valueChanged (this);
    }
    repaint();
}

void NonParamTextSlider::resized()
{
    colourSlots.refreshAll();
    textColour = colourSlots[54].withBrightness (std::min (1.0f, colourSlots[54].getBrightness() * 1.4f));
    hoverTextColour = colourSlots[0];
    outlineColour = colourSlots[25];
    backgroundColour = colourSlots[31];
    dimArrowColour = colourSlots[0].withAlpha ((juce::uint8) 15);

    const auto w = getWidth();
    const auto h = getHeight();
    textEditor.setBounds (0, h / 2, w, h);
    textEditor.setFont (juce::Font ((float) h * 0.4f));

    backgroundPath.clear();
    backgroundPath.addRoundedRectangle (0.0f, 0.0f, (float) w, (float) h, 6.0f);

    juce::Path outline;
    // Inset by half a pixel so that the one-pixel stroke stays within the bounds.
    outline.addRoundedRectangle (0.5f, 0.5f, std::max (0.0f, (float) w - 1.0f), std::max (0.0f, (float) h - 1.0f),
                                 6.0f);
    outlinePath.clear();
    juce::PathStrokeType (1.0f).createStrokedPath (outlinePath, outline);
}

void NonParamTextSlider::paint (juce::Graphics& g)
{
    g.setColour (outlineColour);
    g.fillPath (outlinePath);

    g.setFont (12.0f);
    g.setColour (isMouseOver() ? hoverTextColour : textColour);
    const auto h = getHeight();
    g.drawText (getName(), 0, 0, getWidth(), h / 2, juce::Justification::centred, true);

    if (! isEditorShowing())
        g.drawText (textFromValue(), 0, h / 2, getWidth(), h / 2, juce::Justification::centred, true);
}

void NonParamTextSlider::mouseEnter (const juce::MouseEvent& event)
{
    mouseMove (event);
}

void NonParamTextSlider::mouseMove (const juce::MouseEvent& event)
{
    // Here 1 means the pointer is over the editor's area and 0 that it is elsewhere, with -1 after
    // it leaves. The slider with arrows uses the same field for text (0), up (1) and down (2).
    hoverState = textEditor.getBounds().contains (event.getPosition()) ? 1 : 0;
    repaint();
}

void NonParamTextSlider::mouseExit (const juce::MouseEvent&)
{
    hoverState = -1;
}

void NonParamTextSlider::mouseDown (const juce::MouseEvent& event)
{
    if (event.mods.isRightButtonDown())
        return;

    valueAtMouseDown = value;
    mouseDownY = event.y;
    centreX = (float) getWidth() * 0.5f;
    repaint();
}

void NonParamTextSlider::mouseDrag (const juce::MouseEvent& event)
{
    if (event.mods.isRightButtonDown())
        return;

    // Moving sideways slows the drag, beyond a first 20 pixels from the centre that have no
    // effect. At 120 pixels out, 100 remain, the divisor is 100 * 0.03 + 1 = 4, and 40 pixels up
    // at a sensitivity of 1 adds 10; with Shift it adds 0.1.
    const auto sideways = std::max (0.0f, std::abs ((float) event.x - centreX) - 20.0f);
    const auto fineFactor = event.mods.isShiftDown() ? 0.01f : 1.0f;
    setValue ((float) (mouseDownY - event.y) * sensitivity * fineFactor / (sideways * 0.03f + 1.0f) + valueAtMouseDown,
              true);
    repaint();
}

void NonParamTextSlider::mouseUp (const juce::MouseEvent&)
{
    repaint();
}

void NonParamTextSlider::mouseDoubleClick (const juce::MouseEvent& event)
{
    if (! textEditor.getBounds().contains (event.getPosition()))
        return;

    textEditor.setVisible (true);
    addAndMakeVisible (textEditor);
    textEditor.setText (textFromValue(), true);
    if (textEditor.isShowing()) // an editor can only be focused on screen
        textEditor.grabKeyboardFocus();
    textEditor.selectAll();
    repaint();
}

void NonParamTextSlider::closeEditor()
{
    removeChildComponent (&textEditor);
    repaint();
}

void NonParamTextSlider::textEditorReturnKeyPressed (juce::TextEditor& editor)
{
    const auto typed = editor.getText().retainCharacters (typedCharacters);
    if (typed.isNotEmpty())
        setValue (valueFromText (typed), true);

    closeEditor();
}

void NonParamTextSlider::textEditorEscapeKeyPressed (juce::TextEditor&)
{
    closeEditor();
}

void NonParamTextSlider::textEditorFocusLost (juce::TextEditor&)
{
    closeEditor();
}

//==============================================================================
void NonParamTextSliderWithArrows::resized()
{
    if (getWidth() < 1)
        return;

    NonParamTextSlider::resized();
    textEditor.setBounds (getLocalBounds());
    if (auto* lookAndFeel = KorLnF::of (*this))
        textEditor.setFont (juce::Font (lookAndFeel->getDefaultTextSize()));

    const auto h = getHeight();
    const auto d = h / 2;
    // At 80 by 20 pixels, d is 10 and e is 68: the arrows fill x 68 to 78, up in the top half and
    // down in the lower, with 2 pixels left at the right.
    const auto e = getWidth() - d - 2;
    const auto fe = (float) e, fd = (float) d, fh = (float) h;

    upArrow.area = { e, 0, d, d };
    downArrow.area = { e, h - d, d, d };

    juce::Path up;
    up.addTriangle (fe + 2.0f, fd - 2.0f, fe + fd - 2.0f, fd - 2.0f, fe + (float) (d / 2), 2.0f);
    upArrow.triangle = up.createPathWithRoundedCorners (1.0f);

    juce::Path down;
    down.addTriangle (fe + 2.0f, fh - fd + 2.0f, fe + fd - 2.0f, fh - fd + 2.0f, fe + (float) (d / 2), fh - 2.0f);
    downArrow.triangle = down.createPathWithRoundedCorners (1.0f);
}

void NonParamTextSliderWithArrows::paint (juce::Graphics& g)
{
    g.setColour (backgroundColour);
    g.fillPath (backgroundPath);

    g.setColour (hoverState == 1 ? hoverTextColour : dimArrowColour);
    g.fillPath (upArrow.triangle);
    g.setColour (hoverState == 2 ? hoverTextColour : dimArrowColour);
    g.fillPath (downArrow.triangle);

    if (! isEditorShowing())
    {
        g.setFont (textEditor.getFont());
        g.setColour (hoverState == 0 ? hoverTextColour : textColour);
        g.drawText (textFromValue(), getLocalBounds(), juce::Justification::centred, true);
    }
}

void NonParamTextSliderWithArrows::mouseEnter (const juce::MouseEvent& event)
{
    mouseMove (event);
}

void NonParamTextSliderWithArrows::mouseMove (const juce::MouseEvent& event)
{
    hoverState = 0;
    // The margin to the right of the arrows counts as part of them. In an odd height the middle
    // row means down: with 21 pixels the up area is 10 high, so y = 10 gives 2.
    if (event.x >= upArrow.area.getX())
        hoverState = event.y < upArrow.area.getHeight() ? 1 : 2;
    repaint();
}

void NonParamTextSliderWithArrows::mouseDown (const juce::MouseEvent& event)
{
    // Relies on hoverState from the last mouseEnter or mouseMove; while it is -1 a press does
    // nothing. An arrow steps by 1, and setValue holds the result to the range.
    if (hoverState == 1)
        setValue (value + 1.0f, true);
    else if (hoverState == 2)
        setValue (value - 1.0f, true);
    else if (hoverState == 0)
        NonParamTextSlider::mouseDown (event);
}

void NonParamTextSliderWithArrows::mouseDrag (const juce::MouseEvent& event)
{
    // JUCE sends no mouseMove while a button is held, so the state still names the part that was
    // pressed, and a drag from an arrow is ignored.
    if (hoverState == 0)
        NonParamTextSlider::mouseDrag (event);
}

void NonParamTextSliderWithArrows::mouseDoubleClick (const juce::MouseEvent& event)
{
    // A fast second click on an arrow has already stepped the value in mouseDown and must not open
    // the editor.
    if (hoverState == 0)
        NonParamTextSlider::mouseDoubleClick (event);
}
