#pragma once

#include "ui/kit/ParamComponent.h"

#include <atomic>
#include <unordered_set>

/** A stereo level meter that samples two levels and two clip flags that the audio engine publishes,
    repaints only when one of them changed, and clears every registered clip flag when clicked. The
    engine does the ballistics; a level is a linear peak, 1.0 being full scale. */
class StereoMeter : public TimerComponent
{
public:
    StereoMeter (const std::atomic<float>* leftLevel, const std::atomic<float>* rightLevel,
                 std::atomic<bool>* leftClipFlag, std::atomic<bool>* rightClipFlag);
    ~StereoMeter() override;

    /** A further flag that a click clears, such as the clip light of a meter shown elsewhere. */
    void registerClipFlag (std::atomic<bool>* flag);

    void mouseDown (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    void timerCallback() override;

    float getLeftPosition() const noexcept { return leftPosition; }
    float getRightPosition() const noexcept { return rightPosition; }
    bool isLeftClipShown() const noexcept { return leftClip; }
    bool isRightClipShown() const noexcept { return rightClip; }

    /** Position of a level on the plain meter: 0 at full scale, one eighth per halving, 1 at 2^-8. */
    static float logPosition (float level) noexcept;

protected:
    /** Reads the four values; false when they equal the last ones read. Levels not above `floor` count
        as zero. */
    bool sample (float floor);

    float lastLeft = 0.0f, lastRight = 0.0f;
    float leftPosition = 0.0f, rightPosition = 0.0f;
    bool leftClip = false, rightClip = false;
    const std::atomic<float>* leftLevel;
    const std::atomic<float>* rightLevel;
    std::atomic<bool>* leftClipFlag;
    std::atomic<bool>* rightClipFlag;
    std::unordered_set<std::atomic<bool>*> clipFlags;
};

/** The filter panel's small vertical meter: two 2 px bars with a clip dot above each. */
class SondrelLevelMeter : public StereoMeter
{
public:
    SondrelLevelMeter (const std::atomic<float>* leftLevel, const std::atomic<float>* rightLevel,
                       std::atomic<bool>* leftClipFlag, std::atomic<bool>* rightClipFlag);

    /** The display position of a level: sqrt (2x / (x + 1)), x held at 1. */
    static float position (float level) noexcept;

    void paint (juce::Graphics&) override;
    void resized() override;
    void timerCallback() override;

protected:
    void refreshColours();

    juce::Rectangle<float> leftBar, rightBar;
    juce::Path leftDot, rightDot, leftTrack, rightTrack;
    juce::ColourGradient gradient;
    juce::Colour clipOff, clipOn, trackColour;
    float scale = 62.0f, offset = 6.0f;
};

/** The bottom bar's horizontal form of the same meter. */
class SondrelLevelMeterMain : public SondrelLevelMeter
{
public:
    using SondrelLevelMeter::SondrelLevelMeter;

    void paint (juce::Graphics&) override;
    void resized() override;
};

/** The dB labels beside a meter, in equal cells. */
class BasicMeterLegend : public BaseColoredComponent
{
public:
    BasicMeterLegend (juce::StringArray labels, float fontHeight);

    void resized() override;
    void paint (juce::Graphics&) override;

    juce::Rectangle<int> getCell (int index) const;

    bool horizontal = true;
    bool rightJustify = false;
    bool firstColourChoice = true;

private:
    std::vector<juce::GlyphArrangement> glyphs;
    juce::StringArray labels;
    float fontHeight;
};
