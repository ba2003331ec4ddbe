/*
 * Supplies the modulation widgets' colours in two ways. ModSlotSkin holds its own lists and named
 * colours and answers a failed lookup with a fallback, while fillModulationSlotColours copies the
 * look-and-feel's colours into a struct once, so that struct does not follow later changes.
 */
#include "ui/kit/ModSlotSkin.h"

#include "ui/kit/ColorPalette.h"
#include "ui/kit/KorColourIds.h"
#include "ui/kit/KorLnF.h"

ModSlotSkin::ModSlotSkin()
{
    // The "bgOn" entry is the "on" colour at alpha 0x26, about 15%, so the two should change
    // together.
    namedColours = {
        { "off", juce::Colour (0xffd2e2ff) },
        { "on", juce::Colour (0xff61edfc) },
        { "bgOff", juce::Colour (0x55222933) },
        { "bgOn", juce::Colour (0x2661edfc) },
    };

    // Not virtual from here; the product skin adds nothing.
    ModSlotSkin::addSlotColours();
}

void ModSlotSkin::addSlotColours()
{
    for (auto argb : SondrelColorPalette::modulationBase)
        addSlotColour (juce::Colour (argb));
}

// Adds to both lists and the count together, which keeps one index valid for all three.
void ModSlotSkin::addSlotColour (juce::Colour colour)
{
    slotColours.push_back (colour);
    secondColours.push_back (colour);
    ++count;
}

juce::Colour ModSlotSkin::from (const std::vector<juce::Colour>& list, int index) const noexcept
{
    // The sign is tested before the cast, which would turn -1 into a huge index. The list's own
    // size is checked as well as count, in case a list is shorter.
    return index >= 0 && index < count && (size_t) index < list.size() ? list[(size_t) index] : juce::Colour (missing);
}

juce::Colour ModSlotSkin::named (const std::string& name) const
{
    // Uses find, as operator[] would insert an entry for an unknown name.
    const auto found = namedColours.find (name);
    return found != namedColours.end() ? found->second : juce::Colour (missing);
}

void fillModulationSlotColours (ModulationSlotColours& colours, KorLnF& lookAndFeel)
{
    // A non-transparent background marks the struct as filled. To have the colours read again, the
    // caller must first make it transparent.
    if (! colours.background.isTransparent())
        return;

    const auto colour = [&lookAndFeel] (int id) { return lookAndFeel.findColour (id); };
    using namespace KorColourIds;

    colours.background = colour (panelBackground);
    colours.popupOutline = colour (modPopupOutline);
    colours.popupInnerOutline = colour (modPopupInnerOutline);
    colours.sliderFrame = colour (modSliderFrame);
    colours.popupTick = colour (modPopupTick);
    colours.popupBodyColours = { colour (modPopupBodyTop), colour (modPopupBodyBottom), colour (modPopupBodyBottom) };
    colours.popupInnerColours = { colour (modPopupInnerTop), colour (modPopupInnerBottom) };

    for (size_t slot = 0; slot < colours.slots.size(); ++slot)
    {
        // The table has eight rows and this access is unchecked, so colours.slots must not hold
        // more than eight entries.
        const auto& ids = modulationSlots[slot];
        auto& entry = colours.slots[slot];
        const auto primary = colour (ids.primary);
        const auto secondary = colour (ids.secondary);

        // Pairs each main colour with the lighter shade that deriveColour makes of it.
        entry.gradientTop = { primary, lookAndFeel.deriveColour (primary) };
        entry.gradientBottom = { secondary, lookAndFeel.deriveColour (secondary) };
        entry.titleColour = colour (ids.fillA);
        entry.textColour = colour (ids.fillB);
        entry.modeColour = colour (ids.fillC);
        entry.labelColour = colour (ids.shade);
        entry.trackColours = { colour (ids.backgroundTop), colour (ids.backgroundBottom) };
        entry.meterColours = { colour (ids.translucentA), colour (ids.translucentB) };
    }
}
