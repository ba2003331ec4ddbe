#pragma once

#include "ui/modulation/ModControls.h"
#include "ui/modulation/ModToggles.h"
#include "ui/modulation/ModulatorConfig.h"
#include "ui/modulation/ModulatorUI.h"

/** A few periods of the oscillator's waveform; a vertical drag morphs the shape. */
class OscillatorXYDisplaySlider : public ParamComponent
{
public:
    OscillatorXYDisplaySlider (KorParam& coarse, KorParam& shape, KorParam& phase, ModulationSlotColours& colours,
                               int slot);
    ~OscillatorXYDisplaySlider() override;

    bool update (bool force) override;
    void resized() override;
    void paint (juce::Graphics&) override;
    void mouseMove (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;

    const juce::Path& getArea() const noexcept { return areaPath; }

private:
    void rebuild();

    KorParam &coarse, &shape, &phase;
    ModulationSlotColours& colours;
    int slot;
    float cachedCoarse = -1.0f, cachedShape = -1.0f, cachedPhase = -1.0f;
    bool hovered = false;
    float lineThickness = 1.5f;
    CtrlGestVert gesture;
    juce::Rectangle<int> gestureArea;
    juce::ColourGradient normal, highlighted, areaFill;
    juce::Path wavePath, areaPath;
};

/** A band of noise whose centre follows the coarse pitch and whose width narrows with the shape. */
class NoiseDisplaySlider : public ParamComponent
{
public:
    NoiseDisplaySlider (ModulationSlotColours& colours, KorParam& coarse, KorParam& shape, KorParam& phase, int slot);
    ~NoiseDisplaySlider() override;

    bool update (bool force) override;
    void resized() override;
    void paint (juce::Graphics&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;

    const juce::Path& getNoise() const noexcept { return noisePath; }

private:
    void rebuild();

    ModulationSlotColours& colours;
    int slot;
    KorParam &coarse, &shape, &phase;
    float x = -1.0f, y = -1.0f, p = -1.0f;
    juce::Rectangle<int> gestureArea;
    juce::ColourGradient gradient;
    juce::Path noisePath;
    CtrlGestMapXY gesture;
};

/** Holds the waveform or the noise picture, as the noise switch says; a click on either half steps
    through sine, triangle, saw, square, pulse and noise. */
class OscDisplayContainer : public ParamComponent
{
public:
    OscDisplayContainer (ModulationSlotColours& colours, KorParam& noise, KorParam& coarse, KorParam& shape,
                         KorParam& phase, int slot);
    ~OscDisplayContainer() override;

    bool update (bool force) override;
    void resized() override;
    void paintOverChildren (juce::Graphics&) override;
    void visibilityChanged() override;
    void mouseMove (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;

    /** Steps the waveform list forwards (next) or backwards. */
    void step (bool next);
    juce::Component* getPicture() const noexcept { return picture.get(); }

private:
    void rebuildPicture();

    ModulationSlotColours& colours;
    int slot;
    KorParam &noise, &coarse, &shape, &phase;
    std::unique_ptr<juce::Component> picture;
    bool noiseOn = false;
    int hoveredSide = -1;
    juce::Path leftArrow, rightArrow;
    juce::Colour arrowColour;
};

/** The drag of the combined pitch: semitones, or with Shift cents, carried over into semitones. */
class CtrlGestPitch : public ControlGesture
{
public:
    CtrlGestPitch (KorParam& coarse, KorParam& fine);

    void begin (const juce::MouseEvent&, KorParam&, juce::Rectangle<int> area) override;
    void drag (const juce::MouseEvent&, KorParam&, bool invert) override;

private:
    KorParam &coarse, &fine;
    float lastY = 0.0f, invHeight = 1.0f, centreX = 0.0f;
    /** Where the drag has carried the semitones, and the combined pitch of a Shift drag, before the
        parameters take their whole steps; so the pitch moves at the same speed however the events come. */
    float coarseReached = 0.0f, pitchReached = 0.0f;
};

/** Coarse and fine as one pitch, "semitones.cents". */
class PitchTextSlider : public ModTextSlider
{
public:
    PitchTextSlider (KorParam& coarse, KorParam& fine, ModulationSlotColours& colours, int slot);
    ~PitchTextSlider() override;

    bool update (bool force) override;
    juce::String getValueText() override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseDoubleClick (const juce::MouseEvent&) override;
    void textEditorReturnKeyPressed (juce::TextEditor&) override;

    /** Sets coarse and fine from a typed pitch; text without a digit changes nothing. */
    void applyTyped (const juce::String& text);

private:
    KorParam &coarse, &fine;
    int cachedKey = std::numeric_limits<int>::min();
};

namespace Modulator
{
class OscillatorUI_V1 : public UI
{
public:
    explicit OscillatorUI_V1 (const SlotData& data);

    OscDisplayContainer display;
    ModKnob coarseKnob;
    ModTextSlider coarseSlider;
    ModKnob fineKnob;
    ModTextSlider fineSlider;
    ModKnob partialKnob;
    ModTextSlider partialSlider;
    PitchTextSlider pitch;
    ModKnob glideKnob;
    ModTextSlider glideSlider;
    MidiControlToggleButton midi;
    NoiseOscToggleButton noise;
    ModKnob shapeKnob;
    ModTextSlider shapeSlider;
    ModKnob phaseKnob;
    ModTextSlider phaseSlider;
    RetriggerOnceToggleButton retrigger;
    ModKnob sendKnob;
    ModTextSlider sendSlider;
    ModKnob panKnob;
    ModTextSlider panSlider;
    /** The amount buttons of pitch, shape, phase, amp and pan. */
    std::array<std::unique_ptr<ModulationButton>, 5> amountButtons;

protected:
    /** Where the five amount buttons go, in the order of `amountButtons`. */
    std::array<juce::Rectangle<int>, 5> amountAreas;
    /** Gives the amount buttons their areas; `popupRise[i]` lifts button i's popup above it, so that it
        opens over the panel instead of below the editor. */
    void placeAmountButtons (const std::array<int, 5>& popupRise);
    void hideAll();
};

class OscillatorUIExpanded_V1 : public OscillatorUI_V1
{
public:
    using OscillatorUI_V1::OscillatorUI_V1;
    void resized() override;
};

class OscillatorUICompact_V1 : public OscillatorUI_V1
{
public:
    using OscillatorUI_V1::OscillatorUI_V1;
    void resized() override;
};

std::unique_ptr<juce::Component> createOscillatorPanel (const SlotData& data, bool expanded);
} // namespace Modulator
