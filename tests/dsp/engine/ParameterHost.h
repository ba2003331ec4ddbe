#pragma once

#include "core/params/Params.h"
#include "tests/support/BareProcessor.h"

/** A processor that only holds the parameter set, for testing the engine without the plug-in around it. */
class ParameterHost : public BareProcessor, public SynthMessenger
{
public:
    ParameterHost()
    {
        ParameterServices services;
        services.synth = this;
        params.createParameters (*this, services);
    }

    Params params;
    std::function<void (int)> onFilterTypeChanged;

    void filterTypeChanged (int slot) override
    {
        if (onFilterTypeChanged)
            onFilterTypeChanged (slot);
    }
    void pitchDetectorRangeChanged() override {}
    void clearTails() override {}

    const juce::String getName() const override { return "ParameterHost"; }
};

/** Sets a parameter to a plain value the way the host would, through its normalised value. */
inline void setPlain (KorParam& parameter, double plainValue)
{
    parameter.setValue (parameter.normalise (plainValue));
}
