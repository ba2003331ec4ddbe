#pragma once

#include "ui/kit/ColorSlotTable.h"

class KorLnF;

/** The values of the 132 colour slots in one look-and-feel. Writing a slot sets the look-and-feel's
    colour under the slot's identifier and keeps the value in `slots`. */
class ColorPalette
{
public:
    explicit ColorPalette (KorLnF& lookAndFeel) noexcept;
    virtual ~ColorPalette() = default;

    /** The palette's own slot values, over the defaults. */
    virtual void fill() {}
    /** The look-and-feel's other colours that follow from the palette. */
    virtual void applyToLookAndFeel() {}
    virtual void extraColours() {}

    /** The default of every slot: a loud violet for the unassigned ones, so that a slot that a widget
        reads but no palette fills shows at once. */
    void resetToDefaults();

    const ColorSlotTable& getSlots() const noexcept { return slots; }

    /** The violet of a slot that no palette fills. */
    static constexpr juce::uint32 unassigned = 0xff8800ff;

protected:
    void write (int slot, juce::Colour colour);

    KorLnF& lookAndFeel;
    ColorSlotTable slots { nullptr };
};

/** The product's palette. */
class SondrelColorPalette : public ColorPalette
{
public:
    using ColorPalette::ColorPalette;

    void fill() override;
    void applyToLookAndFeel() override;
    void extraColours() override;

    /** The eight modulation-slot colours, which the modulation-slot skin shows too. */
    static constexpr std::array<juce::uint32, 8> modulationBase { 0xfffa7481, 0xfffac074, 0xffdbfa73, 0xff81fa74,
                                                                  0xff74fac0, 0xff7481fa, 0xffc074fa, 0xfffa74db };
};

/** Copies the palette's slots that the modulation widgets share onto their own identifiers. */
void applySlotsToLookAndFeel (KorLnF& lookAndFeel, const SondrelColorPalette& palette);
