/*
 * Fixes the integer keys under which the look-and-feel stores the program's own colours. KorLnF
 * writes many of them while it is built, and fillModulationSlotColours reads the panel, popup and
 * slot ones back through findColour, so the two sides meet only in these numbers. A value used
 * twice would make two roles share one colour.
 */
#pragma once

#include <array>

/** The program's own colour identifiers on the look-and-feel, besides the 132 colour-slot identifiers. */
namespace KorColourIds
{
constexpr int panelBackground = 0x3000000;
constexpr int meterClipOff = 0x2000200;
constexpr int meterClipOn = 0x2000201;
constexpr int textSliderText = 0x2001400;

/** The MIDI-learn button's six colours. */
constexpr int midiLearnFirst = 0x2002000;

// The modulation widgets' shared colours.
constexpr int modPopupOutline = 0x2222000;
constexpr int modSliderFrame = 0x2222001;
constexpr int modPopupBodyTop = 0x2222002;
constexpr int modPopupBodyBottom = 0x2222003;
constexpr int modPopupInnerTop = 0x2222004;
constexpr int modPopupInnerBottom = 0x2222005;
constexpr int modPopupTick = 0x2222006;
// Lies outside the run of its neighbours, so it cannot be reached by counting on from
// modPopupOutline.
constexpr int modPopupInnerOutline = 0x2331003;

// The filter knob.
constexpr int filterKnobScale = 0x2226006;
constexpr int filterKnobScaleAlt = 0x2226007;
constexpr int filterKnobTrack = 0x2226008;
constexpr int filterKnobTrackAlt = 0x2226009;
constexpr int filterKnobBody = 0x2226012;
constexpr int filterKnobBodyAlt = 0x2226013;

constexpr int statusBar = 0x2229001;

/** The ten colour identifiers of one modulation slot, by role. */
struct ModulationSlotIds
{
    int primary, secondary, fillA, fillB, fillC, shade, translucentA, translucentB, backgroundTop, backgroundBottom;
};

// The digits run as if decimal although they are hexadecimal: 0x2222009 is followed by 0x2222010,
// so adding 1 does not always give the next id. In the last four rows the background pair (06, 07)
// is numbered before shade and the translucent pair (08 to 10), so match values by role.
constexpr std::array<ModulationSlotIds, 8> modulationSlots { {
    { 0x2222007, 0x2223001, 0x2222008, 0x2222009, 0x2222010, 0x2223009, 0x2223010, 0x2223011, 0x2222012, 0x2223005 },
    { 0x2222013, 0x2223002, 0x2222014, 0x2222015, 0x2222016, 0x2223012, 0x2223013, 0x2223014, 0x2222018, 0x2223006 },
    { 0x2222019, 0x2223003, 0x2222020, 0x2222021, 0x2222022, 0x2223015, 0x2223016, 0x2223017, 0x2222024, 0x2223007 },
    { 0x2222025, 0x2223004, 0x2222026, 0x2222027, 0x2222028, 0x2223018, 0x2223019, 0x2223020, 0x2222030, 0x2223008 },
    { 0x2304001, 0x2304002, 0x2304003, 0x2304004, 0x2304005, 0x2304008, 0x2304009, 0x2304010, 0x2304006, 0x2304007 },
    { 0x2304011, 0x2304012, 0x2304013, 0x2304014, 0x2304015, 0x2304018, 0x2304019, 0x2304020, 0x2304016, 0x2304017 },
    { 0x2304021, 0x2304022, 0x2304023, 0x2304024, 0x2304025, 0x2304028, 0x2304029, 0x2304030, 0x2304026, 0x2304027 },
    { 0x2304031, 0x2304032, 0x2304033, 0x2304034, 0x2304035, 0x2304038, 0x2304039, 0x2304040, 0x2304036, 0x2304037 },
} };
} // namespace KorColourIds
