#include "dsp/blocks/delay/DelayLine.h"

#include "dsp/blocks/delay/DelayMemoryPool.h"
#include "dsp/blocks/delay/LagrangeTaps.h"

DelayLine::DelayLine()
{
    seat();
}

void DelayLine::setLength (int samples)
{
    if (samples + guardSamples == requestedLength)
        return;

    requestedLength = samples + guardSamples;
    seat();
}

bool DelayLine::seat()
{
    position = 0;
    wrapped = false;

    if (pool != nullptr && requestedLength > spareLength)
    {
        if (auto* memory = pool->claim (static_cast<std::size_t> (requestedLength)))
        {
            buffer = memory;
            length = requestedLength;
            maximumDelay = length - guardSamples;
            return true;
        }
    }

    // A short line lives in the spare samples at its own length; one that did not fit runs on all of them.
    const auto fitsSpare = requestedLength >= guardSamples && requestedLength <= spareLength;
    buffer = spare.data();
    length = fitsSpare ? requestedLength : spareLength;
    maximumDelay = length - guardSamples;
    return requestedLength <= spareLength;
}

double DelayLine::read (double delay) const noexcept
{
    const LagrangeTaps taps { position, length, maximumDelay, delay };
    return wrapped ? taps.sum (buffer) : readBeforeWrap (taps);
}

double DelayLine::readBeforeWrap (const LagrangeTaps& taps) const noexcept
{
    // Before the first wrap, only the taps behind the write position hold this line's own samples.
    auto result = 0.0;
    for (int k = 0; k < 4; ++k)
        if (taps.position[k] < position)
            result += taps.weight[k] * buffer[taps.position[k]];

    return result;
}
