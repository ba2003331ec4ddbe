#include "core/params/KorParamStereoMod.h"

KorParamStereoMod::KorParamStereoMod (const juce::String& name, const juce::String& label, KorParam* left,
                                      KorParam* right, const juce::String& idOverride)
    : KorParam (name, label, KorParamRange (0.0, 2.0), 0.0, idOverride),
      leftAmount (left),
      rightAmount (right),
      notice ([this] { rightAmount->sendValueChangedMessageToListeners (rightAmount->getValue()); })
{
    setNumSteps (3);
    makeMeta();
}

StereoMode KorParamStereoMod::mode() const noexcept
{
    switch ((int) plain())
    {
        case 1: return StereoMode::linked;
        case 2: return StereoMode::unlinked;
        default: return StereoMode::mono;
    }
}

void KorParamStereoMod::applyValue (float normalised)
{
    const auto wasUnlinked = mode() == StereoMode::unlinked;
    storePlain ((double) (normalised * 2.0f));

    // Every switch into unlinked mirrors, also one that host automation replays. Loads and restores write the
    // modes before the amounts, so their own right amount follows; unlinked again keeps the right amount.
    if (normalised == 1.0f && ! wasUnlinked)
    {
        rightAmount->setValue (1.0f - leftAmount->getValue());
        notice.trigger();
    }
}

juce::String KorParamStereoMod::getText (float normalised, int) const
{
    switch ((int) (normalised * 2.0f))
    {
        case 1: return "Stereo (linked)";
        case 2: return "Stereo (unlinked)";
        default: return "Mono";
    }
}
