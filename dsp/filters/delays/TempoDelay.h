#pragma once

#include "dsp/blocks/FilterBaseClass.h"
#include "dsp/filters/delays/DelayTiming.h"

/** What every tempo delay reads: its input and output, TIME on the cutoff, FEEDBACK on the resonance, DIV on D
    and the engine's timing. A, B and C are each delay's own. */
class TempoDelay : public FilterBaseClass
{
public:
    void setTiming (const EngineTiming& timing) noexcept { engineTiming = &timing; }

protected:
    /** Wires the input, the output, TIME, FEEDBACK and DIV. */
    void bindTempoInputs (const FilterWiring& wiring) noexcept
    {
        input = wiring.input;
        output = wiring.output;
        time = wiring.cutoff;
        feedbackAmount = wiring.resonance;
        division = wiring.d;
    }

    const double* input = &FilterWiring::unwiredInput;
    double* output = nullptr;
    const double* time = &FilterWiring::unwiredInput;
    const double* feedbackAmount = &FilterWiring::unwiredInput;
    const double* division = &FilterWiring::unwiredInput;
    const EngineTiming* engineTiming = &idleEngineTiming();
};
