/*
 * Draws and drives two kinds of button: one bound to a parameter, which acts on the press, and
 * framework buttons that paint from prepared paths and colours. The parameter button writes to its
 * parameter but leaves its own picture alone until `update` reads the value back. The framework
 * buttons resolve colours and shape paths in `resized`, so they need a size before they are first
 * drawn. The row or column owns its buttons, lays them out in the order they were added and shows
 * a selection when `setSelected` is called.
 */
#include "ui/kit/Buttons.h"

BasicButton::BasicButton (KorParam& boundParam, bool toggle) : param (boundParam), toggleMode (toggle)
{
    cachedInt = readIndex (param);
    cachedNormalised = param.getValue();
    setWantsKeyboardFocus (true);
    setRepaintsOnMouseActivity (true);
    getProperties().set ("pIndex", param.getParameterIndex());
    update (true);
}

bool BasicButton::update (bool force)
{
    const auto index = readIndex (param);
    // Compares whole-number indices, so a change that leaves the index the same counts as none;
    // `force` skips the test and returns true in any case.
    if (! force && index == cachedInt)
        return false;

    cachedInt = index;
    cachedNormalised = param.getValue();
    return true;
}

void BasicButton::mouseDown (const juce::MouseEvent& event)
{
    if (event.mods.isRightButtonDown())
        return;

    if (toggleMode)
    {
        // A value of exactly 0.5 counts as off and goes to 1. `setValue` alone tells no listener,
        // hence the separate message, and the gesture pair around both makes the click one change
        // for the host.
        const auto next = param.getValue() > 0.5f ? 0.0f : 1.0f;
        param.beginChangeGesture();
        param.setValue (next);
        param.sendValueChangedMessageToListeners (next);
        param.endChangeGesture();
        return;
    }

    // Steps from the index of the last `update`. With a range of 0 to 3, index 2 gives 3, and
    // index 3 gives 4, which is past the end and wraps to 0.
    auto next = (float) (cachedInt + 1);
    if (next > param.getRange().endFloat)
        next = param.getRange().startFloat;
    param.setPlainValueAsGesture (next);
}

void BasicButton::paint (juce::Graphics& g)
{
    g.setColour (juce::Colour (cachedNormalised > 0.5f ? 0xffadd8e6 : 0xff00008b));
    g.fillRoundedRectangle (getLocalBounds().toFloat(), 1.5f);
}

juce::String BasicButton::getTooltip()
{
    return param.getLabel();
}

//==============================================================================
MonocolorIconButton::MonocolorIconButton (const juce::String& name) : juce::Button (name) {}

void MonocolorIconButton::resized()
{
    colourSlots.refreshAll();

    const auto area = juce::Rectangle<float> (iconInset, iconInset, (float) getWidth() - 2.0f * iconInset,
                                              (float) getHeight() - 2.0f * iconInset);
    // The fit starts from the icon's present bounds, so it can be repeated at each new size. An
    // empty area is skipped because scaling to nothing would flatten the path for good.
    if (! icon.isEmpty() && ! area.isEmpty())
        icon.applyTransform (icon.getTransformToScaleToFit (area, true));

    stateColours = { colourSlots[127], colourSlots[126], colourSlots[128], colourSlots[0] };
}

void MonocolorIconButton::paintButton (juce::Graphics& g, bool mouseOver, bool pressed)
{
    // Gives 0 when disabled, otherwise 1 plus one for hover and one for press: hover alone is 2,
    // both together 3, the last entry of `stateColours`.
    const auto state = isEnabled() ? 1 + (mouseOver ? 1 : 0) + (pressed ? 1 : 0) : 0;
    g.setColour (stateColours[(size_t) state]);
    g.fillPath (icon);
}

//==============================================================================
SpanButton::SpanButton (const juce::String& buttonText, float radius)
    : juce::Button (buttonText), text (buttonText), cornerRadius (radius)
{
}

void SpanButton::resized()
{
    if (getWidth() < 1)
        return;

    colourSlots.refreshAll();
    backgroundOff = colourSlots[31];
    // The cast picks the overload that takes alpha as 0 to 255, so the fill is about 6 percent
    // opaque.
    backgroundOn = colourSlots[0].withAlpha ((juce::uint8) 15);
    outlineOff = colourSlots[25];
    outlineOn = colourSlots[24];
    textColour = colourSlots[54].withBrightness (std::min (1.0f, colourSlots[54].getBrightness() * 1.4f));
    textOnColour = colourSlots[0];

    const auto w = (float) getWidth();
    const auto h = (float) getHeight();
    backgroundPath.clear();
    backgroundPath.addRoundedRectangle (0.0f, 0.0f, w, h, cornerRadius);

    juce::Path outline;
    // Insetting by half a pixel keeps the one-pixel stroke wholly inside the button; on the edge
    // itself, half of it would fall outside.
    outline.addRoundedRectangle (0.5f, 0.5f, std::max (0.0f, w - 1.0f), std::max (0.0f, h - 1.0f), cornerRadius);
    outlinePath.clear();
    juce::PathStrokeType (1.0f).createStrokedPath (outlinePath, outline);

    dotPath.clear();
    // The height sets both coordinates, which centres the dot in a square at the left end: a
    // height of 20 puts its corner at 8, 8.
    dotPath.addEllipse ((h - 4.0f) * 0.5f, (h - 4.0f) * 0.5f, 4.0f, 4.0f);
}

void SpanButton::paintButton (juce::Graphics& g, bool mouseOver, bool)
{
    const auto on = getToggleState();

    g.setColour (on ? backgroundOn : backgroundOff);
    g.fillPath (backgroundPath);
    g.setColour (on ? outlineOn : outlineOff);
    g.fillPath (outlinePath);

    g.setColour (on || mouseOver ? textOnColour : textColour);
    g.drawText (text, getLocalBounds(), juce::Justification::centred, true);

    if (highlighted && ! on)
    {
        g.setColour (colourSlots[0]);
        g.fillPath (dotPath);
    }
}

//==============================================================================
ButtonSpan::ButtonSpan()
{
    setPaintingIsUnclipped (true);
    setWantsKeyboardFocus (true);
    setRepaintsOnMouseActivity (true);
}

void ButtonSpan::addButton (const juce::String& text, int id)
{
    auto button = std::make_unique<SpanButton> (text, 6.0f);
    button->buttonId = id;
    button->setToggleable (true);
    // Keeps a click from switching the button by itself; the toggle state changes in
    // `setSelected`.
    button->setClickingTogglesState (false);
    // Taken before the push, so it equals the button's position in `buttons`, the index that
    // `setSelected` compares with.
    button->buttonIndex = (int) buttons.size();
    button->addListener (this);
    addAndMakeVisible (*button);
    buttons.push_back (std::move (button));
}

void ButtonSpan::resized()
{
    if (getWidth() <= 0 || buttons.empty())
        return;

    const auto count = (int) buttons.size();
    for (int i = 0; i < count; ++i)
    {
        if (horizontal)
        {
            // Whole-pixel division leaves the remainder unused at the end: three buttons in a
            // width of 100 get cells of 33 and one pixel stays free.
            const auto cell = getWidth() / count;
            buttons[(size_t) i]->setBounds (i * cell + marginX, marginY, std::max (0, cell - 2 * marginX),
                                            std::max (0, getHeight() - 2 * marginY));
        }
        else
        {
            const auto cell = getHeight() / count;
            buttons[(size_t) i]->setBounds (marginX, i * cell + marginY, std::max (0, getWidth() - 2 * marginX),
                                            std::max (0, cell - 2 * marginY));
        }
    }
}

void ButtonSpan::setSelected (int selectedIndex, int highlightedIndex)
{
    // The cast turns a negative index into a huge one, so this single test rejects both ends.
    // `highlightedIndex` is not checked: -1 simply matches no button and clears the mark.
    if ((size_t) selectedIndex >= buttons.size())
        return;

    for (size_t i = 0; i < buttons.size(); ++i)
    {
        auto& button = *buttons[i];
        button.setToggleState ((int) i == selectedIndex, juce::dontSendNotification);
        button.highlighted = (int) i == highlightedIndex;
        button.repaint();
    }
    repaint();
}
