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
    normalisingConstant = 2.0 / (factor * sampleRate);

    for (auto* child : children)
        child->prepare (newSampleRate, newBlockSize, factor);

    sampleRateChanged();
}

void FilterBaseClass::addChild (FilterBaseClass* child)
{
    if (children.size() == children.capacity())
        children.reserve (2 * children.capacity());

    children.push_back (child);
}
