#pragma once

#include "tests/ui/kit/KitFixture.h"
#include "ui/modulation/ModControls.h"

/** Slot colours as the main window fills them: each slot a pair of distinct gradient ends. */
inline ModulationSlotColours makeSlotColours()
{
    ModulationSlotColours colours;
    for (int s = 0; s < ModulationSlotColours::numSlots; ++s)
    {
        auto& slot = colours.slots[(size_t) s];
        const auto base = juce::Colour::fromHSV ((float) s / 8.0f, 0.55f, 0.95f, 1.0f);
        slot.gradientTop = { base, base.brighter (0.3f) };
        slot.gradientBottom = { base.darker (0.3f), base };
    }
    colours.background = juce::Colour (0xff151522);
    colours.zeroLineAlpha = 0.25f;
    colours.verticalGradients = true;
    return colours;
}

/** The kit's parameters plus a few of the shapes the modulator panels bind. */
struct ModParams : KitParams
{
    ModParams()
    {
        threeState = add (new KorParamSelector ("ThreeState", 0, 2, "Trig."));
        pattern = add (new KorParamSelector ("Pattern", 0, 100, "Pattern"));
        for (auto* p : { (KorParam*) threeState, (KorParam*) pattern })
            p->addListener (&gestures);
    }

    ~ModParams()
    {
        for (auto* p : { (KorParam*) threeState, (KorParam*) pattern })
            p->removeListener (&gestures);
    }

    static void setPlain (KorParam& param, double plain) { param.setValue (param.normalise (plain)); }

    ModulationSlotColours colours = makeSlotColours();
    KorParamSelector* threeState;
    KorParamSelector* pattern;
};
