#pragma once

#include "ui/visuals/FilterVisualBase.h"

/** "Vowel": a mouth whose lips open with A, round with B, shade with D and glow with C. */
class VowelVisual : public FilterVisualBase
{
public:
    void rebuild() override;
    void paint (juce::Graphics& g) override;

    static constexpr int lipPoints = 48;

private:
    std::array<juce::Point<float>, lipPoints> lips;
    juce::Path upperLip, lowerLip, opening;
    juce::ColourGradient upperShading, lowerShading;
    juce::Colour lipColour, openingColour;
};

/** "Dodorozod": a turning hexagon with three levels of branches. */
class DodorozodVisual : public FilterVisualBase
{
public:
    void rebuild() override;
};

/** "Vozivevor": one of ten amplifier pictures, with a microphone that moves and grows with B. */
class VozivevorVisual : public FilterVisualBase
{
public:
    void rebuild() override;
    void paint (juce::Graphics& g) override;

    struct Model
    {
        float frontX, frontY;                  ///< where the front sits in the cabinet, picture units
        float microphoneBase, microphoneRange; ///< the microphone's shift, in parts of cx, over B
    };
    static constexpr std::array<Model, 10> models { {
        { 5, 21, 0.1f, 0.7f },
        { 4.6f, 31.55f, 0.05f, 0.8f },
        { 7, 33, 0.2f, 0.65f },
        { 5, 17, 0.05f, 0.7f },
        { 4.5f, 18.7f, 0.05f, 0.68f },
        { 5, 11, 0, 0.65f },
        { 2, 25.5f, 0.2f, 0.6f },
        { 5, 6, 0.25f, 0.35f },
        { 2, 21.5f, 0, 0.5f },
        { 0, 15, 0, 0.46f },
    } };

    /** The model that slider A selects. */
    static int modelFor (float a) noexcept { return VisualMaths::heldInt (9.0f * a + 0.5f, 0, 9); }

private:
    juce::Path microphone;
    juce::Colour frontColour, cabinetColour;
};
