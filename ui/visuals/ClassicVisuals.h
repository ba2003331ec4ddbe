#pragma once

#include "ui/visuals/FilterVisualBase.h"

/*
    The filter-response pictures. Each places one drawn shape, the bump, by small tables over the type
    slider A, so that the picture morphs smoothly between the responses it stands for.
*/

/** State-variable: low-pass, notch, band-pass, peak, high-pass over A; B narrows, resonance raises. */
class SVFVisualizer : public ClassicFilterVisual
{
protected:
    juce::Path computeCurve() override;
};

/** Ladder: its resonance also pulls the curve down. */
class LadderVisualizer : public ClassicFilterVisual
{
protected:
    juce::Path computeCurve() override;
};

/** "Evil": a ladder-like response with a circuit sheet for each pole setting showing through it. */
class EvilVisualizer : public ClassicFilterVisual
{
public:
    EvilVisualizer();
    void paint (juce::Graphics& g) override;

protected:
    juce::Path computeCurve() override;

private:
    std::array<juce::Image, 6> images;
    juce::AffineTransform imageTransform;
    int imageIndex = 0;
};

/** Butterworth: slopes in steps of the pole count. */
class ButterVisualizer : public ClassicFilterVisual
{
protected:
    juce::Path computeCurve() override;
};

/** Brick-wall: low- or high-pass with two steepnesses. */
class BrickwallVisualizer : public ClassicFilterVisual
{
protected:
    juce::Path computeCurve() override;
};

/** Equaliser: low shelf, peak and high shelf, the gain from slider D. */
class SimpleEqVisualizer : public ClassicFilterVisual
{
protected:
    juce::Path computeCurve() override;
};

/** "Clear Glass". */
class ClearGlassVisualizer : public ClassicFilterVisual
{
protected:
    juce::Path computeCurve() override;
};

/** Multi-peak low- or high-pass: two to six touching peaks. */
class RipplesVisualizer : public ClassicFilterVisual
{
protected:
    juce::Path computeCurve() override;
};

/** Two groups of peaks spread about the cutoff. */
class DoubleSlitVisualizer : public ClassicFilterVisual
{
protected:
    juce::Path computeCurve() override;
};

/** Two band-passes moving apart; where they overlap the fill leaves a hole. */
class ContraryBandsVisualizer : public ClassicFilterVisual
{
protected:
    juce::Path computeCurve() override;
};

/** Phaser: a comb of notches and peaks centred on the cutoff. */
class PhaserVisualizer : public ClassicFilterVisual
{
protected:
    juce::Path computeCurve() override;
};
