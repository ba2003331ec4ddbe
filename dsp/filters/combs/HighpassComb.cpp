/*
 * Sends the input plus a feedback sample through eight equal delay-and-subtract stages, then damps
 * and scales the last stage to form the next call's feedback. updateCoefficients sets the shared
 * delay, gains and output tap that process reads. Delay contents and loop state persist across
 * reset; clearDelayMemory clears the loop state.
 */
#include "dsp/filters/combs/HighpassComb.h"

#include "dsp/blocks/Shapers.h"
#include "dsp/blocks/sync/DelayCorrection.h"
#include "dsp/filters/combs/CombMaths.h"

using namespace combmaths;

HighpassComb::HighpassComb()
{
    prepareDelayCorrectionTable();
}

void HighpassComb::bindInputs (const FilterWiring& wiring)
{
    input = wiring.input;
    output = wiring.output;
    cutoff = wiring.cutoff;
    resonance = wiring.resonance;
    poles = wiring.a;
    damp = wiring.b;
}

void HighpassComb::sampleRateChanged()
{
    // 2 F0 / fs_os with F0 = 22 kHz.
    dampingScale = 22000.0 * normalisingConstant;
}

void HighpassComb::reset()
{
    sampleRateChanged();
}

void HighpassComb::updateCoefficients()
{
    const auto fc = *cutoff;
    const auto r = *resonance;
    // Rises steeply at first, reaches 1 at resonance 1 and about 1.06 at 1.2.
    k = 3.0 * r / (2.0 * r + 1.0);
    d = dampingCoefficient (dampingScale, -5.0 * *damp);
    // Half a period is 1 / fc samples: fc = 0.01 gives 99.75 less a quarter of the looked-up
    // correction. The floor stops a high cutoff from asking for a negative delay.
    length = std::max (0.0, 1.0 / fc - 0.25 - 0.25 * delayCorrectionLookup (d, fc));

    const auto u = 3.0 * *poles;
    tapIndex = static_cast<int> (u);
    tapFraction = u - tapIndex;
}

double HighpassComb::process()
{
    auto e = quinticSoftClip (*input + feedback);
    std::array<double, 8> stages {};
    for (size_t j = 0; j < lines.size(); ++j)
    {
        lines[j].write (e);
        // A steady input cancels to 0, while a tone delayed by half its period changes sign and
        // passes at full level.
        e = 0.5 * (e - lines[j].read (length, lengthWeights));
        stages[j] = e;
    }

    // 1, 2, 4 and 8 combs.
    const std::array taps { stages[0], stages[1], stages[3], stages[7], stages[7] };
    // POLES = 1 gives index 3 and fraction 0, so entry 4 is still read; the repeated last tap
    // keeps that in bounds.
    const auto out = (1.0 - tapFraction) * taps[(size_t) tapIndex] + tapFraction * taps[(size_t) tapIndex + 1];

    damped = d * damped + (1.0 - d) * stages[7];
    feedback = k * damped;

    *output = out;
    return out;
}

void HighpassComb::clearDelayMemory (bool playing)
{
    if (! playing)
        return;

    seatDelayLines();
    damped = feedback = 0.0;
}

void HighpassComb::attachDelayPool (DelayMemoryPool* pool)
{
    for (auto& line : lines)
        line.setPool (pool);
}

void HighpassComb::reserveDelayMemory (double rate, int factor, [[maybe_unused]] double scale)
{
    for (auto& line : lines)
        line.setLength (static_cast<int> (factor * rate * 2.0));
}

void HighpassComb::seatDelayLines()
{
    for (auto& line : lines)
        line.seat();
}
