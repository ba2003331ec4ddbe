/*
 * Formats preset dates and draws the cursor that marks a removing drop. The cursor is painted in
 * code at twice its shown size, so it stays sharp on dense displays.
 */
#include "ui/browser/PresetBrowserLook.h"

#include <iomanip>
#include <locale>
#include <sstream>

juce::String formatPresetDate (const std::tm& date)
{
    std::ostringstream text;
    text.imbue (std::locale::classic());
    // The fields are printed as they stand, with no time zone conversion.
    text << std::put_time (&date, "%b %d '%y %H:%M");
    return juce::String::fromUTF8 (text.str().c_str());
}

namespace
{
/** 38 by 64 pixels, shown at half size. */
juce::Image drawRemoveCursor()
{
    juce::Image image (juce::Image::ARGB, 38, 64, true);
    juce::Graphics g (image);

    juce::Path pointer;
    pointer.startNewSubPath (2.0f, 2.0f);
    pointer.lineTo (2.0f, 34.0f);
    pointer.lineTo (10.0f, 27.0f);
    pointer.lineTo (15.0f, 38.0f);
    pointer.lineTo (20.0f, 36.0f);
    pointer.lineTo (15.0f, 25.0f);
    pointer.lineTo (25.0f, 25.0f);
    pointer.closeSubPath();
    g.setColour (juce::Colours::white);
    g.fillPath (pointer);
    g.setColour (juce::Colour (0xff050508));
    g.strokePath (pointer, juce::PathStrokeType (2.0f, juce::PathStrokeType::curved));

    // The disc ends at 62 of the 64 rows, which leaves room for its outline.
    const juce::Rectangle<float> disc (12.0f, 38.0f, 24.0f, 24.0f);
    g.setColour (juce::Colour (0xffffd23a));
    g.fillEllipse (disc);
    g.setColour (juce::Colour (0xff050508));
    g.drawEllipse (disc, 1.5f);
    g.fillRoundedRectangle (disc.getCentreX() - 7.0f, disc.getCentreY() - 2.0f, 14.0f, 4.0f, 1.5f);
    return image;
}
} // namespace

juce::MouseCursor removeCursor()
{
    // A scale of 2 shows the image at 19 by 32, with the hot spot in the corner beside the
    // pointer's tip.
    return { juce::ScaledImage (drawRemoveCursor(), 2.0), { 0, 0 } };
}

void showRemoveCursorWhileAltHeld (juce::Component& component, const juce::ModifierKeys& modifiers)
{
    // The cursor changes only when this is called, so callers must pass on changes of the Alt key.
    component.setMouseCursor (modifiers.isAltDown() ? removeCursor() : juce::MouseCursor::NormalCursor);
}
