#include "tests/core/processor/ProcessorFixture.h"

#include <cmath>
#include <vector>

namespace
{
/** Builds `type` in slot 1 of a fresh processor, settles it one block at a time, panics, and records 0.6 s of two
    detuned saws. A pair's free-running phases (the hold clock, the reverb's modulation, the stopped tempo
    delays) start when it is swapped in, so the settling runs no block beyond the swap's own. */
std::vector<float> render (int type)
{
    PreparedProcessor p;
    auto& filter = p.params().filter[0];
    PreparedProcessor::set (*filter.selectedFilter, type);
    PreparedProcessor::set (*filter.resonance, 0.7);
    PreparedProcessor::set (*filter.sliderA, 0.3);
    PreparedProcessor::set (*filter.sliderB, 0.6);
    PreparedProcessor::set (*filter.sliderC, 0.4);

    juce::AudioBuffer<float> buffer (4, PreparedProcessor::blockSize);
    juce::MidiBuffer midi;
    const auto runSilence = [&]
    {
        buffer.clear();
        p.processor.processBlock (buffer, midi);
    };
    EXPECT_TRUE (waitUntil (
        [&]
        {
            runSilence();
            return ! p.anySlotChanging();
        }));
    PreparedProcessor::set (*p.params().global.panic, 1.0);
    for (int i = 0; i < 40; ++i)
        runSilence();

    std::vector<float> output;
    double phase = 0.0;
    for (int block = 0; block < 56; ++block)
    {
        for (int i = 0; i < buffer.getNumSamples(); ++i)
        {
            phase += 1.0 / 220.0;
            buffer.setSample (0, i, (float) (phase - std::floor (phase) - 0.5));
            buffer.setSample (1, i, (float) (phase * 1.01 - std::floor (phase * 1.01) - 0.5));
            buffer.setSample (2, i, 0.0f);
            buffer.setSample (3, i, 0.0f);
        }
        p.processor.processBlock (buffer, midi);
        for (int c = 0; c < 2; ++c)
            output.insert (output.end(), buffer.getReadPointer (c), buffer.getReadPointer (c) + buffer.getNumSamples());
    }
    return output;
}
} // namespace

// The decimator, the reverb and the three tempo delays keep phases that no reset clears; everything else about
// them, and every other type, starts from the same state in a fresh processor whatever its memory held.
TEST (Repeatability, FreshProcessorsRenderTheFreeRunningTypesBitForBit)
{
    for (const auto type : { 32, 35, 41, 45, 46 })
    {
        const auto first = render (type);
        EXPECT_EQ (first, render (type)) << "type " << type;
    }
}
