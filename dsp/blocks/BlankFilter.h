#pragma once

#include "dsp/blocks/FilterBaseClass.h"

/** The pass-through filter: the initial pair of every slot and the algorithm of every type without one. */
class BlankFilter : public FilterBaseClass
{
public:
    double process() override
    {
        *output = *input;
        return *output;
    }

    void reset() override {}

    const double* input = nullptr;
    double* output = nullptr;
};
