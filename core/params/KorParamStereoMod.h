#pragma once

#include "core/params/KorParam.h"
#include "core/util/SafeAsyncFunction.h"

/** How an amount acts on the two channels. */
enum class StereoMode
{
    mono = 0,
    linked = 1,   ///< the right channel takes the mirror image of the left amount
    unlinked = 2, ///< left and right amounts are independent
};

/** The stereo mode of one modulation amount, a meta parameter. A user's change from mono or linked to
    unlinked, made inside a change gesture (the editor, copy and swap, undo), sets the right amount to the
    mirror image of the left one, which linked mode implied, and tells the host of it at the next timer
    tick. Values that arrive without a gesture (a preset, a saved state, host automation) and setting
    unlinked again leave the right amount as it is, whatever order a loader writes them in. The undo
    recorder keeps the right amount in the mode's undo group, so undo restores it too. */
class KorParamStereoMod : public KorParam, private juce::AudioProcessorParameter::Listener
{
public:
    KorParamStereoMod (const juce::String& name, const juce::String& label, KorParam* leftAmount, KorParam* rightAmount,
                       const juce::String& idOverride = {});
    ~KorParamStereoMod() override;

    void applyValue (float normalised) override;
    /** "Mono", "Stereo (linked)", "Stereo (unlinked)" of the given value. */
    juce::String getText (float normalised, int maxLength) const override;

    StereoMode mode() const noexcept;
    KorParam* getLeftAmount() const noexcept { return leftAmount; }
    KorParam* getRightAmount() const noexcept { return rightAmount; }

private:
    void parameterValueChanged (int, float) override {}
    void parameterGestureChanged (int, bool gestureIsStarting) override;

    KorParam* leftAmount;
    KorParam* rightAmount;
    SafeAsyncFunction notice;
    std::atomic<int> openGestures { 0 };
};
