/*
 * Checks the look-and-feel, the colour slots, the skin lookup and the small drawing widgets
 * against fixed colours, positions and pixels. Every test owns a KitParams, whose constructor
 * makes MyLnF the default, so components built in a test body resolve their colours and fonts
 * through it. Drawing is checked without a window: a component is given a size, render() takes a
 * snapshot, and the test reads single pixels or asks isBlank(). The look-and-feel is held through
 * a shared pointer, so a test that alters one of its colours has to put it back. The skin tests
 * build small component trees and watch what arrives as parents change.
 */
#include "tests/ui/kit/KitFixture.h"
#include "ui/kit/Artwork.h"
#include "ui/kit/Images.h"
#include "ui/kit/KorColourIds.h"
#include "ui/kit/KorSkinElement.h"
#include "ui/kit/Labels.h"
#include "ui/kit/ModSlotSkin.h"

namespace
{
struct LookTest : testing::Test
{
    // Must stay above the reference below, which is initialised from it.
    KitParams kit; // installs the product look-and-feel as the default
    MyLnF& lookAndFeel = kit.lookAndFeel.get();
};

// Hands out the component's own table by reference, so a refresh made through it acts on the
// component and not on a copy.
struct SlotReader : BaseColoredComponent
{
    ColorSlotTable& slots() { return colourSlots; }
};

// The base depends on the template parameter, so the inherited member has to be reached through
// `this`.
template <typename Label>
struct ExposedLabel : Label
{
    using Label::Label;
    float height() const { return this->fontHeight; }
};

// At scale 1 without clipping, a pixel of the snapshot has the same coordinates as in the
// component. Set a size first: an empty area gives an empty image, which isBlank() accepts.
juce::Image render (juce::Component& component)
{
    return component.createComponentSnapshot (component.getLocalBounds(), false, 1.0f);
}

// Blank means that no pixel has any alpha; black at full opacity is not blank. An image without
// pixels counts as blank too.
bool isBlank (const juce::Image& image)
{
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            if (image.getPixelAt (x, y).getAlpha() != 0)
                return false;
    return true;
}
} // namespace

TEST_F (LookTest, ColourSlotsCarryTheirFixedIdentifiers)
{
    // The pairs sit at the edges of groups, where the low digits start again at 1: slot 5 is
    // 0x9901006 and slot 6 is 0x9902001. The group number counts in hexadecimal, so slot 89 in
    // group 0f is followed by slot 90 in group 10. The first entry spells out std::pair so that
    // the type of the list can be deduced.
    for (const auto& [slot, id] : { std::pair { 0, 0x9901001 },
                                    { 5, 0x9901006 },
                                    { 6, 0x9902001 },
                                    { 7, 0x9902002 },
                                    { 55, 0x990a002 },
                                    { 60, 0x990b001 },
                                    { 89, 0x990f006 },
                                    { 90, 0x9910001 },
                                    { 131, 0x9916006 } })
    {
        EXPECT_EQ (ColorSlotTable::colourIdOf (slot), id) << slot;
        // The identifier depends on the slot alone, so a table without an owner gives the same
        // answer.
        EXPECT_EQ (ColorSlotTable (nullptr).colourId (slot), id) << slot;
    }
}

TEST_F (LookTest, ARefreshTakesTheComponentsOwnColourOrTheLookAndFeelsAndKeepsIt)
{
    SlotReader own, plain;
    // Set before the refresh, because the first refresh decides which colour the slot keeps.
    own.setColour (0x9901001, juce::Colours::orange);
    EXPECT_EQ (own.slots()[0], juce::Colour()) << "transparent before the first refresh";

    own.slots().refreshAll();
    plain.slots().refreshAll();
    EXPECT_EQ (own.slots()[0], juce::Colours::orange);
    EXPECT_EQ (plain.slots()[0], juce::Colour (0xff6ee4f3));

    // isColourSpecified() looks only at colours set on the component itself. Nothing was set on
    // `plain` here, so the refresh must have stored the resolved colour in the component as well
    // as in the slot. ASSERT ends the loop at the first bad slot.
    for (int slot = 0; slot < ColorSlotTable::numSlots; ++slot)
    {
        ASSERT_TRUE (plain.isColourSpecified (ColorSlotTable::colourIdOf (slot))) << slot;
        ASSERT_EQ (plain.findColour (ColorSlotTable::colourIdOf (slot)), plain.slots()[slot]) << slot;
    }

    // The slot is already resolved, so a later change in the look-and-feel must not reach it, even
    // through another refresh.
    lookAndFeel.setColour (0x9901001, juce::Colours::red);
    plain.slots().refreshAll();
    EXPECT_EQ (plain.slots()[0], juce::Colour (0xff6ee4f3)) << "a refreshed slot keeps its colour";
    // Undoes the change for whoever else holds the shared look-and-feel.
    lookAndFeel.setColour (0x9901001, juce::Colour (0xff6ee4f3));
}

TEST_F (LookTest, ProductLookAndFeelColours)
{
    struct Case
    {
        int id;
        juce::uint32 argb;
    };

    const Case cases[] {
        { KorColourIds::midiLearnFirst, 0xff00c9ff }, // the scheme is applied while the object is a KorLnF
        { KorColourIds::textSliderText, 0xff00c9ff },
        { KorColourIds::panelBackground, 0xff151522 },
        { KorColourIds::modPopupOutline, 0xff070709 },
        { KorColourIds::modPopupInnerOutline, 0x41101012 },
        { KorColourIds::statusBar, 0xff595e6e },
        { juce::CaretComponent::caretColourId, 0xff6ee4f3 },
        { ColorSlotTable::colourIdOf (0), 0xff6ee4f3 },
        { ColorSlotTable::colourIdOf (4), ColorPalette::unassigned },
        { ColorSlotTable::colourIdOf (8), 0xff263233 },
        { ColorSlotTable::colourIdOf (42), 0xffffffff },
        { ColorSlotTable::colourIdOf (127), 0x80d4e4ee },
        { KorColourIds::modulationSlots[0].primary, 0xfffa748e },
        { KorColourIds::modulationSlots[0].shade, 0xff9c4858 },
        { KorColourIds::modulationSlots[7].primary, 0xfffa74e8 },
        { KorColourIds::filterKnobBody, 0xff2f343f },
    };

    // The identifier is printed in hexadecimal, as it is written in the colour tables.
    for (const auto& c : cases)
        EXPECT_EQ (lookAndFeel.findColour (c.id), juce::Colour (c.argb)) << std::hex << c.id;

    EXPECT_EQ (lookAndFeel.getAccentColour(), juce::Colour (0xff61edfc));
    EXPECT_EQ (lookAndFeel.getCornerRadius(), 5.0f);

    // The base class on its own has other defaults under the same identifiers: modulation slot 0
    // is 0xfff3f573 here and 0xfffa748e in MyLnF, and the corner radius is 6 instead of 5.
    KorLnF maker;
    EXPECT_EQ (maker.findColour (KorColourIds::modulationSlots[0].primary), juce::Colour (0xfff3f573));
    EXPECT_EQ (maker.findColour (KorColourIds::modulationSlots[6].translucentB), juce::Colour (0x66e25d87));
    EXPECT_EQ (maker.findColour (ColorSlotTable::colourIdOf (0)), juce::Colour (ColorPalette::unassigned));
    EXPECT_EQ (maker.getCornerRadius(), 6.0f);
}

TEST_F (LookTest, TooltipsSitBesideThePointerAwayFromTheNearestEdges)
{
    const juce::Rectangle<int> parent { 0, 0, 1000, 600 };
    const auto text = juce::String ("Resonance");
    // The expected width is the text at 14 points, rounded up, plus 16 pixels of padding.
    const auto w = (int) std::ceil (juce::Font (14.0f).getStringWidthFloat (text)) + 16;

    // The pointer is in the right and lower half of the parent, so the tip goes to the left and
    // above: its right edge is 12 pixels before x = 700, and its top is 400 - 6 - 20 = 374.
    EXPECT_EQ (lookAndFeel.getTooltipBounds (text, { 700, 400 }, parent),
               juce::Rectangle<int> (700 - w - 12, 374, w, 20));
    // In the left and upper half the tip goes right and below, offset by 24 and 6 pixels: 100 + 24
    // = 124 and 100 + 6 = 106.
    EXPECT_EQ (lookAndFeel.getTooltipBounds (text, { 100, 100 }, parent), juce::Rectangle<int> (124, 106, w, 20));
    EXPECT_EQ (lookAndFeel.getTooltipBounds (text, { 995, 599 }, { 0, 0, 1000, 600 }).getY(), 573);
    // The usual offset would start the tip at 2 + 24 = 26, and with at least 16 pixels of padding
    // it would pass the parent's right edge at 40.
    EXPECT_EQ (lookAndFeel.getTooltipBounds (text, { 2, 2 }, { 0, 0, 40, 600 }).getX(), 0) << "moved inside";
}

TEST_F (LookTest, PopupMenuSeparatorIsOnePixelAndATickIsADot)
{
    // The image starts out transparent, so any alpha found later was drawn by the menu item. The
    // inner block ends the Graphics object before the pixels are read.
    juce::Image separator (juce::Image::ARGB, 60, 9, true);
    {
        juce::Graphics g (separator);
        lookAndFeel.drawPopupMenuItem (g, { 0, 0, 60, 9 }, true, true, false, false, false, {}, {}, nullptr, nullptr);
    }
    int litRows = 0;
    // Counts the lit rows in one column near the middle. A line smeared over two rows by a
    // fractional position would count as 2 and fail.
    for (int y = 0; y < 9; ++y)
        litRows += separator.getPixelAt (30, y).getAlpha() > 0 ? 1 : 0;
    EXPECT_EQ (litRows, 1);

    juce::Image ticked (juce::Image::ARGB, 80, 20, true);
    {
        juce::Graphics g (ticked);
        lookAndFeel.drawPopupMenuItem (g, { 0, 0, 80, 20 }, false, true, false, true, false, {}, {}, nullptr, nullptr);
    }
    EXPECT_GT (ticked.getPixelAt (10, 10).getAlpha(), 200) << "the dot in the middle of the icon square";
    // Six pixels above the centre is already empty, which tells a small dot from a filled square.
    EXPECT_EQ (ticked.getPixelAt (10, 4).getAlpha(), 0);
}

TEST_F (LookTest, EveryFontIsDrawnInTheEmbeddedTypeface)
{
    if (Artwork::typeface().isEmpty())
        GTEST_SKIP() << "the typeface is not among the resources yet";

    // The reference is itself asked from the look-and-feel; the two fonts below differ from it in
    // name, style or height and must still end in the same typeface.
    const auto expected = lookAndFeel.getTypefaceForFont (juce::Font (13.0f))->getName();
    for (const auto& font : { juce::Font ("Courier", 20.0f, juce::Font::bold), juce::Font (7.0f, juce::Font::italic) })
        EXPECT_EQ (lookAndFeel.getTypefaceForFont (font)->getName(), expected);
}

TEST_F (LookTest, IconsAreReadByIndexAndAnUnknownIndexIsEmpty)
{
    // -1 and numIcons are the nearest invalid indices on either side of the valid range.
    EXPECT_TRUE (lookAndFeel.getIcon (-1).isEmpty());
    EXPECT_TRUE (lookAndFeel.getIcon (Artwork::numIcons).isEmpty());
    // Compares emptiness with Artwork instead of demanding a picture, so the check holds whether
    // or not an icon's data is present.
    for (const auto index : { 0, 5, 6, 8, 9 })
        EXPECT_EQ (lookAndFeel.getIcon (index).isEmpty(), Artwork::icon (index).isEmpty()) << index;
}

//==============================================================================
namespace
{
struct Provider : juce::Component, KorSkinElement<ModSlotSkin>
{
    // The cast selects the constructor that takes the owning component; a plain `*this` would also
    // match the copy constructor. The component is the first base, so it is already constructed
    // here.
    Provider() : KorSkinElement<ModSlotSkin> (static_cast<juce::Component&> (*this)) {}
};

// Counts the notifications, so that a test can tell one arrival from a repeated one.
struct Reader : juce::Component, KorSkinElement<ModSlotSkin>
{
    Reader() : KorSkinElement<ModSlotSkin> (static_cast<juce::Component&> (*this)) {}
    void skinAvailable() override { ++arrivals; }
    int arrivals = 0;
};

// Needs no content: only its type matters, as the lookup tells providers apart by type.
struct OtherSkin
{
};

struct OtherProvider : juce::Component, KorSkinElement<OtherSkin>
{
    OtherProvider() : KorSkinElement<OtherSkin> (static_cast<juce::Component&> (*this)) {}
};
} // namespace

TEST_F (LookTest, SkinIsFoundUpTheTreeOnceAndNeverFromTheOwnerItself)
{
    MyModSlotSkin skin;
    Provider top;
    top.setSkin (&skin);
    juce::Component middle, elsewhere;
    Reader reader;

    middle.addChildComponent (reader);
    EXPECT_EQ (reader.getSkin(), nullptr) << "no provider yet";

    // The reader's own parent does not change here. It is the grandparent that brings the skin, so
    // the element has to react to changes higher up the tree.
    top.addChildComponent (middle);
    EXPECT_EQ (reader.getSkin(), &skin);
    EXPECT_EQ (reader.arrivals, 1);

    // Adding the reader to a new parent takes it out of `middle`, so no provider is above it any
    // more, yet the skin it found stays.
    elsewhere.addChildComponent (reader);
    EXPECT_EQ (reader.getSkin(), &skin);
    EXPECT_EQ (reader.arrivals, 1) << "moving afterwards changes nothing";

    // An element searching on behalf of `top` looks above it, never at `top` itself.
    KorSkinElement<ModSlotSkin> onBehalfOfTop (static_cast<juce::Component&> (top));
    juce::Component root;
    root.addChildComponent (top);
    EXPECT_EQ (onBehalfOfTop.getSkin(), nullptr);
    root.removeChildComponent (&top);

    OtherSkin other;
    OtherProvider otherTop;
    otherTop.setSkin (&other);
    Reader underOther;
    otherTop.addChildComponent (underOther);
    EXPECT_EQ (underOther.getSkin(), nullptr) << "a skin of another type is never taken";
}

TEST_F (LookTest, ModulationSkinAndColourRecord)
{
    MyModSlotSkin skin;
    EXPECT_EQ (skin.getCount(), 8);
    EXPECT_EQ (skin.slotColour (0), juce::Colour (0xfffa7481));
    EXPECT_EQ (skin.secondColour (7), juce::Colour (0xfffa74db));
    // With 8 slots the valid indices are 0 to 7; one past either end gives plain magenta instead
    // of a read outside the table.
    EXPECT_EQ (skin.slotColour (8), juce::Colour (0xffff00ff));
    EXPECT_EQ (skin.slotColour (-1), juce::Colour (0xffff00ff));
    EXPECT_EQ (skin.named ("on"), juce::Colour (0xff61edfc));

    ModulationSlotColours colours;
    // The record takes its colours from the look-and-feel, not from the skin above, and the two
    // differ: slot 0 is 0xfffa748e in one and 0xfffa7481 in the other.
    fillModulationSlotColours (colours, lookAndFeel);

    EXPECT_EQ (colours.background, juce::Colour (0xff151522));
    EXPECT_EQ (colours.popupOutline, juce::Colour (0xff070709));
    EXPECT_EQ (colours.sliderFrame, juce::Colour (0xff070709));
    EXPECT_EQ (colours.popupInnerOutline, juce::Colour (0x41101012));
    EXPECT_EQ (colours.popupTick, juce::Colour (0xff3f424d));
    EXPECT_EQ (colours.popupInnerColours[0], juce::Colour (0xff2e3038));
    EXPECT_EQ (colours.popupBodyColours[2], juce::Colour (0xff0c0c0f));
    EXPECT_EQ (colours.slots[0].gradientTop[0], juce::Colour (0xfffa748e));
    // The remaining slot colours derive from the same primary colour. An alpha of 0.4, for
    // instance, turns 0xfffa748e into 0x66fa748e.
    EXPECT_EQ (colours.slots[0].gradientTop[1], lookAndFeel.deriveColour (juce::Colour (0xfffa748e)));
    EXPECT_EQ (colours.slots[0].labelColour, juce::Colour (0xfffa748e).darker (0.6f));
    EXPECT_EQ (colours.slots[0].meterColours[1], juce::Colour (0xfffa748e).withAlpha (0.4f));
    EXPECT_EQ (colours.slots[4].trackColours[0], juce::Colour (0xff202225));
    EXPECT_EQ (colours.slots[4].trackColours[1], juce::Colour (0xff121415));
    EXPECT_EQ (colours.zeroLineAlpha, 0.2f);
    EXPECT_FALSE (colours.verticalGradients);

    // `maker` has 0xfff3f573 as its first primary colour, so a second fill that took effect would
    // show at once.
    KorLnF maker;
    fillModulationSlotColours (colours, maker);
    EXPECT_EQ (colours.slots[0].gradientTop[0], juce::Colour (0xfffa748e)) << "filled once only";
}

TEST_F (LookTest, DerivedColourIsLessSaturatedAndLighter)
{
    const auto base = juce::Colour::fromHSL (0.3f, 0.9f, 0.5f, 1.0f);
    const auto derived = lookAndFeel.deriveColour (base);
    // Saturation falls from 0.9 to 0.72, four fifths of it, and lightness rises from 0.5 to 0.6.
    // The tolerance covers the rounding to 8-bit channels. White is the upper limit and must stay
    // there.
    EXPECT_NEAR (derived.getSaturationHSL(), 0.72f, 0.01f);
    EXPECT_NEAR (derived.getLightness(), 0.6f, 0.01f);
    EXPECT_NEAR (lookAndFeel.deriveColour (juce::Colours::white).getLightness(), 1.0f, 1.0e-3);
}

//==============================================================================
TEST_F (LookTest, LabelHeightsFollowTheLookAndFeel)
{
    ExposedLabel<DefaultSizeLabel> normal ("Cutoff");
    ExposedLabel<SecondarySizeLabel> small ("Semi");
    normal.setSize (60, 20);
    small.setSize (60, 20);
    EXPECT_EQ (normal.height(), 13.0f);
    EXPECT_EQ (small.height(), 10.0f);

    BasicLabel label ("A label far too long for its box", 13.0f, juce::Justification::centred);
    label.setSize (40, 20);
    EXPECT_FALSE (isBlank (render (label)));
    label.setTextColour (juce::Colours::transparentBlack);
    EXPECT_TRUE (isBlank (render (label))) << "the owner's text colour replaces the slot";
    // Both start as true, so the test passes only if the label reports false for each.
    bool clicks = true, childClicks = true;
    label.getInterceptsMouseClicks (clicks, childClicks);
    EXPECT_FALSE (clicks || childClicks);
}

TEST_F (LookTest, ImagesAndShadow)
{
    ImageBinary nothing (juce::Image(), true, 0.5f);
    nothing.setSize (20, 20);
    EXPECT_TRUE (isBlank (render (nothing)));

    juce::Image picture (juce::Image::ARGB, 40, 40, true);
    picture.clear (picture.getBounds(), juce::Colours::white);
    // At a scale of 0.5 the 40 pixel picture covers 20 by 20 pixels of the component: (10, 10) is
    // inside it and (30, 30) outside.
    ImageBinary half (picture, false, 0.5f);
    half.setSize (40, 40);
    const auto drawn = render (half);
    EXPECT_EQ (drawn.getPixelAt (10, 10).getAlpha(), 255);
    EXPECT_EQ (drawn.getPixelAt (30, 30).getAlpha(), 0) << "stored at twice the size, drawn at half";

    ImageSwitcher switcher;
    switcher.addImage (picture);
    switcher.setSize (40, 40);
    // The list holds a single image, so 0 is its only valid index.
    switcher.index = 3;
    EXPECT_TRUE (isBlank (render (switcher))) << "an index outside the list draws nothing";

    ShadowEffect shadow (0.2f, 5.0f);
    shadow.setSize (10, 10);
    const auto shade = render (shadow);
    // In the middle the full opacity remains, 0.2 * 255 = 51, while the corner has almost faded
    // out.
    EXPECT_NEAR (shade.getPixelAt (5, 5).getAlpha(), 51, 1);
    EXPECT_LT (shade.getPixelAt (0, 0).getAlpha(), 10);

    juce::Component target;
    target.setBounds (100, 50, 200, 80);
    shadow.followComponent (target);
    // The shadow keeps the target's size and moves by 4 pixels each way, from (100, 50) to (104,
    // 54).
    EXPECT_EQ (shadow.getBounds(), juce::Rectangle<int> (104, 54, 200, 80));
}
