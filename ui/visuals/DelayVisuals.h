#pragma once

#include "ui/visuals/FilterVisualBase.h"

/** What the four tempo delays share: the note glyph of the delay time, with a dot or triplet mark. */
class DelayNoteVisual : public FilterVisualBase
{
protected:
    /** `fermataLast`: the ninth glyph is the fermata (icon 9) instead of the 128th note. */
    explicit DelayNoteVisual (bool fermataLast);

    /** Maps the glyphs into the drawing area when its width changed. */
    void fitIcons();
    /** Note n fades into note n + 1 over each eighth of the time's range; D fades in dot or triplet. */
    void chooseCrossFaded();
    /** Fills the notes in the note colour; the origin is already at the drawing area. */
    void paintNotes (juce::Graphics& g) const;

    juce::Path tripletMark, dotMark;
    std::array<juce::Path, 9> notes;
    int noteIndex = 0;
    float noteOpacity = 1, nextNoteOpacity = 0, tripletOpacity = 0, dotOpacity = 0;

private:
    std::array<juce::Path, 9> noteIcons;
    juce::Path tripletIcon, dotIcon;
    float fittedWidth = 0;
};

/** Granular tempo delay: two turning stars over four rings, a stepped note choice. */
class GranularTempoDelayVisual : public DelayNoteVisual
{
public:
    GranularTempoDelayVisual() : DelayNoteVisual (true) {}
    void rebuild() override;
    void paint (juce::Graphics& g) override;

private:
    juce::Path starPath, ringsPath;
};

/** Ping-pong: rows of cells bouncing between two columns in a ring, the pattern from slider A. */
class PingPongVisual : public DelayNoteVisual
{
public:
    PingPongVisual();
    void rebuild() override;
    void paint (juce::Graphics& g) override;

    static constexpr int patterns = 9, rows = 16;
    /** 0: empty cell; 1: bright at the column's left end; 2: at its right end. */
    using PatternTable = std::array<std::array<std::array<int, rows>, 2>, patterns>;
    static const PatternTable& patternTable();

private:
    std::array<juce::ColourGradient, 6> columnGradients;
    std::array<juce::Rectangle<float>, 2 * rows> cells;
    int pattern = 0;
    float patternFraction = 0, complementaryOpacity = 1, leftX = 0, rightX = 0, columnWidth = 0;
};

/** Reverse delay: a ring of reversed chevrons turning over a still ring of forward ones. */
class ReverseDelayVisual : public DelayNoteVisual
{
public:
    ReverseDelayVisual() : DelayNoteVisual (false) {}
    void rebuild() override;
    void paint (juce::Graphics& g) override;

private:
    juce::Path reversedChevrons, forwardChevrons;
};

/** Pitch delay: a spiral that winds in or out with the pitch. */
class PitchDelayVisual : public DelayNoteVisual
{
public:
    PitchDelayVisual() : DelayNoteVisual (false) {}
    void rebuild() override;
    void paint (juce::Graphics& g) override;
};

/** Reverb: a circle casting ten rays to the left, with a bright band across them. */
class SpaceVisualizer : public FilterVisualBase
{
public:
    void rebuild() override;
    void paint (juce::Graphics& g) override;

private:
    juce::Path raysPath;
    juce::ColourGradient rayGradient;
};

/** String resonator: three vibrating strings in their lenses, with two picks. */
class StringsVisual : public FilterVisualBase
{
public:
    void rebuild() override;
    void paint (juce::Graphics& g) override;

private:
    juce::ColourGradient stringGradient;
};

/** Spring resonator: two spirals of straight segments, their shape from the type slider D. */
class CoilsVisual : public FilterVisualBase
{
public:
    void rebuild() override;
    void paint (juce::Graphics& g) override;

private:
    juce::Path secondCoil;
};
