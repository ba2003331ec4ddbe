#pragma once

#include "core/params/KorParamSelector.h"
#include "core/util/SafeAsyncFunction.h"

#include <array>

class KorParamShapeSeqStep;
class KorParamShapeSeqShape;

/** A slot's sequencer pattern, a meta parameter: 0 to 99 load a row of the pattern table into the
    slot's 16 steps and its shape, 100 draws a random pattern. The steps and the shape are set silently;
    the host hears of them at the next timer tick. */
class KorParamShapeSequencer : public KorParamSelector
{
public:
    static constexpr int numSteps = 16;
    static constexpr int randomPattern = 100;
    using Steps = std::array<KorParamShapeSeqStep*, numSteps>;

    KorParamShapeSequencer (const juce::String& name, const juce::String& label);
    ~KorParamShapeSequencer() override;

    /** Links the pattern to the steps and the shape that it rewrites; called once. */
    void attachTargets (const Steps& steps, KorParamShapeSeqShape* shape);

    void applyValue (float normalised) override;
    /** The pattern number, or "random" for 100. */
    juce::String getText (float normalised, int maxLength) const override;
    float getValueForText (const juce::String& text) const override;

    /** The pattern whose values the steps were last given. */
    int getCurrentPattern() const noexcept { return currentPattern.load (std::memory_order_relaxed); }

private:
    void notifyHost();

    std::atomic<int> currentPattern { 0 };
    Steps steps {};
    KorParamShapeSeqShape* shape = nullptr;
    SafeAsyncFunction notice;
};

/** One sequencer step, -1 to 1, mirrored into the cell of `Params` from which the sequencer reads. */
class KorParamShapeSeqStep : public KorParam
{
public:
    KorParamShapeSeqStep (const juce::String& name, const juce::String& label, std::atomic<double>* mirror,
                          int stepIndex);

    void applyValue (float normalised) override;

    int getStepIndex() const noexcept { return stepIndex; }

private:
    std::atomic<double>* mirror;
    int stepIndex;
};

/** The sequencer's step shape, -1 to 1, shown in four banks "A 0" to "D 100". */
class KorParamShapeSeqShape : public KorParam
{
public:
    KorParamShapeSeqShape (const juce::String& name, const juce::String& label);

    juce::String getText (float normalised, int maxLength) const override;
    float getValueForText (const juce::String& text) const override;
};

/** A rate, 0 to 1: a tempo division "32" to "1/64" while the tempo switch is on, else 0 to 220.5 Hz on a
    quartic law. Shared by the sequencer and the random generator. */
class KorParamShapeSeqRate : public KorParam
{
public:
    KorParamShapeSeqRate (const juce::String& name, const juce::String& label, const KorParamOnOff* tempoSync,
                          float defaultValue);

    juce::String getText (float normalised, int maxLength) const override;
    float getValueForText (const juce::String& text) const override;

    /** The 27 tempo divisions, "32" whole notes to "1/64". */
    static const juce::StringArray& rateNames();

private:
    const KorParamOnOff* tempoSync;
};

/** The sequencer's length, 1 to 16 steps. */
class KorParamShapeSeqNSteps : public KorParamSelector
{
public:
    KorParamShapeSeqNSteps (const juce::String& name, const juce::String& label);

    juce::String getText (float normalised, int maxLength) const override;
    float getValueForText (const juce::String& text) const override;
};

/** The sequencer's swing, -0.9 to 0.9, shown in whole percent. */
class KorParamSeqSwing : public KorParam
{
public:
    KorParamSeqSwing (const juce::String& name, const juce::String& label);

    juce::String getText (float normalised, int maxLength) const override;
    float getValueForText (const juce::String& text) const override;
};
