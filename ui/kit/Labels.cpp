/*
 * Draws static text in a slot colour or one set by the owner. The two sized variants take their
 * font height from the look-and-feel whenever they are resized, so the height given at
 * construction holds only until then, and a changed text size shows after the next resize.
 */
#include "ui/kit/Labels.h"

#include "ui/kit/KorLnF.h"

namespace
{
KorLnF* kitLookAndFeelOf (juce::Component& component)
{
    // The assertion is absent from release builds, where null can be returned; the callers then
    // keep their present font height.
    auto* lookAndFeel = KorLnF::of (component);
    jassert (lookAndFeel != nullptr); // the editor always runs under the kit's look-and-feel
    return lookAndFeel;
}
} // namespace

BasicLabel::BasicLabel (const juce::String& textToShow, float height, int justificationFlags)
    : text (textToShow), fontHeight (height), justification (justificationFlags)
{
    setPaintingIsUnclipped (true);
    setInterceptsMouseClicks (false, false);
}

void BasicLabel::setText (const juce::String& newText)
{
    text = newText;
    repaint();
}

void BasicLabel::setTextColour (std::optional<juce::Colour> colour)
{
    ownTextColour = colour;
    repaint();
}

void BasicLabel::resized()
{
    colourSlots.refreshAll();
}

void BasicLabel::paint (juce::Graphics& g)
{
    // An owner's colour wins over the slot, but the slot is read either way because value_or
    // evaluates its argument first.
    g.setColour (ownTextColour.value_or (colourSlots[textSlot]));
    g.setFont (fontHeight);
    g.drawText (text, getLocalBounds(), justification, true);
}

DefaultSizeLabel::DefaultSizeLabel (const juce::String& textToShow)
    : BasicLabel (textToShow, 13.0f, juce::Justification::centred)
{
    textSlot = 126;
}

void DefaultSizeLabel::resized()
{
    colourSlots.refreshAll();
    if (auto* lookAndFeel = kitLookAndFeelOf (*this))
        fontHeight = lookAndFeel->getDefaultTextSize();
}

SecondarySizeLabel::SecondarySizeLabel (const juce::String& textToShow)
    : BasicLabel (textToShow, 13.0f, juce::Justification::centred)
{
}

void SecondarySizeLabel::resized()
{
    if (auto* lookAndFeel = kitLookAndFeelOf (*this))
        fontHeight = lookAndFeel->getSecondaryTextSize();
    colourSlots.refreshAll();
}
