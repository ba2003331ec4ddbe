#pragma once

#include <array>

/** The editor's embedded files: its pictures, icons, title and typeface.
    Generated with the artwork by tools/artwork (make artwork); edit the generator, not this file. */
namespace Resources
{
/** The bytes of one embedded file. */
struct Asset
{
    const unsigned char* data;
    int size;
};

/** Main window background, PNG 1920 x 1028, drawn at scale 0.5. */
extern const Asset mainBackground;
/** Settings screen background, PNG 1920 x 1028, drawn at scale 0.5. */
extern const Asset settingsBackground;
/** Filter chooser background, PNG 1920 x 446, drawn at scale 0.5. */
extern const Asset chooserBackground;
/** Bottom bar background; its top 8 pixels are clear but for the knob wells, PNG 1920 x 106, drawn at scale 0.5. */
extern const Asset bottomBar;
/** Glow under the preset controls while the browser is open, PNG 658 x 84, drawn at scale 0.5. */
extern const Asset browserGlow;
/** Filter tab strip with the left tab raised, PNG 1390 x 108, drawn at scale 0.5. */
extern const Asset tabStripLeft;
/** Filter tab strip with the middle tab raised, PNG 1390 x 108, drawn at scale 0.5. */
extern const Asset tabStripMiddle;
/** Filter tab strip with the right tab raised, PNG 1390 x 108, drawn at scale 0.5. */
extern const Asset tabStripRight;
/** Tint of a powered, unselected left tab, PNG 440 x 88, drawn at scale 0.5. */
extern const Asset tabFaceLeft;
/** Tint of a powered, unselected middle tab, PNG 440 x 88, drawn at scale 0.5. */
extern const Asset tabFaceMiddle;
/** Tint of a powered, unselected right tab, PNG 440 x 88, drawn at scale 0.5. */
extern const Asset tabFaceRight;
/** Name box of the selected tab, PNG 392 x 50, drawn at scale 0.5. */
extern const Asset nameBox;
/** Name box with its lower edge lit, PNG 392 x 50, drawn at scale 0.5. */
extern const Asset nameBoxLit;
/** Lit corner behind the settings button, PNG 116 x 76, drawn at scale 0.5. */
extern const Asset settingsCorner;
/** Routing button under the mouse, PNG 292 x 72, drawn at scale 0.5. */
extern const Asset routingHover;
/** Groove and seats of an algorithm slider, PNG 76 x 290, drawn at scale 0.5. */
extern const Asset sliderBackground;
/** An algorithm slider that the filter does not use, PNG 98 x 290, drawn at scale 0.5. */
extern const Asset sliderIdle;
/** Scale beside a bipolar slider, PNG 8 x 190, drawn at scale 0.5. */
extern const Asset bipolarScale;
/** Slider thumb, PNG 272 x 216, drawn at scale 0.125. */
extern const Asset sliderThumb;
/** The title, SVG in outlines, 4300 characters. */
extern const Asset titleSvg;
/** Icon: save a preset, path stream. */
extern const Asset iconSave;
/** Icon: a folder of presets, path stream. */
extern const Asset iconFolder;
/** Icon: a favourite, path stream. */
extern const Asset iconFavourite;
/** Icon: previous, path stream. */
extern const Asset iconPrevious;
/** Icon: next, path stream. */
extern const Asset iconNext;
/** Icon: undo, path stream. */
extern const Asset iconUndo;
/** Icon: redo, path stream. */
extern const Asset iconRedo;
/** Icon: delete, path stream. */
extern const Asset iconDelete;
/** Icon: search, path stream. */
extern const Asset iconSearch;
/** Icon: initialise the preset, path stream. */
extern const Asset iconInitialise;
/** Ring round a dragged or targeted tab's name box, path stream. */
extern const Asset tabDragOutline;
/** Roboto Regular, TrueType, the editor's typeface. */
extern const Asset robotoRegular;

/** The look-and-feel's icon list, in its order. */
inline constexpr std::array<const Asset*, 10> lookAndFeelIcons { &iconSave, &iconFolder, &iconFavourite, &iconPrevious, &iconNext, &iconUndo, &iconRedo, &iconDelete, &iconSearch, &iconInitialise };

/** The tab strip for each selected tab, left to right. */
inline constexpr std::array<const Asset*, 3> tabStrips { &tabStripLeft, &tabStripMiddle, &tabStripRight };

/** The powered-tab tint for each tab position, left to right. */
inline constexpr std::array<const Asset*, 3> tabFaces { &tabFaceLeft, &tabFaceMiddle, &tabFaceRight };
} // namespace Resources
