#pragma once

#include "ui/visuals/FilterVisualBase.h"

/** Flange comb: decaying teeth under a mirrored envelope; A flips every second tooth. */
class CombVisual : public FilterVisualBase
{
public:
    void rebuild() override;
    void paint (juce::Graphics& g) override;

protected:
    /** Builds the teeth; `subTeeth` fills the gaps between them in three stages over slider A. */
    void buildTeeth (bool subTeeth);

    juce::ColourGradient teethGradient;
};

/** "Dovizoz": the comb whose gaps fill with half, quarter and eighth teeth as A rises. */
class HiCombVisual : public CombVisual
{
public:
    void rebuild() override { buildTeeth (true); }
};

/** "Robo Comb": a robot flower, arms and petals from slider A. */
class RobocombVisual : public FilterVisualBase
{
public:
    void rebuild() override;
    void paint (juce::Graphics& g) override;

    /** Arms and petals per arm, indexed by int (19 A + 0.5). */
    static constexpr std::array<std::pair<int, int>, 20> armTable { {
        { 1, 2 }, { 1, 3 }, { 1, 4 }, { 1, 5 }, { 1, 6 }, { 2, 2 }, { 2, 3 }, { 2, 4 }, { 2, 5 }, { 2, 6 },
        { 3, 3 }, { 3, 4 }, { 3, 5 }, { 3, 6 }, { 4, 4 }, { 4, 5 }, { 4, 6 }, { 5, 5 }, { 5, 6 }, { 6, 6 },
    } };

private:
    juce::Path petalPath, petalOutline;
    juce::ColourGradient petalGradient;
};
