#pragma once

#include "ui/kit/ColorPalette.h"

#include <juce_gui_basics/juce_gui_basics.h>

/** The maker's look-and-feel: its colour scheme, text sizes, corner radius, icons, the one typeface in
    which every text is drawn, and its drawing of labels, text-button outlines, popup menus and tooltips. */
class KorLnF : public juce::LookAndFeel_V4
{
public:
    KorLnF();
    ~KorLnF() override;

    virtual void applyColourScheme();
    virtual float getDefaultTextSize() { return 13.0f; }
    virtual float getSecondaryTextSize() { return 10.0f; }
    virtual float getCornerRadius() { return 6.0f; }
    virtual juce::Colour getBackgroundColour() { return juce::Colour (0xff080934); }
    virtual juce::Colour getSecondaryBackgroundColour() { return juce::Colour (0xff44545e); }
    virtual juce::Colour getSecondaryTextColour() { return juce::Colour (0xffb8c7e4); }
    virtual juce::Colour getTextColour() { return juce::Colour (0xffd2e2ff); }
    virtual juce::Colour getAccentColour() { return juce::Colour (0xff00c9ff); }
    virtual juce::Colour getSecondaryAccentColour() { return juce::Colour (0xff114562); }
    virtual juce::Colour getWarningColour() { return juce::Colour (0xffd04b4a); }
    virtual juce::Colour getWarningBackgroundColour() { return juce::Colour (0xff2f1a19); }
    /** A lighter, slightly less saturated shade: saturation x 0.8, then lightness x 1.2 (HSL). */
    virtual juce::Colour deriveColour (juce::Colour colour);

    /** A copy of icon n, or an empty path when there is none. */
    juce::Path getIcon (int index) const;

    juce::Typeface::Ptr getTypefaceForFont (const juce::Font& font) override;
    void drawLabel (juce::Graphics&, juce::Label&) override;
    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour, bool highlighted,
                               bool down) override;
    void drawPopupMenuBackground (juce::Graphics&, int width, int height) override;
    void drawPopupMenuItem (juce::Graphics&, const juce::Rectangle<int>& area, bool isSeparator, bool isActive,
                            bool isHighlighted, bool isTicked, bool hasSubMenu, const juce::String& text,
                            const juce::String& shortcutKeyText, const juce::Drawable* icon,
                            const juce::Colour* textColour) override;
    juce::Font getPopupMenuFont() override;
    juce::Rectangle<int> getTooltipBounds (const juce::String& text, juce::Point<int> screenPosition,
                                           juce::Rectangle<int> parentArea) override;
    void drawTooltip (juce::Graphics&, const juce::String& text, int width, int height) override;

    /** The kit's look-and-feel of a component: the one found up its parent chain, else the default. */
    static KorLnF* of (juce::Component& component);

protected:
    juce::Array<juce::Path> icons;
    ColorPalette basePalette { *this };

private:
    void setModulationSlotDefaults();
    void loadIcons();

    juce::Typeface::Ptr typeface;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KorLnF)
};

/** The product's look-and-feel: a smaller corner radius, its own accent and the product palette. One
    instance serves every editor in the process. */
class MyLnF : public KorLnF
{
public:
    MyLnF();

    float getCornerRadius() override { return 5.0f; }
    juce::Colour getAccentColour() override { return juce::Colour (0xff61edfc); }

private:
    SondrelColorPalette productPalette { *this };
};
