/*
 * Fills a look-and-feel with colours, keeping a copy of the numbered ones in `slots` so that later
 * steps can derive from them. The order matters: `resetToDefaults` gives each slot a value, `fill`
 * overwrites part of them, and `applyToLookAndFeel` then reads the results. Running the defaults
 * last would wipe the palette. `extraColours` sets fixed values and reads no slot, so it has no
 * place in that order.
 */
#include "ui/kit/ColorPalette.h"

#include "ui/kit/KorColourIds.h"
#include "ui/kit/KorLnF.h"

ColorPalette::ColorPalette (KorLnF& lookAndFeelToFill) noexcept : lookAndFeel (lookAndFeelToFill) {}

void ColorPalette::write (int slot, juce::Colour colour)
{
    // Both stores must change together, because widgets resolve the colour through the
    // look-and-feel while the palette derives from `slots`. Slot 8, for example, goes under
    // identifier 0x9902003.
    lookAndFeel.setColour (slots.colourId (slot), colour);
    slots.store (slot, colour);
}

void ColorPalette::resetToDefaults()
{
    for (int slot = 0; slot < ColorSlotTable::numSlots; ++slot)
    {
        auto colour = juce::Colour (unassigned);

        // Two whole groups of six, 42 to 47 and 126 to 131, start white, and the group 48 to 53
        // starts black. These stay usable even where a palette leaves them out.
        if ((slot >= 42 && slot <= 47) || slot >= 126)
            colour = juce::Colours::white;
        else if (slot >= 48 && slot <= 53)
            colour = juce::Colours::black;
        else if (slot == 60)
            colour = juce::Colour (0xffff4c4c);
        else if (slot == 61)
            colour = juce::Colour (0xff2f1a19);

        write (slot, colour);
    }
}

//==============================================================================
void SondrelColorPalette::fill()
{
    // Slots missing from this list keep what they held before. The values are ARGB, so slot 120,
    // with an alpha of 0x41, is about a quarter opaque.
    const std::initializer_list<std::pair<int, juce::uint32>> values {
        { 0, 0xff6ee4f3 },   { 1, 0xff3f424d },   { 2, 0xffb8f2f9 },   { 3, 0xff7d8aa0 },   { 6, 0xffb8f2f9 },
        { 7, 0xff595e6e },   { 24, 0xff6ee4f3 },  { 25, 0xff0a0c13 },  { 30, 0xff141419 },  { 31, 0xff0f0f13 },
        { 36, 0xff52545f },  { 37, 0xff44464f },  { 54, 0xff7d8aa0 },  { 55, 0xff3f424d },  { 56, 0xffd3d7df },
        { 60, 0xffff4c4c },  { 61, 0xff241d20 },  { 62, 0xffff8080 },  { 78, 0xff6a8399 },  { 84, 0xff6ee4f3 },
        { 85, 0xffd4e4ee },  { 87, 0xff6ee4f3 },  { 90, 0xff202129 },  { 96, 0xff0c0c0f },  { 102, 0xff2e3038 },
        { 108, 0xff111114 }, { 114, 0xff070709 }, { 120, 0x41101012 }, { 126, 0xffd4e4ee },
    };

    for (const auto& [slot, argb] : values)
        write (slot, juce::Colour (argb));

    // These two derive from slots written by the loop above and must come after it. Slot 127 is
    // slot 126 at half alpha, which `MonocolorIconButton` shows when disabled.
    write (8, slots[6].withBrightness (0.2f));
    write (127, slots[126].withMultipliedAlpha (0.5f));

    lookAndFeel.setColour (juce::CaretComponent::caretColourId, juce::Colour (0xff6ee4f3));
    lookAndFeel.setColour (juce::TextEditor::textColourId, juce::Colour (0xffd4e4ee));
    lookAndFeel.setColour (juce::TextEditor::highlightColourId, juce::Colour (0xff6ee4f3));
    // Slot 48 is not in the list above, so this relies on the black from `resetToDefaults`.
    lookAndFeel.setColour (juce::TextEditor::highlightedTextColourId, slots[48]);
    lookAndFeel.setColour (KorColourIds::statusBar, juce::Colour (0xff595e6e));
}

void SondrelColorPalette::applyToLookAndFeel()
{
    applySlotsToLookAndFeel (lookAndFeel, *this);

    // Each slot's own colour leans halfway towards a neighbouring hue.
    constexpr std::array<juce::uint32, 8> leaning { 0xfffa749c, 0xfffaa574, 0xfff6fa74, 0xff9cfa73,
                                                    0xff74faa5, 0xff739cfa, 0xffa574fa, 0xfffa74f6 };
    constexpr std::array<std::pair<juce::uint32, juce::uint32>, 8> backgrounds { {
        { 0xff222025, 0xff141315 },
        { 0xff222124, 0xff131315 },
        { 0xff212124, 0xff131415 },
        { 0xff202224, 0xff121415 },
        { 0xff202225, 0xff121415 },
        { 0xff212127, 0xff131316 },
        { 0xff212026, 0xff131316 },
        { 0xff222026, 0xff141316 },
    } };

    // One index reads `leaning`, `backgrounds` and `modulationBase`, which hold eight entries
    // apiece, so `modulationSlots` must not grow past eight without them.
    for (size_t slot = 0; slot < KorColourIds::modulationSlots.size(); ++slot)
    {
        const auto& ids = KorColourIds::modulationSlots[slot];
        // Takes the midpoint of the two colours. For the first slot, red and green are equal in
        // both and blue lands halfway between 0x81 and 0x9c, near 0x8e.
        const auto mix = juce::Colour (modulationBase[slot]).interpolatedWith (juce::Colour (leaning[slot]), 0.5f);

        for (auto id : { ids.primary, ids.secondary, ids.fillA, ids.fillB, ids.fillC })
            lookAndFeel.setColour (id, mix);
        // The shade and the translucent pair come from the same mix, so a change to the base
        // colour carries through to them; the two background colours are fixed and must be changed
        // by hand.
        lookAndFeel.setColour (ids.shade, mix.darker (0.6f));
        lookAndFeel.setColour (ids.translucentA, mix.withAlpha (0.4f));
        lookAndFeel.setColour (ids.translucentB, mix.withAlpha (0.4f));
        lookAndFeel.setColour (ids.backgroundTop, juce::Colour (backgrounds[slot].first));
        lookAndFeel.setColour (ids.backgroundBottom, juce::Colour (backgrounds[slot].second));
    }
}

void SondrelColorPalette::extraColours()
{
    lookAndFeel.setColour (KorColourIds::filterKnobScale, juce::Colour (0xffb1b4cd));
    lookAndFeel.setColour (KorColourIds::filterKnobScaleAlt, juce::Colour (0xffb1b4cd));
    lookAndFeel.setColour (KorColourIds::filterKnobTrack, juce::Colour (0xff454957));
    lookAndFeel.setColour (KorColourIds::filterKnobTrackAlt, juce::Colour (0xff42454f));
    lookAndFeel.setColour (KorColourIds::filterKnobBody, juce::Colour (0xff2f343f));
    lookAndFeel.setColour (KorColourIds::filterKnobBodyAlt, juce::Colour (0xff343a46));
}

void applySlotsToLookAndFeel (KorLnF& lookAndFeel, const SondrelColorPalette& palette)
{
    // Copies values, not links: a slot written after this call does not reach these identifiers
    // until the function runs again. Slots 90, 96, 102, 108, 114 and 120 must be filled first, or
    // the defaults' violet is copied.
    const auto& slots = palette.getSlots();
    lookAndFeel.setColour (KorColourIds::modPopupOutline, slots[114]);
    lookAndFeel.setColour (KorColourIds::modSliderFrame, slots[114]);
    lookAndFeel.setColour (KorColourIds::modPopupBodyTop, slots[90]);
    lookAndFeel.setColour (KorColourIds::modPopupBodyBottom, slots[96]);
    lookAndFeel.setColour (KorColourIds::modPopupInnerTop, slots[102]);
    lookAndFeel.setColour (KorColourIds::modPopupInnerBottom, slots[108]);
    lookAndFeel.setColour (KorColourIds::modPopupTick, slots[55]);
    lookAndFeel.setColour (KorColourIds::modPopupInnerOutline, slots[120]);
}
