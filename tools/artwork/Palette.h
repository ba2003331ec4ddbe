#pragma once

#include <juce_graphics/juce_graphics.h>

/** The colours of the artwork. Every value is one of the look-and-feel's own, so that a picture and the
    widget drawn over it agree; the names say what the artwork uses each for. */
namespace Palette
{
inline const juce::Colour editorBackdrop { 0xff111922 }; // what the editor paints behind everything
inline const juce::Colour band { 0xff0a0c13 };           // header band, bottom bar, deepest fills
inline const juce::Colour gap { 0xff0c0c0f };            // between panels
inline const juce::Colour panelTop { 0xff171c25 };       // panel fill, top of its gradient
inline const juce::Colour panelBottom { 0xff111922 };    // panel fill, bottom of its gradient
inline const juce::Colour plate { 0xff151522 };          // a section plate inside a panel
inline const juce::Colour modRow { 0xff0f0f13 };         // under the modulation pillars
inline const juce::Colour well { 0xff070709 };           // knob wells, grooves, meter wells
inline const juce::Colour raised { 0xff202129 };         // faint lines, seat fills
inline const juce::Colour line { 0xff2f343f };           // panel frames and well rims
inline const juce::Colour lineLight { 0xff343a46 };      // the lit side of a rim
inline const juce::Colour lineStrong { 0xff454957 };     // ticks, the strongest of the grey lines
inline const juce::Colour outline { 0xff3f424d };        // thumb body
inline const juce::Colour muted { 0xff595e6e };          // dimmed marks
inline const juce::Colour steel { 0xff7d8aa0 };          // idle text and marks
inline const juce::Colour text { 0xffd4e4ee };
inline const juce::Colour accent { 0xff6ee4f3 }; // the one cyan
inline const juce::Colour accentLight { 0xffb8f2f9 };
inline const juce::Colour accentDeep { 0xff114562 };

/** The eight modulation-slot pastels, slot 1 first (each the halfway mix of its slot's pair). */
inline const juce::Colour slotColours[8] { juce::Colour (0xfffa748e), juce::Colour (0xfffab274),
                                           juce::Colour (0xffe8fa73), juce::Colour (0xff8efa73),
                                           juce::Colour (0xff74fab2), juce::Colour (0xff738efa),
                                           juce::Colour (0xffb274fa), juce::Colour (0xfffa74e8) };
} // namespace Palette
