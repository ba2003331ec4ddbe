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

/** The stereo mode of one modulation amount, a meta parameter. A change from mono or linked to unlinked
    sets the right amount to the mirror image of the left one, which linked mode implied, and tells the
    host of it at the next timer tick. Setting unlinked again while unlinked leaves the right amount
    alone, and the undo recorder keeps the right amount in the mode's undo group, so that loads, restores
    and undo bring back independent right amounts. */
class KorParamStereoMod : public KorParam
{
public:
    KorParamStereoMod (const juce::String& name, const juce::String& label, KorParam* leftAmount, KorParam* rightAmount,
                       const juce::String& idOverride = {});
    ~KorParamStereoMod() override;

    void applyValue (float normalised) override;
    /** "Mono", "Stereo (linked)", "Stereo (unlinked)" of the given value. */
    juce::String getText (float normalised, int maxLength) const override;
    float getValueForText (const juce::String& text) const override;

    StereoMode mode() const noexcept;
    KorParam* getLeftAmount() const noexcept { return leftAmount; }
    KorParam* getRightAmount() const noexcept { return rightAmount; }

private:
    KorParam* leftAmount;
    KorParam* rightAmount;
    SafeAsyncFunction notice;
};
