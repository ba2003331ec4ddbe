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

/** The stereo mode of one modulation amount, a meta parameter. Every change from mono or linked to
    unlinked (the editor, host automation, copy and swap, undo) sets the right amount to the mirror image of
    the left one, which linked mode implied, and tells the host of it at the next timer tick; setting
    unlinked again leaves the right amount as it is. Presets, saved states and copies write the modes before
    the amounts, so they bring their own right amount. The undo recorder keeps the right amount in the
    mode's undo group, so undo restores it too. */
class KorParamStereoMod : public KorParam
{
public:
    KorParamStereoMod (const juce::String& name, const juce::String& label, KorParam* leftAmount, KorParam* rightAmount,
                       const juce::String& idOverride = {});

    void applyValue (float normalised) override;
    /** "Mono", "Stereo (linked)", "Stereo (unlinked)" of the given value. */
    juce::String getText (float normalised, int maxLength) const override;

    StereoMode mode() const noexcept;
    KorParam* getLeftAmount() const noexcept { return leftAmount; }
    KorParam* getRightAmount() const noexcept { return rightAmount; }

private:
    KorParam* leftAmount;
    KorParam* rightAmount;
    SafeAsyncFunction notice;
};
