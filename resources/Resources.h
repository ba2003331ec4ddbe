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
/** Circuit schematic 0 in dark ink, PNG 352 x 352, drawn at scale 0.25. */
extern const Asset schematic0;
/** Circuit schematic 1 in dark ink, PNG 352 x 352, drawn at scale 0.25. */
extern const Asset schematic1;
/** Circuit schematic 2 in dark ink, PNG 352 x 352, drawn at scale 0.25. */
extern const Asset schematic2;
/** Circuit schematic 3 in dark ink, PNG 352 x 352, drawn at scale 0.25. */
extern const Asset schematic3;
/** Circuit schematic 4 in dark ink, PNG 352 x 352, drawn at scale 0.25. */
extern const Asset schematic4;
/** Circuit schematic 5 in dark ink, PNG 352 x 352, drawn at scale 0.25. */
extern const Asset schematic5;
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
/** Modulator kind icon: meta knob, path stream. */
extern const Asset kindMetaKnob;
/** Modulator kind icon: envelope follower, path stream. */
extern const Asset kindFollower;
/** Modulator kind icon: ADSR envelope, path stream. */
extern const Asset kindAdsr;
/** Modulator kind icon: MIDI and CV, path stream. */
extern const Asset kindMidiCv;
/** Modulator kind icon: step sequencer, path stream. */
extern const Asset kindSequencer;
/** Modulator kind icon: random, path stream. */
extern const Asset kindRandom;
/** Modulator kind icon: oscillator, path stream. */
extern const Asset kindOscillator;
/** Modulator kind icon: pitch detector, path stream. */
extern const Asset kindPitchDetect;
/** MIDI and CV source icon: note, path stream. */
extern const Asset sourceNote;
/** MIDI and CV source icon: velocity, path stream. */
extern const Asset sourceVelocity;
/** MIDI and CV source icon: pitch wheel, path stream. */
extern const Asset sourcePitchWheel;
/** MIDI and CV source icon: mod wheel, path stream. */
extern const Asset sourceModWheel;
/** MIDI and CV source icon: aftertouch, path stream. */
extern const Asset sourceAftertouch;
/** MIDI and CV source icon: left input, path stream. */
extern const Asset sourceSidechainLeft;
/** MIDI and CV source icon: right input, path stream. */
extern const Asset sourceSidechainRight;
/** The MIDI toggle's quaver, path stream. */
extern const Asset quaver;
/** Amplifier picture: an amplifier's cabinet, path stream. */
extern const Asset ampCabinet0;
/** Amplifier picture: an amplifier's cabinet, path stream. */
extern const Asset ampCabinet1;
/** Amplifier picture: an amplifier's cabinet, path stream. */
extern const Asset ampCabinet2;
/** Amplifier picture: an amplifier's cabinet, path stream. */
extern const Asset ampCabinet3;
/** Amplifier picture: an amplifier's cabinet, path stream. */
extern const Asset ampCabinet4;
/** Amplifier picture: an amplifier's cabinet, path stream. */
extern const Asset ampCabinet5;
/** Amplifier picture: an amplifier's cabinet, path stream. */
extern const Asset ampCabinet6;
/** Amplifier picture: an amplifier's cabinet, path stream. */
extern const Asset ampCabinet7;
/** Amplifier picture: an amplifier's cabinet, path stream. */
extern const Asset ampCabinet8;
/** Amplifier picture: an amplifier's cabinet, path stream. */
extern const Asset ampCabinet9;
/** Amplifier picture: an amplifier's front, path stream. */
extern const Asset ampFront0;
/** Amplifier picture: an amplifier's front, path stream. */
extern const Asset ampFront1;
/** Amplifier picture: an amplifier's front, path stream. */
extern const Asset ampFront2;
/** Amplifier picture: an amplifier's front, path stream. */
extern const Asset ampFront3;
/** Amplifier picture: an amplifier's front, path stream. */
extern const Asset ampFront4;
/** Amplifier picture: an amplifier's front, path stream. */
extern const Asset ampFront5;
/** Amplifier picture: an amplifier's front, path stream. */
extern const Asset ampFront6;
/** Amplifier picture: an amplifier's front, path stream. */
extern const Asset ampFront7;
/** Amplifier picture: an amplifier's front, path stream. */
extern const Asset ampFront8;
/** Amplifier picture: an amplifier's front, path stream. */
extern const Asset ampFront9;
/** Amplifier picture: the microphone, path stream. */
extern const Asset ampMicrophone;
/** Note glyph: double whole note, path stream. */
extern const Asset noteDoubleWhole;
/** Note glyph: whole note, path stream. */
extern const Asset noteWhole;
/** Note glyph: half note, path stream. */
extern const Asset noteHalf;
/** Note glyph: quarter note, path stream. */
extern const Asset noteQuarter;
/** Note glyph: eighth note, path stream. */
extern const Asset noteEighth;
/** Note glyph: sixteenth note, path stream. */
extern const Asset noteSixteenth;
/** Note glyph: thirty-second note, path stream. */
extern const Asset noteThirtySecond;
/** Note glyph: sixty-fourth note, path stream. */
extern const Asset noteSixtyFourth;
/** Note glyph: hundred-twenty-eighth note, path stream. */
extern const Asset noteHundredTwentyEighth;
/** Note glyph: fermata, path stream. */
extern const Asset noteFermata;
/** Note glyph: the triplet's 3, path stream. */
extern const Asset noteTriplet;
/** Roboto Regular, TrueType, the editor's typeface. */
extern const Asset robotoRegular;

/** The look-and-feel's icon list, in its order. */
inline constexpr std::array<const Asset*, 10> lookAndFeelIcons { &iconSave, &iconFolder, &iconFavourite, &iconPrevious, &iconNext, &iconUndo, &iconRedo, &iconDelete, &iconSearch, &iconInitialise };

/** The modulator kinds' icons, in type order. */
inline constexpr std::array<const Asset*, 8> modulatorKindIcons { &kindMetaKnob, &kindFollower, &kindAdsr, &kindMidiCv, &kindSequencer, &kindRandom, &kindOscillator, &kindPitchDetect };

/** The MIDI and CV sources' icons, sources 0 to 6 (the two inputs reuse 5 and 6). */
inline constexpr std::array<const Asset*, 7> midiSourceIcons { &sourceNote, &sourceVelocity, &sourcePitchWheel, &sourceModWheel, &sourceAftertouch, &sourceSidechainLeft, &sourceSidechainRight };

/** The delay visuals' note glyphs in their order: double whole to hundred-twenty-eighth, fermata, triplet 3. */
inline constexpr std::array<const Asset*, 11> noteGlyphs { &noteDoubleWhole, &noteWhole, &noteHalf, &noteQuarter, &noteEighth, &noteSixteenth, &noteThirtySecond, &noteSixtyFourth, &noteHundredTwentyEighth, &noteFermata, &noteTriplet };

/** The six circuit schematics, in their order. */
inline constexpr std::array<const Asset*, 6> schematics { &schematic0, &schematic1, &schematic2, &schematic3, &schematic4, &schematic5 };

/** The amplifiers' cabinet outlines, models 0 to 9. */
inline constexpr std::array<const Asset*, 10> ampCabinets { &ampCabinet0, &ampCabinet1, &ampCabinet2, &ampCabinet3, &ampCabinet4, &ampCabinet5, &ampCabinet6, &ampCabinet7, &ampCabinet8, &ampCabinet9 };

/** The amplifiers' fronts, models 0 to 9. */
inline constexpr std::array<const Asset*, 10> ampFronts { &ampFront0, &ampFront1, &ampFront2, &ampFront3, &ampFront4, &ampFront5, &ampFront6, &ampFront7, &ampFront8, &ampFront9 };

/** The tab strip for each selected tab, left to right. */
inline constexpr std::array<const Asset*, 3> tabStrips { &tabStripLeft, &tabStripMiddle, &tabStripRight };

/** The powered-tab tint for each tab position, left to right. */
inline constexpr std::array<const Asset*, 3> tabFaces { &tabFaceLeft, &tabFaceMiddle, &tabFaceRight };
} // namespace Resources
