#pragma once

#include "core/midi/Microtuning.h"
#include "ui/kit/Labels.h"
#include "ui/kit/TextSliders.h"

#include <memory>

/** A default-size label with an alignment of its own. */
class AlignedLabel : public DefaultSizeLabel
{
public:
    AlignedLabel (const juce::String& text, juce::Justification alignment) : DefaultSizeLabel (text)
    {
        justification = alignment;
    }
};

/** A plain label whose text height its owner may change. */
class SizedLabel : public BasicLabel
{
public:
    using BasicLabel::BasicLabel;
    void setFontHeight (float height)
    {
        fontHeight = height;
        repaint();
    }
};

/** The root note as a note name, "C-1" to "G9". */
class RootNoteSlider : public NonParamTextSliderWithArrows
{
public:
    RootNoteSlider();
    juce::String textFromValue() override;
    float valueFromText (const juce::String& text) override;

    static juce::String noteName (int note);
};

/** The root frequency in hertz, "440.00Hz". */
class RootFreqSlider : public NonParamTextSliderWithArrows
{
public:
    RootFreqSlider();
    juce::String textFromValue() override;
    float valueFromText (const juce::String& text) override;
};

/** "Browse" while the default scale is loaded, "Reset" otherwise. */
class MicroTuningLoadButton : public juce::Button
{
public:
    MicroTuningLoadButton();
    void resized() override;
    void paintButton (juce::Graphics&, bool mouseOver, bool down) override;

private:
    ColorSlotTable colourSlots { this };
    juce::Colour textColour, hoverTextColour, backgroundColour;
    juce::Path backgroundPath;
};

/** The tuning section of the settings: root note, root frequency and the Scala scale, which is chosen in a
    file chooser or dropped on the panel. It holds no tuning of its own and follows the model's broadcasts. */
class MicrotuningUi : public juce::Component, public juce::FileDragAndDropTarget, public NonParamTextSlider::Listener
{
public:
    explicit MicrotuningUi (Microtuning& tuning);
    ~MicrotuningUi() override;

    void resized() override;
    void paint (juce::Graphics&) override;
    void refresh();
    void valueChanged (NonParamTextSlider*) override;
    void loadOrResetClicked();

    bool isInterestedInFileDrag (const juce::StringArray& files) override;
    void fileDragEnter (const juce::StringArray&, int, int) override;
    void fileDragExit (const juce::StringArray&) override;
    void filesDropped (const juce::StringArray& files, int, int) override;

    RootNoteSlider& getRootNoteSlider() noexcept { return rootNote; }
    RootFreqSlider& getRootFreqSlider() noexcept { return rootFrequency; }
    MicroTuningLoadButton& getLoadButton() noexcept { return loadButton; }
    juce::String getScaleText() const { return currentScale.getText(); }
    bool isFileDragOver() const noexcept { return fileDragOver; }

private:
    void updateScaleTexts();
    int rootNoteToLoad() const;

    Microtuning& tuning;
    MicroTuningLoadButton loadButton;
    bool fileDragOver = false;
    juce::ColourGradient dropGradient;
    AlignedLabel rootNoteHeading { "ROOT NOTE", juce::Justification::centredRight },
        rootFrequencyHeading { "ROOT FREQUENCY", juce::Justification::centredRight },
        scalaHeading { "SCALA", juce::Justification::centredRight };
    AlignedLabel currentScale { "", juce::Justification::centred };
    SizedLabel description { "", 12.0f, juce::Justification::centred };
    DefaultSizeLabel hint { "" };
    RootNoteSlider rootNote;
    RootFreqSlider rootFrequency;
    juce::Path connectorPath;
    std::unique_ptr<juce::FileChooser> scaleChooser;
    ColorSlotTable colourSlots { this };
    std::unique_ptr<TypedListener<void>> tuningListener;
};
