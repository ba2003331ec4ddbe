/*
 * Builds the amount editor for one modulation destination from three nested components: the popup
 * owns at most one slider per slot, and a slider owns its meter if it has one. The amounts, the
 * stereo mode and the mid/side switch reach a slider as references or plain pointers, so nothing
 * here owns them and the parameters must outlive the panel. A slider uses BasicControl's text
 * editor for the left channel and keeps the right channel's value, text, editor and gesture
 * itself.
 */
#pragma once

#include "core/params/ModulationSlotColours.h"
#include "ui/kit/BasicControl.h"
#include "ui/kit/ProductButtons.h"
#include "ui/modulation/amount/ModulationSources.h"

#include <array>
#include <memory>

class PopupDisplay;

/** A thin bar beside an amount slider that shows the slot's live modulator output, from the middle up
    for positive and down for negative values. */
class ModulationMeter : public TimerComponent
{
public:
    /* The meter keeps the pointer, so the atomic must outlive it; the colours are copied. */
    ModulationMeter (const std::atomic<float>* liveValue, ModulationSlotColours::Pair meterColours);

    void timerCallback() override;
    void resized() override;
    void paint (juce::Graphics&) override;

    /* Gives the meter's stored copy, not the atomic itself: 0 until a value has first been stored,
       and possibly older than the live output. */
    float getShownValue() const noexcept { return lastValue; }

private:
    const std::atomic<float>* value;
    ModulationSlotColours::Pair colours;
    juce::Rectangle<float> upperHalf, lowerHalf;
    float lastValue = 0.0f;
};

/** One slot's amount for one destination: a vertical bar (split into a left and a right half in stereo),
    the value texts, the channel labels and the three-state stereo-mode selector. */
class ModulationSliderStereo : public BasicControl
{
public:
    /** Hover zones beyond the base's -1 (away). */
    enum Zone : int
    {
        zoneLeftBar = 0,
        zoneRightBar = 1,
        zoneLeftText = 2,
        zoneRightText = 3,
        zoneModeSelector = 4,
        /* Distinct from the base's -1: the pointer is not away, only over none of the parts above.
           It is also the starting value of pressedZone. */
        zoneNone = 5,
    };

    /* The amounts are references, so a slot whose amounts are null cannot get a slider and has to
       be skipped beforehand. In the mono form both refer to the same parameter. The pointers may
       be null: pan has no stereo mode, and the global destinations have no mid/side switch. */
    ModulationSliderStereo (KorParam& leftAmount, KorParam& rightAmount, KorParamStereoMod* stereoMode,
                            const ModulationSlotColours& colours, int slotIndex,
                            const std::array<juce::String, ModulationSources::numSlots>& slotNames,
                            const std::atomic<float>* liveValue, KorParam* midSide);
    ~ModulationSliderStereo() override;

    bool update (bool force) override;
    void valueChanged() override;

    void resized() override;
    void paint (juce::Graphics&) override;
    void mouseMove (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseDoubleClick (const juce::MouseEvent&) override;
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;

    /* Two editors can report here, the inherited one for the left text and rightEditor, so the
       argument is what tells the channels apart. */
    void textEditorReturnKeyPressed (juce::TextEditor&) override;
    void textEditorEscapeKeyPressed (juce::TextEditor&) override;
    void textEditorFocusLost (juce::TextEditor&) override;

    bool isStereo() const noexcept { return stereo; }
    bool isLinked() const noexcept { return linked; }
    bool isUnlinked() const noexcept { return unlinked; }
    bool showsRight() const noexcept { return showRight; }
    bool hasModeSelector() const noexcept { return ! noStereoMode; }
    /* Asks for the parent, not for visibility: the right editor counts as showing only while it is
       a child of this slider. */
    bool isRightEditorShowing() const noexcept { return rightEditor.getParentComponent() == this; }
    const juce::String& getTitle() const noexcept { return title; }
    const juce::String& getRightText() const noexcept { return rightText; }
    juce::Rectangle<int> getModeArea() const noexcept { return modeArea; }
    const juce::Path& getZeroLine() const noexcept { return zeroLine; }
    juce::Rectangle<int> getLeftEditorBounds() const noexcept { return textEditor.getBounds(); }
    juce::Rectangle<int> getRightEditorBounds() const noexcept { return rightEditor.getBounds(); }
    juce::Rectangle<float> getBarArea() const noexcept { return barArea; }
    juce::Rectangle<float> getLeftBar() const noexcept { return leftBar.getBounds(); }
    juce::Rectangle<float> getRightBar() const noexcept { return rightBar.getBounds(); }
    /* Null when the slider has no meter. */
    ModulationMeter* getMeter() const noexcept { return meter.get(); }

private:
    void endGestures() override;
    void layOutText();
    int zoneAt (juce::Point<int> position) const;
    /* lastValue is a non-const reference, so the call can change the caller's remembered value;
       with both passed in, one routine can serve either channel. */
    void toggleDefault (KorParam& target, float& lastValue);
    void writeTyped (KorParam& target, const juce::String& text);

    int slot;
    const ModulationSlotColours* colours;
    juce::Path outerFrame, innerTrack, leftTrackHalf, leftBar, leftBarClip, rightTrackHalf, rightBar, rightBarClip;
    KorParamStereoMod* stereoModeParam;
    KorParam* midSideParam;
    juce::Rectangle<float> barArea, valueArea;
    juce::Rectangle<int> upperLabel, lowerLabel, textArea, modeArea, titleArea;
    bool noStereoMode, stereo = false, midSide = false, linked = false, unlinked = false, showRight = false, hasMeter,
                       isZero = true;
    /* A reference, not a copy: the array of names has to outlive the slider. */
    const std::array<juce::String, ModulationSources::numSlots>& slotNames;
    juce::String shortName, title;
    juce::Path modeDots, zeroLine;
    juce::Colour barTopColour, barBottomColour;
    std::unique_ptr<ModulationMeter> meter;
    KorParam& rightParam;
    float rightValue = 0.0f, rightNormalised = 0.0f;
    juce::String rightText;
    float lastRightValue;
    KorTextEditor rightEditor;
    std::unique_ptr<ControlGesture> rightGesture;
    int pressedZone = zoneNone;
};

/** The panel that a click on an amount button opens: one amount slider per powered slot but the
    button's own, under the destination's name in capitals. It can be dragged inside the popup display
    and closes with its close button or when it loses the keyboard focus. */
class ModulationPopup : public juce::Component, public juce::Button::Listener
{
public:
    ModulationPopup (const juce::String& name, const ModulationSources& sources, const ModulationSlotColours& colours,
                     const std::array<juce::String, ModulationSources::numSlots>& slotNames, int ownSlot, bool mono);
    ~ModulationPopup() override;

    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    void resized() override;
    void parentHierarchyChanged() override;
    void buttonClicked (juce::Button*) override;

    int getShownCount() const noexcept { return shownCount; }
    bool hasCloseTab() const noexcept { return closeTab; }
    /* Null for a slot without a slider, such as the button's own or an unpowered one. The index is
       not checked and must lie in 0 to 7. */
    ModulationSliderStereo* getSlider (int slot) const noexcept { return sliders[(size_t) slot].get(); }
    juce::Button& getCloseButton() noexcept { return closeButton; }
    juce::String getTitle() const { return name.toUpperCase(); }
    const std::vector<juce::Path>& getTickShapes() const noexcept { return tickShapes; }

private:
    void layOutAreas();

    /* Not owned. It starts out null, so code that runs before the popup has a parent must allow
       for that. */
    PopupDisplay* popupDisplay = nullptr;
    juce::String name;
    CloseButton closeButton;
    bool closeTab;
    juce::Path tabShape, tabOutline, shadowShape;
    static constexpr int margin = 4;
    juce::Point<int> dragStart;
    std::array<std::unique_ptr<ModulationSliderStereo>, ModulationSources::numSlots> sliders;
    juce::Rectangle<float> titleArea, innerArea, body;
    std::array<juce::Rectangle<float>, ModulationSources::numSlots> sliderAreas;
    std::vector<juce::Path> tickShapes;
    int sliderLength;
    int shownCount = 0;
    juce::ColourGradient bodyGradient, innerGradient;
    bool mono;
    static constexpr int gap = 10;
    ModulationSlotColours colours;
};
