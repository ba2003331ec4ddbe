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

    /** Both channels of a pair: each output is its input. */
    static void processPair (BlankFilter& left, BlankFilter& right, const PairSubSamples& s) noexcept
    {
        for (int j = 0; j < s.count; ++j)
        {
            s.out[0][j] = s.in[0][j];
            s.out[1][j] = s.in[1][j];
        }
        if (s.count > 0)
        {
            *left.output = s.in[0][s.count - 1];
            *right.output = s.in[1][s.count - 1];
        }
    }

    const double* input = nullptr;
    double* output = nullptr;
};
