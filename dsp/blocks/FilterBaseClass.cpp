/*
 * Passes rates down a tree of filters, each storing its own before its children are prepared, and
 * steps a stereo pair through its virtual calls.
 */
#include "dsp/blocks/FilterBaseClass.h"

FilterBaseClass::FilterBaseClass()
{
    children.reserve (8);
}

void FilterBaseClass::prepare (double newSampleRate, int newBlockSize, int factor)
{
    sampleRate = newSampleRate;
    blockSize = newBlockSize;
    oversamplingFactor = factor;
    inverseSampleRate = 1.0 / sampleRate;
    inverseFactor = 1.0 / factor;
    // At 48000 Hz and factor 2 this is 1 / 48000, so 12000 Hz becomes 0.25.
    normalisingConstant = 2.0 / (factor * sampleRate);

    for (auto* child : children)
        child->prepare (newSampleRate, newBlockSize, factor);

    // Runs after the children, so an override can rely on their rates being stored too.
    sampleRateChanged();
}

void FilterBaseClass::addChild (FilterBaseClass* child)
{
    if (children.size() == children.capacity())
        children.reserve (2 * children.capacity());

    children.push_back (child);
}

void runPairOneByOne (FilterBaseClass& left, FilterBaseClass& right, const PairSubSamples& s) noexcept
{
    for (int j = 0; j < s.count; ++j)
    {
        *s.inputs[0] = s.in[0][j];
        *s.inputs[1] = s.in[1][j];
        left.process();
        right.process();
        s.out[0][j] = *s.outputs[0];
        s.out[1][j] = *s.outputs[1];
    }
}
