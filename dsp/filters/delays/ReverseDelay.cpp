#include "dsp/filters/delays/ReverseDelay.h"

#include "core/util/FastMath.h"
#include "dsp/blocks/Shapers.h"
#include "dsp/blocks/sync/DelayCorrection.h"

void ReverseDelay::bindInputs (const FilterWiring& wiring)
{
    bindTempoInputs (wiring);
    pitch = wiring.a;
    damp = wiring.b;
    grainPhase = wiring.c;
}

void ReverseDelay::sampleRateChanged()
{
    oversampledRate = sampleRate * oversamplingFactor;
    twoOverOversampledRate = normalisingConstant;
    dampingScale = 22000.0 * normalisingConstant;
    phase.setRate (oversampledRate);
}

void ReverseDelay::computePeriod (double bpm) noexcept
{
    const auto G = exp2Table (std::clamp (-4.0 * *time, -10.0, 10.0)) * 0.0625 * divisionFactor (*division);
    increment = twoOverOversampledRate * 0.5 * (bpm / 240.0) / G;
    const auto P = G * oversampledRate / (bpm / 240.0);
    grainLength = std::max (0.0, 2.0 * (P - 1.0));
    speed = 0.5 * exp2Table (std::clamp (4.0 * *pitch - 2.0, -10.0, 10.0)) + 0.5;
}

void ReverseDelay::reset()
{
    // The period is taken from the tempo at every coefficient update, on the audio thread.
}

void ReverseDelay::syncToTransport()
{
    const auto timing = DelayTiming::read (*engineTiming);
    phase.follow (timing, timing.wholeNotes * increment * timing.samplesPerTwoBeats * oversamplingFactor);
}

void ReverseDelay::updateCoefficients()
{
    computePeriod (DelayTiming::read (*engineTiming).bpm);
    if (! spansTaken)
    {
        // A new instance has no grain that wrapped yet: both take the first span at once, since a span of 0
        // would pass the input straight through until they do.
        grainSpan1 = grainSpan2 = grainLength * speed;
        spansTaken = true;
    }
    d = fastExp2 (onePoleExponent * dampingScale * exp2Table (std::clamp (-6.0 * *damp, -10.0, 10.0)));
    F = *feedbackAmount;
}

double ReverseDelay::process()
{
    const auto s = phase.advance (increment);
    const auto p1 = wrapPhase (s + 2.0 * (0.5 - *grainPhase));
    const auto p2 = halfCycleFrom (p1);
    const auto w1 = 0.5 + 0.5 * fastSine (p1 + 0.5);
    const auto w2 = 1.0 - w1;

    // Each grain's delay grows by about 2 b samples per sample: the line plays backwards.
    if (p1 < previousPhase1)
        grainSpan1 = grainLength * speed;
    if (p2 < previousPhase2)
        grainSpan2 = grainLength * speed;
    previousPhase1 = p1;
    previousPhase2 = p2;

    const auto r1 = grainLength * (p1 + 1.0) - 0.5;
    const auto r2 = grainLength * (p2 + 1.0) - 0.5;
    const auto d1 = grainSpan1 * (p1 + 1.0) - 0.5;
    const auto d2 = grainSpan2 * (p2 + 1.0) - 0.5;

    damped = (*input - F * fedBack) * (1.0 - d) + d * damped;
    mainLine.write (kneeSoftClip (damped));
    const auto y = w1 * mainLine.read (d1) + w2 * mainLine.read (d2);

    feedbackLine.write (F * previousOutput);
    fedBack = F * (w1 * feedbackLine.read (r1) + w2 * feedbackLine.read (r2));

    *output = y;
    previousOutput = y;
    return y;
}

void ReverseDelay::clearDelayMemory (bool playing)
{
    if (! playing)
        return;

    // Empty both loops and the output cell; the grain length returns at the next update. Each grain keeps the
    // span it took at its last wrap: a span of 0 would read the newest sample and pass the input straight through.
    seatDelayLines();
    grainLength = 0.0;
    previousOutput = 0.0;
    if (output != nullptr)
        *output = 0.0;
}

void ReverseDelay::attachDelayPool (DelayMemoryPool* pool)
{
    mainLine.setPool (pool);
    feedbackLine.setPool (pool);
}

void ReverseDelay::reserveDelayMemory (double rate, int factor, [[maybe_unused]] double scale)
{
    const auto samples = static_cast<int> (factor * rate * 12.5);
    mainLine.setLength (samples);
    feedbackLine.setLength (samples);
}

void ReverseDelay::seatDelayLines()
{
    mainLine.seat();
    feedbackLine.seat();
    fedBack = damped = 0.0;
}
