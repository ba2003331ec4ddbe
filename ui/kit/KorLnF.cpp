/*
 * Builds the colour table, icons and typeface that the kit's components draw with, and paints
 * labels, button outlines, popup menus and tooltips. The base constructor writes colours in
 * layers, where a later one replaces an earlier one under the same id: the scheme, the modulation
 * slot defaults, then the base palette. MyLnF's constructor then adds its product palette and one
 * panel colour on top. Labels, menus and tooltips look their colours up by id while painting, so
 * they show whichever layer wrote last.
 */
#include "ui/kit/KorLnF.h"

#include "ui/kit/Artwork.h"
#include "ui/kit/KorColourIds.h"

namespace
{
/** The defaults of the modulation slots before a palette replaces them: main, second, dark, and the
    two background colours. Slots 4 to 8 share the last row. */
struct ModulationDefault
{
    // Opaque 0xAARRGGBB values; the see-through variants are made from main and second when the
    // slots are filled.
    juce::uint32 main, second, dark, backgroundTop, backgroundBottom;
};

constexpr std::array<ModulationDefault, 4> modulationDefaults { {
    { 0xfff3f573, 0xffffa961, 0xff9f693c, 0xff3e465c, 0xff2a2c39 },
    { 0xffe6a0ff, 0xff8e65f6, 0xff583f99, 0xff333659, 0xff1f2037 },
    { 0xff5ffedc, 0xff5eec93, 0xff3a935b, 0xff313f5b, 0xff232c3a },
    { 0xfffd656a, 0xffe25d87, 0xff8d3a54, 0xff2f304d, 0xff211f31 },
} };
} // namespace

KorLnF::KorLnF()
{
    // Runs while this is still a KorLnF: a derived class's colours do not enter the scheme.
    applyColourScheme();
    loadIcons();
}

KorLnF::~KorLnF() = default;

// A later call on a MyLnF would reach its own accent getter and put panelBackground back to
// getBackgroundColour(), undoing the last step of its constructor.
void KorLnF::applyColourScheme()
{
    const auto background = getBackgroundColour();
    const auto text = getTextColour();
    const auto accent = getAccentColour();
    const auto warning = getWarningColour();
    const auto warningBackground = getWarningBackgroundColour();
    // A default juce::Colour has zero alpha, so a fill or outline drawn in it leaves no mark.
    const auto transparent = juce::Colour();

    const std::initializer_list<std::pair<int, juce::Colour>> scheme {
        { juce::TextEditor::backgroundColourId, transparent },
        { juce::TextEditor::outlineColourId, transparent },
        { juce::TextEditor::focusedOutlineColourId, transparent },
        { juce::TextEditor::shadowColourId, transparent },
        { juce::TextEditor::textColourId, accent },
        { juce::TextEditor::highlightColourId, accent },
        { juce::CaretComponent::caretColourId, accent },
        { juce::TextEditor::highlightedTextColourId, background },
        { juce::Label::textColourId, text },
        { juce::Label::textWhenEditingColourId, text },
        { juce::TooltipWindow::backgroundColourId, background },
        { juce::TooltipWindow::textColourId, text },
        { juce::TooltipWindow::outlineColourId, text },
        { juce::PopupMenu::backgroundColourId, transparent },
        { juce::PopupMenu::textColourId, text },
        { juce::PopupMenu::headerTextColourId, text },
        { juce::PopupMenu::highlightedBackgroundColourId, text },
        { juce::PopupMenu::highlightedTextColourId, background },
        { juce::TextButton::buttonColourId, background },
        { juce::TextButton::textColourOnId, background },
        { juce::TextButton::buttonOnColourId, text },
        { juce::TextButton::textColourOffId, text },
        { juce::HyperlinkButton::textColourId, text },
        { juce::AlertWindow::backgroundColourId, text },
        { KorColourIds::panelBackground, background },
        { KorColourIds::meterClipOff, warningBackground },
        { KorColourIds::meterClipOn, warning },
        { KorColourIds::textSliderText, accent },
        { KorColourIds::midiLearnFirst, accent },
        { KorColourIds::midiLearnFirst + 1, text },
        { KorColourIds::midiLearnFirst + 2, warning },
        { KorColourIds::midiLearnFirst + 3, juce::Colour (0xff203038) },
        { KorColourIds::midiLearnFirst + 4, juce::Colour (0xff333b40) },
        { KorColourIds::midiLearnFirst + 5, juce::Colour (0xff2d2324) },
        { KorColourIds::modPopupOutline, juce::Colour (0xff161b21) },
        { KorColourIds::modSliderFrame, juce::Colour (0xff171c25) },
        { KorColourIds::modPopupBodyBottom, juce::Colour (0xff171c25) },
        { KorColourIds::modPopupBodyTop, juce::Colour (0xff3e475b) },
        { KorColourIds::modPopupInnerTop, juce::Colour (0xff414d81) },
        { KorColourIds::modPopupInnerBottom, juce::Colour (0xff1d2034) },
        { KorColourIds::modPopupTick, juce::Colour (0xff4f546f) },
        { KorColourIds::modPopupInnerOutline, juce::Colour (0xff161b21) },
        { KorColourIds::statusBar, juce::Colour (0xff44545e) },
    };

    for (const auto& [id, colour] : scheme)
        setColour (id, colour);

    // Goes before the palette, so that a palette colour under the same id wins.
    setModulationSlotDefaults();

    basePalette.resetToDefaults();
    basePalette.fill();
    basePalette.applyToLookAndFeel();
    basePalette.extraColours();
}

void KorLnF::setModulationSlotDefaults()
{
    for (size_t slot = 0; slot < KorColourIds::modulationSlots.size(); ++slot)
    {
        const auto& ids = KorColourIds::modulationSlots[slot];
        // The clamp keeps the row index in range, as there are eight slots but four rows: index 2
        // takes row 2, while index 6 gives min (6, 3) and takes row 3.
        const auto& values = modulationDefaults[std::min (slot, modulationDefaults.size() - 1)];
        const juce::Colour main (values.main), second (values.second);

        for (auto id : { ids.primary, ids.fillA })
            setColour (id, main);
        for (auto id : { ids.secondary, ids.fillB, ids.fillC })
            setColour (id, second);
        setColour (ids.shade, juce::Colour (values.dark));
        // 0x66 is 102 of 255, or 40% opaque. The cast selects the 8-bit overload of withAlpha; a
        // plain int would be ambiguous between that one and the float one.
        setColour (ids.translucentA, main.withAlpha ((juce::uint8) 0x66));
        setColour (ids.translucentB, second.withAlpha ((juce::uint8) 0x66));
        setColour (ids.backgroundTop, juce::Colour (values.backgroundTop));
        setColour (ids.backgroundBottom, juce::Colour (values.backgroundBottom));
    }
}

void KorLnF::loadIcons()
{
    for (int index = 0; index < Artwork::numIcons; ++index)
    {
        juce::Path icon;
        // An icon without data is still added, as an empty path, so that positions in the array
        // stay equal to the Artwork indices that getIcon takes.
        if (const auto data = Artwork::icon (index); ! data.isEmpty())
            icon.loadPathFromData (data.bytes, data.size);
        icons.add (icon);
    }
}

juce::Path KorLnF::getIcon (int index) const
{
    // A negative index fails the check as well as one past the end.
    return juce::isPositiveAndBelow (index, icons.size()) ? icons.getReference (index) : juce::Path();
}

// Both steps are capped at 1: saturation 0.5 and lightness 0.9 become 0.4 and 1.08, which is held
// at 1.0 and gives white. Black stays black, since its lightness is 0.
juce::Colour KorLnF::deriveColour (juce::Colour colour)
{
    const auto desaturated = colour.withSaturationHSL (std::min (1.0f, colour.getSaturationHSL() * 0.8f));
    return desaturated.withLightness (std::min (1.0f, desaturated.getLightness() * 1.2f));
}

// Null when the look-and-feel in force is not a KorLnF, so callers have to check the result.
KorLnF* KorLnF::of (juce::Component& component)
{
    return dynamic_cast<KorLnF*> (&component.getLookAndFeel());
}

//==============================================================================
juce::Typeface::Ptr KorLnF::getTypefaceForFont (const juce::Font& font)
{
    // Built on the first request and then kept. The name and style of the requested font play no
    // part, so a bold font gets the same typeface as a plain one.
    if (typeface == nullptr)
    {
        const auto data = Artwork::typeface();
        // Without embedded data the member stays null, so each later call comes through here again
        // and uses JUCE's own choice.
        if (data.isEmpty())
            return LookAndFeel_V4::getTypefaceForFont (font);

        typeface = juce::Typeface::createSystemTypefaceFor (data.bytes, data.size);
    }

    return typeface;
}

void KorLnF::drawLabel (juce::Graphics& g, juce::Label& label)
{
    // While the label is edited its text editor shows the text; drawing here too would put the old
    // text behind it.
    if (label.isBeingEdited())
        return;

    const auto font = getLabelFont (label);
    g.setColour (label.findColour (juce::Label::textColourId));
    g.setFont (font);

    const auto area = label.getBorderSize().subtractedFrom (label.getLocalBounds());
    // Allows as many lines as fit the height, but at least one: 40 pixels at font height 13 give 3
    // lines, and 10 pixels give 0, raised to 1.
    g.drawFittedText (label.getText(), area, label.getJustificationType(),
                      std::max (1, (int) ((float) area.getHeight() / font.getHeight())),
                      label.getMinimumHorizontalScale());
}

void KorLnF::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&, bool highlighted, bool)
{
    // Brightness 0 turns any hue black, so the outline is black until the pointer is over the
    // button. The default text colour already has full brightness, so the highlighted outline is
    // that colour unchanged.
    g.setColour (getTextColour().withBrightness (highlighted ? 1.0f : 0.0f));
    // The 1.5 pixel inset on both sides takes 3 from each dimension; the lower bound stops a
    // button under 3 pixels from giving a negative size.
    g.drawRoundedRectangle (1.5f, 1.5f, std::max (0.0f, (float) button.getWidth() - 3.0f),
                            std::max (0.0f, (float) button.getHeight() - 3.0f), 3.0f, 1.0f);
}

void KorLnF::drawPopupMenuBackground (juce::Graphics& g, int width, int height)
{
    // The scheme makes the menu's own background id transparent, so the body is filled with the
    // highlighted-text colour, which the scheme sets to the background colour.
    g.setColour (findColour (juce::PopupMenu::highlightedTextColourId));
    g.fillRoundedRectangle (0.0f, 0.0f, (float) width, (float) height, 2.0f);
    g.setColour (findColour (juce::PopupMenu::textColourId).withBrightness (0.4f));
    // The half-pixel inset centres the one-pixel line on whole pixels, so its straight edges stay
    // sharp.
    g.drawRoundedRectangle (0.5f, 0.5f, (float) width - 1.0f, (float) height - 1.0f, 2.0f, 1.0f);
}

juce::Font KorLnF::getPopupMenuFont()
{
    return juce::Font (13.0f);
}

void KorLnF::drawPopupMenuItem (juce::Graphics& g, const juce::Rectangle<int>& area, bool isSeparator, bool isActive,
                                bool isHighlighted, bool isTicked, bool hasSubMenu, const juce::String& text,
                                const juce::String& shortcutKeyText, const juce::Drawable* icon,
                                const juce::Colour* textColourToUse)
{
    if (isSeparator)
    {
        const auto half = area.getHeight() / 2;
        g.setColour (findColour (juce::PopupMenu::textColourId).withBrightness (0.4f));
        // One pixel high, or nothing when the row has no height.
        g.fillRect (area.getX(), area.getY() + half, area.getWidth(), std::min (1, area.getHeight() - half));
        return;
    }

    const auto textColour = textColourToUse != nullptr ? *textColourToUse : findColour (juce::PopupMenu::textColourId);
    auto r = area.reduced (1);

    // A highlighted row ignores the caller's text colour. The colour chosen here also serves the
    // tick, the submenu arrow and the shortcut.
    if (isHighlighted)
    {
        g.setColour (findColour (juce::PopupMenu::highlightedBackgroundColourId));
        g.fillRect (r);
        g.setColour (findColour (juce::PopupMenu::highlightedTextColourId));
    }
    else
    {
        g.setColour (textColour);
    }

    // Has to follow the colour choice, because setColour would bring back full opacity. The
    // highlight box is already painted and is not dimmed.
    if (! isActive)
        g.setOpacity (0.3f);

    auto font = getPopupMenuFont();
    // Rows under 16.9 pixels shrink the 13-point font: a 13-pixel row gives 13 / 1.3 = 10.
    const auto maxFontHeight = (float) area.getHeight() / 1.3f;
    if (font.getHeight() > maxFontHeight)
        font.setHeight (maxFontHeight);
    g.setFont (font);

    // The square is cut off whether or not there is an icon or tick, so the texts of rows of equal
    // height line up. A 100 x 20 row leaves 98 x 18 after the inset, hence an 18-pixel column with
    // a 12-pixel icon area.
    const auto iconArea = r.removeFromLeft (std::min (r.getWidth(), r.getHeight())).reduced (3).toFloat();

    if (icon != nullptr)
        icon->drawWithin (g, iconArea, juce::RectanglePlacement::centred | juce::RectanglePlacement::onlyReduceInSize,
                          1.0f);
    else if (isTicked)
        g.fillEllipse (juce::Rectangle<float> (4.0f, 4.0f).withCentre (iconArea.getCentre()));

    if (hasSubMenu)
    {
        // Sized from the full menu font, so the arrow does not shrink with the text in a low row.
        const auto a = 0.6f * getPopupMenuFont().getAscent();
        // Cutting the strip from r also keeps the text and shortcut clear of the arrow.
        const auto x = (float) r.removeFromRight ((int) a).getX();
        const auto y = (float) (r.getY() + r.getHeight() / 2);

        juce::Path arrow;
        arrow.addTriangle (x, y - a * 0.5f, x, y + a * 0.5f, x + 0.6f * a, y);
        g.fillPath (arrow);
    }

    const auto textArea = r.translated (-1, 0);
    // A minimum scale of 0 makes JUCE use its default limit for squeezing text horizontally.
    g.drawFittedText (text, textArea, juce::Justification::centredLeft, 1, 0.0f);

    if (shortcutKeyText.isNotEmpty())
    {
        // Works on a copy at three quarters of the height: 13 becomes 9.75. The shortcut shares
        // the item text's area and is set against its right edge.
        auto shortcutFont = font;
        shortcutFont.setHeight (font.getHeight() * 0.75f);
        shortcutFont.setHorizontalScale (0.95f);
        g.setFont (shortcutFont);
        g.drawText (shortcutKeyText, textArea, juce::Justification::centredRight, true);
    }
}

juce::Rectangle<int> KorLnF::getTooltipBounds (const juce::String& text, juce::Point<int> position,
                                               juce::Rectangle<int> parentArea)
{
    // Rounds the text width up and adds 8 pixels of room on each side.
    const auto w = (int) std::ceil (juce::Font (14.0f).getStringWidthFloat (text)) + 16;
    const auto h = 20;
    // Opens towards the middle of the parent. With a parent 1000 wide and w = 100, a pointer at
    // 900 puts the box at 788 to 888, 12 pixels to its left; a pointer at 200 puts it at 224.
    const auto x = position.x > parentArea.getCentreX() ? position.x - w - 12 : position.x + 24;
    // In the lower half the 20-pixel box ends 6 pixels above the pointer; otherwise it starts 6
    // pixels below.
    const auto y = position.y > parentArea.getCentreY() ? position.y - 26 : position.y + 6;

    // Moves the box inside the parent, and shrinks it if it is larger than the parent.
    return juce::Rectangle<int> (x, y, w, h).constrainedWithin (parentArea);
}

void KorLnF::drawTooltip (juce::Graphics& g, const juce::String& text, int width, int height)
{
    g.setColour (findColour (juce::TooltipWindow::backgroundColourId));
    g.fillRoundedRectangle (0.5f, 0.5f, (float) width - 1.0f, (float) height - 1.0f, 2.0f);
    g.setColour (findColour (juce::TooltipWindow::textColourId));
    // Held to one line, matching the fixed height that getTooltipBounds gives.
    g.drawFittedText (text, 0, 0, width, height, juce::Justification::centred, 1, 0.0f);
}

//==============================================================================
MyLnF::MyLnF()
{
    // The base constructor has finished by now, so this palette is applied over the base scheme
    // and palette.
    productPalette.resetToDefaults();
    productPalette.fill();
    productPalette.applyToLookAndFeel();
    productPalette.extraColours();

    // Stays last, so that no earlier layer decides the panel colour.
    setColour (KorColourIds::panelBackground, juce::Colour (0xff151522));
}
