#pragma once

#include "ui/modulation/ModControls.h"
#include "ui/modulation/ModToggles.h"
#include "ui/modulation/ModulatorConfig.h"
#include "ui/modulation/ModulatorUI.h"

/** The step editor: the steps as bars and the shape they make as a curve. A left drag paints the steps
    under the pointer, a right drag trims the step it began on; Shift snaps to eighths, Alt to
    semitones over two octaves, Ctrl to the middle. */
class ShapeSeqControl_V2 : public ParamComponent
{
public:
    using Steps = std::array<KorParam*, 16>;

    ShapeSeqControl_V2 (const Steps& steps, KorParam& shape, KorParam& unipolar, KorParam& length, KorParam& swing,
                        ModulationSlotColours& colours, int slot);
    ~ShapeSeqControl_V2() override;

    bool update (bool force) override;
    void resized() override;
    void paint (juce::Graphics&) override;
    void mouseMove (const juce::MouseEvent&) override;
    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseDoubleClick (const juce::MouseEvent&) override;
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;

    void setCompact (bool isCompact) { compact = isCompact; }
    const juce::Path& getDrawnCurve() const noexcept { return drawnCurve; }
    int getHovered() const noexcept { return hovered; }
    int getStepCount() const noexcept { return stepCount; }
    bool isCompact() const noexcept { return compact; }

private:
    void rebuildPaths();
    juce::Path barOf (int step) const;
    int stepAt (float x) const;
    void writeFrom (const juce::MouseEvent& event);
    void endGestures();

    int hovered = -1;
    bool compact = false;
    float dragStart = 0.0f;
    const Steps steps;
    std::array<float, 16> display {};
    KorParam& shape;
    KorParam& unipolarParam;
    KorParam& length;
    KorParam& swingParam;
    int stepCount = 16;
    float swing = 0.0f, shapeAmount = 0.0f;
    bool unipolar = false;
    int slot;
    ModulationSlotColours& colours;
    juce::Rectangle<float> inner;
    float stepWidth = 1.0f, baseY = 0.0f, baseValue = 0.5f;
    juce::Path barsA, barsB, beatBoxes, rawCurve, drawnCurve, area;
    juce::ColourGradient g1, g2, g3, g4, g5, g6;
    ScrollHandler wheel;
    /** The steps whose gestures the press opened; exactly these are closed. */
    std::vector<KorParam*> open;
};

/** The glow that follows the play position along the curve. */
class ShapeSeqPosition : public TimerComponent
{
public:
    ShapeSeqPosition (const std::atomic<float>* livePosition, const juce::Path* drawnCurve);

    void timerCallback() override;
    void paint (juce::Graphics&) override;

    float getShown() const noexcept { return shown; }

private:
    const std::atomic<float>* livePosition;
    const juce::Path* curve;
    float shown = -1.0f;
    juce::Rectangle<int> lastStrip;
};

/** The quantisation grids shown over the editor while Shift or Alt is held. */
class SequencerGrids : public juce::Component
{
public:
    SequencerGrids();

    void paint (juce::Graphics&) override;
    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void setModifiers (bool shift, bool alt);

    juce::Rectangle<float> editorBounds;
    bool shiftHeld = false, altHeld = false;

private:
    juce::Path plus, minus;
};

/** The invert and rotate buttons. */
class SequencerIconButton : public juce::Button
{
public:
    SequencerIconButton (const juce::String& name, ModulationSlotColours& colours, int slot);

    void paintButton (juce::Graphics&, bool highlighted, bool down) override;

protected:
    juce::Path icon;
    juce::Colour dim, bright;
};

class SequencerPhaseButton : public SequencerIconButton
{
public:
    using SequencerIconButton::SequencerIconButton;
    void resized() override;
};

class SequencerLeftRightButton : public SequencerIconButton
{
public:
    SequencerLeftRightButton (const juce::String& name, ModulationSlotColours& colours, int slot, bool left);
    void resized() override;

private:
    bool left;
};

namespace Modulator
{
/** The pattern chooser: pattern 0 to 99, or "random" for the last value; it drags at half speed. */
class patternSelector : public ModTextSlider
{
public:
    patternSelector (KorParam& param, ModulationSlotColours& colours, int slot);
};

class SequencerUI_V2 : public UI, public juce::Button::Listener
{
public:
    explicit SequencerUI_V2 (const SlotData& data);
    ~SequencerUI_V2() override;

    bool keyPressed (const juce::KeyPress&) override;
    void modifierKeysChanged (const juce::ModifierKeys&) override;
    void buttonClicked (juce::Button*) override;

    void shiftSteps (bool left);
    void invertSteps();

    ShapeSeqControl_V2::Steps steps;
    KorParam* shape;
    SequencerGrids grids;
    ShapeSeqControl_V2 editor;
    ShapeSeqPosition position;
    RetriggerToggleButton retrigger;
    TempoToggleButton tempo;
    UnipolarToggleButton unipolar;
    patternSelector pattern;
    ModTextSliderTempoRate rate;
    ModTextSlider shapeSlider, swingSlider, lengthSlider;
    SequencerPhaseButton phaseButton;
    SequencerLeftRightButton shiftLeftButton, shiftRightButton;
    /** Modulates the rate from the other slots. */
    std::unique_ptr<ModulationButton> rateMod;
};

class SequencerUIExpanded_V2 : public SequencerUI_V2
{
public:
    using SequencerUI_V2::SequencerUI_V2;
    void resized() override;
};

class SequencerUICompact_V2 : public SequencerUI_V2
{
public:
    using SequencerUI_V2::SequencerUI_V2;
    void resized() override;
};

std::unique_ptr<juce::Component> createSequencerPanel (const SlotData& data, bool expanded);
} // namespace Modulator
